#pragma once
// Packed colours of the printer object.

#include "platform/printer/tipos.h"

#include <QColor>
#include <optional>

namespace impresion {

constexpr Color kNegro = 0;
constexpr Color kBlanco = 0xFFFFFF;
// The old system colour "button face", used to shade header cells.
constexpr Color kColorCaraBoton = 0x8000000F;

constexpr Color rgb(int r, int g, int b) { return Color(r) + 256 * Color(g) + 65536 * Color(b); }

// The plain RGB value of a colour the old object would take, or nothing for
// a value it would refuse (negative, above white, unknown system colour).
std::optional<Color> resuelveColor(Color c);

QColor aQColor(Color c);
// "#RRGGBB", for dumps.
QString textoColor(Color c);

}  // namespace impresion
