/*
 * Builds printers for tests and swaps a recording one into force for the lifetime of an object,
 * handing the previous one back at the end.
 */
#include "platform/printer/impresora_prueba.h"

#include "platform/printer/dispositivo_qt.h"
#include "platform/printer/impresora_actual.h"

namespace impresion {

std::unique_ptr<Impresora> qtDePrueba(const QStringList& impresoras) {
    return std::make_unique<Impresora>(std::make_unique<DispositivoQt>(impresoras));
}

ImpresoraDePrueba::ImpresoraDePrueba() {
    auto grabacion = std::make_unique<DispositivoGrabacion>();
    // Taken before the move empties `grabacion`: ownership goes to the printer and then to the
    // global slot, so this object only observes both.
    m_grabacion = grabacion.get();
    auto nueva = std::make_unique<Impresora>(std::move(grabacion));
    m_impresora = nueva.get();
    m_anterior = instalaImpresora(std::move(nueva));
}

ImpresoraDePrueba::~ImpresoraDePrueba() {
    // Puts back exactly what was there, also "nothing installed yet".
    instalaImpresora(std::move(m_anterior));
}

}  // namespace impresion
