/*
 * Ties the opener keys of the client and supplier windows to the functions that open them.
 * Registering opens nothing: each window is reached only when its closure runs, so callers need
 * the key and not the window's header. Cards, phone list, locators and sorted listings each get
 * their own action, while the two import keys share one that only shows a message.
 */
#include "masters/clientes/aperturas_clientes.h"

#include "core/datos/aperturas.h"
#include "masters/clientes/frmClientes.h"
#include "masters/clientes/frmLocClientes.h"
#include "masters/clientes/frmLocProveedores.h"
#include "masters/clientes/frmProvs.h"
#include "masters/clientes/frmTelefonos.h"
#include "platform/ui/dialogos.h"

namespace aperturasClientes {

void registraAperturasClientes() {
    aperturas::registra(kAltaClientes, [] { frmClientes::Nuevo(); });
    aperturas::registra(kAltaProveedores, [] { frmProvs::Nuevo(); });
    aperturas::registra(kListin, [] { frmTelefonos::Entrar(); });
    aperturas::registra(kLocalizaClientes, [] { frmLocClientes::Abre(); });
    aperturas::registra(kLocalizaProveedores, [] { frmLocProveedores::Abre(); });
    // The listings of clients and suppliers: their locator in that order,
    // without delete and open-card buttons.
    for (const auto& [clave, orden] : {std::pair{kListaClientesNombre, QStringLiteral("Nombre")},
                                       std::pair{kListaClientesPoblacion, QStringLiteral("Población")},
                                       std::pair{kListaClientesProvincia, QStringLiteral("Provincia")}})
        aperturas::registra(clave, [orden] { frmLocClientes::Listado(orden); });
    // The order by name is "Proveedor" here, where the client listings use "Nombre". Each closure
    // copies its `orden`, since the list of pairs is gone once the loop ends.
    for (const auto& [clave, orden] : {std::pair{kListaProveedoresNombre, QStringLiteral("Proveedor")},
                                       std::pair{kListaProveedoresPoblacion, QStringLiteral("Población")},
                                       std::pair{kListaProveedoresProvincia, QStringLiteral("Provincia")}})
        aperturas::registra(clave, [orden] { frmLocProveedores::Listado(orden); });
    // Nothing is ever started from the data folder.
    const auto sinImportador = [] { ui::dialogos().mensaje(kSinImportador, ui::Icono::Informacion); };
    // Both import keys stay registered, so choosing either one gives the user an answer.
    aperturas::registra(kImportaClientes, sinImportador);
    aperturas::registra(kImportaProveedores, sinImportador);
}

}  // namespace aperturasClientes
