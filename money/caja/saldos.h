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
// What counts, and for which bank, is the till's one rule (recuento.h).

#include "core/basico/anos_conexion.h"
#include "core/datos/unidad_trabajo.h"
#include "money/caja/formas_pago.h"
#include "money/caja/recuento.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace saldos {

// The day text after `dia` ("yyyymmdd").
QString diaSiguiente(const QString& dia);

// Sums of one span for every bank, as read from the year files: per source,
// the signed amount of each payment text (documents) or bank.
struct Movido {
    std::array<QList<std::pair<QString, double>>, std::size(recuento::kOrigenes)> sumas;
    const QList<std::pair<QString, double>>& de(recuento::Origen o) const { return sumas[size_t(o)]; }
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
