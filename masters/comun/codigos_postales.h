#pragma once
// The dictionary of postal codes, table CPostal of CPostal.mdb: the client
// and technician cards fill it when they save a record with a postal code
// and read a town and province back from it when the user leaves the
// postal-code box.

#include "platform/db/resultado.h"

#include "core/datos/unidad_trabajo.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Base;
}

namespace codigosPostales {

inline const QString kFichero = QStringLiteral("CPostal.mdb");
// The alias under which a unit of work attaches it.
inline const QString kAlias = QStringLiteral("CPostal");

struct Poblacion {
    QVariant poblacion;  // Null kept apart from ""
    QVariant provincia;
};

// The town and province learnt for a code (the code as typed, case aside);
// nothing when the code is unknown or CPostal.mdb cannot be read.
std::optional<Poblacion> busca(const QString& codigo);
std::optional<Poblacion> busca(db::Base& base, const QString& codigo);

// Learns a code on a connection that reaches table CPostal (CPostal.mdb
// itself, or attached): adds the row when the code is new, and writes the
// town and the province when they are not empty, so an empty box leaves
// what was learnt before (Null in a new row). An empty code learns nothing.
db::Resultado aprende(db::Base& base, const QString& codigo, const QString& poblacion, const QString& provincia);

// What a card's unit of work attaches to learn codes: CPostal.mdb when it
// is there and writable, else nothing (the record is saved all the same).
QList<Basico::UnidadTrabajo::Adjunto> adjuntosAprender();
// Learns the code inside the unit's transaction, on a savepoint of its own:
// when the file was not attached or refuses the write, the record being
// saved is kept and the code is not learnt.
void aprendeSiSePuede(db::Base& base, bool adjunto, const QString& codigo, const QString& poblacion,
                      const QString& provincia);

}  // namespace codigosPostales
