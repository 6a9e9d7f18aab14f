/*
 * Prints a run of article labels. imprime is the entry point: it checks the configuration and the
 * sheet, asks about codes that cannot be barcodes, reads prices if a face shows them, and hands
 * over to dibuja. dibuja places the labels with hojaEtiquetas::coloca and draws each face through
 * dibujaCodigo and texto. codigosSinBarras and dibujaCodigo apply the same width rule through
 * anchoEstrecho, so what the user was warned about is what gets left out. Lengths are in
 * millimetres throughout, and the printer must be in that scale while drawing.
 */
#include "reports/etiquetas/impresion_etiquetas.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/files/imagenes.h"
#include "platform/printer/impresora.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <array>
#include <cmath>

namespace impresionEtiquetas {

namespace {

// Share of the box's height that the text line under the bars takes, as
// the 8-point line did on the 56-pixel canvas.
constexpr double kAltoTextoBarras = 13.0 / 56.0;
constexpr double kMmPorPulgada = 25.4;
constexpr double kMmPorPunto = 25.4 / 72.0;

// Gives the suffix of the price columns, so the text that goes into the SQL is limited to these
// two values.
QString columnaMoneda(const QString& moneda) { return Basico::esMoneda1(moneda) ? QStringLiteral("1") : QStringLiteral("2"); }

// The box's left edge on the output's dots: where the paper's dot grid lies.
double ajustaAPuntos(double x, double origen, double ppp) {
    // The position is taken to the paper, rounded to a whole dot and brought back. At 300 dots per
    // inch with origin 0, x = 10 mm is 118.11 dots, becomes 118 and returns as 9.99 mm.
    const double enPapel = (x + origen) / kMmPorPulgada * ppp;
    return std::floor(enPapel + 0.5) / ppp * kMmPorPulgada - origen;
}

// The text cut until it is narrower than `ancho`.
QString recortado(const impresion::Impresora& p, QString texto, double ancho) {
    // A zero or negative width empties the text, so a text placed at or past the label's right
    // edge is not printed.
    while (!texto.isEmpty() && p.TextWidth(texto) >= ancho)
        texto.chop(1);
    return texto;
}

// One text of a label at the size and place its configuration gives,
// (h, v) from its cell's corner (cx, cy), cut where it would cross its own
// label's right edge `ancho` mm away. Only the label decides: the same
// article prints the same texts in every column and row, whatever the
// paper's printable area.
void texto(impresion::Impresora& p, const QString& t, double cx, double cy, double h, double v, double ancho,
           int tamano, bool negrita) {
    (void)p.setFontSize(tamano > 0 ? tamano : 8);
    p.setFontBold(negrita);
    // Size and weight must be set before this line, because the cut measures the text in the
    // current font. The room left is the label's width less the text's own offset: at 10 mm in a
    // 70 mm label it gets 60 mm.
    const QString linea = recortado(p, t, ancho - h);
    if (linea.isEmpty())
        return;
    p.setCurrentX(cx + h);
    p.setCurrentY(cy + v);
    p.Print(linea);
}

}  // namespace

// An empty result also means that the database did not open; dibuja then finds no price and prints
// the labels without one.
QHash<QString, Precio> leePrecios(const QStringList& codigos, const QString& moneda) {
    QHash<QString, Precio> r;
    if (codigos.isEmpty())
        return r;
    db::Base base = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!base.estaAbierta())
        return r;
    QJsonArray claves;
    QSet<QString> vistas;
    for (const QString& c : codigos) {
        // Codes are folded before they are compared, so spellings that fold alike are sent once
        // and share one price.
        const QString k = db::pliega(c);
        if (!vistas.contains(k)) {
            vistas.insert(k);
            claves.append(k);
        }
    }
    const QString m = columnaMoneda(moneda);
    // The column names are ours ("1" or "2"); the codes travel bound.
    const QString sql = QStringLiteral("SELECT %1 AS clave, PVPMon%2 AS sin, PVPTickets%2 AS con FROM Arts WHERE %1 IN "
                                       "(SELECT value FROM json_each(?)) ORDER BY rowid")
                            .arg(db::expresionClave(QStringLiteral("CBarras")), m);
    (void)base.paraCada(sql, {QString::fromUtf8(QJsonDocument(claves).toJson(QJsonDocument::Compact))},
                        [&r](const db::Cursor& c) {
                            // Rows come in rowid order and the first one for a key is kept, so
                            // articles whose codes fold alike take the earliest one's prices. A
                            // null column stays an absent price, not a price of 0.
                            const QString k = c.texto(0);
                            if (!r.contains(k))
                                r.insert(k, Precio{c.esNulo(2) ? std::nullopt : std::optional<double>(c.real(2)),
                                                   c.esNulo(1) ? std::nullopt : std::optional<double>(c.real(1))});
                        });
    return r;
}

