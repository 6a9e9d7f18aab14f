#pragma once
// The restore of a backup folder over the program folder: it brings back
// data (databases and settings files), never programs, and it is all or
// nothing. Every file is first copied into a scratch file beside the one
// it replaces (a database under a read lock, and checked); only when all
// are there are the databases being replaced locked and the files swapped
// by renaming, each replaced file moved into a safety folder of the program
// folder. A failure at any step puts back what was moved, removes every
// scratch file, and leaves the folder as it was.

#include "core/datos/ficheros_propios.h"

#include <QString>

namespace copiaSeguridad {

// The safety folder of a restore: this and the date and time.
using Basico::kPrefijoAnterior;

// Whether the file of a backup at `relativa` (its path inside the backup
// folder) is data a restore brings back: not a program (by name, run bits
// or content), not CopSec.ini, not a journal or scratch file, not inside
// the safety folder of an earlier restore.
bool esDatoRestaurable(const QString& ruta, const QString& relativa);

// Restores the data of `origen` over `destino`. `apartados` gets the
// safety folder with the files replaced ("" when none was), `restaurados`
// the number of files brought back. False with the reason in Spanish, and
// `destino` as it was.
bool restauraCarpeta(const QString& origen, const QString& destino, QString* error = nullptr,
                     QString* apartados = nullptr, int* restaurados = nullptr);

}  // namespace copiaSeguridad
