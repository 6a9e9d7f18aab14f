#pragma once
// The window "Localización de movimientos": the movements of a date range
// over the year files, by bank, concept and direction, with their total;
// "Consultar" (F6) opens the current one from the year file it was listed
// from; printed as a listing. It only reads.

#include "money/caja/localiza_movimientos.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class Rejilla;

class frmLocMovs : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmLocMovs(QWidget* padre = nullptr);

    static void Entrar();
    void Busca_Movimientos();
    void Abre_Movimiento();
    void Imprime_Movimientos();
    void teclaAceptar() override { Abre_Movimiento(); }

private:
    void Prepara_Rejilla();

    localizaMovimientos::Resultado m_resultado;
    QLineEdit* m_txtFechaIni = nullptr;
    QLineEdit* m_txtFechaFin = nullptr;
    QLineEdit* m_txtConcepto = nullptr;
    QComboBox* m_cmbBanco = nullptr;
    QRadioButton* m_opciones[3] = {};
    Rejilla* m_grid = nullptr;
    QLabel* m_lblTotal = nullptr;
};
