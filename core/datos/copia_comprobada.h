#pragma once
// A copy of a database to go back to (the shutdown copy dll.vrq, the files
// of a backup): it must never replace a good copy with a torn or damaged one.

#include <QString>

namespace Basico {

// The scratch name of every checked copy, the shutdown copy's, a backup's
// and a restore's ("XXXXXX" the random part): one cut off leaves it, and
// the next start removes it from the data folder once abandoned
// (borraProvisionalesAbandonados).
inline const QString kProvisionalCopia = QStringLiteral(".copia-XXXXXX.tmp");

// Copies the database `origen` over `destino`. The file is read under a
// shared lock, so no station commits into it half-way through, into a
// scratch file beside `destino`; the scratch file is checked (PRAGMA
// quick_check) and only then renamed over `destino`. A damaged database is
// not copied. On any failure `destino` is left as it was, no scratch file
// remains, and the answer is false with the reason in Spanish. The check is
// never spared: a file's unchanged identity (size, times) does not prove
// its bytes unchanged.
bool copiaBaseComprobada(const QString& origen, const QString& destino, QString* error = nullptr);

}  // namespace Basico
