#include "platform/grid/numeros_rejilla.h"

namespace grid {

namespace {

// The text as C reads a number (digits, an optional "." and the sign
// dropped), and whether it is negative; nothing when it is not a number.
std::optional<std::pair<QString, bool>> comoNumero(const QString& texto) {
    QString t = texto.trimmed();
    if (t.endsWith(QChar('%')) || t.endsWith(QChar(0x20AC)))
        t = t.left(t.size() - 1).trimmed();
    bool negativo = false;
    if (t.startsWith(QChar('-')) || t.startsWith(QChar('+'))) {
        negativo = t.startsWith(QChar('-'));
        t = t.mid(1).trimmed();
    }
    if (t.isEmpty())
        return std::nullopt;

    int puntos = 0, comas = 0, digitos = 0;
    for (QChar c : t) {
        if (c == QChar('.'))
            ++puntos;
        else if (c == QChar(','))
            ++comas;
        else if (c >= QChar('0') && c <= QChar('9'))
            ++digitos;
        else
            return std::nullopt;
    }
    if (digitos == 0)
        return std::nullopt;

    QChar decimal;  // null: no decimal part
    if (puntos > 0 && comas > 0) {
        decimal = t.lastIndexOf(QChar('.')) > t.lastIndexOf(QChar(',')) ? QChar('.') : QChar(',');
        // Only one decimal separator, and it must come after every grouping one.
        if ((decimal == QChar('.') ? puntos : comas) != 1)
            return std::nullopt;
    } else if (puntos == 1) {
        decimal = QChar('.');
    } else if (comas == 1) {
        decimal = QChar(',');
    }

    QString limpio;
    limpio.reserve(t.size());
    for (QChar c : t) {
        if (c == decimal)
            limpio += QChar('.');
        else if (c != QChar('.') && c != QChar(','))
            limpio += c;
    }
    return std::pair{limpio, negativo};
}

}  // namespace

std::optional<double> valorNumerico(const QString& texto) {
    const auto n = comoNumero(texto);
    if (!n)
        return std::nullopt;
    bool ok = false;
    const double v = n->first.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return n->second ? -v : v;
}

bool pareceNumero(const QString& texto) {
    // Digits with at most one point always convert unless far past any
    // double: the conversion is left for those (the grid asks at every
    // cell it draws or measures).
    const auto n = comoNumero(texto);
    return n && (n->first.size() < 300 || valorNumerico(texto).has_value());
}

}  // namespace grid
