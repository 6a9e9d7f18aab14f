#pragma once
// CotaAnchos: a cheap upper bound of the width a text takes laid out on one
// line in one font, as an item view measures a cell's text (the natural
// width of its QTextLayout line), so that a column's widest text is found
// by laying out only the texts that can be the widest.
//
// The bound is built from the widths of the text's characters alone and of
// each pair of neighbours, each laid out once and kept: for a font whose
// shaping is a matter of neighbours (kerning, a two-letter ligature) the
// sum along the text is its width, and a margin of half a line's height
// covers what shaping does over longer runs. Only texts of printable ASCII
// and Latin-1 characters (and the euro sign) without spaces are bounded;
// any other text, and a column of more different pairs than the bound
// saves, is left to be laid out.

#include <QFont>
#include <QString>
#include <optional>
#include <vector>

namespace grid {

class CotaAnchos {
public:
    explicit CotaAnchos(const QFont& fuente);

    // An upper bound, in pixels, of natural(texto); nothing for a text
    // the bound does not cover.
    std::optional<qreal> cota(QStringView texto);
    std::optional<qreal> cota(QUtf8StringView texto);
    // The width of `texto` on one line laid out as an item view's style
    // measures it for its size hint.
    qreal natural(QStringView texto) const;
    static bool cubre(QChar c);

private:
    // The characters covered, numbered 0 to kCubiertos - 1.
    static constexpr int kCubiertos = 257;
    static constexpr int kFin = kCubiertos;  // past the last character
    static int numero(char16_t c) { return c == 0x20ac ? 256 : c; }
    // Along the characters' numbers, or nothing at one not covered.
    template <typename Siguiente>
    std::optional<qreal> suma(Siguiente siguiente);
    qreal uno(int c);
    qreal par(int a, int b);

    QFont m_fuente;
    qreal m_holgura;
    // Widths laid out so far (negative: not yet), and how many pairs.
    std::vector<float> m_unos;
    std::vector<float> m_pares;
    int m_medidos = 0;
};

}  // namespace grid
