#pragma once
// "Localización de Proveedores": the generic locator window with the
// supplier description (localizador_proveedores.h). Openings as the client
// locator's: browse ("Proveedor", 0: a choice opens the card in edit mode),
// the supplier listing commands, or a caller's own mission with itself as
// the receiver (the supplier's name travels back).

#include "masters/comun/localizador_con_aviso.h"

class frmLocProveedores : public LocalizadorConAviso {
    Q_OBJECT
public:
    explicit frmLocProveedores(QWidget* padre = nullptr);

    static void Abre();
    static void Listado(const QString& orden);
    static frmLocProveedores& Entrar(const QString& orden, int mision, localizador::Receptor* receptor = nullptr);

protected:
    // F6 has no action here: a supplier is chosen by its button or a double-click.
    void teclaAceptar() override {}
};
