#pragma once
// The main window's document commands (menus, button bar, ribbon): a new
// document of each of the eight kinds in the document window.

#include "documents/documento/documento.h"

#include <QString>

namespace documentos {

struct OrdenDocumento {
    const char* clave;  // the menu entry the command belongs to
    Tipo tipo;
};
// The eight commands in menu order.
const OrdenDocumento* ordenesDocumento(int* cuantas);

// Registers the eight openers under their menu keys, and the ticket's
// end of sale (frmUniversal::kAbreTicket); called once at start-up.
void registraAperturasDocumentos();

}  // namespace documentos
