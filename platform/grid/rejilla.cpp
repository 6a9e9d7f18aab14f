#include "platform/grid/rejilla.h"

#include "platform/grid/cota_anchos.h"
#include "platform/grid/modelo_rejilla.h"
#include "platform/grid/vista_fija.h"
#include "platform/grid/vista_rejilla.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kTwipsPorPulgada = 1440.0;
}

Rejilla::Rejilla(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_modelo = new grid::ModeloRejilla(this);
    m_modelo->fijaFuente(font());
    m_vista = new VistaRejilla(this);
    m_vista->setModel(m_modelo);
    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(m_vista);
    setFocusProxy(m_vista);
    m_vista->horizontalHeader()->setDefaultSectionSize(twipsAPx(960, true));
    m_vista->verticalHeader()->setDefaultSectionSize(qMax(twipsAPx(240, false), fontMetrics().height() + 4));

    m_vistaFilas = new VistaFija(this, VistaFija::Zona::Filas);
    m_vistaColumnas = new VistaFija(this, VistaFija::Zona::Columnas);
    m_vistaEsquina = new VistaFija(this, VistaFija::Zona::Esquina);
    connect(m_vista->horizontalScrollBar(), &QScrollBar::valueChanged, m_vistaFilas, &VistaFija::sigueDesplazamiento);
    connect(m_vista->verticalScrollBar(), &QScrollBar::valueChanged, m_vistaColumnas,
            &VistaFija::sigueDesplazamiento);
    connect(m_modelo, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int desde, int hasta) { filasAnunciadas(desde, hasta); });

    QItemSelectionModel* seleccion = m_vista->selectionModel();
    connect(seleccion, &QItemSelectionModel::currentChanged, this, [this] { leeSeleccionVista(); });
    connect(seleccion, &QItemSelectionModel::selectionChanged, this, [this] { leeSeleccionVista(); });

    setModoSeleccion(SeleccionLibre);
    aplicaPaleta();
    // The old control started with two rows and two columns, one of each fixed.
    setCols(2);
    setRows(2);
    setFixedCols(1);
    setFixedRows(1);
    fijaActual(1, 1, 1, 1);
}

// The views go before the model they show.
Rejilla::~Rejilla() { delete m_vista; }

void Rejilla::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::FontChange)
        m_modelo->fijaFuente(font());
    QFrame::changeEvent(evento);
}

// Rows added at the end reach the views only when the model announces them:
// what the grid already set for them (a height, a hidden row) goes then.
void Rejilla::filasAnunciadas(int desde, int hasta) {
    for (int f = desde; f <= hasta; ++f)
        if (f < FixedRows() || m_altoTwips[size_t(f)] >= 0)
            aplicaFila(f);
}

void Rejilla::sincroniza() const {
    m_modelo->anuncia();
    if (layout())
        layout()->activate();
    m_vista->ajusta();
}

// ---------------------------------------------------------------------------
// Size and structure

int Rejilla::Rows() const { return m_modelo->filas(); }
int Rejilla::Cols() const { return m_modelo->columnas(); }
int Rejilla::FixedRows() const { return m_modelo->filasFijas(); }
int Rejilla::FixedCols() const { return m_modelo->columnasFijas(); }

bool Rejilla::setRows(int filas) {
    if (filas < FixedRows() || filas < 0)
        return false;
    const int antes = Rows();
    if (filas == antes)
        return true;
    m_altoTwips.resize(size_t(filas), -1);
    if (filas > antes)
        m_modelo->insertaFilas(antes, filas - antes);
    else
        m_modelo->quitaFilas(filas, antes - filas);
    const int ultima = std::max(filas - 1, 0);
    fijaActual(std::min(m_fila, ultima), m_columna, std::min(m_filaSel, ultima), m_columnaSel);
    return true;
}

