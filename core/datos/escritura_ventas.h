#pragma once
// The record of this program's own last write into Ventas.mdb
// (EscrituraVentas.ini in the data folder): what identifies the file and its
// change counter as our last write left it (db/escrituras_propias.h). A
// start after an unclean end (a power cut, a session killed) that finds the
// file as the record says knows that no other tool wrote since: the keys
// are as our connections kept them, and only the empty ones need looking
// for; without the record, or with another file or another counter, every
// key is compared with its text.
// The record also names the system's boot it was written in and the file's
// size and times then. A session that ended uncleanly in the same boot (the
// program killed or crashed, not the machine) leaves the file exactly as our
// last commit left it, and SQLite's commits hold whatever becomes of the
// process: when the file is still so, the start need not read every page.
// After a power cut or any restart, or when anything at all wrote into the
// file since (its times move), or a journal is left beside it, it does.

#include <QString>
#include <optional>

namespace Basico {

inline const QString kEscrituraVentas = QStringLiteral("EscrituraVentas.ini");

// Read once at the start, before anything writes into Ventas.mdb: whether
// the record names the file as it is now.
bool leeEscrituraPropia();
// The last answer of leeEscrituraPropia().
bool ventasSoloConEscriturasPropias();
// Whether that read found the file untouched since our last commit in this
// very boot of the system: same mark, same size and times, no journal.
bool ventasComoLaDejoLaUltimaEscritura();
// The id of the system's current boot ("" where it cannot be read); for
// tests and the benchmark, `arranque` stands in for it (nothing: the
// system's again).
QString arranqueSistema();
void fijaArranqueSistema(const std::optional<QString>& arranque);
// From now on (its keys known right) Ventas.mdb is followed: the record is
// written now and after each connection of ours that wrote into it, and
// removed at the first write of another seen.
// While the start's check of its pages runs (diagnosticaVentasAlEmpezar),
// this waits for a sound verdict, which calls sigueEscriturasTrasComprobar().
void sigueEscriturasVentas();
void sigueEscriturasTrasComprobar();

}  // namespace Basico
