/*
 * Runs a window's boxes through a reader from vb and reports the first one refused.
 */
#include "core/dialogos/cajas_tecleadas.h"

#include "platform/ui/dialogos.h"
#include "platform/vb/fechas.h"
#include "platform/vb/tecleado.h"

#include <QLineEdit>

namespace cajasTecleadas {

namespace {

// Checks in list order and stops at the first refusal, so one message appears at a time; the order
// of `cajas` decides which.
template <typename Admite, typename Aviso>
bool todasAdmitidas(std::initializer_list<Caja> cajas, Admite admite, Aviso aviso) {
    for (const Caja& c : cajas)
        if (!admite(c.caja->text())) {
            ui::dialogos().mensaje(aviso(c.nombre), ui::Icono::Aviso);
            c.caja->setFocus();
            return false;
        }
    return true;
}

}  // namespace

bool importesValidos(std::initializer_list<Caja> cajas) {
    return todasAdmitidas(
        cajas, [](const QString& t) { return vb::LeeTecleado(t).has_value(); }, vb::AvisoTecleado);
}

bool fechasValidas(std::initializer_list<Caja> cajas) {
    // Blanks count as empty here, before the date reader is asked.
    return todasAdmitidas(
        cajas, [](const QString& t) { return t.trimmed().isEmpty() || vb::FechaTecleada(t).has_value(); },
        vb::AvisoFecha);
}

}  // namespace cajasTecleadas
