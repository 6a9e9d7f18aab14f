#pragma once
// The databases of the data folder looked at before the login upgrade
// writes into any of them: the master database must be sound, and a year
// or small database whose content is unusable (empty, not a database, cut
// short) is set aside under a new name, never written into, so the shop's
// technician still has every byte of it. Nothing here shows a message: the
// start-up tells the user what these answer.

#include "platform/db/comprobacion_fondo.h"
#include "platform/db/diagnostico.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Basico {

// Ventas.mdb of the data folder before anything writes into it: every page
// checked, unless the session before ended with a shutdown copy that
// checked this very file (anotaVentasComprobada) and it has not changed
// since (same file, size and times), or only this program's commits wrote
// into it since, in this same boot of the system, and nothing else did
// (escritura_ventas.h), when its header, size and schema are checked. The
// record of a clean end serves one start only: after a session that did not
// end cleanly, and a restart or another writer since, the next start checks
// every page again.
db::Diagnostico diagnosticaVentas();
// The same for the start: when every page must be read, only the header,
// size and schema are looked at now, and the pages on a thread of their own
// while the start goes on (db/comprobacion_fondo.h: no commit into the file
// before a sound verdict). `alComprobar` hears that verdict, on the event
// loop's thread; it is not called when no page needed reading, and
// `comprobando` says whether that check began.
db::Diagnostico diagnosticaVentasAlEmpezar(db::AlComprobar alComprobar, bool* comprobando = nullptr);
// Whether the last diagnosticaVentas() found Ventas.mdb as a clean shutdown
// left it: nothing wrote into it since, so its text keys are as fresh as
// that shutdown made them (Copia_Cierre mends them before its copy), and
// the start need not read every keyed row again.
bool ventasComoLaDejoElCierre();

// What identifies the file `ruta` as it is now (device, file, size, change
// times); "" when it is missing.
QString huellaFichero(const QString& ruta);
// The same of Ventas.mdb.
QString huellaVentas();
// The shutdown copy `copia` has just checked Ventas.mdb, which was `antes`
// when it began: when the file is still that one (nothing wrote into it
// meanwhile), records so for the next start, with what identifies the copy
// and the files the last revisaBases() found sound that are still as it
// found them. Whether it recorded it.
bool anotaVentasComprobada(const QString& antes, const QString& copia);
// Whether the shutdown copy `copia` holds Ventas.mdb, identified as
// `huella`, byte for byte: the record the last diagnosticaVentas() used
// says that a clean end left both files so, and neither has changed since
// (nor do their headers differ). The copy then needs not be made again,
// though its bytes still need a check: the record cannot see damage that
// keeps a file's size and times.
bool copiaIgualQueVentas(const QString& huella, const QString& copia);
// The file of that record, in the data folder.
inline const QString kVentasComprobada = QStringLiteral("Ventas.mdb.comprobada");

// "2026.mdb.dañada-20260302-101500": the name a damaged file is set aside
// under, beside it.
inline const QString kMarcaApartada = QStringLiteral(".dañada-");
// Renames the file `ruta` to its set-aside name (a free one); the new path,
// or "" with `error`.
QString apartaDanada(const QString& ruta, QString* error = nullptr);
// A file of the year `ano` was set aside: its database made anew is no new
// year, and its counters stay as they are.
bool hayAnoApartado(int ano);
// The name of a set-aside file of the year `ano` in the data folder (the
// first in name order); "" when there is none.
QString anoApartado(int ano);

struct RevisionBases {
    struct Apartada {
        QString fichero;  // "2026.mdb"
        QString apartada; // the name it has now
        QString motivo;   // what is wrong with it
    };
    QList<Apartada> apartadas;
    // Files left as they are that the user must hear of: read-only or
    // unreadable ones, and damaged ones that could not be set aside.
    QStringList avisos;
    // A damaged file is still under its name: the start must not go on.
    bool detener = false;
};
// The year databases and Aparatos.mdb, CPostal.mdb and NivelesP.mdb: their
// header and size under a shared lock (not every page: there are many),
// except those that the record of the clean end before (read by the last
// diagnosticaVentas()) names as found sound and not written since, which
// are still that very file (same file, size and times).
RevisionBases revisaBases();
// Whether the file `ruta` is one the last revisaBases() found sound,
// recording schema version `version` or a later one, nothing having written
// into it since: the login upgrade knows it current without opening it.
bool revisadaAlDia(const QString& ruta, int version);

}  // namespace Basico
