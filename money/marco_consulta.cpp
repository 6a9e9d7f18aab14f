/*
 * Carries a query window from its date boxes to its print and its export, with the differences
 * between windows held in one constant table. A window takes its row from ventana() and hands it
 * to compruebaFechas, imprime and exporta, which read from it the date check, the titles, the
 * printer settings and the columns written with a point. The grid is laid out with preparaRejilla
 * and filled with rellena, and paginaPeriodo turns filters and sections into the page that imprime
 * sends out. The grids' current row is shared state: banding and printing note it first and put it
 * back.
 */
#include "money/marco_consulta.h"

#include "core/basico/exporta.h"
#include "core/basico/listados.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/boton_fecha.h"
#include "core/dialogos/informe_impreso.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVarLengthArray>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>

namespace marco {

namespace {

using C = Comprobacion;
using K = Consulta;
using informe::Cabecera;

// The columns of a grid whose numbers are written with ".".
constexpr unsigned columnas(std::initializer_list<int> c) {
    // Bit x stands for column x, so {3, 4, 5} gives 8 + 16 + 32 = 56. A column has to be below the
    // bits of an unsigned, or the shift is undefined and the constant does not compile.
    unsigned bits = 0;
    for (int x : c)
        bits |= 1u << x;
    return bits;
}

constexpr Cabecera L = Cabecera::Listado;

// The values are positional, so a field added to Ventana in the middle shifts those after it in
// each row. The closing pair holds the point columns for the export: the first mask for the first
// grid, the second for the grids after it.
constexpr Ventana kVentanas[] = {
    // window, what it prints, date in title, header, printer, landscape, wait, totals margin, checks, beep, export
    {K::Inv, "el inventario", true, L, true, false, true, 400, C::Ninguna, false, {columnas({3, 4, 5}), 0}},
    {K::MovArt, "el listado", false, L, true, false, true, 300, C::Ninguna, false, {0, 0}},
    {K::HistVentas, "el listado", true, L, true, false, true, 400, C::Ninguna, false, {0, 0}},
    {K::PedsAl, "el listado", true, L, true, false, true, 400, C::Ninguna, false, {0, 0}},
    {K::Peds, "el pedido", true, L, true, false, true, 400, C::Ninguna, false, {0, 0}},
    {K::Est, "la estadística", false, L, true, false, false, 400, C::Ninguna, false, {columnas({3}), 0}},
    {K::EstArts, "la estadística", false, L, true, false, false, 400, C::Ninguna, false, {columnas({6}), 0}},
    // No set-up: the printer's font as it stands.
    {K::EstAp, "la estadística", true, Cabecera::SoloTitulo, true, false, true, 400, C::Ninguna, false, {columnas({6}), 0}},
    {K::Reps, "la estadística", true, L, true, false, false, 400, C::Ninguna, false, {0, 0}},
    {K::Horas, "la estadística", true, L, true, false, false, 400, C::Ninguna, false, {0, 0}},
    {K::DiasCobro, "el calendario", true, L, true, false, false, 400, C::Ninguna, false, {0, 0}},
    {K::Deudas, "el listado de deudas", false, L, true, false, false, 400, C::Ninguna, false, {0, 0}},
    {K::Ben, "el informe", true, L, true, false, false, 400, C::Completa, true, {columnas({4}), columnas({4})}},
    {K::InfImp, "el informe", true, L, true, true, false, 400, C::Completa, false,
     {columnas({3, 4, 5, 6}), columnas({3, 4, 5, 6})}},
    // The third parties' list: the printer as it is, no header on page 1.
    {K::Dec347, "el informe", true, Cabecera::Ninguna, false, false, false, 400, C::Ninguna, false, {columnas({3}), 0}},
    {K::VolVentasClis, "el informe", true, L, false, true, false, 400, C::CadaFecha, false, {columnas({4}), 0}},
    {K::RentVar, "el informe", true, L, false, true, false, 400, C::Ninguna, false, {columnas({5, 6, 7, 8}), 0}},
};

// Every window has its row, in the order of its key.
constexpr bool filasEnOrden() {
    // Checks the order only: a table that lacks its last rows passes this walk, which is why the
    // assertion below compares the size as well.
    for (std::size_t i = 0; i < std::size(kVentanas); ++i)
        if (kVentanas[i].consulta != Consulta(i))
            return false;
    return true;
}
// ventana() indexes the table by the key without a search, so a missing or misplaced row would
// hand a window the settings of another. This stops the build instead.
static_assert(std::size(kVentanas) == std::size_t(Consulta::Cuantas) && filasEnOrden(),
              "each window of the frame needs its row in kVentanas, in the order of Consulta");

// The way back from columnas(): 56 gives the list 3, 4, 5, in ascending order, and 0 gives an
// empty list.
QList<int> columnasPunto(unsigned bits) {
    QList<int> c;
    for (int x = 0; x < 32; ++x)
        if (bits & (1u << x))
            c.append(x);
    return c;
}

bool esFecha(const QLineEdit* caja) { return vb::CDateDia(caja->text()).isValid(); }

// The answer is false in every case, so a check can show its message and fail in a single return
// statement.
bool avisa(bool pita, const QString& texto, QLineEdit* foco) {
    if (pita)
        ui::dialogos().pitido();
    ui::dialogos().mensaje(texto, ui::Icono::Aviso, ui::kTituloAtencion);
    foco->setFocus();
    return false;
}

// Each box a date, or the message that names it, the focus in it.
bool cadaFecha(bool pita, QLineEdit* inicio, QLineEdit* fin, const QString& deInicio, const QString& deFin) {
    // The start box is judged first and a failure returns at once: with both boxes wrong only the
    // start is named, and the end comes up at the next try.
    if (!esFecha(inicio))
        return avisa(pita, deInicio, inicio);
    if (!esFecha(fin))
        return avisa(pita, deFin, fin);
    return true;
}

}  // namespace

// ---- The period boxes ------------------------------------------------------

namespace {

// Each box with its label and its calendar button, in the order they stand.
struct PiezasFechas {
    // Its `fila` is left unset here; only the overload of fechas() that builds a row fills it in.
    Fechas cajas;
    // First index the box (0 start, 1 end), second its label, the box itself and its calendar
    // button.
    QWidget* piezas[2][3];
};
PiezasFechas piezasFechas(QWidget* ventana, const QString& etiquetaInicio, const QString& etiquetaFin) {
    PiezasFechas p;
    // Both boxes come before the labels and buttons because each of those is given the box it
    // belongs to.
    p.cajas.inicio = aspectoFichas::caja(ventana, "txtFechaIni", 10);
    p.cajas.fin = aspectoFichas::caja(ventana, "txtFechaFin", 10);
    // `etiqueta` is a reference to the caller's text, which is enough because the array does not
    // outlive this call.
    const struct {
        QLineEdit* caja;
        const QString& etiqueta;
        const char* boton;
    } cajas[] = {{p.cajas.inicio, etiquetaInicio, "Picture6"}, {p.cajas.fin, etiquetaFin, "Picture1"}};
    for (int i = 0; i < 2; ++i) {
        p.piezas[i][0] = aspectoFichas::etiqueta(ventana, cajas[i].etiqueta, cajas[i].caja);
        p.piezas[i][1] = cajas[i].caja;
        p.piezas[i][2] = tallerUi::botonFecha(ventana, QString::fromLatin1(cajas[i].boton), cajas[i].caja);
    }
    return p;
}

}  // namespace

Fechas fechas(QWidget* ventana, const QString& etiquetaInicio, const QString& etiquetaFin) {
    PiezasFechas p = piezasFechas(ventana, etiquetaInicio, etiquetaFin);
    // Made without a parent: the caller has to place it in a layout of the window.
    p.cajas.fila = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        // The gap goes between the two groups, not before the first.
        if (i > 0)
            p.cajas.fila->addSpacing(12);
        for (QWidget* w : p.piezas[i])
            p.cajas.fila->addWidget(w);
    }
    p.cajas.fila->addStretch(1);
    return p.cajas;
}

