#pragma once
// A grid's size and fixed part, and the cells whose text the grid would cut
// ("05/12/20…"), for the tests of the windows that lay out a grid's columns.

#include "platform/grid/rejilla.h"

#include <QFontMetrics>
#include <QStringList>
#include <ostream>
#include <vector>

namespace prueba {

struct Forma {
    int filas = 0, columnas = 0, filasFijas = 0, columnasFijas = 0;
    bool operator==(const Forma&) const = default;
};
inline Forma forma(const Rejilla& g) { return {g.Rows(), g.Cols(), g.FixedRows(), g.FixedCols()}; }
inline void PrintTo(const Forma& f, std::ostream* os) {
    *os << f.filas << " rows, " << f.columnas << " columns, fixed " << f.filasFijas << '/' << f.columnasFijas;
}

// The cells of these columns (every row, the titles among them) whose text
// does not fit its cell as drawn, as "row,column: text (width px)".
inline QStringList cortadas(const Rejilla& g, const std::vector<int>& columnas) {
    QStringList r;
    for (int f = 0; f < g.Rows(); ++f)
        for (const int c : columnas) {
            const QString t = g.TextMatrix(f, c);
            if (!t.isEmpty() &&
                QFontMetrics(g.aspectoCelda(f, c).fuente).horizontalAdvance(t) + 4 > g.rectanguloCelda(f, c).width())
                r << QStringLiteral("%1,%2: %3 (%4 px)").arg(f).arg(c).arg(t).arg(g.rectanguloCelda(f, c).width());
        }
    return r;
}

}  // namespace prueba
