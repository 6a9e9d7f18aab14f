#pragma once
// "Informe de Beneficios": the sales invoices of a period against its
// purchase invoices, on the period report frame.

#include "money/informes/beneficios.h"
#include "money/marco_consulta.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QLabel;
class Rejilla;

class frmBen : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmBen(QWidget* padre = nullptr);
    // The menu's "&Beneficios": the window, filled on the current month
    // when it opens.
    static void Muestra();

    void Calcula_Beneficios();
    void Recalcula();  // the frame's checks, then the fill
    void Imprime_Informe();
    void Exporta();
    const Rejilla& ventas() const { return *m_grid1; }
    const Rejilla& compras() const { return *m_grid2; }

    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    void Prepara_Rejillas();

    bool m_cargada = false;
    bool m_calculando = false;
    informes::Beneficios m_ultimo;  // the last computation, shown and printed
    marco::Fechas m_fechas;
    Rejilla* m_grid1 = nullptr;
    Rejilla* m_grid2 = nullptr;
    Basico::Tabla m_impresos[2];  // what the grids show, for the print
    QLabel* m_lblBaseFact = nullptr;
    QLabel* m_lblBaseCompras = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_lblBeneficio = nullptr;
};
