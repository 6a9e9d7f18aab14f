// Warranty columns of the appliance register and the document headers.

#include "workshop/actualiza_taller.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/reloj.h"

namespace taller {

void Actualiza_Garantia() {
    {
        db::Base aparatos = Basico::abreBase(QStringLiteral("Aparatos.mdb"));
        if (aparatos.estaAbierta())
            esquema::aplica(aparatos, esquema::aparatosGarantia());
    }
    Basico::recorreAnos(2000, Basico::anoActual(),
                        [](int, db::Base& b) { esquema::aplica(b, esquema::anoGarantia()); });
}

}  // namespace taller
