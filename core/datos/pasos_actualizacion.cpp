/*
 * Keeps a table of callbacks by step name, filled by registraPaso() and run one at a time by
 * ejecutaPaso(), which does nothing for an empty place.
 */
#include "core/datos/pasos_actualizacion.h"

#include <QHash>

namespace esquema {

namespace {

// Built on first use, so a registration made during static initialisation still finds it ready.
QHash<QString, std::function<void()>>& pasos() {
    static QHash<QString, std::function<void()>> p;
    return p;
}

}  // namespace

const QStringList& pasosExternos() {
    static const QStringList nombres = {kPasoMaterialTecnicos, kPasoNivelPrecios, kPasoGarantia,
                                        kPasoLeeImpuestos,     kPasoPreciosTicket, kPasoAgenda};
    return nombres;
}

bool registraPaso(const QString& nombre, std::function<void()> paso) {
    // An empty function is refused here because ejecutaPaso() calls what it finds without testing
    // it.
    if (!pasosExternos().contains(nombre) || !paso)
        return false;
    pasos().insert(nombre, std::move(paso));
    return true;
}

bool pasoRegistrado(const QString& nombre) {
    return pasos().contains(nombre);
}

void ejecutaPaso(const QString& nombre) {
    const auto it = pasos().constFind(nombre);
    if (it != pasos().constEnd())
        (*it)();
}

void quitaPasos() {
    pasos().clear();
}

}  // namespace esquema
