#pragma once
// The money of the generated shop (cash and banks): three banks with their
// payment methods and commissions in Ventas.mdb, and in each year file the
// paid flags of the invoices' payment texts, tickets and delivery notes,
// maturities and collections on a fifth of the invoices (some collected in
// the next year) and weekly movements. Set statements over the generated
// invoices, so a year costs a few statements; a file filled before is left
// as it is.

#include "platform/db/base.h"

#include <QDate>
#include <QString>

namespace generador {

bool llenaBancos(db::Base& ventas, QString* error);
// `hasta`: the last day anything is dated (today in this year's file).
bool llenaCaja(db::Base& ano, int anoFichero, const QDate& hasta, QString* error);

}  // namespace generador
