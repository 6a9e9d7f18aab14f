#pragma once
// What the calendar and the debts read of one year file, each by one set
// query, for joining in memory: a document is its kind, series and number
// within the year (the blank series also holds rows whose Serie is Null).
// Kind codes and "yyyymmdd" days are compared as they are stored (BINARY):
// the rows are grouped in memory by those exact texts, and the Spanish
// case-blind comparison the connection gives every text column costs a
// call per row that these plain codes do not need (and keeps the day index
// out of use).
// A stored kind code names a header table only when it is one of the
// program's kinds; rows of any other code find no header.

#include "platform/db/base.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace deudas {

struct ClaveDocumento {
    int ano = 0;
    QString tipo;   // "Fact", "Alb", "Compras", "ACompra" ...
    QString serie;  // "" the blank series
    qint64 numero = 0;
    bool operator==(const ClaveDocumento&) const = default;
};
size_t qHash(const ClaveDocumento& c, size_t semilla = 0);

// What a computation read: each statement with its values written in, and
// the year whose file it ran on (the benchmark prints them and runs them in
// the sqlite3 shell).
struct Sentencia {
    int ano = 0;
    QString sql;
};
using Traza = QList<Sentencia>;

// Runs a read on the year file of `ano`, noted in `traza` when one is given.
bool lee(db::Base& base, int ano, const QString& sql, const db::Parametros& params,
         const std::function<void(const db::Cursor&)>& fila, Traza* traza);

// One maturity row.
struct FilaVenc {
    ClaveDocumento doc;
    QString fecha;  // "yyyymmdd"
    double importe = 0;
};

// The few texts a column repeats row after row (kind codes, series), each
// made once and shared by every row that holds it: a long read makes no
// text of its own for them. Past a handful of different ones the rest are
// made row by row.
class TextosRepetidos {
public:
    // The cell's text as Cursor::texto gives it.
    QString de(QByteArrayView utf8);

private:
    struct Visto {
        QByteArray bytes;
        QString texto;
    };
    QList<Visto> m_vistos;
};

// The day of a stored date in a cell, as vb::CDateDia reads its text: the
// stored form from its bytes, any other through the text.
QDate diaDe(const db::Cursor& c, int columna);

// The header of a document: its name (client or supplier) and its day.
struct Cabecera {
    QString nombre;
    QDate fecha;
};

// The money in cents, as shown.
double centimos(double importe);
// `a` less `b`, both already in cents: the difference in cents, without
// formatting it (the same value centimos would give).
double restaCentimos(double a, double b);

// Maturities of the side whose dates satisfy `condicion` (on Fecha, with
// its parameters), ordered by number, kind, series and date. False when the
// query failed.
bool leeVencimientos(db::Base& base, int ano, int lado, const QString& condicion, const db::Parametros& params,
                     QList<FilaVenc>& filas, Traza* traza = nullptr);
// The sum of the collections (payments) of each document of the side;
// `yAdemas` (" AND ..." with its parameters) narrows the rows read.
bool leeCobros(db::Base& base, int ano, int lado, QHash<ClaveDocumento, double>& cobros, Traza* traza = nullptr,
               const QString& yAdemas = QString(), const db::Parametros& params = {});
// The headers of the documents of those maturities (the same side and
// condition), one query per kind met.
bool leeCabeceras(db::Base& base, int ano, int lado, const QString& condicion, const db::Parametros& params,
                  const QList<FilaVenc>& filas, QHash<ClaveDocumento, Cabecera>& cabeceras, Traza* traza = nullptr);

// The names offered in a window's name box: the clients (side 1) or the
// suppliers, in order, Null ones left out; empty when the table cannot be read.
QStringList nombresDelLado(int lado);

// A computation of the debts or the calendar in course: a second one is
// refused until the first ends.
class Exclusivo {
public:
    explicit Exclusivo(bool& enCurso);
    ~Exclusivo();
    Exclusivo(const Exclusivo&) = delete;
    Exclusivo& operator=(const Exclusivo&) = delete;
    bool concedido() const { return m_concedido; }

private:
    bool& m_enCurso;
    bool m_concedido;
};

inline const QString kCalculoEnCurso = QStringLiteral("Ya hay un cálculo en curso; espere a que termine.");

}  // namespace deudas

// Moved as bytes when a list of them grows.
Q_DECLARE_TYPEINFO(deudas::ClaveDocumento, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(deudas::FilaVenc, Q_RELOCATABLE_TYPE);