bool Rejilla::setCols(int columnas) {
    if (columnas < FixedCols() || columnas < 0)
        return false;
    const int antes = Cols();
    if (columnas == antes)
        return true;
    m_anchoTwips.resize(size_t(columnas), -1);
    m_modelo->fijaColumnas(columnas);
    for (int c = antes; c < columnas; ++c)
        if (c < FixedCols())
            aplicaColumna(c);
    const int ultima = std::max(columnas - 1, 0);
    fijaActual(m_fila, std::min(m_columna, ultima), m_filaSel, std::min(m_columnaSel, ultima));
    return true;
}

bool Rejilla::setFixedRows(int filas) {
    if (filas < 0 || filas > Rows())
        return false;
    const int antes = FixedRows();
    m_modelo->fijaZonaFija(filas, FixedCols());
    for (int f = 0; f < std::max(antes, filas); ++f)
        aplicaFila(f);
    actualizaZonasFijas();
    muestraSeleccion();
    return true;
}

bool Rejilla::setFixedCols(int columnas) {
    if (columnas < 0 || columnas > Cols())
        return false;
    const int antes = FixedCols();
    m_modelo->fijaZonaFija(FixedRows(), columnas);
    for (int c = 0; c < std::max(antes, columnas); ++c)
        aplicaColumna(c);
    actualizaZonasFijas();
    muestraSeleccion();
    return true;
}

template <typename F>
bool Rejilla::anadeFilaCon(int indice, F escribe) {
    const int fila = indice < 0 ? Rows() : indice;
    if (fila < FixedRows() || fila > Rows())
        return false;
    m_altoTwips.insert(m_altoTwips.begin() + fila, -1);
    m_modelo->insertaFilas(fila, 1);
    escribe(fila);
    // The current cell keeps pointing at the same row.
    const int ultima = Rows() - 1;
    const auto baja = [fila, ultima](int f) { return std::min(f >= fila ? f + 1 : f, ultima); };
    fijaActual(baja(m_fila), m_columna, baja(m_filaSel), m_columnaSel);
    return true;
}

bool Rejilla::AddItem(const QString& texto, int indice) {
    return anadeFilaCon(indice, [this, &texto](int fila) { m_modelo->fijaFila(fila, texto); });
}

bool Rejilla::anadeFila(std::initializer_list<QAnyStringView> campos, int indice) {
    return anadeFilaCon(indice,
                        [this, campos](int fila) { m_modelo->fijaCampos(fila, 0, {campos.begin(), campos.size()}); });
}

bool Rejilla::escribeFila(int fila, int desde, std::span<const QAnyStringView> campos) {
    if (!dentro(fila, desde))
        return false;
    m_modelo->fijaCampos(fila, desde, campos);
    return true;
}

void Rejilla::reservaFilas(int filas) {
    m_altoTwips.reserve(size_t(filas));
    m_modelo->reservaFilas(filas);
}

bool Rejilla::RemoveItem(int indice) {
    if (indice < FixedRows() || indice >= Rows())
        return false;
    m_altoTwips.erase(m_altoTwips.begin() + indice);
    m_modelo->quitaFilas(indice, 1);
    const int ultima = std::max(Rows() - 1, 0);
    const auto sube = [indice, ultima](int f) { return std::min(f > indice ? f - 1 : f, ultima); };
    fijaActual(sube(m_fila), m_columna, sube(m_filaSel), m_columnaSel);
    return true;
}

void Rejilla::Clear() { m_modelo->vacia(); }

// ---------------------------------------------------------------------------
// Texts

QString Rejilla::TextMatrix(int fila, int columna) const {
    return dentro(fila, columna) ? m_modelo->texto(fila, columna) : QString();
}

bool Rejilla::setTextMatrix(int fila, int columna, const QString& texto) {
    if (!dentro(fila, columna))
        return false;
    m_modelo->fijaTexto(fila, columna, texto);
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
    return t < 0 ? m_vista->horizontalHeader()->defaultSectionSize() : twipsAPx(t, true);
}

int Rejilla::altoPx(int fila) const {
    const int t = fila < int(m_altoTwips.size()) ? m_altoTwips[size_t(fila)] : -1;
    return t < 0 ? m_vista->verticalHeader()->defaultSectionSize() : twipsAPx(t, false);
}

bool Rejilla::columnaOculta(int columna) const {
    return columna < int(m_anchoTwips.size()) && m_anchoTwips[size_t(columna)] == 0;
}

