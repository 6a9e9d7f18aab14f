/*
 * Keeps new rows until they are written together. Rows enter through anade; aparta cuts them down
 * to sheet row numbers and recupera rebuilds them; escribe hands them to the caller's writers and
 * empties the batch on success.
 */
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

void Lote_Altas::aparta() {
    for (const Alta& a : std::as_const(m_altas))
        m_apartadas.append(a.fila);
    // m_claves and m_mascara stay, so esperaPor still answers for the rows set apart.
    m_altas.clear();
}

void Lote_Altas::recupera(const std::function<QList<QVariant>(int fila)>& relee) {
    QList<Alta> todas;
    todas.reserve(m_apartadas.size() + m_altas.size());
    for (int fila : std::as_const(m_apartadas))
        todas.append({fila, relee(fila)});
    todas.append(std::move(m_altas));
    m_altas = std::move(todas);
    m_apartadas.clear();
}

void Lote_Altas::vacia() {
    m_altas.clear();
    m_apartadas.clear();
    m_claves.clear();
}

int Lote_Altas::tramo(qsizetype quedan) const {
    int tam = m_tamano;
    // With m_tamano 100 and 30 left, 100 becomes 50, then 25; the 5 left next give 3, then 1 and
    // 1.
    while (tam > quedan)
        tam /= 2;
    return tam;
}

bool Lote_Altas::escribe(const std::function<Escritura(const Alta* altas, int n)>& varias,
                         const std::function<bool(const Alta& alta)>& una) {
    for (qsizetype i = 0; i < m_altas.size();) {
        const int tam = tramo(m_altas.size() - i);
        // A run of one row skips varias, and this value sends it to una.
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
    // A failure returns before this, so the batch then keeps its rows.
    vacia();
    return true;
}

}  // namespace vertula
