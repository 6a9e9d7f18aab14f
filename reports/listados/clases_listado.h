#pragma once
// The four kinds of column listing (suppliers, articles, clients,
// technicians) as data: the window that chooses the fields, its settings
// file, the table read, how a grid key finds its record, and the eleven
// fields with the caption of their box and the title, width and form of
// their printed column. The engine (listado.h) and the windows read only
// this; no kind has code of its own.

#include <QString>

#include <array>

namespace listados {

enum class Clase { Proveedores, Articulos, Clientes, Tecnicos };

// How a field's value becomes its cell.
enum class Formato {
    Texto,        // as stored; Null is empty
    Numero,       // the general number form, "." as decimal point (12.5, 3)
    DosDecimales  // Basico::Formato_Importe of the value as a float (15.50)
};

// How a grid key finds its record.
enum class Busqueda {
    TextoSinCaso,  // the text key through its key column, case aside, first row
    CodigoExacto,  // the code byte for byte, first row (the technicians' own rule)
    Entero         // the key read as a whole number
};

inline constexpr int kCampos = 11;

struct Campo {
    const char* casilla;  // caption of the box ch(k)
    const char* titulo;   // title of the printed column
    double ancho;         // twips
    // The column of the table; "%1" stands for the working currency ("1" or "2").
    const char* columna;
    Formato formato = Formato::Texto;
    bool cuentaLineas = false;  // the row grows with this cell's wrapped lines
    // A box the window does not show: it keeps its line of the settings
    // file but never makes a column.
    bool oculto = false;
};

struct DatosClase {
    const char* ventana;  // control name of the choosing window
    const char* caption;
    const char* fichero;  // settings file of the data folder
    const char* tabla;
    const char* clave;  // the column grid keys are matched against
    Busqueda busqueda;
    bool apaisado;  // printed on landscape paper
    // Every load unticks the hidden box (the clients' e-mail).
    bool desmarcaOculto;
    std::array<Campo, kCampos> campos;
};

const DatosClase& datos(Clase clase);

// The field's column for the working currency.
QString columnaDe(const Campo& campo, const QString& Moneda_Trabajo);

}  // namespace listados
