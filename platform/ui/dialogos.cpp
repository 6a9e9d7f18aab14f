#include "platform/ui/dialogos.h"

#include "platform/ui/dialogos_qt.h"

namespace ui {

namespace {
std::unique_ptr<Dialogos>& actual() {
    static std::unique_ptr<Dialogos> servicio = std::make_unique<DialogosQt>();
    return servicio;
}
}  // namespace

Dialogos& dialogos() { return *actual(); }

std::unique_ptr<Dialogos> instalaDialogos(std::unique_ptr<Dialogos> nuevo) {
    std::unique_ptr<Dialogos> viejo = std::move(actual());
    actual() = nuevo ? std::move(nuevo) : std::make_unique<DialogosQt>();
    return viejo;
}

}  // namespace ui
