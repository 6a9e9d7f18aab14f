#pragma once
// "Listín Telefónico": whose a number is, or which numbers a client or
// supplier has, over both files at once (telefonos.h searches). A child
// window of the main window that never writes.

#include "platform/ui/teclas.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class Rejilla;

class frmTelefonos : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmTelefonos(QWidget* padre = nullptr);

    // The menu entry and the ribbon: the one window, shown.
    static void Entrar();

    void Prepara_Rejilla();
    // Both boxes empty: a message, and the grid keeps its rows.
    void Localiza_Telefonos();

    Rejilla& rejilla() { return *m_grid; }
    QLineEdit* txtNombre() { return m_txtNombre; }
    QLineEdit* txtTelefono() { return m_txtTelefono; }

    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    QLineEdit* m_txtNombre = nullptr;
    QLineEdit* m_txtTelefono = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command5 = nullptr;
    Rejilla* m_grid = nullptr;
};
