/*
 * Reads dates typed or stored as text and does calendar arithmetic on them. Text is split at
 * blanks into a date and a time, each matched by its own patterns; the general readers share that
 * path, while the reader for typed dates calls the date step directly with day and month swapping
 * turned off. Arithmetic in hours, minutes or seconds runs on a plain count of seconds with floor
 * division, so time zones play no part in it.
 */
#include "platform/vb/fechas.h"

#include "platform/db/valores.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <ctime>
#include <cmath>

namespace vb {

namespace {

const QDate kDiaCero(1899, 12, 30);

// The number of digits decides, not the value: "05" is 2005, but "005" stays 5 and is then refused
// by fechaValida.
int ventanaAno(const QString& texto) {
    const int a = texto.toInt();
    if (texto.size() <= 2)
        return a < 30 ? 2000 + a : 1900 + a;
    return a;
}

// Writes *f only on success, so a caller can try another order after a failure.
bool fechaValida(int a, int m, int d, QDate* f) {
    if (a < 100 || a > 9999)
        return false;
    const QDate r(a, m, d);
    if (!r.isValid())
        return false;
    *f = r;
    return true;
}

// Day and month, swapped when only the other order is a date (and
// swapping is allowed).
bool diaMes(int a, int primero, int segundo, QDate* f, bool permuta) {
    return fechaValida(a, segundo, primero, f) || (permuta && fechaValida(a, primero, segundo, f));
}

// A first group of three or more digits is taken as the year, and that order is never swapped.
bool leeFecha(const QString& texto, QDate* f, bool permuta = true) {
    // The back reference demands the same separator twice, so "12/05-2020" does not match.
    static const QRegularExpression tres(QStringLiteral("^([0-9]{1,4})([/-])([0-9]{1,2})\\2([0-9]{1,4})$"));
    static const QRegularExpression dos(QStringLiteral("^([0-9]{1,4})[/-]([0-9]{1,4})$"));
    auto m = tres.match(texto);
    if (m.hasMatch()) {
        const QString a = m.captured(1), b = m.captured(3), c = m.captured(4);
        if (a.size() >= 3)
            return fechaValida(a.toInt(), b.toInt(), c.toInt(), f);
        return diaMes(ventanaAno(c), a.toInt(), b.toInt(), f, permuta);
    }
    m = dos.match(texto);
    if (m.hasMatch()) {
        const QString a = m.captured(1), b = m.captured(2);
        if (a.size() >= 3)
            return b.size() <= 2 && fechaValida(a.toInt(), b.toInt(), 1, f);
        if (b.size() >= 3)
            return fechaValida(b.toInt(), a.toInt(), 1, f);
        // Two short numbers are never month and year: "05/20" fails as day 5 of month 20 and is
        // swapped to 20 May of this year.
        return diaMes(QDate::currentDate().year(), a.toInt(), b.toInt(), f, permuta);
    }
    return false;
}

bool leeHora(const QString& texto, QTime* h) {
    static const QRegularExpression hora(QStringLiteral("^([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?$"));
    const auto m = hora.match(texto);
    if (!m.hasMatch())
        return false;
    // Missing seconds capture an empty text, which toInt turns into 0.
    const QTime r(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!r.isValid())
        return false;
    *h = r;
    return true;
}

// Seconds since Julian day 0. Milliseconds are dropped, an invalid date counts as day zero and an
// invalid time as midnight.
long long segundos(const QDateTime& f) {
    const QDate d = f.date().isValid() ? f.date() : kDiaCero;
    const QTime t = f.time().isValid() ? f.time() : QTime(0, 0);
    return d.toJulianDay() * 86400LL + t.msecsSinceStartOfDay() / 1000;
}

// C++ division cuts towards zero; this one rounds down, so -1 by 12 gives -1 and the remainder
// left is never negative.
long long divSuelo(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The day and time of a text, without making a QDateTime: a local-time
// QDateTime looks the time zone file up again each time it is made, which
// a read of thousands of stored dates would pay once per row.
bool leeFechaHora(const QString& texto, QDate* f, QTime* h) {
    // A date without a time leaves *h untouched, so callers that use it set it to midnight first.
    // Blank text gives no parts and ends up false.
    const QStringList partes = texto.simplified().split(u' ', Qt::SkipEmptyParts);
    if (partes.size() == 1) {
        if (leeFecha(partes[0], f))
            return true;
        if (leeHora(partes[0], h)) {
            *f = kDiaCero;
            return true;
        }
        return false;
    }
    return partes.size() == 2 && leeFecha(partes[0], f) && leeHora(partes[1], h);
}

}  // namespace

QDateTime CDate(const QString& texto, bool* ok) {
    QDate f;
    QTime h(0, 0);
    const bool bien = leeFechaHora(texto, &f, &h);
    if (ok)
        *ok = bien;
    return bien ? QDateTime(f, h) : QDateTime();
}

bool IsDate(const QString& texto) {
    QDate f;
    QTime h(0, 0);
    return leeFechaHora(texto, &f, &h);
}

// The form the database keeps every date in, "yyyy-mm-dd hh:mm:ss", read
// without the general patterns: a long read meets it once per row.
QDate CDateDia(const QString& texto) {
    if (const std::optional<db::DiaGuardado> g = db::diaGuardado(texto))
        return g->dia;
    // Other text is read as CDate reads it, so a time alone gives 30/12/1899.
    QDate f;
    QTime h(0, 0);
    return leeFechaHora(texto, &f, &h) && f.isValid() ? f : QDate();
}

std::optional<QDate> FechaTecleada(const QString& texto) {
    const QStringList partes = texto.simplified().split(u' ', Qt::SkipEmptyParts);
    QDate f;
    QTime h;
    // The time is checked although its value is dropped: "12/05/2026 25:00" is refused.
    if (partes.isEmpty() || partes.size() > 2 || !leeFecha(partes[0], &f, false) ||
        (partes.size() == 2 && !leeHora(partes[1], &h)))
        return std::nullopt;
    return f;
}

QString AvisoFecha(const QString& caja) {
    return QStringLiteral("La fecha de «%1» no es válida.").arg(caja);
}

QDateTime Now() { return QDateTime::currentDateTime(); }

void zonaHorariaLeidaUnaVez() {
    static const char* const kZonaDelSistema = "/etc/localtime";
    if (!qEnvironmentVariableIsEmpty("TZ") || !QFileInfo::exists(QString::fromLatin1(kZonaDelSistema)))
        return;
    // The leading colon tells the C library that a file name follows. tzset comes after, to make
    // it take up the new value; the environment must not change while other threads may be reading
    // it.
    qputenv("TZ", QByteArray(":") + kZonaDelSistema);
    tzset();
}
QDate Date() { return QDate::currentDate(); }
QTime Time() { return QTime::currentTime(); }

int Year(const QDate& f) { return f.year(); }
int Month(const QDate& f) { return f.month(); }
int Day(const QDate& f) { return f.day(); }
int Year(const QDateTime& f) { return f.date().year(); }
int Month(const QDateTime& f) { return f.date().month(); }
int Day(const QDateTime& f) { return f.date().day(); }
int Hour(const QDateTime& f) { return f.time().hour(); }
int Minute(const QDateTime& f) { return f.time().minute(); }
int Second(const QDateTime& f) { return f.time().second(); }

int Weekday(const QDate& f, int primerDia) {
    // Qt numbers Monday 1 to Sunday 7, so the remainder moves Sunday to 0. With Monday as first
    // day, a Sunday gives -1, is lifted to 6 and returns 7.
    const int domingoCero = f.dayOfWeek() % 7;  // Sunday 0 ... Saturday 6
    return ((domingoCero - (primerDia - 1)) % 7 + 7) % 7 + 1;
}

QDate DateSerial(int ano, int mes, int dia) {
    if (ano >= 0 && ano <= 99)
        ano = ano < 30 ? 2000 + ano : 1900 + ano;
    // Months are counted from year 0 so that any month folds into a year: 2026 with month 13 is
    // 24324, which gives 2027 and month 1. The day is added last, from the 1st, so day 0 steps
    // back into the month before.
    const int meses = ano * 12 + (mes - 1);
    const int a = int(divSuelo(meses, 12));
    const int m = meses - a * 12 + 1;
    return QDate(a, m, 1).addDays(dia - 1);
}

QTime TimeSerial(int hora, int minuto, int segundo) {
    // The remainder keeps the sign of the total, so -1 second is lifted by a day to 23:59:59.
    const long long total = (hora * 3600LL + minuto * 60LL + segundo) % 86400;
    return QTime(0, 0).addSecs(int(total < 0 ? total + 86400 : total));
}

QDateTime DateAdd(const QString& intervalo, int cantidad, const QDateTime& f) {
    const QString i = intervalo.toLower();
    if (i == u"yyyy")
        return QDateTime(f.date().addYears(cantidad), f.time());
    if (i == u"q")
        return QDateTime(f.date().addMonths(3 * cantidad), f.time());
    if (i == u"m")
        return QDateTime(f.date().addMonths(cantidad), f.time());
    // "w" adds single days here, while DateDiff counts whole weeks for it.
    if (i == u"y" || i == u"d" || i == u"w")
        return QDateTime(f.date().addDays(cantidad), f.time());
    if (i == u"ww")
        return QDateTime(f.date().addDays(7LL * cantidad), f.time());
    long long s = 0;
    if (i == u"h")
        s = 3600LL * cantidad;
    else if (i == u"n")
        s = 60LL * cantidad;
    else if (i == u"s")
        s = cantidad;
    else
        return f;
    // Plain calendar arithmetic, free of daylight-saving jumps.
    const long long total = segundos(f) + s;
    // Rounding down keeps the time of day between 0 and 86399: 00:30 less one hour is 23:30 of the
    // day before.
    const long long dias = divSuelo(total, 86400);
    return QDateTime(QDate::fromJulianDay(dias), QTime(0, 0).addSecs(int(total - dias * 86400)));
}

QDate DateAdd(const QString& intervalo, int cantidad, const QDate& f) {
    // The time is cut off after adding from midnight: one hour more stays on the same day, one
    // hour less gives the day before.
    return DateAdd(intervalo, cantidad, QDateTime(f, QTime(0, 0))).date();
}

long long DateDiff(const QString& intervalo, const QDateTime& f1, const QDateTime& f2) {
    const QString i = intervalo.toLower();
    const QDate d1 = f1.date(), d2 = f2.date();
    if (i == u"yyyy")
        return d2.year() - d1.year();
    // Quarters are numbered 0 to 3 within the year, so December to January is 4 + 0 - 3 = 1.
    if (i == u"q")
        return (d2.year() - d1.year()) * 4LL + (d2.month() - 1) / 3 - (d1.month() - 1) / 3;
    if (i == u"m")
        return (d2.year() - d1.year()) * 12LL + d2.month() - d1.month();
    if (i == u"y" || i == u"d")
        return d1.daysTo(d2);
    if (i == u"w")
        return d1.daysTo(d2) / 7;
    if (i == u"ww") {
        // Both dates step back to their own Sunday, so Saturday to the next day counts one week,
        // and Monday to Saturday none.
        const QDate s1 = d1.addDays(-(Weekday(d1) - 1));
        const QDate s2 = d2.addDays(-(Weekday(d2) - 1));
        return s1.daysTo(s2) / 7;
    }
    const long long a = segundos(f1), b = segundos(f2);
    // Each side is cut to its whole hour before subtracting: 10:59 to 11:01 is 1, although only
    // two minutes pass.
    if (i == u"h")
        return divSuelo(b, 3600) - divSuelo(a, 3600);
    if (i == u"n")
        return divSuelo(b, 60) - divSuelo(a, 60);
    if (i == u"s")
        return b - a;
    return 0;
}

long long DateDiff(const QString& intervalo, const QDate& f1, const QDate& f2) {
    return DateDiff(intervalo, QDateTime(f1, QTime(0, 0)), QDateTime(f2, QTime(0, 0)));
}

}  // namespace vb