// The pieces go straight into the caller's grid layout, six cells of row `fila` from column 0 to
// 5. No row layout is made, so the `fila` member of the result must not be used.
Fechas fechas(QWidget* ventana, QGridLayout* rejilla, int fila) {
    const PiezasFechas p = piezasFechas(ventana, QStringLiteral("Fecha Inicial:"), QStringLiteral("Fecha Final:"));
    // Not reset between the boxes, so the end date's label follows in column 3, after the start
    // date's button in column 2.
    int columna = 0;
    for (const auto& caja : p.piezas)
        for (QWidget* w : caja)
            rejilla->addWidget(w, fila, columna++);
    return p.cajas;
}

void mesEnCurso(const Fechas& f) {
    const QDate hoy = Basico::hoy();
    // On 5 November 2024 the boxes get 01/11/2024 and 05/11/2024; on the first of a month both
    // hold the same day.
    f.inicio->setText(QStringLiteral("01/") + hoy.toString(QStringLiteral("MM/yyyy")));
    f.fin->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
}

Periodo periodoDe(const Fechas& f) { return {vb::CDateDia(f.inicio->text()), vb::CDateDia(f.fin->text())}; }

// Looks at each day by itself; the order of the two is not compared.
bool sonFechas(const Fechas& f) {
    const Periodo p = periodoDe(f);
    return p.desde.isValid() && p.hasta.isValid();
}

