#pragma once
// Registers the openers of the cash and bank windows (menu "C&aja y
// Bancos", the button bar, the start-up assistant).

#include <QString>

namespace aperturasCaja {

void registraAperturasCaja();

// Recomputes the till closing when it is open (after a movement saved from
// it): the movements window reaches the closing through the registry, as
// the closing includes the movements window.
inline const QString kRefrescaCierre = QStringLiteral("cierreCajaAbierto");

}  // namespace aperturasCaja
