// The appointment table of the year databases.

#include "workshop/actualiza_taller.h"

#include "core/bases.h"
#include "core/esquema_aplica.h"
#include "core/reloj.h"

namespace taller {

void Actualiza_Agenda() {
    Basico::recorreAnos(Basico::Primer_Ano(), Basico::anoActual(),
                        [](int, db::Base& b) { esquema::aplica(b, esquema::anoAgenda()); });
}

}  // namespace taller
