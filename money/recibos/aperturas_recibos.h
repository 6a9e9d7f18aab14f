#pragma once
// Registers the openers of the receipt windows (menu "&Ventas y
// Reparaciones", the receipt settings of the configuration menu) and the
// start-up assistant's new receipt for a client.

namespace aperturasRecibos {

void registraAperturasRecibos();

}  // namespace aperturasRecibos
