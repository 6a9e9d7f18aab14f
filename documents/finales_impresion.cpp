/*
 * Takes the print job and leaves it untouched, drawing nothing.
 */
#include "documents/finales_impresion.h"

#include "documents/trabajo_impresion.h"

namespace impresionDocumento {

void Imprime_Finales(Trabajo& t) {
    (void)t;
}

}  // namespace impresionDocumento
