#include "platform/grid/rejilla.h"

#include "platform/grid/vista_fija.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace {
constexpr double kTwipsPorPulgada = 1440.0;
}

Rejilla::Rejilla(QWidget* parent) : QTableWidget(parent) {
    // The old control was never edited in place and had no Qt headers: the
    // headers only reserve the room where the fixed cells are laid over.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setCornerButtonEnabled(false);
    setSortingEnabled(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (QHeaderView* cabecera : {horizontalHeader(), verticalHeader()}) {
        cabecera->hide();
        cabecera->setMinimumSectionSize(1);
        cabecera->setSectionResizeMode(QHeaderView::Fixed);
        cabecera->setSectionsClickable(false);
        cabecera->setHighlightSections(false);
    }
    horizontalHeader()->setDefaultSectionSize(twipsAPx(960, true));
    verticalHeader()->setDefaultSectionSize(qMax(twipsAPx(240, false), fontMetrics().height() + 4));

    m_vistaFilas = new VistaFija(this, VistaFija::Zona::Filas);
    m_vistaColumnas = new VistaFija(this, VistaFija::Zona::Columnas);
    m_vistaEsquina = new VistaFija(this, VistaFija::Zona::Esquina);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_vistaFilas, &VistaFija::sigueDesplazamiento);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_vistaColumnas, &VistaFija::sigueDesplazamiento);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { leeSeleccionVista(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { leeSeleccionVista(); });

    setModoSeleccion(SeleccionLibre);
    aplicaPaleta();
    // The old control started with two rows and two columns, one of each fixed.
    setCols(2);
    setRows(2);
    setFixedCols(1);
    setFixedRows(1);
    fijaActual(1, 1, 1, 1);
}

Rejilla::~Rejilla() = default;

// ---------------------------------------------------------------------------
// Size and structure

bool Rejilla::setRows(int filas) {
    if (filas < m_filasFijas || filas < 0)
        return false;
    const int antes = rowCount();
    if (filas == antes)
        return true;
    m_altoTwips.resize(size_t(filas), -1);
    setRowCount(filas);
    if (filas > antes)
        preparaFijasDeFilas(antes, filas);
    const int ultima = std::max(filas - 1, 0);
    fijaActual(std::min(m_fila, ultima), m_columna, std::min(m_filaSel, ultima), m_columnaSel);
    return true;
}

bool Rejilla::setCols(int columnas) {
    if (columnas < m_columnasFijas || columnas < 0)
        return false;
    const int antes = columnCount();
    if (columnas == antes)
        return true;
    m_anchoTwips.resize(size_t(columnas), -1);
    m_alineacion.resize(size_t(columnas), General);
    m_alineacionFija.resize(size_t(columnas), IzquierdaCentro);
    setColumnCount(columnas);
    if (columnas > antes)
        preparaFijasDeColumnas(antes, columnas);
    const int ultima = std::max(columnas - 1, 0);
    fijaActual(m_fila, std::min(m_columna, ultima), m_filaSel, std::min(m_columnaSel, ultima));
    return true;
}

bool Rejilla::setFixedRows(int filas) {
    if (filas < 0 || filas > rowCount())
        return false;
    const int antes = m_filasFijas;
    m_filasFijas = filas;
    restilaFijas(std::max(antes, filas), 0);
    for (int f = 0; f < std::max(antes, filas); ++f)
        aplicaFila(f);
    actualizaZonasFijas();
    muestraSeleccion();
    return true;
}

bool Rejilla::setFixedCols(int columnas) {
    if (columnas < 0 || columnas > columnCount())
        return false;
    const int antes = m_columnasFijas;
    m_columnasFijas = columnas;
    restilaFijas(0, std::max(antes, columnas));
    for (int c = 0; c < std::max(antes, columnas); ++c)
        aplicaColumna(c);
    actualizaZonasFijas();
    muestraSeleccion();
    return true;
}

bool Rejilla::AddItem(const QString& texto, int indice) {
    const int fila = indice < 0 ? rowCount() : indice;
    if (fila < m_filasFijas || fila > rowCount())
        return false;
    m_altoTwips.insert(m_altoTwips.begin() + fila, -1);
    insertRow(fila);
    preparaFijasDeFilas(fila, fila + 1);
    const QStringList campos = texto.split(QChar('\t'));
    for (int c = 0; c < std::min(int(campos.size()), columnCount()); ++c)
        setTextMatrix(fila, c, campos[c]);
    // The current cell keeps pointing at the same row.
    const int ultima = rowCount() - 1;
    const auto baja = [fila, ultima](int f) { return std::min(f >= fila ? f + 1 : f, ultima); };
    fijaActual(baja(m_fila), m_columna, baja(m_filaSel), m_columnaSel);
    return true;
}

