#pragma once
// The re-rounding of the stored prices after a mass price update: the level
// prices of NivelesP (in the working currency) and the purchase and sale
// prices of every article in Arts (PUCMon1/PVPMon1 in currency 1,
// PUCMon2/PVPMon2 in currency 2), each to the article-price decimals of its
// currency as the currency settings fix them, each taken as a Single and
// written with the Single's own digits as every till price is
// (preciosTicket::redondeaTicket): 1.0049999 gives 1.01 and 123456.785
// gives 123456.8. Till prices and the purchase prices with taxes are not
// rounded; an empty (Null) price stays empty.
//
// Both run on the caller's connection and inside its transaction (the mass
// update's unit of work, NivelesP.mdb attached), so the update and its
// rounding are kept or dropped together. Only rows whose value changes are
// written.

#include "platform/db/precios_ticket.h"
#include "platform/db/resultado.h"

#include <QList>
#include <QString>

namespace db {
class Base;
}

namespace precios {

// The article-price decimals the roundings use.
struct DecimalesPrecios {
    int moneda1 = 2;
    int moneda2 = 2;
    int trabajo = 2;  // of the working currency: the level prices
    // From the currency settings in force (money.jpg) and the working
    // currency ("1" or "2").
    static DecimalesPrecios vigentes(const QString& Moneda_Trabajo);
};

// PBase and PBaseImp of every NivelesP row (the table reached by name on
// `base`: NivelesP.mdb attached, or opened itself).
db::Resultado Revisa_Precios(db::Base& base, int decimales);
// PUCMon1, PUCMon2, PVPMon1, PVPMon2 of every Arts row. The rows whose
// sale price the rounding changed are added to `ventaCambiada` (rowids)
// when one is given.
db::Resultado Revisa_Precios_Niveles(db::Base& base, const DecimalesPrecios& decimales,
                                     QList<qint64>* ventaCambiada = nullptr);
// The till prices (PVPTickets1, PVPTickets2) of the articles `filas`
// (rowids of Arts) worked out again from their sale prices as the article
// card does (preciosTicket::ponPreciosTicket), each change registered for the
// online shop.
db::Resultado Revisa_Precios_Ticket(db::Base& base, const QList<qint64>& filas, const DecimalesPrecios& decimales);

}  // namespace precios
