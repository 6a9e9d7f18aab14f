#pragma once
// For print tests on the recording printer: texts drawn over one another,
// and texts drawn across a rule. A text's box is the ink of its line: from
// its first to its last non-blank character (the recording printer gives
// every character of a font the same width) and one line high. Boxes that
// only touch (a line right under another, a value right after its caption)
// do not count.

#include "platform/printer/documento.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace prueba {

struct CajaImpresa {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Overlaps smaller than this, in twips, are rounding.
inline constexpr double kHolguraMontado = 5;

inline bool cajaDeTexto(const impresion::Operacion& o, CajaImpresa& c) {
    if (o.tipo != impresion::TipoOperacion::Texto)
        return false;
    const qsizetype n = o.texto.size();
    qsizetype primero = 0, ultimo = n;
    while (primero < n && o.texto.at(primero).isSpace())
        ++primero;
    while (ultimo > primero && o.texto.at(ultimo - 1).isSpace())
        --ultimo;
    if (primero == ultimo)
        return false;
    const double porLetra = o.ancho / double(n);
    c = {o.x + porLetra * double(primero), o.y, o.x + porLetra * double(ultimo), o.y + o.alto};
    return true;
}

inline bool montan(const CajaImpresa& a, const CajaImpresa& b) {
    return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > kHolguraMontado &&
           std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > kHolguraMontado;
}

// A text drawn twice at one place (the client block prints its lines in two
// passes) is one text on paper.
inline bool mismoTexto(const CajaImpresa& a, const QString& ta, const CajaImpresa& b, const QString& tb) {
    return ta == tb && std::abs(a.x1 - b.x1) <= kHolguraMontado && std::abs(a.y1 - b.y1) <= kHolguraMontado;
}

// One line per pair of texts of a page whose boxes overlap:
// "page N: «a» over «b»".
inline QStringList textosMontados(const impresion::Documento& d) {
    QStringList r;
    for (size_t p = 0; p < d.paginas.size(); ++p) {
        std::vector<std::pair<CajaImpresa, QString>> cajas;
        for (const impresion::Operacion& o : d.paginas[p].operaciones)
            if (CajaImpresa c; cajaDeTexto(o, c))
                cajas.emplace_back(c, o.texto.trimmed());
        for (size_t i = 0; i < cajas.size(); ++i)
            for (size_t j = i + 1; j < cajas.size(); ++j)
                if (montan(cajas[i].first, cajas[j].first) &&
                    !mismoTexto(cajas[i].first, cajas[i].second, cajas[j].first, cajas[j].second))
                    r << QStringLiteral("página %1: «%2» sobre «%3»")
                             .arg(p + 1)
                             .arg(cajas[j].second, cajas[i].second);
    }
    return r;
}

// One line per text of a page that a horizontal or vertical rule (a line,
// or a side of a box) crosses: "page N: rule across «a»". A text whose top
// stands on a rule counts: its tallest letters touch it.
inline QStringList textosSobreRayas(const impresion::Documento& d) {
    using impresion::TipoOperacion;
    QStringList r;
    for (size_t p = 0; p < d.paginas.size(); ++p) {
        const std::vector<impresion::Operacion>& ops = d.paginas[p].operaciones;
        std::vector<CajaImpresa> rayas;  // each a segment: x1 == x2 or y1 == y2
        for (const impresion::Operacion& o : ops) {
            const double xa = std::min(o.x, o.x2), xb = std::max(o.x, o.x2);
            const double ya = std::min(o.y, o.y2), yb = std::max(o.y, o.y2);
            if (o.tipo == TipoOperacion::Linea) {
                if (ya == yb || xa == xb)
                    rayas.push_back({xa, ya, xb, yb});
            } else if (o.tipo == TipoOperacion::Caja) {
                rayas.push_back({xa, ya, xb, ya});
                rayas.push_back({xa, yb, xb, yb});
                rayas.push_back({xa, ya, xa, yb});
                rayas.push_back({xb, ya, xb, yb});
            }
        }
        for (const impresion::Operacion& o : ops) {
            CajaImpresa c;
            if (!cajaDeTexto(o, c))
                continue;
            for (const CajaImpresa& l : rayas) {
                const bool horizontal = l.y1 == l.y2;
                const bool cruza =
                    horizontal ? l.y1 > c.y1 - kHolguraMontado && l.y1 < c.y2 - kHolguraMontado &&
                                     std::min(l.x2, c.x2) - std::max(l.x1, c.x1) > kHolguraMontado
                               : l.x1 > c.x1 + kHolguraMontado && l.x1 < c.x2 - kHolguraMontado &&
                                     std::min(l.y2, c.y2) - std::max(l.y1, c.y1) > kHolguraMontado;
                if (cruza) {
                    r << QStringLiteral("página %1: raya sobre «%2»").arg(p + 1).arg(o.texto.trimmed());
                    break;
                }
            }
        }
    }
    return r;
}

}  // namespace prueba
