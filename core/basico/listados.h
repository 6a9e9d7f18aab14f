#pragma once
// Grids on the printer in force (impresion::impresora()), as a paged table
// scaled to the page width, in twips. The caller chooses printer and font
// ("Courier New" bold 10 for listings), prints the first page header with
// Imprime_Cabecera, calls Imprime_Rejilla and ends the job; these routines
// neither start nor end it.
//
// Layout: left margin 400, usable width ScaleWidth - 800 shared by columns
// 1 to the last in proportion to their grid widths (column 0, the row
// header, and hidden columns of width 0 are not printed); rows 1.4 x the
// height of "A" per line; a new page once CurrentY reaches ScaleHeight - 2250.

#include "platform/grid/cabecera_rejilla.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Rejilla;

namespace Basico {

// What a listing prints of a grid, without the grid: the columns as the
// window lays them out (column 0, the row header, is not printed; a width
// of 0 hides a column) and the rows' texts from column 1 on.
struct Tabla {
    QList<grid::Columna> columnas;
    QList<QStringList> filas;
};
// The grid's columns and its rows below the title row, as it shows them.
Tabla tablaDe(const Rejilla& rejilla);
// The grid's columns as laid out now (titles and widths, column 0 on):
// for a window whose widths follow what its cells hold.
QList<grid::Columna> columnasDe(const Rejilla& rejilla);

inline constexpr double kMargenListado = 400;
inline constexpr double kReservaPie = 2250;  // page break this far above the bottom

// "Ostrevane - <caption> - dd/mm/yyyy - Pág. ": the title most listings
// give their pages, without the page number (Imprime_Rejilla adds it).
QString tituloListado(const QString& caption, const QDate& fecha);

// What a grid-printing window does before its grid: transparent text,
// twips, "Courier New" bold 10, the page counter at 1, the first page's
// title (Imprime_Cabecera) and the filter lines under it, one a line.
// Answers the title without its number, for Imprime_Rejilla.
QString empiezaListado(int& Num_Pagina, const QString& caption, const QStringList& filtros, const QDate& fecha);
// The same under a title of the caller's, given without its page number
// (listings whose title carries no date).
void empiezaListado(int& Num_Pagina, const QString& titulo, const QStringList& filtros);

// The page title line: the text ending 500 twips from the right edge,
// 300 twips below the current position, a rule under it and an empty line.
void Imprime_Cabecera(const QString& texto);

// The whole grid from row 1 on: header row, then every row that holds text
// in some column from 1 on. At each page break the page counter grows by
// one and the new page starts with `titulo` followed by its number, two
// empty lines and the header row again. The grid's current cell is left
// where it was.
void Imprime_Rejilla(int& Num_Pagina, const Rejilla& rejilla, const QString& titulo);
void Imprime_Tabla(int& Num_Pagina, const Tabla& tabla, const QString& titulo);

// The header row (row 0): shaded, outlined boxes with the titles in bold.
void Imprime_Cabecera_Rejilla(const Rejilla& rejilla);
// One row: numbers right-aligned, other texts word-wrapped (Parte_Texto);
// every box of the row as tall as its tallest cell. Without a row, the
// grid's current row.
void Imprime_Fila_Rejilla(const Rejilla& rejilla, int fila);
void Imprime_Fila_Rejilla(const Rejilla& rejilla);

}  // namespace Basico
