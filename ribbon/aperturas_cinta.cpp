#include "ribbon/aperturas_cinta.h"

#include "core/datos/aperturas.h"
#include "core/principal/arranque.h"
#include "ribbon/cinta.h"
#include "ribbon/frmDiseno.h"

namespace aperturasCinta {

void registraAperturasCinta() {
    // A new choice is stored at once and applies from the next start.
    aperturas::registra(QStringLiteral("mnudiseño"), [] { frmDiseno::Elige_Diseno(); });
    arranque::Enganches& e = arranque::enganches();
    e.disenoModerno = [](int anchoPantalla) { return frmDiseno::Diseno_Moderno(anchoPantalla); };
    e.construyeCinta = [](MDIPrinc& principal) { cinta::Crea_Menu_Moderno(principal); };
}

}  // namespace aperturasCinta
