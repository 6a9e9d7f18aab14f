/*
 * Brings the master database and then the year databases to the layout with series, filling in the
 * blank series where there was none. Actualiza_Series() opens the databases and hands each to the
 * matching function of esquema.
 */
#include "core/datos/paso_series.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/reloj.h"
#include "platform/db/texto_es.h"

namespace Basico {

void Actualiza_Series() {
    {
        // The inner block destroys ventas before the years are gone through. If it does not open,
        // the years are still done.
        db::Base ventas = abreBase(QStringLiteral("Ventas.mdb"));
        if (ventas.estaAbierta())
            esquema::actualizaSeriesVentas(ventas);
    }
    recorreAnos(2000, anoActual(), [](int, db::Base& base) { esquema::actualizaSeriesAno(base); });
}

}  // namespace Basico

namespace esquema {

void actualizaSeriesVentas(db::Base& ventas) {
    const Cambios& cambios = ventasSeries();
    aplica(ventas, {cambios.at(0)});
    // Stays false when the table was already there. The UPDATE below has no WHERE, so on a later
    // run it would wipe the series the counters have since been given.
    bool creada = false;
    db::crearTabla(ventas, cambios.at(1).tabla, &creada);
    // A series table made now: the blank series, and every counter in it.
    if (creada) {
        const Semilla& s = cambios.at(1).semillas.first();
        inserta(ventas, cambios.at(1).tabla.nombre, s.columnas, s.valores);
        // Tried and ignored, as every change of the upgrade.
        (void)ventas.ejecuta(QStringLiteral("UPDATE Contadores SET Serie = ''"));
    }
}

void actualizaSeriesAno(db::Base& base) {
    const Cambios& cambios = anoSeries();
    for (const Cambio& c : cambios) {
        // The column has to exist before the UPDATE names it. Just the Null rows are filled, so
        // series already set survive repeated runs.
        db::anadirColumnasQueFalten(base, c.tabla);
        if (base.existeTabla(c.tabla.nombre))
            (void)base.ejecuta(QStringLiteral("UPDATE ") + db::comillas(c.tabla.nombre) +
                               QStringLiteral(" SET Serie = '' WHERE Serie IS NULL"));
    }
}

}  // namespace esquema