double conImpuestos(double sinImpuestos, double tipo1, double tipo2) {
    // Both rates are percentages of the same base, not one applied on top of the other: 10 with 21
    // and 5.2 gives 10 × 1.262 = 12.62. The result passes through single precision.
    return double(float(sinImpuestos * (1 + (tipo1 + tipo2) * 0.01)));
}

QString textoPrecio(double importe, const QString& simbolo) {
    return Basico::Formato_Importe(float(importe)) + QLatin1Char(' ') + simbolo;
}

double anchoEstrecho(double ancho, int caracteres, double ppp) {
    if (!(ancho > 0) || !(ppp > 0))
        return 0;
    // Whole dots keep the bars of a code equally wide. A 50 mm box at 300 dots per inch has 590.55
    // dots; a code of 197 modules gets 2.998 dots each, cut to 2, so the narrow bar is 0.169 mm
    // and the code does not fill the box.
    const double puntos = ancho / kMmPorPulgada * ppp;
    // A hair of tolerance, so that 33.36 mm typed for 394 dots still gives 2.
    const double estrecho = std::floor(puntos / codigo39::modulosDe(caracteres) + 1e-9);
    return estrecho / ppp * kMmPorPulgada;
}

// The font and draw style are changed for the code and put back before returning, so the texts
// that follow are not affected. The refusals come before any of those changes.
bool dibujaCodigo(impresion::Impresora& p, const codigo39::Codigo& codigo, double x, double y, double ancho,
                  double alto) {
    if (!codigo.valido() || !(alto > 0))
        return false;
    const double ppp = p.puntosPorPulgada();
    const double n = anchoEstrecho(ancho, int(codigo.texto.size()), ppp);
    // The small slack absorbs floating-point differences: at 300 dots per inch a 2-dot bar equals
    // the minimum exactly and must pass. At 600, 3 dots (0.127 mm) are refused and 4 pass.
    if (n < kEstrechoMinimo - 1e-9)
        return false;
    const double x0 = ajustaAPuntos(x, p.origenX(), ppp);
    const double tamanoAntes = p.FontSize();
    const bool negritaAntes = p.FontBold();
    const impresion::EstiloTrazo estiloAntes = p.DrawStyle();
    (void)p.setFontSize(std::max(4.0, alto * kAltoTextoBarras / kMmPorPunto / 1.2));
    p.setFontBold(true);
    // Measured after the font is set, since the bars' height depends on it. The bars end 1.5 line
    // heights above the bottom of the box: a quarter line of gap, the text, and a quarter line
    // left below.
    const double th = p.TextHeight(codigo.texto);
    const double y2 = y + alto - 1.5 * th;
    // Exact boxes: no outline widens a bar.
    p.setDrawStyle(impresion::EstiloTrazo::Invisible);
    const std::vector<bool>& m = codigo.modulos;
    // Neighbouring dark modules are joined into one box, so no seam can show inside a wide bar.
    // Modules dark, dark, light, dark give two boxes, from 0 to 2 and from 3 to 4. Both edges are
    // computed from the module index, so rounding errors do not add up along the code.
    for (size_t i = 0; i < m.size();) {
        if (!m[i]) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < m.size() && m[j])
            ++j;
        (void)p.Line(x0 + double(i) * n, y, x0 + double(j) * n, y2, 0, impresion::Trazo::CajaLlena);
        i = j;
    }
    p.setDrawStyle(estiloAntes);
    const double total = double(m.size()) * n;
    // Centred on the width of the drawn bars, not of the box. A text wider than the bars sticks
    // out equally on both sides.
    p.setCurrentX(x0 + (total - p.TextWidth(codigo.texto)) / 2);
    p.setCurrentY(y2 + 0.25 * th);
    p.Print(codigo.texto);
    (void)p.setFontSize(tamanoAntes);
    p.setFontBold(negritaAntes);
    return true;
}

