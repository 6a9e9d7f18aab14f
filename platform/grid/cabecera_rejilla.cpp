#include "platform/grid/cabecera_rejilla.h"

#include "platform/grid/rejilla.h"

namespace grid {

void cabecera(Rejilla& g, const QList<Columna>& columnas, int filas, bool vacia) {
    g.setRows(filas);
    g.setCols(int(columnas.size()));
    g.setFixedRows(1);
    g.setFixedCols(1);
    if (vacia)
        g.Clear();
    for (int c = 0; c < columnas.size(); ++c) {
        const Columna& col = columnas.at(c);
        g.setTextMatrix(0, c, col.titulo);
        g.setColWidth(c, col.ancho);
        if (col.alineacion >= 0)
            g.setColAlignment(c, col.alineacion);
    }
}

}  // namespace grid
