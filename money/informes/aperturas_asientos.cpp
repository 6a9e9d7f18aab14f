/*
 * Registers the opener under its menu key; the permission is checked at each opening, not once at
 * registration.
 */
#include "money/informes/aperturas_asientos.h"

#include "core/datos/aperturas.h"
#include "core/principal/MDIPrinc.h"
#include "money/informes/frmConta.h"

namespace aperturasAsientos {

void registraAperturasAsientos() {
    aperturas::registra(kAbreExportacion, [] {
        if (MDIPrinc::tienePermiso(kPermiso))
            frmConta::Entrar();
    });
}

}  // namespace aperturasAsientos
