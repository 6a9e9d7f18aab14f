#pragma once
// Receipts printed in series: the stored receipts of a number range of one
// year, read in one query, drawn three to a page (offsets 500, 500 + L/3
// and 500 + 2L/3, L the page height less 1000 twips) on the printer in
// force, in one job. A number no receipt holds prints nothing.

#include "money/recibos/impresion_recibo.h"

#include <QList>

namespace recibos {

// The highest receipt number of the year file of `ano` (0 when it holds
// none or cannot be read).
qint64 mayorNumero(int ano);

// The stored receipts numbered `desde` to `hasta` in the year file of `ano`,
// by number, the first row of each number.
struct Lectura {
    db::Resultado resultado;
    QList<Recibo> recibos;
};
Lectura lee(int ano, qint64 desde, qint64 hasta);

struct Serie {
    db::Resultado resultado;  // a failed read, a range with no receipt, or a run that did not print
    bool cancelado = false;   // the user called the run off (chose no PDF file)
    int impresos = 0;         // 0 unless the job reached its destination
    int paginas = 0;
};
// Prints the receipts of the range and ends the job when any was printed.
Serie imprimeSerie(int ano, qint64 desde, qint64 hasta);

}  // namespace recibos
