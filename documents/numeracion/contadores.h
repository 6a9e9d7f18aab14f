#pragma once
// The counters of table Contadores in Ventas.mdb: per key (a document kind,
// "Recibos", "Movs", "RMA", the code counters...) and, for document kinds,
// per series, the last number used; the next one is that value plus one.
//
// A counter row is found as the first row, in the table's own order, whose
// Nombre_Form is the key and, for per-series keys, whose Serie is the
// series (core/datos/filas_contadores.h: which keys, and the blank series
// matching '' and Null alike); both compare as the database compares text
// (case aside). Rows appear on first use. Each function works on the connection it is given:
// the caller's unit of work (Basico::UnidadTrabajo) when a save reads and
// raises numbers, so nothing opens a second connection under the caller's
// lock. The forms without a connection open Ventas.mdb for that one call;
// a database that does not open reads as 0 and takes no write.
//
// The Part names callers use are frmContadores::Devuelve_Ultimo and
// frmContadores::Actualiza_Contador (frmContadores.h); these are their
// bodies, free of any widget.

#include "core/datos/filas_contadores.h"
#include "platform/db/resultado.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Base;
}

namespace contadores {

// The last number used under the key (and series); a missing row is added
// with 0 (without a series for the keys kept by kind alone). 0 on failure
// and for a Null or out-of-range Contador.
int ultimoNumero(db::Base& ventas, const QString& clave, const QString& serie);
int ultimoNumero(const QString& clave, const QString& serie);

// Sets the last number used to `valor` (rounded to a whole number as a Long
// field takes it), adding the row with that value when it is missing. A
// value outside the 32-bit range is not stored (and is a failure).
db::Resultado fijaUltimo(db::Base& ventas, double valor, const QString& clave, const QString& serie);
db::Resultado fijaUltimo(double valor, const QString& clave, const QString& serie);

// What a save does with the number it used: filasContadores::subeContador
// (core/datos/filas_contadores.h).

// ---- The counters window ------------------------------------------------------
// Its keys in the order it reads them, and the order it writes them.
const QStringList& clavesCarga();
const QStringList& clavesGrabacion();
// Whether the window finds the key's row with the series it shows (the six
// sale and purchase-invoice kinds) or as the first row of the key.
bool ventanaPorSerie(const QString& clave);

// The boxes' texts for one series. A key missing from `textos` keeps its
// box as it was (its row holds a Null counter).
struct Casillas {
    bool ok = false;  // false: the table could not be read, `textos` is empty
    QHash<QString, QString> textos;
};

// Reads every key of the window for `serie`, adding each missing row with
// 0 (with `serie` as its series, "RMA" with the blank one) as it goes.
Casillas leeCasillas(const QString& serie);

// A box whose counter another station changed since the window read it:
// its key and the counter as it stands now (empty for a Null counter).
struct CasillaCambiada {
    QString clave;
    QString ahora;
};

// Stores the numeric value of each key's text (the leading number, "."
// decimal point; "12abc" is 12, "abc" and "" are 0) into that key's row;
// no row is added. Only a box the user changed is written (its text is
// not what `leidos`, the texts leeCasillas gave, holds), and only while
// its stored counter is still what was read: one that another station
// changed meanwhile is left as it stands now and listed in `cambiadas`.
// A key without a text, a row that is missing or a value that cannot be
// stored is skipped and the others are stored, in one unit of work: when
// the database is busy or the commit fails nothing changes.
db::Resultado grabaCasillas(const QString& serie, const QHash<QString, QString>& textos,
                            const QHash<QString, QString>& leidos, QList<CasillaCambiada>* cambiadas = nullptr);

}  // namespace contadores
