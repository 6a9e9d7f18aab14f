#pragma once
// The numbering of codes that are typed numbers in a format of zeros
// ("00000"): the highest one stored and the code proposed for the next.
// The article and client files both number their codes this way.

#include "platform/db/base.h"

#include <QString>
#include <optional>

namespace codigosNumericos {

// The highest numeric value of the first column over the rows of `sql` (the
// leading number of each text, as the runtime's Val reads it), rounded half
// to even; values of 0 or less, or too large to be a 64-bit number, do not
// count. 0 when no row counts; empty when the rows cannot be read.
std::optional<qint64> mayor(db::Base& base, const QString& sql, const db::Parametros& params = {});

// `numero` padded with zeros on the left to the width of `formato` (a longer
// number keeps all its digits); the empty format gives it plain.
QString conFormato(qint64 numero, const QString& formato);

}  // namespace codigosNumericos
