#pragma once
// "Historial de ventas" / "Historial de compras": the price history of
// existencias::historial::calcula in a grid, and its print. One window serves both
// directions; every Entrar sets it up anew. The locators hand their choice
// back into the article box and the name box (which filters the rows).

#include "core/basico/listados.h"
#include "core/dialogos/localizador_receptor.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class Rejilla;

class frmHistVentas : public QWidget, public ui::ConTeclas, public localizador::Receptor {
    Q_OBJECT
public:
    explicit frmHistVentas(QWidget* padre = nullptr);

    // 1 sales, -1 purchases.
    static void Entrar(int Corrector_Entrada);

    bool Valida_Concepto();
    void Calcula_Historial();
    void Imprime_Historial();

    int direccion() const { return m_direccion; }
    const Rejilla& rejilla() const { return *m_grid; }

    void recibe(int mision, localizador::Via via, const localizador::Eleccion& eleccion) override;

private:
    void Prepara_Rejilla();
    void Carga_Clientes();

    int m_direccion = 1;
    QComboBox* m_cmbConcepto = nullptr;
    QComboBox* m_cmbCliente = nullptr;
    QComboBox* m_cmbDocumento = nullptr;
    QLabel* m_label2 = nullptr;
    QLineEdit* m_txtFechaIni = nullptr;
    QLineEdit* m_txtFechaFin = nullptr;
    Rejilla* m_grid = nullptr;
    Basico::Tabla m_impreso;  // what the grid shows, for the print
};
