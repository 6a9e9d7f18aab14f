#pragma once
// The price history of one article (named by its concept): the lines of
// the sales (or purchase) invoices or delivery notes dated within a period,
// one row per run of equal line amounts. Plain computation; the window
// (frmHistVentas) only shows it.
//
// Within a year the lines are met from the last stored backwards; a line is
// listed when its amount differs from the last listed one's (a line
// without amount never starts a run). Only lines whose header (same number
// and series) lies in the period, and belongs to the chosen name when one
// is given, take part: a run is the run of the lines shown. Each year
// starts afresh; older years come first.

#include "platform/db/base.h"
#include "platform/db/resultado.h"

#include <QDate>
#include <QList>
#include <QString>

namespace existencias::historial {

enum class Documento { Factura, Albaran };

struct Fila {
    QDate fecha;
    qint64 numero = 0;
    QString cliente;  // the client, or the supplier in the purchase direction
    QString importe;  // the line amount as stored ("" when Null)
};

struct Resultado {
    db::Resultado resultado;
    QList<Fila> filas;
};

// `direccion` 1 sales, -1 purchases. An empty `nombre` takes every client
// (supplier).
Resultado calcula(db::Base& ventas, int direccion, Documento documento, const QString& concepto,
                  const QString& nombre, const QDate& desde, const QDate& hasta);
Resultado calcula(int direccion, Documento documento, const QString& concepto, const QString& nombre,
                  const QDate& desde, const QDate& hasta);

// The period of the boxes: a start that is no date is 1 January of the
// first year; an end that is no date is today.
QDate inicio(const QString& texto);
QDate fin(const QString& texto);

}  // namespace existencias::historial
