/*
 * Draws the top of a printed page through the job's printer, taking positions, captions and show
 * or hide marks from the layout by key, and the values from the document and its party. Text
 * widths depend on the font in effect, so the order of choosing a font, measuring and printing
 * matters throughout. The client lines are printed once to learn their bounds, then framed and
 * printed again. On preprinted paper the logo, the company texts, the title and the client frame
 * are left out.
 */
#include "documents/impresion/bloques_impresion.h"

#include "core/basico/ajuste_texto.h"
#include "core/datos/rutas.h"
#include "documents/impresion/trabajo_impresion.h"
#include "platform/files/imagenes.h"
#include "platform/printer/impresora.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace impresionDocumento {

namespace {

const QString kDocumento = QStringLiteral("Datos documento");
const QString kCliente = QStringLiteral("Datos cliente");
const QString kTecnicos = QStringLiteral("Datos tecnicos");

void situa(impresion::Impresora& p, double x, double y) {
    p.setCurrentX(x);
    p.setCurrentY(y);
}

}  // namespace

QString numeroImpreso(const documentos::Documento& doc, bool serieImpresa) {
    // A text number is final: the series is not added to it even when serieImpresa is set.
    // Otherwise number 27 of series A prints as "27 A", or as "27" without the series.
    if (!doc.numeroTexto.isEmpty())
        return doc.numeroTexto;
    QString n = QString::number(doc.numero);
    if (serieImpresa)
        n += u' ' + doc.serie;
    return n;
}

QString telefonos(const QString& Tfno, const QString& Tfno2, const QString& Movil) {
    QString t = Tfno;
    for (const QString& otro : {Tfno2, Movil}) {
        if (otro.isEmpty())
            continue;
        // The slash goes in only when something precedes it, so an empty first number with "600"
        // and "700" after it gives "600/700", with no leading slash.
        if (!t.isEmpty())
            t += u'/';
        t += otro;
    }
    return t;
}

// --- Company block and page footer -----------------------------------------------

void Imprime_Datos_Empresa(Trabajo& t) {
    impresion::Impresora& p = t.p;
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    const QString logo = t.t("lblRuta");
    // A blank path is not looked up at all; it gives a null image, which the next test skips.
    const QImage imagen = logo.trimmed().isEmpty() ? QImage() : ficheros::leeImagen(Basico::Ruta_Fichero(logo));
    // A marked chLogo hides the logo. The marks of the client lines work the other way round:
    // there a marked box shows the line.
    if (!imagen.isNull() && !t.marca("chLogo") && !t.Es_Preimpreso())
        p.PaintPicture(imagen, t.n("txtLogoIniH"), t.n("txtLogoIniY"), t.n("txtLogoAncho"), t.n("txtLogoAlto"));
    t.fuente(QString(), QStringLiteral("Datos empresa"));
    // The company text stands at whole centimetres, halves to the even one.
    if (!t.Es_Preimpreso())
        Basico::Imprime_En_Posicion(std::nearbyint(t.n("txtEmpresaIniX")), std::nearbyint(t.n("txtEmpresaIniY")),
                                    t.t("txtEmpresa"));
    const double ancho = p.ScaleWidth() - 3;
    const int lineas = Basico::Imprime_Texto_Ajustado(t.t("txtPie"), ancho, 1.5);
    // The footer is placed from the bottom up: 3 lines of height 0.4 at 1.5 spacing start 1.8
    // above the page end. The number of lines must therefore be known before the footer is placed.
    p.setCurrentY(p.ScaleHeight() - 1.5 * p.TextHeight(QStringLiteral("A")) * lineas);
    if (!t.Es_Preimpreso()) {
        t.fuente(QString(), QStringLiteral("Pie de página"));
        Basico::Imprime_Texto_Recuadro(t.t("txtPie"), ancho, 1.5);
    }
}

// --- Document block ----------------------------------------------------------------

