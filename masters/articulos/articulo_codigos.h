#pragma once
// What the article card asks before it saves: the next code to propose, the
// internal number a new card shows, and the checks of a card.

#include "platform/db/base.h"
#include "platform/db/resultado.h"

#include <QString>
#include <optional>

namespace articulos {

// The numeric value of the highest stored code that is no longer than
// `formato` (one "0" per digit), rounded to a whole number (halves to even):
// "15B" counts 15, "A12" 0, longer codes, Null ones and values too large
// for 64 bits not at all (codigosNumericos::mayor). 0 with an empty format
// (codes typed freely). Empty on a failure.
std::optional<qint64> mayorCodigo(db::Base& ventas, const QString& formato);
// The code proposed for `numero`: zeros on the left up to the format's
// width, every digit when wider; "" with an empty format.
QString codigoConFormato(qint64 numero, const QString& formato);

// The internal number a new card shows: the highest CInt + 1, 1 when there
// is none. With `numeraSinNumero` (the start-up setting) the rows without
// one first get the next numbers, in table order, in one transaction.
// The save takes its own number again (nuevo): this is a proposal.
std::optional<qint64> siguienteCInt(db::Base& ventas, bool numeraSinNumero);

// What the card's checks read.
struct Comprobacion {
    QString codigo;
    QString concepto;
    // Price boxes as typed: the sale price first, then the others.
    QStringList precios;
    // The article being edited (its own row does not count as a repeat);
    // -1 for a new card.
    qint64 propio = -1;
    bool repiteConceptos = false;
};

inline const QString kCodigoObligatorio = QStringLiteral("El código es obligatorio.");
inline const QString kCodigoRepetido = QStringLiteral("Ya existe un artículo con dicho código.");
inline const QString kConceptoObligatorio = QStringLiteral("El concepto es obligatorio.");
inline const QString kConceptoRepetido = QStringLiteral("Ya existe un artículo con dicho concepto.");
inline const QString kPrecioNoValido = QStringLiteral("Alguno de los precios no es válido.");

// "" when the card may be saved, else the message. In order: empty code,
// repeated code, empty concept (each ends the checks); a repeated concept
// when repetition is not allowed; a price box that is neither empty nor a
// number (which replaces the concept's message). Letter case aside. A
// failed read refuses the save with its own text.
QString Valida(db::Base& ventas, const Comprobacion& c);
// The first price box (its index in Comprobacion::precios) that is neither
// empty nor an amount the column holds (vb::LeeTecleado); -1 for none.
int precioNoValido(const QStringList& precios);

}  // namespace articulos
