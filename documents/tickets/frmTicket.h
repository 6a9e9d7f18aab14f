#pragma once
// "Finalización de Venta": the thin dialog over the end of a sale
// (fin_venta.h). It shows the total, takes the amount tendered and shows
// the change, the payment method, "Imprimir Ticket" and "I&va desglosado";
// F6, Enter or Aceptar accept (once: a second accept while the first runs
// is ignored), Esc or Salir leave saving nothing.

#include "documents/tickets/fin_venta.h"
#include "platform/ui/teclas.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmTicket : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmTicket(QWidget* padre = nullptr);

    // Shows the dialog for the sale; true when it was saved.
    static bool Entrar(const tickets::Venta& venta);

    void prepara(const tickets::Venta& venta);
    QVariant respuesta() const { return m_guardada; }

    void teclaAceptar() override { Finaliza_Venta(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

    QLabel* lblTotal = nullptr;
    QLineEdit* txtEntregado = nullptr;
    QLabel* lblCambio = nullptr;
    QComboBox* cmbPago = nullptr;
    QCheckBox* chImprimir = nullptr;
    QCheckBox* chDesglose = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* Command7 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Finaliza_Venta();
    void Rellena_Formas_Pago();
    void Calcula_Cambio();

    tickets::Venta m_venta;
    bool m_enCurso = false;
    bool m_guardada = false;
};
