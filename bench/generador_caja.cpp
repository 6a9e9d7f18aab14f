/*
 * Fills a generated shop's bank and payment method tables, and gives one year's file its cash
 * data: tickets, delivery notes, maturities, collections and bank movements. Except for the weekly
 * movements, the cash rows are derived in SQL from the invoices and purchases already in that
 * file, so those must be written first. Both fills start with a check that skips work already
 * done, then run a chain of statements through one helper that stops at the first failure. Neither
 * opens a transaction, so undoing a half-finished fill is up to the caller.
 */
#include "bench/generador_caja.h"

namespace generador {

namespace {

// Returning the outcome lets callers join statements with &&: after a failure the later ones do
// not run, so `error` keeps the first failing statement's message, prefixed with `que`. A null
// `error` is accepted and only loses the text.
bool hace(db::Base& b, const QString& sql, const db::Parametros& p, QString* error, const QString& que) {
    if (b.ejecuta(sql, p))
        return true;
    if (error)
        *error = que + QStringLiteral(": ") + b.ultimoError();
    return false;
}

}  // namespace

bool llenaBancos(db::Base& v, QString* error) {
    // The payment method 'Transferencia' marks the fill as done, because the last statement below
    // inserts it. Without it both tables are emptied and rewritten, whatever rows they held.
    if (v.consultaValor(QStringLiteral("SELECT COUNT(*) FROM FPago WHERE Nombre = 'Transferencia'")).toLongLong() > 0)
        return true;
    const QString que = QStringLiteral("Bancos y formas de pago");
    // The names have to match the texts llenaCaja writes: its collections and movements use the
    // banks 'Caja', 'Tarjeta' and 'Banco Norte', and its Pago values carry a payment method after
    // the 0 or 1 flag, as in '1Efectivo'.
    return hace(v, QStringLiteral("DELETE FROM Bancos"), {}, error, que) &&
           hace(v, QStringLiteral("INSERT INTO Bancos (Nombre) VALUES ('Caja'), ('Tarjeta'), ('Banco Norte')"), {}, error,
                que) &&
           hace(v, QStringLiteral("DELETE FROM FPago"), {}, error, que) &&
           hace(v,
                QStringLiteral("INSERT INTO FPago (Nombre, Banco, Comision) VALUES ('Efectivo', 'Caja', 0), "
                               "('Tarjeta', 'Tarjeta', 1.2), ('Transferencia', 'Banco Norte', 0.5)"),
                {}, error, que);
}

// The remainder of Numero by 5 decides what an invoice gets, which keeps the cases apart: 0 a
// single maturity, 1 a paid delivery note, 2 two maturities if unpaid, 3 an unpaid delivery note,
// 4 none of these. Remainders 1 and 3 both insert into GralAlb under the invoice's number, so they
// cannot collide with each other. The Pago update runs first because the remainder 2 case reads
// the flag, and the part collections of delivery notes come after the notes they select: numbers
// 3, 18, 33 and so on.
bool llenaCaja(db::Base& b, int anoFichero, const QDate& hasta, QString* error) {
    const QString que = QStringLiteral("Caja y bancos de %1").arg(anoFichero);
    // Tickets stand for the whole fill, so one existing ticket skips every step. They come from
    // even invoices at half the number, which leaves no gaps when the invoices have none: invoices
    // 2, 4 and 6 give tickets 1, 2 and 3, paid '1', '1Tarjeta' and '1Efectivo'.
    if (b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM GralTicket")).toLongLong() > 0)
        return true;
    // Text in this form sorts as dates do, so SQL can compare it with strftime's result. An
    // invoice of 15 March with `hasta` on 1 April gets its maturity of 14 April but no collection.
    // An invalid `hasta` lets no collection or movement through. The second half of a split is the
    // total minus the rounded first, so both add up to it; an unpaid invoice of 90 falls due as 45
    // and 45, with 30 collected. Weekly movements run from day 0 to 357, at most 52 rows; day 14
    // gives ID 3, amount 34, bank 'Tarjeta'.
    const QString limite = hasta.toString(QStringLiteral("yyyyMMdd"));
    // Paid flags where the generated texts lack them; a tenth by transfer,
    // a seventh unpaid.
    return hace(b,
                QStringLiteral("UPDATE GralFact SET Pago = CASE WHEN Numero % 7 = 0 THEN '0' ELSE '1' END || "
                               "CASE WHEN Numero % 10 = 3 THEN 'Transferencia' ELSE Pago END "
                               "WHERE Pago IS NULL OR Pago NOT GLOB '[01]*'"),
                {}, error, que) &&
           // Tickets beside every other invoice: cash, card, the flag alone.
           hace(b,
                QStringLiteral("INSERT INTO GralTicket (Numero, Fecha, Cliente, TotalMon1, TotalMon2, Pago, Serie) "
                               "SELECT Numero / 2, Fecha, Cliente, round(TotalMon1 / 3, 2), round(TotalMon2 / 3, 2), "
                               "CASE Numero % 3 WHEN 0 THEN '1Efectivo' WHEN 1 THEN '1Tarjeta' ELSE '1' END, '' "
                               "FROM GralFact WHERE Numero % 2 = 0"),
                {}, error, que) &&
           // Delivery notes beside a fifth, half of them passed into an invoice.
           hace(b,
                QStringLiteral("INSERT INTO GralAlb (Numero, Fecha, Cliente, TotalMon1, TotalMon2, Pago, Serie, Envio) "
                               "SELECT Numero, Fecha, Cliente, TotalMon1, TotalMon2, '1Efectivo', '', "
                               "CASE WHEN Numero % 2 = 0 THEN 'Fact' || Numero ELSE '' END "
                               "FROM GralFact WHERE Numero % 5 = 1"),
                {}, error, que) &&
           // A fifth of the invoices pay through a maturity 30 days on,
           // collected that day when it is not after `hasta`.
           hace(b,
                QStringLiteral("INSERT INTO Vencimientos (ID, Corrector, Fecha, Importe, Nombre_Form, Serie) "
                               "SELECT Numero, 1, strftime('%Y%m%d', Fecha, '+30 days'), TotalMon1, 'Fact', '' "
                               "FROM GralFact WHERE Numero % 5 = 0"),
                {}, error, que) &&
           hace(b,
                QStringLiteral("INSERT INTO Cobros (ID, Corrector, Fecha, Banco, Importe, Nombre_Form, Serie) "
                               "SELECT Numero, 1, strftime('%Y%m%d', Fecha, '+30 days'), "
                               "CASE WHEN Numero % 3 = 0 THEN 'Banco Norte' ELSE 'Caja' END, TotalMon1, 'Fact', '' "
                               "FROM GralFact WHERE Numero % 5 = 0 AND strftime('%Y%m%d', Fecha, '+30 days') <= ?"),
                {limite}, error, que) &&
           // Debts: unpaid delivery notes beside another fifth, a third of
           // them collected in part.
           hace(b,
                QStringLiteral("INSERT INTO GralAlb (Numero, Fecha, Cliente, TotalMon1, TotalMon2, Pago, Serie, Envio) "
                               "SELECT Numero, Fecha, Cliente, TotalMon1, TotalMon2, '0Efectivo', '', '' "
                               "FROM GralFact WHERE Numero % 5 = 3"),
                {}, error, que) &&
           hace(b,
                QStringLiteral("INSERT INTO Cobros (ID, Corrector, Fecha, Banco, Importe, Nombre_Form, Serie) "
                               "SELECT Numero, 1, strftime('%Y%m%d', Fecha, '+10 days'), 'Caja', "
                               "round(TotalMon1 / 2, 2), 'Alb', '' FROM GralAlb WHERE Numero % 15 = 3 "
                               "AND strftime('%Y%m%d', Fecha, '+10 days') <= ?"),
                {limite}, error, que) &&
           // The unpaid invoices of a further fifth pay in two halves, at 30
           // and 60 days, with a third collected at the first.
           hace(b,
                QStringLiteral("INSERT INTO Vencimientos (ID, Corrector, Fecha, Importe, Nombre_Form, Serie) "
                               "SELECT Numero, 1, strftime('%Y%m%d', Fecha, '+' || d || ' days'), "
                               "CASE d WHEN 30 THEN round(TotalMon1 / 2, 2) ELSE TotalMon1 - round(TotalMon1 / 2, 2) "
                               "END, 'Fact', '' FROM GralFact, (SELECT 30 AS d UNION ALL SELECT 60) "
                               "WHERE Numero % 5 = 2 AND Pago GLOB '0*'"),
                {}, error, que) &&
           hace(b,
                QStringLiteral("INSERT INTO Cobros (ID, Corrector, Fecha, Banco, Importe, Nombre_Form, Serie) "
                               "SELECT Numero, 1, strftime('%Y%m%d', Fecha, '+30 days'), 'Banco Norte', "
                               "round(TotalMon1 / 3, 2), 'Fact', '' FROM GralFact "
                               "WHERE Numero % 5 = 2 AND Pago GLOB '0*' AND strftime('%Y%m%d', Fecha, '+30 days') <= ?"),
                {limite}, error, que) &&
           // Purchases: a fifth in two halves with the first paid when due;
           // purchase delivery notes beside another fifth, half of them
           // passed into their invoice.
           hace(b,
                QStringLiteral("INSERT INTO Vencimientos (ID, Corrector, Fecha, Importe, Nombre_Form, Serie) "
                               "SELECT Numero, -1, strftime('%Y%m%d', Fecha, '+' || d || ' days'), "
                               "CASE d WHEN 30 THEN round(TotalMon1 / 2, 2) ELSE TotalMon1 - round(TotalMon1 / 2, 2) "
                               "END, 'Compras', '' FROM GralCompras, (SELECT 30 AS d UNION ALL SELECT 60) "
                               "WHERE Numero % 5 = 0"),
                {}, error, que) &&
           hace(b,
                QStringLiteral("INSERT INTO Cobros (ID, Corrector, Fecha, Banco, Importe, Nombre_Form, Serie) "
                               "SELECT Numero, -1, strftime('%Y%m%d', Fecha, '+30 days'), 'Banco Norte', "
                               "round(TotalMon1 / 2, 2), 'Compras', '' FROM GralCompras "
                               "WHERE Numero % 5 = 0 AND strftime('%Y%m%d', Fecha, '+30 days') <= ?"),
                {limite}, error, que) &&
           hace(b,
                QStringLiteral("INSERT INTO GralACompra (Numero, Fecha, Cliente, TotalMon1, TotalMon2, Pago, Serie, Envio) "
                               "SELECT Numero, Fecha, Cliente, TotalMon1, TotalMon2, '0Transferencia', '', "
                               "CASE WHEN Numero % 2 = 0 THEN 'Compras' || Numero ELSE '' END "
                               "FROM GralCompras WHERE Numero % 5 = 1"),
                {}, error, que) &&
           // A movement a week, into and out of the till and the banks.
           hace(b,
                QStringLiteral("WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 7 FROM d WHERE n < 357) "
                               "INSERT INTO Movimientos (ID, Numero, Fecha, Concepto, Cantidad, Entrada, Banco) "
                               "SELECT n / 7 + 1, n / 7 + 1, strftime('%Y%m%d', ?, '+' || n || ' days'), "
                               "'Movimiento generado', 20 + n % 37, n % 2, "
                               "CASE n % 3 WHEN 0 THEN 'Caja' WHEN 1 THEN 'Banco Norte' ELSE 'Tarjeta' END "
                               "FROM d WHERE strftime('%Y%m%d', ?, '+' || n || ' days') <= ?"),
                {QStringLiteral("%1-01-01").arg(anoFichero), QStringLiteral("%1-01-01").arg(anoFichero), limite},
                error, que);
}

}  // namespace generador
