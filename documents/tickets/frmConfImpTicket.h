#pragma once
// "Configuración Impresora Ticket": how the tickets of the series being
// edited reach their printer (an installed printer or a port), characters
// per line, left margin, blank lines after the ticket, graphic printer,
// the initialisation and cut sequences, the drawer's sequence and port,
// and the customer display's port and width.
//
// It edits the ticket settings dialog's copy of the series' settings;
// nothing is written to a file until that dialog saves. Aceptar (F6)
// checks the characters per line and writes the copy; Salir (Esc) leaves
// it as it was. A stored printer or display that the pick-only lists
// cannot select is kept as stored unless the user picks another (or
// switches the printer kind).
//
// Shown through ui::dialogos().modal("frmConfImpTicket", ...).

#include "documents/tickets/configuracion_ticket.h"
#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmConfImpTicket : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmConfImpTicket(QWidget* padre = nullptr);

    // Edits `conf`; true when accepted (and `conf` changed).
    static bool Entrar(tickets::AjustesSerie& conf);

    void prepara(const tickets::AjustesSerie& conf);
    QVariant respuesta() const { return m_aceptado; }
    const tickets::AjustesSerie& valores() const { return m_conf; }

    void Acepta_Configuracion();
    void Cancela() { reject(); }

    void teclaAceptar() override { Acepta_Configuracion(); }
    void teclaCerrar() override { Cancela(); }

    QRadioButton* Option1 = nullptr;
    QComboBox* cmbPrinter = nullptr;
    QCheckBox* chGrafica = nullptr;
    QRadioButton* Option2 = nullptr;
    QComboBox* cmbPuerto = nullptr;
    QLineEdit* txtMargen = nullptr;
    QLineEdit* txtCaracteres = nullptr;
    QComboBox* cmbInicio = nullptr;
    QComboBox* cmbCorte = nullptr;
    QComboBox* cmbApertura = nullptr;
    QComboBox* cmbPuertoCajon = nullptr;
    QComboBox* cmbVisor = nullptr;
    QLineEdit* txtCarVisor = nullptr;
    QLineEdit* txtLin = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* Command7 = nullptr;

private:
    tickets::AjustesSerie m_conf;
    // What the pick-only lists could not select at the opening.
    QString m_impresoraGuardada, m_visorGuardado;
    bool m_impresoraSinElegir = false, m_visorSinElegir = false;
    int m_opcionInicial = 0;
    bool m_aceptado = false;
};
