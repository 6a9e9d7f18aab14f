#pragma once
// Which row of Contadores (Ventas.mdb) a counter is: a key kept by kind
// alone ("Recibos", "Movs", the code counters...) is its one row whatever
// the row's Serie holds; any other key is one row per series, the blank
// series being the rows whose Serie is '' or Null alike. Readers and writers
// find rows by this identity, so a read never adds a second row beside the
// one a save raises; the login folds the repeated rows a folder already
// holds. Text-number rows (those with a period in Especial) are their
// kind's own and are left out here.

#include <QString>

namespace db {
class Base;
}

namespace contadores {

// Keys kept by kind alone: the receipts, vouchers, cash movements, RMA
// numbers and the article, client and supplier codes.
bool porClaveSola(const QString& clave);

// Folds the rows of one counter into the first of them, which keeps the
// highest number any of them held; the others go. On the caller's
// connection (the login upgrade's transaction, or one of its own when it
// finds something to fold); false when the table could not be read or
// written. A table without repeated rows is only read.
bool pliegaRepetidos(db::Base& ventas);

}  // namespace contadores
