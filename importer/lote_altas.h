#pragma once
// The new records of an import run wait in a batch: each statement that
// writes the table makes the trigram index write what it holds (its
// savepoint flushes it), and every segment it so writes is merged again
// later, so a statement per row, or per few thousand rows, costs many
// times one statement for the whole batch. The batch is written before a
// lookup that could find one of its rows and before any other write, so
// every row still sees the rows before it.
//
// A batch that fits one statement's parameters is written straight from
// memory, in runs of that size halved to fit what is left (few distinct
// statements). A larger one is set apart as it grows, a statement's worth
// at a time, into a staging table of the connection (which holds no index
// and no trigger), and then moved into the table by one statement. When
// that statement refuses a row, the rows set apart are read again and the
// whole batch is written from memory: a run with a refused row is written
// again row by row, so that the refused row alone is left out.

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
    // `tamano` rows fill a statement.
    explicit Lote_Altas(int tamano) : m_tamano(tamano) {}

    bool vacio() const { return m_altas.isEmpty() && m_apartadas.isEmpty(); }
    // The rows held in memory fill a statement.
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

    // The rows held in memory, oldest first, and those set apart before
    // them (their sheet rows only).
    const QList<Alta>& altas() const { return m_altas; }
    const QList<int>& apartadas() const { return m_apartadas; }
    // The rows in memory have been set apart: only their sheet rows stay.
    void aparta();
    // The rows set apart come back, read again, before those in memory.
    void recupera(const std::function<QList<QVariant>(int fila)>& relee);
    // The batch was written whole: it starts again empty.
    void vacia();

    enum class Escritura { Bien, RehusaFilas, Falla };
    // The rows of the next run when `quedan` are left: the statement's
    // size halved until it fits.
    int tramo(qsizetype quedan) const;
    // Writes the rows in memory (none may be set apart) and empties the
    // batch: `varias` writes a run of n > 1 rows as one statement, `una` a
    // single row (false when the whole run fails; a row it refuses is its
    // own to list). False when the run fails.
    bool escribe(const std::function<Escritura(const Alta* altas, int n)>& varias,
                 const std::function<bool(const Alta& alta)>& una);

private:
    int m_tamano;
    QList<Alta> m_altas;
    QList<int> m_apartadas;
    QSet<QString> m_claves;
    quint64 m_mascara = 0;
};

}  // namespace vertula
