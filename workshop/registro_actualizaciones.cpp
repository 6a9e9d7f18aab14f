/*
 * Registers two update steps, each a lambda that calls its own function when the step runs.
 */
#include "workshop/actualiza_taller.h"

#include "core/datos/pasos_actualizacion.h"

namespace taller {

void registraActualizaciones() {
    esquema::registraPaso(esquema::kPasoGarantia, [] { Actualiza_Garantia(); });
    esquema::registraPaso(esquema::kPasoAgenda, [] { Actualiza_Agenda(); });
}

}  // namespace taller
