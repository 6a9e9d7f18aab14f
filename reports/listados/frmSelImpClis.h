#pragma once
// The field choice of the client listing, opened by the client locator, and
// by the technician locator to list technicians (listados::Clase::Tecnicos):
// listados::VentanaSeleccion on clients.

#include "reports/listados/ventana_seleccion.h"

class frmSelImpClis : public listados::VentanaSeleccion {
    Q_OBJECT
public:
    explicit frmSelImpClis(QWidget* padre = nullptr);
};