bool compruebaFechas(Comprobacion c, bool pita, QLineEdit* inicio, QLineEdit* fin) {
    // True when either box is empty, not only when both are.
    const bool vacias = inicio->text().isEmpty() || fin->text().isEmpty();
    switch (c) {
    case C::Ninguna: return true;
    case C::Completa:
        // One message serves both boxes, and the focus goes to the start box even when the empty
        // one is the end.
        if (vacias)
            return avisa(pita, QStringLiteral("Han de rellenarse las dos fechas."), inicio);
        return cadaFecha(pita, inicio, fin, QStringLiteral("La fecha de inicio no es válida."),
                         QStringLiteral("La fecha de fin no es válida."));
    // Has no message of its own for empty boxes: an empty text is judged by esFecha like any
    // other.
    case C::CadaFecha:
        return cadaFecha(pita, inicio, fin, QStringLiteral("La fecha inicial no es válida."),
                         QStringLiteral("La fecha final no es válida."));
    // The two differ only in the message for empty boxes, which SonFechas skips. Either way a
    // wrong date gets one shared message, with the focus in the start box whichever box is wrong.
    case C::Ambas:
    case C::SonFechas:
        if (vacias && c == C::Ambas)
            return avisa(pita, QStringLiteral("Han de rellenarse las dos fechas."), inicio);
        if (!esFecha(inicio) || !esFecha(fin))
            return avisa(pita, QStringLiteral("Alguna de las fechas no es válida."), inicio);
        return true;
    }
    // Reached only by a value that no case names, which then counts as no check.
    return true;
}

// ---- Buttons, labels, placement ---------------------------------------------

QPushButton* boton(QWidget* padre, Boton trabajo, const QString& nombre) {
    using aspectoDialogo::Dibujo;
    switch (trabajo) {
    case Boton::Calcular: {
        QPushButton* b = aspectoDialogo::boton(padre, Dibujo::Calcular, QStringLiteral("Calcular"), nombre);
        b->setToolTip(QStringLiteral("Calcular"));
        return b;
    }
    case Boton::Exportar: {
        QPushButton* b = aspectoDialogo::boton(padre, Dibujo::Exportar, QStringLiteral("Exportar"), nombre);
        b->setToolTip(QStringLiteral("Exportar"));
        return b;
    }
    case Boton::Imprimir:
        return aspectoDialogo::boton(padre, Dibujo::Imprimir, QStringLiteral("Imprimir"), nombre);
    // Leaves the switch for the return below it, so that the function returns a button on every
    // path.
    case Boton::Cerrar:
        break;
    }
    return aspectoDialogo::salir(padre, nombre);
}

QHBoxLayout* botones(QWidget* ventana, const char* calcula, const char* imprime, const char* exporta,
                     const char* cierra, const Acciones& acciones) {
    auto* c = boton(ventana, Boton::Calcular, QString::fromLatin1(calcula));
    auto* i = boton(ventana, Boton::Imprimir, QString::fromLatin1(imprime));
    auto* e = boton(ventana, Boton::Exportar, QString::fromLatin1(exporta));
    auto* s = boton(ventana, Boton::Cerrar, QString::fromLatin1(cierra));
    // The window is the context of the connections, so they end with it and no action runs for a
    // window already destroyed. The close button takes no callback from `acciones`.
    QObject::connect(c, &QPushButton::clicked, ventana, acciones.calcula);
    QObject::connect(i, &QPushButton::clicked, ventana, acciones.imprime);
    QObject::connect(e, &QPushButton::clicked, ventana, acciones.exporta);
    QObject::connect(s, &QPushButton::clicked, ventana, [ventana] { ui::cierra(ventana); });
    return aspectoDialogo::filaBotones({c, i, e, s});
}

