#pragma once
// The appliance locator's description (core/dialogos/localizador.h).
//
// Boxes, in order: client (name begins with), serial number (equal), brand
// and model (begin with). The key is the row id of the register: edit and
// delete act on the row chosen, never on the rows that share its cells.

#include "core/dialogos/localizador.h"

namespace aparatosLocalizador {

inline const QString kTitulo = QStringLiteral("Localización y Gestión de Aparatos");
inline const QString kOrdenCliente = QStringLiteral("Cliente");

localizador::Descripcion descripcion();

}  // namespace aparatosLocalizador
