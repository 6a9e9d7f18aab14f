#pragma once
// The look the small common dialogs share: the light blue-violet ground
// and the picture buttons (an icon drawn here, the caption and the key in
// brackets), so no image file has to ship with them.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QString>

#include <initializer_list>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace aspectoDialogo {

inline constexpr QRgb kAzulVioleta = qRgb(192, 192, 255);

// Paints the window's ground light blue-violet.
void fondoAzulVioleta(QWidget* ventana);
// The frame of the common windows: fixed border with a close box, no
// minimise or maximise box (`tipo` Qt::Window for a window of its own), on
// the light blue-violet ground.
void marcoFijo(QWidget* ventana, Qt::WindowType tipo = Qt::Dialog);

// The letters of the common boxes and lists: Verdana 9.75, Tahoma 9.75 bold.
QFont verdana();
QFont tahomaNegrita();
// Blue text in that letter.
void letraAzul(QWidget* control, const QFont& letra);

enum class Dibujo { Aceptar, Salir, Hoy, Imprimir, Calcular, Exportar };

// A picture button with its caption, e.g. "Aceptar (F6)". It never becomes
// a default button: Enter belongs to the window.
QPushButton* boton(QWidget* padre, Dibujo dibujo, const QString& texto, const QString& nombre);
// "Aceptar (F6)" and "Salir (Esc)".
QPushButton* aceptar(QWidget* padre, const QString& nombre = QStringLiteral("cmdAceptar"));
QPushButton* salir(QWidget* padre, const QString& nombre = QStringLiteral("cmdCancelar"));
// "Cancelar (Esc)", drawn as Salir: the choosers.
QPushButton* cancelar(QWidget* padre, const QString& nombre);
// A row with the buttons at its right end.
QHBoxLayout* filaBotones(std::initializer_list<QWidget*> botones);

// The hand over a link: Mano.ico of the data folder, else the usual hand.
QCursor cursorMano();

// The controls the two font windows share, each named as the windows
// expose it: the size box "txtTamano" (10 at first), the style boxes
// "chNegrita", "chCursiva", "chSubrayada" in a row, and the sample
// "lblMuestra" on a white sunken panel.
QLineEdit* cajaTamano(QWidget* padre);
struct Estilos {
    QCheckBox* negrita = nullptr;
    QCheckBox* cursiva = nullptr;
    QCheckBox* subrayada = nullptr;
    QHBoxLayout* fila = nullptr;
};
Estilos estilos(QWidget* padre);
QLabel* muestra(QWidget* padre, const QString& texto);
// The sample's letter: the family when one is named, the size when it lies
// in (0, 2160] points, and the styles.
QFont letraMuestra(QFont letra, const QString& familia, double tamano, bool negrita, bool cursiva, bool subrayada);

// The main window when there is one, as parent of a modal dialog.
QWidget* ventanaPrincipal();

}  // namespace aspectoDialogo
