/*
 * Ties each opener name to a function that shows its window, so registering opens nothing by
 * itself; the grouping window is entered with the argument 1.
 */
#include "documents/agrupar/aperturas_agrupar.h"

#include "core/datos/aperturas.h"
#include "documents/agrupar/frmFactSer.h"
#include "documents/agrupar/frmIFacSer.h"
#include "documents/agrupar/frmImpVen.h"

namespace aperturasAgrupar {

void registraAperturasAgrupar() {
    aperturas::registra(QStringLiteral("mnuPasFac"), [] { frmFactSer::Entrar(1); });
    aperturas::registra(QStringLiteral("mnuIFacSer"), [] { frmIFacSer::Muestra(); });
    aperturas::registra(kAbreImportacion, [] { frmImpVen::Muestra(); });
}

}  // namespace aperturasAgrupar
