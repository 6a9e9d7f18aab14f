/*
 * Holds the one Avisos object that senders and listeners share, created on first use.
 */
#include "masters/articulos/avisos_articulos.h"

namespace articulos {

Avisos& avisos() {
    static Avisos a;
    return a;
}

}  // namespace articulos
