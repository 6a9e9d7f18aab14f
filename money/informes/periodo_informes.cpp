#include "money/informes/periodo_informes.h"

#include "core/basico/estado.h"
#include "masters/comun/monedas.h"
#include "platform/db/valores.h"
#include "platform/vb/formato.h"
#include "platform/vb/numeros.h"

namespace informes {

QString sqlPeriodo() { return QStringLiteral("Fecha >= ? AND Fecha < ?"); }

db::Parametros valoresPeriodo(const Periodo& p) {
    return {db::textoFecha(p.desde), db::textoFecha(p.hasta.addDays(1))};
}

QString textoFecha(const QVariant& valor) {
    // The stored form read by its pieces: no calendar or time zone is asked
    // for each of a report's hundred thousand rows.
    if (valor.typeId() == QMetaType::QString)
        if (const std::optional<db::DiaGuardado> g = db::diaGuardado(valor.toString()); g && g->medianoche)
            return db::diaListado(valor);
    const QDateTime d = db::fechaDe(valor);
    if (d.isValid())
        return vb::Format(d);
    return valor.isNull() ? QString() : valor.toString();
}

QString textoDe(const db::Cursor& c, int columna) { return c.esNulo(columna) ? QString() : c.texto(columna); }

QString importe(double valor) { return monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, valor); }

double valorMostrado(const QString& texto) { return vb::Val(texto); }

}  // namespace informes
