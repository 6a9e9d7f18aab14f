#pragma once
// The program's own files: what no export or other write chosen by the user
// may replace.

#include <QString>

namespace Basico {

// The safety folder a restore leaves in the program folder: this and the
// date and time.
inline const QString kPrefijoAnterior = QStringLiteral("restauracion-anterior-");

enum class FicheroPropio {
    Ninguno,
    Programa,  // the program itself or what ships beside it
    Datos,     // a database, settings or layout file, or the program's record of one
};

// What `ruta` (an existing file or a new name) is of the program's own
// files, judging a link by the file it leads to and names case aside, as
// the files layer finds them:
// - Programa: the running program; in the program or the data folder, the
//   programs, anything that can be run, the shipped configurations
//   (*.dll), the help pages and manual, the import field definitions
//   (imp_*.txt).
// - Datos: in the program or the data folder, every database (*.mdb,
//   dll.vrq), SQLite's files beside one (*-journal, *-wal, *-shm, *-mj*),
//   a file set aside as damaged (*.dañada-*), a clean end's record
//   (*.comprobada), a scratch file of the program (.*.tmp, *.compacta-*),
//   every settings and layout file the program reads (*.ini, *.pre, *.eti,
//   *.jpg, lstEti.txt, confcon.txt, consejos.txt, libreta.txt, Auto.sql,
//   Mano.ico); anything inside a restore's safety folder there; and,
//   wherever they are, the databases and field definitions that the import
//   menu (imp_menu.ini of the program folder) names.
// A path outside both folders is the user's unless the menu names it.
FicheroPropio ficheroPropio(const QString& ruta);

}  // namespace Basico
