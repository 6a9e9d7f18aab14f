#pragma once
// Runs the catalogue's lists (esquema_catalogo.h) on an open database. Each
// change is tried on its own and a failure does not stop the next one, so a
// list can run any number of times; the failures come back for whoever
// wants them.

#include "core/datos/esquema_catalogo.h"

#include "platform/db/base.h"

namespace esquema {

// Tables in order, each made when missing with its indexes (a creator's
// statements).
db::Fallos creaTablas(db::Base& base, const QList<db::Tabla>& tablas);
// The indexes of every table of the list (db::creaIndices).
db::Fallos creaIndices(db::Base& base, const QList<db::Tabla>& tablas);
// What the file still lacks of the changes: "Tabla" for a table to make (or
// to add columns to), "Tabla.Columna" for a column to add. Empty when it
// holds them all. One read of the whole schema, no lock taken.
QStringList pendientes(db::Base& base, const Cambios& cambios);
// The changes in order: tables made when missing (with their seed rows when
// made now), columns added where missing; committed together, without what
// failed. A file that lacks nothing is only read: no transaction, so a file
// another station is writing costs no wait.
db::Fallos aplica(db::Base& base, const Cambios& cambios);
// The rows of `filas` that the file lacks (none with their key values).
QList<FilaFija> filasQueFaltan(db::Base& base, const QList<FilaFija>& filas, db::Fallos* fallos = nullptr);
// Each row inserted when no row has its key values.
db::Fallos aseguraFilas(db::Base& base, const QList<FilaFija>& filas);

// The schema version the file records (PRAGMA user_version); -1 when it
// cannot be read. A file made or upgraded by this program holds
// kVersionEsquema once it has all of the catalogue. user_version rather than
// a table of our own: it is one statement to read, lives in the file's
// header, is written in the same transaction as the upgrade (so a failed
// upgrade leaves no mark), and adds no table that other tools would list.
int versionEsquema(db::Base& base);
bool marcaVersion(db::Base& base);
// One row; table and column names are the catalogue's own and are quoted.
bool inserta(db::Base& base, const QString& tabla, const QStringList& columnas, const db::Parametros& valores);

// Whether a column holds long text: false for a missing column and for a
// text of limited length ("VARCHAR(50)", "CHAR(15)").
bool esTextoLargo(db::Base& base, const QString& tabla, const QString& columna);

}  // namespace esquema
