#pragma once
// The schema upgrade run at every login (the main window's Actualiza):
// brings Ventas.mdb, Aparatos.mdb, NivelesP.mdb and every year database up
// to the column set the rest of the system reads and writes. It keeps no
// record of what it did: each change is tried and its failure ignored, rows
// are seeded only into tables made by the same step or when missing, and
// the one-time conversions run only where they are still needed.

#include <QString>

namespace db {
class Base;
}

namespace esquema {

// Every step in its order: series; master database; appliance database;
// year databases 2000 to this year; technicians' material; bank accounts;
// supplier codes; price levels; account widening; warranty; taxes; till
// prices; agenda. The steps of later folders run from their places
// (pasos_actualizacion.h).
void Actualiza();

// The steps of this folder.
void Actualiza_Cuenta_Bancaria();
void Actualiza_Codigo_Proveedor();
void Amplia_Cuenta_Bancaria();
// Labour names of one kind to long text, in the open year database. Only a
// table whose Nombre is still a text of limited length is converted, in one
// transaction that copies every name whole.
void Actualiza_Nombre_Obra(const QString& tipo, db::Base& base);

// The master database statements (tables, columns, seeds, payment methods).
void actualizaVentas(db::Base& ventas);
// The year statements and labour-name conversions of one year database.
void actualizaAno(db::Base& base);

// The full current schema on one year database: what every step of the
// upgrade gives a year database, for a database made in this run.
void Actualiza_Base_Ano(db::Base& base);
// The same for the appliance database.
void Actualiza_Base_Aparatos(db::Base& base);

}  // namespace esquema
