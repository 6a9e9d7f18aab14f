// The look of Rejilla's cells: fixed cells, the cells' own colours and fonts,
// alignment and the colours of the whole grid.

#include "platform/grid/numeros_rejilla.h"
#include "platform/grid/rejilla.h"

namespace {
// A colour the program gave the cell itself; without it the cell takes the
// fixed cells' colours or the grid's.
constexpr int kRolFondoPropio = Qt::UserRole + 1;
constexpr int kRolTextoPropio = Qt::UserRole + 2;

Qt::Alignment alineacionQt(int codigo, const QString& texto) {
    if (codigo == Rejilla::General)
        return (grid::pareceNumero(texto) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[codigo / 3] | vertical[codigo % 3];
}
}  // namespace

QTableWidgetItem* Rejilla::celda(int fila, int columna) {
    QTableWidgetItem* it = item(fila, columna);
    if (!it) {
        it = new QTableWidgetItem;
        aplicaEstilo(it, fila, columna);
        setItem(fila, columna, it);
    }
    return it;
}

void Rejilla::aplicaEstilo(QTableWidgetItem* it, int fila, int columna) {
    const bool fija = esFija(fila, columna);
    it->setFlags(fija ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    const QVariant fondo = it->data(kRolFondoPropio);
    if (fondo.isValid())
        it->setBackground(grid::colorQt(fondo.toUInt()));
    else if (fija)
        it->setBackground(grid::colorQt(m_colorFondoFijas));
    else
        it->setData(Qt::BackgroundRole, QVariant());
    const QVariant texto = it->data(kRolTextoPropio);
    if (texto.isValid())
        it->setForeground(grid::colorQt(texto.toUInt()));
    else if (fija)
        it->setForeground(grid::colorQt(m_colorTextoFijas));
    else
        it->setData(Qt::ForegroundRole, QVariant());
    aplicaAlineacion(it, columna, fija);
}

void Rejilla::aplicaAlineacion(QTableWidgetItem* it, int columna, bool fija) {
    const std::vector<int>& codigos = fija ? m_alineacionFija : m_alineacion;
    if (columna < int(codigos.size()))
        it->setTextAlignment(alineacionQt(codigos[size_t(columna)], it->text()));
}

void Rejilla::restilaColumna(int columna) {
    for (int f = 0; f < rowCount(); ++f)
        if (QTableWidgetItem* it = item(f, columna))
            aplicaAlineacion(it, columna, esFija(f, columna));
}

// Gives the first `filas` rows and the first `columnas` columns the look that
// their fixed or normal place asks for.
void Rejilla::restilaFijas(int filas, int columnas) {
    for (int f = 0; f < rowCount(); ++f) {
        const int hasta = f < filas ? columnCount() : std::min(columnas, columnCount());
        for (int c = 0; c < hasta; ++c) {
            if (QTableWidgetItem* it = item(f, c))
                aplicaEstilo(it, f, c);
            else if (esFija(f, c))
                celda(f, c);
        }
    }
}

// Fixed cells always exist as items, so that they are never selectable.
void Rejilla::preparaFijasDeFilas(int desde, int hasta) {
    for (int f = desde; f < hasta; ++f) {
        const int columnas = f < m_filasFijas ? columnCount() : m_columnasFijas;
        for (int c = 0; c < columnas; ++c)
            celda(f, c);
    }
}

void Rejilla::preparaFijasDeColumnas(int desde, int hasta) {
    for (int c = desde; c < hasta; ++c) {
        const int filas = c < m_columnasFijas ? rowCount() : m_filasFijas;
        for (int f = 0; f < filas; ++f)
            celda(f, c);
    }
}

// ---------------------------------------------------------------------------
// Alignment

int Rejilla::ColAlignment(int columna) const {
    return columna >= 0 && columna < columnCount() ? m_alineacion[size_t(columna)] : General;
}

bool Rejilla::setColAlignment(int columna, int alineacion) {
    if (columna < 0 || columna >= columnCount() || alineacion < 0 || alineacion > General)
        return false;
    m_alineacion[size_t(columna)] = alineacion;
    restilaColumna(columna);
    return true;
}

int Rejilla::FixedAlignment(int columna) const {
    return columna >= 0 && columna < columnCount() ? m_alineacionFija[size_t(columna)] : IzquierdaCentro;
}

bool Rejilla::setFixedAlignment(int columna, int alineacion) {
    if (columna < 0 || columna >= columnCount() || alineacion < 0 || alineacion > General)
        return false;
    m_alineacionFija[size_t(columna)] = alineacion;
    restilaColumna(columna);
    return true;
}

// ---------------------------------------------------------------------------
// The current cell's look

Rejilla::ColorVb Rejilla::CellBackColor() const {
    const QTableWidgetItem* it = dentro(m_fila, m_columna) ? item(m_fila, m_columna) : nullptr;
    if (it && it->data(kRolFondoPropio).isValid())
        return it->data(kRolFondoPropio).toUInt();
    return esFija(m_fila, m_columna) ? m_colorFondoFijas : m_colorFondo;
}

void Rejilla::setCellBackColor(ColorVb color) {
    if (!dentro(m_fila, m_columna))
        return;
    QTableWidgetItem* it = celda(m_fila, m_columna);
    it->setData(kRolFondoPropio, color);
    aplicaEstilo(it, m_fila, m_columna);
}

Rejilla::ColorVb Rejilla::CellForeColor() const {
    const QTableWidgetItem* it = dentro(m_fila, m_columna) ? item(m_fila, m_columna) : nullptr;
    if (it && it->data(kRolTextoPropio).isValid())
        return it->data(kRolTextoPropio).toUInt();
    return esFija(m_fila, m_columna) ? m_colorTextoFijas : m_colorTexto;
}

void Rejilla::setCellForeColor(ColorVb color) {
    if (!dentro(m_fila, m_columna))
        return;
    QTableWidgetItem* it = celda(m_fila, m_columna);
    it->setData(kRolTextoPropio, color);
    aplicaEstilo(it, m_fila, m_columna);
}

namespace {
QFont fuenteDe(const QTableWidgetItem* it, const QFont& deLaRejilla) {
    return it && it->data(Qt::FontRole).isValid() ? it->font() : deLaRejilla;
}
}  // namespace

bool Rejilla::CellFontBold() const {
    return fuenteDe(dentro(m_fila, m_columna) ? item(m_fila, m_columna) : nullptr, font()).bold();
}

void Rejilla::setCellFontBold(bool negrita) {
    if (!dentro(m_fila, m_columna))
        return;
    QTableWidgetItem* it = celda(m_fila, m_columna);
    QFont f = fuenteDe(it, font());
    f.setBold(negrita);
    it->setFont(f);
}

QString Rejilla::CellFontName() const {
    return fuenteDe(dentro(m_fila, m_columna) ? item(m_fila, m_columna) : nullptr, font()).family();
}

void Rejilla::setCellFontName(const QString& nombre) {
    if (!dentro(m_fila, m_columna))
        return;
    QTableWidgetItem* it = celda(m_fila, m_columna);
    QFont f = fuenteDe(it, font());
    f.setFamily(nombre);
    it->setFont(f);
}

double Rejilla::CellFontSize() const {
    return fuenteDe(dentro(m_fila, m_columna) ? item(m_fila, m_columna) : nullptr, font()).pointSizeF();
}

void Rejilla::setCellFontSize(double puntos) {
    if (!dentro(m_fila, m_columna) || puntos <= 0)
        return;
    QTableWidgetItem* it = celda(m_fila, m_columna);
    QFont f = fuenteDe(it, font());
    f.setPointSizeF(puntos);
    it->setFont(f);
}

// ---------------------------------------------------------------------------
// The whole grid's colours

void Rejilla::aplicaPaleta() {
    QPalette p = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, grid::colorQt(m_colorFondo));
        p.setColor(g, QPalette::Text, grid::colorQt(m_colorTexto));
        p.setColor(g, QPalette::Highlight, grid::colorQt(m_colorFondoSel));
        p.setColor(g, QPalette::HighlightedText, grid::colorQt(m_colorTextoSel));
    }
    setPalette(p);
}

void Rejilla::setForeColor(ColorVb color) {
    m_colorTexto = color;
    aplicaPaleta();
}

void Rejilla::setBackColor(ColorVb color) {
    m_colorFondo = color;
    aplicaPaleta();
}

void Rejilla::setBackColorSel(ColorVb color) {
    m_colorFondoSel = color;
    aplicaPaleta();
}

void Rejilla::setForeColorSel(ColorVb color) {
    m_colorTextoSel = color;
    aplicaPaleta();
}

void Rejilla::setBackColorFixed(ColorVb color) {
    m_colorFondoFijas = color;
    restilaFijas(m_filasFijas, m_columnasFijas);
}

void Rejilla::setForeColorFixed(ColorVb color) {
    m_colorTextoFijas = color;
    restilaFijas(m_filasFijas, m_columnasFijas);
}
