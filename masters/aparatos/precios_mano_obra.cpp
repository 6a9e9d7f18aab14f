/*
 * Works out the card's prices on the box texts alone, with tax factor and exchange rate passed in
 * by the caller.
 */
#include "masters/aparatos/precios_mano_obra.h"

#include "core/basico/estado.h"
#include "masters/comun/monedas.h"
#include "masters/articulos/precios_articulo.h"
#include "platform/vb/numeros.h"

namespace manoObra {

namespace {

QString formato(const char* moneda, double valor) {
    return monedas::Formato_Moneda_Articulo(QString::fromLatin1(moneda), float(valor));
}

}  // namespace

// The two rates are added, not compounded: 10 and 5 give 1.15.
double Factor_Impuestos() {
    return 1 + Basico::Tipos_Impuestos[1] * 0.01 + Basico::Tipos_Impuestos[2] * 0.01;
}

Cajas recalcula(Caja dejada, const Cajas& cajas, double factor, double cambio) {
    Cajas c = cajas;
    const bool conCambio = cambio != 0;
    switch (dejada) {
    // With factor 1.25 and rate 2, leaving 125 here gives 100 without taxes; falling through then
    // gives 50 and 62.5 in currency 2.
    case Caja::PVP1Iva:
        if (factor != 0)
            c.pvp1 = formato("1", precios::valor(c.pvp1Iva) / factor);
        [[fallthrough]];
    case Caja::PVP1: {
        const double p1 = precios::valor(c.pvp1);
        // Skipped after the fall-through, which would otherwise rewrite the box the user left.
        if (dejada == Caja::PVP1)
            c.pvp1Iva = formato("1", p1 * factor);
        if (conCambio) {
            c.pvp2 = formato("2", p1 / cambio);
            // Starts from p1 again, not from the rounded pvp2, so rounding does not add up.
            c.pvp2Iva = formato("2", p1 / cambio * factor);
        }
        break;
    }
    case Caja::PVP2Iva:
        if (factor != 0)
            c.pvp2 = formato("2", precios::valor(c.pvp2Iva) / factor);
        [[fallthrough]];
    case Caja::PVP2: {
        const double p2 = precios::valor(c.pvp2);
        if (dejada == Caja::PVP2)
            c.pvp2Iva = formato("2", p2 * factor);
        if (conCambio) {
            c.pvp1 = formato("1", cambio * p2);
            c.pvp1Iva = formato("1", cambio * p2 * factor);
        }
        break;
    }
    }
    return c;
}

QString muestraPrecio(const std::optional<double>& precio) {
    return precio ? vb::CStrPunto(*precio) : QString();
}

}  // namespace manoObra
