#pragma once
// The header of the document window: number (or text number), series,
// date with its calendar button, the supplier's own code (purchase
// invoices), the repair-data and client-data buttons, and the client or
// supplier box with its locator button. The controls are the window's
// children, placed in twips; this class builds them and keeps the Enter
// order of the header: number, date, client box, then the line's code.

#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class CabeceraUniversal : public QObject {
    Q_OBJECT
public:
    explicit CabeceraUniversal(QWidget* ventana);

    // Where Enter in the client box leads (the line's code box).
    void fijaSiguiente(QWidget* tras_cliente) { m_trasCliente = tras_cliente; }
    // The supplier layout of a document: no repair-data, client-data
    // buttons; the caption and the locator's tool tip for suppliers.
    void disenoProveedor();
    // Text numbering shows the text-number box in place of the number box.
    void numeracionTexto(bool texto);

    QLabel* Label1 = nullptr;
    QLineEdit* txtNumero = nullptr;
    QLineEdit* txtNumText = nullptr;
    QPushButton* Picture5 = nullptr;  // next
    QPushButton* Picture4 = nullptr;  // previous
    QComboBox* cmbSerie = nullptr;
    QLineEdit* txtFecha = nullptr;
    QPushButton* Picture6 = nullptr;  // calendar
    QLabel* lblCProv = nullptr;
    QLineEdit* txtCProv = nullptr;
    QPushButton* command6 = nullptr;  // repair data
    QPushButton* Command1 = nullptr;  // client data
    QLabel* Label3 = nullptr;
    QComboBox* cmbClientes = nullptr;
    QPushButton* Command4 = nullptr;  // client or supplier locator

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* m_trasCliente = nullptr;
};
