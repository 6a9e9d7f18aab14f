#include "platform/grid/vista_fija.h"

#include "platform/grid/rejilla.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

VistaFija::VistaFija(Rejilla* rejilla, Zona zona) : QTableView(rejilla), m_rejilla(rejilla), m_zona(zona) {
    setModel(rejilla->model());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(rejilla->wordWrap());
    setShowGrid(rejilla->showGrid());
    setTextElideMode(Qt::ElideNone);  // narrow row numbers are cut, not replaced by "…"
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(rejilla->horizontalHeader()->defaultSectionSize());
    verticalHeader()->setDefaultSectionSize(rejilla->verticalHeader()->defaultSectionSize());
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
        horizontalScrollBar()->setValue(m_rejilla->horizontalScrollBar()->value());
    else if (m_zona == Zona::Columnas)
        verticalScrollBar()->setValue(m_rejilla->verticalScrollBar()->value());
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
        QCoreApplication::sendEvent(m_rejilla->viewport(), evento);
        return true;
    case QEvent::MouseButtonPress: {
        const QModelIndex indice = indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
        m_rejilla->m_filaRaton = indice.isValid() ? indice.row() : -1;
        m_rejilla->m_columnaRaton = indice.isValid() ? indice.column() : -1;
        emit m_rejilla->ratonPulsado(m_rejilla->m_filaRaton, m_rejilla->m_columnaRaton);
        return true;
    }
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
