#pragma once
// The printed list of what the document locator found: the page header,
// the summary of the number, the dates and the client or supplier, the
// grid as a ruled table over as many pages as it needs (Basico's grid
// printer) and the three totals. One print job on the printer in force;
// the caller chooses the printer first.

#include <QDate>
#include <QString>

class Rejilla;

namespace listaDocumentos {

// What the locator shows at the moment of printing.
struct Datos {
    QString caption;      // "Localización de Facturas"
    QString numero;       // the number box
    QString fechaIni;
    QString fechaFin;
    QString etiquetaCliente;  // "Cliente: " or "Proveedor: "
    QString cliente;
    QString totalBase;
    QString totalImpuestos;
    QString total;
    QDate hoy;
};

// Prints the list; whether the printer took the job (told to the user when
// it did not).
bool Imprime_Lista(const Datos& d, const Rejilla& grid);

}  // namespace listaDocumentos
