#pragma once
// Key columns of the text indexes (the rule is in esquema.h): a text column
// C that is looked up by is indexed through "C_clave", a plain TEXT column
// (SQLite's own BINARY order) holding pliega(C). Any SQLite tool orders
// that index alike, so the stock sqlite3 shell checks the file and writes
// into it.
//
// Who keeps the key right:
// - Our connections: TEMP triggers (vigilaClaves), living in the
//   connection only and never in the file, set the key of every row that
//   our code inserts or whose text it changes, in the same statement (a
//   row whose keys the statement wrote right itself is left alone). Base
//   installs a table's before the first statement of the connection that
//   writes it (vigilaTabla), and again after the schema code makes a key
//   column or a rollback undoes them.
// - Another tool writes the text alone: the row's key stays stale until it
//   is mended. A new row's key is Null; a text changed without its key gets
//   its key emptied by a trigger of the file in plain SQL, which every tool
//   runs (sqlMarcasRancias). So a stale key is an empty key, found through
//   a partial index of the empty keys (renuevaClavesVacias: a few index
//   probes), which the programs run before look-ups that could miss such a
//   row. renuevaClaves() also compares every key with its text (a key
//   written wrong by hand, a file older than the trigger): the login runs
//   it at a start that finds the file changed since the shutdown copy.

#include <QList>
#include <QString>
#include <QStringList>

namespace db {

class Base;

// "Concepto" -> "Concepto_clave": the key column of a text column (bare name).
QString columnaClave(const QString& columna);

// One table's key columns, named by their text columns.
struct ClavesTabla {
    QString tabla;
    QStringList columnas;
};

// The indexed key columns of the tables of one schema of the connection
// ("main" or an attached alias), read from its index definitions.
QList<ClavesTabla> clavesDe(Base& base, const QString& esquema = QStringLiteral("main"));

// Installs (anew) the TEMP triggers that keep the keys of one table of the
// schema, when it has any: Base does it before the first statement of the
// connection that writes the table (one that a unit of work only reads
// costs nothing). A table whose name an earlier schema also holds (two
// copies of one file attached at once) is left without them: a trigger's
// statement cannot name its schema, so it would reach the other table.
// False when a trigger could not be made (recorded as any failed
// statement, so the unit writing the table fails whole); `hechos` says
// whether triggers were made.
bool vigilaTabla(Base& base, const QString& esquema, const QString& tabla, bool* hechos = nullptr);
// The schema's keys changed (the schema code made a key column): its
// triggers go, and each table gets them again before its next write.
bool vigilaClaves(Base& base, const QString& esquema = QStringLiteral("main"));
// Drops the schema's triggers (before it is detached).
void olvidaClaves(Base& base, const QString& esquema);

// The one statement that brings a table's stale keys up to date.
QString sqlRenuevaClaves(const ClavesTabla& claves);
// Every stale key of the main file mended, in one transaction taken only
// when a key is stale (otherwise only read). False when the file could not
// be read or written (tried again at the next start). It reads every row.
bool renuevaClaves(Base& base);
// The same for the empty keys only, through their partial indexes: what
// another tool leaves behind in a file that has its marks. Of the main file
// or of an attached one (its alias).
bool renuevaClavesVacias(Base& base, const QString& esquema = QStringLiteral("main"));

// The marks of a table's stale keys, in plain SQL: a partial index of the
// empty keys of each column, and the trigger that empties the key of a text
// changed without it. Made by the schema code beside the key indexes.
QStringList sqlMarcasRancias(const ClavesTabla& claves);

}  // namespace db
