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

QString textoFecha(const db::Cursor& c, int columna) {
    if (c.tipo(columna) == db::Cursor::Tipo::Texto)
        if (const std::optional<db::DiaGuardado> g = db::diaGuardado(c.utf8(columna)); g && g->medianoche)
            return db::diaListado(g->dia);
    return textoFecha(c.valor(columna));
}

QString textoDe(const db::Cursor& c, int columna) {
    switch (c.tipo(columna)) {
    case db::Cursor::Tipo::Nulo:
        return QString();
    case db::Cursor::Tipo::Entero:
        // The database's own text of a whole number, without asking it.
        return QString::number(c.entero(columna));
    default:
        return c.texto(columna);
    }
}

QString importe(double valor) { return monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, valor); }

int decimalesImporte() { return monedas::vigentes().decimalesTotales(Basico::Moneda_Trabajo); }

QString importe(double valor, int decimales) { return monedas::formatea(valor, decimales); }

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

double valorMostrado(const QString& texto) {
    // The texts importe() writes ("-123.45"): up to 15 digits make a whole
    // number exact in a double and their decimals a power of ten exact too,
    // so one division is the correctly rounded reading, the one Val makes.
    // Any other text is Val's.
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const QStringView t(texto);
    qsizetype i = !t.isEmpty() && t.front() == u'-' ? 1 : 0;
    const bool negativo = i == 1;
    qint64 numero = 0;
    int digitos = 0, decimales = 0;
    bool punto = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++digitos > 15)
                return vb::Val(texto);
            numero = numero * 10 + (c - u'0');
            decimales += punto;
        } else if (c == u'.' && !punto && digitos > 0) {
            punto = true;
        } else {
            return vb::Val(texto);
        }
    }
    if (digitos == 0 || (punto && decimales == 0))
        return vb::Val(texto);
    const double v = double(numero) / kPotencias[decimales];
    return negativo ? -v : v;
}

}  // namespace informes
