/*
 * Turns a period's invoices into pairs of numbered entry records. construye goes through the year
 * files, copies each row into a Factura and has registrosDeFactura make its two records, with one
 * running number across tables and years. Codes and concepts are filled and cut to fixed widths on
 * the way. numeroInicial and numeracionFuera are for the caller: construye takes its first number
 * as given and does not check that the numbering fits.
 */
#include "money/informes/asientos.h"

#include "core/datos/bases.h"
#include "platform/db/valores.h"
#include "platform/db/base.h"
#include "platform/vb/numeros.h"

#include <functional>

namespace asientos {

namespace {

// The columns read, in this order (the cursor reads them by index).
enum Columna { cNumero, cFecha, cTotal, cImporte, cIva, cRecEq };

QDate diaDe(const db::Cursor& c, int i) { return db::diaDe(c.valor(i)); }

}  // namespace

QString Rellena_Cadena(const QString& texto, QChar relleno, int ancho, bool derecha) {
    // Also keeps the count of fill characters below from being negative.
    if (texto.size() >= ancho)
        return texto;
    const QString fill(ancho - texto.size(), relleno);
    return derecha ? texto + fill : fill + texto;
}

QString codigoCuenta(const QString& codigo) {
    // "570" becomes "570000000000"; the fill only lengthens, so a longer code needs the cut.
    return Rellena_Cadena(codigo, u'0', kAnchoCodigo, true).left(kAnchoCodigo);
}

QString concepto(const Factura& f) {
    const QString texto = (f.compra ? QStringLiteral("Factura Compra nº ") : QStringLiteral("Factura Venta nº ")) +
                          QString::number(f.numero);
    // "Factura Compra nº " takes 18 of the 25 places, so a purchase number of eight digits loses
    // its last one here; the Factura field keeps it whole.
    return Rellena_Cadena(texto, u' ', kAnchoConcepto, true).left(kAnchoConcepto);
}

QList<Registro_Asiento> registrosDeFactura(const Factura& f, const Cuentas& cuentas, qint64 numero) {
    Registro_Asiento propia;
    propia.Fecha = f.fecha;
    propia.Concepto = concepto(f);
    propia.Factura = f.numero;
    propia.compra = f.compra;
    // Copied before the amounts are set, so the cash record keeps base, VAT and surcharge at 0.
    Registro_Asiento caja = propia;

    // Not rounded: 100 euros give 16638.6 pesetas.
    const double pesetas = f.total * kPesetasPorEuro;
    propia.Asien = numero;
    propia.BaseImpo = f.base * kPesetasPorEuro;
    propia.BaseEuro = f.base;
    propia.Iva = f.iva;
    propia.Recequiv = f.recargo;
    caja.Asien = numero + 1;
    caja.SubCta = codigoCuenta(cuentas.caja);
    caja.Contra = QString(kAnchoCodigo, u'0');
    if (f.compra) {
        propia.SubCta = codigoCuenta(cuentas.compras);
        propia.Contra = codigoCuenta(cuentas.ivaSoportado);
        propia.PtaDebe = pesetas;
        propia.EuroDebe = f.total;
        caja.PtaHaber = pesetas;
        caja.EuroHaber = f.total;
    } else {
        propia.SubCta = codigoCuenta(cuentas.ventas);
        propia.Contra = codigoCuenta(cuentas.ivaRepercutido);
        propia.PtaHaber = pesetas;
        propia.EuroHaber = f.total;
        caja.PtaDebe = pesetas;
        caja.EuroDebe = f.total;
    }
    return {propia, caja};
}

double numeroInicial(const QString& texto) {
    // "2.5" gives 2 and "3.5" gives 4. It stays a double so that a huge number reaches
    // numeracionFuera without overflowing an integer.
    return vb::Round(vb::Val(texto));
}

QString sqlFacturas(const QString& tabla) {
    // The date range uses the Fecha index; rowid keeps the order of entry.
    return QStringLiteral("SELECT Numero, Fecha, TotalMon2, Importe, Iva, RecEq FROM ") + tabla +
           QStringLiteral(" WHERE Fecha >= ? AND Fecha < ? ORDER BY rowid");
}

db::Parametros valoresPeriodo(const Periodo& p) {
    // The upper bound is the day after the last one, itself left out: a period up to 31 March
    // reads what is below 1 April.
    return {db::textoFecha(p.desde), db::textoFecha(p.hasta.addDays(1))};
}

Entradas construye(const Periodo& p, const Cuentas& cuentas, qint64 inicio) {
    Entradas e;
    if (!p.desde.isValid() || !p.hasta.isValid())
        return e;
    const db::Parametros valores = valoresPeriodo(p);
    qint64 numero = inicio;
    e.resultado = Basico::leeAnos(p.desde.year(), p.hasta.year(), [&](db::Base& base, int) {
        for (const bool compra : {false, true}) {
            const QString tabla = compra ? QStringLiteral("GralCompras") : QStringLiteral("GralFact");
            const bool ok = base.paraCada(sqlFacturas(tabla), valores, [&](const db::Cursor& c) {
                Factura f;
                f.compra = compra;
                f.numero = c.entero(cNumero);
                f.fecha = diaDe(c, cFecha);
                // Leaves before the number moves on, so a skipped row makes no gap in the
                // numbering.
                if (!f.fecha.isValid())
                    return;  // text in the range that is no date: not an invoice of the period
                f.total = c.real(cTotal);
                f.base = c.real(cImporte);
                f.iva = c.real(cIva);
                f.recargo = c.real(cRecEq);
                e.registros += registrosDeFactura(f, cuentas, numero);
                numero += 2;
            });
            if (!ok)
                return false;
        }
        return true;
    });
    // Records read before the failure are dropped, so part of a period never passes for the whole.
    if (!e.resultado)
        e.registros.clear();
    return e;
}

QString numeracionFuera(double inicio, qint64 cuantos) {
    if (inicio < 0)
        return QStringLiteral("El comienzo de numeración no puede ser negativo.");
    // Written as a negation so that a NaN is refused too; past this point the conversion to qint64
    // is within range.
    if (!(inicio <= double(kUltimoAsiento)))
        return QStringLiteral("El comienzo de numeración no puede pasar de %1.").arg(kUltimoAsiento);
    // 12 records from 999990 would end at 1000001; the message then offers 999988, from which the
    // last is 999999.
    const qint64 ultimo = qint64(inicio) + cuantos - 1;
    if (cuantos <= 0 || ultimo <= kUltimoAsiento)
        return QString();
    const QString texto = QStringLiteral("El periodo da %1 asientos: empezando en el %2, el último sería el %3, y los "
                                         "números de asiento no pasan de %4.")
                              .arg(cuantos)
                              .arg(qint64(inicio))
                              .arg(ultimo)
                              .arg(kUltimoAsiento);
    // From 0 to 999999 there are a million numbers; with more records than that, the start offered
    // below would be negative.
    if (cuantos > kUltimoAsiento + 1)
        return texto + QStringLiteral(" Acorte el periodo.");
    return texto + QStringLiteral(" Empiece en el %1 como mucho o acorte el periodo.").arg(kUltimoAsiento - cuantos + 1);
}

}  // namespace asientos
