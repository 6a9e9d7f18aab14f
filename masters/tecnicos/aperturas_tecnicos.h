#pragma once
// What the main window's menus and the ribbon open of the technicians.

#include <QString>

namespace aperturasTecnicos {

inline const QString kAltaTecnicos = QStringLiteral("mnuAltTecn");
inline const QString kLocalizaTecnicos = QStringLiteral("mnuLocTecn");
inline const QString kMaterialEntregado = QStringLiteral("mnuMatEnt");
inline const QString kLocalizaMaterialEntregado = QStringLiteral("mnuLocEntTecn");
inline const QString kLocalizaMaterialUsado = QStringLiteral("mnuLocMatUsa");
// The technician listing (labels and listings): the locator's button stays
// disabled until that window registers under this key.
inline const QString kListadoTecnicos = QStringLiteral("frmSelImpTecn");

// Registers the openers above under their menu keys (core/datos/aperturas.h);
// called once at start-up.
void registraAperturasTecnicos();

}  // namespace aperturasTecnicos
