#include "platform/printer/colores.h"

#include "platform/vb/colores.h"

namespace impresion {

std::optional<Color> resuelveColor(Color c) {
    if (c >= 0 && c <= 0xFFFFFF)
        return c;
    // System colours arrive either as the unsigned 0x800000nn or as the same
    // 32 bits read as a negative Long.
    const quint32 bits = quint32(c);
    if (c < -0x80000000LL || c > 0xFFFFFFFFLL || (bits & 0xFFFFFF00u) != 0x80000000u)
        return std::nullopt;
    // Values of a current Windows desktop, fixed so printouts do not depend
    // on this machine's theme.
    switch (bits & 0xFFu) {
    case 0x05: return rgb(255, 255, 255);  // window background
    case 0x08: return rgb(0, 0, 0);        // window text
    case 0x0D: return rgb(0, 120, 215);    // highlight
    case 0x0E: return rgb(255, 255, 255);  // highlight text
    case 0x0F: return rgb(240, 240, 240);  // button face
    case 0x10: return rgb(160, 160, 160);  // button shadow
    case 0x11: return rgb(109, 109, 109);  // grey text
    case 0x12: return rgb(0, 0, 0);        // button text
    case 0x14: return rgb(255, 255, 255);  // 3D highlight
    case 0x15: return rgb(105, 105, 105);  // 3D dark shadow
    case 0x16: return rgb(227, 227, 227);  // 3D light
    default: return std::nullopt;
    }
}

QColor aQColor(Color c) { return vb::colorDe(c); }

QString textoColor(Color c) { return aQColor(c).name(QColor::HexRgb).toUpper(); }

}  // namespace impresion
