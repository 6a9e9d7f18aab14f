#pragma once
// Backup and restore of the whole program folder ("&Copia de Seguridad",
// "&Restaurar Copia de Seguridad"). A backup lands in a folder "Ostrevane"
// inside the folder chosen; a restore takes such a folder (one whose
// Ventas.mdb is a sound database) and brings its data back over the
// program folder, all or nothing (restauracion.h).
//
// Both ask for the folder with frmDir::Selecciona_Ruta, write CopSec.ini in
// the program folder (line 1 the folder to copy from, line 2 the folder to
// copy to) and hand it to the copier, which
// stands in for the outside copy program of older installations. The
// copier runs inside the program and the program does nothing else until
// it is done, so no database is written while it is copied; each database
// is also held with a read lock while its file is copied, so that another
// station cannot commit into it half-way.
//
// Mended: a cancelled chooser (which answers the program folder itself)
// copies nothing; a backup is never made inside the folder it copies; a
// restore closes every window first and starts the program anew after the
// copy, so nothing keeps working on the databases it replaced. A backup
// folder is known by its data, not by a program file, and a restore never
// copies or starts a program of it: the program started anew is this
// installation's own.

#include <QString>
#include <QStringList>
#include <optional>

namespace copiaSeguridad {

inline const QString kNoEsCopia = QStringLiteral("El directorio de destino no es una copia de seguridad válida.");
inline const QString kCarpetaCopia = QStringLiteral("Ostrevane");
inline const QString kFicheroCopSec = QStringLiteral("CopSec.ini");

struct ParCopia {
    QString origen;
    QString destino;
    bool operator==(const ParCopia&) const = default;
};

// CopSec.ini of the program folder, two lines, rewritten whole. A failed
// write, a missing or half-empty pair, or a file that is not a plain file
// (never replaced) gives false or nothing, and why in `error`.
QString rutaCopSec();
bool Escribe_CopSec(const ParCopia& par, QString* error = nullptr);
std::optional<ParCopia> Lee_CopSec(QString* error = nullptr);

// "<elegida>/Ostrevane", with one separator, also at the root.
QString destinoCopia(const QString& elegida);
// The folder holds a Ventas.mdb that passes the check, as a backup of the
// program folder does.
bool esCopiaValida(const QString& carpeta);

// Copies every file of `origen`, subfolders included, into `destino` (made
// when missing); each file replaces its namesake whole. Refused when the two
// are one folder or `destino` lies inside `origen`. Files of `origen`'s own
// level named in `omite` (case aside) are left out. The number of files
// copied in `copiados`.
bool copiaCarpeta(const QString& origen, const QString& destino, QString* error = nullptr, int* copiados = nullptr,
                  const QStringList& omite = {});
// The copier: the pair of CopSec.ini. CopSec.ini itself is not copied, so
// the pair of a restore is not replaced by the one the backup was made with.
bool Ejecuta_Copia(QString* error = nullptr);

// The restorer: the pair of CopSec.ini, through restauraCarpeta.
bool Ejecuta_Restauracion(QString* error = nullptr, QString* apartados = nullptr);

// Closes every window but the main one; false when one refused to close.
bool cierraVentanas();
// Starts this program again by its absolute path and ends this run; false
// (with a message) when it could not be started, and the run goes on.
bool reiniciaPrograma();

// The two menu commands. Restaura_Copia answers whether it ended this run
// (the program starting anew after a restore, failed or not).
void Copia_Seguridad();
bool Restaura_Copia();

}  // namespace copiaSeguridad
