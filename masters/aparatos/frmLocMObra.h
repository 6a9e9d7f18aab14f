#pragma once
// "Localización de Mano de Obra": the generic locator window with the
// labour type description (localizador_mano_obra.h). It hands nothing
// back: a choice opens the card. It has no export.

#include "core/dialogos/localizador_ventana.h"

class frmLocMObra : public localizador::Ventana {
    Q_OBJECT
public:
    explicit frmLocMObra(QWidget* padre = nullptr);

    static frmLocMObra& Abre();
};
