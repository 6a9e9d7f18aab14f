#pragma once
// Who owes what, as of a day: the debts of the clients (side 1) or to the
// suppliers (side -1). Three lists answered in memory, nothing written:
// - the overdue maturities that the document's collections do not cover,
//   the partly covered one with what is left of it;
// - the unpaid invoices and delivery notes without maturities (a delivery
//   note only while not passed into another document), with their total
//   less their collections;
// - per name the sum of both, largest first, and the grand total of the
//   amounts as shown.
// A document is its year, kind, series and number. Every year file is read
// by a few set queries (maturities, collections, headers) joined here.

#include "money/deudas/lectura_anos.h"
#include "platform/db/resultado.h"

#include <QDate>
#include <QList>
#include <QString>

namespace deudas {

struct VencimientoPendiente {
    ClaveDocumento doc;
    QString numero;     // "125Fact", "125Compras"
    QString fecha;      // the document's day, "dd/mm/yyyy"
    QString nombre;     // the document's client or supplier
    int posicion = 0;   // among the document's overdue maturities, from 1
    QString fechaVenc;  // "dd/mm/yyyy"
    double deuda = 0;
};

struct DocumentoPendiente {
    ClaveDocumento doc;
    QString numero;    // "12Fact", "7Alb" (on both sides)
    QString fecha;     // "dd/mm/yyyy"
    QString fechaInt;  // "yyyymmdd"
    QString nombre;
    double importe = 0;  // total less collections; may be 0 or negative
};

struct Deudor {
    QString nombre;
    double importe = 0;
};

struct Deudas {
    db::Resultado resultado;  // a year that could not be read (the rest is shown)
    QList<VencimientoPendiente> vencimientos;
    QList<DocumentoPendiente> documentos;
    QList<Deudor> deudores;
    double total = 0;
    bool rechazado = false;  // another computation was in course
};

// `nombre` empty or blanks: every name; otherwise exactly that name.
// `traza`, when given, receives every read.
Deudas calculaDeudas(int lado, const QString& nombre, const QDate& hoy, Traza* traza = nullptr);

}  // namespace deudas

Q_DECLARE_TYPEINFO(deudas::VencimientoPendiente, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(deudas::DocumentoPendiente, Q_RELOCATABLE_TYPE);