bool Rejilla::RemoveItem(int indice) {
    if (indice < m_filasFijas || indice >= rowCount())
        return false;
    m_altoTwips.erase(m_altoTwips.begin() + indice);
    removeRow(indice);
    const int ultima = std::max(rowCount() - 1, 0);
    const auto sube = [indice, ultima](int f) { return std::min(f > indice ? f - 1 : f, ultima); };
    fijaActual(sube(m_fila), m_columna, sube(m_filaSel), m_columnaSel);
    return true;
}

void Rejilla::Clear() {
    clearContents();
    preparaFijasDeFilas(0, rowCount());
}

// ---------------------------------------------------------------------------
// Texts

QString Rejilla::TextMatrix(int fila, int columna) const {
    if (!dentro(fila, columna))
        return QString();
    const QTableWidgetItem* it = item(fila, columna);
    return it ? it->text() : QString();
}

bool Rejilla::setTextMatrix(int fila, int columna, const QString& texto) {
    if (!dentro(fila, columna))
        return false;
    QTableWidgetItem* it = celda(fila, columna);
    it->setText(texto);
    const bool fija = esFija(fila, columna);
    if ((fija ? m_alineacionFija : m_alineacion)[size_t(columna)] == General)
        aplicaAlineacion(it, columna, fija);
    return true;
}

// ---------------------------------------------------------------------------
// Widths and heights

int Rejilla::twipsAPx(int twips, bool horizontal) const {
    const int ppp = horizontal ? logicalDpiX() : logicalDpiY();
    const int px = int(std::lround(twips * ppp / kTwipsPorPulgada));
    return twips > 0 ? std::max(px, 1) : 0;
}

int Rejilla::pxATwips(int px, bool horizontal) const {
    const int ppp = horizontal ? logicalDpiX() : logicalDpiY();
    return int(std::lround(px * kTwipsPorPulgada / ppp));
}

int Rejilla::anchoPx(int columna) const {
    const int t = columna < int(m_anchoTwips.size()) ? m_anchoTwips[size_t(columna)] : -1;
    return t < 0 ? horizontalHeader()->defaultSectionSize() : twipsAPx(t, true);
}

int Rejilla::altoPx(int fila) const {
    const int t = fila < int(m_altoTwips.size()) ? m_altoTwips[size_t(fila)] : -1;
    return t < 0 ? verticalHeader()->defaultSectionSize() : twipsAPx(t, false);
}

bool Rejilla::columnaOculta(int columna) const {
    return columna < int(m_anchoTwips.size()) && m_anchoTwips[size_t(columna)] == 0;
}

bool Rejilla::filaOculta(int fila) const {
    return fila < int(m_altoTwips.size()) && m_altoTwips[size_t(fila)] == 0;
}

int Rejilla::ColWidth(int columna) const {
    if (columna < 0 || columna >= columnCount())
        return 0;
    const int t = m_anchoTwips[size_t(columna)];
    return t >= 0 ? t : pxATwips(horizontalHeader()->defaultSectionSize(), true);
}

bool Rejilla::setColWidth(int columna, int twips) {
    if (twips < 0 || columna < -1 || columna >= columnCount())
        return false;
    const int desde = columna < 0 ? 0 : columna;
    const int hasta = columna < 0 ? columnCount() : columna + 1;
    for (int c = desde; c < hasta; ++c) {
        m_anchoTwips[size_t(c)] = twips;
        aplicaColumna(c);
    }
    if (desde < m_columnasFijas)
        actualizaZonasFijas();
    return true;
}

int Rejilla::RowHeight(int fila) const {
    if (fila < 0 || fila >= rowCount())
        return 0;
    const int t = fila < int(m_altoTwips.size()) ? m_altoTwips[size_t(fila)] : -1;
    return t >= 0 ? t : pxATwips(verticalHeader()->defaultSectionSize(), false);
}

