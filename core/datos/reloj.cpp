/*
 * Answers with the fixed date while it is valid, otherwise with the system's.
 */
#include "core/datos/reloj.h"

namespace Basico {

namespace {
QDate g_fijada;
}

QDate hoy() {
    return g_fijada.isValid() ? g_fijada : QDate::currentDate();
}

int anoActual() {
    return hoy().year();
}

void fijaHoy(const QDate& fecha) {
    g_fijada = fecha;
}

}  // namespace Basico
