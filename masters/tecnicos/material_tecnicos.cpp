// The tables of the material handed to technicians.

#include "masters/comun/actualiza_maestros.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/reloj.h"

namespace maestros {

void Actualiza_Material_Tecnicos() {
    {
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (ventas.estaAbierta())
            esquema::aplica(ventas, esquema::ventasMaterial());
    }
    // Only years whose file exists: opening never makes one.
    Basico::recorreAnos(Basico::Primer_Ano(), Basico::anoActual() + 10,
                        [](int, db::Base& b) { esquema::aplica(b, esquema::anoMaterial()); });
}

}  // namespace maestros
