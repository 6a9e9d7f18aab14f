/*
 * Supplies the shared parts of query and report windows: the pair of date boxes and their checks,
 * the button row, the filling of grids, and the printing and export of results. Two constant
 * tables keyed by window name hold how the windows differ, and ventana() and impresion() hand out
 * pointers into them. A report window's Ventana row goes back into compruebaFechas, imprime and
 * exporta, which take their options from it. The grid overloads with a Basico::Tabla keep the same
 * headings and rows in that table, so both must be filled through them to stay in step.
 */
#include "masters/comun/marco_consulta.h"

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

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

namespace marco {

namespace {

using C = Comprobacion;

// The last number caps how many grids exporta handles: with 2, a list of three grids has its first
// two exported. The initialisers are positional, so a field inserted in Ventana shifts the values
// of every row here.
const Ventana kVentanas[] = {
    // nombre, checks, beep, printer, landscape, short, grids
    {"frmBen", C::Completa, true, true, false, false, 2},
    {"frmInfImp", C::Completa, false, true, true, false, 2},
    {"frmDec347", C::Ninguna, false, false, false, true, 1},
    {"frmVolVentasClis", C::CadaFecha, false, false, true, false, 1},
    {"frmRentVar", C::Ninguna, false, false, true, false, 1},
};

// The flag picks the title form in tituloPagina: true gives the dated listing title, false the
// fixed prefix and page suffix.
const Impresion kImpresiones[] = {
    {"frmInv", true, 400},
    {"frmMovArt", false, 300},
    {"frmHistVentas", true, 400},
    {"frmPedsAl", true, 400},
    {"frmPeds", true, 400},
    {"frmEst", false, 400},
    {"frmEstArts", false, 400},
    {"frmEstAp", true, 400},
    {"frmReps", true, 400},
    {"frmHoras", true, 400},
};

// Linear search by exact, case-sensitive name. The result points into a constant table, so it
// stays valid for the whole run and is not to be deleted; a name without a row gives nullptr,
// which the caller must test for.
template <class R, std::size_t N>
const R* busca(const R (&tabla)[N], const QString& nombre) {
    for (const R& t : tabla)
        if (nombre == QLatin1String(t.nombre))
            return &t;
    return nullptr;
}

// Uses the same conversion as periodoDe, so a box that passes here also gives a valid end of the
// period.
bool esFecha(const QLineEdit* caja) { return vb::CDateDia(caja->text()).isValid(); }

// The result is false in every case, so that a check can warn and fail in one return statement.
// The focus is set after the message, on the box the user has to correct.
bool avisa(bool pita, const QString& texto, QLineEdit* foco) {
    if (pita)
        ui::dialogos().pitido();
    ui::dialogos().mensaje(texto, ui::Icono::Aviso, ui::kTituloAtencion);
    foco->setFocus();
    return false;
}

}  // namespace

// ---- The period boxes ------------------------------------------------------

namespace {

// Each box with its label and its calendar button, in the order they stand.
struct PiezasFechas {
    Fechas cajas;
    QWidget* piezas[2][3];
};
// The boxes are made before the loop because each label and each calendar button is built around
// its own box.
PiezasFechas piezasFechas(QWidget* ventana, const QString& etiquetaInicio, const QString& etiquetaFin) {
    PiezasFechas p;
    p.cajas.inicio = aspectoFichas::caja(ventana, "txtFechaIni", 10);
    p.cajas.fin = aspectoFichas::caja(ventana, "txtFechaFin", 10);
    const struct {
        QLineEdit* caja;
        const QString& etiqueta;
        const char* boton;
    } cajas[] = {{p.cajas.inicio, etiquetaInicio, "Picture6"}, {p.cajas.fin, etiquetaFin, "Picture1"}};
    // Label, box, button is the order in which both fechas overloads place the pieces, so a change
    // here moves them in either layout.
    for (int i = 0; i < 2; ++i) {
        p.piezas[i][0] = aspectoFichas::etiqueta(ventana, cajas[i].etiqueta, cajas[i].caja);
        p.piezas[i][1] = cajas[i].caja;
        p.piezas[i][2] = tallerUi::botonFecha(ventana, QString::fromLatin1(cajas[i].boton), cajas[i].caja);
    }
    return p;
}

}  // namespace

// The row is created without a parent: the caller has to add it to a layout of the window, which
// then owns it. The widgets themselves were already created on `ventana`.
Fechas fechas(QWidget* ventana, const QString& etiquetaInicio, const QString& etiquetaFin) {
    PiezasFechas p = piezasFechas(ventana, etiquetaInicio, etiquetaFin);
    p.cajas.fila = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        // The gap goes only between the two groups, before the second label.
        if (i > 0)
            p.cajas.fila->addSpacing(12);
        for (QWidget* w : p.piezas[i])
            p.cajas.fila->addWidget(w);
    }
    // The stretch takes the spare width, which keeps the boxes together at the left.
    p.cajas.fila->addStretch(1);
    return p.cajas;
}

