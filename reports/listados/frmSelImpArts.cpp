/*
 * Binds the shared selection window to articles and adds no behaviour.
 */
#include "reports/listados/frmSelImpArts.h"

frmSelImpArts::frmSelImpArts(QWidget* padre) : listados::VentanaSeleccion(listados::Clase::Articulos, padre) {}
