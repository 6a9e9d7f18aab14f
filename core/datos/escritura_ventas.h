#pragma once
// The record of this program's own last write into Ventas.mdb
// (EscrituraVentas.ini in the data folder): what identifies the file and its
// change counter as our last write left it (db/escrituras_propias.h). A
// start after an unclean end (a power cut, a session killed) that finds the
// file as the record says knows that no other tool wrote since: the keys
// are as our connections kept them, and only the empty ones need looking
// for; without the record, or with another file or another counter, every
// key is compared with its text.

#include <QString>

namespace Basico {

inline const QString kEscrituraVentas = QStringLiteral("EscrituraVentas.ini");

// Read once at the start, before anything writes into Ventas.mdb: whether
// the record names the file as it is now.
bool leeEscrituraPropia();
// The last answer of leeEscrituraPropia().
bool ventasSoloConEscriturasPropias();
// From now on (its keys known right) Ventas.mdb is followed: the record is
// written now and after each connection of ours that wrote into it, and
// removed at the first write of another seen.
void sigueEscriturasVentas();

}  // namespace Basico
