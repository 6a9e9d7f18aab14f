#pragma once
// The receipt search: the receipts issued in a date range (both ends
// included) over the year files, of every payer or of one (as stored),
// year after year and by number within each. It runs on the record
// locator's search of the year files (core/dialogos/localizador.h), every
// value bound. Receipts without an issue date belong to no period and are
// not listed.

#include "core/dialogos/localizador.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace localizaRecibos {

// One receipt found. The issue day and the amount are kept as read and
// written out only when asked for (a grid asks for the rows it paints): a
// search of ten years lists fifty thousand of them.
struct Fila {
    QString numero;
    QString pagador;
    QDate dia;                     // invalid: no day
    std::optional<float> cantidad;  // none: no amount
    int ano = 0;                   // the year file it was read from
    QString expedicion() const;  // "dd/mm/yyyy", "" without a day
    QString importe() const;     // general form: 12.5, 100; "" without an amount
    bool operator==(const Fila&) const = default;
};

struct Resultado {
    db::Resultado resultado;
    QList<Fila> filas;
    // Year files that could not be read: passed over, the other years listed.
    QList<int> anosOmitidos;
};

const localizador::Descripcion& descripcion();
// The statement the search runs in each year file, with its values (in
// the file of `ano`, when given: a year the range covers whole is read
// through its table).
localizador::Sentencia sentencia(const QDate& desde, const QDate& hasta, const QString& pagador, int ano = 0);
Resultado busca(const QDate& desde, const QDate& hasta, const QString& pagador);

}  // namespace localizaRecibos
