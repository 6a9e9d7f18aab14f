#pragma once
// The schema as data: each table a list of columns with its Jet type, and the
// routines that make a file match it. Creating and adding are safe to run any
// number of times; they report what failed instead of stopping, because the
// upgrade at login tries each statement and ignores its error.
//
// Jet types map to SQLite declared types chosen for their affinity, keeping
// the Jet name visible where SQLite's affinity rules allow it:
//   Long      "LONG INTEGER"      Int      "INT"           Byte   "BYTE INTEGER"
//   YesNo     "YESNO INTEGER"     Counter  "INTEGER PRIMARY KEY AUTOINCREMENT"
//   Single    "SINGLE REAL"       Double   "DOUBLE"        Currency "CURRENCY REAL"
//   Date      "DATE TEXT"         (ISO "yyyy-MM-dd hh:mm:ss", sorts as text)
//   VarChar   "VARCHAR(n) COLLATE NOCASE"
//   Char      "CHAR(n) COLLATE NOCASE"   (not padded with blanks)
//   Memo      "MEMO TEXT COLLATE NOCASE"
// Every text type has TEXT affinity, so "007" stays "007"; a bare "MEMO"
// would have had NUMERIC affinity and read back 7. The length n is not
// enforced, as SQLite never does.
//
// Indexes are part of each table's entry and are made with CREATE INDEX IF
// NOT EXISTS at creation and at upgrade (creaIndices). THE RULE FOR TEXT
// INDEXES: a text column is never indexed directly. Our connections replace
// SQLite's NOCASE with a Spanish-aware collation, so a plain index on a
// COLLATE NOCASE column would be ordered by our rule when we write and by
// SQLite's ASCII rule when another tool writes: a row with "Ñ" written by the
// sqlite3 shell would land out of order and corrupt the index for us. A text
// key is indexed as an expression on es_clave(x), our deterministic,
// innocuous function that gives the very fold our NOCASE compares by
// (funciones_sqlite.h). Another tool still reads such a file, and any write
// it tries on that table fails ("unknown function: es_clave()") instead of
// misplacing a row. A query that wants the index writes
// "es_clave(Col) = ?" with pliega(value), or db::rangoPrefijo() for a
// prefix; "Col = ?" and LIKE scan. Number and Date columns (BINARY) are
// indexed as they are.

#include "platform/db/valores.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {

class Base;

enum class TipoJet { Long, Int, Byte, Counter, YesNo, Single, Double, Currency, Date, VarChar, Char, Memo };

struct Columna {
    QString nombre;
    TipoJet tipo = TipoJet::VarChar;
    int longitud = 0;  // VarChar / Char only; 0 means 255
};

// An index over columns of its table, named as the table declares them;
// text columns go in as es_clave(column), always (the rule above).
struct Indice {
    QString nombre;
    QStringList columnas;
    bool unico = false;
};

struct Tabla {
    QString nombre;
    QList<Columna> columnas;
    QList<Indice> indices = {};
};

// One statement that failed, with its error text.
struct Fallo {
    QString sql;
    QString error;
};
using Fallos = QList<Fallo>;

// One statement with its bound values, for ejecutaIgnorandoErrores().
struct Instruccion {
    Instruccion(const QString& texto, const Parametros& valores = {}) : sql(texto), params(valores) {}
    QString sql;
    Parametros params;
};

bool esTexto(TipoJet tipo);
// The SQLite declared type (with the collation for text types), as above.
QString tipoDeclarado(const Columna& columna);
// "\"Name\" TYPE": one column of CREATE TABLE / ALTER TABLE ADD COLUMN.
QString definicionColumna(const Columna& columna);

// A column written as Jet SQL writes it: "Población VarChar(50)",
// "[Datos Bancarios] MEMO", "ID LONG", "Uds SINGLE". Type names are read
// without regard to case, with Jet's synonyms (INTEGER, FLOAT = Double,
// REAL = Single, TEXT(n), BIT, MONEY, COUNTER, LONGTEXT...). Nothing when the
// text is not a column definition.
std::optional<Columna> columnaJet(const QString& definicion);
// A comma-separated list of such columns; empty (and `error` set) when any
// entry is not valid.
QList<Columna> columnasJet(const QString& lista, QString* error = nullptr);

// A Jet DDL statement in its SQLite form, with the types mapped as above:
// "Create Table GralFact(Numero Long, Pago Memo)" and
// "ALTER TABLE Arts ADD COLUMN Accesorios MEMO" (COLUMN optional). Like
// Jet's, the CREATE TABLE fails when the table exists. Any other statement,
// or one whose columns do not read as Jet columns, comes back unchanged.
// Run the upgrade's Jet statements through it: a bare "MEMO" column in
// SQLite would have numeric affinity.
QString ddlJet(const QString& sql);

// CREATE TABLE IF NOT EXISTS with the catalogue's columns. `creada` (when
// given) tells whether the table was missing and is now made, which is when
// seed rows go in. A table that exists is left as it is.
Fallos crearTabla(Base& base, const Tabla& tabla, bool* creada = nullptr);
// ALTER TABLE ... ADD COLUMN for every catalogue column the table lacks
// (names compared without regard to case). A missing table is one failure.
Fallos anadirColumnasQueFalten(Base& base, const Tabla& tabla);
// CREATE INDEX IF NOT EXISTS for each of the table's indexes; an index
// naming a column that the entry does not declare, or that the file lacks,
// is one failure.
Fallos creaIndices(Base& base, const Tabla& tabla);
// The statement that makes one index (for the failure texts and tests).
QString sqlIndice(const Tabla& tabla, const Indice& indice);
// All three: the table exists afterwards with at least the catalogue's
// columns and its indexes.
Fallos aseguraTabla(Base& base, const Tabla& tabla, bool* creada = nullptr);
// One column; fails when the table is missing or already has it (the
// "add a copy column, convert only when that succeeded" pattern).
bool anadirColumna(Base& base, const QString& tabla, const Columna& columna);
// The same with the column written in Jet SQL ("Especifica INT").
bool anadirColumna(Base& base, const QString& tabla, const QString& definicionJet);
// ALTER TABLE ... DROP COLUMN with checked names.
bool borraColumna(Base& base, const QString& tabla, const QString& columna);

// Runs every statement in order; a failing one is recorded and the next
// one runs.
Fallos ejecutaIgnorandoErrores(Base& base, const QStringList& sqls);
Fallos ejecutaIgnorandoErrores(Base& base, const QList<Instruccion>& instrucciones);

// Text of the whole schema, one line per table by name:
// "Tabla: Col1 TYPE, Col2 TYPE". For comparing schemas and for dumps.
QString volcadoEsquema(Base& base);

}  // namespace db
