#pragma once
// The openers of the stock windows, by menu key.

#include "reports/existencias/inventario.h"

#include <QString>

namespace aperturasExistencias {

// The menu key of each inventory order ("mnuInvCods"... "mnuOrdVal").
QString claveOrden(inventario::Orden orden);

// The five entries of "&Inventario" (the question about articles without
// stock, then the window in that entry's order), the histories, the
// below-minimum list (menu, button bar and start-up offer) and the
// automatic purchase order.
void registraAperturasExistencias();

}  // namespace aperturasExistencias
