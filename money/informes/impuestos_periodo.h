#pragma once
// The taxes charged and borne: the sales invoices of one series (and
// client) and the purchase invoices (of one supplier) of a period, each
// with its base, its two taxes and its total, and the four sums of each
// side. Both sides take the base as stored; every sum adds the amounts as
// shown. Per year file one query per table, the range and the names bound.

#include "money/informes/periodo_informes.h"
#include "platform/db/resultado.h"

#include <array>

namespace informes {

struct FiltrosImpuestos {
    QString serie;      // always applied, "" included (a Null series never matches)
    QString cliente;    // "" every client
    QString proveedor;  // "" every supplier
    Periodo periodo;
};

// One side: its rows (Número, Fecha, Base, first tax, second tax, Total:,
// Cliente, NIF, Domicilio), the empty row with its zero total last, and the
// sums as the labels show them.
struct LadoImpuestos {
    QList<Fila> filas;
    QString base, impuesto1, impuesto2, total;
};
struct Impuestos {
    db::Resultado resultado;  // not ok: a year file that could not be read
    LadoImpuestos facturas;
    LadoImpuestos compras;
};
Impuestos impuestos(const FiltrosImpuestos& f);

// The statement of one side for one year file; its values are the
// series (sales), the name when one is given, then the period's two.
QString sqlImpuestos(bool compras, bool conNombre);
db::Parametros valoresImpuestos(const FiltrosImpuestos& f, bool compras);

// "Calle-CPostal-Población", a part left out (with its "-") when Null.
QString domicilio(const QVariant& calle, const QVariant& cpostal, const QVariant& poblacion);

// The lists of the window: the clients' and suppliers' names in order
// (Null left out), the series in order with the default one (the last
// whose Defecto is 1; -1 for none). Empty when Ventas.mdb cannot be read.
struct ListasImpuestos {
    QStringList clientes, proveedores, series;
    int serieDefecto = -1;
};
ListasImpuestos listasImpuestos();

}  // namespace informes
