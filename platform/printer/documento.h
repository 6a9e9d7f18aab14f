#pragma once
// A print job as the printer object recorded it: pages of drawing
// operations in twips, measured from the top-left corner of the printable
// area (where CurrentX = CurrentY = 0). Every backend receives this at
// EndDoc; the Qt one paints it, the recording one keeps it for tests.

#include "platform/printer/tipos.h"

#include <QImage>
#include <QMarginsF>
#include <QStringList>
#include <optional>
#include <vector>

namespace impresion {

enum class TipoOperacion { Texto, Linea, Caja, CajaLlena, Circulo, Imagen };

struct Operacion {
    TipoOperacion tipo = TipoOperacion::Texto;
    // Texto: top-left corner of the text. Linea, Caja, CajaLlena: first
    // corner. Circulo: centre. Imagen: top-left corner.
    double x = 0, y = 0;
    // Linea, Caja, CajaLlena: second corner.
    double x2 = 0, y2 = 0;
    // Texto: measured width and line height. Imagen: size drawn.
    double ancho = 0, alto = 0;

    // Texto.
    QString texto;
    Fuente fuente;
    bool transparente = true;  // false paints white behind the text

    // Text colour, or line and outline colour.
    Color color = 0;
    int grosor = 1;  // DrawWidth
    EstiloTrazo estilo = EstiloTrazo::Continuo;
    // Interior of a Caja or of a closed Circulo.
    Relleno relleno = Relleno::Transparente;
    Color colorRelleno = 0;

    // Circulo: radii, and for an arc its angles in radians as given
    // (counter-clockwise from the positive x axis; a negative angle also
    // draws the radius to that end, both negative make a filled sector).
    double radioX = 0, radioY = 0;
    std::optional<double> inicio, fin;

    // Imagen.
    QImage imagen;
};

struct Pagina {
    Papel papel = Papel::A4;
    Orientacion orientacion = Orientacion::Vertical;
    QSizeF tamano;         // paper, twips, in this orientation
    QMarginsF margenes;    // unprintable border, twips
    std::vector<Operacion> operaciones;
};

struct Documento {
    Destino destino = Destino::Impresora;
    QString impresora;  // DeviceName when the job started
    QString rutaPdf;    // FicheroPdf: the file chosen beforehand, if any
    int copias = 1;
    std::vector<Pagina> paginas;
};

// The document as text lines, one per page and per operation, coordinates
// rounded to whole twips: the form golden files compare.
QStringList vuelca(const Documento& documento);
QString vuelca(const Operacion& operacion);

}  // namespace impresion
