#pragma once
// The profits report: the sales invoices of a period against its purchase
// invoices, each grid's rows and the three labels. Per year file one query
// per table, the range in the query; both sums add the amounts as shown.

#include "money/informes/periodo_informes.h"
#include "platform/db/resultado.h"

namespace informes {

// A grid: its document rows (Número, Fecha, Cliente or Proveedor, base)
// and the empty row the grid ends with.
struct Beneficios {
    db::Resultado resultado;  // not ok: a year file that could not be read
    QList<Fila> ventas;
    QList<Fila> compras;
    QString baseVentas;    // lblBaseFact
    QString baseCompras;   // lblBaseCompras
    QString beneficio;     // lblBeneficio
    QString rotulo;        // Label3: "Beneficio(150.25 - 80.00):"
};
Beneficios beneficios(const Periodo& p);

// The statement of one table (GralFact or GralCompras) of a year file, with
// the period's two values; the benchmark prints it.
QString sqlBeneficios(bool compras);

}  // namespace informes
