#pragma once
// The filter boxes the client and supplier locators share: the town and
// the province (contains, with the values of the table as their list, an
// empty one included), the telephone (equal to either telephone, the mobile
// or the fax) and the tax id (equal).

#include "core/dialogos/localizador.h"

namespace filtrosPersonas {

localizador::Filtro poblacion(const QString& tabla);
localizador::Filtro provincia(const QString& tabla);
localizador::Filtro telefono();
localizador::Filtro nif(const QString& columna);

}  // namespace filtrosPersonas
