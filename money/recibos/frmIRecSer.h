#pragma once
// The window "Impresión de Recibos en Serie": prints the stored receipts of
// a number range of one year, three to a page, in one job, and closes. It
// reads storage and never touches the receipt window.

#include "platform/ui/teclas.h"

#include <QWidget>

class QLineEdit;

class frmIRecSer : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmIRecSer(QWidget* padre = nullptr);

    static void Entrar();
    // Checks the boxes and prints; false when nothing was printed.
    bool Imprime_Serie();

    void teclaAceptar() override { Imprime_Serie(); }

private:
    QLineEdit* m_Text1 = nullptr;
    QLineEdit* m_Text2 = nullptr;
    QLineEdit* m_Text3 = nullptr;
};
