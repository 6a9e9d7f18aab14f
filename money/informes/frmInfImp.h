#pragma once
// "Impuestos Repercutidos y Soportados": the sales invoices of a series
// (and client) and the purchase invoices (of a supplier) of a period with
// their bases, taxes and totals, on the period report frame.

#include "money/informes/impuestos_periodo.h"
#include "money/marco_consulta.h"
#include "platform/ui/teclas.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class Rejilla;

class frmInfImp : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmInfImp(QWidget* padre = nullptr);
    // The menu's entry: the window with its lists, filled on the current
    // month with the default series when it opens.
    static void Muestra();

    void Calcula_Impuestos();
    void Recalcula();  // the frame's checks, then the fill
    void Imprime_Informe();
    void Exporta();
    const Rejilla& facturas() const { return *m_grid1; }
    const Rejilla& compras() const { return *m_grid2; }

    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    void Prepara_Rejillas();
    void Carga_Listas();
    QString lineaTotales(int lado) const;

    bool m_cargada = false;
    bool m_calculando = false;
    std::array<informes::LadoImpuestos, 2> m_lados;  // the last computation, shown and printed
    // The tax names of the titles, read when the window opens.
    std::array<QString, 3> m_nombres;
    marco::Fechas m_fechas;
    QComboBox* m_cmbSerie = nullptr;
    QLabel* m_label7 = nullptr;
    QComboBox* m_cmbCliente = nullptr;
    QComboBox* m_cmbProveedor = nullptr;
    Rejilla* m_grid1 = nullptr;
    Rejilla* m_grid2 = nullptr;
    Basico::Tabla m_impresos[2];  // what the grids show, for the print
    // Base, first tax, second tax and total of each side.
    std::array<std::array<QLabel*, 4>, 2> m_sumas{};
};
