/*
 * Starts the shared window on clients; fijaClase() can switch it later.
 */
#include "reports/listados/frmSelImpClis.h"

frmSelImpClis::frmSelImpClis(QWidget* padre) : listados::VentanaSeleccion(listados::Clase::Clientes, padre) {}
