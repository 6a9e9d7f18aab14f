#include "reports/existencias/aperturas_existencias.h"

#include "core/datos/aperturas.h"
#include "platform/ui/dialogos.h"
#include "reports/existencias/frmInv.h"

namespace aperturasExistencias {

namespace {

using inventario::Orden;

constexpr Orden kOrdenes[] = {Orden::Codigos, Orden::Conceptos, Orden::Existencias, Orden::Precio,
                              Orden::ValorTotal};

}  // namespace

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
    for (const Orden orden : kOrdenes)
        aperturas::registra(claveOrden(orden), [orden] {
            const bool todos = ui::dialogos().pregunta(
                QStringLiteral("¿ Desea inventariar también los artículos con existencias nulas ?"));
            frmInv::Muestra(todos, orden);
        });
}

}  // namespace aperturasExistencias