namespace {

// One line of the client block: the first four fields are layout keys, the next two name the font
// elements of caption and value, and valor is the text itself.
struct LineaCliente {
    const char* mostrar;
    const char* resena;
    const char* x;
    const char* y;
    QString elementoResena;
    QString elementoValor;  // "" keeps the caption's element, bold off
    QString valor;
};

struct Limites {
    double izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
};

// The name must stay first: pasadaCliente wraps the line at index 0 and starts the bounds from it.
// The order of the others decides only the order of drawing, as each has its own place.
QList<LineaCliente> lineasCliente(const Trabajo& t) {
    const documentos::Tercero& c = t.tercero;
    return {
        {"chNombre", "txtResNombre", "txtNombreIniX", "txtNombreIniY", QStringLiteral("Nombre (reseña)"),
         QStringLiteral("Nombre"), c.Nombre},
        {"chDireccion", "txtResDireccion", "txtDireccionIniX", "txtDireccionIniY", QStringLiteral("Dirección (reseña)"),
         QStringLiteral("Dirección"), c.Calle},
        {"chPoblacion", "txtResPoblacion", "txtPoblacionIniX", "txtPoblacionIniY",
         QStringLiteral("Población (reseña)"), QStringLiteral("Población"), c.Poblacion},
        {"chProvincia", "txtResProvincia", "txtProvinciaIniX", "txtProvinciaIniY",
         QStringLiteral("Provincia (reseña)"), QStringLiteral("Provincia"), c.CPostal + u' ' + c.Provincia},
        {"chCif", "txtResCif", "txtCifIniX", "txtCifIniY", QStringLiteral("CIF (reseña)"), QStringLiteral("CIF"),
         c.DNI},
        {"chTfno", "txtResTfno", "txtTfnoIniX", "txtTfnoIniY", QStringLiteral("Teléfono (reseña)"), QString(),
         telefonos(c.Tfno, c.Tfno2, c.Movil)},
    };
}

// One pass over the client lines; answers the bounds they cover.
Limites pasadaCliente(Trabajo& t) {
    impresion::Impresora& p = t.p;
    const bool pre = t.Es_Preimpreso();
    const QList<LineaCliente> lineas = lineasCliente(t);
    // The widest caption, each measured in its own font, sets one offset for the values. Captions
    // of 1.6 and 2.1 put the values 2.1 to the right of each line's x. On preprinted paper it
    // stays 0 and the values start at x.
    double w = 0;
    if (!pre)
        for (const LineaCliente& l : lineas) {
            t.fuente(kCliente, l.elementoResena);
            w = std::max(w, p.TextWidth(t.t(l.resena) + u' '));
        }
    Limites b;
    for (int i = 0; i < lineas.size(); ++i) {
        const LineaCliente& l = lineas[i];
        const bool primera = i == 0;
        t.fuente(kCliente, l.elementoResena);
        const double x = t.n(l.x), y = t.n(l.y);
        situa(p, x, y);
        // The first line seeds the bounds; starting the minimum from the zeros in Limites would
        // pin the frame to the page corner.
        b.izquierda = primera ? x : std::min(b.izquierda, x);
        b.arriba = primera ? y : std::min(b.arriba, y);
        if (l.elementoResena == QStringLiteral("Dirección (reseña)"))
            p.setFontBold(true);
        // A hidden line prints nothing, yet its place and the width of its value still count in
        // the bounds.
        const bool mostrar = t.marca(l.mostrar);
        if (mostrar && !pre)
            p.Print(t.t(l.resena));
        double vx = x + w;
        // This value follows its own caption instead of the common offset. The keys are compared
        // as text, because equal literals need not share an address.
        if (QLatin1String(l.x) == QLatin1String("txtCifIniX"))
            vx = x + p.TextWidth(t.t(l.resena) + u' ');
        double anchoValor = 0;
        if (l.elementoValor.isEmpty()) {
            p.setFontBold(false);
            anchoValor = p.TextWidth(l.valor);
        } else if (l.elementoValor == QStringLiteral("Provincia")) {
            // The width is taken in the caption's font without bold, and the value's own font is
            // set afterwards for printing.
            p.setFontBold(false);
            anchoValor = p.TextWidth(l.valor);
            t.fuente(kCliente, l.elementoValor);
        } else {
            t.fuente(kCliente, l.elementoValor);
            anchoValor = p.TextWidth(l.valor);
        }
        situa(p, vx, y);
        b.derecha = primera ? vx + anchoValor : std::max(b.derecha, vx + anchoValor);
        if (mostrar) {
            // Only the name wraps; it keeps 1 cm free at the right, and its further lines start at
            // vx, under the first one.
            if (primera)
                Basico::Parte_Texto(l.valor, p.ScaleWidth() - 1 - vx, vx);
            else
                p.Print(l.valor);
        }
        // The cursor height after printing serves as the line's bottom, so a name that wraps
        // pushes the frame down. A hidden line gives just its own y.
        const double fondo = mostrar ? p.CurrentY() : y;
        b.abajo = primera ? fondo : std::max(b.abajo, fondo);
    }
    return b;
}

// The bounds come by value, so widening them by the size of one letter on each side does not reach
// the caller.
void marcoCliente(Trabajo& t, Limites b) {
    impresion::Impresora& p = t.p;
    t.fuente(kCliente, QStringLiteral("Reseña datos cliente"));
    const double hA = p.TextHeight(QStringLiteral("A")), wA = p.TextWidth(QStringLiteral("A"));
    b.arriba -= hA;
    b.izquierda -= wA;
    b.abajo += hA;
    b.derecha += wA;
    const QString cabecera = t.t("txtResCli");
    if (t.marca("chRecCliente") && !t.Es_Preimpreso()) {
        // The top side starts after the heading plus a letter's width on either side of it, which
        // leaves a gap for the heading. Without a heading the side is drawn whole.
        const double desde = cabecera.isEmpty()
                                 ? b.izquierda
                                 : b.izquierda + p.TextWidth(QStringLiteral("A") + cabecera + QStringLiteral("A"));
        p.Line(desde, b.arriba, b.derecha, b.arriba);
        p.Line(b.derecha, b.arriba, b.derecha, b.abajo);
        p.Line(b.derecha, b.abajo, b.izquierda, b.abajo);
        p.Line(b.izquierda, b.abajo, b.izquierda, b.arriba);
    }
    // The heading straddles the top side. With a letter height of 0.5 and lines starting at 4.0,
    // the side is at 3.5 and the heading starts at 3.2. It is printed even when the frame is not.
    situa(p, b.izquierda + wA, b.arriba - 0.6 * hA);
    p.setFontBold(true);
    p.Print(cabecera);
    p.setFontBold(false);
}

}  // namespace