bool Rejilla::setRowHeight(int fila, int twips) {
    if (twips < 0 || fila < -1 || fila >= rowCount())
        return false;
    m_altoTwips.resize(size_t(rowCount()), -1);
    const int desde = fila < 0 ? 0 : fila;
    const int hasta = fila < 0 ? rowCount() : fila + 1;
    for (int f = desde; f < hasta; ++f) {
        m_altoTwips[size_t(f)] = twips;
        aplicaFila(f);
    }
    if (desde < m_filasFijas)
        actualizaZonasFijas();
    return true;
}

// Fixed columns live in the side views, so the grid's own view hides them.
void Rejilla::aplicaColumna(int columna) {
    setColumnHidden(columna, columna < m_columnasFijas || columnaOculta(columna));
    if (!columnaOculta(columna))
        setColumnWidth(columna, anchoPx(columna));
    for (VistaFija* v : {m_vistaFilas, m_vistaColumnas, m_vistaEsquina})
        v->aplicaColumna(columna);
}

void Rejilla::aplicaFila(int fila) {
    setRowHidden(fila, fila < m_filasFijas || filaOculta(fila));
    if (!filaOculta(fila))
        QTableWidget::setRowHeight(fila, altoPx(fila));
    for (VistaFija* v : {m_vistaFilas, m_vistaColumnas, m_vistaEsquina})
        v->aplicaFila(fila);
}

// The headers, hidden otherwise, are stretched to the size of the fixed rows
// and columns so that the view leaves that room free for the fixed views.
void Rejilla::actualizaZonasFijas() {
    int alto = 0;
    for (int f = 0; f < m_filasFijas; ++f)
        alto += filaOculta(f) ? 0 : altoPx(f);
    int ancho = 0;
    for (int c = 0; c < m_columnasFijas; ++c)
        ancho += columnaOculta(c) ? 0 : anchoPx(c);
    horizontalHeader()->setFixedHeight(alto);
    horizontalHeader()->setVisible(alto > 0);
    verticalHeader()->setFixedWidth(ancho);
    verticalHeader()->setVisible(ancho > 0);
    updateGeometries();
}

void Rejilla::updateGeometries() {
    QTableWidget::updateGeometries();
    if (!m_vistaFilas)
        return;
    const QRect filas = horizontalHeader()->geometry();
    const QRect columnas = verticalHeader()->geometry();
    const bool hayFilas = horizontalHeader()->isVisibleTo(this);
    const bool hayColumnas = verticalHeader()->isVisibleTo(this);
    m_vistaFilas->setVisible(hayFilas);
    m_vistaColumnas->setVisible(hayColumnas);
    m_vistaEsquina->setVisible(hayFilas && hayColumnas);
    if (hayFilas)
        m_vistaFilas->setGeometry(filas);
    if (hayColumnas)
        m_vistaColumnas->setGeometry(columnas);
    if (hayFilas && hayColumnas)
        m_vistaEsquina->setGeometry(QRect(columnas.left(), filas.top(), columnas.width(), filas.height()));
    for (VistaFija* v : {m_vistaFilas, m_vistaColumnas, m_vistaEsquina}) {
        v->raise();
        v->sigueDesplazamiento();
    }
}

// ---------------------------------------------------------------------------
// Current cell and selection

bool Rejilla::setRow(int fila) {
    if (fila < 0 || fila >= rowCount())
        return false;
    fijaActual(fila, m_columna, fila, m_columna);
    return true;
}

bool Rejilla::setCol(int columna) {
    if (columna < 0 || columna >= columnCount())
        return false;
    fijaActual(m_fila, columna, m_fila, columna);
    return true;
}

bool Rejilla::setRowSel(int fila) {
    if (fila < 0 || fila >= rowCount())
        return false;
    fijaActual(m_fila, m_columna, fila, m_columnaSel);
    return true;
}

bool Rejilla::setColSel(int columna) {
    if (columna < 0 || columna >= columnCount())
        return false;
    fijaActual(m_fila, m_columna, m_filaSel, columna);
    return true;
}

void Rejilla::setModoSeleccion(TipoSeleccion tipo) {
    m_tipoSeleccion = tipo;
    QTableWidget::setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(tipo == SeleccionPorFila      ? QAbstractItemView::SelectRows
                         : tipo == SeleccionPorColumna ? QAbstractItemView::SelectColumns
                                                       : QAbstractItemView::SelectItems);
    muestraSeleccion();
}

