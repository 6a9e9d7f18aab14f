#pragma once
// The article and labour tables of a full-page print: the labour rows
// grouped for printing, the two table headers, the rows with their page
// loops and TOTAL rows. Both tables share the layout's table rectangle and
// column widths; the second continues below the first when there is room.
// A row that cannot fit even on a fresh page prints cut to what the table
// holds, and the run's notices say which one.

#include "core/basico/estado.h"

#include <QList>

namespace impresionDocumento {

class Trabajo;

// Lines of equal name, discount and price merged (hours and totals
// added), in the order of their first line; when any name holds "Nº:"
// every line stays a row of its own.
QList<Basico::Linea_Obra> Agrupa_Mano_Obra(const QList<Basico::Linea_Obra>& lineas);

void Imprime_Cabecera_Lineas(Trabajo& t, bool boColumnas_Completas);
void Imprime_Cabecera_Obra(Trabajo& t);
// The column boxes of the article table from its top to the current Y.
void Imprime_Rayas_Columnas(Trabajo& t);

// One row at the current Y: false, printing nothing, when it does not fit
// above the table bottom (row numbers from 0 here); with `corta` it prints
// its text cut to the lines that fit instead.
bool Imprime_Linea_Articulo(Trabajo& t, int k, bool corta = false);
bool Imprime_Linea_Obra(Trabajo& t, int fila, bool corta = false);

void Imprime_Lineas(Trabajo& t);
void Imprime_Obra(Trabajo& t);

}  // namespace impresionDocumento
