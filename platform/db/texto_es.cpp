#include "platform/db/texto_es.h"

#include "platform/db/patron_like.h"

#include <cstring>
#include <string>
#include <utility>

namespace db {

namespace {

// The fold of every Latin-1 letter as Qt's case folding gives it alone, and
// whether it is one unit ("ß" is not): folding is letter by letter, so a
// text of these folds through the table exactly as toCaseFolded() folds it,
// without its per-letter look-ups of the whole Unicode tables.
struct PliegueLatin1 {
    char16_t letra[256];
    bool simple[256];
    PliegueLatin1() {
        for (int c = 0; c < 256; ++c) {
            const QString f = QString(QChar(char16_t(c))).toCaseFolded();
            simple[c] = f.size() == 1;
            letra[c] = simple[c] ? f.at(0).unicode() : char16_t(c);
        }
    }
};

}  // namespace

QString pliega(const QString& texto) {
    static const PliegueLatin1 tabla;
    const auto* u = reinterpret_cast<const char16_t*>(texto.utf16());
    const qsizetype n = texto.size();
    qsizetype primera = -1;  // first letter the fold changes
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = u[i];
        if (c >= 0x100 || !tabla.simple[c])
            return texto.toCaseFolded();
        if (primera < 0 && tabla.letra[c] != c)
            primera = i;
    }
    if (primera < 0)
        return texto;
    QString plegado(n, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(plegado.data());
    std::memcpy(p, u, size_t(primera) * sizeof(char16_t));
    for (qsizetype i = primera; i < n; ++i)
        p[i] = tabla.letra[u[i]];
    return plegado;
}

namespace {

// The base letter of a folded Latin letter beyond Latin-1 ("ł" and "ş" as
// "l" and "s"), 0 for any other unit: its canonical decomposition's first
// letter, or the letter a stroke crosses, which no decomposition gives.
char16_t baseLatina(char16_t u) {
    struct Bases {
        char16_t base[0x2000 - 0x100] = {};
        Bases() {
            for (char16_t c = 0x100; c < 0x2000; ++c) {
                const QString d = QString(QChar(c)).normalized(QString::NormalizationForm_D);
                if (d.size() > 1 && d.at(0).unicode() >= u'a' && d.at(0).unicode() <= u'z')
                    base[c - 0x100] = d.at(0).unicode();
            }
            const std::pair<char16_t, char16_t> trazos[] = {
                {0x111, u'd'}, {0x127, u'h'}, {0x131, u'i'}, {0x140, u'l'}, {0x142, u'l'},
                {0x167, u't'}, {0x180, u'b'}, {0x1B6, u'z'}, {0x1E5, u'g'},
            };
            for (const auto& [letra, b] : trazos)
                base[letra - 0x100] = b;
        }
    };
    static const Bases bases;
    return u >= 0x100 && u < 0x2000 ? bases.base[u - 0x100] : 0;
}

// Primary sort key of folded text: accented Latin letters weigh as their base
// letter, "ñ" as an "n" heavier than any "n" followed by something else.
QString clavePrimaria(const QString& plegado) {
    QString clave;
    clave.reserve(plegado.size() + 2);
    for (QChar c : plegado) {
        const char16_t u = c.unicode();
        if (u < 0xC0) {
            clave.append(c);
            continue;
        }
        switch (u) {
        case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5:
            clave.append(QLatin1Char('a'));
            break;
        case 0xE7:
            clave.append(QLatin1Char('c'));
            break;
        case 0xE8: case 0xE9: case 0xEA: case 0xEB:
            clave.append(QLatin1Char('e'));
            break;
        case 0xEC: case 0xED: case 0xEE: case 0xEF:
            clave.append(QLatin1Char('i'));
            break;
        case 0xF1:
            clave.append(QLatin1Char('n'));
            clave.append(QChar(0xFFFF));
            break;
        case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6:
            clave.append(QLatin1Char('o'));
            break;
        case 0xF9: case 0xFA: case 0xFB: case 0xFC:
            clave.append(QLatin1Char('u'));
            break;
        case 0xFD: case 0xFF:
            clave.append(QLatin1Char('y'));
            break;
        default: {
            const char16_t b = baseLatina(u);
            clave.append(b ? QChar(b) : c);
        }
        }
    }
    return clave;
}

int signo(int r) {
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace

int comparaTexto(const QString& a, const QString& b) {
    const QString pa = pliega(a);
    const QString pb = pliega(b);
    if (pa == pb)
        return 0;
    const int r = QString::compare(clavePrimaria(pa), clavePrimaria(pb), Qt::CaseSensitive);
    if (r != 0)
        return signo(r);
    return signo(QString::compare(pa, pb, Qt::CaseSensitive));
}

namespace {

// comparaTexto's two texts, the fold and the primary key, of every letter
// of Latin-1 (what Spanish text is written in), taken from pliega() and
// clavePrimaria() themselves: both work letter by letter, so a text's are
// its letters' one after another. A letter whose fold is not one unit, or
// whose key is longer than two, has none (the slow comparison takes it).
struct LetrasLatin1 {
    char16_t pliegue[256];
    char16_t clave[256][2];
    unsigned char largoClave[256];  // 0: no table entry
    LetrasLatin1() {
        for (int c = 0; c < 256; ++c) {
            const QString p = pliega(QString(QChar(char16_t(c))));
            const QString k = p.size() == 1 ? clavePrimaria(p) : QString();
            largoClave[c] = (k.size() == 1 || k.size() == 2) ? static_cast<unsigned char>(k.size()) : 0;
            pliegue[c] = p.isEmpty() ? 0 : p.at(0).unicode();
            clave[c][0] = k.isEmpty() ? 0 : k.at(0).unicode();
            clave[c][1] = k.size() > 1 ? k.at(1).unicode() : 0;
        }
    }
};

// The next letter of UTF-8 text into `c` when it is a Latin-1 one, `i`
// moved past it; false for any other letter or a broken sequence.
inline bool letraLatin1(const unsigned char* t, int n, int& i, unsigned& c) {
    c = t[i++];
    if (c < 0x80)
        return true;
    if ((c != 0xC2 && c != 0xC3) || i >= n || (t[i] & 0xC0) != 0x80)
        return false;
    c = ((c & 0x1F) << 6) | (t[i++] & 0x3F);
    return true;
}

// One text's primary key, unit after unit, read letter by letter as the
// comparison asks for it.
struct ClaveLatin1 {
    const LetrasLatin1& letras;
    const unsigned char* t;
    int n;
    int i = 0;
    const char16_t* unidades = nullptr;
    int quedan = 0;
    // The next unit into `u`; false at the end, and also with `ajena` set
    // at a letter the table has no entry for (or a broken sequence).
    bool siguiente(char16_t& u, bool& ajena) {
        if (quedan == 0) {
            if (i >= n)
                return false;
            unsigned c;
            if (!letraLatin1(t, n, i, c) || letras.largoClave[c] == 0) {
                ajena = true;
                return false;
            }
            unidades = letras.clave[c];
            quedan = letras.largoClave[c];
        }
        u = *unidades++;
        --quedan;
        return true;
    }
};

}  // namespace

int comparaTextoUtf8(const char* a, int na, const char* b, int nb) {
    // A collation sorting thousands of rows calls this for every pair it
    // compares: text of Latin-1 letters is compared in place, up to the
    // first unit of the primary key that differs. Each letter's key is its
    // own, so a difference before any other letter decides as comparaTexto
    // would; at another letter, comparaTexto decides.
    static const LetrasLatin1 letras;
    const auto* ua = reinterpret_cast<const unsigned char*>(a);
    const auto* ub = reinterpret_cast<const unsigned char*>(b);
    ClaveLatin1 ka{letras, ua, na};
    ClaveLatin1 kb{letras, ub, nb};
    bool ajena = false;
    for (;;) {
        char16_t x = 0, y = 0;
        const bool hayA = ka.siguiente(x, ajena);
        const bool hayB = kb.siguiente(y, ajena);
        if (ajena)
            return comparaTexto(QString::fromUtf8(a, na), QString::fromUtf8(b, nb));
        if (!hayA || !hayB) {
            if (hayA != hayB)
                return hayA ? 1 : -1;
            break;
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Equal keys: the folds decide, one unit a letter.
    int i = 0, j = 0;
    while (i < na && j < nb) {
        unsigned c, d;
        letraLatin1(ua, na, i, c);
        letraLatin1(ub, nb, j, d);
        if (letras.pliegue[c] != letras.pliegue[d])
            return letras.pliegue[c] < letras.pliegue[d] ? -1 : 1;
    }
    return i < na ? 1 : (j < nb ? -1 : 0);
}

namespace {

// The letters' units as single bytes, where each is one (as for every
// Spanish letter): a key of one byte a unit orders as one of two, and is
// half as long to write and compare. The primary key's 0xFFFF, which puts
// "ñ" after every "n", is 0xFF: above every other unit, as it was, while no
// other letter's primary key holds 0xFF ("ÿ" is a "y" there). Each
// letter's two key units, its fold and its key's length stand side by
// side: one look-up a letter.
struct ClavesLatin1 {
    struct Letra {
        unsigned char clave0, clave1, pliegue, largo;  // largo 0: no key of single bytes
    };
    Letra letra[256];
    ClavesLatin1() {
        static const LetrasLatin1 letras;
        bool ffLibre = true;
        for (int c = 0; c < 256; ++c)
            for (int k = 0; k < letras.largoClave[c]; ++k)
                ffLibre = ffLibre && letras.clave[c][k] != 0xFF;
        const auto primaria = [ffLibre](char16_t u) -> int {
            if (u >= 1 && u <= 0xFF)
                return u;
            return u == 0xFFFF && ffLibre ? 0xFF : -1;
        };
        for (int c = 0; c < 256; ++c) {
            const int n = letras.largoClave[c];
            const int k0 = n > 0 ? primaria(letras.clave[c][0]) : -1;
            const int k1 = n > 1 ? primaria(letras.clave[c][1]) : 0;
            const char16_t p = letras.pliegue[c];
            const bool cabe = n > 0 && k0 > 0 && k1 >= 0 && p >= 1 && p <= 0xFF;
            letra[c] = cabe ? Letra{static_cast<unsigned char>(k0), static_cast<unsigned char>(k1),
                                    static_cast<unsigned char>(p), static_cast<unsigned char>(n)}
                            : Letra{};
        }
        letra[0] = {};  // a NUL ends no letter: no key
    }
};

}  // namespace

bool claveUtf8(const char* texto, int n, std::string& destino) {
    static const ClavesLatin1 letras;
    const size_t antes = destino.size();
    // The primary key (at most two units a letter), a zero, the fold (one a
    // letter), the fold written past the room of the key in the same pass
    // and moved to its place at the end.
    destino.resize(antes + size_t(n) * 3 + 1);
    auto* clave = reinterpret_cast<unsigned char*>(destino.data() + antes);
    unsigned char* const pliegue0 = clave + 2 * size_t(n) + 1;
    unsigned char* pliegue = pliegue0;
    const auto* t = reinterpret_cast<const unsigned char*>(texto);
    for (int i = 0; i < n;) {
        unsigned c;
        if (!letraLatin1(t, n, i, c) || letras.letra[c].largo == 0) {
            destino.resize(antes);
            return false;
        }
        const ClavesLatin1::Letra l = letras.letra[c];
        // Both units written, the second kept only by a letter of two: a
        // letter takes at most two of the key's room.
        clave[0] = l.clave0;
        clave[1] = l.clave1;
        clave += l.largo;
        *pliegue++ = l.pliegue;
    }
    *clave++ = 0;
    const size_t largoPliegue = size_t(pliegue - pliegue0);
    std::memmove(clave, pliegue0, largoPliegue);
    destino.resize(size_t(reinterpret_cast<char*>(clave + largoPliegue) - destino.data()));
    return true;
}

bool coincideLike(const QString& patron, const QString& texto, QChar escape) {
    const PatronLike p(patron, escape);
    return p.coincide(texto);
}

namespace {

void anadeLiteral(QString& sql, QChar c) {
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char(kCaracterEscape))
        sql.append(QLatin1Char(kCaracterEscape));
    sql.append(c);
}

}  // namespace

QString literalLike(const QString& texto) {
    QString sql;
    sql.reserve(texto.size() + 4);
    for (const QChar c : texto)
        anadeLiteral(sql, c);
    return sql;
}

QString patronLike(const QString& jet) {
    QString sql;
    sql.reserve(jet.size() + 4);
    auto literal = [&sql](QChar c) { anadeLiteral(sql, c); };
    for (qsizetype i = 0; i < jet.size(); ++i) {
        const QChar c = jet.at(i);
        if (c == QLatin1Char('*')) {
            sql.append(QLatin1Char('%'));
        } else if (c == QLatin1Char('?') || c == QLatin1Char('#')) {
            sql.append(QLatin1Char('_'));
        } else if (c == QLatin1Char('[')) {
            const qsizetype cierre = jet.indexOf(QLatin1Char(']'), i + 2);
            if (cierre < 0) {
                literal(c);  // no bracket expression: Jet would refuse it; keep the text
            } else if (cierre == i + 2) {
                literal(jet.at(i + 1));
                i = cierre;
            } else {
                sql.append(QLatin1Char('_'));  // a class or range: any one character
                i = cierre;
            }
        } else {
            literal(c);
        }
    }
    return sql;
}

QString nombreSinComillas(const QString& nombre) {
    const qsizetype n = nombre.size();
    if (n >= 2) {
        const QChar a = nombre.front();
        const QChar z = nombre.back();
        if (a == QLatin1Char('[') && z == QLatin1Char(']'))
            return nombre.mid(1, n - 2);
        if ((a == QLatin1Char('"') && z == QLatin1Char('"')) || (a == QLatin1Char('`') && z == QLatin1Char('`'))) {
            QString dentro = nombre.mid(1, n - 2);
            dentro.replace(QString(2, a), QString(a));
            return dentro;
        }
    }
    return nombre;
}

QString comillas(const QString& nombre) {
    QString dentro = nombreSinComillas(nombre);
    dentro.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + dentro + QLatin1Char('"');
}

}  // namespace db
