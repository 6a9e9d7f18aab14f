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
// NOT EXISTS at creation and at upgrade (creaIndices); an index of the same
// name in another form is made again. THE RULE FOR TEXT INDEXES: every index
// of the file needs nothing of ours, so that any SQLite tool (the stock
// sqlite3 shell, a browser) checks the file and writes into it, and orders
// each index exactly as we do. So no index calls a function of ours or uses
// a collation of ours, and none is ordered by NOCASE, which our connections
// replace with a Spanish-aware collation (a row with "Ñ" written by another
// tool would land out of our order and corrupt the index for us). A text
// column C is therefore never indexed as it is:
// - a text key is indexed through its key column "C_clave" (claves.h): TEXT
//   in SQLite's own BINARY order, holding pliega(C), made and filled by
//   creaIndices and kept by our connections. A lookup writes
//   ""C_clave" = ?" (expresionClave) with pliega(value), or
//   db::rangoPrefijo() for a prefix; "C = ?" and LIKE do not use it.
// - a text that only our code writes, in one spelling (a document's link
//   text), may be indexed as "C" COLLATE BINARY (Indice::exacto) and looked
//   up as ""C" COLLATE BINARY = ?".
// Number and Date columns (BINARY) are indexed as they are.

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
// text columns go in through their key columns, or byte for byte when
// `exacto` (the rule above).
struct Indice {
    QString nombre;
    QStringList columnas;
    bool unico = false;
    bool exacto = false;
    // A partial index: only the rows where this condition holds, written
    // in plain SQL over number columns of the table (nothing of ours), so
    // that any SQLite keeps it. A query whose WHERE holds the same term is
    // served by the index alone.
    QString donde = {};
    // Text columns as the table compares them (their own collation), not
    // through their key columns: for a query that compares the column
    // itself ("Serie = ?").
    bool comoColumna = false;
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
// CREATE INDEX IF NOT EXISTS for each of the table's indexes, with the key
// columns they need (added where missing, their stale keys filled, and
// kept by this connection from then on); an index of the same name in
// another form is dropped first. An index naming a column that the entry
// does not declare, or that the file lacks, is one failure.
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
