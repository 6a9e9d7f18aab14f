#pragma once
// Registers the openers of the cash and bank windows (menu "C&aja y
// Bancos", the button bar, the start-up assistant).

namespace aperturasCaja {

void registraAperturasCaja();

}  // namespace aperturasCaja
