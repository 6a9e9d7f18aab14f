#pragma once
// The look the small common dialogs share: the light blue-violet ground
// and the picture buttons (an icon drawn here, the caption and the key in
// brackets), so no image file has to ship with them.

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

namespace aspectoDialogo {

inline constexpr QRgb kAzulVioleta = qRgb(192, 192, 255);

// Paints the window's ground light blue-violet.
void fondoAzulVioleta(QWidget* ventana);

enum class Dibujo { Aceptar, Salir, Hoy, Imprimir };

// A picture button with its caption, e.g. "Aceptar (F6)". It never becomes
// a default button: Enter belongs to the window.
QPushButton* boton(QWidget* padre, Dibujo dibujo, const QString& texto, const QString& nombre);
// "Aceptar (F6)" and "Salir (Esc)".
QPushButton* aceptar(QWidget* padre, const QString& nombre = QStringLiteral("cmdAceptar"));
QPushButton* salir(QWidget* padre, const QString& nombre = QStringLiteral("cmdCancelar"));

// The main window when there is one, as parent of a modal dialog.
QWidget* ventanaPrincipal();

}  // namespace aspectoDialogo
