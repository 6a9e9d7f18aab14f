#pragma once
// What the two locators of the technicians' material share: the concept and
// technician boxes, each with a small button that opens the article or the
// technician locator for this window alone (the pick fills the box and
// takes the focus, without searching), the search, print and close
// buttons, and the six-column grid (material_busquedas.h). The grid is for
// viewing only; Esc closes; Enter moves on through the boxes and never
// searches. frmDetExTecn and frmMatUsado are its two windows.

#include "core/dialogos/localizador_receptor.h"
#include "masters/tecnicos/material_busquedas.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QPushButton;
class Rejilla;

class VentanaMaterial : public QWidget, public ui::ConTeclas, public localizador::Receptor {
    Q_OBJECT
public:
    // The missions this window gives the two locators it opens;
    // `tecnicoArriba`: the technician row above the concept row.
    VentanaMaterial(const QString& nombre, const QString& titulo, int misionTecnico, int misionArticulo,
                    bool tecnicoArriba, QWidget* padre = nullptr);

    // The search button: the window's own search, its failure shown.
    virtual void buscaUsuario();
    // The print button: the list as it stands, with the filled filters.
    void Imprimir();
    void Prepara_Rejilla();
    // Refills the technician box's list (the concept box suggests as the
    // user types, from the articles).
    void Carga_Tecnicos();
    // The two locator buttons.
    void localizaTecnico();
    void localizaArticulo();

    QComboBox* cmbConcepto() const { return m_concepto; }
    QComboBox* cmbTecnico() const { return m_tecnico; }
    Rejilla& rejilla() const { return *m_grid; }
    QPushButton* boton(const QString& nombre) const;
    materialBusquedas::Filtros filtros() const;

    void recibe(int mision, localizador::Via via, const localizador::Eleccion& eleccion) override;
    void teclaAceptar() override {}

protected:
    // The rows of the boxes as they stand; the window shows a failure.
    virtual db::Resultado Localizar(QList<materialBusquedas::Fila>* filas) = 0;
    // Shows the rows found (also after a failure: the rows it could read).
    void muestra(const db::Resultado& r, const QList<materialBusquedas::Fila>& filas);
    // The grid of boxes, where a window adds rows above (row 0 is free).
    QGridLayout* cajas() const { return m_cajas; }
    // The common opening: lists filled, boxes set, searched, shown.
    void abre(const QString& concepto, const QString& tecnico);

private:
    QComboBox* m_concepto = nullptr;
    QComboBox* m_tecnico = nullptr;
    QGridLayout* m_cajas = nullptr;
    Rejilla* m_grid = nullptr;
    int m_misionTecnico;
    int m_misionArticulo;
};
