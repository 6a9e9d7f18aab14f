#pragma once
// The two pictures of the colour window: 48 basic swatches on light grey,
// and a field of hues (across) and saturation (down). A click picks the
// colour of the pixel under the pointer.

#include <QImage>
#include <QPoint>
#include <array>

namespace paletaColores {

inline constexpr QSize kTamBasicos{196, 127};
inline constexpr QSize kTamComplejos{175, 187};

// The swatches' colours as RGB, row by row (6 rows of 8).
const std::array<QRgb, 48>& basicos();

QImage imagenBasicos();
QImage imagenComplejos();

// The colour of the pixel as a packed number (red + 256 green + 65536
// blue); -1 outside the picture.
long long colorEn(const QImage& imagen, QPoint punto);
// Where swatch n (0..47) lies in the basic picture.
QRect casilla(int n);

}  // namespace paletaColores
