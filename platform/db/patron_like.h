#pragma once
// A LIKE pattern compiled once (folded, escapes resolved) and matched against
// many texts: the like() SQL function keeps one per statement.

#include <QChar>
#include <QList>
#include <QString>
#include <vector>

namespace db {

class PatronLike {
public:
    PatronLike(const QString& patron, QChar escape);

    bool coincide(const QString& texto) const;
    // The pattern and escape it was compiled from (to reuse it safely).
    bool esDe(const QString& patron, QChar escape) const { return m_patron == patron && m_escape == escape; }

private:
    enum class Clase { Literal, Uno, Cualquiera };
    struct Pieza {
        Clase clase;
        char32_t letra;
    };

    QString m_patron;
    QChar m_escape;
    std::vector<Pieza> m_piezas;
    bool m_invalido = false;  // ends in a lone escape: matches nothing
};

}  // namespace db
