/*
 * Turns the values of a result row into typed values, looked up by column name or by position. A
 * name goes from Fila::indice() to the Cabecera that the rows share, which answers with a
 * position, or -1 when it has no such column. valor(int) takes that position and gives an invalid
 * QVariant for one out of range, so the typed readers, all built on valor(), need no check of
 * their own.
 */
#include "platform/db/fila.h"

#include "platform/db/texto_es.h"

namespace db {

Cabecera::Cabecera(const QStringList& nombres) : m_nombres(nombres) {}

int Cabecera::indice(const QString& nombre) const {
    // Copies of a result share it, and may be read on other threads.
    std::call_once(m_plegados, [this] {
        m_indices.reserve(m_nombres.size());
        for (int i = 0; i < m_nombres.size(); ++i) {
            const QString clave = pliega(nombreSinComillas(m_nombres.at(i)));
            if (!m_indices.contains(clave))
                m_indices.insert(clave, i);  // the first of that name
        }
        // A name asked as the result spells it (the usual case) answers
        // without folding it: the index its folded form gives.
        for (const QString& n : m_nombres)
            m_exactos.insert(n, m_indices.value(pliega(nombreSinComillas(n)), -1));
    });
    // After the call_once both hashes are only read, so this needs no lock.
    const auto exacto = m_exactos.constFind(nombre);
    if (exacto != m_exactos.cend())
        return *exacto;
    return m_indices.value(pliega(nombreSinComillas(nombre)), -1);
}

Fila::Fila(QSharedPointer<const Cabecera> cabecera, QList<QVariant> valores)
    : m_cabecera(std::move(cabecera)), m_valores(std::move(valores)) {}

QString Fila::nombreColumna(int i) const {
    if (!m_cabecera)
        return QString();
    return m_cabecera->nombres().value(i);
}

int Fila::indice(const QString& columna) const {
    return m_cabecera ? m_cabecera->indice(columna) : -1;
}

QVariant Fila::valor(int i) const {
    if (i < 0 || i >= m_valores.size())
        return QVariant();
    return m_valores.at(i);
}

QVariant Fila::valor(const QString& columna) const {
    return valor(indice(columna));
}

QString Fila::texto(const QString& columna) const {
    const QVariant v = valor(columna);
    return v.isValid() ? v.toString() : QString();
}

// Numbers kept as text are read as a double and rounded, because QVariant's own conversion of
// "12.6" to an integer would fail and give 0; here it gives 13. Text that is not a number gives 0.
qlonglong Fila::entero(const QString& columna) const {
    const QVariant v = valor(columna);
    if (v.typeId() == QMetaType::Double)
        return qRound64(v.toDouble());
    if (v.typeId() == QMetaType::QString)
        return qRound64(v.toString().trimmed().toDouble());
    return v.toLongLong();
}

double Fila::real(const QString& columna) const {
    const QVariant v = valor(columna);
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().toDouble();
    return v.toDouble();
}

// Goes through real() and not entero(), so 0.4 is true although it rounds to 0.
bool Fila::sino(const QString& columna) const {
    return real(columna) != 0.0;
}

QDateTime Fila::fecha(const QString& columna) const {
    return fechaDe(valor(columna));
}

}  // namespace db
