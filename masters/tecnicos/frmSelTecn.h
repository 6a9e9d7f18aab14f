#pragma once
// "Selección de técnico": the list of technicians' names; accepting one
// opens the material handed to that technician (frmMatTecn.h) and closes.

#include "platform/ui/teclas.h"

#include <QWidget>

class QListWidget;

class frmSelTecn : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmSelTecn(QWidget* padre = nullptr);

    // The menu entry: the one chooser, its list read again, shown.
    static frmSelTecn& Entrar();

    // The accept button and F6: nothing without a name selected.
    void Aceptar();

    QListWidget* lstVendedores() const { return m_lista; }

    void teclaAceptar() override { Aceptar(); }

private:
    QListWidget* m_lista = nullptr;
};
