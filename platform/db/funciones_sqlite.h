#pragma once
// Registers our Spanish text rules on one SQLite connection: the NOCASE
// collation, like() with 2 and 3 arguments, lower() and upper(), and
// es_clave(), which gives the key that a text index holds (claves.h).

#include "platform/db/valores.h"

#include <QString>

struct sqlite3;

namespace db {

// SQLite result code of the first registration that failed, else SQLITE_OK.
int registraFuncionesEspanol(sqlite3* db);

// The NOCASE collation as registered, on UTF-8 texts: what orders rows
// sorted in our code exactly as an ORDER BY under it does.
int comparaNocase(const char* a, int na, const char* b, int nb);

// ""Col_clave"": the indexed form of a text column (its key column,
// claves.h), for a name our code checked. A lookup that wants the index
// writes ""Col_clave" = ?" and binds pliega(value).
QString expresionClave(const QString& columna);

// A prefix search that the index of the key column serves: the condition
// ""Col_clave" >= ? AND "Col_clave" < ?" and its two values (the folded
// prefix, and the same followed by U+10FFFF). LIKE never uses an index
// here, as like() is ours; a search for text anywhere in the column scans,
// unless a trigram index serves it (indice_texto.h).
struct RangoPrefijo {
    QString sql;
    Parametros valores;
};
RangoPrefijo rangoPrefijo(const QString& columna, const QString& prefijo);

}  // namespace db
