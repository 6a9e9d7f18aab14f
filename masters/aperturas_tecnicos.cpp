/*
 * Ties five registry keys to the technicians' windows. Registering opens nothing: each window is
 * made or shown when its key is opened.
 */
#include "masters/aperturas_tecnicos.h"

#include "core/datos/aperturas.h"
#include "masters/frmDetExTecn.h"
#include "masters/frmLocVendedores.h"
#include "masters/frmMatUsado.h"
#include "masters/frmSelTecn.h"
#include "masters/frmTecnicos.h"

namespace aperturasTecnicos {

void registraAperturasTecnicos() {
    aperturas::registra(kAltaTecnicos, [] { (void)frmTecnicos::Nuevo(); });
    aperturas::registra(kLocalizaTecnicos, [] { frmLocVendedores::Abre(); });
    aperturas::registra(kMaterialEntregado, [] { (void)frmSelTecn::Entrar(); });
    // An opener takes no arguments, so both texts are passed empty.
    aperturas::registra(kLocalizaMaterialEntregado, [] { (void)frmDetExTecn::Entrar(QString(), QString()); });
    aperturas::registra(kLocalizaMaterialUsado, [] { (void)frmMatUsado::Entrar(); });
}

}  // namespace aperturasTecnicos
