#pragma once
// The current row of a row-by-row read (Base::paraCada): read by column
// index in hot loops, or by name. Valid only inside the callback; copy out
// what must outlive it. Null reads as an invalid QVariant, "" , 0 or 0.0.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3_stmt;

namespace db {

class Cursor {
public:
    Cursor(sqlite3_stmt* sentencia, const QStringList& nombres) : m_s(sentencia), m_nombres(nombres) {}

    int columnas() const { return int(m_nombres.size()); }
    const QStringList& nombres() const { return m_nombres; }
    // Index of a column by name, without regard to case; -1 when none.
    int indice(const QString& nombre) const;

    // The value's kind, read once (a hot loop that branches on it).
    enum class Tipo { Nulo, Entero, Real, Texto, Binario };
    Tipo tipo(int i) const;
    bool esNulo(int i) const;
    // Whether the value is a floating-point number (REAL).
    bool esReal(int i) const;
    // Whether the value is a whole number (INTEGER).
    bool esEntero(int i) const;
    QVariant valor(int i) const;
    QString texto(int i) const;
    // The value as UTF-8 text, valid until the next row or column read.
    QByteArrayView utf8(int i) const;
    qlonglong entero(int i) const;
    double real(int i) const;
    // A value read whole through one call into the database, as a loop
    // that copies every cell of thousands of rows reads it: its kind, and
    // its number or its UTF-8 text (valid until the next row).
    struct Crudo {
        Tipo tipo = Tipo::Nulo;
        qlonglong entero = 0;
        double real = 0;
        QByteArrayView utf8 = {};
    };
    Crudo crudo(int i) const;

    QVariant valor(const QString& columna) const { return valor(indice(columna)); }
    QString texto(const QString& columna) const { return texto(indice(columna)); }

private:
    bool dentro(int i) const { return i >= 0 && i < m_nombres.size(); }

    sqlite3_stmt* m_s;
    const QStringList& m_nombres;
};

}  // namespace db
