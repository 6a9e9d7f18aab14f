#include "documents/impresion/tablas_impresion.h"

#include "core/basico/ajuste_texto.h"
#include "core/basico/conversiones.h"
#include "core/basico/impuestos.h"
#include "documents/impresion/trabajo_impresion.h"
#include "masters/comun/monedas.h"
#include "platform/printer/impresora.h"
#include "platform/vb/numeros.h"

namespace impresionDocumento {

namespace {

const QString kLineas = QStringLiteral("Datos líneas");
constexpr impresion::Color kGris = 128 + 256 * 128 + 65536 * 128;

// Room left above the table bottom below which a following table starts
// on a new page.
constexpr double kMargenSiguiente = 2;

// Geometry of the line table, in centimetres.
struct Medidas {
    double L, T, B, R, wCod, wDesc, wUds, wPrecio, wDto, sep;

    explicit Medidas(const Trabajo& t)
        : L(t.n("txtLinIniX")), T(t.n("txtLinIniY")), B(t.fondoTabla()), R(L + t.n("txtLinAncho")),
          wCod(t.n("txtCodAncho")), wDesc(t.n("txtConceptoAncho")), wUds(t.n("txtCantidadAncho")),
          wPrecio(t.n("txtImporteAncho")), wDto(t.n("txtDescuentoAncho")), sep(t.n("txtSep")) {}
};

// A number right-aligned 0.1 cm inside its column; a text too wide for it
// starts at the column's left edge. `medida` is the text whose width
// places it (the text itself unless told).
void aLaDerecha(impresion::Impresora& p, const QString& texto, double izq, double ancho, double y,
                const QString& medida = QString()) {
    const double hueco = ancho - p.TextWidth(medida.isNull() ? texto : medida) - 0.1;
    p.setCurrentX(hueco > 0 ? izq + hueco : izq);
    p.setCurrentY(y);
    p.Print(texto);
}

void alBorde(impresion::Impresora& p, const QString& texto, double R, double y) {
    p.setCurrentX(R - p.TextWidth(texto) - 0.1);
    p.setCurrentY(y);
    p.Print(texto);
}

// A following table starts on a new page when less than 2 cm, or less
// than three lines, remain above the table bottom.
void pasaSiNoCabe(Trabajo& t, const Medidas& m) {
    impresion::Impresora& p = t.p;
    const double y = p.CurrentY();
    if (m.B - kMargenSiguiente < y || m.B <= y + 3 * p.TextHeight(QStringLiteral("A")))
        t.Nueva_Pagina();
}

// A row taller than a whole table prints cut rather than stopping the
// document; the user is told which row lost its end.
void cortada(Trabajo& t, const QString& que) {
    const QString aviso = que + QStringLiteral(" no cabe entera en la tabla de líneas del diseño ") + t.fichero +
                          QStringLiteral(": se ha impreso cortada. Aumente el alto de la tabla.");
    if (!t.avisos.contains(aviso))
        t.avisos.append(aviso);
}

// The longest start of the text, ended before a blank or line feed, that
// takes at most `lineas` lines at the width (at least its first word).
QString primerasLineas(const QString& texto, double ancho, double x, int lineas) {
    QList<qsizetype> cortes;
    for (qsizetype i = 1; i < texto.size(); ++i)
        if ((texto[i] == u' ' || texto[i] == u'\n') && texto[i - 1] != u' ' && texto[i - 1] != u'\n')
            cortes.append(i);
    cortes.append(texto.size());
    // Fewer characters never take more lines: search the cut points.
    qsizetype bajo = 0, alto = cortes.size() - 1;
    while (bajo < alto) {
        const qsizetype medio = (bajo + alto + 1) / 2;
        if (Basico::Imprime_Texto_Ajustado(texto.left(cortes[medio]), ancho, x) <= lineas)
            bajo = medio;
        else
            alto = medio - 1;
    }
    return texto.left(cortes[bajo]);
}

// Lines of a row's text that fit from y0 (one line's height h) above the
// table bottom with `otras` further lines; never fewer than one.
int lineasQueCaben(double y0, double h, int otras, double B) {
    int c = 1;
    while ((y0 + h) + (otras + c + 1) * h < B)
        ++c;
    return c;
}

void textoRow(Trabajo& t) {
    impresion::Impresora& p = t.p;
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    p.setFontTransparent(true);
}

// --- Article rows ------------------------------------------------------------------

QString codigoImpreso(Trabajo& t, const documentos::LineaArticulo& l) {
    if (!t.referencias)
        return l.codigo;
    const QString referencia = t.articulo(l.codigo).referencia;
    if (!referencia.isEmpty())
        return referencia;
    const QString otro = t.codigoSegunReferencia(l.codigo);
    if (otro.isEmpty())
        return {};
    return t.concepto(otro) == l.concepto ? l.codigo : otro;
}

}  // namespace

bool Imprime_Linea_Articulo(Trabajo& t, int k, bool corta) {
    impresion::Impresora& p = t.p;
    const Medidas m(t);
    const documentos::LineaArticulo& l = t.doc.lineas[k];
    textoRow(t);
    const double y0 = p.CurrentY();
    p.Print();
    const double h = p.CurrentY() - y0;
    const DatosArticulo a = t.articulo(l.codigo);
    const int s = a.especifica ? 1 : 0;
    t.fuente(kLineas, QStringLiteral("Concepto"));
    QString desc = t.marca("chMostrarReferencia") && !a.referencia.trimmed().isEmpty()
                       ? a.referencia + QStringLiteral(" - ") + l.concepto
                       : l.concepto;
    const double xDesc = m.L + m.wCod + 0.1;
    const int c = Basico::Imprime_Texto_Ajustado(desc, m.wDesc, xDesc);
    const bool ultima = k == t.doc.lineas.size() - 1;
    const int reserva = ultima && t.tieneObra() && t.manoObra() != t.base() ? 3 : 0;
    if (!((y0 + h) + (s + c + reserva) * h < m.B)) {
        if (!corta)
            return false;
        desc = primerasLineas(desc, m.wDesc, xDesc, lineasQueCaben(y0, h, s + reserva, m.B));
        cortada(t, QStringLiteral("La línea %1").arg(k + 1));
    }
    const QString codigo = codigoImpreso(t, l);
    t.fuente(kLineas, QStringLiteral("Concepto"));
    if (m.wCod > 0) {
        p.setCurrentX(m.L + 0.1);
        p.setCurrentY(y0);
        p.Print(codigo);
    }
    p.setCurrentY(y0);
    Basico::Imprime_Texto_Recuadro(desc, m.wDesc - 0.2, xDesc);
    if (s == 1) {
        p.setCurrentX(xDesc);
        p.Print(QStringLiteral("     ") + l.serie);
    }
    const double y1 = p.CurrentY();
    double izq = m.L + m.wCod + m.wDesc;
    if (vb::Val(l.unidades) != 0)
        aLaDerecha(p, l.unidades, izq, m.wUds, y0);
    izq += m.wUds;
    if (!t.marca("chPrecios")) {
        if (vb::Val(l.precio) != 0)
            aLaDerecha(p, l.precio, izq, m.wPrecio, y0);
        izq += m.wPrecio;
        if (vb::Val(l.descuento) != 0)
            aLaDerecha(p, l.descuento, izq, m.wDto, y0);
        t.fuente(kLineas, QStringLiteral("Concepto"));
        if (vb::Val(l.total) != 0)
            alBorde(p, l.total, m.R, y0);
    }
    p.setCurrentY(y1 + m.sep);
    return true;
}

namespace {

void Imprime_Total_Lineas(Trabajo& t) {
    impresion::Impresora& p = t.p;
    const Medidas m(t);
    const impresion::Color antes = p.ForeColor();
    t.fuente(kLineas, QStringLiteral("Total (reseña)"));
    p.setForeColor(kGris);
    const bool difieren = t.manoObra() != t.base();
    if (t.tieneObra() && t.muestraPrecios && difieren) {
        p.setFontBold(true);
        const double y = p.CurrentY();
        Basico::Imprime_Texto_Recuadro(QStringLiteral("TOTAL ") + t.t("txtResConcepto"), m.wDesc - 0.2,
                                       m.L + m.wCod + 0.1);
        alBorde(p, Basico::Formato_Importe(t.base() - t.manoObra()), m.R, y);
    }
    if (difieren) {
        p.Print();
        p.setFontBold(false);
    }
    p.setForeColor(antes);
}

// --- Labour rows -------------------------------------------------------------------

QString general(double valor) {
    return Basico::Numero_SQL(float(valor));
}

}  // namespace

bool Imprime_Linea_Obra(Trabajo& t, int fila, bool corta) {
    impresion::Impresora& p = t.p;
    const Medidas m(t);
    const Basico::Linea_Obra& o = t.obra[fila];
    textoRow(t);
    const double y0 = p.CurrentY();
    const double h = p.TextHeight(QStringLiteral("A"));
    QString nombre = o.Nombre;
    const int reserva = fila == t.obra.size() - 1 && t.manoObra() != t.base() ? 3 : 0;
    const int n = Basico::Imprime_Texto_Ajustado(nombre, m.wCod + m.wDesc, m.L + 0.1) + reserva;
    if (!(y0 + h + n * h < m.B)) {
        if (!corta)
            return false;
        nombre = primerasLineas(nombre, m.wCod + m.wDesc, m.L + 0.1, lineasQueCaben(y0, h, reserva, m.B));
        cortada(t, QStringLiteral("La mano de obra %1").arg(fila + 1));
    }
    p.setCurrentY(y0);
    Basico::Imprime_Texto_Recuadro(nombre, m.wCod + m.wDesc - 0.2, m.L + 0.1);
    const double y1 = p.CurrentY();
    double izq = m.L + m.wCod + m.wDesc;
    if (o.Horas != 0)
        aLaDerecha(p, general(o.Horas), izq, m.wUds, y0, o.Horas < 0 ? general(o.Horas) : vb::Str(float(o.Horas)));
    izq += m.wUds;
    if (o.Precio != 0)
        aLaDerecha(p, monedas::Formato_Moneda_Articulo(Basico::Moneda_Trabajo, o.Precio), izq, m.wPrecio, y0);
    izq += m.wPrecio;
    if (o.Dto != 0)
        aLaDerecha(p, general(o.Dto), izq, m.wDto, y0);
    if (o.Total != 0)
        alBorde(p, monedas::Formato_Moneda_Articulo(Basico::Moneda_Trabajo, o.Total), m.R, y0);
    p.setCurrentY(y1 + m.sep);
    return true;
}

namespace {

void Imprime_Total_Obra(Trabajo& t) {
    impresion::Impresora& p = t.p;
    const Medidas m(t);
    const impresion::Color antes = p.ForeColor();
    t.fuente(kLineas, QStringLiteral("Total (reseña)"));
    p.setForeColor(kGris);
    if (t.muestraPrecios && t.tieneObra() && t.manoObra() != t.base()) {
        p.setFontBold(true);
        const double y = p.CurrentY();
        Basico::Imprime_Texto_Recuadro(QStringLiteral("TOTAL ") + t.t("txtResMObra"), m.wDesc - 0.2,
                                       m.L + m.wCod + 0.1);
        alBorde(p, Basico::Formato_Importe(t.manoObra()), m.R, y);
    }
    if (t.tieneObra()) {
        p.Print();
        p.setFontBold(false);
    }
    p.setForeColor(antes);
}

}  // namespace

QList<Basico::Linea_Obra> Agrupa_Mano_Obra(const QList<Basico::Linea_Obra>& lineas) {
    bool agrupa = true;
    for (const Basico::Linea_Obra& l : lineas)
        if (l.Nombre.contains(QStringLiteral("Nº:"))) {
            agrupa = false;
            break;
        }
    QList<Basico::Linea_Obra> filas;
    for (const Basico::Linea_Obra& l : lineas) {
        auto igual = [&l](const Basico::Linea_Obra& f) {
            return f.Nombre == l.Nombre && f.Dto == l.Dto && f.Precio == l.Precio;
        };
        const auto i = agrupa ? std::find_if(filas.begin(), filas.end(), igual) : filas.end();
        if (i != filas.end()) {
            i->Horas += l.Horas;
            i->Total += l.Total;
        } else {
            filas.append(l);
        }
    }
    return filas;
}

void Imprime_Lineas(Trabajo& t) {
    impresion::Impresora& p = t.p;
    const Medidas m(t);
    // First on the page: the blocks, and the labour table follows below.
    const bool primera = !t.tablaImpresa;
    const bool sigueObra = primera && t.tieneObra();
    if (primera) {
        t.imprimeBloques();
        p.setCurrentY(m.T);
    } else {
        pasaSiNoCabe(t, m);
    }
    t.tablaImpresa = true;
    Imprime_Cabecera_Lineas(t, !sigueObra);
    // A row that fails right after a page break can never fit: it prints
    // cut on that page.
    bool trasSalto = false;
    for (int k = 0; k < t.doc.lineas.size();) {
        if (Imprime_Linea_Articulo(t, k, trasSalto)) {
            ++k;
            trasSalto = false;
            continue;
        }
        if (sigueObra) {
            p.setCurrentY(m.B);
            Imprime_Rayas_Columnas(t);
        }
        t.Nueva_Pagina();
        Imprime_Cabecera_Lineas(t, !sigueObra);
        trasSalto = true;
    }
    Imprime_Total_Lineas(t);
    if (sigueObra)
        Imprime_Rayas_Columnas(t);
}

void Imprime_Obra(Trabajo& t) {
    impresion::Impresora& p = t.p;
    const Medidas m(t);
    // Whether the article table came first decides, not what its rows add
    // up to: lines at 0.00 still printed their rows and the blocks.
    if (!t.tablaImpresa) {
        t.imprimeBloques();
        p.setCurrentY(m.T);
    } else {
        pasaSiNoCabe(t, m);
    }
    t.tablaImpresa = true;
    Imprime_Cabecera_Obra(t);
    // As the article rows: a row that fails on a fresh page prints cut.
    bool trasSalto = false;
    bool impresa = false;
    for (int fila = 0; fila < t.obra.size();) {
        if (Imprime_Linea_Obra(t, fila, trasSalto)) {
            ++fila;
            trasSalto = false;
            impresa = true;
            continue;
        }
        t.Nueva_Pagina();
        Imprime_Cabecera_Obra(t);
        trasSalto = true;
    }
    if (impresa)
        p.setCurrentY(p.CurrentY() + 0.5 * p.TextHeight(QStringLiteral("A")));
    Imprime_Total_Obra(t);
}

}  // namespace impresionDocumento
