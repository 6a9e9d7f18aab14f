#pragma once
// Qt's own Spanish texts for what Qt draws itself: the buttons of the
// standard dialogs (Sí/No, Cancelar), the file chooser and the print dialog.
// The catalogue comes from the system (Debian: qt6-translations-l10n).

namespace ui {

// Installs Qt's Spanish catalogue in the running application; false when it
// cannot be found (Qt then shows its English texts, nothing else changes).
// A second call does nothing more.
bool instalaTraduccionesQt();

}  // namespace ui
