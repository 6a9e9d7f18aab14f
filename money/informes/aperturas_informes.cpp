/*
 * Ties three menu keys to the functions that show the report windows; registering them opens
 * nothing by itself.
 */
#include "money/informes/aperturas_informes.h"

#include "core/datos/aperturas.h"
#include "money/informes/frmBen.h"
#include "money/informes/frmDec347.h"
#include "money/informes/frmInfImp.h"

namespace aperturasInformes {

void registraAperturasInformes() {
    aperturas::registra(QStringLiteral("mnuBenef"), [] { frmBen::Muestra(); });
    aperturas::registra(QStringLiteral("mnuImpRep"), [] { frmInfImp::Muestra(); });
    aperturas::registra(QStringLiteral("mnu347"), [] { frmDec347::Entrar(); });
}

}  // namespace aperturasInformes
