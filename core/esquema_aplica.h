#pragma once
// Runs the catalogue's lists (esquema_catalogo.h) on an open database. Each
// change is tried on its own and a failure does not stop the next one, so a
// list can run any number of times; the failures come back for whoever
// wants them.

#include "core/esquema_catalogo.h"

#include "platform/db/base.h"

namespace esquema {

// Tables in order, each made when missing (a creator's statements).
db::Fallos creaTablas(db::Base& base, const QList<db::Tabla>& tablas);
// The changes in order: tables made when missing (with their seed rows when
// made now), columns added where missing; committed together, without what
// failed.
db::Fallos aplica(db::Base& base, const Cambios& cambios);
// Each row inserted when no row has its key values.
db::Fallos aseguraFilas(db::Base& base, const QList<FilaFija>& filas);
// One row; table and column names are the catalogue's own and are quoted.
bool inserta(db::Base& base, const QString& tabla, const QStringList& columnas, const db::Parametros& valores);

// Whether a column holds long text: false for a missing column and for a
// text of limited length ("VARCHAR(50)", "CHAR(15)").
bool esTextoLargo(db::Base& base, const QString& tabla, const QString& columna);

}  // namespace esquema
