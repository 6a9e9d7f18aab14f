#pragma once
// What a document takes from the client or supplier named in its client
// box: the record found by that name (the second of two that share it,
// while the user picks in the locator), and what it changes in the
// document: the price level, the payment method and the account text.
// Plain logic over Ventas.mdb; the window shows the result.

#include "masters/clientes/clientes.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace terceroDocumento {

struct Busqueda {
    bool encontrado = false;
    // Names may repeat and another record shares this one: the user is to
    // pick in the locator.
    bool repetido = false;
    std::optional<clientes::Cliente> cliente;  // sales side: the record used
    QString formaPago;                         // its [Datos Bancarios]
};
// The record of that exact name (case aside) on the document's side;
// `repiten`: whether the general configuration lets names repeat.
Busqueda busca(bool compra, const QString& nombre, bool repiten);

// The account box's text: IBAN prefix, bank, branch, control digits and
// number, one blank apart ("" for a Null account), then " (bank)" when the
// client names a bank.
QString textoCuenta(const QVariant& CCC, const QString& banco);

// What the document shows after applying the record: the payment method
// when the record has one, then (clients only) the account text while the
// payment box is not empty. `forma` and `cuenta` hold what the boxes show.
struct Aplicado {
    int NivelPrec = 1;
    QString forma;
    QString cuenta;
};
Aplicado aplica(const Busqueda& b, int NivelPrec, const QString& forma, const QString& cuenta);

}  // namespace terceroDocumento