// Fills six cells of one row. The column counter runs on across both groups, so the start date
// takes columns 0 to 2 and the end date columns 3 to 5.
Fechas fechas(QWidget* ventana, QGridLayout* rejilla, int fila) {
    const PiezasFechas p = piezasFechas(ventana, QStringLiteral("Fecha Inicial:"), QStringLiteral("Fecha Final:"));
    int columna = 0;
    for (const auto& caja : p.piezas)
        for (QWidget* w : caja)
            rejilla->addWidget(w, fila, columna++);
    return p.cajas;
}

// From the first of the month up to today: on 17 March 2024 the boxes read 01/03/2024 and
// 17/03/2024. The date is taken once, so both boxes agree even if midnight passes in between.
void mesEnCurso(const Fechas& f) {
    const QDate hoy = Basico::hoy();
    f.inicio->setText(QStringLiteral("01/") + hoy.toString(QStringLiteral("MM/yyyy")));
    f.fin->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
}

// Text that is no date comes out as an invalid QDate and raises no warning; sonFechas or
// compruebaFechas tells whether the period can be used.
Periodo periodoDe(const Fechas& f) { return {vb::CDateDia(f.inicio->text()), vb::CDateDia(f.fin->text())}; }

bool sonFechas(const Fechas& f) {
    const Periodo p = periodoDe(f);
    return p.desde.isValid() && p.hasta.isValid();
}

// True means the query may go on. The tests stop at the first failure, so the user gets one
// message at a time and the focus goes to the box given to avisa.
bool compruebaFechas(Comprobacion c, bool pita, QLineEdit* inicio, QLineEdit* fin) {
    const bool vacias = inicio->text().isEmpty() || fin->text().isEmpty();
    switch (c) {
    case C::Ninguna: return true;
    case C::Completa:
        // Blank boxes are tested first so that they get their own message and not the one for an
        // invalid date.
        if (vacias)
            return avisa(pita, QStringLiteral("Han de rellenarse las dos fechas."), inicio);
        if (!esFecha(inicio))
            return avisa(pita, QStringLiteral("La fecha de inicio no es válida."), inicio);
        if (!esFecha(fin))
            return avisa(pita, QStringLiteral("La fecha de fin no es válida."), fin);
        return true;
    // No separate test for blanks here: each box is judged only by whether it reads as a date, the
    // start before the end.
    case C::CadaFecha:
        if (!esFecha(inicio))
            return avisa(pita, QStringLiteral("La fecha inicial no es válida."), inicio);
        if (!esFecha(fin))
            return avisa(pita, QStringLiteral("La fecha final no es válida."), fin);
        return true;
    case C::Ambas:
    case C::SonFechas:
        // The two modes differ only in this test. With SonFechas a blank box goes on to the shared
        // test below.
        if (vacias && c == C::Ambas)
            return avisa(pita, QStringLiteral("Han de rellenarse las dos fechas."), inicio);
        // One message covers both boxes, and the focus goes to the start box whichever of them
        // failed.
        if (!esFecha(inicio) || !esFecha(fin))
            return avisa(pita, QStringLiteral("Alguna de las fechas no es válida."), inicio);
        return true;
    }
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
    // Leaves the switch for the shared return below, which also gives every path of the function a
    // result.
    case Boton::Cerrar:
        break;
    }
    return aspectoDialogo::salir(padre, nombre);
}

