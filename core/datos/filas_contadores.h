#pragma once
// Which row of Contadores (Ventas.mdb) a counter is: a key kept by kind
// alone ("Recibos", "Movs", the code counters...) is its one row whatever
// the row's Serie holds; any other key is one row per series, the blank
// series being the rows whose Serie is '' or Null alike. Readers and writers
// find rows by this identity, so a read never adds a second row beside the
// one a save raises; the login folds the repeated rows a folder already
// holds. Text-number rows (those with a period in Especial) are their
// kind's own and are left out here.

#include "platform/db/resultado.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Base;
}

namespace filasContadores {

// Keys kept by kind alone: the receipts, vouchers, cash movements, RMA
// numbers and the article, client and supplier codes.
bool porClaveSola(const QString& clave);

// Folds the rows of one counter into the first of them, which keeps the
// highest number any of them held; the others go. On the caller's
// connection (the login upgrade's transaction, or one of its own when it
// finds something to fold); false when the table could not be read or
// written. A table without repeated rows is only read.
bool pliegaRepetidos(db::Base& ventas);

// The row of a counter: the first in table order with the key and, when
// `conSerie`, the series. Nothing when there is none or the query failed
// (then *ok is false).
struct FilaContador {
    qint64 rowid = 0;
    QVariant contador;  // Null kept apart from 0
};
std::optional<FilaContador> filaContador(db::Base& ventas, const QString& clave, const QString& serie, bool conSerie,
                                         bool* ok = nullptr);
// Adds a counter row.
bool anadeContador(db::Base& ventas, const QString& clave, int contador, const QVariant& serie);
// The series a row added by a save takes: its own for a per-series key;
// for a key kept by kind alone none, except the RMA row, which is the
// blank series.
QVariant serieNueva(const QString& clave, const QString& serie);

// What a save does with the number it used: raises the counter to `numero`
// only when it is higher, in one statement (UPDATE ... WHERE Contador <
// numero), so of two stations saving at once the highest number saved
// always wins and no counter is ever lowered by a stale read. A missing
// row is added with `numero`.
db::Resultado subeContador(db::Base& ventas, int numero, const QString& clave, const QString& serie);

// A counter that stands below the highest number stored for its key in a
// year's file (a restored Ventas.mdb, counters lowered by hand, data
// written by another tool): the next number it would offer is taken.
struct Rezagado {
    QString clave;
    QString serie;  // "" for the keys kept by kind alone
    int numero = 0; // the highest number stored
    bool operator==(const Rezagado&) const = default;
};
// Those of the year's file attached to `ventas` as `esquema`: each document
// kind per series (the blank one, those of Series and those its counter
// rows name), the receipts and the cash movements. Each is one probe of
// the file's index of series and number (of number alone for the receipts
// and movements) above the counter, so an ordinary start reads nothing
// more. Nothing when a read failed.
std::optional<QList<Rezagado>> rezagados(db::Base& ventas, const QString& esquema);
// The probe: the highest number above a counter (the first parameter) in
// `tabla` of `esquema`, of every row (no `serie`), of the blank series
// ("", Null too) or of one series (the second parameter).
QString sqlMayorNumero(const QString& esquema, const QString& tabla, const std::optional<QString>& serie);
// Raises every one of them to the highest number stored, in the caller's
// transaction; the counters it raised (empty when none stood below).
struct Subida {
    db::Resultado resultado;
    QList<Rezagado> subidos;
};
Subida subeRezagados(db::Base& ventas, const QString& esquema);

}  // namespace filasContadores
