/*
 * Registers the master tables' update steps with esquema as callbacks under their step keys, and
 * sets the rule function that supplies ticket prices.
 */
#include "masters/comun/actualiza_maestros.h"

#include "core/datos/pasos_actualizacion.h"

namespace maestros {

void registraActualizaciones() {
    esquema::registraPaso(esquema::kPasoMaterialTecnicos, [] {
        // The update runs before the warning about repeated technicians.
        Actualiza_Material_Tecnicos();
        avisaTecnicosRepetidos();
    });
    esquema::registraPaso(esquema::kPasoNivelPrecios, [] { Actualiza_Nivel_Precios(); });
    esquema::registraPaso(esquema::kPasoPreciosTicket, [] { Actualiza_PVP_Tickets(); });
    fijaFuentePrecioTicket(&reglaPrecioTicketVigente);
}

}  // namespace maestros
