#pragma once
// The frame every query and report window stands on (stock queries,
// statistics, period reports, debts): the two date boxes with their
// calendar buttons and the month preset, the days they hold and their
// checks, the picture buttons by their job, the grid laid out from a table
// of columns and filled with computed rows (kept for the print), the banded
// rows, the page title and the print through informe::imprime, the export
// of one or two grids. What differs between the windows is data: one row
// per window in the table of marco_consulta.cpp, keyed by Consulta. It
// stands before the debts, the period reports and the stock and statistics
// windows, the earliest folder all of them may include.

#include "core/basico/listados.h"
#include "core/basico/periodo.h"
#include "core/dialogos/informe_impreso.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/colores_vb.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Rejilla;

namespace marco {

// ---- The period boxes ------------------------------------------------------

using Periodo = Basico::Periodo;

struct Fechas {
    QLineEdit* inicio = nullptr;  // txtFechaIni
    QLineEdit* fin = nullptr;     // txtFechaFin
    QHBoxLayout* fila = nullptr;  // labels, boxes and calendar buttons
};
Fechas fechas(QWidget* ventana, const QString& etiquetaInicio, const QString& etiquetaFin);
// The same boxes laid out in row `fila` of a window's grid of boxes (label,
// box and button in columns 0 to 5), under "Fecha Inicial:" and "Fecha Final:".
Fechas fechas(QWidget* ventana, QGridLayout* rejilla, int fila);
// The first of the current month and today ("dd/mm/yyyy").
void mesEnCurso(const Fechas& f);
// The days the boxes hold (invalid where a box holds no date).
Periodo periodoDe(const Fechas& f);
bool sonFechas(const Fechas& f);

// The checks before a computation.
enum class Comprobacion {
    Ninguna,
    Completa,    // both filled ("Han de rellenarse las dos fechas."), then each
    CadaFecha,   // each a date: "La fecha inicial no es válida.", "... final ..."
    Ambas,       // both filled, then both dates: "Alguna de las fechas no es válida."
    SonFechas,   // both dates: "Alguna de las fechas no es válida."
};
// False after the message (the beep first with `pita`), with the focus in
// the box at fault (the start box where the message names both).
bool compruebaFechas(Comprobacion c, bool pita, QLineEdit* inicio, QLineEdit* fin);

// ---- Buttons, labels, placement ---------------------------------------------

// The picture buttons by their job, so the same job looks alike in every
// window: "Calcular" and "Exportar", each with its tip of the same words,
// "Imprimir", and "Salir (Esc)" to close. `nombre` is the control name.
enum class Boton { Calcular, Imprimir, Exportar, Cerrar };
QPushButton* boton(QWidget* padre, Boton trabajo, const QString& nombre);

// The buttons in a row (compute, print, export, close), by the window's
// names for them, each running its action; close closes the window.
struct Acciones {
    std::function<void()> calcula, imprime, exporta;
};
QHBoxLayout* botones(QWidget* ventana, const char* calcula, const char* imprime, const char* exporta,
                     const char* cierra, const Acciones& acciones);

// A label that shows a sum: right-aligned in a single border, blue
// "Tahoma" 12 bold.
QLabel* suma(QWidget* padre, const char* nombre);
// A label that shows a result (a total), named as the window exposes it.
QLabel* rotulo(QWidget* padre, const char* nombre, const QString& texto = QString());

// A window that fills the main window: its frame at the client area's
// top-left corner, as large as the area below the button bar (never
// smaller than the window's own minimum).
void ocupaInterior(QWidget* ventana);

// ---- The grid -----------------------------------------------------------------

// The grid cleared, then its header from the table (grid::cabecera).
void preparaRejilla(Rejilla& g, const QList<grid::Columna>& columnas, int filas = 2);
// The cells of grid row `fila`, from column 1 on.
void ponFila(Rejilla& g, int fila, const QStringList& celdas);
// The rows below the title row, each from column 1 on.
void rellena(Rejilla& g, const QList<QStringList>& filas);
// The same, keeping what the grid shows in `impreso` for the print: the
// columns laid out (with no rows yet), then the rows as computed.
void preparaRejilla(Rejilla& g, Basico::Tabla& impreso, const QList<grid::Columna>& columnas, int filas = 2);
void rellena(Rejilla& g, Basico::Tabla& impreso, const QList<QStringList>& filas);

// White and light blue (192, 192, 255).
inline constexpr grid::ColorVb kBandaBlanca = 0xFFFFFFu;
inline constexpr grid::ColorVb kBandaAzul = 192u + 192u * 256u + 255u * 65536u;
// Gives columns 1 to the last of `fila` the colour of `bandera` (1 white,
// -1 light blue) and turns the flag over: in a grid with one fixed column,
// as the row's background (nothing per cell). The grid's current cell is
// kept and the selection collapses onto it.
void pintaBanda(Rejilla& g, int fila, int& bandera);

// After a print: the saved row current again, the selection from the last
// column back to column 1.
void reponeSeleccion(Rejilla& g, int fila);

// ---- The print and the export ------------------------------------------------

// Every window that prints or exports through the frame. Each has its row
// in the frame's table, checked when the program is compiled.
enum class Consulta {
    Inv, MovArt, HistVentas, PedsAl, Peds,              // stock
    Est, EstArts, EstAp, Reps, Horas,                   // statistics
    DiasCobro, Deudas,                                  // debts
    Ben, InfImp, Dec347, VolVentasClis, RentVar,        // period reports
    Cuantas                                             // their count, no window
};

// What a window's print and export do; the rest is the window's data.
struct Ventana {
    Consulta consulta;
    const char* que;               // what a failed print names: "el informe"
    bool fechaEnTitulo;            // today's date in the page title
    informe::Cabecera cabecera;
    bool fijaImpresora;            // the main window's output choice first
    bool apaisado;                 // landscape, the orientation put back after
    bool espera;                   // the wait cursor while it prints
    double margenTotales;          // a totals line ends this far before the printable width
    Comprobacion comprobacion;     // the checks of the two date boxes
    bool pita;                     // a beep before each of their messages
    unsigned puntos[2];            // export, grid by grid: bit c for a column c whose
                                   // numbers are written with "." (Basico::Exporta_Excel)
};

const Ventana& ventana(Consulta c);

// The checks of the window's row on its two date boxes.
bool compruebaFechas(const Ventana& v, QLineEdit* inicio, QLineEdit* fin);

// What a window prints, as it computed it: the lines under the page title,
// the tables each with its lines before and after, the closing lines.
struct Pagina {
    QList<informe::Linea> lineas;
    QList<informe::Seccion> secciones;
    QList<informe::Linea> pie;
};

// The print of every window of the frame (informe::imprime) as its row
// says, under the page title "Ostrevane - <caption> - dd/mm/yyyy - Pág. "
// (without the date where the row prints none); then each grid of `reponer` back on the row it was on, its
// selection from the last column back to column 1.
void imprime(const Ventana& v, const QString& caption, const Pagina& pagina, const QList<Rejilla*>& reponer = {});

// The period reports' page: the filter lines (each only where its value is
// not empty), two empty lines, the sections one after the other (one empty
// line between them), each with its bold title and its totals lines.
struct Filtro {
    QString etiqueta;  // "Fecha inicial: "
    QString valor;
};
struct Seccion {
    QString titulo;            // in bold before the table; "" for none
    Basico::Tabla tabla;       // the rows as computed
    QStringList totales;       // bold lines ending 400 twips from the right
};
Pagina paginaPeriodo(const QList<Filtro>& filtros, const QList<Seccion>& secciones);

// The export of the window's grids: each to a workbook; otherwise the
// warning that there is none (or what failed), then for each grid ("TABLA
// 1", "TABLA 2" where there are two) the file chooser and the
// comma-separated file.
void exporta(const Ventana& v, const QList<const Rejilla*>& rejillas);

}  // namespace marco
