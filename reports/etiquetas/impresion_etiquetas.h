#pragma once
// The printing of article labels: every requested label into the next cell
// of the sheet (hojaEtiquetas::coloca), its logo, Code 39 barcode, price,
// concept and free text on each face, on the printer object in
// millimetres. The configuration is read once per run and the prices in
// one bound query.
//
// The run refuses, with a message and nothing printed, a configuration
// whose sheet file is missing and a sheet or start that does not fit
// (hojaEtiquetas::compruebaHoja). Codes that cannot print as a barcode (a
// character outside Code 39, or a box too narrow for a 0.17 mm narrow bar)
// are named first, with the question whether to print those labels without
// their barcode; No prints nothing.

#include "reports/etiquetas/codigo39.h"
#include "reports/etiquetas/configuracion_etiqueta.h"
#include "reports/etiquetas/filas_etiquetas.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace impresion {
class Impresora;
}

namespace impresionEtiquetas {

struct Precio {
    std::optional<double> conImpuestos;  // PVPTickets of the working currency
    std::optional<double> sinImpuestos;  // PVPMon of the working currency
};
// The prices of these codes in the working currency ("1" or "2"; any other
// reads "1"), by the folded code (db::pliega); a code no article has is
// missing. One query with the codes bound.
QHash<QString, Precio> leePrecios(const QStringList& codigos, const QString& moneda);

// The second face's price: the sale price with the two tax rates added.
double conImpuestos(double sinImpuestos, double tipo1, double tipo2);
// "12.62 €": the amount with two decimals, a blank and the symbol.
QString textoPrecio(double importe, const QString& simbolo);

// The narrow bar of a code in a box of `ancho` mm at `ppp` dots per inch:
// the box's width over the code's modules, rounded down to whole dots, in
// mm (0 when not even one dot).
double anchoEstrecho(double ancho, int caracteres, double ppp);
// The narrowest bar the labels print: 2 dots at 300 dpi, 0.17 mm.
inline constexpr double kEstrechoMinimo = 25.4 * 2.0 / 300.0;

// Draws a code into the box (mm, in the printer's current position units:
// the printable area), bars as filled boxes of whole dots from the box's
// left edge (snapped to the output's dots), the text line under them. The
// printer must be in millimetres. False, drawing nothing, when the code is
// refused or its narrow bar would be under kEstrechoMinimo.
bool dibujaCodigo(impresion::Impresora& p, const codigo39::Codigo& codigo, double x, double y, double ancho,
                  double alto);

// The codes that cannot print as barcodes with this configuration, each
// once with its reason ("A*B: el carácter «*» no existe en el código 39").
QStringList codigosSinBarras(const etiquetas::Configuracion& c, const QList<filasEtiquetas::Fila>& filas,
                             double ppp);

struct Resultado {
    bool impreso = false;  // false: refused or answered No, nothing printed
    int etiquetas = 0;
    int paginas = 0;
};

// The whole run on `p` (the caller has set its destination): checks, the
// question, the labels, EndDoc. Messages through the dialog service.
Resultado imprime(impresion::Impresora& p, const etiquetas::Configuracion& c, const QString& nombre,
                  const QList<filasEtiquetas::Fila>& filas, int filaInicio, int columnaInicio);

// Only the drawing of the labels (no checks, no EndDoc): every label of
// `filas` from the start cell, barcodes where `conBarras` allows.
Resultado dibuja(impresion::Impresora& p, const etiquetas::Configuracion& c, const QList<filasEtiquetas::Fila>& filas,
                 int filaInicio, int columnaInicio, const QHash<QString, Precio>& precios);

}  // namespace impresionEtiquetas
