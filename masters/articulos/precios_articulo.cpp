#include "masters/articulos/precios_articulo.h"

#include "core/basico/impuestos.h"
#include "masters/comun/monedas.h"
#include "platform/db/precios_ticket.h"
#include "platform/vb/tecleado.h"

namespace precios {

namespace {

QString importe(double v) {
    return Basico::Formato_Importe(float(v));
}

// A sale price box: the article decimals of currency 1, the Single written
// with its own digits as the till price is (2.675 shows 2.68, not the 2.67
// of its binary value's longer expansion).
QString deArticulo(double v) {
    return preciosTicket::textoTicket(v, monedas::vigentes().decimalesArticulo(QStringLiteral("1")));
}

}  // namespace

double valor(const QString& caja) {
    return vb::ValTecleado(caja);
}

QString pucConImpuestos(const QString& puc, double r) {
    return importe(valor(puc) * (1 + r / 100));
}

QString pucSinImpuestos(const QString& puciva, double r) {
    return importe(valor(puciva) / (1 + r / 100));
}

QString pvpConImpuestos(const QString& pvp, double r) {
    // The till price's own rule, which the save, the login's fill, Vertula
    // and the mass update share.
    return deArticulo(preciosTicket::conImpuestos(valor(pvp), r));
}

QString pvpSinImpuestos(const QString& pvpIva, double r) {
    return deArticulo(valor(pvpIva) / (1 + r / 100));
}

Cajas ActualizaPrecios(int Corrector, int Opcion, double Porcentaje, const Cajas& c) {
    const double f = Porcentaje * 0.01 + 1;
    const auto por = [f](const QString& caja) { return importe(valor(caja) * f); };
    Cajas r = c;
    if (Corrector == 1 && Opcion == 1) {
        r.pvp = por(c.pvp);
        r.pvpIva = por(c.pvpIva);
    } else if (Corrector == 1 && Opcion == 0) {
        r.pvp = por(c.puc);
        r.pvpIva = por(c.puciva);
    } else if (Corrector == -1 && Opcion == 1) {
        r.puc = por(c.puc);
        r.puciva = por(c.puciva);
    } else if (Corrector == 0) {
        r = {por(c.puc), por(c.puciva), por(c.pvp), por(c.pvpIva)};
    }
    return r;
}

bool EsCompra(const QString& Nombre_Form) {
    for (const char* venta : {"Alb", "Pres", "Reps", "Fact", "Ticket"})
        if (Nombre_Form == QLatin1String(venta))
            return false;
    return true;
}

double precioParaLinea(const QString& Nombre_Form, const Cajas& c) {
    if (EsCompra(Nombre_Form))
        return valor(c.puc);
    if (Nombre_Form == QLatin1String("Ticket"))
        return valor(c.pvpIva);
    return valor(c.pvp);
}

QString totalLinea(double unidades, double precio, double descuento) {
    return importe(unidades * precio * (1 - descuento / 100));
}

QString sinImpuestosTicket(const QString& precio, double tipo1, double tipo2) {
    return importe(valor(precio) / (1 + (tipo1 + tipo2) / 100));
}

}  // namespace precios