bool Rejilla::filaOculta(int fila) const {
    return fila < int(m_altoTwips.size()) && m_altoTwips[size_t(fila)] == 0;
}

int Rejilla::ColWidth(int columna) const {
    if (columna < 0 || columna >= Cols())
        return 0;
    const int t = m_anchoTwips[size_t(columna)];
    return t >= 0 ? t : pxATwips(m_vista->horizontalHeader()->defaultSectionSize(), true);
}

bool Rejilla::setColWidth(int columna, int twips) {
    if (twips < 0 || columna < -1 || columna >= Cols())
        return false;
    const int desde = columna < 0 ? 0 : columna;
    const int hasta = columna < 0 ? Cols() : columna + 1;
    for (int c = desde; c < hasta; ++c) {
        m_anchoTwips[size_t(c)] = twips;
        aplicaColumna(c);
    }
    if (desde < FixedCols())
        actualizaZonasFijas();
    return true;
}

int Rejilla::anchoNecesario(int columna, bool soloTitulos) const { return anchoNecesarioSobre(columna, soloTitulos, 0); }

int Rejilla::anchoNecesarioSobre(int columna, bool soloTitulos, int twips) const {
    if (columna < 0 || columna >= Cols())
        return 0;
    // Measured as the view draws: the delegate's width of each text, and
    // the grid line.
    sincroniza();  // rows added with Redraw off reach the view first
    const int hasta = std::min(Rows(), FixedRows() + (soloTitulos ? 0 : kFilasMedidas));
    const auto enTwips = [this](int px) { return int(std::ceil(px * kTwipsPorPulgada / logicalDpiX())); };
    int px = 0;
    const auto mide = [&](int ancho) { px = std::max(px, ancho + 1); };
    // A text in a cell without a look of its own is drawn alike in every
    // such cell of the column: measured once (quantities repeat a lot).
    QSet<QByteArrayView> medidos;  // the texts as the grid keeps them, unchanged while it measures
    std::optional<QStyleOptionViewItem> opcionLlana;  // such cells differ only in their text
    // Such a text is laid out only when a cheap bound of its width says it
    // can be the widest: the delegate's width is its text's natural width
    // rounded up plus a margin of its own, taken from the first two texts
    // laid out (none when they disagree: every text is laid out then).
    std::optional<grid::CotaAnchos> cotas;
    int margen = -1;
    int comprobados = 0;
    struct Pendiente {
        qreal cota;
        int fila;
    };
    std::vector<Pendiente> pendientes;
    for (int f = 0; f < hasta; ++f) {
        const QUtf8StringView guardado = m_modelo->utf8(f, columna);
        if (filaOculta(f) || guardado.isEmpty())
            continue;
        if (!m_modelo->esLlana(f, columna)) {
            mide(m_vista->anchoTexto(m_modelo->index(f, columna)));
            continue;
        }
        const QByteArrayView clave(guardado.data(), guardado.size());
        if (medidos.contains(clave))
            continue;
        medidos.insert(clave);
        if (comprobados == 2 && margen >= 0)
            if (const std::optional<qreal> c = cotas->cota(guardado)) {
                pendientes.push_back({*c, f});
                continue;
            }
        const QString texto = guardado.toString();
        const int ancho = m_vista->anchoTextoComo(m_modelo->index(f, columna), texto, opcionLlana);
        mide(ancho);
        if (comprobados < 2 && std::all_of(texto.cbegin(), texto.cend(), &grid::CotaAnchos::cubre)) {
            if (!cotas)
                cotas.emplace(opcionLlana->font);
            const int propio = ancho - int(std::ceil(cotas->natural(texto)));
            margen = comprobados == 0 || propio == margen ? propio : -1;
            ++comprobados;
        }
    }
    // The widest first: once a bound is no wider than what is measured (or
    // than the width asked about), no text left can need more.
    std::sort(pendientes.begin(), pendientes.end(), [](const Pendiente& a, const Pendiente& b) { return a.cota > b.cota; });
    for (const Pendiente& p : pendientes) {
        const int cota = int(std::ceil(p.cota)) + margen + 1;
        if (cota <= px || enTwips(cota) <= twips)
            break;
        mide(m_vista->anchoTextoComo(m_modelo->index(p.fila, columna), m_modelo->texto(p.fila, columna), opcionLlana));
    }
    return enTwips(px);
}

