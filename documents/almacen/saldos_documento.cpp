// The opening-balance cache (core/basico/saldos_cache.h) at a document's
// save and deletion: the earliest day the write touches is the earliest of
// the stored header's date and collections (before the write) and the new
// ones. The stored rows are found by number and kind alone, every series
// included: a wider choice only drops more cached rows, which are computed
// again.

#include "core/basico/anos_conexion.h"
#include "core/basico/saldos_cache.h"
#include "documents/almacen/almacen_interno.h"
#include "documents/documento/tablas_documento.h"
#include "platform/db/base.h"

namespace almacen::interno {

db::Resultado olvidaSaldos(db::Base& base, const documentos::Documento* nuevo, int anoGuardado,
                           documentos::Tipo tipo, qint64 numero) {
    QString dia;
    if (nuevo) {
        dia = Basico::diaDe(nuevo->fecha);
        for (const documentos::Cobro& c : nuevo->calendario.cobros)
            dia = Basico::primerDia({dia, Basico::diaDe(c.fecha)});
    }
    Basico::AnosConexion anos(base);
    if (numero >= 0 && anoGuardado > 0) {
        if (const auto s = anos.ano(anoGuardado)) {
            const QString gral = s->tabla(tablas::nombre(QStringLiteral("Gral"), tipo));
            const db::Filas cab = s->base->consulta(
                QStringLiteral("SELECT MIN(Fecha) FROM ") + gral + QStringLiteral(" WHERE Numero = ?"), {numero});
            const db::Filas cob = s->base->consulta(QStringLiteral("SELECT MIN(Fecha) FROM ") +
                                                        s->tabla(QStringLiteral("Cobros")) +
                                                        QStringLiteral(" WHERE ID = ? AND Nombre_Form = ?"),
                                                    {numero, documentos::codigo(tipo)});
            if (!cab.ok || !cob.ok)
                return db::Resultado::de(*s->base, QStringLiteral("No se pudieron anular los saldos guardados"));
            dia = Basico::primerDia({dia, Basico::diaDe(cab.first().valor(0).toString()),
                                      Basico::diaDe(cob.first().valor(0).toString())});
        }
    }
    return Basico::Olvida_Saldos(base, anos, dia);
}

}  // namespace almacen::interno
