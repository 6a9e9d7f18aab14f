#pragma once
// "Localización de Técnicos": the generic locator window with the
// technician description (localizador_tecnicos.h). The menu opens it by
// name with mission 0 (a choice opens the card); a window that wants a
// technician opens it with its own mission and receiver, the only one its
// choice reaches.

#include "core/dialogos/localizador_ventana.h"

class frmLocVendedores : public localizador::Ventana {
    Q_OBJECT
public:
    explicit frmLocVendedores(QWidget* padre = nullptr);

    static void Abre();
    static frmLocVendedores& Entrar(int mision, localizador::Receptor* receptor = nullptr);
};
