// The price-level database and the level columns.

#include "masters/comun/actualiza_maestros.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"

namespace maestros {

void Actualiza_Nivel_Precios() {
    const QString niveles = QStringLiteral("NivelesP.mdb");
    // An existing file is left as it is; a new one appears already holding
    // its table. Every connection compares text the Spanish way.
    if (!Basico::existeEnDatos(niveles))
        Basico::creaBaseNueva(niveles, QString(), [](db::Base& b) {
            return esquema::creaTablas(b, {esquema::nivelesP()}).isEmpty();
        });
    {
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (ventas.estaAbierta())
            esquema::aplica(ventas, esquema::ventasNivelPrecios());
    }
    const int ano = Basico::anoActual();
    Basico::recorreAnos(ano - 100, ano, [](int, db::Base& b) { esquema::aplica(b, esquema::anoNivelPrecios()); });
}

}  // namespace maestros
