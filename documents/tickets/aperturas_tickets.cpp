#include "documents/tickets/aperturas_tickets.h"

#include "core/datos/aperturas.h"
#include "documents/numeracion/series.h"
#include "documents/tickets/codigos_ticket.h"
#include "documents/tickets/fin_venta.h"
#include "documents/tickets/frmConfTicket.h"

namespace tickets {

void registraAperturasTickets() {
    // Until a document window reads the end-of-sale settings, the dialog
    // offers printing.
    finVenta().boImprimir = true;
    // A drawer that does not open says nothing: the cashier sees it, and a
    // message box at the till would only hold the sale up.
    // The ticket settings of the current series, as the last ticket service
    // left it (the blank series before any).
    aperturas::registra(QStringLiteral("mnuConfImpTickets"), [] { frmConfTicket::abre(); });
    aperturas::registra(QStringLiteral("mnuAbreCajon"), [] { (void)abreCajonDe(series::serieDefecto()); });
}

}  // namespace tickets