void Rejilla::fijaActual(int fila, int columna, int filaSel, int columnaSel) {
    const bool cambiaActual = fila != m_fila || columna != m_columna;
    const bool cambia = cambiaActual || filaSel != m_filaSel || columnaSel != m_columnaSel;
    m_fila = fila;
    m_columna = columna;
    m_filaSel = filaSel;
    m_columnaSel = columnaSel;
    muestraSeleccion();
    if (cambiaActual)
        emit filaColumnaCambiada();
    if (cambia)
        emit seleccionCambiada();
}

// Shows our selection in the view, leaving out the fixed cells.
void Rejilla::muestraSeleccion() {
    if (!m_redibuja) {
        m_seleccionPendiente = true;
        return;
    }
    m_seleccionPendiente = false;
    if (m_leyendoVista || !selectionModel())
        return;
    int f0 = std::min(m_fila, m_filaSel), f1 = std::max(m_fila, m_filaSel);
    int c0 = std::min(m_columna, m_columnaSel), c1 = std::max(m_columna, m_columnaSel);
    if (m_tipoSeleccion == SeleccionPorFila) {
        c0 = 0;
        c1 = columnCount() - 1;
    } else if (m_tipoSeleccion == SeleccionPorColumna) {
        f0 = 0;
        f1 = rowCount() - 1;
    }
    f0 = std::max(f0, m_filasFijas);
    c0 = std::max(c0, m_columnasFijas);
    f1 = std::min(f1, rowCount() - 1);
    c1 = std::min(c1, columnCount() - 1);

    m_mostrandoSeleccion = true;
    QItemSelection seleccion;
    if (f0 <= f1 && c0 <= c1)
        seleccion.select(model()->index(f0, c0), model()->index(f1, c1));
    selectionModel()->select(seleccion, QItemSelectionModel::ClearAndSelect);
    if (dentro(m_fila, m_columna) && !esFija(m_fila, m_columna))
        selectionModel()->setCurrentIndex(model()->index(m_fila, m_columna), QItemSelectionModel::NoUpdate);
    m_mostrandoSeleccion = false;
}

// The user moved the current cell or the selection in the view.
void Rejilla::leeSeleccionVista() {
    if (m_mostrandoSeleccion)
        return;
    const QModelIndex actual = currentIndex();
    if (!actual.isValid())
        return;
    int filaSel = actual.row(), columnaSel = actual.column();
    const QItemSelection seleccion = selectionModel()->selection();
    for (const QItemSelectionRange& r : seleccion) {
        if (!r.contains(actual))
            continue;
        filaSel = r.top() == actual.row() ? r.bottom() : r.top();
        columnaSel = r.left() == actual.column() ? r.right() : r.left();
        break;
    }
    if (m_tipoSeleccion == SeleccionPorFila)
        columnaSel = columnCount() - 1;
    else if (m_tipoSeleccion == SeleccionPorColumna)
        filaSel = rowCount() - 1;
    m_leyendoVista = true;
    fijaActual(actual.row(), actual.column(), filaSel, columnaSel);
    m_leyendoVista = false;
}

int Rejilla::TopRow() const {
    const int fila = rowAt(0);
    return fila < 0 ? std::min(m_filasFijas, std::max(rowCount() - 1, 0)) : fila;
}

bool Rejilla::setTopRow(int fila) {
    if (fila < m_filasFijas || fila >= rowCount())
        return false;
    // The scroll range follows rows added just now only after the layout.
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(verticalHeader()->sectionPosition(fila));
    return true;
}

void Rejilla::setRedraw(bool redibuja) {
    if (redibuja == m_redibuja)
        return;
    m_redibuja = redibuja;
    setUpdatesEnabled(redibuja);
    if (redibuja && m_seleccionPendiente)
        muestraSeleccion();
}

// ---------------------------------------------------------------------------
// Mouse

void Rejilla::mousePressEvent(QMouseEvent* evento) {
    const QModelIndex indice = indexAt(evento->position().toPoint());
    m_filaRaton = indice.isValid() ? indice.row() : -1;
    m_columnaRaton = indice.isValid() ? indice.column() : -1;
    // Before the view moves the selection, as the old mouse-down came first.
    emit ratonPulsado(m_filaRaton, m_columnaRaton);
    QTableWidget::mousePressEvent(evento);
}

void Rejilla::mouseReleaseEvent(QMouseEvent* evento) {
    QTableWidget::mouseReleaseEvent(evento);
    emit clic();
}

void Rejilla::mouseDoubleClickEvent(QMouseEvent* evento) {
    QTableWidget::mouseDoubleClickEvent(evento);
    emit dobleClic();
}
