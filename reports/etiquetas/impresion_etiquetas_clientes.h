#pragma once
// The printing of client address labels: every requested label into the
// next cell of the sheet (hojaEtiquetas::coloca, exact millimetres from the
// paper's corner with the sheet's margins), each with the client's name in
// bold, the street and the line of postal code, town and province, Arial
// 10, 0.5 mm inside its cell. The settings of the label type are read
// afresh at every run and the clients once per run, by code.
//
// A run refuses, with a message naming the settings file and nothing
// printed: a file missing or shorter than its 17 lines, and a sheet the
// sheet check refuses (0 labels across or down, sizes of 0, larger than
// the paper); also a Ventas.mdb that cannot be read. A client no longer in
// the file prints the grid's name alone and is named at the end.

#include "reports/etiquetas/ajustes_etiquetas_clientes.h"
#include "reports/etiquetas/filas_etiquetas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace impresionEtiquetasClientes {

// The third line: CPostal - Provincia when the town's text equals the
// province's exactly (case counts; a Null town is never equal), else
// CPostal - Población - Provincia. Null fields read as empty texts.
QString lineaPoblacion(const QVariant& cpostal, const QVariant& poblacion, const QVariant& provincia);

// Empty when the settings can be printed on paper of that size (mm);
// otherwise the message, naming the file.
QString compruebaAjustes(int tipo, const etiquetasClientes::Lectura& lectura, double anchoPapel, double altoPapel);

struct Resultado {
    bool impreso = false;  // false: refused, nothing printed
    int etiquetas = 0;
    int paginas = 0;
    QStringList sinCliente;  // the names printed alone, once each
};

// The whole run of label type `tipo` on the printer in force
// (impresion::impresora(), its destination set by the caller): checks,
// labels, EndDoc, then the message naming the clients not found. Messages
// through the dialog service. Rows: codigo the client's code (empty: found
// by its name), concepto the grid's name, cantidad the labels.
Resultado imprime(int tipo, const QList<filasEtiquetas::Fila>& filas);

}  // namespace impresionEtiquetasClientes
