#pragma once
// The two rankings on the period report frame: "Estadísticas de volumen de
// ventas por cliente" (frmVolVentasClis) and the profitability reports of
// clients, suppliers and sellers (frmRentVar).

#include "platform/ui/teclas.h"
#include "reports/estadisticas/marco_estadisticas.h"
#include "reports/estadisticas/rentabilidad.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class Rejilla;

class frmVolVentasClis : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmVolVentasClis(QWidget* padre = nullptr);
    static void Entrar();

    void Calcula_Volumen();
    void Recalcula();  // the frame's checks, then the computation
    void Imprime_Informe();
    void Exporta();
    const Rejilla& rejilla() const { return *m_grid; }

private:
    void Prepara_Rejilla();

    bool m_calculando = false;
    marco::Fechas m_fechas;
    QComboBox* m_cmbPago = nullptr;
    QComboBox* m_cmbOrden = nullptr;
    QCheckBox* m_chBase = nullptr;
    Rejilla* m_grid = nullptr;
    Basico::Tabla m_impreso;  // what the grid shows, for the print
    QLabel* m_lblMedia = nullptr;
};

class frmRentVar : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmRentVar(QWidget* padre = nullptr);
    // "Clientes", "Proveedores" or "Dependientes"; the title; the caption of
    // the threshold box.
    static void Entrar(const QString& Orientacion_Entrada, const QString& Cabecera, const QString& Res_Totaliza);

    void Calcula_Rentabilidad();
    void Imprime_Informe();
    void Exporta();
    const Rejilla& rejilla() const { return *m_grid; }
    estadisticas::FiltrosRenta filtros() const;

private:
    void Prepara_Rejilla();
    void Muestra_Rentabilidad(const QList<estadisticas::FilaRenta>& filas);

    bool m_calculando = false;
    estadisticas::Parte m_parte = estadisticas::Parte::Clientes;
    marco::Fechas m_fechas;
    QLabel* m_label5 = nullptr;
    QComboBox* m_cmbAgrupar = nullptr;
    QComboBox* m_cmbOrden = nullptr;
    QCheckBox* m_check1 = nullptr;
    QLabel* m_label1 = nullptr;
    QLineEdit* m_text1 = nullptr;
    Rejilla* m_grid = nullptr;
    Basico::Tabla m_impreso;  // what the grid shows, for the print
};
