#pragma once
// The receipt search: the receipts issued in a date range (both ends
// included) over the year files, of every payer or of one (as stored),
// year after year and by number within each. It runs on the record
// locator's search of the year files (core/dialogos/localizador.h), every
// value bound. Receipts without an issue date belong to no period and are
// not listed.

#include "core/dialogos/localizador.h"
#include "platform/db/texto_corto.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QUtf8StringView>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace localizaRecibos {

// One receipt found, kept as read and written out only when asked for: a
// search of ten years lists fifty thousand of them. The number's and the
// payer's texts lie as UTF-8 in one block that all the rows of a search
// share, so that a row costs no text of its own; a grid takes them as they
// are, the day and the amount written into room of their own.
struct Fila {
    QDate dia;                     // invalid: no day
    std::optional<float> cantidad;  // none: no amount
    int ano = 0;                   // the year file it was read from
    QString numero() const;      // as stored: 12
    QString pagador() const;
    QString expedicion() const;  // "dd/mm/yyyy", "" without a day
    QString importe() const;     // general form: 12.5, 100; "" without an amount
    // The same without a QString, for a list filling a row from each.
    QUtf8StringView numeroUtf8() const;
    QUtf8StringView pagadorUtf8() const;
    db::TextoCorto expedicionCorta() const;
    db::TextoCorto importeCorto() const;
    bool operator==(const Fila& otra) const;

    // Where the texts lie: the number from `inicio`, the payer after it.
    std::shared_ptr<const std::string> textos;
    std::uint32_t inicio = 0;
    std::uint32_t largoNumero = 0;
    std::uint32_t largoPagador = 0;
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

// Fifty thousand rows grow their list by moving its memory, not row by row.
Q_DECLARE_TYPEINFO(localizaRecibos::Fila, Q_RELOCATABLE_TYPE);
