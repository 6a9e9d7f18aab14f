/*
 * Turns a date text into a selection, a selection into text, and a selection into month cells.
 */
#include "core/dialogos/calendario.h"

#include "platform/vb/fechas.h"

namespace calendario {

Seleccion inicial(const QString& fecha, const QDate& hoy) {
    bool ok = false;
    const QDateTime leida = vb::CDate(fecha, &ok);
    const QDate f = ok && leida.isValid() ? leida.date() : hoy;
    return {f.day(), f.month(), f.year()};
}

QString texto(const Seleccion& s) {
    return QStringLiteral("%1/%2/%3")
        .arg(s.dia, 2, 10, QChar(u'0'))
        .arg(s.mes, 2, 10, QChar(u'0'))
        .arg(s.ano, 4, 10, QChar(u'0'));
}

Mes celdas(const Seleccion& s) {
    Mes mes{};
    const QDate primero(s.ano, s.mes, 1);
    // A month or year outside the calendar leaves the cells blank.
    if (!primero.isValid())
        return mes;
    // Monday is column 1, Sunday column 7.
    const int columna = primero.dayOfWeek();
    // The weekday of the 1st is its cell: 1 May 2026 is a Friday, so it takes cell 5 and the 31st
    // cell 35.
    int celda = columna;
    for (int d = 1; d <= 31 && celda <= 42; ++d) {
        const QDate f(s.ano, s.mes, d);
        if (!f.isValid())
            break;
        Celda& c = mes[celda];
        c.texto = QString::number(d);
        c.elegida = d == s.dia;
        c.domingo = f.dayOfWeek() == Qt::Sunday;
        ++celda;
    }
    return mes;
}

}  // namespace calendario
