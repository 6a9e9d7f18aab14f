#pragma once
// The closing block of a full-page print (base, taxes, retention, total,
// second currency, payment, maturities, collections, account, remarks),
// printed once after the tables at the layout's fixed places below the
// line table. What does not fit on the page is kept in the run's notices.

namespace impresionDocumento {

class Trabajo;

void Imprime_Finales(Trabajo& t);

}  // namespace impresionDocumento
