#pragma once
// The article card's arithmetic, apart from its boxes: the conversions
// between prices without and with taxes, the price calculator's rules, and
// the price and total a new article hands back to a document line. Boxes
// are read with the one reading of typed amounts (vb::ValTecleado), and
// every result is worked out in double, taken to single precision and
// written as the card shows it.

#include <QString>

namespace precios {

// The numeric value of a price, stock or percentage box.
double valor(const QString& caja);

// Leaving a box rewrites its partner (r: tax rate, percent).
QString pucConImpuestos(const QString& puc, double r);     // two decimals
QString pucSinImpuestos(const QString& puciva, double r);  // two decimals
// Sale prices: the article decimals of currency 1.
QString pvpConImpuestos(const QString& pvp, double r);
QString pvpSinImpuestos(const QString& pvpIva, double r);

// The four price boxes the calculator works on.
struct Cajas {
    QString puc, puciva, pvp, pvpIva;
    bool operator==(const Cajas&) const = default;
};
// A rule with the arguments the calculator passes: Corrector 1/Opcion 1
// scales the sale prices, 1/0 sets them from the purchase prices, -1/1
// scales the purchase prices, 0 scales all four; anything else changes
// nothing. Each box rewritten gets two decimals.
Cajas ActualizaPrecios(int Corrector, int Opcion, double Porcentaje, const Cajas& cajas);

// The price a document line takes from a new article: the purchase price
// on the purchase side, the price with taxes on a till ticket, else the
// sale price.
double precioParaLinea(const QString& Nombre_Form, const Cajas& cajas);
// Whether a document kind is of the purchase side ("Ped", "ACompra",
// "Compras").
bool EsCompra(const QString& Nombre_Form);
// Units x price less the line's discount (percent), two decimals.
QString totalLinea(double unidades, double precio, double descuento);
// A ticket line's price (taxes included) without the two taxes, two
// decimals: what a new article created from it gets as its sale price.
QString sinImpuestosTicket(const QString& precio, double tipo1, double tipo2);

}  // namespace precios
