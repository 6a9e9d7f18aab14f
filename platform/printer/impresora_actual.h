#pragma once
// The printer object every printout draws on, like the old global one: the
// output choice of the main window makes it point at a printer, a PDF file
// or the preview, and the printing code then draws on it.

#include "platform/printer/impresora.h"

#include <memory>

namespace impresion {

// The printer in force; until one is installed, one on the Qt backend.
Impresora& impresora();
// Replaces it (after an empty pointer the next use makes a new Qt one);
// returns the old one.
std::unique_ptr<Impresora> instalaImpresora(std::unique_ptr<Impresora> nueva);

}  // namespace impresion
