/*
 * Reads a stored document and copies it into the invoice being built. leeOrigen fills an Origen
 * from the header, article and labour tables, keeping Null values as they are. copiaEnFactura then
 * appends that Origen to the invoice, and is called once per source in the order the blocks should
 * have. Article numbers pass through numeroPlano as text, while labour figures become doubles.
 */
#include "documents/agrupar/copia_factura.h"

#include "core/basico/estado.h"
#include "core/datos/rutas.h"
#include "documents/almacen/enlaces_documento.h"
#include "documents/diseno/fichero_diseno.h"
#include "documents/documento/tablas_documento.h"
#include "platform/db/base.h"
#include "platform/vb/numeros.h"

namespace agrupar {

using documentos::Documento;

Rotulos leeRotulos(bool compra, QString* aviso) {
    const QStringList l =
        diseno::rotulosAparato(compra ? QStringLiteral("ConfImpACompra.ini") : QStringLiteral("ConfImpAlb.ini"), aviso);
    // value() gives an empty text past the end of the list, so a layout with fewer than four
    // captions is accepted. The order must match the fields of Rotulos.
    return {l.value(0), l.value(1), l.value(2), l.value(3)};
}

// A true answer does not mean the document exists: with no header row it returns true and leaves
// encontrado false, so the caller has to test both. After a false answer the header fields may
// already be filled.
bool leeOrigen(db::Base& base, const QString& esquema, documentos::Tipo tipo, qint64 numero, const QString& serie,
               Origen* o) {
    *o = Origen();
    const QList<QVariant> clave = {numero, serie};
    const QString donde = QStringLiteral(" WHERE Numero = ? AND Serie = ? ORDER BY rowid");
    const db::Filas cab = base.consulta(QStringLiteral("SELECT Pago, NSerie, Marca, Modelo, Tipo, Envio FROM ") +
                                            tablas::en(esquema, tablas::nombre(QStringLiteral("Gral"), tipo)) + donde +
                                            QStringLiteral(" LIMIT 1"),
                                        clave);
    if (!cab.ok)
        return false;
    if (cab.isEmpty())
        return true;
    const db::Fila& c = cab.first();
    o->encontrado = true;
    o->pendiente = !enlaces::pasado(c.valor(QStringLiteral("Envio")));
    o->Pago = c.valor(QStringLiteral("Pago"));
    o->NSerie = c.valor(QStringLiteral("NSerie"));
    o->Marca = c.valor(QStringLiteral("Marca"));
    o->Modelo = c.valor(QStringLiteral("Modelo"));
    o->Tipo = c.valor(QStringLiteral("Tipo"));
    // The working currency picks the column pair, PVPMon1 with TotalMon1 or PVPMon2 with
    // TotalMon2; price and total must come from the same one.
    const bool moneda1 = Basico::trabajaEnMoneda1();
    const QString pvp = moneda1 ? QStringLiteral("PVPMon1") : QStringLiteral("PVPMon2");
    const QString total = moneda1 ? QStringLiteral("TotalMon1") : QStringLiteral("TotalMon2");
    const db::Filas det = base.consulta(QStringLiteral("SELECT CBarras, Concepto, Cantidad, ") + pvp + QStringLiteral(", Dto, ") +
                                            total + QStringLiteral(" FROM ") +
                                            tablas::en(esquema, tablas::nombre(QStringLiteral("Det"), tipo)) + donde,
                                        clave);
    if (!det.ok)
        return false;
    // Read by position, because the price and total columns change name with the currency. The
    // order of the SELECT must stay that of the fields of Origen::Linea, and likewise for the
    // labour below.
    for (const db::Fila& r : det)
        o->lineas.append({r.valor(0), r.valor(1), r.valor(2), r.valor(3), r.valor(4), r.valor(5)});
    const db::Filas obra = base.consulta(QStringLiteral("SELECT Nombre, Horas, Precio, Dto, Total FROM ") +
                                             tablas::en(esquema, tablas::nombre(QStringLiteral("Obra"), tipo)) + donde,
                                         clave);
    if (!obra.ok)
        return false;
    for (const db::Fila& r : obra)
        o->obra.append({r.valor(0), r.valor(1), r.valor(2), r.valor(3), r.valor(4)});
    return true;
}

QString numeroPlano(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // A whole value is written without decimals, 12.0 as "12". Others keep 15 significant
        // digits, which hides binary rounding: 0.1 + 0.2 gives "0.3".
        if (d == std::floor(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(v.toLongLong());
    default:
        return v.toString();
    }
}

namespace {

const QString kCinco = QStringLiteral("     ");

QString texto(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }
bool hay(const QVariant& v) { return v.isValid() && !v.isNull(); }

}  // namespace

void copiaEnFactura(Documento& factura, const Origen& o, const Pendiente& fila, bool compra,
                    const AjustesAgrupar& a, const Rotulos& rotulos) {
    // A later source starts after one empty line, as the grid's empty last
    // row stays between the blocks of two sources.
    if (!factura.lineas.isEmpty())
        factura.lineas.append(documentos::LineaArticulo());
    // The texts go among the article lines only when the source has some. They are built all the
    // same, since the labour block uses them too.
    const bool conLineas = !o.lineas.isEmpty();
    auto lineaTexto = [&factura](const QString& t) {
        documentos::LineaArticulo l;
        l.concepto = t;
        factura.lineas.append(l);
    };

    // The first character of the stored payment method is dropped. Each source with a value
    // replaces the one before, so the last one counts; only Null keeps what the invoice had.
    if (hay(o.Pago))
        factura.formaPago = texto(o.Pago).mid(1);

    QString cabecera;
    if (a.muestra(MostrarNumero))
        cabecera += (tipoDe(fila, compra) == documentos::Tipo::Reps ? QStringLiteral("Reparación Nº: ")
                                                                     : QStringLiteral("Albarán Nº: ")) +
                    QString::number(fila.numero);
    if (a.muestra(MostrarFecha)) {
        if (!cabecera.isEmpty())
            cabecera += QStringLiteral(" - ");
        cabecera += QStringLiteral("Fecha: ") + fila.fecha;
    }
    if (!cabecera.isEmpty()) {
        cabecera = kCinco + cabecera;
        if (conLineas)
            lineaTexto(cabecera);
    }

    QString aparato;
    // Adds one piece of the appliance text. A Null value adds neither caption nor separator: with
    // no make stored, the serial number is followed directly by the model. An empty value that is
    // not Null still shows its caption.
    auto parte = [&](Mostrar m, const QString& rotulo, const QVariant& valor, bool primera) {
        if (!a.muestra(m) || !hay(valor))
            return;
        if (!primera && !aparato.isEmpty())
            aparato += QStringLiteral(" - ");
        aparato += rotulo + u' ' + texto(valor);
    };
    parte(MostrarNSerie, rotulos.serie, o.NSerie, true);
    parte(MostrarMarca, rotulos.marca, o.Marca, false);
    parte(MostrarModelo, rotulos.modelo, o.Modelo, false);
    parte(MostrarTipo, rotulos.tipo, o.Tipo, false);
    // One piece with both caption and value empty leaves a lone blank. It is cleared so that it
    // makes no line here and the isEmpty tests of the labour block see nothing to write.
    if (aparato.trimmed().isEmpty()) {
        aparato.clear();
    } else {
        aparato = kCinco + aparato;
        if (conLineas)
            lineaTexto(aparato);
    }

    // The stored line total is copied as it is, not worked out again from units, price and
    // discount.
    for (const Origen::Linea& l : o.lineas) {
        documentos::LineaArticulo x;
        x.codigo = texto(l.CBarras);
        x.concepto = texto(l.Concepto);
        x.unidades = numeroPlano(l.Cantidad);
        x.precio = numeroPlano(l.PVP);
        x.descuento = numeroPlano(l.Dto);
        x.total = numeroPlano(l.Total);
        factura.lineas.append(x);
    }

    // Without labour no text goes to the labour list, so a source that also lacks article lines is
    // not named in the invoice.
    if (o.obra.isEmpty())
        return;
    auto lineaObraTexto = [&factura](const QString& nombre) {
        Basico::Linea_Obra x;
        x.Nombre = nombre;
        factura.manoObra.append(x);
    };
    // The empty line comes only when a text follows it; with no text the labour lines follow on
    // directly.
    if (!cabecera.isEmpty() || !aparato.isEmpty())
        lineaObraTexto(QString());
    if (!cabecera.isEmpty())
        lineaObraTexto(cabecera);
    if (!aparato.isEmpty())
        lineaObraTexto(aparato);
    for (const Origen::Obra& r : o.obra) {
        Basico::Linea_Obra x;
        x.Nombre = texto(r.Nombre);
        // A Null figure becomes 0 here, whereas in an article line it becomes an empty text.
        x.Horas = r.Horas.toDouble();
        x.Precio = r.Precio.toDouble();
        x.Dto = r.Dto.toDouble();
        x.Total = r.Total.toDouble();
        factura.manoObra.append(x);
    }
}

}  // namespace agrupar
