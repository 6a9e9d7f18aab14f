#pragma once
// A grid's header laid out from a table of columns, so that the windows
// that list rows under titles (queries, reports, locators) describe their
// columns instead of setting each one by hand.

#include <QList>
#include <QString>

class Rejilla;

namespace grid {

struct Columna {
    QString titulo;       // row 0's text
    int ancho = 0;        // twips
    int alineacion = -1;  // the cells' Rejilla::Alineacion; -1 leaves the grid's own
};

// The columns' count, `filas` rows (the title row among them), one fixed
// row and one fixed column, then each column's title, width and alignment
// from column 0 on. With `vacia` every cell is emptied (Rejilla::Clear)
// once the grid has its new size, so a long list before costs nothing;
// otherwise the cells below the titles keep their texts.
void cabecera(Rejilla& g, const QList<Columna>& columnas, int filas, bool vacia = false);

}  // namespace grid
