#pragma once
// The labour type card's prices, apart from its boxes: the four prices per
// hour (without and with taxes, in each currency) follow the one the user
// left. A price with taxes is the price without them times the tax factor;
// currency 2 is currency 1 divided by the exchange rate, and with a rate of
// 0 neither currency is derived from the other. Each price written is
// rounded to its currency's price decimals; the box left keeps its text.

#include <QString>
#include <optional>

namespace manoObra {

enum class Caja { PVP1, PVP1Iva, PVP2, PVP2Iva };

struct Cajas {
    QString pvp1;
    QString pvp1Iva;
    QString pvp2;
    QString pvp2Iva;
    bool operator==(const Cajas&) const = default;
};

// 1 + both tax rates of the current tax settings, in percent, over 100.
double Factor_Impuestos();

// The boxes after leaving `dejada`; a price with taxes first becomes the
// price without them of its currency, and the other currency is derived
// from that rounded price.
Cajas recalcula(Caja dejada, const Cajas& cajas, double factor, double cambio);

// A stored price as the card shows it: general number form, "." as the
// decimal point; a Null price is an empty box.
QString muestraPrecio(const std::optional<double>& precio);

}  // namespace manoObra
