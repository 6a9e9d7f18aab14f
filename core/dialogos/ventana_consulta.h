#pragma once
// The frame the stock and statistics query windows share: what differs
// between them is data (one row per window in the two tables below), what
// they do alike is here once: the page title, the banded rows, the
// selection put back after a print (the pages themselves: informe_impreso.h).

#include "platform/grid/colores_vb.h"

#include <QDate>
#include <QString>

class QPushButton;
class QWidget;
class Rejilla;

namespace consulta {

enum class Colocacion { Centrada, LlenaMenosBarra, Llena };
enum class Banda { No, Continua, Reinicia };  // continued across lists, or restarted at each
enum class Esc { AlPulsar, AlSoltar, Ambos };

// Opening, keys and rows of one window.
struct Ventana {
    const char* nombre;        // "frmInv"
    Colocacion colocacion;
    bool conFechas;            // a date range, first of month to today
    bool compruebaFechas;      // the date check runs before the computation
    Esc esc;
    bool enterRecalcula;       // releasing Enter anywhere recomputes
    Banda banda;
};

// Printing and export of one window. Every title begins "Ostrevane - ".
struct Impresion {
    const char* nombre;
    bool fechaEnTitulo;
    bool reponeSeleccion;      // the selected row is selected again after a print
    double margenTotales;      // a totals line ends this far before the printable width
    bool exporta;
};

// The picture buttons of the frame (and of the period reports) by their
// job, so the same job looks alike in every window: "Calcular" and
// "Exportar", each with its tip of the same words, "Imprimir", and
// "Salir (Esc)" to close. `nombre` is the window's control name.
enum class Boton { Calcular, Imprimir, Exportar, Cerrar };
QPushButton* boton(QWidget* padre, Boton trabajo, const QString& nombre);

// A window that fills the main window: its frame at the client area's
// top-left corner, its width and its height less the button bar (never
// smaller than the window's own minimum).
void ocupaInterior(QWidget* ventana);

// The row of a window; nullptr when it is not one of the frame's.
const Ventana* ventana(const QString& nombre);
const Impresion* impresion(const QString& nombre);

// "Ostrevane - <caption> - dd/mm/yyyy - Pág. " (without the date where the
// window prints none), to be followed by the page number.
QString tituloPagina(const Impresion& i, const QString& caption, const QDate& hoy);


// White and light blue (192, 192, 255).
inline constexpr grid::ColorVb kBandaBlanca = 0xFFFFFFu;
inline constexpr grid::ColorVb kBandaAzul = 192u + 192u * 256u + 255u * 65536u;
// Gives columns 1 to the last of `fila` the colour of `bandera` (1 white,
// -1 light blue) and turns the flag over. The grid's current cell is kept.
void pintaBanda(Rejilla& g, int fila, int& bandera);

// After a print: the saved row current again, the selection from the last
// column back to column 1.
void reponeSeleccion(Rejilla& g, int fila);

}  // namespace consulta
