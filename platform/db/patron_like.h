#pragma once
// A LIKE pattern compiled once (folded, escapes resolved) and matched against
// many texts: the like() SQL function keeps one per statement.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <algorithm>
#include <vector>

namespace db {

class PatronLike {
public:
    PatronLike(const QString& patron, QChar escape);

    bool coincide(const QString& texto) const;
    // The same on UTF-8 text (as SQLite hands it over), folding each code
    // point as pliega() does without building a QString: the like() of a
    // search over many rows.
    bool coincideUtf8(const char* texto, qsizetype bytes) const;
    // The pattern and escape it was compiled from (to reuse it safely).
    bool esDe(const QString& patron, QChar escape) const { return m_patron == patron && m_escape == escape; }
    bool esDeUtf8(const char* patron, qsizetype bytes, QChar escape) const {
        return m_escape == escape && m_utf8.size() == bytes && std::equal(patron, patron + bytes, m_utf8.constData());
    }

private:
    enum class Clase { Literal, Uno, Cualquiera };
    struct Pieza {
        Clase clase;
        char32_t letra;
    };

    // The matching itself, on folded code points.
    bool casa(const uint* s, size_t n) const;

    QString m_patron;
    QByteArray m_utf8;
    QChar m_escape;
    std::vector<Pieza> m_piezas;
    bool m_invalido = false;  // ends in a lone escape: matches nothing
    // "%text%", the usual search: matched by looking for the text.
    std::vector<uint> m_contiene;
    QByteArray m_contieneAscii;  // the same when it is all ASCII
    bool m_esContiene = false;
};

}  // namespace db
