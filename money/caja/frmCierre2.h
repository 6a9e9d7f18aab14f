#pragma once
// The window "Cierre": the till closing of one day (today unless an earlier
// day is chosen): the day's collections, its movements and the balances per
// bank, with their totals; printed, and the exit of the till at the close.
// The lists are computed (cierre.h); the window shows the day it built.

#include "money/caja/cierre.h"
#include "platform/ui/teclas.h"

#include <QDate>
#include <QWidget>

class QLabel;
class QLineEdit;
class Rejilla;

class frmCierre2 : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmCierre2(QWidget* padre = nullptr);

    // Opens (or brings back) the closing of today.
    static void Entrar();
    // Rebuilds the closing of the day shown, when the window is open (the
    // movement window after saving an exit at the close).
    static void Cierre_Si_Abierto();

    // Builds the lists of `dia`; a later day than today is refused.
    void Cierre(const QDate& dia);
    void Cierre() { Cierre(m_dia); }
    void Imprime_Cierre();
    // The exit of the till at the close of the day shown.
    void Salida_Al_Cierre();

    QDate diaMostrado() const { return m_dia; }
    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    void Prepara_Rejillas();
    // Enter in the date box, or a date from the calendar.
    void fechaElegida(bool delCalendario);

    QDate m_dia;
    cierre::Cierre m_cierre;
    QLineEdit* m_txtFecha = nullptr;
    Rejilla* m_grid1 = nullptr;
    Rejilla* m_grid2 = nullptr;
    Rejilla* m_grid3 = nullptr;
    QLabel* m_lblTotFact = nullptr;
    QLabel* m_label4 = nullptr;
    QLabel* m_label7 = nullptr;
};
