#include "masters/articulos/aperturas_localizador.h"

#include "core/datos/aperturas.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/articulos/frmPrecios.h"

namespace maestros {

void registraAperturasLocalizadorArticulos() {
    aperturas::registra(kAbreLocalizadorArticulos, [] { frmLocArts::Abre(); });
    aperturas::registra(kAbreActualizacionPrecios, [] { frmPrecios::Entrar(); });
}

}  // namespace maestros
