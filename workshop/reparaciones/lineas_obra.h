#pragma once
// The labour lines dialog's arithmetic and its grid rows, apart from its
// boxes: a line total from hours, price per hour and discount, the price
// per hour worked back from a total, the rows a document's lines show as
// (zeros as empty cells) and the lines the rows give back, and the totals.
// The line arithmetic is the document lines' own (calculos_documento.h).

#include "core/basico/estado.h"

#include <QList>
#include <QString>
#include <optional>

namespace lineasObra {

// One row of the grid, columns 1 to 6, as typed or shown.
struct FilaObra {
    QString nombre;
    QString tecnico;
    QString horas;
    QString precio;
    QString dto;
    QString total;
    bool operator==(const FilaObra&) const = default;
};

// Why a row cannot be entered: the box at fault (Horas, Precio, Dto, Total)
// and its message; nothing when every amount is one the column holds and
// the discount lies between 0 and 100 (vb::LeeTecleado, empty boxes 0).
enum class CajaObra { Horas, Precio, Dto, Total };
struct RechazoObra {
    CajaObra caja;
    QString texto;
};
std::optional<RechazoObra> compruebaFila(const FilaObra& fila);

// The line total box: hours x price less the discount, in the price format
// of `moneda`; an empty box counts 0.
QString totalLinea(const QString& horas, const QString& precio, const QString& dto, const QString& moneda);
// The price per hour from the total box; nothing when the divisor is 0 (no
// hours, or a discount of 100): the price box keeps its text.
std::optional<QString> precioHora(const QString& total, const QString& horas, const QString& dto,
                                  const QString& moneda);
// Enter in the total box: the price per hour worked back from the typed
// total first, so the line entered keeps a price that gives its total.
FilaObra alIntroducirTotal(FilaObra fila, const QString& moneda);

// A document's lines as the grid shows them; zero hours, price, discount or
// total show as an empty cell.
QList<FilaObra> filasDeLineas(const QList<Basico::Linea_Obra>& lineas, const QString& moneda);
// The grid's rows as a document's lines: each number the one its cell
// begins with.
QList<Basico::Linea_Obra> lineasDeFilas(const QList<FilaObra>& filas);

// The sum of the line totals, as the dialog total shows it.
QString totalFilas(const QList<FilaObra>& filas, const QString& moneda);
// The document window's labour label: the sum in the totals format, empty
// when it is 0.
QString textoManoObra(const QList<Basico::Linea_Obra>& lineas, const QString& moneda);

}  // namespace lineasObra
