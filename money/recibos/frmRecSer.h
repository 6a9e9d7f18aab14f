#pragma once
// The window "Recibos en Serie.": the pending invoices of a year (never
// passed on), of every client or of the one chosen, in an upper list; the
// user moves those to collect into the lower list and makes one receipt of
// them, prefilled in the receipt window and saved there by the user. The
// invoices are not marked: the receipt's concept names them.

#include "money/recibos/agrupa_recibos.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class Rejilla;

class frmRecSer : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmRecSer(QWidget* padre = nullptr);

    static void Entrar();

    // The one prefill of a new receipt (grouping, passing a document): the
    // receipt window shows a new receipt with the next number and takes the
    // five values, today as its issue date and the place of issue; the
    // sources' links are written when it is saved. Asks first when the
    // receipt window holds unsaved typing; false when the user keeps it.
    static bool Pasa_A_Recibo(const recibos::Prefijado& datos, const QList<recibos::Origen>& origenes = {});

    void Carga_Pendientes();
    void Baja_Factura(int fila);
    void Sube_Factura(int fila);
    void Todos_Abajo();
    void Todos_Arriba();
    void Baja_Seleccionada();
    void Sube_Seleccionada();
    void Genera_Recibo();

    const QList<recibos::FacturaPendiente>& pendientes() const { return m_arriba; }
    const QList<recibos::FacturaPendiente>& elegidas() const { return m_abajo; }
    Rejilla& rejillaPendientes() const { return *m_grid1; }
    Rejilla& rejillaElegidas() const { return *m_grid2; }

    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Prepara_Rejillas();
    void llena(Rejilla& g, const QList<recibos::FacturaPendiente>& lista);
    void mueve(QList<recibos::FacturaPendiente>& de, QList<recibos::FacturaPendiente>& a, int fila);

    QList<recibos::FacturaPendiente> m_arriba;
    QList<recibos::FacturaPendiente> m_abajo;
    QComboBox* m_cmbClientes = nullptr;
    QLineEdit* m_txtAno = nullptr;
    Rejilla* m_grid1 = nullptr;
    Rejilla* m_grid2 = nullptr;
};
