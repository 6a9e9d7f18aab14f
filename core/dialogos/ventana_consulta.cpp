/*
 * Holds what sets the query windows apart as two constant tables, and the few actions they share.
 * A window finds its rows by name through ventana() and impresion(), then passes the print row to
 * tituloPagina(). The drawing helpers keep no state of their own: the band flag and the saved row
 * belong to the caller.
 */
#include "core/dialogos/ventana_consulta.h"

#include "core/basico/listados.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/ventanas.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <QPushButton>

#include <iterator>

namespace consulta {

namespace {

using C = Colocacion;
using B = Banda;
using E = Esc;

// Rows are filled by position, so their values must follow the order of the fields in Ventana; two
// neighbouring flags swapped would still compile.
const Ventana kVentanas[] = {
    {"frmInv", C::Centrada, false, false, E::AlSoltar, true, B::Continua},
    {"frmMovArt", C::LlenaMenosBarra, true, false, E::AlPulsar, false, B::No},
    {"frmHistVentas", C::Centrada, true, false, E::AlPulsar, false, B::No},
    {"frmPedsAl", C::Centrada, false, false, E::AlPulsar, false, B::No},
    {"frmPeds", C::Centrada, false, false, E::AlSoltar, false, B::Reinicia},
    {"frmEditPed", C::Centrada, false, false, E::AlSoltar, false, B::No},
    {"frmEst", C::Centrada, true, true, E::AlSoltar, true, B::Continua},
    {"frmEstArts", C::Centrada, true, true, E::AlSoltar, true, B::Continua},
    {"frmEstAp", C::LlenaMenosBarra, true, false, E::AlSoltar, true, B::No},
    {"frmReps", C::Llena, true, false, E::Ambos, true, B::No},
    {"frmHoras", C::Centrada, true, false, E::AlPulsar, false, B::No},
};

// frmEditPed has a row in the table above but none here, so impresion() returns nullptr for it and
// the result needs testing before use.
const Impresion kImpresiones[] = {
    {"frmInv", true, true, 400, true},
    {"frmMovArt", false, true, 300, false},
    {"frmHistVentas", true, true, 400, false},
    {"frmPedsAl", true, false, 400, false},
    {"frmPeds", true, false, 400, false},
    {"frmEst", false, true, 400, true},
    {"frmEstArts", false, true, 400, true},
    {"frmEstAp", true, true, 400, true},
    {"frmReps", true, false, 400, false},
    {"frmHoras", true, false, 400, false},
};

// Compares the full name, case included, and returns a pointer into the constant table, which
// stays valid for the whole run and must not be deleted.
template <class T, std::size_t N>
const T* busca(const T (&tabla)[N], const QString& nombre) {
    for (const T& t : tabla)
        if (nombre == QLatin1String(t.nombre))
            return &t;
    return nullptr;
}

}  // namespace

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
    // Leaves the switch for the common return below, so closing is also what a value outside the
    // enum would get.
    case Boton::Cerrar:
        break;
    }
    return aspectoDialogo::salir(padre, nombre);
}

const Ventana* ventana(const QString& nombre) { return busca(kVentanas, nombre); }
const Impresion* impresion(const QString& nombre) { return busca(kImpresiones, nombre); }

// hoy matters only when the row asks for the date; otherwise a caption "Stock" gives "Ostrevane -
// Stock - Pág. ".
QString tituloPagina(const Impresion& i, const QString& caption, const QDate& hoy) {
    if (i.fechaEnTitulo)
        return Basico::tituloListado(caption, hoy);
    return QStringLiteral("Ostrevane - ") + caption + QStringLiteral(" - Pág. ");
}

// Start bandera at 1 or -1: from 1, three calls paint white, blue, white. Zero would never change
// sign and would paint blue each time. Keeping the flag between lists continues the banding, and
// setting it again restarts it. Column 0 is left alone.
void pintaBanda(Rejilla& g, int fila, int& bandera) {
    const int filaActual = g.Row();
    const int colActual = g.Col();
    // The colour is applied to the current cell, so the grid's position has to move along the row
    // and is put back afterwards.
    g.setRow(fila);
    for (int c = 1; c < g.Cols(); ++c) {
        g.setCol(c);
        g.setCellBackColor(bandera == 1 ? kBandaBlanca : kBandaAzul);
    }
    g.setRow(filaActual);
    g.setCol(colActual);
    bandera = -bandera;
}

// The current cell goes to the last column before the selection is stretched back: with 6 columns
// it runs from 5 to 1.
void reponeSeleccion(Rejilla& g, int fila) {
    g.setRow(fila);
    g.setCol(g.Cols() - 1);
    g.setColSel(1);
}

// Does nothing without an MDI area or when the window's parent is not an MDI frame. With a 1000 by
// 700 viewport and a bar of 40 the frame becomes 1000 by 660; a minimum width of 1100 would win
// and reach past the viewport.
void ocupaInterior(QWidget* ventana) {
    QMdiArea* area = ui::areaMdi();
    auto* marco = ventana ? qobject_cast<QMdiSubWindow*>(ventana->parentWidget()) : nullptr;
    if (!area || !marco)
        return;
    marco->setGeometry(0, 0, std::max(marco->minimumSizeHint().width(), area->viewport()->width()),
                       std::max(marco->minimumSizeHint().height(), area->viewport()->height() - ui::altoBarra()));
}

}  // namespace consulta
