#pragma once
// The document locator's and passing's openers: the eight locator commands
// of the menus and the button bar, the start-up assistant's locator hook,
// and the document window's "Pasar a" (frmUniversal::kAbrePasar).

namespace aperturasLocalizador {

// Called once at start-up.
void registra();

}  // namespace aperturasLocalizador
