#pragma once
// A trigram index of some text columns of one table, for searches of text
// anywhere in a column (LIKE '%text%', which no ordinary index serves).
//
// It is SQLite's own FTS5 with its trigram tokenizer, which folds case
// itself (Unicode's simple folding: "LÁMPARA" and "lámpara" alike, accents
// significant, as pliega()): an FTS5 table "<name>" whose content is the
// table's own columns (external content on its rowid), kept by three
// triggers of the file that use nothing but SQL. Every SQLite tool with
// FTS5, the stock sqlite3 shell among them, keeps it as it writes the table,
// and checks it ("INSERT INTO <name>(<name>) VALUES ('integrity-check')").
//
// A search asks the index for the rows whose column holds every trigram of
// the text in a row, and keeps the exact LIKE over those: the answer is the
// scan's. A text of fewer than three characters has no trigram and scans.

#include "platform/db/esquema.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace db {

class Base;

struct IndiceTexto {
    QString tabla;         // "Arts"
    QString nombre;        // the FTS5 table, "Arts_texto"
    QStringList columnas;  // of the table, indexed by name
};

// Makes the index where the file lacks it (table, triggers) and fills it
// from the table's rows; a file that has it is only read. Each failure is
// one entry.
Fallos creaIndiceTexto(Base& base, const IndiceTexto& indice);

// Whether the index serves a contains search of this text (three or more
// characters).
bool sirveIndiceTexto(const QString& texto);

// "rowid IN (SELECT rowid FROM "<name>" WHERE "<name>" MATCH ?)" and the
// MATCH text asking for rows whose column holds the text, for each pair
// (column, text) at once; put beside the exact LIKE of each.
struct FiltroTexto {
    QString sql;
    QString consulta;
};
FiltroTexto filtroTexto(const IndiceTexto& indice, const QList<std::pair<QString, QString>>& columnasTextos);
// The same as what a search reads from: "(SELECT rowid AS "rowid_texto"
// FROM "<name>" WHERE "<name>" MATCH ?) JOIN "<table>" ON "<table>".rowid
// = "rowid_texto"", the rows the index finds joined to the table, in the
// index's order (the rowid's). A search that the index serves at its top
// reads so: the database does not first gather the rowids into a table of
// its own, as an IN does. Only "rowid_texto" comes from the index, so the
// table's columns keep their names.
FiltroTexto desdeTexto(const IndiceTexto& indice, const QList<std::pair<QString, QString>>& columnasTextos);

}  // namespace db
