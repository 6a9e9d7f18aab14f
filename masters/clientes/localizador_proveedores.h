#pragma once
// The supplier locator's description (core/dialogos/localizador.h). A
// supplier is known by its name, which is also the key of a row: the card,
// the delete and the hand-back take the first supplier of that name.
//
// Boxes, in order: name, town, province (each contains; the name box lists
// every supplier), the telephone (equal to either telephone, the mobile or
// the fax) and the tax id (equal).

#include "core/dialogos/localizador.h"

namespace proveedoresLocalizador {

inline const QString kTitulo = QStringLiteral("Localización de Proveedores");
inline const QString kOrdenNombre = QStringLiteral("Proveedor");
inline const QString kOrdenPoblacion = QStringLiteral("Población");
inline const QString kOrdenProvincia = QStringLiteral("Provincia");
// Opener key of the supplier listing (labels and listings); the button
// stays disabled until that window registers. There is no labels button.
inline const QString kAbreListado = QStringLiteral("frmSelImpProvs");
inline const QString kAvisoRepetido =
    QStringLiteral("Existe más de un proveedor con dicho nombre. Seleccione el adecuado.");

localizador::Descripcion descripcion();

}  // namespace proveedoresLocalizador
