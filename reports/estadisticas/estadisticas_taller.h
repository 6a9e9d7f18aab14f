#pragma once
// The repair-order statistics: the appliances of the orders of a period
// (newest first), the repairs by technician and the labour hours by the
// technician of each labour line. Plain computation over the year files the
// period touches, one bound query per year; rows and totals as the grids
// show them.

#include "reports/estadisticas/acumulados.h"

#include <QStringList>

namespace estadisticas {

// The appliance statistics. The period's ends: a box that holds no date
// gives 1 January of the first year the system considers (start) or today
// (end).
struct FiltrosAparatos {
    QString tecnico;  // "" for all; compared whole, case aside
    QString cliente;
    Periodo periodo;
};
Periodo periodoAparatos(const QString& inicio, const QString& fin);

struct FilaAparato {
    qint64 numero = 0;
    QString dia;        // "yyyymmdd"
    QString fecha;      // "dd/mm/yyyy"
    QString nSerie;
    QString reparacion;
    QString aparato;    // Tipo " / " Modelo
    QString importe;    // two decimals; "" when Null
};
struct Aparatos {
    db::Resultado resultado;
    QList<FilaAparato> filas;  // by day descending, then number descending
    double total = 0;
    QString textoCantidad() const;  // the count, a whole number
    QString textoTotal() const;     // two decimals
};
Aparatos aparatos(const FiltrosAparatos& f);

// The repairs of a period, of one technician (case aside) or of all.
struct FilaReparacion {
    qint64 numero = 0;
    QString tecnico, averia, reparacion;
    QString base;  // the final format of the working currency; "" when Null
};
struct Reparaciones {
    db::Resultado resultado;
    QList<FilaReparacion> filas;  // year after year, numbers descending
    double total = 0;             // the bases as shown, added up
    QString textoCantidad() const;
    QString textoTotal() const;  // two decimals
};
Reparaciones reparaciones(const QString& tecnico, const Periodo& p);

// The labour lines of the repair orders of a period, of one line technician
// (exactly, case included) or of all.
struct FilaHoras {
    QString horas;  // "" when Null
    qint64 numero = 0;
    QString nombre, tecnico;
    QString base;  // two decimals; "" when Null
};
struct Horas {
    db::Resultado resultado;
    QList<FilaHoras> filas;  // year after year, numbers descending, lines in order
    double horas = 0;
    double total = 0;
    QString textoHoras() const;  // general format with "."
    QString textoTotal() const;  // two decimals
};
Horas horas(const QString& tecnico, const Periodo& p);

// The statements of one year (for the benchmark): appliances, repairs, hours.
QString sqlAparatos(bool tecnico, bool cliente);
QString sqlReparaciones(bool tecnico);
QString sqlHoras(bool tecnico);

}  // namespace estadisticas
