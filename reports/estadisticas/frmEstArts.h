#pragma once
// "Estadística de artículos vendidos": the articles and labour of the
// tickets, delivery notes, invoices and repair orders of a period, each sale
// once, with client, seller and article filters; print and export of the
// article grid.

#include "platform/ui/teclas.h"
#include "reports/estadisticas/acumulados.h"
#include "reports/estadisticas/estadisticas_documentos.h"
#include "reports/estadisticas/marco_estadisticas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class Rejilla;

class frmEstArts : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmEstArts(QWidget* padre = nullptr);

    // The opener: the caption; the first opening loads the lists and
    // computes the current month.
    static void Muestra();

    QString Tipo_Envio;

    void Calcula_Estadistica();
    void Recalcula();
    void Reordena();
    void Imprime();
    void Exporta();

    estadisticas::FiltrosVentas filtros() const;
    const Rejilla& rejilla() const { return *m_grid; }
    const Rejilla& rejillaObra() const { return *m_grid2; }

private:
    void Prepara_Rejillas();
    void Rellena_Rejillas();

    bool m_cargada = false;
    bool m_calculando = false;
    int m_banda = 1;
    estadisticas::Acumulados m_acumulados;
    marcoEstadisticas::Fechas m_fechas;
    QLabel* m_label3 = nullptr;
    QComboBox* m_cmbClientes = nullptr;
    QComboBox* m_cmbDependiente = nullptr;
    QLineEdit* m_concepto = nullptr;
    QComboBox* m_marca = nullptr;
    QComboBox* m_familia = nullptr;
    QComboBox* m_proveedor = nullptr;
    QRadioButton* m_optCantidad = nullptr;
    QRadioButton* m_optConcepto = nullptr;
    Rejilla* m_grid = nullptr;
    Rejilla* m_grid2 = nullptr;
    QLabel* m_lblUnidades = nullptr;
    QLabel* m_lblMedia = nullptr;
    QLabel* m_label11 = nullptr;
    QLabel* m_label8 = nullptr;
    QLabel* m_lblTotal = nullptr;
};