QStringList codigosSinBarras(const etiquetas::Configuracion& c, const QList<filasEtiquetas::Fila>& filas, double ppp) {
    QStringList r;
    QSet<QString> vistos;
    // Each face in use is checked on its own, because the same code may fit the barcode width of
    // one and not of the other.
    for (int k = 0; k < (c.doble ? 2 : 1); ++k) {
        const etiquetas::Cara& cara = c.caras[size_t(k)];
        if (!cara.barras)
            continue;
        for (const filasEtiquetas::Fila& f : filas) {
            // Rows that print no label are left out, so the user is not asked about codes that
            // would not be printed anyway.
            if (hojaEtiquetas::cantidad(f.cantidad) <= 0 || vistos.contains(f.codigo))
                continue;
            const codigo39::Codigo cod = codigo39::codifica(f.codigo);
            QString motivo;
            // Tested before the encoding result so that an empty code gets its own message.
            if (f.codigo.isEmpty())
                motivo = QStringLiteral("(sin código): no hay código que imprimir");
            else if (!cod.valido()) {
                QStringList cs;
                for (const QChar ch : cod.rechazados)
                    cs << QStringLiteral("«%1»").arg(ch);
                motivo = QStringLiteral("%1: %2 %3 %4 en el código 39")
                             .arg(f.codigo, cs.size() == 1 ? QStringLiteral("el carácter") : QStringLiteral("los caracteres"),
                                  cs.join(u' '), cs.size() == 1 ? QStringLiteral("no existe") : QStringLiteral("no existen"));
            } else if (anchoEstrecho(cara.anchoBarras, int(cod.texto.size()), ppp) < kEstrechoMinimo - 1e-9)
                motivo = QStringLiteral("%1: no cabe en el ancho de %2 mm del código de barras")
                             .arg(f.codigo, vb::NumeroPlano(cara.anchoBarras));
            if (!motivo.isEmpty()) {
                // Just the failing codes are remembered. One that fits on the first face is still
                // tested on the second, while one already reported is not listed twice.
                vistos.insert(f.codigo);
                r << motivo;
            }
        }
    }
    return r;
}

// Assumes the checks in imprime have passed. When no row asks for a label, it returns with impreso
// false before touching the printer.
Resultado dibuja(impresion::Impresora& p, const etiquetas::Configuracion& c, const QList<filasEtiquetas::Fila>& filas,
                 int filaInicio, int columnaInicio, const QHash<QString, Precio>& precios) {
    Resultado r;
    std::vector<int> cantidades;
    cantidades.reserve(size_t(filas.size()));
    // Rows with quantity 0 keep their place in this list, so a cell's origen is also the index
    // into filas.
    for (const filasEtiquetas::Fila& f : filas)
        cantidades.push_back(hojaEtiquetas::cantidad(f.cantidad));
    const std::vector<hojaEtiquetas::Celda> celdas = hojaEtiquetas::coloca(c.hoja(), filaInicio, columnaInicio, cantidades);
    if (celdas.empty())
        return r;

    const impresion::Escala escalaAntes = p.ScaleMode();
    p.setScaleMode(impresion::Escala::Milimetros);
    const double ox = p.origenX(), oy = p.origenY();
    const bool dos = c.doble;
    const QString simbolo = Basico::trabajaEnMoneda1() ? Basico::Simbolo_Moneda1 : Basico::Simbolo_Moneda2;

    // What every label of the run shares, read once.
    std::array<QImage, 2> logos;
    // A face without a logo, or whose image could not be loaded, keeps a null image and is skipped
    // when drawing.
    for (int k = 0; k < 2; ++k) {
        const etiquetas::Logo& g = c.caras[size_t(k)].logo;
        if (g.existe && !g.fichero.isEmpty()) {
            logos[size_t(k)] = ficheros::leeImagen(Basico::Ruta_Fichero(g.fichero));
        }
    }
    // Rows repeat a code over many labels, so each distinct code is encoded once per run.
    QHash<QString, codigo39::Codigo> codigos;
    int pagina = 0;
    for (const hojaEtiquetas::Celda& celda : celdas) {
        // A new page is started just when a cell needs it, so no blank page follows the last
        // label.
        while (pagina < celda.pagina) {
            p.NewPage();
            ++pagina;
        }
        const filasEtiquetas::Fila& fila = filas.at(celda.origen);
        auto it = codigos.constFind(fila.codigo);
        if (it == codigos.constEnd())
            it = codigos.insert(fila.codigo, codigo39::codifica(fila.codigo));
        // Prices are looked up by the folded code, as leePrecios stored them, whereas the barcode
        // above uses the code exactly as it stands in the row.
        const auto precio = precios.constFind(db::pliega(fila.codigo));
        const bool hallado = precio != precios.constEnd();
        // Cells are measured from the paper's corner but the printer draws from its printable
        // area. With an offset of 4 mm, a cell at 70 mm is drawn at 66.
        const double cx = celda.x - ox, cy = celda.y - oy;
        // The cells step by whole millimetres: what a text may take of one.
        const double anchoCelda = std::floor(c.ancho);
        for (int k = 0; k < (dos ? 2 : 1); ++k) {
            const etiquetas::Cara& cara = c.caras[size_t(k)];
            if (!logos[size_t(k)].isNull())
                (void)p.PaintPicture(logos[size_t(k)], cx + cara.logo.horizontal, cy + cara.logo.vertical,
                                     cara.logo.ancho, cara.logo.alto);
            // A refused code leaves its space empty and the rest of the label prints, which is
            // what answering Yes to the question in imprime leads to.
            if (cara.barras)
                (void)dibujaCodigo(p, *it, cx + cara.hBarras, cy + cara.vBarras, cara.anchoBarras, cara.altoBarras);
            if (cara.pvp && hallado) {
                // The first face shows the stored price with taxes; the second works it out from
                // the price without taxes and the two rates. If the price a face needs is absent,
                // that face prints none, with no fallback to the other.
                const std::optional<double> v =
                    k == 0 ? precio->conImpuestos
                           : (precio->sinImpuestos ? std::optional<double>(conImpuestos(*precio->sinImpuestos,
                                                                                       Basico::Tipos_Impuestos[1],
                                                                                       Basico::Tipos_Impuestos[2]))
                                                   : std::nullopt);
                if (v)
                    texto(p, textoPrecio(*v, simbolo), cx, cy, cara.hPvp, cara.vPvp, anchoCelda, cara.tamanoPvp,
                          cara.negritaPvp);
            }
            if (cara.concepto)
                texto(p, fila.concepto, cx, cy, cara.hConcepto, cara.vConcepto, anchoCelda, cara.tamanoConcepto,
                      cara.negritaConcepto);
            // Has no switch of its own: an empty text simply prints nothing.
            texto(p, cara.texto, cx, cy, cara.hTexto, cara.vTexto, anchoCelda, cara.tamanoTexto, cara.negritaTexto);
        }
        ++r.etiquetas;
    }
    // The caller gets its scale back; the document is still open and is ended in imprime.
    p.setScaleMode(escalaAntes);
    r.paginas = pagina + 1;
    r.impreso = true;
    return r;
}

