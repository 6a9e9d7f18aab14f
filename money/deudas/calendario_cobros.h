#pragma once
// The calendar of collections (side 1) or payments (side -1): the
// maturities due within a range of days, both ends included, optionally of
// one client or supplier (the name exactly), in date order, with what has
// been collected or paid on each document spread over its listed
// maturities, earliest first. Read only: a few set queries per year file
// (the year before the start to the year after the end), joined in memory
// by document (year, kind, series, number).

#include "money/deudas/lectura_anos.h"
#include "platform/db/resultado.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace deudas {

struct FilaCalendario {
    ClaveDocumento doc;
    QString fecha;    // the maturity's day, "dd/mm/yyyy"
    QString numero;   // "123 Fact", "7 Alb" (any length)
    QString nombre;
    double importe = 0;
    std::optional<double> entregado;  // none when nothing was applied
    double restante = 0;
};

struct CalendarioCobros {
    db::Resultado resultado;
    QList<FilaCalendario> filas;
    double importe = 0, entregado = 0, restante = 0;
    bool rechazado = false;
};

// `traza`, when given, receives every read.
CalendarioCobros calculaCalendario(int lado, const QDate& desde, const QDate& hasta, const QString& nombre,
                                   Traza* traza = nullptr);

// The range's boxes completed: an empty or impossible start becomes 1
// January of the first year, an empty or impossible end 31 December of this
// year (of the next in December). A valid date stays as typed.
struct Fechas {
    QString inicial, final_;
};
Fechas revisaFechas(const QString& inicial, const QString& final_, const QDate& hoy, int primerAno);

}  // namespace deudas
