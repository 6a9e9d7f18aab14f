/*
 * Fills the opener registry with functions for the client, supplier and telephone windows, each
 * run only when its key is opened. The two import keys share one function, which shows a message
 * and does nothing else.
 */
#include "masters/aperturas_clientes.h"

#include "core/datos/aperturas.h"
#include "masters/frmClientes.h"
#include "masters/frmProvs.h"
#include "masters/frmTelefonos.h"
#include "platform/ui/dialogos.h"

namespace aperturasClientes {

void registraAperturasClientes() {
    aperturas::registra(kAltaClientes, [] { frmClientes::Nuevo(); });
    aperturas::registra(kAltaProveedores, [] { frmProvs::Nuevo(); });
    aperturas::registra(kListin, [] { frmTelefonos::Entrar(); });
    // Nothing is ever started from the data folder.
    const auto sinImportador = [] { ui::dialogos().mensaje(kSinImportador, ui::Icono::Informacion); };
    aperturas::registra(kImportaClientes, sinImportador);
    aperturas::registra(kImportaProveedores, sinImportador);
}

}  // namespace aperturasClientes