bool Rejilla::ajustaAnchos(const std::vector<int>& columnas, const std::vector<int>& ceden) {
    const auto cedeLa = [&](int c) { return std::find(ceden.begin(), ceden.end(), c) != ceden.end(); };
    std::vector<int> todas = columnas;
    if (todas.empty())
        for (int c = 0; c < Cols(); ++c)
            if (!cedeLa(c))
                todas.push_back(c);
    int tomado = 0;  // twips
    for (const int c : todas) {
        if (c < 0 || c >= Cols() || columnaOculta(c))
            continue;
        const int antes = ColWidth(c);
        const int necesario = anchoNecesarioSobre(c, false, antes);
        if (necesario > antes) {
            setColWidth(c, necesario);
            tomado += necesario - antes;
        }
    }
    bool cambio = tomado > 0;
    // In a grid given its size (or a minimum), the names also give what runs
    // past its right edge, so the last columns show whole without scrolling;
    // each column is drawn in whole pixels, so a second round takes what
    // their rounding adds.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        if (!ceden.empty() && anchoUtil() > 0)
            tomado = std::max(tomado, anchoColumnas() - anchoUtil());
        bool cedido = false;
        for (const int c : ceden) {
            if (tomado <= 0 || c < 0 || c >= Cols() || columnaOculta(c))
                continue;
            const int ancho = ColWidth(c);
            // A name is cut anyway: it keeps half its width, and its title.
            const int minimo = std::min(ancho, std::max(anchoNecesario(c, true), ancho / 2));
            const int nuevo = std::max(minimo, ancho - tomado);
            setColWidth(c, nuevo);
            tomado -= ancho - nuevo;
            cedido = cedido || nuevo != ancho;
        }
        cambio = cambio || cedido;
        if (!cedido)
            break;
        tomado = 0;
    }
    return cambio;
}

int Rejilla::anchoColumnas() const {
    // As drawn: each column in whole pixels.
    int px = 0;
    for (int c = 0; c < Cols(); ++c)
        if (!columnaOculta(c))
            px += anchoPx(c);
    return pxATwips(px, true);
}

int Rejilla::anchoUtil() const {
    // Not shown nor sized yet, a grid laid out in its window will have its
    // minimum; a grid on its own has no size until it is given one.
    const int dado = isVisible() || testAttribute(Qt::WA_Resized) ? width() : isWindow() ? 0 : minimumWidth();
    if (dado <= 0)
        return 0;
    int px = dado - 2 * frameWidth();
    // The vertical scroll bar takes its part once the rows pass the height.
    const int cabe = height() - 2 * frameWidth();
    int alto = 0;
    for (int f = 0; f < Rows() && alto <= cabe; ++f)
        if (!filaOculta(f))
            alto += twipsAPx(RowHeight(f), false);
    if (alto > cabe)
        px -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_vista);
    return pxATwips(std::max(0, px), true);
}

int Rejilla::RowHeight(int fila) const {
    if (fila < 0 || fila >= Rows())
        return 0;
    const int t = m_altoTwips[size_t(fila)];
    return t >= 0 ? t : pxATwips(m_vista->verticalHeader()->defaultSectionSize(), false);
}

bool Rejilla::setRowHeight(int fila, int twips) {
    if (twips < 0 || fila < -1 || fila >= Rows())
        return false;
    const int desde = fila < 0 ? 0 : fila;
    const int hasta = fila < 0 ? Rows() : fila + 1;
    for (int f = desde; f < hasta; ++f) {
        m_altoTwips[size_t(f)] = twips;
        aplicaFila(f);
    }
    if (desde < FixedRows())
        actualizaZonasFijas();
    return true;
}

