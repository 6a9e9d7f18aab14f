#include "masters/aparatos/receptor_aparato.h"

#include "core/datos/aperturas.h"

namespace receptorAparato {

namespace {

Peticion& actual() {
    static Peticion p;
    return p;
}

}  // namespace

const Peticion& peticion() {
    return actual();
}

bool pideAparato(const QString& cliente, ReceptorAparato& receptor) {
    const Peticion anterior = actual();
    actual() = {cliente, &receptor};
    const bool abierto = aperturas::abre(kAbreSeleccion);
    // The receiver is only good for this call.
    actual() = anterior;
    return abierto;
}

}  // namespace receptorAparato
