/*
 * Works out till prices from sale prices and writes them to the rows of Arts. A price passes
 * through conImpuestos in double precision and then redondeaTicket, which narrows it to a Single
 * before rounding. ponPreciosTicket does this per currency for the rowids it is given and stops at
 * the first database failure; rows updated before it stay written until the caller rolls back.
 */
#include "platform/db/precios_ticket.h"

#include "platform/db/base.h"
#include "platform/files/fichero_monedas.h"
#include "platform/vb/formato.h"
#include "platform/vb/numeros.h"

#include <QtGlobal>

namespace preciosTicket {

int leeDecimales(const QString& linea) {
    return ficheros::decimalesDe(vb::Val(linea));
}

DecimalesArticulo decimalesArticuloDe(const QString& rutaMonedas) {
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(ficheros::declaracionMonedas(), rutaMonedas);
    return {ficheros::decimalesMonedas(r, ficheros::LineaMonedas::DecimalesArticulo1),
            ficheros::decimalesMonedas(r, ficheros::LineaMonedas::DecimalesArticulo2)};
}

double redondeaTicket(double precio, int decimales) {
    // The formatter is handed a Single: it writes the Single's own digits,
    // not the longer decimal expansion of its binary value.
    return vb::ValorDeFormato(float(precio), decimales);
}

QString textoTicket(double precio, int decimales) {
    return vb::FormatPuntoDecimales(float(precio), decimales);
}

double conImpuestos(double venta, double iva) {
    // Multiplying before dividing is part of the result: a rearranged formula can differ in the
    // last bit and tip a half the other way. 10 at 21 % gives 210 / 100 + 10 = 12.1.
    return venta * iva / 100 + venta;
}

std::optional<double> precioTicket(std::optional<double> venta, double iva, int decimales) {
    if (!venta)
        return std::nullopt;
    return redondeaTicket(conImpuestos(*venta, iva), decimales);
}

db::Resultado ponPreciosTicket(db::Base& base, const QList<qint64>& filas, const DecimalesArticulo& d,
                               const std::function<void(const QString& codigo)>& cambiado) {
    const QString falla = QStringLiteral("No se pudieron poner al día los precios de los tickets");
    auto opcional = [](const db::Fila& f, int i) {
        return f.esNulo(i) ? std::nullopt : std::optional<double>(f.valor(i).toDouble());
    };
    for (const qint64 fila : filas) {
        const db::Filas f = base.consulta(
            QStringLiteral("SELECT PVPMon1, PVPMon2, Iva, CBarras, PVPTickets1, PVPTickets2 FROM Arts WHERE rowid = ?"),
            {fila});
        if (!f.ok)
            return db::Resultado::de(base, falla);
        // A rowid that no longer exists is skipped, not reported as a failure.
        if (f.isEmpty())
            continue;
        const db::Fila& a = f.first();
        // A Null rate counts as 0, so the till price is then just the sale price rounded.
        const double tasa = a.esNulo(2) ? 0 : a.valor(2).toDouble();
        const std::optional<double> t1 = precioTicket(opcional(a, 0), tasa, d.moneda1);
        const std::optional<double> t2 = precioTicket(opcional(a, 1), tasa, d.moneda2);
        // A currency without a sale price counts as unchanged. A Null stored till price differs
        // from any number, so it gets filled.
        if ((!t1 || t1 == opcional(a, 4)) && (!t2 || t2 == opcional(a, 5)))
            continue;
        auto valor = [](const std::optional<double>& t) { return t ? QVariant(*t) : QVariant(); };
        // A missing price is bound as Null, and COALESCE then keeps the stored one.
        if (!base.ejecuta(QStringLiteral("UPDATE Arts SET PVPTickets1 = COALESCE(?, PVPTickets1), "
                                         "PVPTickets2 = COALESCE(?, PVPTickets2) WHERE rowid = ?"),
                          {valor(t1), valor(t2), fila}))
            return db::Resultado::de(base, falla);
        if (cambiado)
            cambiado(a.valor(3).toString());
    }
    return db::Resultado::bien();
}

}  // namespace preciosTicket
