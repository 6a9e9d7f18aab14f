#pragma once
// "Exportación asientos contables": the journal entries of the sales and
// purchase invoices of a period, for an accounting program, as a new
// database with the table Asientos or as a ContaPlus diary. The codes and
// the path come from ConfConta.ini (ajustes_conta.h) and go back into it
// after an accepted export; Esc leaves the file as it was. The logic lives
// in exportacion_asientos.h; the window collects the boxes, asks and tells.

#include "money/informes/exportacion_asientos.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;

class frmConta : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmConta(QWidget* padre = nullptr);

    static void Entrar();
    void Lee_Configuracion();
    // The accept: checks, the existence question, the export, its message,
    // the settings saved and the window closed. False when it stays open
    // (a box to mend; nothing saved, nothing written).
    bool Aceptar();

    void teclaAceptar() override { Aceptar(); }

    QLineEdit* txtCompras = nullptr;
    QLineEdit* txtIvaSop = nullptr;
    QLineEdit* txtVentas = nullptr;
    QLineEdit* txtIvaRep = nullptr;
    QLineEdit* txtCaja = nullptr;
    QLineEdit* txtRuta = nullptr;
    QLineEdit* txtNumeracion = nullptr;
    QLineEdit* txtFechaIni = nullptr;
    QLineEdit* txtFechaFin = nullptr;
    QRadioButton* Option1 = nullptr;  // Access
    QRadioButton* Option2 = nullptr;  // ContaPlus
    QPushButton* Command1 = nullptr;  // chooses the path
    QPushButton* cmdOk = nullptr;
    QPushButton* Command7 = nullptr;

private:
    // How ConfConta.ini was read when the window opened: a failed read is
    // never replaced by the save.
    ficheros::LecturaAjustes m_lecturaConta;
    asientos::Campos campos() const;
    QWidget* caja(asientos::Campo campo) const;
    void eligeRuta();
    void Graba_Configuracion(const asientos::AjustesConta& a);
};
