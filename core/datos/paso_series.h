#pragma once
// The series step: Series with the blank series and Contadores.Serie in the
// master database, and a Serie column (Null filled with the blank series)
// in every document table of the year databases from 2000 to this year.
// Run first at every login and after a year database is made on save; safe
// to run any number of times.

namespace db {
class Base;
}

namespace Basico {

void Actualiza_Series();

}  // namespace Basico

namespace esquema {

// The master part of the series step, on the open Ventas.mdb.
void actualizaSeriesVentas(db::Base& ventas);
// The year part of the series step, on one open year database.
void actualizaSeriesAno(db::Base& base);

}  // namespace esquema
