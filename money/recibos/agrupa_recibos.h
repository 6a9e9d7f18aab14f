#pragma once
// Grouping a client's pending invoices into one receipt: the invoices of a
// year never passed on (Envio Null), of every client or of one, and what a
// chosen set of them gives the new receipt (payer, amount, concept,
// account). Nothing here writes: the receipt comes into being when the user
// saves it, and the invoices are not marked (the concept names them).

#include "money/recibos/recibos.h"

#include <QList>
#include <QString>

namespace recibos {

struct FacturaPendiente {
    QString numero;
    QString fecha;    // "dd/mm/yyyy"
    QString cliente;
    QString total;    // of the working currency, two decimals
    bool operator==(const FacturaPendiente&) const = default;
};
struct Pendientes {
    db::Resultado resultado;
    bool hayBase = false;  // the year's file exists
    QList<FacturaPendiente> facturas;
};
// The invoices of `ano` whose Envio is Null, of the client named (case
// aside) or of every client when `cliente` is empty, by number.
Pendientes pendientes(int ano, const QString& cliente);

// The five values of a prefilled receipt.
struct Prefijado {
    QString pagador;
    double importe = 0;  // rounded to cents
    QString vencimiento;
    QString concepto;
    QString cuenta;
    QString textoImporte;  // the amount as its document shows it ("121.00"); "" written plainly
};
struct Agrupacion {
    QString error;  // why the invoices make no receipt; "" when they do
    Prefijado datos;
};
inline constexpr int kLargoConcepto = 255;
// "Facturas Nº: 12, 15, 20", the sum of the totals, the payer and the
// payer's account. Refused: invoices of more than one client, and a concept
// longer than its column (the message says how many invoices fit).
Agrupacion agrupa(const QList<FacturaPendiente>& elegidas, const QString& vencimiento);

}  // namespace recibos
