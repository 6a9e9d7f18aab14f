#pragma once
// The look the small settings windows share: the pale blue background,
// the accept and close buttons (their faces name F6 and Esc) and the main
// window as their parent, so a modal one opens centred over it.

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace aspecto {

// RGB 192, 192, 255.
void fondoAjustes(QWidget* ventana);
// The main window when there is one.
QWidget* ventanaPrincipal();
// Fixed size, no minimise or maximise.
void tamanoFijo(QDialog* ventana);

struct Botones {
    QPushButton* aceptar = nullptr;
    QPushButton* cerrar = nullptr;
    QHBoxLayout* fila = nullptr;  // both, on the right
};
Botones botonesAceptarCerrar(QWidget* padre);

}  // namespace aspecto
