#include "platform/grid/numeros_rejilla.h"

namespace grid {

std::optional<double> valorNumerico(const QString& texto) {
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
    bool ok = false;
    const double v = limpio.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return negativo ? -v : v;
}

}  // namespace grid
