/*
 * Paints the two pictures of the colour window in memory and reads a colour back from a pixel.
 * casilla() alone fixes where a swatch lies, so the painted grid and a caller's own use of a
 * swatch's rectangle agree. imagenBasicos() fills those rectangles from basicos(), while
 * imagenComplejos() works out each pixel from its position. Either image can then go to colorEn()
 * with the clicked point.
 */
#include "core/dialogos/paleta_colores.h"

#include <QColor>
#include <QPainter>

namespace paletaColores {

namespace {

constexpr int kColumnas = 8;
constexpr int kFilas = 6;
constexpr int kAnchoCasilla = 20;
constexpr int kAltoCasilla = 17;
constexpr int kPasoX = 24;
constexpr int kPasoY = 21;
constexpr int kBordeX = 4;
constexpr int kBordeY = 3;
constexpr int kColumnasTono = 60;
constexpr int kAnchoTono = 3;

}  // namespace

const std::array<QRgb, 48>& basicos() {
    static const std::array<QRgb, 48> c = {
        0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
        0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
        0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
        0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
        0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
        0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
    };
    return c;
}

// Swatches count row by row from 0: n = 10 is row 1, column 2, so its corner is at 4 + 2*24 = 52,
// 3 + 1*21 = 24. n is not checked; 47 ends at x 192, y 125, inside the 196 by 127 picture.
QRect casilla(int n) {
    const int fila = n / kColumnas;
    const int columna = n % kColumnas;
    return {kBordeX + columna * kPasoX, kBordeY + fila * kPasoY, kAnchoCasilla, kAltoCasilla};
}

QImage imagenBasicos() {
    QImage img(kTamBasicos, QImage::Format_RGB32);
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter g(&img);
    for (int n = 0; n < kColumnas * kFilas; ++n) {
        const QRect r = casilla(n);
        g.fillRect(r, QColor::fromRgb(basicos()[n]));
        g.setPen(QColor(0x80, 0x80, 0x80));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, hence the -1 to stay inside the swatch.
        g.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // The outline is drawn inside each swatch: repaint the swatch's own colour
    // inside it so a click anywhere inside picks it.
    for (int n = 0; n < kColumnas * kFilas; ++n)
        g.fillRect(casilla(n).adjusted(1, 1, -1, -1), QColor::fromRgb(basicos()[n]));
    return img;
}

QImage imagenComplejos() {
    QImage img(kTamComplejos, QImage::Format_RGB32);
    const int alto = kTamComplejos.height();
    for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < kTamComplejos.width(); ++x) {
            QColor c;
            if (y == 0) {
                c = QColor(0x80, 0x80, 0x80);
            } else {
                // Each hue is a strip 3 pixels wide and 6 degrees apart: x = 174 is column 58, hue
                // 348/360, so the hue stays below 1.
                const int columna = qMin(x / kAnchoTono, kColumnasTono - 1);
                const double tono = (columna * 6) / 360.0;
                // Full saturation on the first row, nearly grey on the last.
                const double saturacion = 1.0 - 0.965 * double(y - 1) / double(alto - 2);
                c = QColor::fromHslF(float(tono), float(saturacion), 0.5f);
            }
            img.setPixel(x, y, c.rgb());
        }
    }
    return img;
}

// Red goes in the lowest byte, the reverse of QRgb: 0xFF8040 gives 255 + 256*128 + 65536*64 =
// 4227327. No colour is negative, so -1 cannot be mistaken for one.
long long colorEn(const QImage& imagen, QPoint punto) {
    if (!imagen.valid(punto))
        return -1;
    const QRgb c = imagen.pixel(punto);
    return qRed(c) + 256LL * qGreen(c) + 65536LL * qBlue(c);
}

}  // namespace paletaColores
