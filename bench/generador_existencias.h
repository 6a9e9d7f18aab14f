#pragma once
// The stock side of the generated shop: the articles' maximum stock, and in
// each year file purchase delivery notes (a third carried into the purchase
// invoice of the same number, which holds their lines), the lines of the
// sales delivery notes the cash and banks data made (those passed on are
// carried into the invoice of their number, which holds the same lines)
// and repair orders with an appliance, a technician and labour (a quarter
// passed into the invoice of their number, which holds their article
// lines). A table filled before is left as it is.

#include "platform/db/base.h"

#include <QDate>
#include <QString>

namespace generador {

struct Tamano;

// E_Maximas where it is empty: the minimum plus 10 to 40.
bool llenaMaximas(db::Base& ventas, QString* error);
// One year's file, after its invoices, purchases and cash data; in the
// caller's transaction.
bool llenaExistencias(db::Base& ano, int anoFichero, int facturas, int compras, const QDate& hasta,
                      const Tamano& t, QString* error);

}  // namespace generador
