#pragma once
// From a column's declared type back to its Jet type (esquema.h).

#include "platform/db/esquema.h"

namespace db {

// The inverse of tipoDeclarado: the Jet type and length of a column as the
// file declares it (PRAGMA table_info's type, e.g. "VARCHAR(50)", "DOUBLE",
// "LONG INTEGER"). A type another tool wrote is taken by SQLite's own
// affinity rules: INT -> Long; CHAR, CLOB, TEXT -> Memo; REAL, FLOA, DOUB
// -> Double; anything else (none, NUMERIC) -> Double.
Columna columnaDeclarada(const QString& nombre, const QString& declarado);

}  // namespace db
