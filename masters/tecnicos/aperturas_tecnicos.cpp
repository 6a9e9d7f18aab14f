/*
 * Ties each technician menu key to a small function that opens its window, so code that launches
 * by key needs no include of the window classes. Registering opens nothing: a window is reached
 * when its opener runs.
 */
#include "masters/tecnicos/aperturas_tecnicos.h"

#include "core/datos/aperturas.h"
#include "masters/tecnicos/frmDetExTecn.h"
#include "masters/tecnicos/frmLocVendedores.h"
#include "masters/tecnicos/frmMatUsado.h"
#include "masters/tecnicos/frmSelTecn.h"
#include "masters/tecnicos/frmTecnicos.h"

namespace aperturasTecnicos {

void registraAperturasTecnicos() {
    aperturas::registra(kAltaTecnicos, [] { (void)frmTecnicos::Nuevo(); });
    aperturas::registra(kLocalizaTecnicos, [] { frmLocVendedores::Abre(); });
    aperturas::registra(kMaterialEntregado, [] { (void)frmSelTecn::Entrar(); });
    aperturas::registra(kLocalizaMaterialEntregado, [] { (void)frmDetExTecn::Entrar(QString(), QString()); });
    aperturas::registra(kLocalizaMaterialUsado, [] { (void)frmMatUsado::Entrar(); });
}

}  // namespace aperturasTecnicos
