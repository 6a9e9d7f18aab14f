/*
 * Converts between times, durations and grid rows for the agenda, with minutes as the common unit.
 * Texts are reduced to numbers by collecting their digits, and a computed start, end or duration
 * is turned back into text and accepted only if it appears in the fixed lists, which keeps the
 * three to steps of five minutes. The row functions take the time as four digits without a colon,
 * unlike the ones that compute start, end and duration, which need it.
 */
#include "workshop/agenda/calculos_agenda.h"

#include <QtMath>
#include <cmath>

namespace agenda {

namespace {

QString dosCifrasAgenda(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Joins all digits and skips the rest, so a minus sign is lost. It stops at nine significant
// digits, at most 999999999, which keeps the casts to int in range.
qint64 digitosAgenda(const QString& t) {
    qint64 n = 0;
    for (const QChar c : t)
        if (c.isDigit() && n < 100000000)
            n = n * 10 + c.digitValue();
    return n;
}

// A duration text as hours and minutes, read as the list's texts are.
std::pair<int, int> partesDuracionAgenda(const QString& texto) {
    const int h = int(texto.indexOf(u'h'));
    // Without an "h" every digit counts as minutes, so "45" gives 45 here, while
    // Minutos_Duracion() needs "min" and gives 0.
    if (h < 0)
        return {0, int(digitosAgenda(texto))};
    return {int(digitosAgenda(texto.left(h))), int(digitosAgenda(texto.mid(h + 1)))};
}

}  // namespace

QString Texto_Duracion(double minutos) {
    const qint64 total = qRound64(minutos);
    // Keeps the minutes within 0 to 59 for negative totals too: -5 gives 55 and an hour of -1.
    const qint64 m = ((total % 60) + 60) % 60;
    const qint64 h = (total - m) / 60;
    if (h == 0)
        return QStringLiteral("%1 mins").arg(m);
    if (m == 0)
        return QStringLiteral("%1h").arg(h);
    return QStringLiteral("%1h y %2 mins").arg(h).arg(m);
}

qint64 Minutos_Duracion(const QString& texto) {
    const qsizetype p = texto.indexOf(u'h');
    const qsizetype q = texto.indexOf(QStringLiteral("min"));
    const QString horas = p < 0 ? QString() : texto.left(p + 1);
    const qsizetype desde = p < 0 ? 0 : p + 1;
    const QString minutos = q < 0 ? QString() : texto.mid(desde, q - desde);
    return digitosAgenda(horas) * 60 + digitosAgenda(minutos);
}

const QStringList& duraciones() {
    // Built once, on the first call; entry i stands for 5 x i minutes.
    static const QStringList l = [] {
        QStringList r;
        for (int h = 0; h <= 15; ++h)
            for (int m = 0; m <= 55; m += 5)
                r << Texto_Duracion(h * 60 + m);
        return r;
    }();
    return l;
}

const QStringList& horasDelDia() {
    static const QStringList l = [] {
        QStringList r;
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m <= 55; m += 5)
                r << dosCifrasAgenda(h) + u':' + dosCifrasAgenda(m);
        return r;
    }();
    return l;
}

std::optional<int> minutosDeHora(const QString& hora) {
    const qsizetype dp = hora.indexOf(u':');
    if (dp < 0)
        return std::nullopt;
    return int(digitosAgenda(hora.left(dp)) * 60 + digitosAgenda(hora.mid(dp + 1)));
}

QString horaDeMinutos(int minutos) { return dosCifrasAgenda(minutos / 60) + u':' + dosCifrasAgenda(minutos % 60); }

std::optional<QString> horaFin(const QString& inicio, const QString& duracion) {
    const auto s = minutosDeHora(inicio);
    if (!s)
        return std::nullopt;
    const auto [h, m] = partesDuracionAgenda(duracion);
    // 23:30 plus 1h is 1470 minutes, "24:30", which the list lacks, so there is no end.
    const QString fin = horaDeMinutos(*s + h * 60 + m);
    if (!horasDelDia().contains(fin))
        return std::nullopt;
    return fin;
}

std::optional<QString> horaInicio(const QString& fin, const QString& duracion) {
    const auto e = minutosDeHora(fin);
    if (!e)
        return std::nullopt;
    const auto [h, m] = partesDuracionAgenda(duracion);
    const int s = *e - h * 60 - m;
    if (s < 0)
        return std::nullopt;
    const QString inicio = horaDeMinutos(s);
    if (!horasDelDia().contains(inicio))
        return std::nullopt;
    return inicio;
}

std::optional<QString> duracionEntre(const QString& inicio, const QString& fin) {
    const auto s = minutosDeHora(inicio);
    const auto e = minutosDeHora(fin);
    if (!s || !e || *e < *s)
        return std::nullopt;
    const QString texto = Texto_Duracion(*e - *s);
    // 09:00 to 10:05 is 65 minutes, "1h y 5 mins"; 7 minutes or 16 hours are not in the list.
    if (!duraciones().contains(texto))
        return std::nullopt;
    return texto;
}

// 540 for 60 and 600 for 30 touch at 600: 600 < 600 fails, so there is no overlap.
bool seSolapan(int s, int d, int s2, int d2) { return s < s2 + d2 && s2 < s + d; }

FilasDiarias filasDiarias(const QString& hora, int duracion) {
    FilasDiarias f;
    // Whole minutes never fall on a half: rounding to the nearest is plain.
    const int n = int(std::lround(duracion / 5.0));
    f.avanzaColor = n != 0;
    const int valor = int(digitosAgenda(hora));
    f.rejilla = valor >= 1400 ? 2 : 1;
    const int hh = int(digitosAgenda(hora.left(2)));
    const int mm = int(digitosAgenda(hora.mid(2, 2)));
    // Each grid covers 96 rows of five minutes, eight hours. "0935" is 575 - 360 = 215 minutes in,
    // row 44.
    const int base = f.rejilla == 1 ? 6 * 60 : 14 * 60;
    const int minutos = hh * 60 + mm - base;
    if (hora.size() < 4 || minutos < 0 || minutos >= 96 * 5 || minutos % 5 != 0 || mm > 59)
        return f;  // no row: not drawn (the colour still turns)
    f.fila = minutos / 5 + 1;
    // An hour from "2130" starts at row 91 and keeps 6 of its 12 rows.
    f.filas = std::min(n, 96 - f.fila + 1);
    return f;
}

QString etiquetaDiaria(int rejilla, int fila) {
    const int base = rejilla == 1 ? 6 * 60 : 14 * 60;
    return horaDeMinutos(base + 5 * (fila - 1)) + u' ';
}

FilasSemanales filasSemanales(const QString& hora, int duracion) {
    FilasSemanales f;
    const int hh = int(digitosAgenda(hora.left(2)));
    const int mm = int(digitosAgenda(hora.mid(2, 2)));
    // The start is rounded down to its quarter: "0935" gives 36 + 2 + 1 = row 39, which
    // horaSemanal() labels 09:30.
    f.fila = 4 * hh + mm / 15 + 1;
    f.filas = std::max(0, duracion / 15);
    if (f.fila > 96)
        f.filas = 0;
    else
        f.filas = std::min(f.filas, 96 - f.fila + 1);
    return f;
}

QString horaSemanal(int fila) { return dosCifrasAgenda((fila - 1) / 4) + u':' + dosCifrasAgenda(15 * ((fila - 1) % 4)); }

QStringList trozosNombre(const QString& nombre, int filas, int anchoColumna,
                         const std::function<int(const QString&)>& ancho) {
    QStringList trozos;
    qsizetype p = 0;
    for (int r = 0; r < filas; ++r) {
        QString t;
        while (p < nombre.size()) {
            t += nombre.at(p);
            if (ancho(t) > anchoColumna) {
                // p stays on the character that did not fit, so it opens the next piece. Once the
                // name is used up the remaining rows get empty pieces.
                t.chop(1);
                break;
            }
            ++p;
        }
        trozos << t;
    }
    return trozos;
}

QString abreviaturaDia(int diaSemana) {
    static const QStringList dias = {QStringLiteral("Lun"), QStringLiteral("Mar"), QStringLiteral("Mie"),
                                     QStringLiteral("Jue"), QStringLiteral("Vie"), QStringLiteral("Sáb"),
                                     QStringLiteral("Dom")};
    // value() returns an empty text for a day outside 1 to 7.
    return dias.value(diaSemana - 1);
}

}  // namespace agenda
