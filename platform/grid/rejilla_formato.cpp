// The look of Rejilla's cells: the cells' own colours and fonts, alignment,
// the colours of the whole grid, and what a cell is drawn with.

#include "platform/grid/modelo_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/grid/vista_rejilla.h"

#include <QItemSelectionModel>

using grid::AspectoPropio;

// ---------------------------------------------------------------------------
// Alignment

int Rejilla::ColAlignment(int columna) const {
    // A column outside the grid answers the default, General, so a caller cannot tell it from a
    // column that was never set.
    return columna >= 0 && columna < Cols() ? m_modelo->alineacion(columna, false) : General;
}

bool Rejilla::setColAlignment(int columna, int alineacion) {
    // The codes run from 0 to 9, General included, so 9 passes and 10 is refused. Unlike the
    // widths and heights, -1 does not stand for all columns here: it is refused.
    if (columna < 0 || columna >= Cols() || alineacion < 0 || alineacion > General)
        return false;
    m_modelo->fijaAlineacion(columna, false, alineacion);
    return true;
}

int Rejilla::FixedAlignment(int columna) const {
    // The model keeps two alignments per column; the flag `true` picks the one of the fixed cells.
    return columna >= 0 && columna < Cols() ? m_modelo->alineacion(columna, true) : IzquierdaCentro;
}

bool Rejilla::setFixedAlignment(int columna, int alineacion) {
    if (columna < 0 || columna >= Cols() || alineacion < 0 || alineacion > General)
        return false;
    m_modelo->fijaAlineacion(columna, true, alineacion);
    return true;
}

// ---------------------------------------------------------------------------
// The current cell's look

const AspectoPropio* Rejilla::aspectoActual() const {
    // Null outside the grid, as in a grid with no rows where the current cell is still 0,0. The
    // callers test the pointer before reading a colour from it.
    return dentro(m_fila, m_columna) ? m_modelo->aspectoPropio(m_fila, m_columna) : nullptr;
}

// Shared by the CellXxx setters: each passes a change touching one field, so the cell's other own
// settings stay. With the current cell outside the grid the change is dropped silently.
template <typename F>
void Rejilla::cambiaAspectoActual(F cambio) {
    if (dentro(m_fila, m_columna))
        m_modelo->cambiaAspecto(m_fila, m_columna, cambio);
}

Rejilla::ColorVb Rejilla::CellBackColor() const {
    const AspectoPropio* a = aspectoActual();
    if (a && a->fondo)
        return *a->fondo;
    // The order decides what wins: the cell's own colour, then the fixed colour, then the row's,
    // then the grid's. With one fixed column and a colour given to row 3, column 0 still answers
    // BackColorFixed and column 2 the row's colour.
    if (esFija(m_fila, m_columna))
        return BackColorFixed();
    return m_modelo->fondoFila(m_fila).value_or(m_colorFondo);
}

void Rejilla::setCellBackColor(ColorVb color) {
    cambiaAspectoActual([color](AspectoPropio& a) { a.fondo = color; });
}

bool Rejilla::setFondoFila(int fila, ColorVb color) {
    // Fixed rows are accepted too, though CellBackColor answers the fixed colour for them before
    // it looks at the row's.
    if (fila < 0 || fila >= Rows())
        return false;
    m_modelo->fijaFondoFila(fila, color);
    return true;
}

Rejilla::ColorVb Rejilla::CellForeColor() const {
    const AspectoPropio* a = aspectoActual();
    if (a && a->texto)
        return *a->texto;
    return esFija(m_fila, m_columna) ? ForeColorFixed() : m_colorTexto;
}

void Rejilla::setCellForeColor(ColorVb color) {
    cambiaAspectoActual([color](AspectoPropio& a) { a.texto = color; });
}

bool Rejilla::CellFontBold() const { return m_modelo->fuenteDe(m_fila, m_columna).bold(); }

void Rejilla::setCellFontBold(bool negrita) {
    cambiaAspectoActual([negrita](AspectoPropio& a) { a.negrita = negrita; });
}

