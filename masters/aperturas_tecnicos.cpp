#include "masters/aperturas_tecnicos.h"

#include "core/datos/aperturas.h"
#include "masters/frmLocVendedores.h"
#include "masters/frmTecnicos.h"

namespace aperturasTecnicos {

void registraAperturasTecnicos() {
    aperturas::registra(kAltaTecnicos, [] { (void)frmTecnicos::Nuevo(); });
    aperturas::registra(kLocalizaTecnicos, [] { frmLocVendedores::Abre(); });
}

}  // namespace aperturasTecnicos
