#pragma once
// The closing block of a full-page print (base, taxes, retention, total,
// second currency, payment, maturities, collections, account, remarks),
// printed once after the tables at the layout's fixed places below the
// line table, on the page where the tables ended. Its place in the run is
// fixed; what it draws is still to be built, so for now it prints nothing.

namespace impresionDocumento {

class Trabajo;

void Imprime_Finales(Trabajo& t);

}  // namespace impresionDocumento
