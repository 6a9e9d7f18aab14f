/*
 * Finds the highest numeric code among the rows of a query and writes a number back in the
 * zero-padded form of a code. The maximum is gathered as a double and becomes a 64-bit integer
 * only below 2^63.
 */
#include "masters/comun/codigos_numericos.h"

#include "platform/vb/numeros.h"

#include <cmath>

namespace codigosNumericos {

std::optional<qint64> mayor(db::Base& base, const QString& sql, const db::Parametros& params) {
    double maximo = 0;
    // 2^63: a value from there on is no 64-bit number and is passed over.
    constexpr double kLimite = 9223372036854775808.0;
    const bool ok = base.paraCada(sql, params, [&](const db::Cursor& c) {
        const double v = vb::Val(c.texto(0));
        if (std::isfinite(v) && v < kLimite && v > maximo)
            maximo = v;
    });
    if (!ok)
        return std::nullopt;
    const double redondeado = vb::Round(maximo);
    return redondeado >= kLimite ? 0 : qint64(redondeado);
}

// With the format "00000", 42 becomes "00042" and 123456 stays as it is.
QString conFormato(qint64 numero, const QString& formato) {
    return QString::number(numero).rightJustified(int(formato.size()), u'0');
}

}  // namespace codigosNumericos
