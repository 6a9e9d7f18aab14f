#pragma once
// The look the cards and small windows of clients and suppliers share: the
// light blue ground, labels in Tahoma 9 bold, boxes in Verdana 9.75 with
// blue (or dark blue) text, and picture buttons whose faces carry their
// words (the accept button also names F6, the close button Esc).

#include <QColor>
#include <QString>

class QComboBox;
class QHBoxLayout;
class QIcon;
class QLabel;
class QLineEdit;
class QLayout;
class QPushButton;
class QScrollArea;
class QWidget;

namespace aspectoFichas {

inline constexpr QRgb kAzul = qRgb(0, 0, 255);
inline constexpr QRgb kAzulOscuro = qRgb(0, 0, 192);

enum class Boton { Aceptar, Salir, Imprimir, Restaurar, Borrar, Localizar };

// A picture button; Enter never presses it (Enter belongs to the window).
QPushButton* boton(QWidget* padre, Boton clase, const QString& nombre);
// The picture of a button drawn here (Restaurar, Borrar, Localizar).
QIcon icono(Boton clase);
// A label in Tahoma 9 bold, for the given box (its access key moves there).
QLabel* etiqueta(QWidget* padre, const QString& texto, QWidget* caja = nullptr);
// Verdana 9.75 with text of that colour.
void letraCaja(QWidget* caja, QRgb color = kAzul);
// Twips of the window designs to pixels (15 twips a pixel).
constexpr int px(int twips) { return twips / 15; }

// A text box of that control name, at most `largo` characters (0: no
// limit), in the system's letter.
QLineEdit* cajaSimple(QWidget* padre, const char* nombre, int largo = 0);
// The same in the boxes' letter, with text of that colour.
QLineEdit* caja(QWidget* padre, const char* nombre, int largo = 0, QRgb color = kAzul);
// The same for an amount: right-aligned.
QLineEdit* cajaImporte(QWidget* padre, const char* nombre, int largo = 0);
// An editable combo box of that name: its list offers entries, and any
// typed text stands (nothing typed is added to the list).
QComboBox* comboSimple(QWidget* padre, const char* nombre);
// The same in the boxes' letter, with text of that colour.
QComboBox* comboEditable(QWidget* padre, const char* nombre, QRgb color = kAzul);
// A row with the widget at its right end.
QHBoxLayout* filaDerecha(QWidget* w);
// The boxes of a card (`contenido`) in a scroll area of `ventana` that
// keeps the window inside the MDI area: where the screen is too small for
// the card (800x600), the boxes scroll and the rest of the window stays in
// view. The caller places the area in the window's layout.
QScrollArea* zonaDesplazable(QWidget* ventana, QLayout* contenido);
// A child window shown in its fixed frame, centred and active.
void presenta(QWidget* ventana);
// The window's ground, RGB 192, 192, 255.
void fondo(QWidget* ventana);

}  // namespace aspectoFichas
