#pragma once
// The declaration of operations with third parties: the clients (or the
// suppliers) whose invoiced bases in a year file add up to an amount
// between two bounds, one row per party and year. Per year file one
// grouped sum (the whole year, or the period with its undated invoices),
// matched in memory to the party list read once.

#include "money/informes/periodo_informes.h"
#include "platform/db/resultado.h"

namespace informes {

struct FiltrosTerceros {
    bool compras = false;  // suppliers and GralCompras instead of clients and GralFact
    QString minimo;        // as typed: its leading number, a bound only above 0
    QString maximo;
    Periodo periodo;
};

struct Terceros {
    db::Resultado resultado;  // not ok: a year file or the party list could not be read
    QList<Fila> filas;        // Código, Cliente or Proveedor, Total; in name order, years ascending
};
Terceros terceros(const FiltrosTerceros& f);

// Whole years ("01/01" to "31/12", whatever the years) sum every invoice of
// each year file; any other range the dated ones inside it and those
// without a date.
bool anoCompleto(const Periodo& p);
QString sqlTerceros(bool compras, bool anoEntero);
// The party list of Ventas.mdb in name order: name, code, rowid and the
// name's key column (the name folded, claves.h).
QString sqlPartesTerceros(bool compras);

// Whether a party's total of one year is listed under the bounds.
bool entraEnLimites(double total, double minimo, double maximo);

}  // namespace informes
