/*
 * Passes the menu's requests to the desktop layer and returns its answer.
 */
#include "core/utilidades.h"

#include "platform/shell/escritorio.h"

namespace Basico {

bool Abre_Bloc_Notas() {
    return shell::abreEditorTexto();
}

bool Abre_Calculadora() {
    return shell::abreCalculadora();
}

void Sin_Uso() {}

}  // namespace Basico
