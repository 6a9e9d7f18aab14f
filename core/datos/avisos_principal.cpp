/*
 * Hands every caller the same signal object, built on first use.
 */
#include "core/datos/avisos_principal.h"

namespace avisosPrincipal {

Avisos& avisos() {
    // Destroyed only at program exit, so references stay valid until then.
    static Avisos a;
    return a;
}

}  // namespace avisosPrincipal
