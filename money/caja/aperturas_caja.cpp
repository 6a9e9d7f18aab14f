/*
 * Hands the registry one callable per name, so that code holding only the string can reach a cash
 * window without including its header.
 */
#include "money/caja/aperturas_caja.h"

#include "core/datos/aperturas.h"
#include "core/datos/reloj.h"
#include "money/caja/frmArqueo.h"
#include "money/caja/frmCierre2.h"
#include "money/caja/frmFPago.h"
#include "money/caja/frmLocMovs.h"
#include "money/caja/frmMovimientos.h"

namespace aperturasCaja {

void registraAperturasCaja() {
    aperturas::registra(QStringLiteral("mnuGestFPago"), [] { frmFPago::Entrar(); });
    // The year is read when the opener runs, not at registration, so a later change of year is
    // respected.
    aperturas::registra(QStringLiteral("mnuMovs"), [] { frmMovimientos::Entrar(-1, Basico::anoActual()); });
    aperturas::registra(QStringLiteral("mnuCierreCaja"), [] { frmCierre2::Entrar(); });
    aperturas::registra(kRefrescaCierre, [] { frmCierre2::Cierre_Si_Abierto(); });
    aperturas::registra(QStringLiteral("mnuSaldosAct"), [] { frmArqueo::Entrar(); });
    aperturas::registra(QStringLiteral("mnuLocMovs"), [] { frmLocMovs::Entrar(); });
}

}  // namespace aperturasCaja
