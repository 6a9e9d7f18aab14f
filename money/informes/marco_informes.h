#pragma once
// The widgets the period report windows share (the statistics windows
// too): the two date boxes with their calendar buttons, the current month
// preset, a grid laid out from a table of titles and widths, and a grid
// filled with a report's rows.

#include "core/basico/listados.h"
#include "money/informes/periodo_informes.h"
#include "platform/grid/cabecera_rejilla.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;
class Rejilla;

namespace marcoInformes {

struct Fechas {
    QLineEdit* inicio = nullptr;  // txtFechaIni
    QLineEdit* fin = nullptr;     // txtFechaFin
    QHBoxLayout* fila = nullptr;  // labels, boxes and calendar buttons
};
Fechas fechas(QWidget* ventana, const QString& etiquetaInicio, const QString& etiquetaFin);
// The first of the current month and today ("dd/mm/yyyy").
void mesEnCurso(const Fechas& f);
// The days the boxes hold (invalid where a box holds no date).
informes::Periodo periodoDe(const Fechas& f);

// The frame's buttons in a row (compute, print, export, close), by the
// window's names for them, each running its action; close closes the window.
struct Acciones {
    std::function<void()> calcula, imprime, exporta;
};
QHBoxLayout* botones(QWidget* ventana, const char* calcula, const char* imprime, const char* exporta,
                     const char* cierra, const Acciones& acciones);

// A label that shows a sum: right-aligned in a single border, blue
// "Tahoma" 12 bold.
QLabel* suma(QWidget* padre, const char* nombre);

// The grid cleared, then its header from the table (grid::cabecera).
void preparaRejilla(Rejilla& g, const QList<grid::Columna>& columnas, int filas = 2);
// The rows below the title row, each from column 1 on.
void rellena(Rejilla& g, const QList<informes::Fila>& filas);

// The same, keeping what the grid shows in `impreso` for the print: the
// columns laid out (with no rows yet), then the rows as computed.
void preparaRejilla(Rejilla& g, Basico::Tabla& impreso, const QList<grid::Columna>& columnas, int filas = 2);
void rellena(Rejilla& g, Basico::Tabla& impreso, const QList<informes::Fila>& filas);

}  // namespace marcoInformes
