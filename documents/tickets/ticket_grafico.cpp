/*
 * Draws a ticket on the current printer by moving the print position and measuring text, instead
 * of counting characters. Imprimir_Ticket_Grafico runs the job from top to bottom: it fixes the
 * ticket width, draws logo and headings, hands over to the client block and the article table, and
 * uses the base the table returns for the tax lines. All the functions share one printer object
 * with its font, scale and position, so each measurement holds only for the font set just before
 * it. Print ends the line, which is why text set side by side saves CurrentY first and puts it
 * back.
 */
#include "documents/tickets/ticket_grafico.h"

#include "core/basico/ajuste_texto.h"
#include "core/basico/conversiones.h"
#include "core/basico/estado.h"
#include "core/basico/fuentes.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "documents/tickets/ajustes_ticket.h"
#include "documents/numeracion/series.h"
#include "masters/comun/monedas.h"
#include "platform/db/base.h"
#include "platform/files/imagenes.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/numeros.h"

#include <QImage>
#include <algorithm>

namespace tickets {

namespace {

// Printed alone, it serves as a blank line in the current font.
const QString kBlanco = QStringLiteral(" ");
const QString kSangria = QStringLiteral("   ");

impresion::Impresora& impresora() {
    return impresion::impresora();
}

// Measured in the printer's current font and scale, so the order of the font calls around it
// matters.
double ancho(const QString& t) {
    return impresora().TextWidth(t);
}

// Element k of the series' fonts on the printer.
void aplica(const FuentesTicket& f, int k) {
    Basico::Aplica_Fuente_Impresora(aTipoLetra(f.Letras_Ticket[k]));
}

void negrita(bool si) {
    impresora().setFontBold(si);
}

// Caption in bold and, on the same line behind it, the value in the
// element's own font.
void campo(const FuentesTicket& f, int e, const QString& margen, double w, const QString& rotulo, const QString& valor) {
    impresion::Impresora& p = impresora();
    aplica(f, e);
    // Cut to the width while the element's own font is set, before the bold goes on.
    const QString s = Basico::Recorta_A_Ancho(rotulo, w);
    negrita(true);
    const double y = p.CurrentY();
    p.Print(margen + s);
    p.setCurrentY(y);
    // The position is measured while bold is still on, because the caption was printed in bold.
    // Putting the font back first would measure another width and misplace the value.
    p.setCurrentX(ancho(margen + s + kBlanco));
    aplica(f, e);
    p.Print(valor);
}

// Caption at the left (bold as the caller set it), amount ending at the
// ticket's right edge, on one line.
void importe(const FuentesTicket& f, int e, const QString& margen, double w, const QString& rotulo, const QString& valor) {
    impresion::Impresora& p = impresora();
    // Caption and amount share this height: printing the caption moves the position down a line,
    // so y is put back before the amount.
    const double y = p.CurrentY();
    p.Print(margen + rotulo);
    // This sets the element's own font again for the amount, so a caller that wants a bold caption
    // has to turn bold on before every call.
    aplica(f, e);
    p.setCurrentY(y);
    p.Print(Basico::Ajusta_A_Ancho(valor, ancho(margen) + w, 1));
}

}  // namespace

double Imprime_Tabla_Grafica(const documentos::Documento& doc, const AjustesTicket& a, const TablaGrafica& t) {
    impresion::Impresora& p = impresora();
    const QString& margen = t.margen;
    const QString& mt = Basico::Moneda_Trabajo;
    const bool desglose = doc.Desglose == 1;

    aplica(t.fuentes, 5);
    negrita(true);
    // The captions in the bold heading font set the widths of the units and amount columns for all
    // the rows below, even though those use another font.
    const double wB = ancho(a.resCantidad);
    const double wC = ancho(a.resImporte);
    const double barra5 = ancho(QStringLiteral("|"));
    // The concept column takes what is left. With a ticket width of 8, captions of 1.5 and 2 and a
    // bar of 0.1, wc is 4.4; the bars then stand at 4.4 and 6.0 behind the margin.
    const double wc = t.ancho - wB - wC - barra5;
    const double m5 = ancho(margen);
    double y = p.CurrentY();
    p.Print(margen + a.resDescripcion);
    p.setCurrentY(y);
    p.setCurrentX(m5 + wc);
    p.Print(u'|' + a.resCantidad);
    p.setCurrentY(y);
    p.setCurrentX(m5 + wc + wB + barra5);
    p.Print(u'|' + a.resImporte);
    aplica(t.fuentes, 6);

    // Bar and margin are measured again because the font changed from element 5 to 6; the column
    // widths stay as they were.
    const double barra = ancho(QStringLiteral("|"));
    const double m = ancho(margen);
    double base = 0;
    for (const documentos::LineaArticulo& l : doc.lineas) {
        const double U = vb::Val(l.unidades);
        const double P = vb::Val(l.precio);
        if (!t.ampliado) {
            // The height is taken before the concept is printed, so the units and amount land on
            // the concept's own line.
            y = p.CurrentY();
            p.Print(Basico::Recorta_A_Ancho(margen + l.concepto, wc));
        } else {
            const QString prefijo = t.conCodigo ? l.codigo + kBlanco : QString();
            p.Print(Basico::Recorta_A_Ancho(margen + prefijo + l.concepto, wc + wB + wC + 2 * barra));
            // Here the height is taken after the concept, so price, units and amount share the
            // second line.
            y = p.CurrentY();
            const QString precio = desglose ? monedas::Formato_Moneda_Articulo(mt, Basico::baseTicket(P)) : l.precio;
            p.Print(Basico::Ajusta_A_Ancho(precio + QStringLiteral(" x"), wc, 1));
        }
        p.setCurrentY(y);
        p.setCurrentX(m + barra + wc);
        p.Print(Basico::Ajusta_A_Ancho(l.unidades, wB, 1));

        // A total that is not a number is printed unchanged and left out of base.
        QString cifra = l.total;
        if (vb::IsNumeric(l.total)) {
            if (desglose) {
                const double neto = Basico::baseTicket(vb::Val(l.total));
                // The net amounts are summed unrounded; the caller rounds the sum once when it
                // prints it.
                base += neto;
                cifra = monedas::Formato_Moneda_Articulo(mt, neto);
            } else {
                // The amount before discount, as in the text ticket: price 10, 2 units and total
                // 18 show 20 here and -2 on the discount line.
                cifra = monedas::Formato_Moneda_Articulo(mt, P * U);
            }
        }
        p.setCurrentY(y);
        p.setCurrentX(m + wc + wB + barra);
        p.Print(Basico::Ajusta_A_Ancho(cifra, barra + wC, 1));

        // Taken from the total and price as shown, tax included.
        if (vb::Val(l.descuento.trimmed()) != 0) {
            const QString rotulo = QStringLiteral("Dto. ") + l.descuento + QStringLiteral("%:");
            // Both parts go out in one Print from the left edge. The first therefore includes the
            // margin m and reaches to the start of the amount column, and the second is as wide as
            // that column, so the discount ends under the amounts.
            p.Print(Basico::Ajusta_A_Ancho(rotulo, barra + wc + wB + m, 1) +
                    Basico::Ajusta_A_Ancho(monedas::Formato_Moneda_Articulo(mt, vb::Val(l.total) - P * U),
                                           barra + wC, 1));
        }
        if (!l.serie.isEmpty())
            p.Print(QStringLiteral("   Nº: ") + l.serie);
    }
    p.Print(kBlanco);
    return base;
}

void Imprime_Datos_Clientes_Grafico(const ClienteTicket& cliente, int caracteres) {
    if (!cliente.leido)
        return;
    impresion::Impresora& p = impresora();
    // With an "A" of 0.2 cm and 30 characters the limit is 6 cm. It depends on the font the caller
    // has set, and the three leading blanks are not counted in it.
    const double limite = ancho(QStringLiteral("A")) * caracteres;
    // Wrapped by characters on printed width; a line always takes one
    // character, so a width under one character gives one per line.
    const auto envuelve = [&](const QString& texto, bool tambienBlancos) {
        QString actual;
        for (const QChar ch : texto) {
            // The test on an empty piece guarantees progress: without it a character wider than
            // the limit would only produce empty pieces before it.
            if (!actual.isEmpty() && ancho(actual + ch) > limite) {
                if (tambienBlancos || !actual.trimmed().isEmpty())
                    p.Print(kSangria + actual);
                actual.clear();
            }
            actual += ch;
        }
        // Prints the rest left after the last cut. The name is called with false and skips blank
        // pieces; the street is called with true, so an empty but non-null street still takes a
        // line.
        if (tambienBlancos || !actual.trimmed().isEmpty())
            p.Print(kSangria + actual);
    };
    envuelve(cliente.nombre, false);
    if (!cliente.datos)
        return;
    const db::Fila& f = *cliente.datos;
    if (!f.esNulo(QStringLiteral("Dni")))
        p.Print(kSangria + f.texto(QStringLiteral("Dni")));
    if (!f.esNulo(QStringLiteral("Calle")))
        envuelve(f.texto(QStringLiteral("Calle")), true);
    QString postal = kSangria + f.texto(QStringLiteral("CPostal"));
    const bool hayPoblacion = !f.esNulo(QStringLiteral("Población"));
    if (hayPoblacion)
        postal += u'-' + f.texto(QStringLiteral("Población"));
    p.Print(postal);
    // Unlike the text ticket, the province is also printed when the town is null; it is left out
    // only when null itself or equal to the town.
    if (!f.esNulo(QStringLiteral("Provincia")) &&
        (!hayPoblacion || f.texto(QStringLiteral("Provincia")) != f.texto(QStringLiteral("Población"))))
        p.Print(kSangria + f.texto(QStringLiteral("Provincia")));
}

puertos::Resultado Imprimir_Ticket_Grafico(const documentos::Documento& doc, const FigurasVenta& figuras,
                                           const AjustesSerie& ajustes, const ClienteTicket& cliente,
                                           const QString& nombreImpresora) {
    const QString serie = doc.serie;
    TablaGrafica tabla;
    tabla.ampliado = ajustes.ampliado();
    tabla.conCodigo = ajustes.conCodigo();
    // One statement copies the fonts into the table and binds the reference to that copy.
    const FuentesTicket& fuentes = tabla.fuentes = ajustes.fuentes;
    // Without a settings file the ticket is still printed, with default values, whereas
    // componeTicket returns none.
    const AjustesTicket a = ajustes.ajustes.value_or(AjustesTicket{});
    const int caracteres = ajustes.caracteres;
    const QString& margen = tabla.margen = QString(std::max(0, ajustes.margen), u' ');
    const QString& mt = Basico::Moneda_Trabajo;
    const bool conSerie = ajustes.imprimeSerie;

    impresion::FinImpresion fin;
    {
        // Keeps the chosen printer in force until the end of this block, after EndDoc.
        const ImpresoraDeTicket elegida(nombreImpresora);
        impresion::Impresora& p = impresora();
        // The scale comes before any measuring, since widths and logo sizes are all taken in
        // centimetres.
        p.setScaleMode(impresion::Escala::Centimetros);
        aplica(fuentes, 6);
        // The width is fixed once in the font of element 6: an "A" of 0.2 cm and 40 characters
        // give 8 cm. Later elements are fitted to this same width whatever their font.
        const double w = tabla.ancho = ancho(QStringLiteral("A")) * caracteres;

        const LogoTicket& logo = ajustes.logo;
        if (!logo.ruta.isEmpty()) {
            // An image that cannot be read is passed over and the ticket goes on without it.
            const QImage imagen = ficheros::leeImagen(Basico::Ruta_Fichero_Local(logo.ruta));
            if (!imagen.isNull())
                (void)p.PaintPicture(imagen, logo.inicio, 0, logo.ancho, logo.alto);
        }
        // The text starts below the logo's set height whether or not a picture was drawn, so a
        // missing image leaves its space empty.
        p.setCurrentY(logo.alto);
        p.Print(kBlanco);

        aplica(fuentes, 1);
        p.Print(margen + Basico::Recorta_A_Ancho(a.nombreEmpresa, w));
        aplica(fuentes, 2);
        if (!a.datosEmpresa.isEmpty())
            for (const QString& d : a.datosEmpresa.split(kCrLf))
                p.Print(margen + Basico::Recorta_A_Ancho(d, w));
        p.Print(kBlanco);

        const QString trasSerie = conSerie ? kBlanco + serie : QString();
        campo(fuentes, 3, margen, w, a.resNumero, QString::number(doc.numero) + trasSerie);
        campo(fuentes, 4, margen, w, a.resFecha, doc.fecha + QStringLiteral("; ") + trasSerie);

        p.Print(kBlanco);
        // The client block wraps by the font in force, so element 7 must be set before the call.
        aplica(fuentes, 7);
        Imprime_Datos_Clientes_Grafico(cliente, caracteres);
        p.Print(kBlanco);

        double base = Imprime_Tabla_Grafica(doc, a, tabla);

        // Every amount in the working currency.
        const QString textoTotal = figuras.total.value_or(doc.totales.textoTotal);
        aplica(fuentes, 9);
        if (doc.Desglose == 1) {
            const double total = vb::Val(textoTotal);
            const QString textoBase = monedas::Formato_Moneda_Final(mt, base);
            // Read back from the printed text, so that the tax line is the total less the base as
            // shown.
            base = vb::Val(textoBase);
            const QString tasa = Basico::Numero_SQL(Basico::Tipos_Impuestos[1]);
            negrita(true);
            importe(fuentes, 9, margen, w, QStringLiteral("BASE (") + tasa + QStringLiteral("%): "), textoBase);
            // Needed again before each amount, because importe ends in the element's own font.
            negrita(true);
            importe(fuentes, 9, margen, w, Basico::Nombres_Impuestos[1] + QStringLiteral(" (") + tasa + QStringLiteral(" %):"),
                    monedas::Formato_Moneda_Final(mt, total - base));
            p.Print(kBlanco);
            negrita(true);
            importe(fuentes, 9, margen, w, a.resTotal, monedas::Formato_Moneda_Final(mt, total));
        } else {
            negrita(true);
            importe(fuentes, 9, margen, w, a.resTotal, textoTotal);
        }
        p.Print(kBlanco);

        aplica(fuentes, 10);
        negrita(false);
        // Printed for every ticket, also when nothing was tendered; the text ticket leaves these
        // two lines out in that case.
        importe(fuentes, 10, margen, w, a.resEntregado, monedas::Formato_Moneda_Final(mt, figuras.entregado));
        aplica(fuentes, 11);
        negrita(true);
        importe(fuentes, 11, margen, w, a.resDevolucion, monedas::Formato_Moneda_Final(mt, vb::Val(figuras.cambio)));

        if (!a.mensaje.isEmpty()) {
            p.Print(kBlanco);
            QString texto;
            // Every message line gets the margin and a break in front of it, so the text begins
            // with a break.
            for (const QString& l : a.mensaje.split(kCrLf))
                texto += kCrLf + margen + l;
            QString sinSaltos = texto;
            // The attendant caption is looked for in the message without breaks, so it is seen as
            // one line.
            sinSaltos.remove(kCrLf);
            const QString rotulo = resenaDependiente(sinSaltos);
            if (!rotulo.trimmed().isEmpty()) {
                const double y = p.CurrentY();
                aplica(fuentes, 12);
                negrita(true);
                p.Print(rotulo);
                p.setCurrentY(y);
                // Measured while the caption's bold is still on, so that the user's name starts
                // right behind it.
                p.setCurrentX(ancho(rotulo));
                aplica(fuentes, 12);
                p.Print(kBlanco + Basico::Usuario_Actual);
            }
            aplica(fuentes, 13);
            p.Print(margen + mensajeFinal(texto));
        }
        for (int i = 0; i < a.ultimaLinea; ++i)
            p.Print(kBlanco);
        // The job is closed while the chosen printer is still in force; the scale then goes to
        // twips before the block ends and the earlier printer returns.
        fin = p.EndDoc();
        p.setScaleMode(impresion::Escala::Twips);
    }
    if (!fin)
        return {false, fin.motivo.isEmpty() ? QStringLiteral("la impresora %1 no admitió el ticket").arg(nombreImpresora)
                                            : fin.motivo};
    return {true, {}};
}

}  // namespace tickets
