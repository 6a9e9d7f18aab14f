#include "masters/aperturas_tecnicos.h"

#include "core/datos/aperturas.h"
#include "masters/frmTecnicos.h"

namespace aperturasTecnicos {

void registraAperturasTecnicos() {
    aperturas::registra(kAltaTecnicos, [] { (void)frmTecnicos::Nuevo(); });
}

}  // namespace aperturasTecnicos
