#include "importer/lote_altas.h"

namespace vertula {

bool Lote_Altas::esperaPor(quint64 mascara, const QString& tupla) const {
    return !vacio() && mascara != 0 && (mascara != m_mascara || m_claves.contains(tupla));
}

void Lote_Altas::anade(Alta alta, quint64 mascara, const QString& tupla) {
    if (vacio())
        m_mascara = mascara;
    m_altas.append(std::move(alta));
    m_claves.insert(tupla);
}

bool Lote_Altas::escribe(const std::function<Escritura(const Alta* altas, int n)>& varias,
                         const std::function<bool(const Alta& alta)>& una) {
    for (qsizetype i = 0; i < m_altas.size();) {
        int tam = m_tamano;
        while (tam > m_altas.size() - i)
            tam /= 2;
        Escritura e = Escritura::RehusaFilas;
        if (tam > 1) {
            e = varias(m_altas.constData() + i, tam);
            if (e == Escritura::Falla)
                return false;
        }
        for (qsizetype k = i; e != Escritura::Bien && k < i + tam; ++k)
            if (!una(m_altas.at(k)))
                return false;
        i += tam;
    }
    m_altas.clear();
    m_claves.clear();
    return true;
}

}  // namespace vertula
