#pragma once
// Registers the openers of the appliance windows of the workshop.

#include <QString>

namespace aperturasAparatos {

// "&Localización y Gestión de Aparatos" (also the button bar's butTeclado).
inline const QString kAbreLocalizador = QStringLiteral("mnuGestAp");

void registraAperturasAparatos();

}  // namespace aperturasAparatos
