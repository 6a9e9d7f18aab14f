#pragma once
// What the main window's menus and the ribbon open of the labour types.

#include <QString>

namespace aperturasManoObra {

inline const QString kAltaManoObra = QStringLiteral("mnuMObra");
inline const QString kLocalizaManoObra = QStringLiteral("mnuLocMObra");

// Registers the openers above under their menu keys (core/datos/aperturas.h);
// called once at start-up.
void registraAperturasManoObra();

}  // namespace aperturasManoObra
