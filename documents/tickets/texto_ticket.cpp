/*
 * Turns a sale into one long string of CR LF lines and sends that string to a port or a Windows
 * printer. buscaClienteTicket reads the client first, so componeTicket works from values alone: it
 * takes the column widths from the caption row and lays every article, discount and total line on
 * them. Both senders cut the text back into records with registros, which relies on the text
 * ending in a line break. Imprime_LPT1 turns the records into bytes, while Imprime_Printer_Windows
 * prints them under an ImpresoraDeTicket that holds the chosen printer until the job is closed.
 */
#include "documents/tickets/texto_ticket.h"

#include "core/basico/conversiones.h"
#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "documents/numeracion/series.h"
#include "documents/tickets/ajustes_ticket.h"
#include "documents/tickets/codigos_ticket.h"
#include "masters/clientes/clientes.h"
#include "masters/comun/monedas.h"
#include "platform/db/base.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/ansi.h"
#include "platform/vb/numeros.h"

namespace tickets {

namespace {

// A limit of 0 or less means no limit, and the text comes back whole.
QString corta(const QString& t, int c) {
    return c > 0 && t.size() > c ? t.left(c) : t;
}
// Pads only and never cuts: a figure wider than its column comes out whole and makes the row
// longer.
QString aDerecha(const QString& t, int w) {
    return t.size() >= w ? t : QString(w - t.size(), u' ') + t;
}
QString rellena(const QString& t, int w) {
    return t.size() >= w ? t : t + QString(w - t.size(), u' ');
}
// The caption filled so that the figure ends at column c.
QString linea(const QString& rotulo, const QString& cifra, int c) {
    // With c = 40 and a figure of 5 characters the caption is filled to 35. A caption already
    // longer than that is kept whole, so the figure then ends beyond c.
    return rellena(rotulo, c - int(cifra.size())) + cifra;
}
QString enTrozos(const QString& t, int c) {
    // A step below 1 would never move the loop forward, so the text is returned in one piece.
    if (c < 1)
        return t;
    QStringList trozos;
    // 25 characters with c = 10 give pieces of 10, 10 and 5; words are not respected.
    for (qsizetype i = 0; i < t.size(); i += c)
        trozos.append(t.mid(i, c));
    return trozos.join(kCrLf);
}
double valor(const QString& t) {
    return vb::Val(t);
}

}  // namespace

ClienteTicket buscaClienteTicket(db::Base& ventas, const QString& nombre, const QString& tipo,
                                 const AjustesSerie& ajustes) {
    ClienteTicket c;
    c.nombre = nombre;
    // leido stays false here, which later makes componeTicket leave out the whole client block,
    // name included.
    if (!ventas.estaAbierta())
        return c;
    clientes::FilaPorNombre f = clientes::filaPorNombre(ventas, nombre);
    c.leido = f.resultado.ok;
    // The setting holds back the data of the type "Ticket" only; other types get the row whenever
    // one was found. Without it the name is still printed.
    if (f.fila && (tipo != QStringLiteral("Ticket") || ajustes.imprimeDatosCliente))
        c.datos = std::move(f.fila);
    return c;
}

QString lineasClienteTexto(const ClienteTicket& cliente, int caracteres) {
    if (!cliente.leido)
        return QString();
    QString r = enTrozos(cliente.nombre, caracteres);
    // No row: the name alone, without a line break, since the caller adds its own.
    if (!cliente.datos)
        return r;
    const db::Fila& f = *cliente.datos;
    r += kCrLf;
    if (!f.esNulo(QStringLiteral("Dni")))
        r += f.texto(QStringLiteral("Dni")) + kCrLf;
    // The break that ends the street is added with the postal line, so a null street still leaves
    // an empty line, while a null Dni leaves none.
    if (!f.esNulo(QStringLiteral("Calle")))
        r += enTrozos(f.texto(QStringLiteral("Calle")), caracteres);
    QString postal = f.texto(QStringLiteral("CPostal"));
    const bool hayPoblacion = !f.esNulo(QStringLiteral("Población"));
    if (hayPoblacion)
        postal += u' ' + f.texto(QStringLiteral("Población"));
    r += kCrLf + postal + kCrLf;
    // The province is printed only beside a town that differs from it, so a town named like its
    // province is not repeated.
    if (hayPoblacion && !f.esNulo(QStringLiteral("Provincia")) &&
        f.texto(QStringLiteral("Provincia")) != f.texto(QStringLiteral("Población")))
        r += f.texto(QStringLiteral("Provincia"));
    return r;
}

std::optional<TicketTexto> componeTicket(const documentos::Documento& doc, const FigurasVenta& figuras,
                                         const AjustesSerie& ajustes, const ClienteTicket& cliente) {
    const QString serie = doc.serie;
    const bool ampliado = ajustes.ampliado();
    const bool conCodigo = ajustes.conCodigo();
    if (!ajustes.ajustes)
        return std::nullopt;
    const AjustesTicket& a = *ajustes.ajustes;
    const int c = ajustes.caracteres;
    const QString& mt = Basico::Moneda_Trabajo;
    const bool desglose = doc.Desglose != 0;

    QString t = corta(a.nombreEmpresa, c);
    if (!a.datosEmpresa.isEmpty()) {
        QStringList datos = a.datosEmpresa.split(kCrLf);
        for (QString& d : datos)
            d = corta(d, c);
        t += kCrLf + datos.join(kCrLf);
    }
    t += kCrLf + corta(a.resNumero, c) + u' ' + QString::number(doc.numero);
    if (ajustes.imprimeSerie)
        t += u' ' + serie;
    t += kCrLf + corta(a.resFecha, c) + u' ' + doc.fecha + QStringLiteral("; ");
    t += kCrLf + kCrLf;
    // An unreadable client file leaves out the client lines and the blank
    // line after them.
    if (!doc.tercero.Nombre.trimmed().isEmpty() && cliente.leido)
        t += lineasClienteTexto(cliente, c) + kCrLf + kCrLf;

    QString c1 = corta(a.resDescripcion, c);
    const QString c2 = corta(a.resCantidad, c);
    const QString c3 = corta(a.resImporte, c);
    const int l23 = int(c2.size() + c3.size());
    // The caption row fixes the columns. With c = 40 and captions of 4 and 7 characters, l23 is 11
    // and the first caption is filled to 27: 27 + 4 + 7 and two bars make 40.
    if (c1.size() + l23 + 2 < c) {
        c1 = rellena(c1, c - l23 - 2);
    } else if (c1.size() + l23 + 2 > c) {
        // A first caption that is too long is shortened until the row is under c: in the same
        // example 30 characters drop to 26, a row of 39. At least one character of it stays.
        while (c1.size() + l23 + 2 >= c && c1.size() > 1)
            c1.chop(1);
    }
    // w1 and w2 include their bar and w3 has none, so w1 + w2 + w3 is the full row. The article
    // and discount lines below are measured with these three.
    const QString col1 = c1 + u'|', col2 = c2 + u'|', col3 = c3;
    const int w1 = int(col1.size()), w2 = int(col2.size()), w3 = int(col3.size());
    t += col1 + col2 + col3;

    double base = 0;
    for (const documentos::LineaArticulo& l : doc.lineas) {
        if (!ampliado) {
            t += kCrLf + (l.concepto.size() >= w1 ? l.concepto.left(w1) : rellena(l.concepto, w1));
        } else {
            // In the extended layout the concept may use the whole row, and price, units and
            // amount go on a second line.
            const QString texto = (conCodigo ? l.codigo + u' ' : QString()) + l.concepto;
            t += kCrLf + texto.left(w1 + w2 + w3);
            const QString precio =
                desglose ? monedas::Formato_Moneda_Articulo(mt, Basico::baseTicket(valor(l.precio))) : l.precio;
            t += kCrLf + aDerecha(precio + QStringLiteral(" x"), w1);
        }
        // Units are set one column short of w2 and the amount below gets w3 + 1, which keeps the
        // amount ending at w1 + w2 + w3 and leaves a gap before it. With w2 = 5 and w3 = 7 the
        // fields are 4 and 8.
        t += l.unidades.size() >= w2 ? l.unidades.left(w2) : aDerecha(l.unidades, w2 - 1);
        const double unidades = valor(l.unidades), precio = valor(l.precio);
        QString importe;
        // A total that is not a number is printed as it stands and adds nothing to base.
        if (vb::IsNumeric(l.total)) {
            if (desglose) {
                const double neto = Basico::baseTicket(valor(l.total));
                // Summed unrounded; rounding happens once, when the base is formatted for the
                // totals.
                base += neto;
                importe = monedas::Formato_Moneda_Articulo(mt, neto);
            } else {
                // Price times units, before the discount, because the discount gets a line of its
                // own: price 10, 2 units and total 18 show 20 here and -2 below.
                importe = monedas::Formato_Moneda_Articulo(mt, precio * unidades);
            }
        } else {
            importe = l.total;
        }
        t += aDerecha(importe, w3 + 1);
        if (valor(l.descuento.trimmed()) != 0) {
            // The caption fills the first two columns so that the discount ends under the amounts.
            const QString rotulo = rellena(QStringLiteral("Dto. ") + l.descuento + QStringLiteral("%:"), w1 + w2);
            t += kCrLf + rotulo +
                 aDerecha(monedas::Formato_Moneda_Articulo(mt, valor(l.total) - precio * unidades), w3);
        }
        if (!l.serie.isEmpty())
            t += kCrLf + QStringLiteral("Nº: ") + l.serie;
    }
    t += kCrLf;

    // The total of the sale wins over the document's own when it is given.
    const QString textoTotal = figuras.total.value_or(doc.totales.textoTotal);
    if (doc.Desglose == 1) {
        // Every figure in the working currency.
        const double total = valor(textoTotal);
        const QString textoBase = monedas::Formato_Moneda_Final(mt, base);
        // The base is read back from its printed text so that the tax is the total less the base
        // the customer sees: a printed 100 under a total of 121 leaves 21.
        base = valor(textoBase);
        t += kCrLf + linea(QStringLiteral("BASE:"), textoBase, c);
        const QString rotulo = Basico::Nombres_Impuestos[1] + QStringLiteral(" (") +
                               Basico::Numero_SQL(Basico::Tipos_Impuestos[1]) + QStringLiteral(" %):");
        t += kCrLf + linea(rotulo, monedas::Formato_Moneda_Final(mt, total - base), c) + kCrLf;
        t += kCrLf + linea(a.resTotal, monedas::Formato_Moneda_Final(mt, total), c);
    } else {
        // Without the breakdown the total is printed exactly as received, not formatted again.
        t += kCrLf + linea(a.resTotal, textoTotal, c);
    }
    if (figuras.entregado > 0) {
        t += kCrLf + kCrLf + linea(a.resEntregado, monedas::Formato_Moneda_Final(mt, figuras.entregado), c);
        t += kCrLf + linea(a.resDevolucion, monedas::Formato_Moneda_Final(mt, valor(figuras.cambio)), c);
    }
    if (!a.mensaje.isEmpty())
        t += kCrLf + kCrLf + mensajeFinal(a.mensaje);
    for (int i = 0; i < a.ultimaLinea; ++i)
        t += kCrLf;
    // This last break is required even with no feed lines: registros treats the final character as
    // an end mark and does not keep it.
    t += kCrLf;
    return TicketTexto{t, a.Opcion, a.Impresora, ajustes.serieDefecto};
}

namespace {
// The records of a ticket text: each CR ends one, LF is dropped, and the
// last character only ends the last record.
QStringList registros(const QString& texto) {
    QStringList r;
    QString actual;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar ch = texto.at(i);
        // "A", CR LF, "B", CR LF gives A and B at the two CRs, then one more empty record at the
        // closing LF because it is the last character. A text handed in here must therefore end in
        // a line break.
        if (ch == u'\r' || i == texto.size() - 1) {
            r.append(actual);
            actual.clear();
        } else if (ch != u'\n') {
            actual.append(ch);
        }
    }
    return r;
}
}  // namespace

