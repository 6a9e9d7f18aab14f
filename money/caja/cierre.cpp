#include "money/caja/cierre.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "documents/documento/documento.h"
#include "money/caja/saldos.h"
#include "money/caja/vencimientos_documento.h"
#include "platform/db/base.h"

namespace cierre {

namespace {

QString totalDocumento() {
    return Basico::columnaDeTrabajo(QStringLiteral("TotalMon"));
}

QString sinBandera(const QString& pago) {
    return !pago.isEmpty() && pago.at(0).isDigit() ? pago.mid(1) : pago;
}

QStringList nombresBancos(saldos::Calculo& c, bool ordenados) {
    QStringList r;
    for (const db::Fila& f : c.lee(c.base(),
                                   ordenados ? QStringLiteral("SELECT Nombre FROM Bancos ORDER BY Nombre")
                                             : QStringLiteral("SELECT Nombre FROM Bancos ORDER BY rowid"),
                                   {}))
        if (!f.esNulo(0))
            r.append(f.valor(0).toString());
    return r;
}

}  // namespace

QString sumaMostrada(const QStringList& importes) {
    double t = 0;
    for (const QString& i : importes)
        t += i.toDouble();  // written by Formato_Importe: "." and two decimals
    return Basico::Formato_Importe(t);
}

Cierre calcula(const QDate& fecha) {
    Cierre r;
    saldos::Calculo c;
    if (!c.activa()) {
        r.resultado = c.resultado();
        return r;
    }
    const QString dia = fecha.toString(QStringLiteral("yyyyMMdd"));
    const int ano = fecha.year();
    const QString total = totalDocumento();
    const db::Parametros fechas = {fecha.toString(QStringLiteral("yyyy-MM-dd")),
                                   fecha.addDays(1).toString(QStringLiteral("yyyy-MM-dd"))};
    const QStringList bancos = nombresBancos(c, false);

    if (const auto s = c.anos().ano(ano)) {
        db::Base& b = *s->base;
        const QString enDia = QStringLiteral(" g WHERE g.Fecha >= ? AND g.Fecha < ?");
        auto sinCalendario = [&] {
            return QStringLiteral(" AND substr(g.Pago, 1, 1) = '1' AND NOT ") +
                   deudas::condicionCalendario(s->tabla(QStringLiteral("Vencimientos")), QStringLiteral("g")) +
                   QStringLiteral(" AND NOT ") +
                   deudas::condicionCalendario(s->tabla(QStringLiteral("Cobros")), QStringLiteral("g"));
        };
        struct Fuente {
            const char* tabla;
            const char* codigo;
            const char* concepto;
            QString condicion;
        };
        const QList<Fuente> fuentes = {
            {"GralFact", "Fact", "Factura nº: ", sinCalendario()},
            {"GralAlb", "Alb", "Albarán nº: ",
             QStringLiteral(" AND substr(ifnull(g.Envio, ''), 1, 4) <> 'Fact' COLLATE BINARY") +
                 sinCalendario()},
            {"GralTicket", "Ticket", "Ticket nº: ", QString()},
        };
        for (const Fuente& f : fuentes) {
            db::Parametros p = fechas;
            if (!f.condicion.isEmpty())
                p += db::Parametros{QString::fromLatin1(f.codigo), QString::fromLatin1(f.codigo)};
            for (const db::Fila& x :
                 c.lee(b,
                       QStringLiteral("SELECT g.Numero, g.Cliente, g.Pago, g.") + total + QStringLiteral(" AS T FROM ") +
                           s->tabla(QString::fromLatin1(f.tabla)) + enDia + f.condicion +
                           QStringLiteral(" ORDER BY g.Fecha, g.rowid"),
                       p))
                r.cobros.append({QString::fromUtf8(f.concepto) + x.valor(0).toString(), x.texto(QStringLiteral("Cliente")),
                                 sinBandera(x.texto(QStringLiteral("Pago"))),
                                 Basico::Formato_Importe(x.real(QStringLiteral("T")))});
        }
    }
    // Collections of the day lie in the year file of their document.
    for (int a : c.anos().anos()) {
        if (a > ano)
            break;
        const auto s = c.anos().ano(a);
        if (!s)
            continue;
        db::Base& b = *s->base;
        for (const db::Fila& x :
             c.lee(b,
                   QStringLiteral("SELECT ID, Corrector, Banco, Importe, Nombre_Form, Serie FROM ") +
                       s->tabla(QStringLiteral("Cobros")) + QStringLiteral(" WHERE Fecha = ? ORDER BY rowid"),
                   {dia})) {
            const QString kind = x.texto(QStringLiteral("Nombre_Form"));
            const QString id = x.valor(QStringLiteral("ID")).toString();
            const bool pago = x.entero(QStringLiteral("Corrector")) == -1;
            QString concepto;
            if (pago)
                concepto = QStringLiteral("Pago factura nº:") + id;
            else if (kind == QLatin1String("Fact"))
                concepto = QStringLiteral("Cobro parcial fact.") + id;
            else if (kind == QLatin1String("Alb"))
                concepto = QStringLiteral("Cobro parcial alb.") + id;
            // The kind names the header table only when it is one of ours.
            QString cliente;
            if (const auto tipo = documentos::tipoDeCodigo(kind)) {
                const db::Filas h = c.lee(
                    b,
                    QStringLiteral("SELECT Cliente FROM ") +
                        s->tabla(QStringLiteral("Gral") + documentos::codigo(*tipo)) +
                        QStringLiteral(" WHERE Numero = ? AND (Serie = ? OR (ifnull(?, '') = '' AND ifnull(Serie, '') = '')) "
                                       "ORDER BY rowid LIMIT 1"),
                    {x.valor(QStringLiteral("ID")), x.texto(QStringLiteral("Serie")), x.texto(QStringLiteral("Serie"))});
                if (!h.isEmpty())
                    cliente = h.first().texto(QStringLiteral("Cliente"));
            }
            const double importe = x.real(QStringLiteral("Importe"));
            r.cobros.append({concepto, cliente, formasPago::Devuelve_FPago(c.metodos(), x.texto(QStringLiteral("Banco"))),
                             Basico::Formato_Importe(pago ? -importe : importe)});
        }
    }
    QStringList importes;
    for (const FilaCobro& f : std::as_const(r.cobros))
        importes.append(f.importe);
    r.totalCobros = sumaMostrada(importes);

    importes.clear();
    if (const auto s = c.anos().ano(ano)) {
        for (const db::Fila& x :
             c.lee(*s->base,
                   QStringLiteral("SELECT Numero, Concepto, Banco, Cantidad, Entrada FROM ") +
                       s->tabla(QStringLiteral("Movimientos")) + QStringLiteral(" WHERE Fecha = ? ORDER BY rowid"),
                   {dia})) {
            const bool salida = x.entero(QStringLiteral("Entrada")) == 1;
            const double cantidad = x.real(QStringLiteral("Cantidad"));
            FilaMovimiento m{x.valor(QStringLiteral("Numero")).toString(), x.texto(QStringLiteral("Concepto")),
                             x.texto(QStringLiteral("Banco")), Basico::Formato_Importe(salida ? -cantidad : cantidad),
                             salida};
            importes.append(m.importe);
            r.movimientos.append(m);
        }
    }
    r.totalMovimientos = sumaMostrada(importes);

    importes.clear();
    for (const QString& banco : bancos) {
        const double inicio = c.Saldo_Inicial(dia, banco);
        const double delDia = c.Suma_Movimientos_Dia(dia, banco);
        const double comision = c.Suma_Comisiones(dia, banco);
        FilaSaldo f{banco, Basico::Formato_Importe(inicio), Basico::Formato_Importe(delDia),
                    comision != 0 ? Basico::Formato_Importe(comision) : QString(),
                    Basico::Formato_Importe(inicio + delDia - comision)};
        importes.append(f.cierre);
        r.saldos.append(f);
    }
    r.totalSaldos = sumaMostrada(importes);
    r.resultado = c.confirma();
    return r;
}

Arqueo saldosActuales(const QDate& hoy) {
    Arqueo r;
    saldos::Calculo c;
    if (!c.activa()) {
        r.resultado = c.resultado();
        return r;
    }
    const QString dia = hoy.toString(QStringLiteral("yyyyMMdd"));
    QStringList bancos = {QStringLiteral("Caja")};
    for (const QString& b : nombresBancos(c, true))
        if (b != QLatin1String("Caja"))
            bancos.append(b);
    for (const QString& b : bancos) {
        const double delDia = c.Suma_Movimientos_Dia(dia, b);
        r.filas.append({b, Basico::Formato_Importe(c.Saldo_Inicial(dia, b) + delDia)});
    }
    r.resultado = c.confirma();
    return r;
}

}  // namespace cierre
