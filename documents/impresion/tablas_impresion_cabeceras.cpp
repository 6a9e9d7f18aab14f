// The headers of the article and labour tables: a caption band per column
// (shaded in the shaded styles, with rounded ends on the article table in
// the smoothed style), optional column frames down to the table bottom,
// and the printing position left at the top of the first row.

#include "core/basico/fuentes_impresion.h"
#include "documents/impresion/tablas_impresion.h"
#include "documents/impresion/trabajo_impresion.h"
#include "platform/printer/impresora.h"

namespace impresionDocumento {

namespace {

const QString kDatosLineas = QStringLiteral("Datos líneas");
constexpr impresion::Color kGrisClaro = 0xC0C0C0;
// Angles in radians, a quarter and three quarters of a turn; they bound the half circles that tapa
// outlines.
constexpr double kMedioPi = 1.5708;
constexpr double kTresMediosPi = 4.7124;

// The last column of each header carries width 0, because its right side is taken from the table's
// edge.
struct Columna {
    QString elemento;
    double ancho;
    QString rotulo;
};

struct Colores {
    std::optional<impresion::Color> linea;  // none: the colour text is no number
    impresion::Color sombra = 0;
};

// The shading colour is read back from the printer once its element's font is set, so that font
// stays in force: callers must set their own before measuring or printing text.
Colores colores(Trabajo& t) {
    Colores c;
    if (const auto n = fuentesImpresion::colorDeTexto(t.color(kDatosLineas, QStringLiteral("Líneas de la tabla"))))
        c.linea = impresion::Color(*n);
    t.fuente(kDatosLineas, QStringLiteral("Sombreado de la tabla"));
    c.sombra = t.p.ForeColor();
    return c;
}

// Without a colour no box is drawn at all; no default steps in.
void caja(impresion::Impresora& p, double x1, double y1, double x2, double y2, std::optional<impresion::Color> c) {
    if (c)
        p.Line(x1, y1, x2, y2, *c, impresion::Trazo::Caja);
}

// The caption centred on the column, 0.2 x h below the top.
void rotulo(Trabajo& t, const QString& texto, double izq, double der, double arriba, double h) {
    impresion::Impresora& p = t.p;
    // In a column from 3 to 7 cm, a 2 cm caption starts at 3 + (4 - 2) / 2 = 4. One wider than its
    // column sticks out equally on both sides.
    p.setCurrentX(izq + ((der - izq) - p.TextWidth(texto)) / 2);
    p.setCurrentY(arriba + 0.2 * h);
    if (!t.Es_Preimpreso())
        p.Print(texto);
}

// A rounded end of the band: a disc in the shading colour, its outer half
// outlined in black, and the band's edges redrawn across the table.
void tapa(Trabajo& t, double x, double arriba, double fondo, double r, impresion::Color sombra, bool izquierda,
          double otroExtremo) {
    impresion::Impresora& p = t.p;
    p.setFillStyle(impresion::Relleno::Solido);
    p.setFillColor(sombra);
    p.Circle(x, arriba + r, r, kGrisClaro);
    // The fill goes transparent before the arc, so that only an outline is drawn over the disc,
    // and it stays so for the column boxes that follow.
    p.setFillStyle(impresion::Relleno::Transparente);
    if (izquierda)
        p.Circle(x, arriba + r, r, impresion::Color(0), kMedioPi, kTresMediosPi);
    else
        p.Circle(x, arriba + r, r, impresion::Color(0), kTresMediosPi, kMedioPi);
    p.Line(x, arriba, otroExtremo, arriba);
    p.Line(x, fondo, otroExtremo, fondo);
}

// The first row's top: below the last column's band, the gap and half a
// line of the "Total (reseña)" font.
void bajaAFilas(Trabajo& t, double fondoBanda) {
    impresion::Impresora& p = t.p;
    // With a 0.4 cm line and a 0.1 cm gap, the first row starts 0.56 + 0.1 + 0.2 = 0.86 cm below
    // the header's top. The half line is measured in the font in force, so this must run right
    // after the column loop.
    p.setCurrentY(fondoBanda + t.n("txtSep"));
    p.setCurrentY(p.CurrentY() + 0.5 * p.TextHeight(QStringLiteral("A")));
}

}  // namespace

// The header starts at the current Y, which the caller sets. With boColumnas_Completas false the
// frames down to the table bottom are left out: Imprime_Lineas asks for that when labour rows
// follow, and closes the columns itself with Imprime_Rayas_Columnas once it knows how far the rows
// reached.
void Imprime_Cabecera_Lineas(Trabajo& t, bool boColumnas_Completas) {
    impresion::Impresora& p = t.p;
    const Colores c = colores(t);
    p.setFillStyle(impresion::Relleno::Transparente);
    const double L = t.n("txtLinIniX");
    const double R = L + t.n("txtLinAncho");
    const double arriba = p.CurrentY();
    const double fondo = t.fondoTabla();
    const bool pre = t.Es_Preimpreso();
    // The Total column takes what the others leave: with L = 1, a table 19 wide and five widths
    // adding up to 16, it runs from 17 to 20.
    const Columna columnas[] = {
        {QStringLiteral("Código (reseña)"), t.n("txtCodAncho"), t.t("txtResCodigo")},
        {QStringLiteral("Concepto (reseña)"), t.n("txtConceptoAncho"), t.t("txtResConcepto")},
        {QStringLiteral("Cantidad (reseña)"), t.n("txtCantidadAncho"), t.t("txtResCantidad")},
        {QStringLiteral("Importe (reseña)"), t.n("txtImporteAncho"), t.t("txtResImporte")},
        {QStringLiteral("Descuento (reseña)"), t.n("txtDescuentoAncho"), t.t("txtResDescuento")},
        {QStringLiteral("Total (reseña)"), 0, t.t("txtResTotal")},
    };
    double izq = L, radio = 0, fondoBanda = arriba;
    for (int i = 0; i < 6; ++i) {
        const Columna& col = columnas[i];
        t.fuente(kDatosLineas, col.elemento);
        const bool ultima = i == 5;
        const double der = ultima ? R : izq + col.ancho;
        if (ultima)
            t.Borde_Derecho_Tabla = R;
        // Frame, shading, band outline and caption go in this order, since the filled box would
        // cover whatever was drawn in the band before it.
        if (boColumnas_Completas && !pre)
            caja(p, izq, arriba, der, fondo, c.linea);
        const double h = p.TextHeight(QStringLiteral("A"));
        // The band holds the caption's line plus 0.2 of a line above and below: a 0.4 cm line
        // gives 0.56 cm. Each column measures its own font, and the last one decides where the
        // rows start.
        fondoBanda = arriba + 1.4 * h;
        if (t.Es_Recuadro() && !pre)
            p.Line(izq, arriba, der, fondoBanda, c.sombra, impresion::Trazo::CajaLlena);
        if (!pre)
            caja(p, izq, arriba, der, fondoBanda, i == 4 ? std::optional(p.ForeColor()) : c.linea);
        rotulo(t, col.rotulo, izq, der, arriba, h);
        if (t.Es_Recuadro_Suavizado()) {
            // The rounded ends' rules run along the band only, from one
            // edge of the table to the other.
            if (i == 0) {
                // Half the band's height, so the disc touches both edges: 0.28 cm for a 0.56 cm
                // band. The right end reuses this value.
                radio = (fondoBanda - arriba) / 2;
                tapa(t, L, arriba, fondoBanda, radio, c.sombra, true, R);
            } else if (ultima) {
                tapa(t, R, arriba, fondoBanda, radio, c.sombra, false, L);
            }
        }
        izq = der;
    }
    bajaAFilas(t, fondoBanda);
}

// Code and concept share one column here, matching Imprime_Linea_Obra, which lays the labour name
// across both widths. The frames reach the table bottom on each call, with no switch to leave them
// out.
void Imprime_Cabecera_Obra(Trabajo& t) {
    impresion::Impresora& p = t.p;
    const Colores c = colores(t);
    p.setFillStyle(impresion::Relleno::Transparente);
    // Replaces the shading font left by colores; the loop then sets fonts only from the second
    // column on.
    t.fuente(kDatosLineas, QStringLiteral("Concepto (reseña)"));
    const double L = t.n("txtLinIniX");
    const double R = L + t.n("txtLinAncho");
    const double arriba = p.CurrentY();
    const double fondo = t.fondoTabla();
    const bool pre = t.Es_Preimpreso();
    const Columna columnas[] = {
        {QStringLiteral("Concepto (reseña)"), t.n("txtCodAncho") + t.n("txtConceptoAncho"), t.t("txtResMObra")},
        {QStringLiteral("Cantidad (reseña)"), t.n("txtCantidadAncho"), t.t("txtResHorasMObra")},
        {QStringLiteral("Importe (reseña)"), t.n("txtImporteAncho"), t.t("txtResPHoraMObra")},
        {QStringLiteral("Descuento (reseña)"), t.n("txtDescuentoAncho"), t.t("txtResDtoMObra")},
        {QStringLiteral("Total (reseña)"), 0, t.t("txtResTotalMObra")},
    };
    double izq = L, fondoBanda = arriba;
    for (int i = 0; i < 5; ++i) {
        const Columna& col = columnas[i];
        if (i > 0)
            t.fuente(kDatosLineas, col.elemento);
        const bool ultima = i == 4;
        const double der = ultima ? R : izq + col.ancho;
        if (ultima)
            t.Borde_Derecho_Tabla = R;
        const double h = p.TextHeight(QStringLiteral("A"));
        fondoBanda = arriba + 1.4 * h;
        if (!pre)
            caja(p, izq, arriba, der, fondo, c.linea);
        if (t.Es_Recuadro() && !pre)
            p.Line(izq, arriba, der, fondoBanda, c.sombra, impresion::Trazo::CajaLlena);
        if (!pre)
            caja(p, izq, arriba, der, fondoBanda, c.linea);
        rotulo(t, col.rotulo, izq, der, arriba, h);
        izq = der;
    }
    bajaAFilas(t, fondoBanda);
}

// Draws the frames that Imprime_Cabecera_Lineas left out. The current Y is the bottom edge, so the
// caller must place it first: Imprime_Lineas moves it to the table bottom before a page break.
void Imprime_Rayas_Columnas(Trabajo& t) {
    impresion::Impresora& p = t.p;
    if (t.Es_Preimpreso())
        return;
    // The position is put back after the boxes because the table that follows starts from the
    // current Y.
    const double x0 = p.CurrentX(), y0 = p.CurrentY();
    const double L = t.n("txtLinIniX");
    const double T = t.n("txtLinIniY");
    const double R = L + t.n("txtLinAncho");
    const double anchos[] = {t.n("txtCodAncho"), t.n("txtConceptoAncho"), t.n("txtCantidadAncho"),
                             t.n("txtImporteAncho"), t.n("txtDescuentoAncho")};
    p.setFillStyle(impresion::Relleno::Transparente);
    double izq = L;
    for (double a : anchos) {
        p.Line(izq, T, izq + a, y0, std::nullopt, impresion::Trazo::Caja);
        izq += a;
    }
    // The Total box, from the discount column's right side to the table's edge.
    p.Line(izq, T, R, y0, std::nullopt, impresion::Trazo::Caja);
    p.setCurrentX(x0);
    p.setCurrentY(y0);
}

}  // namespace impresionDocumento
