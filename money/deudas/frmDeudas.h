#pragma once
// "Deudas de clientes" / "Deudas de proveedores": the debtors with their
// totals and the grand total, the overdue maturities still owed and the
// unpaid documents without maturities (deudas.h computes them), narrowed
// to one name or not; printed as a listing. It only reads.

#include "money/deudas/deudas.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class Rejilla;

class frmDeudas : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmDeudas(QWidget* padre = nullptr);

    // Opens (or reopens) the window for a side and computes.
    static void Entrar(int Corrector);
    void Calcula_Deudas();
    void Imprime_Deudas();
    bool enterPasaDeCampo(QWidget*) const override { return false; }

    const deudas::Deudas& deudas() const { return m_deudas; }
    QComboBox* cmbNombre = nullptr;
    Rejilla* Grid1 = nullptr;
    Rejilla* Grid2 = nullptr;
    Rejilla* Grid3 = nullptr;
    QLabel* lblTotal = nullptr;

protected:

private:
    void prepara(int Corrector);
    void Prepara_Rejillas();
    void muestra();

    int m_corrector = 1;
    bool m_calculando = false;
    deudas::Deudas m_deudas;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label4 = nullptr;
};
