/*
 * Prints the totals, the payment text and the remarks that close a document, at the layout's fixed
 * places. The run prepares the printer, starts the cell edges at the line table's right side,
 * draws the totals as stacked rows or as a row of cells, and ends with the two wrapped blocks.
 * Amounts arrive as ready text in the document, and an index from 0 to 4 ties each one to its
 * column. Whatever passes the page bottom is gathered as notices, returned together with the final
 * cursor height.
 */
#include "documents/impresion/cierre_impresion.h"

#include "core/basico/ajuste_texto.h"
#include "core/basico/estado.h"
#include "core/basico/fuentes_impresion.h"
#include "core/basico/impuestos.h"
#include "documents/documento/calculos_documento.h"
#include "documents/diseno/fichero_diseno.h"
#include "documents/diseno/valores_diseno.h"
#include "masters/comun/monedas.h"
#include "platform/printer/impresora.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/numeros.h"

#include <algorithm>
#include <optional>

namespace cierreImpresion {

namespace {

using impresion::Impresora;
using impresion::Trazo;

constexpr impresion::Color kGris = 0xC0C0C0;
constexpr impresion::Color kNegro = 0;
const QString kSeccion = QStringLiteral("Datos final");
const QString kBlanco = QStringLiteral(" ");
const QString kSombreados = QStringLiteral("Recuadros Sombreados");
const QString kSuavizados = QStringLiteral("Recuadros Suavizados");
const QString kPreimpreso = QStringLiteral("Pre-Impreso");

// One cell of the row of totals, from right to left. A null frame element
// means the font in effect with bold switched on; a null caption element,
// the frame's font.
struct Columna {
    // Key of the layout mark that, when set, leaves the column out.
    const char* oculta;
    const char* ancho;
    const char* rotulo;
    const char* letraMarco;
    const char* letraRotulo;
    const char* letraImporte;
    // Switches bold off after the amount's font is chosen, overriding what the layout says.
    bool sinNegritaImporte;
    // The rate goes with the caption, or with the amount on preprinted paper, where captions are
    // not printed.
    bool conTasa;
    bool conSimbolo;
};

// The position in this table is the index that importe and tasa switch on, and that verticales
// stores in its rows. Reordering it means changing all three. The order is also that of drawing,
// from the right edge to the left.
const Columna kColumnas[] = {
    {"chTTotal", "txtTTotalAncho", "txtResTTotal", "Total (reseña)", "Total", "Total", true, false, true},
    {"chRet", "txtRetAncho", "txtResRet", "Retención (reseña)", nullptr, "Retención", true, true, false},
    {"chImp2", "txtImp2Ancho", "txtResImp2", nullptr, nullptr, "Impuesto 2 (reseña)", false, true, false},
    {"chImp1", "txtImp1Ancho", "txtResImp1", "Impuesto 1 (reseña)", nullptr, "Impuesto 1", false, true, false},
    {"chBase", "txtBaseAncho", "txtResBase", "Base imponible (reseña)", nullptr, "Base imponible", false, false,
     false},
};

class Cierre {
public:
    // Members are initialised in the order they are declared, and caja reads m_d, so m_d must stay
    // declared before m_fondo. When the caller passes no fonts, they are read for the document's
    // kind and series.
    explicit Cierre(const Entrada& e)
        : m_p(impresion::impresora()), m_doc(e.doc), m_d(e.diseno),
          m_fuentes(e.fuentes ? *e.fuentes : fuentesImpresion::Fuentes(e.doc.codigoTipo(), e.doc.serie)),
          m_estilo(e.diseno.estilo()),
          m_derecha(e.izquierdaTabla + e.anchoTabla),
          m_fondo(caja("txtLinIniY") + caja("txtLinAlto")) {}

