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
    int ancho = 0;        // twips; 0 hides the column
    int alineacion = -1;  // the cells' Rejilla::Alineacion; -1 leaves the grid's own
};

// The fixed rows and columns. A grid of entered lines, whose columns stand
// under the entry boxes, has no title row: its titles are not written.
struct Fijas {
    int filas = 1;
    int columnas = 1;
};

// The columns' count, `filas` rows (the title row among them), the fixed
// rows and columns, then each column's title, width and alignment from
// column 0 on. With `vacia` every cell is emptied (Rejilla::Clear) once the
// grid has its new size, so a long list before costs nothing; otherwise the
// cells below the titles keep their texts.
void cabecera(Rejilla& g, const QList<Columna>& columnas, int filas, bool vacia = false, Fijas fijas = {});

}  // namespace grid
