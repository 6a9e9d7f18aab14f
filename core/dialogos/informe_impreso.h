#pragma once
// The print of every query and report window, from what the window
// computed: the page title, the lines under it (filters, the period),
// sections of a table each with its lines before and after (titles,
// totals), and closing lines. The window says what to print; where each
// text goes on the page is written here once.

#include "core/basico/listados.h"

#include <QList>
#include <QString>

namespace informe {

// A piece of a line: a label in bold with its value in regular weight
// right after it (either may be empty).
struct Pieza {
    QString etiqueta;
    QString valor;
    double x = 1000;        // twips from the left edge
    bool aDerecha = false;  // `x` is the gap between the piece's end and the printable width
    bool negrita = true;    // the label in bold (a few layouts print later labels in regular weight)
    double deAncho = 0;     // `x` grows by this share of the printable width
};
// A line of pieces side by side; an empty one is a blank line.
using Linea = QList<Pieza>;

// A bold line ending `margen` twips before the printable width.
Linea total(const QString& texto, double margen = 400);
// A filter line, printed only where the value is not empty: no line at all
// otherwise.
QList<Linea> filtro(const QString& etiqueta, const QString& valor, double x = 1000);
// `n` blank lines.
QList<Linea> blancas(int n);

struct Seccion {
    QList<Linea> antes;
    Basico::Tabla tabla;
    QList<Linea> despues;
};

enum class Cabecera {
    Listado,     // twips, "Courier New" bold 10, the title on page 1 (Basico::empiezaListado)
    SoloTitulo,  // the title on page 1 in the printer's font as it stands
    Ninguna,     // no title on page 1; from page 2 on as the others
};

struct Informe {
    QString titulo;  // the page title without its number ("... - Pág. ")
    QString que;     // what a failed job names: "el informe"
    Cabecera cabecera = Cabecera::Listado;
    bool fijaImpresora = true;  // the main window's output choice first
    bool apaisado = false;      // landscape, the orientation put back after
    QList<Linea> lineas;        // under the title
    QList<Seccion> secciones;
    QList<Linea> pie;
};

// One line on the printer in force, inside a job of the caller's.
void imprime(const Linea& linea);

// The whole job: the printer chosen (where the report says), the pages,
// the end of the job.
void imprime(const Informe& informe);

}  // namespace informe
