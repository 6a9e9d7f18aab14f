// The appointment table of the year databases.

#include "workshop/actualiza_taller.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/reloj.h"

namespace taller {

void Actualiza_Agenda() {
    Basico::recorreAnos(Basico::Primer_Ano(), Basico::anoActual(),
                        [](int, db::Base& b) { esquema::aplica(b, esquema::anoAgenda()); });
}

}  // namespace taller
