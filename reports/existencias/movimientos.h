#pragma once
// The movements of one article over a period: every line of a sales
// delivery note, repair order or sales invoice (out) and of a purchase
// delivery note or purchase invoice (in) whose concept is the article's,
// dated within the period. The article is named by its concept, as the
// lines keep it. Plain computation; the window (frmMovArt) only shows it.
//
// Each movement counts once. A delivery note counts whatever became of it,
// except a sales note passed on into another delivery note (that one
// counts); an invoice made from delivery notes (or from another invoice)
// is left out, the notes having counted. A repair order counts while
// pending; passed on, its invoice counts instead. The carried-into test
// looks in the invoice's year and the three before.

#include "platform/db/base.h"
#include "platform/db/resultado.h"

#include <QDate>
#include <QList>
#include <QString>

namespace existencias::movimientos {

struct Movimiento {
    QString documento;  // "Alb", "Rep", "Fac"
    qint64 numero = 0;
    QDate fecha;
    QString cliente;    // the client, or the supplier on the purchase side
    double cantidad = 0;
    double base = 0;     // two decimals
    double iva = 0;      // base x rate / 100, two decimals
    double importe = 0;  // base x (1 + rate / 100), two decimals
    int E_S = 1;         // 1 out, -1 in
};

struct Lista {
    QList<Movimiento> filas;  // by date, oldest first
    double cantidad = 0, base = 0, iva = 0, importe = 0;
    // The totals as shown: blank when the list is empty.
    QString textoCantidad() const;
    QString textoBase() const;
    QString textoIva() const;
    QString textoImporte() const;
};

struct Resultado {
    db::Resultado resultado;
    Lista salidas;   // the upper grid
    Lista entradas;  // the lower grid
};

// The period's years in turn: per year and kind one query of the lines
// joined to their headers by number and series, the concept and the dates
// bound. A start after the end gives two empty lists.
Resultado calcula(db::Base& ventas, const QString& concepto, const QDate& desde, const QDate& hasta);
Resultado calcula(const QString& concepto, const QDate& desde, const QDate& hasta);

// A date box's text, or its default when it is no date: the start the first
// of the current month, the end today (as "dd/mm/yyyy").
QString fechaInicial(const QString& texto);
QString fechaFinal(const QString& texto);

// "2", "2.5": the units as the grid shows them.
QString textoCantidad(double cantidad);

}  // namespace existencias::movimientos
