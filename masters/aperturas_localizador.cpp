/*
 * Ties the article locator and the price update to registry keys, so callers need not include
 * either window.
 */
#include "masters/aperturas_localizador.h"

#include "core/datos/aperturas.h"
#include "masters/frmLocArts.h"
#include "masters/frmPrecios.h"

namespace maestros {

void registraAperturasLocalizadorArticulos() {
    aperturas::registra(kAbreLocalizadorArticulos, [] { frmLocArts::Abre(); });
    aperturas::registra(kAbreActualizacionPrecios, [] { frmPrecios::Entrar(); });
}

}  // namespace maestros
