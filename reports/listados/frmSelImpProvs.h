#pragma once
// The field choice of the supplier listing, opened by the supplier locator:
// listados::VentanaSeleccion on suppliers.

#include "reports/listados/ventana_seleccion.h"

class frmSelImpProvs : public listados::VentanaSeleccion {
    Q_OBJECT
public:
    explicit frmSelImpProvs(QWidget* padre = nullptr);
};
