#pragma once
// The money of the till and the banks, computed from the records the other
// windows keep: the payment text of paid sales documents, the collections
// and payments of Cobros, and the manual movements. The balance of a bank at
// the start of a day is cached in Saldo of the day's year file
// (core/basico/saldos_cache.h says when rows are dropped).
//
// A computation is one object: one connection on Ventas.mdb with the year
// files attached as it reaches them, one transaction from the first read to
// the cache rows it writes, so no other station's write falls in between.
// FPago is read once. Sums are set queries per year file: documents grouped
// by payment text (mapped to banks by the Devuelve_Banco rule), collections
// and movements grouped by bank, each on its Fecha index.
//
// Counting rules, one for every span and bank name (case aside):
//  - an invoice counts when paid ("1" first), with neither maturities nor
//    collections of its own, for the bank of its payment text;
//  - a delivery note likewise, unless it was passed into an invoice (its
//    link text begins with "Fact");
//  - every ticket counts: for "Caja" when its payment text is at most the
//    flag, else for the bank of its payment text;
//  - every collection of the bank dated in the span adds its amount, a
//    payment of a purchase (Corrector -1) subtracts it; collections are read
//    from every year file up to the span's last year;
//  - every movement of the bank adds its amount as an entry (Entrada 0) and
//    subtracts it as an exit (Entrada 1).

#include "core/basico/anos_conexion.h"
#include "core/datos/unidad_trabajo.h"
#include "money/caja/formas_pago.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace saldos {

// The day text after `dia` ("yyyymmdd").
QString diaSiguiente(const QString& dia);

// Sums of one span for every bank, as read from the year files.
struct Movido {
    // Paid documents by payment text (a ticket without a method as "").
    QList<std::pair<QString, double>> facturas, albaranes, tickets;
    QHash<QString, double> cobros;       // folded bank name -> net amount
    QHash<QString, double> movimientos;  // folded bank name -> net amount
};

class Calculo {
public:
    Calculo();

    bool activa() const { return m_u.activa(); }
    // Ok while every read and write succeeded.
    db::Resultado resultado() const;
    // Writes the cache rows added and ends the transaction.
    db::Resultado confirma();

    // The net money of `Banco` from `FIni` (included) to `FFin` (excluded).
    double Suma_Movimientos(const QString& FIni, const QString& FFin, const QString& Banco);
    // The net money of `Banco` on one day: the same sum over that day.
    double Suma_Movimientos_Dia(const QString& FDia, const QString& Banco);
    // The money of `Banco` at the start of `Fecha`: from the latest cached
    // row not after it (walking back through the year files, the missing
    // ones skipped; with none, 0 at the start of the first year file), plus
    // the money since; a row for `Fecha` is added, two decimals, when its
    // year has a file. The amount is returned unrounded.
    double Saldo_Inicial(const QString& Fecha, const QString& Banco);
    // The commission of `Banco` on the day: for each of its methods with a
    // commission, that percentage of the day's counted invoices paid by it.
    double Suma_Comisiones(const QString& FDia, const QString& Banco);

    // What reads and writes the computation ran, with its values written in
    // (the benchmark prints them).
    const QStringList& sentencias() const { return m_sentencias; }
    void anotaSentencias(bool si) { m_anota = si; }

    db::Base& base() { return m_u.base(); }
    Basico::AnosConexion& anos() { return m_anos; }
    const QList<formasPago::FormaPago>& metodos() const { return m_metodos; }
    // Runs a read through the computation (recorded, its failure kept).
    db::Filas lee(db::Base& base, const QString& sql, const db::Parametros& p);

private:
    const Movido& movido(const QString& FIni, const QString& FFin);
    double suma(const Movido& m, const QString& Banco) const;

    Basico::UnidadTrabajo m_u;
    Basico::AnosConexion m_anos;
    QList<formasPago::FormaPago> m_metodos;
    QHash<QString, Movido> m_movidos;  // "FIni-FFin"
    db::Resultado m_fallo;
    QStringList m_sentencias;
    bool m_anota = false;
};

// The text of a statement with its values written in, as a shell runs it.
QString conValores(const QString& sql, const db::Parametros& p);

}  // namespace saldos