    Salida imprime();

private:
    double caja(const char* nombre) const { return m_d.numero(QString::fromUtf8(nombre)); }
    QString texto(const char* nombre) const { return m_d.texto(QString::fromUtf8(nombre)); }
    bool marcada(const char* nombre) const { return m_d.marcada(QString::fromUtf8(nombre)); }
    bool preimpreso() const { return m_estilo == kPreimpreso; }
    double alto() const { return m_p.TextHeight(); }
    void letra(const char* elemento) {
        m_fuentes.fija(kSeccion, QString::fromUtf8(elemento));
    }
    void en(double x, double y, const QString& t) {
        m_p.setCurrentX(x);
        m_p.setCurrentY(y);
        m_p.Print(t);
    }
    // A text at a fixed place that passes the page bottom is told, once.
    void cabe(double abajo) {
        // The tiny margin keeps a text that ends exactly on the edge from being reported because
        // of rounding.
        if (abajo > m_p.ScaleHeight() + 1e-9)
            avisa(kNoCabe);
    }
    void avisa(const QString& aviso) {
        if (!m_avisos.contains(aviso))
            m_avisos.append(aviso);
    }
    // The amount and rate texts of a column as the window shows them.
    QString importe(int i) const;
    QString tasa(int i) const;

    void horizontales();
    void columna(const Columna& c, int i);
    void otraMoneda();
    void extremos();
    void verticales();
    void bloque(double x, double y, double ancho, const QString& rotulo, const QString& contenido,
                const QString& que);

    // The object keeps references to the printer, the document and the layout, so it must not
    // outlive the entry it was built from.
    Impresora& m_p;
    const documentos::Documento& m_doc;
    const diseno::ValoresDiseno& m_d;
    const fuentesImpresion::Fuentes m_fuentes;  // read once for the block
    const QString m_estilo;
    const double m_derecha;  // the line table's right edge
    const double m_fondo;    // the bottom of its frame, as laid out
    QString m_simbolo;

