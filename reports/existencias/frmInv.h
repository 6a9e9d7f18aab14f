#pragma once
// The window "Inventario": the filters, the list of inventario::calcula in
// the grid with the units and value totals, its print and export. The
// opener sets whether every article is listed and the order; a window
// already open keeps its list until the next recompute.

#include "core/basico/listados.h"
#include "platform/ui/teclas.h"
#include "reports/existencias/inventario.h"

#include <QWidget>

class QComboBox;
class QLabel;
class Rejilla;

class frmInv : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmInv(QWidget* padre = nullptr);

    // Sets boTodos and Orden and shows the window; the first showing loads
    // the lists and computes once.
    static void Muestra(bool todos, inventario::Orden orden);

    bool boTodos = false;
    inventario::Orden Orden = inventario::Orden::Codigos;

    void Recalcula();
    void Imprime_Listado();
    void Exporta_Listado();

    inventario::Filtros filtros() const;
    const Rejilla& rejilla() const { return *m_grid; }
    QString unidades() const;
    QString total() const;

    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    static QList<grid::Columna> columnas();
    void Prepara_Rejilla();
    void Calcula_Inventario();
    void Actualiza_Listas();

    bool m_cargada = false;
    bool m_calculando = false;
    int m_banda = 1;
    QComboBox* m_cmbConcepto = nullptr;
    QComboBox* m_cmbCodigo = nullptr;
    QComboBox* m_cmbMarca = nullptr;
    QComboBox* m_cmbFamilia = nullptr;
    QComboBox* m_cmbProveedor = nullptr;
    Rejilla* m_grid = nullptr;
    // The list as computed, shown and printed from its numbers: the grid
    // keeps its texts, so no other copy of 100,000 rows of them is kept.
    inventario::Resultado m_resultado;
    QString m_unidades, m_total;  // the totals as computed
    QLabel* m_lblUnidades = nullptr;
    QLabel* m_lblTotal = nullptr;
};
