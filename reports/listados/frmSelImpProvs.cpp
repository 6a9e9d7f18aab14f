/*
 * Passes the supplier kind to the base, which builds the window.
 */
#include "reports/listados/frmSelImpProvs.h"

frmSelImpProvs::frmSelImpProvs(QWidget* padre) : listados::VentanaSeleccion(listados::Clase::Proveedores, padre) {}