void Imprime_Datos_Documento(Trabajo& t) {
    impresion::Impresora& p = t.p;
    const bool pre = t.Es_Preimpreso();
    t.fuente(kDocumento, QStringLiteral("Nombre"));
    situa(p, t.n("txtTitIniX"), t.n("txtTitIniY"));
    if (!pre)
        p.Print(t.t("txtTitulo"));

    t.fuente(kDocumento, QStringLiteral("Número"));
    const double nx = t.n("txtNumeroIniX"), ny = t.n("txtNumeroIniY");
    situa(p, nx, ny);
    p.setFontBold(true);
    // Stays 0 on preprinted paper, where no caption is printed and the number takes the caption's
    // place.
    double w = 0;
    if (!pre) {
        w = p.TextWidth(t.t("txtResNumero") + u' ');
        p.Print(t.t("txtResNumero"));
    }
    situa(p, nx + w, ny);
    p.setFontBold(false);
    p.Print(numeroImpreso(t.doc, t.serieImpresa));

    t.fuente(kDocumento, QStringLiteral("Fecha (reseña)"));
    const double fx = t.n("txtFechaIniX"), fy = t.n("txtFechaIniY");
    situa(p, fx, fy);
    if (!pre) {
        p.setFontBold(true);
        p.Print(t.t("txtResFecha"));
        // Measured while the caption's bold font is still in effect; choosing the value's font
        // first would shift the date.
        situa(p, fx + p.TextWidth(t.t("txtResFecha") + u' '), fy);
    }
    t.fuente(kDocumento, QStringLiteral("Fecha"));
    p.Print(t.doc.fecha);

    // The frame can be sized only from bounds that a printing pass has measured.
    marcoCliente(t, pasadaCliente(t));
    // Printed once more over the frame, as the layouts expect.
    pasadaCliente(t);
}

// --- Technical data block ------------------------------------------------------------

namespace {

// Caption, then the value one blank after it on the same line; a long
// value wraps keeping 4 cm from the right edge.
void rotuloYValor(Trabajo& t, const QString& valor, const char* resena, const char* cx, const char* cy,
                  const QString& elResena, const QString& elValor, bool largo) {
    impresion::Impresora& p = t.p;
    const double x = t.n(cx), y = t.n(cy);
    situa(p, x, y);
    t.fuente(kTecnicos, elResena);
    p.Print(t.t(resena));
    // Measured before the value's font takes over, so the gap matches the caption as printed.
    const double w = p.TextWidth(t.t(resena) + u' ');
    t.fuente(kTecnicos, elValor);
    situa(p, x + w, y);
    if (largo)
        Basico::Parte_Texto(valor, p.ScaleWidth() - (x + w) - 4, x + w);
    else
        p.Print(valor);
}

}  // namespace

