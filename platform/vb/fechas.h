#pragma once
// Dates as the old runtime read and counted them on a Spanish machine.
// A date-and-time is a QDateTime (local time); a date alone a QDate.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace vb {

// What CDate reads (blanks around are ignored):
// - day/month/year: "dd/mm/yyyy", "d/m/yyyy", "dd-mm-yyyy"; a year of one
//   or two digits is 2000-2029 for 0-29 and 1930-1999 for 30-99;
// - day/month ("12/05", this year) and month/year ("05/2020", day 1);
// - year first: "2020-05-12", "2020/05";
// - any of them followed by a time "hh:mm" or "hh:mm:ss", or a time alone
//   (a time of 30/12/1899, the old runtime's day zero).
// Like the old runtime, a day/month pair that is no date but is one the
// other way round is taken that way round ("12/31/2020" is 31 December);
// "31/02/2020" is no date. Month names are not read.
bool IsDate(const QString& texto);
// The date, or an invalid QDateTime and *ok false.
QDateTime CDate(const QString& texto, bool* ok = nullptr);
// The day CDate reads; an invalid QDate when the text is no date.
QDate CDateDia(const QString& texto);

// The day a user typed into a date box: what CDate reads, but day before
// month only ("01/13/2026" is no date, not 13 January) and never a time
// alone; a time may follow the day. Nothing for any other text, blanks
// alone too: "31/02/2026", "29/02/2025", "00/01/2026", "mañana".
std::optional<QDate> FechaTecleada(const QString& texto);
// The message for a date box whose text was refused, naming it: "La fecha
// de «F. Garantía» no es válida."
QString AvisoFecha(const QString& caja);

// Now, Date, Time.
QDateTime Now();

// Called first thing in main(). With TZ unset the C library looks the
// system's zone file up again at every local-time conversion, which a read
// of thousands of stored dates pays once per row; naming that same file in
// TZ has it read once. A TZ already set is left as it is.
void zonaHorariaLeidaUnaVez();
QDate Date();
QTime Time();

int Year(const QDate& f);
int Month(const QDate& f);
int Day(const QDate& f);
int Year(const QDateTime& f);
int Month(const QDateTime& f);
int Day(const QDateTime& f);
int Hour(const QDateTime& f);
int Minute(const QDateTime& f);
int Second(const QDateTime& f);

constexpr int vbSunday = 1;
constexpr int vbMonday = 2;
// Day of the week, 1 for the first day (Sunday unless told).
int Weekday(const QDate& f, int primerDia = vbSunday);

// Year, month and day that may lie outside their range, as the old runtime
// took them: month 13 is January of the next year, day 0 the last day of
// the month before; a year 0-29 is 2000-2029 and 30-99 is 1930-1999.
QDate DateSerial(int ano, int mes, int dia);
// Hours, minutes and seconds folded into one day.
QTime TimeSerial(int hora, int minuto, int segundo);

// Intervals: "yyyy" years, "q" quarters, "m" months, "y"/"d"/"w" days,
// "ww" weeks, "h" hours, "n" minutes, "s" seconds. Adding months keeps the
// day where it can and otherwise takes the month's last day (31/01 + 1
// month is 28/02 or 29/02). An unknown interval changes nothing.
QDateTime DateAdd(const QString& intervalo, int cantidad, const QDateTime& f);
QDate DateAdd(const QString& intervalo, int cantidad, const QDate& f);
// Boundaries crossed from f1 to f2 (negative when f2 is earlier): "d" counts
// midnights, "m" month changes, "yyyy" year changes, "ww" Sundays, "w"
// whole weeks, "h"/"n"/"s" hour, minute and second boundaries.
long long DateDiff(const QString& intervalo, const QDateTime& f1, const QDateTime& f2);
long long DateDiff(const QString& intervalo, const QDate& f1, const QDate& f2);

}  // namespace vb
