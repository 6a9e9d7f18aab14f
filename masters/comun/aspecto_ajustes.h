#pragma once
// The look the small settings windows share beyond the common dialogs' one
// (core/dialogos/aspecto_dialogo.h: the ground and the main window as
// parent): the fixed size and the accept and close buttons (their faces
// name F6 and Esc).

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace aspecto {

// Fixed size, no minimise or maximise.
void tamanoFijo(QDialog* ventana);

struct Botones {
    QPushButton* aceptar = nullptr;
    QPushButton* cerrar = nullptr;
    QHBoxLayout* fila = nullptr;  // both, on the right
};
Botones botonesAceptarCerrar(QWidget* padre);

}  // namespace aspecto
