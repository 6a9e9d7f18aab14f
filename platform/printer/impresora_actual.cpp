#include "platform/printer/impresora_actual.h"

namespace impresion {

namespace {
std::unique_ptr<Impresora>& actual() {
    static std::unique_ptr<Impresora> impresora;
    return impresora;
}
}  // namespace

Impresora& impresora() {
    if (!actual())
        actual() = Impresora::deQt();
    return *actual();
}

std::unique_ptr<Impresora> instalaImpresora(std::unique_ptr<Impresora> nueva) {
    std::unique_ptr<Impresora> vieja = std::move(actual());
    actual() = std::move(nueva);
    return vieja;
}

}  // namespace impresion
