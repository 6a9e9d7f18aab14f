/*
 * Keeps the printer in force in a single slot, filled with a Qt printer on first use and swapped
 * when another is installed. It also ends documents and turns a failed run into a message for the
 * user.
 */
#include "platform/printer/impresora_actual.h"

#include "platform/ui/dialogos.h"

namespace impresion {

namespace {
// A static inside the function is built at the first call, so even code that runs during static
// initialisation finds the slot ready.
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

QString avisoNoImpreso(const QString& que, const QString& motivo) {
    return QStringLiteral("No se ha podido imprimir ") + que + QStringLiteral(": ") + motivo;
}

bool terminaDocumento(Impresora& impresora, const QString& que) {
    const FinImpresion fin = impresora.EndDoc();
    if (!fin && !fin.cancelado)
        ui::dialogos().mensaje(avisoNoImpreso(que, fin.motivo), ui::Icono::Error);
    return fin.ok;
}

}  // namespace impresion
