#pragma once
// The ribbon's 68 button pictures (57 x 78 pixels, normal and pressed) and
// the exit picture, drawn here: a figure on top and a short caption under
// it, which is also the button's accessible name.

#include <QPixmap>
#include <QString>

namespace dibujosCinta {

constexpr int kAncho = 57, kAlto = 78;

// The caption of picture `indice` (0 to 67); "" for the unused ones.
QString caption(int indice);
QPixmap imagen(int indice, bool pulsada);
// The exit picture, 105 x 27 pixels.
QPixmap salir(bool pulsada);

}  // namespace dibujosCinta
