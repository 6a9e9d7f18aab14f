#pragma once
// One row of a query result, read by column name (without regard to case, as
// Jet finds fields) or by index. Null is an invalid QVariant, kept apart from
// empty text; the typed readers turn Null into "", 0, false or an invalid
// date, as the old runtime's defaults did.

#include "platform/db/valores.h"

#include <QHash>
#include <QSharedPointer>
#include <QStringList>

#include <mutex>

namespace db {

// Column names of a result, shared by all its rows.
class Cabecera {
public:
    explicit Cabecera(const QStringList& nombres);

    const QStringList& nombres() const { return m_nombres; }
    // Index of a column (the first of that name), -1 when there is none.
    int indice(const QString& nombre) const;

private:
    QStringList m_nombres;
    // Folded name -> index, made at the first look-up by name: most results
    // are read by index or not at all, and folding every name of every
    // query cost more than the query itself for small ones.
    mutable std::once_flag m_plegados;
    mutable QHash<QString, int> m_indices;
    mutable QHash<QString, int> m_exactos;  // name as spelt -> the same index
};

class Fila {
public:
    Fila() = default;
    Fila(QSharedPointer<const Cabecera> cabecera, QList<QVariant> valores);

    int columnas() const { return int(m_valores.size()); }
    QString nombreColumna(int i) const;
    int indice(const QString& columna) const;
    bool tieneColumna(const QString& columna) const { return indice(columna) >= 0; }

    // Null, or an unknown column / index, give an invalid QVariant.
    QVariant valor(int i) const;
    QVariant valor(const QString& columna) const;
    QVariant operator[](int i) const { return valor(i); }
    QVariant operator[](const QString& columna) const { return valor(columna); }

    bool esNulo(int i) const { return !valor(i).isValid(); }
    bool esNulo(const QString& columna) const { return !valor(columna).isValid(); }

    QString texto(const QString& columna) const;
    qlonglong entero(const QString& columna) const;
    double real(const QString& columna) const;
    bool sino(const QString& columna) const;  // any non-zero number is true
    QDateTime fecha(const QString& columna) const;

    const QList<QVariant>& valores() const { return m_valores; }

private:
    QSharedPointer<const Cabecera> m_cabecera;
    QList<QVariant> m_valores;
};

// The rows of a query, with its outcome. On failure ok is false, error holds
// the text (as Base::ultimoError()) and there are no rows.
struct Filas {
    bool ok = false;
    QString error;
    QStringList columnas;
    QList<Fila> filas;

    qsizetype size() const { return filas.size(); }
    bool isEmpty() const { return filas.isEmpty(); }
    const Fila& operator[](qsizetype i) const { return filas.at(i); }
    const Fila& first() const { return filas.first(); }
    QList<Fila>::const_iterator begin() const { return filas.cbegin(); }
    QList<Fila>::const_iterator end() const { return filas.cend(); }
};

}  // namespace db
