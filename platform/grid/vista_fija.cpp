#include "platform/grid/vista_fija.h"

#include "platform/grid/modelo_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/grid/vista_rejilla.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

VistaFija::VistaFija(Rejilla* rejilla, Zona zona)
    : VistaTabla(rejilla->m_vista), m_rejilla(rejilla), m_vista(rejilla->m_vista), m_zona(zona) {
    setModel(rejilla->m_modelo);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(m_vista->wordWrap());
    setShowGrid(m_vista->showGrid());
    setTextElideMode(Qt::ElideNone);  // narrow row numbers are cut, not replaced by "…"
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(m_vista->horizontalHeader()->defaultSectionSize());
    verticalHeader()->setDefaultSectionSize(m_vista->verticalHeader()->defaultSectionSize());
    for (QHeaderView* cabecera : {horizontalHeader(), verticalHeader()})
        cabecera->setSectionResizeMode(QHeaderView::Fixed);
    hide();

    // Rows and columns the grid adds arrive here through the shared model,
    // with the default size; only a hidden one needs telling.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int desde, int hasta) {
        for (int f = desde; f <= hasta; ++f)
            if (!muestraFila(f))
                aplicaFila(f);
    });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int desde, int hasta) {
        for (int c = desde; c <= hasta; ++c)
            if (!muestraColumna(c))
                aplicaColumna(c);
    });
}

// Each view hides what the grid's view hides on the axis they share, so that
// both scroll alike. On the other axis it shows everything: the fixed rows or
// columns come first and the view is only as big as they are, so the rest
// stays out of sight (hiding thousands of rows would make every added row
// cost as much as all the others).
bool VistaFija::muestraFila(int fila) const {
    if (m_rejilla->filaOculta(fila))
        return false;
    return m_zona != Zona::Columnas || fila >= m_rejilla->FixedRows();
}

bool VistaFija::muestraColumna(int columna) const {
    if (m_rejilla->columnaOculta(columna))
        return false;
    return m_zona != Zona::Filas || columna >= m_rejilla->FixedCols();
}

void VistaFija::aplicaFila(int fila) {
    setRowHidden(fila, !muestraFila(fila));
    verticalHeader()->resizeSection(fila, m_rejilla->altoPx(fila));
}

void VistaFija::aplicaColumna(int columna) {
    setColumnHidden(columna, !muestraColumna(columna));
    horizontalHeader()->resizeSection(columna, m_rejilla->anchoPx(columna));
}

void VistaFija::aplicaTodo() {
    const int filas = model()->rowCount();
    const int columnas = model()->columnCount();
    for (int f = 0; f < filas; ++f)
        aplicaFila(f);
    for (int c = 0; c < columnas; ++c)
        aplicaColumna(c);
}

void VistaFija::sigueDesplazamiento() {
    if (m_zona == Zona::Filas)
        horizontalScrollBar()->setValue(m_vista->horizontalScrollBar()->value());
    else if (m_zona == Zona::Columnas)
        verticalScrollBar()->setValue(m_vista->verticalScrollBar()->value());
}

void VistaFija::updateGeometries() {
    QTableView::updateGeometries();
    // Our scroll range has just been recomputed; keep the grid's position.
    sigueDesplazamiento();
}

bool VistaFija::viewportEvent(QEvent* evento) {
    switch (evento->type()) {
    case QEvent::Wheel:
        // Scrolling is the grid's; this view only follows it.
        QCoreApplication::sendEvent(m_vista->viewport(), evento);
        return true;
    case QEvent::MouseButtonPress:
        m_rejilla->pulsado(indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease:
        emit m_rejilla->clic();
        return true;
    case QEvent::MouseButtonDblClick:
        emit m_rejilla->dobleClic();
        return true;
    case QEvent::MouseMove:
        return true;
    default:
        return QTableView::viewportEvent(evento);
    }
}