QString Rejilla::CellFontName() const { return m_modelo->fuenteDe(m_fila, m_columna).family(); }

void Rejilla::setCellFontName(const QString& nombre) {
    // The name is captured by reference, so the change has to run before this call returns; it
    // must not be stored for later.
    cambiaAspectoActual([&nombre](AspectoPropio& a) { a.fuente = nombre; });
}

// Qt gives -1 for a font sized in pixels; setCellFontSize ignores that value if it is written
// back.
double Rejilla::CellFontSize() const { return m_modelo->fuenteDe(m_fila, m_columna).pointSizeF(); }

void Rejilla::setCellFontSize(double puntos) {
    if (puntos > 0)
        cambiaAspectoActual([puntos](AspectoPropio& a) { a.puntos = puntos; });
}

// ---------------------------------------------------------------------------
// The whole grid's colours

void Rejilla::aplicaPaleta() {
    // Starts from the present palette so that the other roles, and the whole Disabled group, keep
    // their colours.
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
    // The packed value is kept beside the palette because ForeColor and CellForeColor answer from
    // it, not from the converted colour.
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

Rejilla::ColorVb Rejilla::BackColorFixed() const { return m_modelo->fondoFijas(); }

// The model takes both fixed colours at once, so the other one is read back and passed unchanged.
void Rejilla::setBackColorFixed(ColorVb color) { m_modelo->fijaColoresFijas(color, ForeColorFixed()); }

Rejilla::ColorVb Rejilla::ForeColorFixed() const { return m_modelo->textoFijas(); }

void Rejilla::setForeColorFixed(ColorVb color) { m_modelo->fijaColoresFijas(BackColorFixed(), color); }

void Rejilla::setBandas(ColorVb primera, ColorVb segunda) { m_modelo->fijaBandas(grid::ModeloRejilla::Bandas{primera, segunda}); }

void Rejilla::setBandas(ColorVb primera, ColorVb segunda, std::vector<int> reinicios) {
    // With restarts at 5 and 8, row 5 takes `primera`, 6 `segunda`, 7 `primera`, and 8 `primera`
    // again instead of `segunda`.
    m_modelo->fijaBandas(grid::ModeloRejilla::Bandas{primera, segunda, std::move(reinicios)});
}

void Rejilla::quitaBandas() { m_modelo->fijaBandas(std::nullopt); }

// ---------------------------------------------------------------------------
// What a cell is drawn with: what the model gives the views for it, with the
// grid's palette and the views' font where the cell has nothing of its own
// (the views draw in theirs, which need not be the grid's: a face set on a
// window does not always reach an item view).

Rejilla::AspectoCelda Rejilla::aspectoCelda(int fila, int columna) const {
    AspectoCelda a;
    // Outside the grid the result has invalid colours, the default font and both flags false.
    if (!dentro(fila, columna))
        return a;
    const auto dato = [&](int rol) { return m_modelo->data(m_modelo->index(fila, columna), rol); };
    // Must come before the first use of `dato` and before the selection is read, so that no
    // pending change is missed; the lambda above reads nothing until it is called.
    sincroniza();
    const QVariant fondo = dato(Qt::BackgroundRole);
    const QVariant texto = dato(Qt::ForegroundRole);
    const QVariant fuente = dato(Qt::FontRole);
    // An invalid variant means the model has nothing particular for the cell, so the palette
    // filled by aplicaPaleta decides.
    a.fondo = fondo.isValid() ? fondo.value<QColor>() : palette().color(QPalette::Base);
    a.texto = texto.isValid() ? texto.value<QColor>() : palette().color(QPalette::Text);
    a.fuente = fuente.isValid() ? fuente.value<QFont>() : m_vista->font();
    a.alineacion = dato(Qt::TextAlignmentRole).value<Qt::Alignment>();
    a.seleccionable = m_modelo->flags(m_modelo->index(fila, columna)) & Qt::ItemIsSelectable;
    // Asks the view's own selection rather than comparing with Row and RowSel, so the answer
    // matches what is drawn.
    a.seleccionada = m_vista->selectionModel()->isSelected(m_modelo->index(fila, columna));
    return a;
}
