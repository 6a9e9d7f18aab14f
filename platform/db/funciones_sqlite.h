#pragma once
// Registers our Spanish text rules on one SQLite connection: the NOCASE
// collation, like() with 2 and 3 arguments, lower() and upper().

struct sqlite3;

namespace db {

// SQLite result code of the first registration that failed, else SQLITE_OK.
int registraFuncionesEspanol(sqlite3* db);

}  // namespace db
