#pragma once
// Registers our Spanish text rules on one SQLite connection: the NOCASE
// collation, like() with 2 and 3 arguments, lower() and upper(), and
// es_clave(), the key of every text index (esquema.h).

#include "platform/db/valores.h"

#include <QString>

struct sqlite3;

namespace db {

// SQLite result code of the first registration that failed, else SQLITE_OK.
int registraFuncionesEspanol(sqlite3* db);

// "es_clave("Col")": the indexed form of a text column, for a name our
// code checked. A lookup that wants the index writes
// "es_clave("Col") = ?" and binds pliega(value).
QString expresionClave(const QString& columna);

// A prefix search that an index on es_clave(columna) serves: the condition
// "es_clave("Col") >= ? AND es_clave("Col") < ?" and its two values
// (the folded prefix, and the same followed by U+10FFFF). LIKE never uses
// an index here, as like() is ours; a search for text anywhere in the
// column scans.
struct RangoPrefijo {
    QString sql;
    Parametros valores;
};
RangoPrefijo rangoPrefijo(const QString& columna, const QString& prefijo);

}  // namespace db
