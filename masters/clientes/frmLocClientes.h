#pragma once
// "Localización de Clientes": the generic locator window with the client
// description (localizador_clientes.h).
//
// Openings: the menu, the button bar and the assistant browse ("Nombre",
// 0: a choice opens the card); the client listing commands browse in an
// order without the delete and open-card buttons; a window that wants a
// client opens it with its own mission and passes itself (or a
// clientesLocalizador::Adaptador) as the receiver, the only one its choice
// reaches.

#include "masters/comun/localizador_con_aviso.h"

class frmLocClientes : public LocalizadorConAviso {
    Q_OBJECT
public:
    explicit frmLocClientes(QWidget* padre = nullptr);

    static void Abre();
    static void Listado(const QString& orden);
    static frmLocClientes& Entrar(const QString& orden, int mision, localizador::Receptor* receptor = nullptr);
};
