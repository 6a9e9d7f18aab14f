/*
 * Hands both requests to the desktop layer and returns its answer and error text unchanged.
 */
#include "core/basico/utilidades.h"

#include "platform/shell/escritorio.h"

namespace Basico {

bool Abre_Bloc_Notas(QString* error) {
    return shell::abreEditorTexto(error);
}

bool Abre_Calculadora(QString* error) {
    return shell::abreCalculadora(error);
}

void Sin_Uso() {}

}  // namespace Basico
