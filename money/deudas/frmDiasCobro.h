#pragma once
// "Calendario de cobros" / "Calendario de pagos": the maturities due in a
// range of days, of every client (supplier) or of one, with what has been
// collected (paid) on each and what remains, and the three totals;
// calendario_cobros.h computes them. The locator button opens the client
// or supplier locator with this window as its receiver: the chosen name
// goes into the name box. It only reads.

#include "core/dialogos/localizador_receptor.h"
#include "money/deudas/calendario_cobros.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Rejilla;

class frmDiasCobro : public QWidget, public ui::ConTeclas, public localizador::Receptor {
    Q_OBJECT
public:
    explicit frmDiasCobro(QWidget* padre = nullptr);

    static void Entrar(int lado);
    void Calcula_Calendario();
    void Imprime_Calendario();
    void Localiza();
    void recibe(int mision, localizador::Via via, const localizador::Eleccion& eleccion) override;
    bool enterPasaDeCampo(QWidget*) const override { return false; }

    static constexpr int kMisionNombre = 41;

    const deudas::CalendarioCobros& calendario() const { return m_calendario; }
    QLineEdit* txtFechaIni = nullptr;
    QLineEdit* txtFechaFin = nullptr;
    QComboBox* cmbCliente = nullptr;
    QPushButton* Command4 = nullptr;
    Rejilla* Grid = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblCobro = nullptr;
    QLabel* lblResto = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void prepara(int lado);
    void Prepara_Rejilla();

    int m_lado = 1;
    bool m_calculando = false;
    // The rows of the calendar from column 1 on: on the window and on the page.
    QList<QStringList> filas() const;
    deudas::CalendarioCobros m_calendario;
    QLabel* m_label5 = nullptr;
};