// The checks run in order of cost and nothing is drawn until all have passed. Each refusal returns
// an empty Resultado, whose impreso is false.
Resultado imprime(impresion::Impresora& p, const etiquetas::Configuracion& c, const QString& nombre,
                  const QList<filasEtiquetas::Fila>& filas, int filaInicio, int columnaInicio) {
    ui::Dialogos& d = ui::dialogos();
    if (!c.existeHoja) {
        d.mensaje(QStringLiteral("No se encuentra el fichero %1 de la configuración de etiquetas «%2»; no se imprime nada.")
                      .arg(c.ficheros.Fichero, nombre));
        return {};
    }
    // A line out of range or unreadable: the labels would not be the ones
    // the user set up.
    if (!c.avisos.isEmpty()) {
        d.mensaje(etiquetas::deConfiguracion(nombre) + c.avisos.join(u'\n') + QStringLiteral("\nNo se imprime nada."));
        return {};
    }
    // The paper, in twips whatever the scale.
    const double mmPorTwip = 25.4 / 1440.0;
    // An inch is 1440 twips or 25.4 mm, so a width of 11906 twips comes to about 210 mm, the unit
    // the check works in.
    const QString aviso = hojaEtiquetas::compruebaHoja(c.hoja(), filaInicio, columnaInicio, p.Width() * mmPorTwip,
                                                       p.Height() * mmPorTwip);
    if (!aviso.isEmpty()) {
        d.mensaje(aviso);
        return {};
    }
    // Depends on the printer's resolution, since the narrow bar is rounded to its dots: the same
    // labels may raise the question on one printer and not on another.
    const QStringList sinBarras = codigosSinBarras(c, filas, p.puntosPorPulgada());
    if (!sinBarras.isEmpty() &&
        !d.pregunta(QStringLiteral("Estos códigos no pueden imprimirse como código de barras:\n%1\n\n"
                                   "¿Desea imprimir esas etiquetas sin código de barras?")
                        .arg(sinBarras.join(u'\n'))))
        return {};
    QStringList codigos;
    bool pvp = false;
    // If no face in use shows a price, the code list stays empty and leePrecios returns without
    // opening the database.
    for (int k = 0; k < (c.doble ? 2 : 1); ++k)
        pvp = pvp || c.caras[size_t(k)].pvp;
    if (pvp)
        for (const filasEtiquetas::Fila& f : filas)
            if (hojaEtiquetas::cantidad(f.cantidad) > 0)
                codigos << f.codigo;
    const Resultado r = dibuja(p, c, filas, filaInicio, columnaInicio, leePrecios(codigos, Basico::Moneda_Trabajo));
    // When nothing was drawn there is no document to end. If ending it fails, the counts are
    // discarded and the run is reported as not printed.
    if (r.impreso && !impresion::terminaDocumento(p, QStringLiteral("la hoja de etiquetas")))
        return {};
    return r;
}

}  // namespace impresionEtiquetas
