/*
 * Places each added series by character code and keeps the default flag in order. anade settles
 * its refusals before it touches the entries, then removes the edited one, inserts the new one and
 * repairs the flag, in that order.
 */
#include "documents/numeracion/lista_series.h"

#include <algorithm>

namespace series {

void ListaSeries::carga(const QList<Entrada>& entradas) {
    m_entradas = entradas;
    m_editada = -1;
}

void ListaSeries::edita(int k) {
    m_editada = (k >= 1 && k <= cuenta()) ? k : -1;
}

ListaSeries::Resultado ListaSeries::anade(const Entrada& nueva) {
    if (!nombreSeguro(nueva.serie))
        return Resultado::NombreNoSeguro;  // the edit stays, for the user to mend
    for (int i = 1; i <= cuenta(); ++i) {
        // The edited entry is skipped, so saving it under its own unchanged text is no duplicate.
        if (i != m_editada && entrada(i).serie.compare(nueva.serie, Qt::CaseSensitive) == 0) {
            m_editada = -1;
            return Resultado::Duplicada;
        }
    }
    if (m_editada > 0)
        m_entradas.removeAt(m_editada - 1);
    m_editada = -1;

    // Worked out after the removal, so the index fits the shortened list: "B" going into "A", "C"
    // gets 1.
    qsizetype lugar = m_entradas.size();
    for (qsizetype i = 0; i < m_entradas.size(); ++i) {
        if (QString::compare(m_entradas.at(i).serie, nueva.serie, Qt::CaseSensitive) > 0) {
            lugar = i;
            break;
        }
    }
    Entrada e = nueva;
    e.serie = e.serie.isNull() ? QString("") : e.serie;
    m_entradas.insert(lugar, e);

    if (e.defecto == 1) {
        for (qsizetype i = 0; i < m_entradas.size(); ++i)
            if (i != lugar && m_entradas.at(i).defecto == 1)
                m_entradas[i].defecto = 0;
    } else {
        const bool hayDefecto =
            std::any_of(m_entradas.cbegin(), m_entradas.cend(), [](const Entrada& x) { return x.defecto == 1; });
        // first() is valid here, as the list holds at least the entry just inserted.
        if (!hayDefecto)
            m_entradas.first().defecto = 1;
    }
    return Resultado::Anadida;
}

void ListaSeries::borra(int k) {
    if (k >= 1 && k <= cuenta())
        m_entradas.removeAt(k - 1);
    m_editada = -1;
}

}  // namespace series
