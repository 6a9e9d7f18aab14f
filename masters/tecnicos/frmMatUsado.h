#pragma once
// "Material usado por los técnicos": the uses technicians reported
// (Mat_Usado of each year database) recorded between two dates, by part of
// the concept and by technician; the first year's rows first, newest first
// within a year. It opens on 1 January of this year to today. Its locator
// buttons fill its own boxes, and the pictures beside the dates open the
// calendar.

#include "masters/tecnicos/ventana_material.h"

class QLineEdit;

class frmMatUsado : public VentanaMaterial {
    Q_OBJECT
public:
    static constexpr int kMisionTecnico = 2;
    static constexpr int kMisionArticulo = 4;

    explicit frmMatUsado(QWidget* padre = nullptr);

    // The one window on this year's uses with empty filters, shown (an open
    // one is filled and searched again).
    static frmMatUsado& Entrar();

    // The search button: the dates checked first (the focus to the box at
    // fault, the grid kept as it was).
    void buscaUsuario() override;
    bool Valida_Fechas();

    QLineEdit* txtFechaIni() const { return m_ini; }
    QLineEdit* txtFechaFin() const { return m_fin; }

protected:
    db::Resultado Localizar(QList<materialBusquedas::Fila>* filas) override;

private:
    QLineEdit* m_ini = nullptr;
    QLineEdit* m_fin = nullptr;
};
