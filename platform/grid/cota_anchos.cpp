#include "platform/grid/cota_anchos.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

namespace grid {

namespace {

// The line width the style lays a text out in when it does not wrap it
// (its largest fixed-point width).
constexpr int kSinLimite = 0x7fffffff / 256;

// Each pair costs one layout: past this many, bounding saves no more.
constexpr int kParesMaximos = 300;

}  // namespace

CotaAnchos::CotaAnchos(const QFont& fuente) : m_fuente(fuente), m_holgura(QFontMetricsF(fuente).height() / 2) {}

bool CotaAnchos::cubre(QChar c) {
    const char16_t u = c.unicode();
    // No space (where lines may break and trailing room is not counted),
    // no soft hyphen, no no-break space, no mark nor control.
    return (u > 0x20 && u < 0x7f) || (u > 0xa0 && u <= 0xff && u != 0xad) || u == 0x20ac;
}

qreal CotaAnchos::natural(QStringView texto) const {
    QTextLayout l(texto.toString(), m_fuente);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WordWrap);
    l.setTextOption(opcion);
    qreal ancho = 0;
    l.beginLayout();
    for (QTextLine linea = l.createLine(); linea.isValid(); linea = l.createLine()) {
        linea.setLineWidth(kSinLimite);
        ancho = std::max(ancho, linea.naturalTextWidth());
    }
    l.endLayout();
    return ancho;
}

// Each width is a whole number of 64ths of a pixel: a float holds it exactly.
qreal CotaAnchos::uno(int c) {
    if (m_unos.empty())
        m_unos.assign(kCubiertos, -1);
    float& w = m_unos[size_t(c)];
    if (w < 0) {
        const QChar q(char16_t(c == 256 ? 0x20ac : c));
        w = float(natural(QStringView(&q, 1)));
    }
    return w;
}

qreal CotaAnchos::par(int a, int b) {
    if (m_pares.empty())
        m_pares.assign(size_t(kCubiertos) * kCubiertos, -1);
    float& w = m_pares[size_t(a) * kCubiertos + size_t(b)];
    if (w < 0) {
        if (m_medidos >= kParesMaximos)
            return -1;
        ++m_medidos;
        const QChar dos[] = {QChar(char16_t(a == 256 ? 0x20ac : a)), QChar(char16_t(b == 256 ? 0x20ac : b))};
        w = float(natural(QStringView(dos, 2)));
    }
    return w;
}

template <typename Siguiente>
std::optional<qreal> CotaAnchos::suma(Siguiente siguiente) {
    // The first character, then what each next one adds beside the one
    // before it: kerning and a right side bearing past the last advance
    // are counted where they fall.
    int antes = siguiente();
    if (antes < 0)
        return std::nullopt;
    qreal ancho = uno(antes);
    for (int c = siguiente(); c != kFin; c = siguiente()) {
        if (c < 0)
            return std::nullopt;
        const qreal dos = par(antes, c);
        if (dos < 0)
            return std::nullopt;
        ancho += dos - uno(antes);
        antes = c;
    }
    return ancho + m_holgura;
}

std::optional<qreal> CotaAnchos::cota(QStringView texto) {
    qsizetype i = 0;
    return suma([&] {
        if (i == texto.size())
            return i == 0 ? -1 : kFin;
        const QChar c = texto[i++];
        return cubre(c) ? numero(c.unicode()) : -1;
    });
}

std::optional<qreal> CotaAnchos::cota(QUtf8StringView texto) {
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
    const auto* fin = p + texto.size();
    const bool vacio = p == fin;
    return suma([&] {
        if (p == fin)
            return vacio ? -1 : kFin;
        char16_t u = 0;
        if (*p < 0x80) {
            u = *p++;
        } else if ((*p == 0xc2 || *p == 0xc3) && fin - p >= 2 && (p[1] & 0xc0) == 0x80) {
            u = char16_t(((p[0] & 0x1f) << 6) | (p[1] & 0x3f));
            p += 2;
        } else if (fin - p >= 3 && p[0] == 0xe2 && p[1] == 0x82 && p[2] == 0xac) {
            u = 0x20ac;
            p += 3;
        } else {
            return -1;
        }
        return cubre(QChar(u)) ? numero(u) : -1;
    });
}

}  // namespace grid
