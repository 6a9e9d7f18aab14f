#pragma once
// What the main window's menus and the ribbon open of the technicians.

#include <QString>

namespace aperturasTecnicos {

inline const QString kAltaTecnicos = QStringLiteral("mnuAltTecn");

// Registers the openers above under their menu keys (core/datos/aperturas.h);
// called once at start-up.
void registraAperturasTecnicos();

}  // namespace aperturasTecnicos