QByteArray registrosPuerto(const QString& texto, int margen, const QByteArray& inicio) {
    // A negative margin counts as 0; a QByteArray of negative size is not wanted here.
    const QByteArray blancos(std::max(0, margen), ' ');
    QByteArray r;
    bool primero = true;
    for (const QString& reg : registros(texto)) {
        r += blancos;
        // The initialisation is added as raw bytes, outside the aAnsi conversion that the line
        // text goes through. An empty text has no records, so nothing is sent for it, not even
        // these bytes.
        if (primero)
            r += inicio;
        primero = false;
        r += vb::aAnsi(reg) + "\r\n";
    }
    return r;
}

puertos::Resultado Imprime_LPT1(const QString& texto, const QString& puerto, const AjustesSerie& ajustes,
                                const std::optional<QString>& serieDefecto) {
    const QString defecto = serieDefecto ? *serieDefecto : series::serieDefecto();
    // The initialisation is the default series' own.
    QByteArray inicio;
    // The settings in hand are used when the ticket is of the default series, which saves a second
    // reading. The margin comes from the ticket's series in either case.
    if (defecto == ajustes.serie) {
        inicio = ajustes.inicializacion();
    } else {
        aseguraFicherosSerie(defecto);
        inicio = AjustesSerie::leeFicheros(defecto).inicializacion();
    }
    return enviaAPuerto(puerto, registrosPuerto(texto, ajustes.margen, inicio));
}

