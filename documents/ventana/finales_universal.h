#pragma once
// The bottom panel of the document window ("Picture2"): the labour button,
// the total units, the rows of the totals (base, two taxes, withholding,
// total), the remarks, payment-method and account rows, the paid tick, the
// links and the window's command buttons. It shows figures it is given and
// reports the rates typed; the window computes (calculos_documento.h) and
// lays the rows out (disposicion_documento.h).

#include "documents/documento/documento.h"
#include "documents/diseno/fichero_diseno.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FinalesUniversal : public QFrame {
    Q_OBJECT
public:
    explicit FinalesUniversal(QWidget* padre = nullptr);

    // Fits the panel to the kind and to the "No Mostrar" flags of its print
    // layout; ends by refilling the payment methods.
    void Visualiza_Finales(documentos::Tipo tipo, const diseno::LineasDiseno& diseno);
    void Rellena_Formas_Pago(documentos::Tipo tipo);
    // The ticket's button row up in the remarks row, the panel shortened.
    void disposicionTicket();
    // The labels button beside the restore button.
    void colocaEtiquetas();

    // The figures as worked out; a box that already holds its text is not
    // written again (no change is raised for it).
    void muestraTotales(const documentos::Totales& t);
    // The rates as typed ("21,5" is 21.5); a hidden row's box holds "0".
    double porcIva() const;
    double porcRecargo() const;
    double porcRetencion() const;
    // Each visible rate box takes the settings' rate, a hidden one "0".
    void fijaTasas(double iva, double recargo, double retencion);
    // Whether each rate box holds a number; the first that does not is
    // named in a message and takes the focus.
    bool tasasValidas() const;
    void fijaNombresImpuestos(const QString& primero, const QString& segundo);

    QLabel* lblUds = nullptr;
    QPushButton* Command3 = nullptr;  // "Mano Obra"
    QLabel* lblMObra = nullptr;
    QLineEdit* txtBase = nullptr;
    QLineEdit* txtPorcIva = nullptr;
    QLineEdit* txtImpIva = nullptr;
    QLineEdit* txtPorcRec = nullptr;
    QLineEdit* txtImpRec = nullptr;
    QLineEdit* txtPorcRet = nullptr;
    QLineEdit* txtImpRet = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLabel* Label18 = nullptr;  // first tax's name
    QLabel* Label15 = nullptr;  // second tax's name
    QLineEdit* txtObservaciones = nullptr;
    QComboBox* txtFPago = nullptr;
    QLineEdit* txtCCC = nullptr;
    QPushButton* Command13 = nullptr;  // "Pagos y vencimientos"
    QPushButton* Command9 = nullptr;   // "Resguardo"
    QCheckBox* chCobro = nullptr;
    QPushButton* cmdDestino = nullptr;
    QPushButton* cmdOrigen = nullptr;
    QPushButton* Command12 = nullptr;  // labels
    QPushButton* butEliminar = nullptr;
    QPushButton* butRestaurar = nullptr;
    QPushButton* Command2 = nullptr;  // pass to another kind
    QPushButton* Command26 = nullptr;  // print
    QPushButton* cmdOk = nullptr;
    QPushButton* Command7 = nullptr;  // close

signals:
    // A rate box or the base box changed: the totals are due again.
    void recalcula();

private:
    // Whether a control lies above the panel's bottom edge.
    bool dentroDelPanel(const QWidget* w) const;

    struct Fila {
        QList<QWidget*> controles;  // caption, "%" caption and rate box; amount caption and box
        QList<QWidget*> importes;   // placed right of the "%" caption
    };
    Fila m_filas[5];
    QList<QWidget*> m_observaciones;  // remarks and payment-method rows
    QLabel* m_label23 = nullptr;
    QLabel* m_label24 = nullptr;
    QLabel* m_lblPaso = nullptr;
};
