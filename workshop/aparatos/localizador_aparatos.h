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

// Grid column of the serial number (column 0 is the fixed one, 1 the id).
inline constexpr int kColumnaSerie = 3;

localizador::Descripcion descripcion();

// The history button opens the repair history window through the opener
// registry under this key; while it runs, serieHistorial() is the serial
// number of the chosen row.
inline const QString kAbreHistorial = QStringLiteral("frmHistorialAp.Serie");
const QString& serieHistorial();
void fijaSerieHistorial(const QString& serie);

}  // namespace aparatosLocalizador
