#pragma once
// The line map of a document layout as one table of data: for every value
// line, its section, its index in the line table as c + a*n + b*m (n the
// company-text count of record 7, m the acceptance-text count of record
// n + 52), the boxes of the designer that show it, how the line fills them
// and how they compose the line again.

#include <QList>
#include <QString>

namespace diseno {

// How a line fills its boxes.
enum class Relleno {
    Ninguno,         // the count lines: their text blocks fill txtEmpresa / txtConformidad
    Texto,           // the line
    Numero,          // the line's value in the general form
    SinCambio,       // the line as it is (the fault and repair starts)
    Pie,             // "^" becomes a line break
    DosMarcas,       // two digits: first and second box; else the value and 0
    Arroba,          // number part, then the text after the separator (plain number: the default)
    NumeroTfno,      // number part, then the telephone caption ("@": empty; plain number: "Tfno.:")
    NumeroTexto,     // number part, then the text part
    NumeroArroba,    // number part, then the check box from a text part of exactly "@"
    MarcaTexto,      // first character to the check box, the rest to the box
    Asterisco,       // width before the first "*", caption after it (trailing blanks off)
    Circunflejo,     // captions before and after the first "^"
    Indice,          // a list position, within 0..maximo
    Marca,           // check box value
};

// How the boxes compose the line.
enum class Composicion {
    Ninguna,        // rebuilt at save (counts) or taken from a box at save (section 8)
    Texto,          // the box's text
    Numero,         // the box's text normalised
    Pie,            // line breaks become "^"
    DosDigitos,     // digits of both check boxes; not while filling
    Arroba,         // first box, "@", second box
    NumeroTfno,     // number box, then the caption, "@" for an empty caption
    Seguido,        // first box, then the second
    Sufijo,         // the box (normalised or not), "@" by the check box
    DigitoTexto,    // the check box's digit, then the box
    Asterisco,      // the width's value, "*", the caption; not while filling
    Circunflejo,    // first caption, "^", second caption
    Indice,         // the position, when it is one of the list
    Digito,         // the check box's digit
};

struct DefLinea {
    int seccion;
    int c, a, b;          // index = c + a*n + b*m
    Relleno relleno;
    Composicion composicion;
    const char* caja;     // first box (or check box)
    const char* pareja;   // second box or check box, or nullptr
    // Arroba: the default of the second box for a plain number. Sufijo:
    // "si" appends "@" when the check box is ticked, "no" when it is not;
    // "n" in front normalises the box first ("nno").
    const char* detalle;
    int maximo;           // Indice: the last position of the list
    bool redibuja;        // an edit of the line redraws the preview
};

// Every line of a complete layout, in table order.
const QList<DefLinea>& mapa();

// The index of a line for the counts of a table.
inline int indice(const DefLinea& d, int n, int m) {
    return d.c + d.a * n + d.b * m;
}

// The lines a box takes part in (as first box or partner).
QList<const DefLinea*> lineasDeCaja(const QString& caja);

// Every text box, check box and list the map names, in map order.
QStringList cajas();

// Lines per section of a complete layout (n, m counts of text lines).
int lineasSeccion(int seccion, int n, int m);

}  // namespace diseno
