#pragma once
// The column listing of a locator's grid, one engine for every kind
// (clases_listado.h): computation first, then printing.
//
// Computation: the keys of the grid's column 1 (rows 1 on) are read one by
// one, in grid order, with one prepared statement bound to each key, 256
// keys to a read transaction (none of its own inside the caller's); a key
// whose record is not found (deleted since the search, or the empty row of
// an empty search) gives no row. Each found record gives one row of the
// ticked fields' cells, as tall as the most wrapped of its cells in the
// columns that count lines (Basico::Imprime_Texto_Ajustado at the column
// width less 150 twips, in the listing's font on the printer in force).
//
// Printing, in twips, "Courier New" 10: three empty lines from y 300, the
// filter lines (the caption in bold at 1000 twips, the value after it) and
// two empty lines on page 1; every later page starts three lines below 300.
// A page takes rows (each measured as it is taken) until its running y
// (from its start, after the header row) reaches the page height less
// 2250, and always at least one; each page
// goes through Basico::Imprime_Listado_Columnas, titled "Ostrevane - " +
// caption + " - " + today + " - Pág. " + its number (strips add ".A",
// ".B", ...). A grid of the header row alone prints the filter lines only.
// The article listing prints on landscape paper and gives the printer its
// orientation back, whatever happens.
//
// Nothing is printed when no field is ticked (kSinCampos), or when
// Ventas.mdb or the table cannot be read (a message naming the file).

#include "core/basico/estado.h"
#include "platform/db/resultado.h"
#include "reports/listados/clases_listado.h"
#include "reports/listados/seleccion_campos.h"

#include <QList>
#include <QString>
#include <QStringList>

class Rejilla;

namespace db {
class Base;
}

namespace listados {

inline const QString kSinCampos = QStringLiteral("Seleccione al menos un campo.");
inline const QString kVentas = QStringLiteral("Ventas.mdb");

// One printed column: the field it shows.
struct Columna {
    int campo = 0;  // box 0 to 10
    QString titulo;
    double ancho = 0;
    QString columna;  // of the table
    Formato formato = Formato::Texto;
    bool cuentaLineas = false;
};

// The ticked boxes' columns in box order; hidden boxes give none.
QList<Columna> columnas(Clase clase, const SeleccionCampos& seleccion, const QString& Moneda_Trabajo);

// Column 1 of rows 1 to the last, in grid order.
QStringList claves(const Rejilla& rejilla);

// The listing's font on the printer in force: transparent text, twips,
// "Courier New" 10, regular weight (the cells' own).
void fuenteListado();

// The rows of the found keys, in key order, cells 1 to columnas.size();
// `filas` is replaced. With `mide` the line counts are measured on the
// printer in force in its current font (lineasDe); without it every row
// says 1, for the caller to measure. A failure names the file (or the
// table) and leaves `filas` empty.
db::Resultado leeFilas(db::Base& ventas, Clase clase, const QList<Columna>& columnas, const QStringList& claves,
                       QList<Basico::Fila_Listado>& filas, bool mide = true);
// The lines of a row read for `columnas`: its most wrapped cell among the
// columns that count lines, measured on the printer in force in its
// current font.
int lineasDe(const Basico::Fila_Listado& fila, const QList<Columna>& columnas);

struct Peticion {
    Clase clase = Clase::Clientes;
    SeleccionCampos seleccion;
    const Rejilla* rejilla = nullptr;
    QString cabecera;
    // Filter lines in Basico::Etiquetas_Filtro / Valores_Filtro, 1 to n.
    int numParametros = 0;
};

struct Resultado {
    bool impreso = false;
    int paginas = 0;  // numbered pages ("Pág. n")
    int hojas = 0;    // sheets of the document (pages times strips)
    QString mensaje;  // why nothing was printed, for the user
};

// The whole listing: the main window's printer choice, the rows, the pages,
// the end of the document.
Resultado imprime(const Peticion& peticion);

}  // namespace listados