// The object names come from the caller, since each window has its own. The order in the braces at
// the end is the order of the buttons in the row.
QHBoxLayout* botones(QWidget* ventana, const char* calcula, const char* imprime, const char* exporta,
                     const char* cierra, const Acciones& acciones) {
    auto* c = boton(ventana, Boton::Calcular, QString::fromLatin1(calcula));
    auto* i = boton(ventana, Boton::Imprimir, QString::fromLatin1(imprime));
    auto* e = boton(ventana, Boton::Exportar, QString::fromLatin1(exporta));
    auto* s = boton(ventana, Boton::Cerrar, QString::fromLatin1(cierra));
    // The window is the context object of the connections, so Qt drops them when it is destroyed
    // and no callback runs on a dead window.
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
    // palette() returns a const reference, so the text colour is changed on a copy, which has to
    // be set back to take effect.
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

// Works only on a window whose direct parent is an MDI subwindow; a null window, any other parent
// or a missing MDI area leaves everything as it is.
void ocupaInterior(QWidget* ventana) {
    QMdiArea* area = ui::areaMdi();
    auto* marco = ventana ? qobject_cast<QMdiSubWindow*>(ventana->parentWidget()) : nullptr;
    if (!area || !marco)
        return;
    // Fills the viewport less the bar's height, but never below the frame's minimum size. A
    // viewport of 1000 by 700 with a bar of 30 gives 1000 by 670; a minimum width of 1100 would
    // make it 1100 by 670.
    marco->setGeometry(0, 0, std::max(marco->minimumSizeHint().width(), area->viewport()->width()),
                       std::max(marco->minimumSizeHint().height(), area->viewport()->height() - ui::altoBarra()));
}

// ---- The grid -----------------------------------------------------------------

void preparaRejilla(Rejilla& g, const QList<grid::Columna>& columnas, int filas) {
    // Clearing comes before the headings, which it would otherwise wipe out.
    g.Clear();
    grid::cabecera(g, columnas, filas);
}

// Cells start at column 1, so celdas[0] lands there and column 0 is left alone. A list shorter
// than the grid leaves the remaining columns untouched.
void ponFila(Rejilla& g, int fila, const QStringList& celdas) {
    for (int c = 0; c < celdas.size(); ++c)
        g.setTextMatrix(fila, c + 1, celdas.at(c));
}

// The extra row is the heading in row 0: three data rows make four grid rows, filled from 1 to 3.
// An empty list leaves the heading alone.
void rellena(Rejilla& g, const QList<QStringList>& filas) {
    g.setRows(1 + int(filas.size()));
    for (int f = 0; f < filas.size(); ++f)
        ponFila(g, f + 1, filas.at(f));
}

// Empties the rows of `impreso` along with setting its columns, so that rows of an earlier query
// cannot stay under the new headings.
void preparaRejilla(Rejilla& g, Basico::Tabla& impreso, const QList<grid::Columna>& columnas, int filas) {
    impreso = {columnas, {}};
    preparaRejilla(g, columnas, filas);
}

void rellena(Rejilla& g, Basico::Tabla& impreso, const QList<QStringList>& filas) {
    impreso.filas = filas;
    rellena(g, filas);
}

// The colour applies to the current cell, so the cursor has to walk along the row and is put back
// afterwards. `bandera` must start as 1 or -1: 1 paints white and becomes -1, which paints the
// next row blue. A 0 would never alternate.
void pintaBanda(Rejilla& g, int fila, int& bandera) {
    const int filaActual = g.Row();
    const int colActual = g.Col();
    g.setRow(fila);
    for (int c = 1; c < g.Cols(); ++c) {
        g.setCol(c);
        g.setCellBackColor(bandera == 1 ? kBandaBlanca : kBandaAzul);
    }
    g.setRow(filaActual);
    g.setCol(colActual);
    bandera = -bandera;
}

// Puts the cursor in the last column and stretches the selection back to column 1. In a grid of
// six columns that is Col 5 with ColSel 1, the whole row except column 0.
void reponeSeleccion(Rejilla& g, int fila) {
    g.setRow(fila);
    g.setCol(g.Cols() - 1);
    g.setColSel(1);
}

// ---- The query windows' print ------------------------------------------------

const Impresion* impresion(const QString& nombre) { return busca(kImpresiones, nombre); }

// `hoy` matters only to windows with the date in their title; the other form ignores it.
QString tituloPagina(const Impresion& i, const QString& caption, const QDate& hoy) {
    if (i.fechaEnTitulo)
        return Basico::tituloListado(caption, hoy);
    return QStringLiteral("Ostrevane - ") + caption + QStringLiteral(" - Pág. ");
}

// ---- The period reports -------------------------------------------------------

const Ventana* ventana(const QString& nombre) { return busca(kVentanas, nombre); }

bool compruebaFechas(const Ventana& v, QLineEdit* inicio, QLineEdit* fin) {
    return compruebaFechas(v.comprobacion, v.pita, inicio, fin);
}

void imprime(const Ventana& v, const QString& caption, const QList<Filtro>& filtros, const QList<Seccion>& secciones) {
    informe::Informe i;
    i.titulo = Basico::tituloListado(caption, Basico::hoy());
    i.que = QStringLiteral("el informe");
    // The short form takes only the tables of the sections: filters, section titles and totals are
    // not printed.
    if (v.corta) {
        // The third parties' list: the printer as it is, its table under two
        // blank lines; the header only from the second page on.
        i.cabecera = informe::Cabecera::Ninguna;
        i.fijaImpresora = false;
        i.lineas = {{informe::Pieza{QString(), QStringLiteral(" "), 0}}, {informe::Pieza{QString(), QStringLiteral(" "), 0}}};
        for (const Seccion& s : secciones)
            i.secciones.append({{}, s.tabla, {}});
        informe::imprime(i);
        return;
    }
    i.fijaImpresora = v.fijaImpresora;
    i.apaisado = v.apaisado;
    for (const Filtro& f : filtros)
        i.lineas += informe::filtro(f.etiqueta, f.valor);
    // Two blank lines part the filters from the first table; they are added even when there are no
    // filters.
    i.lineas += informe::blancas(2);
    for (qsizetype k = 0; k < secciones.size(); ++k) {
        const Seccion& s = secciones.at(k);
        informe::Seccion seccion;
        // Parts a section from the one before it. A second section with a title thus opens with a
        // blank line, the title and an empty line, while the first has no leading blank.
        if (k > 0)
            seccion.antes = informe::blancas(1);
        if (!s.titulo.isEmpty())
            seccion.antes << informe::Linea{informe::Pieza{s.titulo, QString(), 1000}} << informe::Linea{};
        seccion.tabla = s.tabla;
        for (const QString& t : s.totales)
            seccion.despues.append(informe::total(t));
        i.secciones.append(seccion);
    }
    informe::imprime(i);
}

// `rejillas` is taken by value because it is trimmed here to the window's own count. The pointers
// kept must not be null, as they are dereferenced without a test.
void exporta(const Ventana& v, QList<const Rejilla*> rejillas, const QList<QList<int>>& columnasPunto) {
    rejillas = rejillas.mid(0, v.rejillas);
    if (rejillas.isEmpty())
        return;
    QString error;
    // The first grid decides the route for all of them: if it reaches Excel, the file route below
    // is not used. value() gives an empty list for a grid without an entry in `columnasPunto`.
    if (Basico::Exporta_Excel(*rejillas.first(), &error, columnasPunto.value(0))) {
        for (qsizetype i = 1; i < rejillas.size(); ++i)
            (void)Basico::Exporta_Excel(*rejillas.at(i), nullptr, columnasPunto.value(i));  // its answer is not looked at
        return;
    }
    ui::dialogos().mensaje(Basico::kAvisoSinExcel, ui::Icono::Aviso, ui::kTituloAtencion);
    // The file route starts again from the first grid and asks for a path per grid. An empty path
    // skips that grid only, and the loop goes on to the next.
    for (qsizetype i = 0; i < rejillas.size(); ++i) {
        if (rejillas.size() > 1)
            ui::dialogos().mensaje(
                QStringLiteral("Indique a continuación la ruta donde se grabará la exportación de la TABLA %1").arg(i + 1),
                ui::Icono::Informacion, ui::kTituloAtencion);
        const QString ruta = Basico::Fichero_Exportacion();
        if (!ruta.isEmpty())
            (void)Basico::Exporta_Fichero(QString(), *rejillas.at(i), ruta);
    }
}

}  // namespace marco