QLabel* suma(QWidget* padre, const char* nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(aspectoFichas::px(1575));
    QFont letra(QStringLiteral("Tahoma"), 12);
    letra.setBold(true);
    l->setFont(letra);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(aspectoFichas::kAzul));
    l->setPalette(p);
    return l;
}

QLabel* rotulo(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setMinimumWidth(80);
    return l;
}

// Does nothing unless there is an MDI area and the window stands directly inside a subwindow. The
// size is the larger of the viewport and the subwindow's minimum hint: a viewport 800 wide with a
// hint of 900 gives 900, so the contents are not squeezed.
void ocupaInterior(QWidget* ventana) {
    QMdiArea* area = ui::areaMdi();
    auto* marco = ventana ? qobject_cast<QMdiSubWindow*>(ventana->parentWidget()) : nullptr;
    if (!area || !marco)
        return;
    // The area itself lies below the button bar (or the ribbon).
    marco->setGeometry(0, 0, std::max(marco->minimumSizeHint().width(), area->viewport()->width()),
                       std::max(marco->minimumSizeHint().height(), area->viewport()->height()));
}

// ---- The grid -----------------------------------------------------------------

void preparaRejilla(Rejilla& g, const QList<grid::Columna>& columnas, int filas) {
    g.Clear();
    grid::cabecera(g, columnas, filas);
}

// `celdas` holds the cells from column 1 on; column 0 is not written.
void ponFila(Rejilla& g, int fila, const QStringList& celdas) {
    // The row's cells in one write (those past the last column dropped).
    QVarLengthArray<QAnyStringView, 16> vistas(celdas.begin(), celdas.end());
    // The views point into the strings of `celdas` and are valid only during this call. Up to 16
    // cells need no heap allocation.
    g.escribeFila(fila, 1, std::span<const QAnyStringView>(vistas.data(), std::size_t(vistas.size())));
}

void rellena(Rejilla& g, const QList<QStringList>& filas) {
    g.reservaFilas(1 + int(filas.size()));
    // One more than the data, for the title in row 0: 20 rows give 21, and data row f lands in
    // grid row f + 1.
    g.setRows(1 + int(filas.size()));
    for (int f = 0; f < filas.size(); ++f)
        ponFila(g, f + 1, filas.at(f));
}

void preparaRejilla(Rejilla& g, Basico::Tabla& impreso, const QList<grid::Columna>& columnas, int filas) {
    // Empties the stored rows along with the columns' change, so a print made before the next fill
    // has no rows from the last one.
    impreso = {columnas, {}};
    preparaRejilla(g, columnas, filas);
}

void rellena(Rejilla& g, Basico::Tabla& impreso, const QList<QStringList>& filas) {
    impreso.filas = filas;
    rellena(g, filas);
}

// `bandera` belongs to the caller and changes sign with each row painted: starting at 1, the rows
// come out white, blue, white. It has to start at 1 or -1, since 0 has no sign to change and would
// give blue every time.
void pintaBanda(Rejilla& g, int fila, int& bandera) {
    const grid::ColorVb color = bandera == 1 ? kBandaBlanca : kBandaAzul;
    bandera = -bandera;
    const int filaActual = g.Row();
    const int colActual = g.Col();
    // The colour of a whole row fits only when column 0 is the one fixed column and the row is not
    // a title row; other cases are painted cell by cell.
    if (g.FixedCols() == 1 && fila >= g.FixedRows()) {
        // Columns 1 on are the row's cells that are not fixed: one colour
        // for the row, kept by the grid. The selection collapses onto the
        // current cell as the walk along the row below leaves it.
        g.setFondoFila(fila, color);
        g.setRow(filaActual);
        return;
    }
    // setCellBackColor paints the current cell, so the walk has to move it along the row, and the
    // position noted above is put back at the end.
    g.setRow(fila);
    for (int c = 1; c < g.Cols(); ++c) {
        g.setCol(c);
        g.setCellBackColor(color);
    }
    g.setRow(filaActual);
    g.setCol(colActual);
}

// Selects the row from its last column back to column 1: with five columns, Col is 4 and ColSel is
// 1. ColSel goes last, as setting the current cell collapses the selection.
void reponeSeleccion(Rejilla& g, int fila) {
    g.setRow(fila);
    g.setCol(g.Cols() - 1);
    g.setColSel(1);
}

