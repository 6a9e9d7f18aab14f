/*
 * Finds which invoices of a year and series exist within a range and prints them one by one.
 * facturasDe gives the numbers found and words the missing ones through huecos. preparaSalida must
 * come before imprime, as it settles the printer and, for PDF output, asks for the path that
 * imprime turns into one file per invoice.
 */
#include "documents/agrupar/facturas_serie.h"

#include "core/datos/avisos_principal.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/impresion/impresion_documento.h"
#include "platform/db/base.h"
#include "platform/printer/impresora.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/numeros.h"
#include "platform/vb/textos.h"

#include <cmath>

namespace facturasSerie {

// A null `serie` asks for the highest number over all series. A year without a database file, or
// without invoices, gives 0.
qint64 ultimaFactura(int ano, const QString* serie) {
    const QString fichero = Basico::nombreBaseAno(ano);
    if (!Basico::existeEnDatos(fichero))
        return 0;
    db::Base b = Basico::abreBase(fichero);
    const QVariant v = serie ? b.consultaValor(QStringLiteral("SELECT MAX(Numero) FROM GralFact WHERE Serie = ?"), {*serie})
                             : b.consultaValor(QStringLiteral("SELECT MAX(Numero) FROM GralFact"));
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

qint64 leeNumero(const QString& texto) {
    QString sinBlancos = texto;
    // Blanks are taken out first, so "1 234" reads as 1234.
    sinBlancos.remove(u' ');
    const double v = vb::Val(sinBlancos);
    // Tested before the conversion, so that a number beyond 32 bits becomes 0 and not a wrong
    // invoice number.
    if (!std::isfinite(v) || std::abs(v) > 2147483647.0)
        return 0;
    // Half to even, as the runtime's conversion to a whole number.
    return qint64(std::nearbyint(v));
}

// `numeros` must be in ascending order and lie within the range. With 3, 4 and 7 found between 1
// and 9 the answer is "1 a 2, 5 a 6, 8 a 9"; with a `maximo` of 2 it is "1 a 2, 5 a 6, ...".
QString huecos(const QList<qint64>& numeros, qint64 desde, qint64 hasta, int maximo) {
    QStringList piezas;
    qint64 siguiente = desde;
    auto anota = [&](qint64 a, qint64 b) {
        if (a > b)
            return;
        piezas.append(a == b ? QString::number(a) : QStringLiteral("%1 a %2").arg(a).arg(b));
    };
    for (qint64 n : numeros) {
        anota(siguiente, n - 1);
        siguiente = n + 1;
        // One piece more than allowed is enough to know that the list must be cut; that piece then
        // gives way to the dots.
        if (piezas.size() > maximo)
            break;
    }
    if (piezas.size() <= maximo)
        anota(siguiente, hasta);
    if (piezas.size() > maximo) {
        piezas = piezas.mid(0, maximo);
        piezas.append(QStringLiteral("..."));
    }
    return piezas.join(QStringLiteral(", "));
}

Intervalo facturasDe(int ano, const QString& serie, qint64 desde, qint64 hasta) {
    Intervalo r;
    const QString fichero = Basico::nombreBaseAno(ano);
    // A reversed range and a year without a file are answered like a range with no invoices,
    // before any database is opened.
    if (desde > hasta || !Basico::existeEnDatos(fichero)) {
        r.mensaje = kNingunaFactura;
        return r;
    }
    db::Base b = Basico::abreBase(fichero);
    // DISTINCT is needed by the count below, which takes each number as one invoice.
    const db::Filas f = b.consulta(
        QStringLiteral("SELECT DISTINCT Numero FROM GralFact WHERE Serie = ? AND Numero BETWEEN ? AND ? ORDER BY Numero"),
        {serie, desde, hasta});
    if (!f.ok) {
        r.mensaje = db::Resultado::de(b, QStringLiteral("No se pudieron leer las facturas del año %1").arg(ano)).completo();
        return r;
    }
    for (const db::Fila& x : f)
        r.numeros.append(x.entero(QStringLiteral("Numero")));
    if (r.numeros.isEmpty()) {
        r.mensaje = kNingunaFactura;
        return r;
    }
    // Both ends count: from 5 to 9 is five numbers, so four found means a gap. This message comes
    // together with a filled list; an empty `numeros` is what tells that there is nothing to
    // print.
    if (r.numeros.size() < hasta - desde + 1)
        r.mensaje = QStringLiteral("No existen, y no se imprimen, las facturas %1.").arg(huecos(r.numeros, desde, hasta));
    return r;
}

// "Ventas.PDF" with "12" gives "Ventas-12.pdf".
QString rutaPdfDe(const QString& ruta, const QString& sufijo) {
    QString base = ruta;
    if (base.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        base.chop(4);
    return base + u'-' + sufijo + QStringLiteral(".pdf");
}

// False only when PDF output was asked for and no path was chosen. For other destinations it is
// true with an empty path, which imprime takes as no PDF.
bool preparaSalida(QString* rutaPdf) {
    rutaPdf->clear();
    // Sent before the destination is read, so that whoever answers the signal can set the printer
    // first.
    emit avisosPrincipal::avisos().fijaImpresora();
    if (impresion::impresora().destino() != impresion::Destino::FicheroPdf)
        return true;
    *rutaPdf = ui::dialogos().ficheroGuardar(QStringLiteral("Generar fichero PDF"), QStringLiteral("Documento.pdf"),
                                             QStringLiteral("PDF (*.pdf)"));
    return !rutaPdf->isEmpty();
}

// An invoice that fails does not stop the run: its number and reason go into `mensaje`, while the
// warnings of those printed go into `aviso`.
Impresion imprime(int ano, const QString& serie, const QList<qint64>& numeros, const QString& rutaPdf) {
    Impresion r;
    QStringList fallos, avisos;
    impresion::Impresora& impresora = impresion::impresora();
    for (qint64 n : numeros) {
        const almacen::Carga c = almacen::carga(documentos::Tipo::Fact, 0, ano, serie, n);
        if (!c.encontrado) {
            // A load that worked but found nothing means the invoice is gone; otherwise the reason
            // of the failed read is given.
            fallos.append(QStringLiteral("%1 (%2)").arg(n).arg(c.resultado ? QStringLiteral("ya no existe")
                                                                           : c.resultado.texto));
            continue;
        }
        if (!rutaPdf.isEmpty())
            impresora.usaFicheroPdf(rutaPdfDe(rutaPdf, QString::number(n)));
        const impresionDocumento::Resultado p = impresionDocumento::imprime(c.doc);
        if (p.ok) {
            ++r.impresas;
            impresionDocumento::reuneAvisos(avisos, p.aviso);
        } else {
            fallos.append(QStringLiteral("%1 (%2)").arg(n).arg(p.mensaje));
        }
    }
    if (!rutaPdf.isEmpty())
        impresora.usaFicheroPdf();
    if (!fallos.isEmpty())
        r.mensaje = QStringLiteral("No se pudieron imprimir las facturas: %1.").arg(fallos.join(QStringLiteral(", ")));
    r.aviso = avisos.join(u'\n');
    return r;
}

}  // namespace facturasSerie
