#pragma once
// Where each label of a run goes on a sheet of equal cells: the one sheet
// routine of the article and the client labels. Pure computation in
// millimetres from the paper's top-left corner; the printing subtracts the
// printable area's offset.
//
// Labels fill a sheet across and then down, from a start row and column
// (from 1) on the first sheet; every later sheet starts at its first cell.
// Steps and margins keep their fractions: a 38.1 mm label steps by 38.1.

#include <QString>
#include <vector>

namespace hojaEtiquetas {

struct Hoja {
    int filas = 0;
    int columnas = 0;
    double margenSuperior = 0;  // mm
    double margenLateral = 0;   // mm
    double ancho = 0;           // label width, mm
    double alto = 0;            // label height, mm
};

struct Celda {
    int pagina = 0;   // from 0
    int fila = 0;     // on its sheet, from 0
    int columna = 0;  // from 0
    double x = 0;     // the cell's top-left corner on the paper, mm
    double y = 0;
    int origen = 0;   // the index of the row (of the quantities) it prints
    bool operator==(const Celda&) const = default;
};

// Empty when the sheet and the start can be printed on paper of that size
// (mm); otherwise the message for the user, e.g. "La fila de inicio ha de
// estar entre 1 y 8.". A sheet larger than the paper, rows, columns or
// sizes of 0, a start outside the sheet are refused.
QString compruebaHoja(const Hoja& hoja, int filaInicio, int columnaInicio, double anchoPapel, double altoPapel);

// Every label of the run: for quantity k of row r, k cells with origen r,
// in order. A quantity of 0 or less prints none. The sheet must have passed
// compruebaHoja.
std::vector<Celda> coloca(const Hoja& hoja, int filaInicio, int columnaInicio, const std::vector<int>& cantidades);

// The number of labels a quantity text asks for: its number ("," or "."),
// rounded half to even; 0 for an empty text, one without digits, a negative
// number or one beyond 32767.
int cantidad(const QString& texto);

// Pages a run takes (0 for none).
int paginas(const std::vector<Celda>& celdas);

}  // namespace hojaEtiquetas
