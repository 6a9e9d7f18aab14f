#pragma once
// The new records of an import run wait in a batch written by one statement
// of many rows: each statement that writes the table makes the trigram index
// write what it holds (its savepoint flushes it), so a statement per row
// costs many times one per batch. The batch is written before a lookup that
// could find one of its rows and before any other write, so every row still
// sees the rows before it. It is written in runs of the batch size halved
// to fit what is left (few distinct statements); a run with a refused row is
// written again row by row, so that the refused row alone is left out.

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>

namespace vertula {

struct Alta {
    int fila = 0;  // of the sheet
    QList<QVariant> valores;
};

class Lote_Altas {
public:
    explicit Lote_Altas(int tamano) : m_tamano(tamano) {}

    bool vacio() const { return m_altas.isEmpty(); }
    bool lleno() const { return m_altas.size() >= m_tamano; }
    // Whether the lookup of a row by these keys (the set of key fields that
    // hold a value, and their values as the lookup compares them) must wait
    // for the batch: it could find one of the rows waiting, or a row of
    // another set of keys waits.
    bool esperaPor(quint64 mascara, const QString& tupla) const;
    // Whether a new record found by this set of keys joins the batch as it
    // is (a batch holds one set).
    bool admite(quint64 mascara) const { return vacio() || mascara == m_mascara; }
    void anade(Alta alta, quint64 mascara, const QString& tupla);

    enum class Escritura { Bien, RehusaFilas, Falla };
    // Writes what waits and empties the batch: `varias` writes a run of n > 1
    // rows as one statement, `una` a single row (false when the whole run
    // fails; a row it refuses is its own to list). False when the run fails.
    bool escribe(const std::function<Escritura(const Alta* altas, int n)>& varias,
                 const std::function<bool(const Alta& alta)>& una);

private:
    int m_tamano;
    QList<Alta> m_altas;
    QSet<QString> m_claves;
    quint64 m_mascara = 0;
};

}  // namespace vertula
