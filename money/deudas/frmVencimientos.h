#pragma once
// "Cobros y Vencimientos" / "Pagos y Vencimientos": the modal dialog in
// which the user edits the maturities and the collections (payments on the
// purchase side) of the document open in the document window. It works on
// a copy of the schedule and hands it back only when accepted (the button,
// or F6); "Salir", Esc and the close box leave it as it was. The rules of
// the entry lines and the totals are edicion_vencimientos.h.

#include "money/deudas/edicion_vencimientos.h"
#include "platform/ui/teclas.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Rejilla;

class frmVencimientos : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmVencimientos(QWidget* padre = nullptr);

    // NCobrosEntrada is "Cobros" or "Pagos"; `total` the document window's
    // total box as it reads. The schedule as accepted, or nothing.
    static std::optional<documentos::Calendario> Entrar(const QString& NCobrosEntrada,
                                                        const documentos::Calendario& calendario,
                                                        const QString& total);
    void prepara(const QString& NCobrosEntrada, const documentos::Calendario& calendario, const QString& total);
    QVariant respuesta() const;

    void Inserta_Vencimiento();
    void Inserta_Cobro();
    // A click on a row of either grid: delete it, or (No) choose it for editing.
    void pulsaVencimiento(int fila);
    void pulsaCobro(int fila);
    // The button: refuses an empty maturities grid. F6 accepts at once.
    void Aceptar();
    void Acepta_Vencimientos();

    documentos::Calendario calendario() const;
    const deudas::Totales& totales() const { return m_totales; }
    void teclaAceptar() override { Acepta_Vencimientos(); }
    // Enter in an amount box places its line; elsewhere it moves on.
    bool enterPasaDeCampo(QWidget* campo) const override;

    QLineEdit* txtFVenc = nullptr;
    QLineEdit* txtImpVenc = nullptr;
    QLineEdit* txtFCobro = nullptr;
    QComboBox* cmbBanco = nullptr;
    QLineEdit* txtImpCobro = nullptr;
    Rejilla* Grid1 = nullptr;
    Rejilla* Grid2 = nullptr;
    QLabel* lblTotDoc = nullptr;
    QLabel* lblTotVenc = nullptr;
    QLabel* lblPendiente = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* lblPendienteAct = nullptr;
    QPushButton* Picture3 = nullptr;
    QPushButton* Picture1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* Command7 = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // The grids' columns under the entry boxes they were typed in.
    void alineaColumnas();
    void Carga_Vencimientos();
    void Calcula_Totales();
    void propone();

    QGroupBox* m_marcoCobros = nullptr;
    double m_total = 0;
    deudas::Lista<documentos::Vencimiento> m_venc;
    deudas::Lista<documentos::Cobro> m_cobros;
    deudas::Totales m_totales;
    std::optional<documentos::Calendario> m_aceptado;
};
