/*
 * Prints a grid, or a plain table copied from one, as boxed rows across as many pages as it needs.
 * Column widths are scaled to the page and then adjusted so that captions fit; header and rows get
 * their positions from the same calculation, which keeps them aligned. The printer's current
 * position carries the layout: each routine starts at CurrentY and leaves it at the bottom of what
 * it printed. Scale and font therefore have to be set before anything is measured, and changing
 * them between header and rows would break the alignment.
 */
#include "core/basico/listados.h"

#include "core/basico/ajuste_texto.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/colores.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/numeros.h"

#include <algorithm>
#include <vector>

namespace Basico {

namespace {

using impresion::Impresora;

constexpr double kSangriaListado = 75;      // text inset from a cell's side
constexpr double kAltoFilaListado = 1.4;    // times the height of "A"
constexpr double kSangriaSupListado = 0.2;  // times the height of "A", header cells

// Place of one printed column. Index 0 stands for table column 1, so its caption is found at
// columna + 1.
struct ColumnaImpresa {
    int columna;  // in the table's rows, counted from column 1
    double x;
    double ancho;
};

// A caption wider than its scaled column would run under the next column's
// shading or across the table's edge: such a column takes the room it
// lacks from the others' spare room beyond their own captions, in
// proportion to it. When the captions together do not fit, the widths stay
// as scaled.
void ensanchaParaRotulos(const Tabla& tabla, std::vector<ColumnaImpresa>& columnas) {
    Impresora& imp = impresion::impresora();
    const bool negrita = imp.FontBold();
    // Bold text can be wider than regular text, so captions are measured as they will print; the
    // caller's setting is put back afterwards.
    imp.setFontBold(true);  // captions print bold
    std::vector<double> necesario;
    double falta = 0, sobra = 0;
    for (const ColumnaImpresa& c : columnas) {
        const double n = imp.TextWidth(tabla.columnas.at(c.columna + 1).titulo) + 2 * kSangriaListado;
        necesario.push_back(n);
        falta += std::max(0.0, n - c.ancho);
        sobra += std::max(0.0, c.ancho - n);
    }
    imp.setFontBold(negrita);
    // Past this test the spare room is at least the missing room and above zero, so the division
    // below is sound.
    if (falta <= 0 || falta > sobra)
        return;
    double x = kMargenListado;
    for (size_t i = 0; i < columnas.size(); ++i) {
        ColumnaImpresa& c = columnas[i];
        // Widths 1000 and 3000 whose captions need 1200 and 1000 lack 200 and can spare 2000: the
        // first becomes 1200, the second gives up 2000 * 200 / 2000 and becomes 2800. The total
        // stays 4000, and no column drops below its own caption.
        c.ancho = c.ancho < necesario[i] ? necesario[i] : c.ancho - (c.ancho - necesario[i]) * falta / sobra;
        c.x = x;
        x += c.ancho;
    }
}

// Columns 1 to the last scaled to the usable width; hidden ones left out.
std::vector<ColumnaImpresa> columnasImpresas(const Tabla& tabla) {
    Impresora& imp = impresion::impresora();
    double suma = 0;
    for (qsizetype c = 1; c < tabla.columnas.size(); ++c)
        suma += tabla.columnas.at(c).ancho;
    // Grid widths 1000 and 3000 on 8000 usable twips give a scale of 2, so 2000 and 6000. Without
    // any width the scale stays 1, which avoids dividing by zero.
    const double escala = suma > 0 ? (imp.ScaleWidth() - 2 * kMargenListado) / suma : 1.0;
    std::vector<ColumnaImpresa> r;
    double x = kMargenListado;
    for (qsizetype c = 1; c < tabla.columnas.size(); ++c) {
        const double w = tabla.columnas.at(c).ancho * escala;
        if (tabla.columnas.at(c).ancho <= 0)
            continue;
        r.push_back({int(c) - 1, x, w});
        x += w;
    }
    ensanchaParaRotulos(tabla, r);
    return r;
}

bool filaConTexto(const QStringList& fila) {
    return std::any_of(fila.begin(), fila.end(), [](const QString& t) { return !t.isEmpty(); });
}

void imprimeCabeceraTabla(const Tabla& tabla) {
    Impresora& imp = impresion::impresora();
    imp.setFontBold(true);
    const double y0 = imp.CurrentY();
    const double th = imp.TextHeight(QStringLiteral("A"));
    for (const ColumnaImpresa& c : columnasImpresas(tabla)) {
        // The shading goes first, since the outline and the caption are drawn over it.
        imp.Line(c.x, y0, c.x + c.ancho, y0 + kAltoFilaListado * th, impresion::kColorCaraBoton,
                 impresion::Trazo::CajaLlena);
        imp.Line(c.x, y0, c.x + c.ancho, y0 + kAltoFilaListado * th, std::nullopt, impresion::Trazo::Caja);
        imp.setCurrentX(c.x + kSangriaListado);
        imp.setCurrentY(y0 + kSangriaSupListado * th);
        imp.Print(tabla.columnas.at(c.columna + 1).titulo);
    }
    // Print moves the position, so it is set to the bottom edge of the boxes, where the first row
    // begins.
    imp.setCurrentY(y0 + kAltoFilaListado * th);
}

void imprimeFilaTabla(const std::vector<ColumnaImpresa>& columnas, const QStringList& fila) {
    Impresora& imp = impresion::impresora();
    imp.setFontBold(true);
    const double y0 = imp.CurrentY();
    const double th = imp.TextHeight(QStringLiteral("A"));
    int lineas = 1;
    for (const ColumnaImpresa& c : columnas) {
        // A row with fewer texts than columns yields an empty text here instead of an out-of-range
        // access.
        const QString texto = fila.value(c.columna);
        imp.setCurrentX(c.x + kSangriaListado);
        imp.setCurrentY(y0 + kSangriaSupListado * th);
        if (vb::IsNumeric(texto)) {
            imp.setCurrentX(c.x + c.ancho - kSangriaListado - imp.TextWidth(texto));
            imp.Print(texto);
        } else {
            lineas = std::max(lineas, Parte_Texto(texto, c.ancho, c.x + kSangriaListado));
        }
    }
    // The outlines wait until every cell has printed, because only then is the tallest one known.
    // If one text wrapped to three lines, all boxes of the row are 4.2 text heights tall.
    for (const ColumnaImpresa& c : columnas)
        imp.Line(c.x, y0, c.x + c.ancho, y0 + kAltoFilaListado * th * lineas, std::nullopt, impresion::Trazo::Caja);
    imp.setCurrentY(y0 + kAltoFilaListado * th * lineas);
}

// Starts at grid column 1, so position 0 of the result matches index 0 of a printed column.
QStringList filaDe(const Rejilla& rejilla, int fila) {
    QStringList r;
    r.reserve(std::max(0, rejilla.Cols() - 1));
    for (int c = 1; c < rejilla.Cols(); ++c)
        r << rejilla.TextMatrix(fila, c);
    return r;
}

// A table without rows is enough to work out the column positions.
Tabla soloCabecera(const Rejilla& rejilla) { return {columnasDe(rejilla), {}}; }

}  // namespace

QString tituloListado(const QString& caption, const QDate& fecha) {
    return QStringLiteral("Ostrevane - ") + caption + QStringLiteral(" - ") +
           fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - Pág. ");
}

QString empiezaListado(int& Num_Pagina, const QString& caption, const QStringList& filtros, const QDate& fecha) {
    const QString titulo = tituloListado(caption, fecha);
    empiezaListado(Num_Pagina, titulo, filtros);
    return titulo;
}

void empiezaListado(int& Num_Pagina, const QString& titulo, const QStringList& filtros) {
    Impresora& imp = impresion::impresora();
    imp.setFontTransparent(true);
    // Must come before the page title, whose offsets are given in twips.
    imp.setScaleMode(impresion::Escala::Twips);
    imp.setFontName(QStringLiteral("Courier New"));
    imp.setFontBold(true);
    imp.setFontSize(10);
    Num_Pagina = 1;
    Imprime_Cabecera(titulo + QString::number(Num_Pagina));
    for (const QString& linea : filtros)
        imp.Print(linea);
}

void Imprime_Cabecera(const QString& texto) {
    Impresora& imp = impresion::impresora();
    // The text is measured in the font in force, so the font has to be chosen before this call.
    imp.setCurrentX(imp.ScaleWidth() - imp.TextWidth(texto) - 500);
    imp.setCurrentY(imp.CurrentY() + 300);
    imp.Print(texto);
    imp.Line(300, imp.CurrentY(), imp.ScaleWidth() - 300, imp.CurrentY());
    imp.Print();
}

QList<grid::Columna> columnasDe(const Rejilla& rejilla) {
    QList<grid::Columna> r;
    for (int c = 0; c < rejilla.Cols(); ++c)
        r.append({rejilla.TextMatrix(0, c), rejilla.ColWidth(c)});
    return r;
}

Tabla tablaDe(const Rejilla& rejilla) {
    Tabla t = soloCabecera(rejilla);
    t.filas.reserve(std::max(0, rejilla.Rows() - 1));
    for (int fila = 1; fila < rejilla.Rows(); ++fila)
        t.filas << filaDe(rejilla, fila);
    return t;
}

void Imprime_Cabecera_Rejilla(const Rejilla& rejilla) { imprimeCabeceraTabla(soloCabecera(rejilla)); }

void Imprime_Fila_Rejilla(const Rejilla& rejilla, int fila) {
    // The positions are worked out again from the grid on each call, so its captions and widths
    // must not change between the header and its rows. There is no page break here; the caller has
    // to watch the space left.
    const Tabla t = soloCabecera(rejilla);
    imprimeFilaTabla(columnasImpresas(t), filaDe(rejilla, fila));
}

void Imprime_Fila_Rejilla(const Rejilla& rejilla) {
    Imprime_Fila_Rejilla(rejilla, rejilla.Row());
}

void Imprime_Rejilla(int& Num_Pagina, const Rejilla& rejilla, const QString& titulo) {
    // The texts are copied out first, so printing works on a snapshot and only reads the grid.
    Imprime_Tabla(Num_Pagina, tablaDe(rejilla), titulo);
}

void Imprime_Tabla(int& Num_Pagina, const Tabla& tabla, const QString& titulo) {
    Impresora& imp = impresion::impresora();
    imp.setScaleMode(impresion::Escala::Twips);
    imprimeCabeceraTabla(tabla);
    // Calculated once for all pages, so each page has its columns in the same places.
    const std::vector<ColumnaImpresa> columnas = columnasImpresas(tabla);
    bool paginaRecienEmpezada = false;
    // The index advances only at the end of the body: after a page break the same row is tried
    // again on the new page.
    for (qsizetype fila = 0; fila < tabla.filas.size();) {
        // A page so short that its header already passes the break line
        // still takes one row, so the listing always ends.
        if (imp.CurrentY() >= imp.ScaleHeight() - kReservaPie && !paginaRecienEmpezada) {
            ++Num_Pagina;
            imp.NewPage();
            Imprime_Cabecera(titulo + QString::number(Num_Pagina));
            imp.Print();
            imp.Print();
            imprimeCabeceraTabla(tabla);
            paginaRecienEmpezada = true;
            continue;
        }
        // Blank rows take no space. They also leave the flag set, so a fresh page cannot be broken
        // again until it has received a printed row.
        if (filaConTexto(tabla.filas.at(fila))) {
            imprimeFilaTabla(columnas, tabla.filas.at(fila));
            paginaRecienEmpezada = false;
        }
        ++fila;
    }
    // What follows stands off the table's bottom rule as a cell's text
    // stands off its top one, never on the rule.
    imp.setCurrentY(imp.CurrentY() + kSangriaSupListado * imp.TextHeight(QStringLiteral("A")));
}

}  // namespace Basico
