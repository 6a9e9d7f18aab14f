#pragma once
// Format, as the old runtime wrote values on a Spanish machine.
//
// Numbers: the digit placeholders "0" (always a digit) and "#" (a digit when
// there is one), "." the decimal point, "," between placeholders for
// thousands grouping, "%" (times 100), literal text ("..." or \x or any
// other character) and up to three sections "positive;negative;zero".
// Rounding is half away from zero on the decimal value (15 significant
// digits for a Double, 7 for a Single). The text comes out the Spanish way:
// decimal comma, "." between thousands: Format(12.5, "0.00") is "12,50",
// Format(1234.5, "#,##0.00") is "1.234,50". A pattern ending in its point
// keeps it ("0." gives "13,"). Like the old runtime, a negative number that
// rounds to zero keeps its sign: Format(-0.001, "0.00") is "-0,00".
// FormatPunto gives the same text with every "," turned into ".", the form
// the programs store and print amounts in.
//
// Dates and times: d dd ddd dddd, m mm mmm mmmm (Spanish names, lower case),
// yy yyyy, h hh, n nn (minutes), s ss; "m"/"mm" right after an hour or
// right before a second means minutes ("hh:mm", "hhmm"); "/" and ":" are
// the Spanish date and time separators. Other characters are literal.
//
// An empty pattern gives CStr's general form.

#include "platform/vb/numeros.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace vb {

QString Format(double valor, const QString& patron = QString());
QString Format(float valor, const QString& patron = QString());
template <Entero T> QString Format(T valor, const QString& patron = QString()) {
    return Format(double(valor), patron);
}

QString FormatPunto(double valor, const QString& patron);
QString FormatPunto(float valor, const QString& patron);
template <Entero T> QString FormatPunto(T valor, const QString& patron) {
    return FormatPunto(double(valor), patron);
}

// The number that Format(valor, "0.00...") with that many decimals writes,
// as a Double: what an amount shown that way is worth, without writing and
// reading back its text (a number that is not finite shows as 0, -0 below
// zero).
double ValorDeFormato(double valor, int decimales);
// The same for Format of a Single (its 7 significant digits).
double ValorDeFormato(float valor, int decimales);

// FormatPunto(valor, "0.00...") with that many decimals ("0" for none or
// fewer), no pattern to read: the writer of every amount. `mostrado` gets
// ValorDeFormato(valor, decimales), from the same digits.
QString FormatPuntoDecimales(double valor, int decimales, double* mostrado = nullptr);
QString FormatPuntoDecimales(float valor, int decimales);

// An empty pattern: "dd/mm/yyyy", followed by " H:mm:ss" when there is a
// time of day (the Spanish general date form).
QString Format(const QDateTime& momento, const QString& patron = QString());
QString Format(const QDate& fecha, const QString& patron = QString());
QString Format(const QTime& hora, const QString& patron = QString());

}  // namespace vb