// Fixed columns live in the side views, so the grid's own view hides them.
void Rejilla::aplicaColumna(int columna) {
    m_modelo->anuncia();
    m_vista->setColumnHidden(columna, columna < FixedCols() || columnaOculta(columna));
    if (!columnaOculta(columna))
        m_vista->setColumnWidth(columna, anchoPx(columna));
    for (VistaFija* v : {m_vistaFilas, m_vistaColumnas, m_vistaEsquina})
        v->aplicaColumna(columna);
}

void Rejilla::aplicaFila(int fila) {
    m_modelo->anuncia();
    m_vista->setRowHidden(fila, fila < FixedRows() || filaOculta(fila));
    if (!filaOculta(fila))
        m_vista->setRowHeight(fila, altoPx(fila));
    for (VistaFija* v : {m_vistaFilas, m_vistaColumnas, m_vistaEsquina})
        v->aplicaFila(fila);
}

// The headers, hidden otherwise, are stretched to the size of the fixed rows
// and columns so that the view leaves that room free for the fixed views.
void Rejilla::actualizaZonasFijas() {
    int alto = 0;
    for (int f = 0; f < FixedRows(); ++f)
        alto += filaOculta(f) ? 0 : altoPx(f);
    int ancho = 0;
    for (int c = 0; c < FixedCols(); ++c)
        ancho += columnaOculta(c) ? 0 : anchoPx(c);
    QHeaderView* arriba = m_vista->horizontalHeader();
    QHeaderView* lado = m_vista->verticalHeader();
    arriba->setFixedHeight(alto);
    arriba->setVisible(alto > 0);
    lado->setFixedWidth(ancho);
    lado->setVisible(ancho > 0);
    m_vista->ajusta();
}

void Rejilla::colocaVistasFijas() {
    if (!m_vistaEsquina)
        return;
    QHeaderView* arriba = m_vista->horizontalHeader();
    QHeaderView* lado = m_vista->verticalHeader();
    const QRect filas = arriba->geometry();
    const QRect columnas = lado->geometry();
    const bool hayFilas = arriba->isVisibleTo(m_vista);
    const bool hayColumnas = lado->isVisibleTo(m_vista);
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
    if (fila < 0 || fila >= Rows())
        return false;
    fijaActual(fila, m_columna, fila, m_columna);
    return true;
}

bool Rejilla::setCol(int columna) {
    if (columna < 0 || columna >= Cols())
        return false;
    fijaActual(m_fila, columna, m_fila, columna);
    return true;
}

bool Rejilla::setRowSel(int fila) {
    if (fila < 0 || fila >= Rows())
        return false;
    fijaActual(m_fila, m_columna, fila, m_columnaSel);
    return true;
}

bool Rejilla::setColSel(int columna) {
    if (columna < 0 || columna >= Cols())
        return false;
    fijaActual(m_fila, m_columna, m_filaSel, columna);
    return true;
}

