/*
 * Lays out a grid's size, fixed area and column titles, widths and alignments from a table of
 * columns.
 */
#include "platform/grid/cabecera_rejilla.h"

#include "platform/grid/rejilla.h"

namespace grid {

void cabecera(Rejilla& g, const QList<Columna>& columnas, int filas, bool vacia, Fijas fijas) {
    // Fewer fixed rows or columns first: the grid refuses a size below them.
    if (g.FixedRows() > fijas.filas)
        g.setFixedRows(fijas.filas);
    if (g.FixedCols() > fijas.columnas)
        g.setFixedCols(fijas.columnas);
    g.setRows(filas);
    g.setCols(int(columnas.size()));
    // Set again because the fixed counts may have to grow, which the new size now allows.
    g.setFixedRows(fijas.filas);
    g.setFixedCols(fijas.columnas);
    // Emptied before the titles are written, or they would be lost.
    if (vacia)
        g.Clear();
    for (int c = 0; c < columnas.size(); ++c) {
        const Columna& col = columnas.at(c);
        if (fijas.filas > 0)
            g.setTextMatrix(0, c, col.titulo);
        g.setColWidth(c, col.ancho);
        if (col.alineacion >= 0)
            g.setColAlignment(c, col.alineacion);
    }
}

}  // namespace grid
