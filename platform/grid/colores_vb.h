#pragma once
// Colours as the grid verbs take them: red + 256 green + 65536 blue, or a
// system colour (&H80000000 plus the index of the system colour, such as
// &H8000000F for the button face).

#include <QColor>
#include <QtGlobal>

namespace grid {

using ColorVb = quint32;

inline constexpr ColorVb kSistema = 0x80000000u;
inline constexpr ColorVb kCaraBoton = 0x8000000Fu;    // fixed cells
inline constexpr ColorVb kTextoBoton = 0x80000012u;
inline constexpr ColorVb kFondoVentana = 0x80000005u;
inline constexpr ColorVb kTextoVentana = 0x80000008u;
inline constexpr ColorVb kResalte = 0x8000000Du;
inline constexpr ColorVb kTextoResalte = 0x8000000Eu;

// The colour to draw; system colours come from the application's palette.
QColor colorQt(ColorVb color);
// The packed value of a colour (never a system colour).
ColorVb colorVb(const QColor& color);

}  // namespace grid
