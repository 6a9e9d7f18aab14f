#pragma once
// The labour type locator's description (core/dialogos/localizador.h):
// MObra by part of the name, in name order, with the prices per hour of the
// working currency without and with taxes; keyed by ID. Deleting goes
// through mano_obra.h, the only place where labour types are deleted.

#include "core/dialogos/localizador.h"

namespace manoObraLocalizador {

inline const QString kTitulo = QStringLiteral("Localización de Mano de Obra");
inline const QString kOrdenNombre = QStringLiteral("Nombre");

// Read at every opening: the price columns follow the working currency.
localizador::Descripcion descripcion();

}  // namespace manoObraLocalizador
