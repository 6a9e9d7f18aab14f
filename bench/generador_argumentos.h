#pragma once
// What every run of ostrevane-bench does with its arguments before it
// starts, and its check of what it read; in the generator's library so that
// a test reaches them.

#include <QString>
#include <QStringList>

namespace bench {

// The arguments of a subcommand whose usage starts with "DIR", its data
// folder made absolute from the current folder as it is now. A run changes
// the current folder (the program's start moves to the program folder,
// which a run points at its data folder), after which a relative folder
// names another one, and a run then measures nothing.
QStringList conCarpetaAbsoluta(const QString& uso, QStringList args);

// A run that read no rows where the generated folder has them measured
// nothing: says so on stderr ("NAME: no se ha leído ninguna fila ...") and
// answers true, for the run to fail.
bool sinFilas(const QString& nombre, long long filas);

}  // namespace bench
