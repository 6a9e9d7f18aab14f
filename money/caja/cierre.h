#pragma once
// The till closing of one day and the current balances, as computed rows:
// the windows show them and the listings print them.
//
// Closing of day D:
//  - "Cobros:": the paid invoices and delivery notes of D counted by the
//    balances (neither maturities nor collections; delivery notes not passed
//    into an invoice), every ticket of D, and every collection and payment
//    dated D from every year file up to D's year;
//  - "Movimientos caja y bancos:": the movements of D, exits as minus the
//    amount;
//  - "Saldos al cierre:": for each bank of Bancos (stored order), the opening
//    balance of D, the day's money, the commission and the close.
// Each total adds the amounts as shown (two decimals).
//
// One computation (saldos::Calculo): one connection, one transaction, which
// also writes the opening-balance cache rows it adds.

#include "platform/db/resultado.h"

#include <QDate>
#include <QList>
#include <QString>

namespace cierre {

struct FilaCobro {
    QString concepto, cliente, fpago, importe;
};
struct FilaMovimiento {
    QString numero, concepto, banco, importe;
    bool salida = false;  // shown in red
};
struct FilaSaldo {
    QString banco, inicio, dia, comision, cierre;
};

struct Cierre {
    db::Resultado resultado;
    QList<FilaCobro> cobros;
    QString totalCobros;
    QList<FilaMovimiento> movimientos;
    QString totalMovimientos;
    QList<FilaSaldo> saldos;
    QString totalSaldos;
};

Cierre calcula(const QDate& dia);

struct FilaArqueo {
    QString banco, saldo;
};
struct Arqueo {
    db::Resultado resultado;
    QList<FilaArqueo> filas;
};
// Each bank's opening balance of `hoy` plus its money of `hoy`: "Caja"
// first, then every other name of Bancos by name (an exact "Caja" once).
Arqueo saldosActuales(const QDate& hoy);

}  // namespace cierre