void Rejilla::setModoSeleccion(TipoSeleccion tipo) {
    m_tipoSeleccion = tipo;
    m_vista->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_vista->setSelectionBehavior(tipo == SeleccionPorFila      ? QAbstractItemView::SelectRows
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
    if (cambia)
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
    if (m_leyendoVista)
        return;
    m_modelo->anuncia();
    int f0 = std::min(m_fila, m_filaSel), f1 = std::max(m_fila, m_filaSel);
    int c0 = std::min(m_columna, m_columnaSel), c1 = std::max(m_columna, m_columnaSel);
    if (m_tipoSeleccion == SeleccionPorFila) {
        c0 = 0;
        c1 = Cols() - 1;
    } else if (m_tipoSeleccion == SeleccionPorColumna) {
        f0 = 0;
        f1 = Rows() - 1;
    }
    f0 = std::max(f0, FixedRows());
    c0 = std::max(c0, FixedCols());
    f1 = std::min(f1, Rows() - 1);
    c1 = std::min(c1, Cols() - 1);

    m_mostrandoSeleccion = true;
    QItemSelection seleccion;
    if (f0 <= f1 && c0 <= c1)
        seleccion.select(m_modelo->index(f0, c0), m_modelo->index(f1, c1));
    QItemSelectionModel* modelo = m_vista->selectionModel();
    modelo->select(seleccion, QItemSelectionModel::ClearAndSelect);
    if (dentro(m_fila, m_columna) && !esFija(m_fila, m_columna))
        modelo->setCurrentIndex(m_modelo->index(m_fila, m_columna), QItemSelectionModel::NoUpdate);
    m_mostrandoSeleccion = false;
}

// The user moved the current cell or the selection in the view.
void Rejilla::leeSeleccionVista() {
    if (m_mostrandoSeleccion)
        return;
    const QModelIndex actual = m_vista->currentIndex();
    if (!actual.isValid())
        return;
    int filaSel = actual.row(), columnaSel = actual.column();
    const QItemSelection seleccion = m_vista->selectionModel()->selection();
    for (const QItemSelectionRange& r : seleccion) {
        if (!r.contains(actual))
            continue;
        filaSel = r.top() == actual.row() ? r.bottom() : r.top();
        columnaSel = r.left() == actual.column() ? r.right() : r.left();
        break;
    }
    if (m_tipoSeleccion == SeleccionPorFila)
        columnaSel = Cols() - 1;
    else if (m_tipoSeleccion == SeleccionPorColumna)
        filaSel = Rows() - 1;
    m_leyendoVista = true;
    fijaActual(actual.row(), actual.column(), filaSel, columnaSel);
    m_leyendoVista = false;
}

// TopRow and LeftCol: the first row or column the scrolling view shows
// (the first after the fixed ones while it shows none), and scrolling to one.
int Rejilla::primeraVisible(Qt::Orientation eje) const {
    sincroniza();
    const bool filas = eje == Qt::Vertical;
    const int primera = filas ? m_vista->rowAt(0) : m_vista->columnAt(0);
    if (primera >= 0)
        return primera;
    return std::min(filas ? FixedRows() : FixedCols(), std::max((filas ? Rows() : Cols()) - 1, 0));
}

bool Rejilla::desplazaA(Qt::Orientation eje, int indice) {
    const bool filas = eje == Qt::Vertical;
    if (indice < (filas ? FixedRows() : FixedCols()) || indice >= (filas ? Rows() : Cols()))
        return false;
    // The scroll range follows rows added just now only after the layout.
    sincroniza();
    QHeaderView* cabecera = filas ? m_vista->verticalHeader() : m_vista->horizontalHeader();
    QScrollBar* barra = filas ? m_vista->verticalScrollBar() : m_vista->horizontalScrollBar();
    barra->setValue(cabecera->sectionPosition(indice));
    return true;
}

void Rejilla::setRedraw(bool redibuja) {
    if (redibuja == m_redibuja)
        return;
    m_redibuja = redibuja;
    m_modelo->agrupa(!redibuja);
    setUpdatesEnabled(redibuja);
    if (redibuja && m_seleccionPendiente)
        muestraSeleccion();
}

// ---------------------------------------------------------------------------
// Where a cell is drawn

QRect Rejilla::rectanguloCelda(int fila, int columna) const {
    if (!dentro(fila, columna) || filaOculta(fila) || columnaOculta(columna))
        return QRect();
    sincroniza();
    const QTableView* vista = fila < FixedRows()      ? (columna < FixedCols() ? m_vistaEsquina : m_vistaFilas)
                              : columna < FixedCols() ? static_cast<QTableView*>(m_vistaColumnas)
                                                      : m_vista;
    QRect r = vista->visualRect(m_modelo->index(fila, columna));
    if (r.isEmpty())
        return QRect();
    // The view leaves out the grid line it draws along the right and bottom.
    if (vista->showGrid())
        r.adjust(0, 0, 1, 1);
    return r.translated(vista->viewport()->mapTo(this, QPoint(0, 0)));
}

// ---------------------------------------------------------------------------
// Mouse

void Rejilla::pulsado(const QModelIndex& indice) {
    m_filaRaton = indice.isValid() ? indice.row() : -1;
    m_columnaRaton = indice.isValid() ? indice.column() : -1;
    emit ratonPulsado(m_filaRaton, m_columnaRaton);
}
