/*
 * Hands aperturas four keys, each with a lambda that captures nothing and calls a static entry of
 * its window. The two listings share frmLocArts::Listado and differ only in the order constant
 * passed.
 */
#include "masters/articulos/aperturas_localizador.h"

#include "core/datos/aperturas.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/articulos/frmPrecios.h"
#include "masters/articulos/localizador_articulos.h"

namespace maestros {

void registraAperturasLocalizadorArticulos() {
    aperturas::registra(kAbreLocalizadorArticulos, [] { frmLocArts::Abre(); });
    aperturas::registra(kListaArticulosCodigos, [] { frmLocArts::Listado(articulosLocalizador::kOrdenCodigo); });
    aperturas::registra(kListaArticulosConceptos, [] { frmLocArts::Listado(articulosLocalizador::kOrdenConcepto); });
    aperturas::registra(kAbreActualizacionPrecios, [] { frmPrecios::Entrar(); });
}

}  // namespace maestros
