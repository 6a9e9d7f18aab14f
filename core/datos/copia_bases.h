#pragma once
// Copies of one database to a chosen folder (or to removable disks) and
// back: the copy-and-restore step that the folder window frmDir holds, with
// the inputs its year prompts (frmCopia, frmRestaura) leave in frmDir's
// public variables. No command runs the step: the folder window's accept
// only chooses a folder, so these are operations kept for the day a command
// needs them.

#include <QString>
#include <functional>

namespace copiaBases {

// frmDir.iModo, iFase and iAno: they outlive the window.
struct EstadoDir {
    int iModo = 0;  // 1 copy out, 2 restore, 3 choose a folder only
    int iFase = 0;  // 1 Ventas.mdb, else the year database of iAno
    int iAno = 0;
};
EstadoDir& estadoDir();

inline const QString kBaseGrabada = QStringLiteral("La base actual fue grabada con éxito.");
inline const QString kAnoGrabado = QStringLiteral("El año seleccionado fue grabado con éxito.");
inline const QString kBaseRestaurada = QStringLiteral("La base fue restaurada con éxito.");
inline const QString kAnoRestaurado = QStringLiteral("El año fue restaurado con éxito.");

// The step on the drive and folder chosen in the window. The drive "A:"
// (case aside) is the removable disk mounted at `carpeta` and takes the
// disk routines (disquetes.h); any other copies the one file to or from
// `carpeta`, whole, and says so; a failure shows its description in an
// error box. Mode 3 copies nothing and answers the folder with a final "/".
// Other modes answer "".
QString Paso_Copia(const EstadoDir& estado, const QString& unidad, const QString& carpeta);

// The year box of a prompt: its number rounded to a whole one, 0 when it
// holds none.
int anoDeCaja(const QString& texto);

// Shows the folder window modally for the step (set by whoever owns it);
// unset, the prompts' accept ends there.
std::function<void()>& muestraDir();

}  // namespace copiaBases
