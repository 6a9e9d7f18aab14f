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

namespace {

bool digitos(QStringView t, qsizetype desde, qsizetype cuantos) {
    for (qsizetype i = desde; i < desde + cuantos; ++i)
        if (!t.at(i).isDigit())
            return false;
    return true;
}

}  // namespace

QString textoFecha(const QVariant& valor) {
    // The stored form read by its pieces: no calendar or time zone is asked
    // for each of a report's hundred thousand rows.
    if (valor.typeId() == QMetaType::QString) {
        const QString t = valor.toString();
        const bool dia = t.size() >= 10 && digitos(t, 0, 4) && t.at(4) == u'-' && digitos(t, 5, 2) &&
                         t.at(7) == u'-' && digitos(t, 8, 2);
        const bool sinHora = t.size() == 10 || (t.size() == 19 && QStringView(t).mid(10) == u" 00:00:00");
        if (dia && sinHora && QDate(t.left(4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt()).isValid())
            return t.mid(8, 2) + u'/' + t.mid(5, 2) + u'/' + t.left(4);
    }
    const QDateTime d = db::fechaDe(valor);
    if (d.isValid())
        return vb::Format(d);
    return valor.isNull() ? QString() : valor.toString();
}

QString textoDe(const db::Cursor& c, int columna) { return c.esNulo(columna) ? QString() : c.texto(columna); }

QString importe(double valor) { return monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, valor); }

double valorMostrado(const QString& texto) { return vb::Val(texto); }

}  // namespace informes
