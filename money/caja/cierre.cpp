/*
 * Computes the day's closing and the current balances as text rows ready to show. Both functions
 * make one saldos::Calculo, stop at once if it is not active, read everything through it and end
 * with confirma, whose answer becomes the result. Reads are not checked one by one, so a failed
 * result may come with rows already gathered, and callers must look at resultado first. In the
 * closing, each section feeds its own SumaMostrada as its rows are added.
 */
#include "money/caja/cierre.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "documents/documento/documento.h"
#include "money/caja/saldos.h"
#include "money/caja/recuento.h"
#include "platform/db/base.h"

namespace cierre {

namespace {

// Drops one leading digit and no more: "1Visa" gives "Visa", "12Visa" gives "2Visa". An empty text
// or one that starts otherwise comes back unchanged.
QString sinBandera(const QString& pago) {
    return !pago.isEmpty() && pago.at(0).isDigit() ? pago.mid(1) : pago;
}

// Null names are skipped, but empty or repeated ones stay.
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

// Amounts written as shown, and the sum of what they show.
struct SumaMostrada {
    double total = 0;
    // Adds the rounded value that Formato_Importe hands back, not the raw amount. Two amounts of
    // 1.004 show as 1.00 each and total 2.00, where the raw sum of 2.008 would show 2.01 and not
    // match the column.
    QString anade(double importe) {
        double mostrado = 0;
        QString texto = Basico::Formato_Importe(importe, &mostrado);
        total += mostrado;
        return texto;
    }
    QString texto() const { return Basico::Formato_Importe(total); }
};

}  // namespace

Cierre calcula(const QDate& fecha) {
    Cierre r;
    saldos::Calculo c;
    // On this way out the lists and the totals are empty; the totals are not even a formatted
    // zero.
    if (!c.activa()) {
        r.resultado = c.resultado();
        return r;
    }
    // Days travel as text, so 5 March 2024 is "20240305".
    const QString dia = fecha.toString(QStringLiteral("yyyyMMdd"));
    const QString siguiente = saldos::diaSiguiente(dia);
    const QStringList bancos = nombresBancos(c, false);
    SumaMostrada cobros, movimientos, saldos;
    // Calls fila for each row of each reading of one origin. The reading goes along because it
    // tells which year file the row came from, which the collections need to find their document.
    auto filas = [&](recuento::Origen o, auto&& fila) {
        for (const recuento::Lectura& l : recuento::lecturas(c.anos(), o, dia, siguiente, recuento::Forma::Filas))
            for (const db::Fila& x : c.lee(*l.sitio.base, l.sql, l.parametros))
                fila(l, x);
    };

    struct Documento {
        recuento::Origen origen;
        const char* concepto;
    };
    // This order is the order of the rows shown: invoices, delivery notes, tickets and, after the
    // loop, collections. All of them add to the same cobros, so its total is taken only after the
    // collections.
    for (const Documento& d : {Documento{recuento::Origen::Factura, "Factura nº: "},
                               Documento{recuento::Origen::Albaran, "Albarán nº: "},
                               Documento{recuento::Origen::Ticket, "Ticket nº: "}})
        filas(d.origen, [&](const recuento::Lectura&, const db::Fila& x) {
            r.cobros.append({QString::fromUtf8(d.concepto) + x.valor(QStringLiteral("Numero")).toString(),
                             x.texto(QStringLiteral("Cliente")), sinBandera(x.texto(QStringLiteral("Pago"))),
                             cobros.anade(x.real(QStringLiteral("Importe")))});
        });
    filas(recuento::Origen::Cobro, [&](const recuento::Lectura& l, const db::Fila& x) {
        const QString kind = x.texto(QStringLiteral("Nombre_Form"));
        const QString id = x.valor(QStringLiteral("ID")).toString();
        QString concepto;
        // Corrector is tested before the kind: document 15 with -1 reads "Pago factura nº:15" even
        // if its kind is "Fact". A row matching no case keeps an empty concept but is still listed
        // and added.
        if (x.entero(QStringLiteral("Corrector")) == -1)
            concepto = QStringLiteral("Pago factura nº:") + id;
        else if (kind == QLatin1String("Fact"))
            concepto = QStringLiteral("Cobro parcial fact.") + id;
        else if (kind == QLatin1String("Alb"))
            concepto = QStringLiteral("Cobro parcial alb.") + id;
        // The kind names the header table only when it is one of ours.
        QString cliente;
        if (const auto tipo = documentos::tipoDeCodigo(kind)) {
            // Looks in the year file the collection came from. A Null series and an empty one
            // count as the same, which a plain comparison would miss; that is why the series is
            // bound twice. If several headers match, the first stored one is used, and with none
            // the client stays empty.
            const db::Filas h = c.lee(
                *l.sitio.base,
                QStringLiteral("SELECT Cliente FROM ") + l.sitio.tabla(QStringLiteral("Gral") + documentos::codigo(*tipo)) +
                    QStringLiteral(" WHERE Numero = ? AND (Serie = ? OR (ifnull(?, '') = '' AND ifnull(Serie, '') = '')) "
                                   "ORDER BY rowid LIMIT 1"),
                {x.valor(QStringLiteral("ID")), x.texto(QStringLiteral("Serie")), x.texto(QStringLiteral("Serie"))});
            if (!h.isEmpty())
                cliente = h.first().texto(QStringLiteral("Cliente"));
        }
        r.cobros.append({concepto, cliente, formasPago::Devuelve_FPago(c.metodos(), x.texto(QStringLiteral("Pago"))),
                         cobros.anade(x.real(QStringLiteral("Importe")))});
    });
    r.totalCobros = cobros.texto();

    filas(recuento::Origen::Movimiento, [&](const recuento::Lectura&, const db::Fila& x) {
        // The amount is added with the sign the reading gives it. An Entrada of 1 marks the row as
        // salida.
        FilaMovimiento m{x.valor(QStringLiteral("Numero")).toString(), x.texto(QStringLiteral("Concepto")),
                         x.texto(QStringLiteral("Pago")), movimientos.anade(x.real(QStringLiteral("Importe"))),
                         x.entero(QStringLiteral("Entrada")) == 1};
        r.movimientos.append(m);
    });
    r.totalMovimientos = movimientos.texto();

    // Opening 100, day 50 and commission 2 close at 148. Only the close enters the total, and it
    // is rounded once from the raw figures, so it can differ by a cent from the cells beside it. A
    // zero commission leaves its cell blank.
    for (const QString& banco : bancos) {
        const double inicio = c.Saldo_Inicial(dia, banco);
        const double delDia = c.Suma_Movimientos_Dia(dia, banco);
        const double comision = c.Suma_Comisiones(dia, banco);
        FilaSaldo f{banco, Basico::Formato_Importe(inicio), Basico::Formato_Importe(delDia),
                    comision != 0 ? Basico::Formato_Importe(comision) : QString(),
                    saldos.anade(inicio + delDia - comision)};
        r.saldos.append(f);
    }
    r.totalSaldos = saldos.texto();
    // Must follow the last balance, so that the cache rows written on the way belong to what is
    // confirmed.
    r.resultado = c.confirma();
    return r;
}

// Unlike the close in calcula, this balance does not subtract the commission.
Arqueo saldosActuales(const QDate& hoy) {
    Arqueo r;
    saldos::Calculo c;
    if (!c.activa()) {
        r.resultado = c.resultado();
        return r;
    }
    const QString dia = hoy.toString(QStringLiteral("yyyyMMdd"));
    // "Caja" is listed even if Bancos lacks it. The comparison below is case-sensitive, so a bank
    // called "caja" would still get its own row.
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
