/*
 * Converts between packed colour numbers and Qt's colours, looking system colours up in the
 * application's palette.
 */
#include "platform/grid/colores_vb.h"

#include "platform/vb/colores.h"
#include <QApplication>
#include <QPalette>

namespace grid {

namespace {

QPalette::ColorRole rolSistema(quint32 indice) {
    switch (indice) {
    case 0x05: return QPalette::Base;             // window background
    case 0x08: return QPalette::Text;             // window text
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x0F: return QPalette::Button;           // button face
    case 0x10: return QPalette::Mid;              // button shadow
    case 0x12: return QPalette::ButtonText;
    case 0x14: return QPalette::Light;            // button highlight
    case 0x01: return QPalette::Window;           // desktop
    case 0x0C: return QPalette::Window;           // application workspace
    default: return QPalette::Window;
    }
}

}  // namespace

QColor colorQt(ColorVb color) {
    // The low byte is the index: 0x8000000F gives 0x0F, the Button role. The palette is read at
    // each call, so a changed palette shows at the next one.
    if (color & kSistema)
        return QApplication::palette().color(rolSistema(color & 0xFFu));
    return vb::colorDe(color);
}

ColorVb colorVb(const QColor& color) {
    // Alpha is dropped. Red 1, green 2, blue 3 pack to 1 + 512 + 196608 = 197121.
    return ColorVb(color.red()) | (ColorVb(color.green()) << 8) | (ColorVb(color.blue()) << 16);
}

}  // namespace grid
