#include "platform/db/patron_like.h"

#include "platform/db/texto_es.h"

namespace db {

PatronLike::PatronLike(const QString& patron, QChar escape) : m_patron(patron), m_escape(escape) {
    const QList<uint> letras = pliega(patron).toUcs4();
    const uint esc = escape.isNull() ? 0xFFFFFFFFu : pliega(QString(escape)).toUcs4().value(0);
    m_piezas.reserve(letras.size());
    for (qsizetype i = 0; i < letras.size(); ++i) {
        const uint c = letras.at(i);
        if (c == esc) {
            if (i + 1 >= letras.size()) {
                m_invalido = true;
                return;
            }
            m_piezas.push_back({Clase::Literal, char32_t(letras.at(++i))});
        } else if (c == '%') {
            if (m_piezas.empty() || m_piezas.back().clase != Clase::Cualquiera)
                m_piezas.push_back({Clase::Cualquiera, 0});
        } else if (c == '_') {
            m_piezas.push_back({Clase::Uno, 0});
        } else {
            m_piezas.push_back({Clase::Literal, char32_t(c)});
        }
    }
}

bool PatronLike::coincide(const QString& texto) const {
    if (m_invalido)
        return false;
    const QList<uint> s = pliega(texto).toUcs4();
    const size_t m = m_piezas.size();
    const size_t n = size_t(s.size());
    size_t p = 0;
    size_t t = 0;
    size_t comodinP = size_t(-1);  // last "%" seen, and where its run began
    size_t comodinT = 0;
    // Greedy matching that backtracks to the last "%": enough for LIKE,
    // whose only repetition is "%".
    while (t < n) {
        if (p < m && (m_piezas[p].clase == Clase::Uno ||
                      (m_piezas[p].clase == Clase::Literal && m_piezas[p].letra == s.at(qsizetype(t))))) {
            ++p;
            ++t;
        } else if (p < m && m_piezas[p].clase == Clase::Cualquiera) {
            comodinP = p++;
            comodinT = t;
        } else if (comodinP != size_t(-1)) {
            p = comodinP + 1;
            t = ++comodinT;
        } else {
            return false;
        }
    }
    while (p < m && m_piezas[p].clase == Clase::Cualquiera)
        ++p;
    return p == m;
}

}  // namespace db
