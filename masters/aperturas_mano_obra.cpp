/*
 * Ties the new labour type card and its locator to registry keys; the windows they return are
 * dropped.
 */
#include "masters/aperturas_mano_obra.h"

#include "core/datos/aperturas.h"
#include "masters/frmLocMObra.h"
#include "masters/frmObra.h"

namespace aperturasManoObra {

void registraAperturasManoObra() {
    aperturas::registra(kAltaManoObra, [] { (void)frmObra::Nuevo(); });
    aperturas::registra(kLocalizaManoObra, [] { (void)frmLocMObra::Abre(); });
}

}  // namespace aperturasManoObra