    // Cells: the current column's edges, the row's extent, the band bottom.
    double m_izq = 0, m_der = 0, m_masIzq = 0, m_masDer = 0;
    // Empty until a cell has been drawn, which is how extremos knows whether there is a band.
    std::optional<double> m_finBanda;
    QStringList m_avisos;
};

// The index follows kColumnas, from 0 for the total to 4 for the base, which the default case
// answers.
QString Cierre::importe(int i) const {
    const documentos::Totales& t = m_doc.totales;
    switch (i) {
    case 0: return t.textoTotal;
    case 1: return t.textoRetencion;
    case 2: return t.textoRecargo;
    case 3: return t.textoIva;
    default: return t.textoBase;
    }
}

// The total and the base have no rate and give an empty text.
QString Cierre::tasa(int i) const {
    switch (i) {
    case 1: return documentos::textoTasa(m_doc.porcRetencion);
    case 2: return documentos::textoTasa(m_doc.porcRecargo);
    case 3: return documentos::textoTasa(m_doc.porcIva);
    default: return QString();
    }
}

void Cierre::columna(const Columna& c, int i) {
    // Each cell starts where the previous one ended. From a right edge at 20, widths of 3 and then
    // 2 give cells from 17 to 20 and from 15 to 17.
    m_der = m_izq;
    m_izq = m_der - caja(c.ancho);

    if (c.letraMarco)
        letra(c.letraMarco);
    else
        m_p.setFontBold(true);
    const double h = alto();
    cabe(m_fondo + 2.8 * h);
    if (!preimpreso()) {
        m_p.Line(m_der, m_fondo, m_izq, m_fondo + 2.8 * h, std::nullopt, Trazo::Caja);
        // The grey fill goes before the outline of the caption band, which would otherwise be
        // painted over.
        if (m_estilo == kSombreados || m_estilo == kSuavizados)
            m_p.Line(m_der, m_fondo, m_izq, m_fondo + 1.4 * h, kGris, Trazo::CajaLlena);
        m_p.Line(m_der, m_fondo, m_izq, m_fondo + 1.4 * h, std::nullopt, Trazo::Caja);
    }
    m_finBanda = m_fondo + 1.4 * h;

    if (c.letraRotulo)
        letra(c.letraRotulo);
    const QString rot = texto(c.rotulo);
    const QString pct = tasa(i);
    const QString parteTasa = QStringLiteral("(") + pct + QStringLiteral("%)");
    // Centring uses the caption with its rate: in a cell from 14 to 18, a text 3 wide starts at
    // 14.5. A zero rate is not printed, but its width still counts, so the bare caption stands a
    // little to the left.
    const QString medido = c.conTasa ? rot + parteTasa : rot;
    m_p.setCurrentX((m_izq + m_der - m_p.TextWidth(medido)) / 2);
    m_p.setCurrentY(m_fondo + 0.2 * alto());
    if (!preimpreso())
        m_p.Print(c.conTasa && vb::Val(pct) != 0 ? medido : rot);

    letra(c.letraImporte);
    if (c.sinNegritaImporte)
        m_p.setFontBold(false);
    const QString amt = importe(i);
    const QString conSimbolo = amt + kBlanco + m_simbolo;
    const QString medida = c.conSimbolo ? conSimbolo : amt;
    QString impreso = medida;
    // Preprinted paper shows the rate after the amount. Centring still uses the amount alone, so
    // the rate runs on to its right.
    if (preimpreso() && c.conTasa)
        impreso = amt + QStringLiteral(" (") + pct + QStringLiteral("%)");
    m_p.setCurrentX((m_izq + m_der - m_p.TextWidth(medida)) / 2);
    m_p.setCurrentY(m_fondo + 1.6 * alto());
    // An amount read as zero leaves its cell drawn but empty.
    if (vb::Val(amt) != 0)
        m_p.Print(impreso);

    m_masIzq = std::min(m_masIzq, m_izq);
    m_masDer = std::max(m_masDer, m_der);
}

void Cierre::horizontales() {
    int i = 0;
    for (const Columna& c : kColumnas) {
        if (!marcada(c.oculta))
            columna(c, i);
        // Advances for hidden columns too, or the later ones would show another column's amount. A
        // hidden column takes no width, so the next cell closes the gap.
        ++i;
    }
    if (!marcada("chMon2"))
        otraMoneda();
    if (m_estilo == kSuavizados)
        extremos();
}

void Cierre::otraMoneda() {
    const double x = caja("txtMon2IniX");
    const double y = caja("txtMon2IniY");
    m_p.setCurrentX(x);
    m_p.setCurrentY(y);
    m_p.setFontBold(false);
    const double total = vb::Val(m_doc.totales.textoTotal);
    const bool trabajo1 = Basico::trabajaEnMoneda1();
    double otro = 0;
    if (trabajo1) {
        // The exchange rate is the amount of currency 1 for one unit of currency 2. At a rate of
        // 2, a total of 100 becomes 50 when working in currency 1 and 200 when working in currency
        // 2. A zero rate leaves otro at 0, and nothing is printed.
        if (Basico::Cambio_Monedas != 0)
            otro = total / Basico::Cambio_Monedas;
    } else {
        otro = total * Basico::Cambio_Monedas;
    }
    if (otro == 0)
        return;
    const QString moneda = trabajo1 ? QStringLiteral("2") : QStringLiteral("1");
    const QString simbolo = trabajo1 ? Basico::Simbolo_Moneda2 : Basico::Simbolo_Moneda1;
    cabe(y + alto());
    m_p.Print(monedas::Formato_Moneda_Final(moneda, otro) + kBlanco + simbolo);
}

// Light-grey half discs close the caption band at both ends of the row;
// with no cell shown there is no band to close.
void Cierre::extremos() {
    if (!m_finBanda)
        return;
    const double banda = *m_finBanda;
    // Half the caption band, so each disc is exactly as high as the band: a band 0.7 high gives a
    // radius of 0.35.
    const double r = (banda - m_fondo) / 2;
    const double yc = m_fondo + r;
    struct Extremo {
        double x, desde, hasta, sentido;
    };
    // The angles are a quarter and three quarters of a turn in radians. Swapping them between the
    // two ends outlines the left half on the left and the right half on the right.
    for (const Extremo& e : {Extremo{m_masIzq, 1.5708, 4.7124, 100}, Extremo{m_masDer, 4.7124, 1.5708, -100}}) {
        m_p.setFillStyle(impresion::Relleno::Solido);
        m_p.setFillColor(kGris);
        m_p.Circle(e.x, yc, r, kGris);
        m_p.setFillStyle(impresion::Relleno::Transparente);
        m_p.Circle(e.x, yc, r, kNegro, e.desde, e.hasta);
        m_p.Line(e.x, m_fondo, e.x + e.sentido, m_fondo);
        m_p.Line(e.x, banda, e.x + e.sentido, banda);
    }
}

void Cierre::verticales() {
    struct Fila {
        const char* rotulo;
        const char* oculta;
        int columna;  // in kColumnas' order
    };
    // Printed from the base down to the total, the reverse of kColumnas, hence the explicit index
    // in each row. The total must stay last, as it is handled apart from the first four.
    const Fila filas[] = {{"txtResBase", "chBase", 4},
                          {"txtResImp1", "chImp1", 3},
                          {"txtResImp2", "chImp2", 2},
                          {"txtResRet", "chRet", 1},
                          {"txtResTTotal", "chTTotal", 0}};
    const auto rotulo = [&](const Fila& f) {
        const QString r = texto(f.rotulo);
        return f.columna == 0 || f.columna == 4 ? r : r + QStringLiteral("(") + tasa(f.columna) + QStringLiteral("%)");
    };
    const double w = m_d.Devuelve_Maximo_Ancho_Finales();
    double y = m_fondo + alto();
    m_p.setFontBold(true);
    // The widest caption, measured in bold as it is printed, so all captions start at one x.
    // Hidden rows count in the measure too.
    double c = 0;
    for (const Fila& f : filas)
        c = std::max(c, m_p.TextWidth(rotulo(f)));
    if (marcada("chPrecios"))
        return;
    // Rows are cut at the page edge like every text at a fixed place.
    const auto fila = [&](const Fila& f) {
        cabe(y + alto());
        m_p.setFontBold(true);
        en(m_derecha - w - c, y, rotulo(f));
        m_p.setFontBold(false);
        const QString amt = importe(f.columna);
        // Amounts are aligned to the right, one blank short of the table's edge.
        en(m_derecha - m_p.TextWidth(amt + kBlanco), y, amt);
    };
    for (int i = 0; i < 4; ++i) {
        if (marcada(filas[i].oculta))
            continue;
        fila(filas[i]);
        y += alto();
    }
    if (marcada("chTTotal"))
        return;
    cabe(y);
    // The rule is a drawing and not text, so it gets its own test against the page end.
    if (y <= m_p.ScaleHeight())
        m_p.Line(m_derecha - w, y, m_derecha, y);
    y += 0.25 * alto();
    fila(filas[4]);
}

// A caption and its text wrapped beside it, lines one under another; the
// lines that would pass the page edge are left out and told (`que` names
// the text).
void Cierre::bloque(double x, double y, double ancho, const QString& rotulo, const QString& contenido,
                    const QString& que) {
    // The printer's count of cut lines keeps running, so only the difference belongs to this
    // block.
    const int antes = m_p.lineasCortadas();
    m_p.setCurrentX(x);
    m_p.setCurrentY(y);
    // The text gives up the caption's width: in a block 10 wide with a caption of 2.5, it wraps at
    // 7.5 and starts 2.5 further in. The indent remains on preprinted paper, where the caption is
    // not printed.
    const double p = m_p.TextWidth(rotulo + kBlanco);
    if (!preimpreso())
        m_p.Print(rotulo);
    m_p.setFontBold(false);
    // Printing the caption moves the cursor down, so the height is set again to put the text
    // beside it.
    m_p.setCurrentY(y);
    Basico::Imprime_Texto_Recuadro(contenido, ancho - p, x + p);
    if (const int perdidas = m_p.lineasCortadas() - antes; perdidas > 0)
        avisa(QStringLiteral("No cabe en la página todo el texto de ") + que +
              QStringLiteral(": se ha cortado al pie y faltan %1 líneas. Revise el diseño de impresión.")
                  .arg(perdidas));
}

Salida Cierre::imprime() {
    m_p.setFontName(QStringLiteral("Arial"));
    m_p.setFontSize(12);
    m_p.setFontTransparent(true);
    // Everything here stands at the layout's fixed places: what passes the
    // page bottom is cut there, never carried onto a sheet without the
    // document's blocks.
    m_p.setSaltoAutomatico(false);
    // Both switches belong to the current printer and not to this object. They are put back once
    // the blocks are done, so any early return added between the two places must restore them as
    // well.
    m_p.setCortaAlPie(true);
    m_simbolo = Basico::trabajaEnMoneda1() ? Basico::Simbolo_Moneda1 : Basico::Simbolo_Moneda2;

    m_p.setCurrentY(m_fondo);
    // With every edge at the table's right side, the first visible cell ends there and the row's
    // extent can only grow to the left.
    m_izq = m_der = m_masIzq = m_masDer = m_derecha;
    if (diseno::Imprime_Totales_En_Vertical(m_d.fichero()))
        verticales();
    else if (!marcada("chPrecios"))
        horizontales();

    // No font is chosen for the payment text; it follows the one the totals left in effect, so
    // changing the last font used there changes this block too.
    bloque(caja("txtFPagoIniX"), caja("txtFPagoIniY"), caja("txtFPagoAncho"), texto("txtResPago"),
           textoPago(m_doc), QStringLiteral("la forma de pago"));
    m_p.setCurrentX(caja("txtObsIniX"));
    m_p.setCurrentY(caja("txtObsIniY"));
    letra("Observaciones (reseña)");
    bloque(caja("txtObsIniX"), caja("txtObsIniY"), caja("txtObsAncho"), texto("txtResObservaciones"),
           m_doc.observaciones, QStringLiteral("las observaciones"));
    m_p.setCortaAlPie(false);
    m_p.setSaltoAutomatico(true);
    return {m_p.CurrentY(), m_avisos.join(u'\n')};
}

QString entradas(const QString& prefijo, const auto& lista) {
    QString r = prefijo;
    // Each entry closes with its own separator, the last one included, and the amounts carry the
    // symbol of currency 1 whatever currency the work is done in.
    for (const auto& e : lista)
        r += e.fecha + QStringLiteral(":  ") + Basico::Formato_Importe(e.importe) + Basico::Simbolo_Moneda1 +
             QStringLiteral(";     ");
    return r;
}

}  // namespace

QString textoPago(const documentos::Documento& doc) {
    using documentos::Tipo;
    const QString crlf = QStringLiteral("\r\n");
    QString r = doc.formaPago;
    const Tipo t = doc.tipo;
    // Other kinds get only the payment method and the account, even if their calendar holds
    // entries.
    if (t == Tipo::Fact || t == Tipo::Alb || t == Tipo::Compras || t == Tipo::ACompra) {
        const documentos::Calendario& c = doc.calendario;
        if (!c.cobros.isEmpty()) {
            const bool compra = documentos::EsCompra(doc.codigoTipo());
            r += crlf + entradas(compra ? QStringLiteral("PAGOS    ") : QStringLiteral("COBROS Y ENTREGAS A CUENTA    "),
                                 c.cobros);
        }
        if (!c.vencimientos.isEmpty())
            r += crlf + entradas(QStringLiteral("VENCIMIENTOS    "), c.vencimientos);
    }
    if (!doc.cuenta.isEmpty()) {
        // The line break goes in only after some text, so an account standing alone starts on the
        // first line.
        if (!r.isEmpty())
            r += crlf;
        r += doc.cuenta;
    }
    return r;
}

Salida Imprime_Finales(const Entrada& e) { return Cierre(e).imprime(); }

}  // namespace cierreImpresion
