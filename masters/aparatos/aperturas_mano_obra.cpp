/*
 * Binds the labour type card and its locator to their menu keys; the lambdas discard the window
 * references those openers return.
 */
#include "masters/aparatos/aperturas_mano_obra.h"

#include "core/datos/aperturas.h"
#include "masters/aparatos/frmLocMObra.h"
#include "masters/aparatos/frmObra.h"

namespace aperturasManoObra {

void registraAperturasManoObra() {
    aperturas::registra(kAltaManoObra, [] { (void)frmObra::Nuevo(); });
    aperturas::registra(kLocalizaManoObra, [] { (void)frmLocMObra::Abre(); });
}

}  // namespace aperturasManoObra
