/*
 * Opens the series and counters windows and ties each opener to its menu key, so that a menu
 * choice can reach it through aperturas.
 */
#include "documents/numeracion/menu_numeracion.h"

#include "core/datos/aperturas.h"
#include "documents/numeracion/frmContadores.h"
#include "documents/numeracion/frmSeries.h"

namespace documentos {

void abreSeries() {
    frmSeries::abre();
}

void abreContadores() {
    frmContadores::abre();
}

void registraAperturasNumeracion() {
    aperturas::registra(kMenuSeries, [] { abreSeries(); });
    aperturas::registra(kMenuContadores, [] { abreContadores(); });
}

}  // namespace documentos
