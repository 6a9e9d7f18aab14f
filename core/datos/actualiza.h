#pragma once
// The schema upgrade run at every login (the main window's Actualiza):
// brings Ventas.mdb, Aparatos.mdb, NivelesP.mdb and every year database up
// to the column set the rest of the system reads and writes.
//
// Each of those files is upgraded as one unit of work: its version is read
// in one statement and a file that records kVersionEsquema already is
// passed over; otherwise one transaction (BEGIN IMMEDIATE, the lock waited
// for once) runs every step's part for that file, and the version is
// recorded when the file then holds the whole catalogue. A file whose
// upgrade failed stays unmarked and is tried again at the next login; one
// that another station is writing is left as it is, with a message for the
// user, instead of waiting statement by statement. Inside a unit each
// change is tried and its failure ignored, rows are seeded only into tables
// made by the same step, and the one-time conversions run only where they
// are still needed.

#include <QString>
#include <QStringList>

namespace db {
class Base;
}

namespace esquema {

// What the login upgrade did.
struct InformeActualizacion {
    // One Spanish text for each file left for the next login because it
    // could not be locked or written; for the user to read.
    QStringList avisos;
    QStringList actualizadas;  // files upgraded and marked current now
    QStringList alDia;         // files passed over as current
};

// Every step in its order: master database (series, master statements,
// and the master parts of the material, bank-account, supplier-code,
// price-level, account-widening and till-price steps); appliance database;
// price-level database; year databases 2000 to this year (series, year
// statements, labour names and the year parts of the bank-account,
// material, price-level, warranty and agenda steps); then the steps of
// this and of later folders in their places (pasos_actualizacion.h), which
// no longer reach the year files upgraded here.
InformeActualizacion Actualiza();

// The steps of this folder.
void Actualiza_Cuenta_Bancaria();
void Actualiza_Codigo_Proveedor();
void Amplia_Cuenta_Bancaria();
// The widening on the open master database.
void ampliaCuentaBancaria(db::Base& ventas);
// Labour names of one kind to long text, in the open year database. Only a
// table whose Nombre is still a text of limited length is converted, in one
// transaction that copies every name whole.
void Actualiza_Nombre_Obra(const QString& tipo, db::Base& base);

// The master database statements (tables, columns, seeds, payment methods).
void actualizaVentas(db::Base& ventas);
// The rows the login keeps right in the master database (the payment
// methods, the "Movs" counter), written only when one is missing or wrong.
void filasVentas(db::Base& ventas);
// The year statements and labour-name conversions of one year database.
void actualizaAno(db::Base& base);
// Units of the article lines stored as typed with a decimal comma ("2,5")
// rewritten as every SQL reader reads a number ("2.5"), in the open year
// database; a text that is no number is left as it is.
void unidadesConPunto(db::Base& base);

// The full current schema on one open file, every step's part with its
// indexes; whether the file now holds all of it (then it may be marked
// current). Actualiza_Base_Ano also serves a year database made in this run.
bool Actualiza_Base_Ano(db::Base& base);
bool Actualiza_Base_Aparatos(db::Base& base);
bool actualizaBaseVentas(db::Base& ventas);
bool actualizaBaseNiveles(db::Base& niveles);

// The message for a file another station holds.
QString avisoOcupada(const QString& fichero);

}  // namespace esquema
