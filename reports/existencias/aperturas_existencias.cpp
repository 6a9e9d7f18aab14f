/*
 * Ties menu and button keys to the functions that open the stock windows. Each opener is handed to
 * aperturas::registra as a lambda, so registering only stores the action, and the question or
 * window comes when the action is run.
 */
#include "reports/existencias/aperturas_existencias.h"

#include "core/datos/aperturas.h"
#include "core/principal/arranque.h"
#include "platform/ui/dialogos.h"
#include "reports/existencias/frmHistVentas.h"
#include "reports/existencias/frmInv.h"
#include "reports/existencias/frmMovArt.h"
#include "reports/existencias/frmPeds.h"
#include "reports/existencias/frmPedsAl.h"

namespace aperturasExistencias {

namespace {

using inventario::Orden;

// The registration loop walks this list, so an order missing here gets no opener even if
// claveOrden has a key for it.
constexpr Orden kOrdenes[] = {Orden::Codigos, Orden::Conceptos, Orden::Existencias, Orden::Precio,
                              Orden::ValorTotal};

}  // namespace

// A value outside the cases falls through to an empty key.
QString claveOrden(Orden orden) {
    switch (orden) {
    case Orden::Codigos: return QStringLiteral("mnuInvCods");
    case Orden::Conceptos: return QStringLiteral("mnuInvConc");
    case Orden::Existencias: return QStringLiteral("mnuInvExt");
    case Orden::Precio: return QStringLiteral("mnuInvPrecio");
    case Orden::ValorTotal: return QStringLiteral("mnuOrdVal");
    }
    return QString();
}

void registraAperturasExistencias() {
    // orden is captured by value, because the loop variable is gone by the time an opener runs.
    for (const Orden orden : kOrdenes)
        aperturas::registra(claveOrden(orden), [orden] {
            const bool todos = ui::dialogos().pregunta(
                QStringLiteral("¿ Desea inventariar también los artículos con existencias nulas ?"));
            frmInv::Muestra(todos, orden);
        });
    // Both histories share one window; the 1 or -1 tells it which was asked for.
    aperturas::registra(QStringLiteral("mnuHisVentas"), [] { frmHistVentas::Entrar(1); });
    aperturas::registra(QStringLiteral("mnuhiscom"), [] { frmHistVentas::Entrar(-1); });
    aperturas::registra(QStringLiteral("mnuhisto"), [] { frmMovArt::Entrar(); });
    aperturas::registra(QStringLiteral("mnuConAlm"), [] { frmPedsAl::Entrar(true); });
    aperturas::registra(QStringLiteral("butMinimos"), [] { frmPedsAl::Boton(); });
    aperturas::registra(arranque::kAbreMinimos, [] { frmPedsAl::Entrar(false); });
    aperturas::registra(QStringLiteral("mnuPed"), [] { frmPeds::Entrar(); });
}

}  // namespace aperturasExistencias