void Imprime_Datos_Tecnicos(Trabajo& t) {
    impresion::Impresora& p = t.p;
    const documentos::DatosReparacion& r = t.doc.reparacion;
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontTransparent(true);
    // A marked box hides the four device lines; the rest of the block does not depend on it.
    if (!t.marca("chAparato")) {
        // valor is a reference into the document's repair data, which outlives this local table.
        struct Aparato {
            const QString& valor;
            const char *resena, *x, *y;
            QString elResena, elValor;
        };
        const Aparato lineas[] = {
            {r.Tipo, "txtResTipo", "txtTipoIniX", "txtTipoIniY", QStringLiteral("Tipo(reseña)"), QStringLiteral("Tipo")},
            {r.NSerie, "txtResSerie", "txtSerieIniX", "txtSerieIniY", QStringLiteral("NSerie (reseña)"),
             QStringLiteral("NSerie")},
            {r.marca, "txtResMarca", "txtMarcaIniX", "txtMarcaIniY", QStringLiteral("Marca (reseña)"),
             QStringLiteral("Marca")},
            {r.Modelo, "txtResModelo", "txtModeloIniX", "txtModeloIniY", QStringLiteral("Modelo (reseña)"),
             QStringLiteral("Modelo")},
        };
        // An empty value drops its caption too, and the other lines do not move up, since each has
        // a fixed place.
        for (const Aparato& a : lineas)
            if (!a.valor.isEmpty())
                rotuloYValor(t, a.valor, a.resena, a.x, a.y, a.elResena, a.elValor, false);
    }
    // This mark ends the whole block: the fault, the accessories, the repair, the RMA and the
    // conformity text are all skipped.
    if (t.marca("chAveria"))
        return;
    if (!r.Descripcion.isEmpty()) {
        rotuloYValor(t, r.Descripcion, "txtResAveria", "txtAveriaIniX", "txtAveriaIniY",
                     QStringLiteral("Desc.Averia (reseña)"), QStringLiteral("Desc.Averia"), true);
        // The accessories have no height of their own in the layout. They start where the wrapped
        // fault text ended, so they are printed only when there is a fault text, and must come
        // straight after it.
        const double y1 = p.CurrentY();
        const double x = t.n("txtAveriaIniX");
        const QString resena = t.t("txtResMat");
        p.setCurrentX(x);
        p.setFontBold(true);
        p.Print(resena);
        const double desde = x + p.TextWidth(resena + QStringLiteral("  "));
        situa(p, desde, y1);
        p.setFontBold(false);
        Basico::Parte_Texto(r.Accesorios, p.ScaleWidth() - 4 - desde,
                            x + p.TextWidth(resena + QStringLiteral("  ")));
    }
    if (!r.Reparacion.isEmpty())
        rotuloYValor(t, r.Reparacion, "txtResRep", "txtRepIniX", "txtRepIniY", QStringLiteral("Rep.Efectuar (reseña)"),
                     QStringLiteral("Rep.Efectuar"), true);
    if (!r.RMA.isEmpty()) {
        const double x = t.n("txtRepIniX");
        p.setCurrentX(x);
        // The RMA line also takes its height from the cursor, so it lands below whatever was
        // printed last, normally the repair text. Printing anything between the two would move it.
        const double y2 = p.CurrentY();
        t.fuente(kTecnicos, QStringLiteral("Rep.Efectuar (reseña)"));
        const double w = p.TextWidth(QStringLiteral("RMA: "));
        situa(p, x, y2);
        p.Print(QStringLiteral("RMA:"));
        t.fuente(kTecnicos, QStringLiteral("Rep.Efectuar"));
        situa(p, x + w, y2);
        p.Print(r.RMA);
    }
    // An empty text prints nothing. No font is chosen here, so it comes out in whichever one the
    // lines above left in effect.
    const QString conformidad = t.t("txtConformidad");
    if (!conformidad.isEmpty()) {
        const double x = t.n("txtConformidadIniX");
        situa(p, x, t.n("txtConformidadIniY"));
        Basico::Parte_Texto(conformidad, p.ScaleWidth() - x - 4, x);
    }
}

}  // namespace impresionDocumento
