#pragma once
// The material technicians hold: table Mat_Tecn of Ventas.mdb, one row per
// batch handed over (a date, an article code, the units still held and the
// technician's name). Handing material out never changes the stock.

#include <QString>

namespace db {
class Base;
}

namespace frmMatTecn {

// The units of the article of that code that all technicians hold
// together; 0 when none does or the table cannot be read.
float Devuelve_Existencias_Entregadas_Tecnicos_Articulo(db::Base& ventas, const QString& codigo);
float Devuelve_Existencias_Entregadas_Tecnicos_Articulo(const QString& codigo);

// The article card's line for those units.
QString textoEntregadas(float unidades);

}  // namespace frmMatTecn
