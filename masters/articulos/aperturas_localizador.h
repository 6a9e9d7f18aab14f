#pragma once
// The openers of the article locator and the mass price update: the menu
// entries "&Localización de Artículos" (also the button bar's locator
// button) and "&Actualización automática de precios".

#include <QString>

namespace maestros {

inline const QString kAbreLocalizadorArticulos = QStringLiteral("mnuLocArts");
inline const QString kAbreActualizacionPrecios = QStringLiteral("mnuActPrecs");

void registraAperturasLocalizadorArticulos();

}  // namespace maestros
