#include "money/informes/periodo_informes.h"

#include "core/basico/conversiones.h"
#include "core/basico/estado.h"
#include "masters/comun/monedas.h"
#include "platform/db/valores.h"
#include "platform/vb/formato.h"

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

QString textoFecha(const db::Cursor& c, int columna) {
    if (c.tipo(columna) == db::Cursor::Tipo::Texto)
        if (const std::optional<db::DiaGuardado> g = db::diaGuardado(c.utf8(columna)); g && g->medianoche)
            return db::diaListado(g->dia);
    return textoFecha(c.valor(columna));
}

QString textoDe(const db::Cursor& c, int columna) {
    // The cell read once: its kind with its number or its bytes.
    const db::Cursor::Crudo v = c.crudo(columna);
    switch (v.tipo) {
    case db::Cursor::Tipo::Nulo:
        return QString();
    case db::Cursor::Tipo::Entero:
        // The database's own text of a whole number, without asking it.
        return Basico::Numero_Con(v.entero);
    case db::Cursor::Tipo::Texto:
        return v.utf8.data() ? QString::fromUtf8(v.utf8) : QString();
    default:
        return c.texto(columna);
    }
}

QString importe(double valor, double* mostrado) {
    return monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, valor, mostrado);
}

int decimalesImporte() { return monedas::vigentes().decimalesTotales(Basico::Moneda_Trabajo); }

QString importe(double valor, int decimales, double* mostrado) { return monedas::formatea(valor, decimales, mostrado); }

QString FechasDeColumna::texto(const db::Cursor& c) {
    if (c.tipo(m_columna) != db::Cursor::Tipo::Texto) {
        m_hay = false;
        return textoFecha(c, m_columna);
    }
    const QByteArrayView guardada = c.utf8(m_columna);
    if (!m_hay || guardada != QByteArrayView(m_guardada)) {
        m_guardada = guardada.toByteArray();
        m_texto = textoFecha(c, m_columna);
        m_hay = true;
    }
    return m_texto;
}

}  // namespace informes
