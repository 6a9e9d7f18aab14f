/*
 * Reads one year's invoices whose Envio is Null and turns a chosen set of them into the values of
 * a new receipt. The rows from pendientes carry their text already formatted; the chosen ones go
 * to agrupa, which reads the amounts back from that text. The two functions share no state, and
 * each reports failure inside what it returns, so a caller looks there before using the data.
 */
#include "money/recibos/agrupa_recibos.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "platform/db/base.h"
#include "platform/db/texto_es.h"
#include "platform/db/valores.h"
#include "platform/vb/numeros.h"

#include <cmath>

namespace recibos {

Pendientes pendientes(int ano, const QString& cliente) {
    Pendientes p;
    const QString fichero = Basico::nombreBaseAno(ano);
    p.hayBase = Basico::existeEnDatos(fichero);
    // A year without a file returns at once with hayBase false and no error set, which is how a
    // caller tells it from a year whose file has no pending invoice.
    if (!p.hayBase)
        return p;
    db::Base b = Basico::abreBase(fichero);
    const QString total = Basico::columnaDeTrabajo(QStringLiteral("TotalMon"));
    QString sql = QStringLiteral("SELECT Numero, Fecha, Cliente, ") + total +
                  QStringLiteral(" FROM GralFact WHERE Envio IS NULL");
    db::Parametros valores;
    if (!cliente.isEmpty()) {
        sql += QStringLiteral(" AND Cliente = ? COLLATE NOCASE");
        valores.append(cliente);
    }
    // The rowid settles the order between rows with the same number or with none.
    sql += QStringLiteral(" ORDER BY Numero, rowid");
    // The query runs only on an open base, and either failure gives the same message below. Rows
    // are appended as they are read, so a read that fails halfway can leave some in facturas:
    // check resultado first.
    const bool ok = b.estaAbierta() && b.paraCada(sql, valores, [&p](const db::Cursor& c) {
        FacturaPendiente f;
        f.numero = c.esNulo(0) ? QString() : QString::number(c.entero(0));
        const QDateTime d = db::fechaDe(c.valor(1));
        f.fecha = d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
        f.cliente = c.esNulo(2) ? QString() : c.texto(2);
        f.total = c.esNulo(3) ? QString() : Basico::Formato_Importe(c.real(3));
        p.facturas.append(f);
    });
    if (!ok)
        p.resultado = db::Resultado::de(b, QStringLiteral("No se pudieron leer las facturas del año %1").arg(ano));
    return p;
}

Agrupacion agrupa(const QList<FacturaPendiente>& elegidas, const QString& vencimiento) {
    Agrupacion a;
    const QString cabeza = QStringLiteral("Facturas Nº: ");
    QStringList numeros;
    double suma = 0;
    for (const FacturaPendiente& f : elegidas) {
        if (db::pliega(f.cliente) != db::pliega(elegidas.first().cliente)) {
            a.error = QStringLiteral("Las facturas elegidas son de varios clientes (%1 y %2): un recibo ha de ser "
                                     "de un solo pagador.")
                          .arg(elegidas.first().cliente, f.cliente);
            return a;
        }
        numeros.append(f.numero);
        suma += vb::Val(f.total);
    }
    QString concepto = cabeza + numeros.join(QStringLiteral(", "));
    // Exactly 255 characters still pass. The heading takes 13, which leaves 242: with five-digit
    // numbers 34 fit (34 * 5 + 33 * 2 = 236), and a 35th would need 243.
    if (concepto.size() > kLargoConcepto) {
        int caben = 0;
        QString prueba = cabeza;
        for (const QString& n : std::as_const(numeros)) {
            const QString siguiente = prueba + (caben ? QStringLiteral(", ") : QString()) + n;
            if (siguiente.size() > kLargoConcepto)
                break;
            prueba = siguiente;
            ++caben;
        }
        a.error = QStringLiteral("El concepto de %1 facturas pasaría de %2 caracteres, que es lo que admite el "
                                 "recibo; en un recibo caben %3 de estas facturas.")
                      .arg(numeros.size())
                      .arg(kLargoConcepto)
                      .arg(caben);
        return a;
    }
    a.datos.concepto = concepto;
    // Adding doubles leaves tiny remainders: 0.1 + 0.2 gives 0.30000000000000004, which becomes
    // 0.3 here.
    a.datos.importe = std::round(suma * 100) / 100;
    a.datos.vencimiento = vencimiento;
    // The guard keeps last() off an empty list. With nothing chosen, the payer and account stay
    // empty and the amount is 0.
    if (!elegidas.isEmpty()) {
        a.datos.pagador = elegidas.last().cliente;
        if (!a.datos.pagador.isEmpty())
            a.datos.cuenta = cuentaDeCliente(a.datos.pagador);
    }
    return a;
}

}  // namespace recibos
