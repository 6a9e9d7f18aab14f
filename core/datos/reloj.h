#pragma once
// Today's date as the data routines see it. Tests fix it to check what
// depends on the year or the day (the year databases, yesterday's date).

#include <QDate>

namespace Basico {

QDate hoy();
int anoActual();
// A fixed date for tests; an invalid date goes back to the system clock.
void fijaHoy(const QDate& fecha);

}  // namespace Basico
