#include "core/dialogo_enter.h"

#include "core/aspecto_dialogo.h"

#include <QKeyEvent>

DialogoEnter::DialogoEnter(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    // Fixed border with a close box, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    aspectoDialogo::fondoAzulVioleta(this);
}

void DialogoEnter::keyPressEvent(QKeyEvent* evento) {
    // Controls pass Enter on (buttons here are never default buttons).
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        evento->accept();
        teclaAceptar();
        return;
    }
    QDialog::keyPressEvent(evento);
}
