#pragma once
// A copy of a database to go back to (the shutdown copy dll.vrq, the files
// of a backup): it must never replace a good copy with a torn or damaged one.

#include <QString>
#include <functional>

namespace Basico {

// Copies the database `origen` over `destino`. The file is read under a
// shared lock, so no station commits into it half-way through, into a
// scratch file beside `destino`; the scratch file is checked (PRAGMA
// quick_check) and only then renamed over `destino`. A damaged database is
// not copied. On any failure `destino` is left as it was, no scratch file
// remains, and the answer is false with the reason in Spanish. `yaSana`,
// when given, is asked once the bytes are read: true when they are those of
// a file already found sound and not written since, whose copy then needs
// no check of its own (the copy costs the copy alone).
bool copiaBaseComprobada(const QString& origen, const QString& destino, QString* error = nullptr,
                         const std::function<bool()>& yaSana = {});

}  // namespace Basico