ImpresoraDeTicket::ImpresoraDeTicket(const QString& nombre) {
    impresion::Impresora& p = impresion::impresora();
    // The three values are taken before the new printer is chosen, since afterwards they would
    // describe the wrong state.
    m_antes = p.DeviceName();
    m_destino = p.destino();
    m_pdf = p.rutaPdf();
    (void)p.eligeImpresora(nombre);
}

ImpresoraDeTicket::~ImpresoraDeTicket() {
    // The output choice of the main window comes back as it was.
    impresion::Impresora& p = impresion::impresora();
    (void)p.eligeImpresora(m_antes);
    // The preview or PDF choice is set after the printer, on top of it; any other destination
    // needs no further call.
    if (m_destino == impresion::Destino::VistaPrevia)
        p.usaVistaPrevia();
    else if (m_destino == impresion::Destino::FicheroPdf)
        p.usaFicheroPdf(m_pdf);
}

puertos::Resultado Imprime_Printer_Windows(const QString& texto, const QString& impresora, const AjustesSerie& ajustes) {
    const QString blancos(std::max(0, ajustes.margen), u' ');
    // Declared outside the block so that the outcome outlives the printer choice, which is undone
    // at the closing brace.
    impresion::FinImpresion fin;
    {
        // It must be a named object: a temporary would give the old printer back before the first
        // line was printed.
        const ImpresoraDeTicket elegida(impresora);
        impresion::Impresora& p = impresion::impresora();
        (void)p.setFontName(QStringLiteral("Courier New"));
        (void)p.setFontSize(10);
        for (const QString& reg : registros(texto))
            p.Print(blancos + reg);
        fin = p.EndDoc();
    }
    // The fallback message is used only when the printer layer gives no reason of its own.
    if (!fin)
        return {false, fin.motivo.isEmpty() ? QStringLiteral("la impresora %1 no admitió el ticket").arg(impresora)
                                            : fin.motivo};
    return {true, {}};
}

}  // namespace tickets
