#pragma once
// The frame the period reports share (profits, taxes, third parties, sales
// volume, profitability): what differs between the five windows is one row
// of the table below; the date checks, the print (through
// informe_impreso.h) with its page header, filter lines, table sections and
// totals lines, the landscape print that puts the orientation back, the
// short print of the third parties list and the export of one or two grids
// are here once.

#include "core/basico/listados.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class Rejilla;

namespace periodo {

// The checks before a computation.
enum class Comprobacion {
    Ninguna,
    Completa,    // both filled ("Han de rellenarse las dos fechas."), then each
    CadaFecha,   // each a date: "La fecha inicial no es válida.", "... final ..."
};

enum class Tecla { AlPulsar, AlSoltar };

struct Ventana {
    const char* nombre;       // "frmBen"
    Comprobacion comprobacion;
    bool pita;                // a beep before each message
    bool colores;             // the date boxes turn pale yellow while focused
    Tecla esc;
    bool enterCalcula;        // Enter released anywhere checks and computes
    bool fijaImpresora;       // the main window's output choice first
    bool apaisado;            // landscape, the orientation put back after
    bool corta;               // the third parties' print: no header on page 1
    int rejillas;             // grids printed and exported (1 or 2)
};

// The row of a window; nullptr when it is not one of the frame's.
const Ventana* ventana(const QString& nombre);

// The checks of the window's row on its two date boxes: false after the
// message, with the focus in the box at fault.
bool compruebaFechas(const Ventana& v, QLineEdit* inicio, QLineEdit* fin);

// A filter line: printed only when the value is not empty.
struct Filtro {
    QString etiqueta;  // "Fecha inicial: "
    QString valor;
};

// One table of the print with what follows it.
struct Seccion {
    QString titulo;            // in bold before the table; "" for none
    Basico::Tabla tabla;       // the rows as computed
    QStringList totales;       // bold lines ending 400 twips from the right
};

// The print (informe::imprime): printer (where the row says), twips,
// landscape (where it says), "Courier New" bold 10, the page header
// "Ostrevane - <caption> - <today> - Pág. 1", the filter lines, two empty
// lines, the sections one after the other (one empty line between them),
// the end of the job, the orientation back. The third parties' short print
// has only its table, its pages after the first with the header.
void imprime(const Ventana& v, const QString& caption, const QList<Filtro>& filtros, const QList<Seccion>& secciones);

// The export of the window's grids: each to a workbook; without a
// spreadsheet program one warning, then for each grid ("TABLA 1", "TABLA 2"
// where there are two) the file chooser and the comma-separated file.
// `columnasPunto`, grid by grid: the columns whose numbers are written with
// "." as the decimal point (Basico::Exporta_Excel).
void exporta(const Ventana& v, QList<const Rejilla*> rejillas, const QList<QList<int>>& columnasPunto = {});

}  // namespace periodo
