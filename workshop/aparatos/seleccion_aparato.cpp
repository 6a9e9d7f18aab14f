/*
 * Decides whether the chooser window is needed and delivers the chosen appliance. prepara runs
 * before the window and its Paso tells the caller how to go on; selecciona runs afterwards on the
 * same offer, without reading the register again.
 */
#include "workshop/aparatos/seleccion_aparato.h"

namespace seleccionAparato {

Oferta prepara(const QString& cliente, ReceptorAparato& receptor) {
    Oferta o;
    if (cliente.isEmpty())
        return o;
    aparatos::DeCliente d = aparatos::delCliente(cliente);
    if (!d.resultado.ok) {
        // The document keeps its appliance; the window warns.
        o.paso = Paso::Fallo;
        o.resultado = d.resultado;
        return o;
    }
    if (d.aparatos.isEmpty()) {
        o.paso = Paso::Vaciado;
        // Empty texts replace any appliance the receiver held from before.
        receptor.recibeAparato({});
        return o;
    }
    o.paso = Paso::Mostrar;
    o.aparatos = std::move(d.aparatos);
    return o;
}

QString textoSinSeleccion() {
    return QStringLiteral("Se ha de seleccionar el aparato.");
}

bool selecciona(const Oferta& oferta, int fila, ReceptorAparato& receptor) {
    if (fila < 0 || fila >= oferta.aparatos.size())
        return false;
    const aparatos::Aparato& a = oferta.aparatos.at(fila).aparato;
    receptor.recibeAparato({a.NSerie, a.Tipo, a.Marca, a.Modelo});
    return true;
}

}  // namespace seleccionAparato
