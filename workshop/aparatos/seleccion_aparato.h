#pragma once
// What the appliance chooser does before and after its window: the offer
// of a client's appliances and the choice of one, told to the receiver.

#include "masters/aparatos/aparatos.h"
#include "masters/aparatos/receptor_aparato.h"

namespace seleccionAparato {

enum class Paso {
    Nada,     // no client: nothing done
    Vaciado,  // the client has no appliance: the receiver got empty texts
    Mostrar,  // the window is to be shown with the appliances
    Fallo,    // the register could not be read: the receiver untouched
};

struct Oferta {
    Paso paso = Paso::Nada;
    db::Resultado resultado;
    QList<aparatos::Registro> aparatos;
};
Oferta prepara(const QString& cliente, ReceptorAparato& receptor);

// "Se ha de seleccionar el aparato."
QString textoSinSeleccion();
// Hands the appliance of that row (0 is the first) to the receiver; false,
// with nothing told, when the row is no appliance of the offer.
bool selecciona(const Oferta& oferta, int fila, ReceptorAparato& receptor);

}  // namespace seleccionAparato
