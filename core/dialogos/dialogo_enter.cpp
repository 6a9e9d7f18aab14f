/*
 * Frames a modal dialog and routes both Enter keys to teclaAceptar().
 */
#include "core/dialogos/dialogo_enter.h"

#include "core/dialogos/aspecto_dialogo.h"

#include <QKeyEvent>

DialogoEnter::DialogoEnter(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    aspectoDialogo::marcoFijo(this);
    setModal(true);
}

void DialogoEnter::keyPressEvent(QKeyEvent* evento) {
    // Controls pass Enter on (buttons here are never default buttons).
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // Accepted and returned here, so QDialog does not also look for a default button to press.
        evento->accept();
        teclaAceptar();
        return;
    }
    QDialog::keyPressEvent(evento);
}
