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

// What the user is told of a run that did not reach its destination:
// "No se ha podido imprimir " + what + ": " + why.
QString avisoNoImpreso(const QString& que, const QString& motivo);

// Ends the document on `impresora` and, when it did not reach its
// destination, tells the user through the dialog service which printout
// (`que`: "el recibo", "el listado") and why; nothing when the user called
// it off. True only when it was delivered: what marks a printout as done
// waits for it.
bool terminaDocumento(Impresora& impresora, const QString& que);

}  // namespace impresion
