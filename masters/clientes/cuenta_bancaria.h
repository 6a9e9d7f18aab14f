#pragma once
// A client's bank account as Clientes.CCC stores it: 24 characters, bank
// code (4), branch (4), control digits (2), account number (10), then the
// IBAN prefix (4: country letters and check digits). The card shows the IBAN
// prefix first. An account whose four numeric parts are all empty is no
// account and is stored as Null. The control digits are not checked.
//
// Older data: a 20-character account (the column's first width) fills the
// four numeric parts and leaves the IBAN prefix empty; a longer text shows
// its first 24 characters; any other form shows no parts. Whatever was
// stored is kept as it is as long as the parts shown are left untouched.

#include <QString>
#include <QVariant>

namespace cuentaBancaria {

inline constexpr int kLargo = 24;
inline constexpr int kLargoAntiguo = 20;

struct Partes {
    QString iban;
    QString entidad;
    QString oficina;
    QString dc;
    QString cuenta;

    bool operator==(const Partes&) const = default;
    // The four numeric parts are empty (the IBAN prefix does not count).
    bool vacia() const;
};

// The parts of a stored account (see above).
Partes separa(const QString& guardada);
// Pads every part on the left to its width (the numeric ones with "0", the
// IBAN prefix with blanks) and joins them in the stored order; "" when the
// account is empty, and then the parts stay as they are.
QString compone(Partes& partes);
// What the save writes: the stored value itself while the parts shown are
// those it gave (nothing typed), else the composed account, Null when empty.
QVariant aGuardar(const QVariant& guardada, const Partes& mostradas, Partes actuales);
// "IBAN/entidad/oficina/dc/cuenta", blanks kept: the printed card.
QString textoBarras(const Partes& partes);

}  // namespace cuentaBancaria
