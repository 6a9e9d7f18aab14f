#pragma once
// The technician locator's description (core/dialogos/localizador.h):
// Vendedores by part of the name, street, town or province, or an exact
// telephone or tax id; every search sorted by name. The key is the code,
// so among technicians of one name the one picked is the one opened or
// deleted (through tecnicos.h, which keeps the file's rights).

#include "core/dialogos/localizador.h"

namespace tecnicosLocalizador {

inline const QString kTitulo = QStringLiteral("Localización de Técnicos");
inline const QString kOrdenNombre = QStringLiteral("Nombre");

localizador::Descripcion descripcion();

}  // namespace tecnicosLocalizador
