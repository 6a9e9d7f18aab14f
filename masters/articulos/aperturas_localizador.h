#pragma once
// The openers of the article locator and the mass price update: the menu
// entries "&Localización de Artículos" (also the button bar's locator
// button), the article listings "&Orden por Códigos" and "Orden por
// &Conceptos" (the locator in that order, without its delete and open-card
// buttons) and "&Actualización automática de precios".

#include <QString>

namespace maestros {

inline const QString kAbreLocalizadorArticulos = QStringLiteral("mnuLocArts");
inline const QString kListaArticulosCodigos = QStringLiteral("mnuOrdCods");
inline const QString kListaArticulosConceptos = QStringLiteral("mnuOrdConcs");
inline const QString kAbreActualizacionPrecios = QStringLiteral("mnuActPrecs");

void registraAperturasLocalizadorArticulos();

}  // namespace maestros
