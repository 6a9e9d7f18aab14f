/*
 * Ties the menu names of the receipt windows to the static functions that open them, and gives the
 * assistant its way to start a receipt for a client. The lambdas capture nothing and build no
 * window until they are called.
 */
#include "money/recibos/aperturas_recibos.h"

#include "core/datos/aperturas.h"
#include "core/principal/asistente.h"
#include "money/recibos/frmConfRec.h"
#include "money/recibos/frmIRecSer.h"
#include "money/recibos/frmLocRecs.h"
#include "money/recibos/frmRec.h"
#include "money/recibos/frmRecSer.h"

namespace aperturasRecibos {

void registraAperturasRecibos() {
    aperturas::registra(QStringLiteral("mnuRecs"), [] { frmRec::Entrar(); });
    aperturas::registra(QStringLiteral("mnuLocRecs"), [] { frmLocRecs::Entrar(); });
    aperturas::registra(QStringLiteral("mnuAgRec"), [] { frmRecSer::Entrar(); });
    aperturas::registra(QStringLiteral("mnuIRecSer"), [] { frmIRecSer::Entrar(); });
    aperturas::registra(QStringLiteral("mnuConfImpRecs"), [] { frmConfRec::Entrar(); });
    // This is one slot, not a named entry: assigning it again replaces the function.
    asistente::enganches().nuevoRecibo = [](const QString& cliente) { frmRec::Entrar_Con_Cliente(cliente); };
}

}  // namespace aperturasRecibos
