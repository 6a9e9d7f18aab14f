// The tables of the material handed to technicians.

#include "masters/comun/actualiza_maestros.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/reloj.h"
#include "masters/tecnicos/tecnicos.h"
#include "platform/ui/dialogos.h"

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

void avisaTecnicosRepetidos() {
    // A list that cannot be read warns of nothing: the login goes on.
    const tecnicos::Repetidos r = tecnicos::nombresRepetidos();
    if (const QString aviso = tecnicos::avisoRepetidos(r.grupos); r.resultado && !aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
}

}  // namespace maestros