// ---- The print and the export ------------------------------------------------

const Ventana& ventana(Consulta c) { return kVentanas[std::size_t(c)]; }

bool compruebaFechas(const Ventana& v, QLineEdit* inicio, QLineEdit* fin) {
    return compruebaFechas(v.comprobacion, v.pita, inicio, fin);
}

void imprime(const Ventana& v, const QString& caption, const Pagina& pagina, const QList<Rejilla*>& reponer) {
    // Override cursors stack, so this needs the matching restore at the end under the same
    // condition; a return added in between would leave the wait cursor on.
    if (v.espera)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    // The current rows are noted before the print, in the order of `reponer`, because the loop
    // after it pairs the two lists by index.
    QList<int> filas;
    for (const Rejilla* g : reponer)
        filas.append(g->Row());
    informe::Informe i;
    // With the date, the title comes from tituloListado; without it, the caption is set between
    // fixed texts, ending where the page number goes.
    i.titulo = v.fechaEnTitulo ? Basico::tituloListado(caption, Basico::hoy())
                               : QStringLiteral("Ostrevane - ") + caption + QStringLiteral(" - Pág. ");
    i.que = QString::fromUtf8(v.que);
    i.cabecera = v.cabecera;
    i.fijaImpresora = v.fijaImpresora;
    i.apaisado = v.apaisado;
    i.lineas = pagina.lineas;
    i.secciones = pagina.secciones;
    i.pie = pagina.pie;
    informe::imprime(i);
    for (qsizetype k = 0; k < reponer.size(); ++k)
        reponeSeleccion(*reponer.at(k), filas.at(k));
    if (v.espera)
        QApplication::restoreOverrideCursor();
}

// The order is that of the paper: one entry per filter, two blank lines, then the sections. The
// footer is left as Pagina makes it, for the caller to fill in.
Pagina paginaPeriodo(const QList<Filtro>& filtros, const QList<Seccion>& secciones) {
    Pagina p;
    for (const Filtro& f : filtros)
        p.lineas += informe::filtro(f.etiqueta, f.valor);
    p.lineas += informe::blancas(2);
    for (qsizetype k = 0; k < secciones.size(); ++k) {
        const Seccion& s = secciones.at(k);
        informe::Seccion seccion;
        // Only between sections: the first already has the two blank lines after the filters.
        if (k > 0)
            seccion.antes = informe::blancas(1);
        // An untitled section gets neither the title line nor the blank one under it, so its table
        // follows directly.
        if (!s.titulo.isEmpty())
            seccion.antes << informe::Linea{informe::Pieza{s.titulo, QString(), 1000}} << informe::Linea{};
        seccion.tabla = s.tabla;
        // The totals belong to the section, after its table, in the order given.
        for (const QString& t : s.totales)
            seccion.despues.append(informe::total(t));
        p.secciones.append(seccion);
    }
    return p;
}

// The first grid decides for all of them. If it goes out to Excel, the others follow there; if it
// fails, every grid, the first included, is offered as a file.
void exporta(const Ventana& v, const QList<const Rejilla*>& rejillas) {
    if (rejillas.isEmpty())
        return;
    QString error;
    if (Basico::Exporta_Excel(*rejillas.first(), &error, columnasPunto(v.puntos[0]))) {
        // There are only two masks, so the index stops at 1: the second grid and a third one both
        // use puntos[1].
        for (qsizetype i = 1; i < rejillas.size(); ++i)  // its answer is not looked at
            (void)Basico::Exporta_Excel(*rejillas.at(i), nullptr, columnasPunto(v.puntos[std::min<qsizetype>(i, 1)]));
        return;
    }
    Basico::Avisa_Sin_Libro(error);
    for (qsizetype i = 0; i < rejillas.size(); ++i) {
        // With a single grid the file is asked for directly; with several, a message first tells
        // which table the path is for, counted from 1.
        if (rejillas.size() > 1)
            ui::dialogos().mensaje(
                QStringLiteral("Indique a continuación la ruta donde se grabará la exportación de la TABLA %1").arg(i + 1),
                ui::Icono::Informacion, ui::kTituloAtencion);
        // An empty path skips this grid alone, and the loop goes on to ask for the next.
        const QString ruta = Basico::Fichero_Exportacion();
        if (!ruta.isEmpty())
            (void)Basico::Exporta_Fichero(QString(), *rejillas.at(i), ruta);
    }
}

}  // namespace marco
