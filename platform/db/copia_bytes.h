#pragma once
// A byte-exact copy of a database file that no writer tears.

#include <QIODevice>
#include <QString>

namespace db {

// Writes the bytes of the database file `ruta`, exactly as they are, to
// `destino`. They are read under a shared lock, so no connection commits
// meanwhile (a hot journal is rolled back first), and through SQLite's own
// file handle: a second descriptor on the file would drop every lock this
// process holds on it when it is closed. False with the reason in Spanish;
// `codigo` gets SQLite's result code (0 when the failure was writing).
bool copiaBytesBloqueada(const QString& ruta, QIODevice& destino, QString* error = nullptr, int* codigo = nullptr);

}  // namespace db
