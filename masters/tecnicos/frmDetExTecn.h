#pragma once
// "Localizador de material entregado a técnicos": the material technicians
// hold now (Mat_Tecn), by part of the concept and by technician, oldest
// hand-over first. The menu opens it with both boxes empty; the article
// card with the concept of its article, to show who holds it.

#include "masters/tecnicos/ventana_material.h"

class frmDetExTecn : public VentanaMaterial {
    Q_OBJECT
public:
    // The missions it gives the technician and article locators.
    static constexpr int kMisionTecnico = 1;
    static constexpr int kMisionArticulo = 3;

    explicit frmDetExTecn(QWidget* padre = nullptr);

    // The one window, its boxes set to these texts, searched and shown (an
    // open one is filled and searched again).
    static frmDetExTecn& Entrar(const QString& concepto, const QString& tecnico);

protected:
    db::Resultado Localizar(QList<materialBusquedas::Fila>* filas) override;
};
