#pragma once
// The payment schedule of a document: its maturities (Vencimientos) and
// collections (Cobros) in the year database of its date, moved between
// those tables and the schedule variables of estado.h (Num_Venc,
// Fechas_Venc, Importes_Venc; Num_Cobros, Fechas_Cobro, Bancos_Cobro,
// Importes_Cobro).
//
// A document's schedule is the set of rows with its number (ID), kind
// (Nombre_Form) and series (Serie); Corrector is stored but does not take
// part in finding them.
//
// Saving rewrites the schedule whole, in one transaction, after checking it:
// either the stored schedule becomes the one in memory, or nothing changes
// and the answer is false with the reason. Storage shows no message; the
// caller does.

#include "platform/db/resultado.h"

#include <QString>

namespace db {
class Base;
}

namespace Basico {

// 1 for "Fact" and "Alb", -1 for "ACompra" and "Compras", 0 for any other
// kind (exact texts).
int Corrector_Vencimientos(const QString& tipo);

// Rewrites the schedule in the year database of `ano` (which must exist:
// the document save creates it first). Every date must read as a date;
// amounts are stored rounded to two decimals. The blank series also drops
// the rows of the document whose Serie is Null (older files).
db::Resultado Graba_Vencimientos(int numero, int ano, const QString& tipo, const QString& serie);
// The same on an open year database, inside the caller's transaction when
// there is one (the document save writes header, schedule and lines in one).
db::Resultado Graba_Vencimientos(db::Base& base, int numero, const QString& tipo, const QString& serie);

// Replaces the schedule variables with the stored rows, each table in date
// order. A table that cannot be read leaves its part empty (the other is
// still read); false then, with the reason.
db::Resultado Lee_Vencimientos(int numero, int ano, const QString& tipo, const QString& serie);
db::Resultado Lee_Vencimientos(db::Base& base, int numero, const QString& tipo, const QString& serie);

// The total of the collections in memory (Importes_Cobro 1 to Num_Cobros).
double Suma_Importes();

}  // namespace Basico
