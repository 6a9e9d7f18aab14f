#pragma once
// The field choice of the article listing, opened by the article locator
// (also in its listing commands): listados::VentanaSeleccion on articles.

#include "reports/listados/ventana_seleccion.h"

class frmSelImpArts : public listados::VentanaSeleccion {
    Q_OBJECT
public:
    explicit frmSelImpArts(QWidget* padre = nullptr);
};
