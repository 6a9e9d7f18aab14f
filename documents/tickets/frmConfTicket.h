#pragma once
// "Configuración Impresión de Tickets": the ticket settings of one series
// (the window's current series when it opens): company name
// and data, the captions, the attendant caption and final message, the
// default client and whether its data print, how article lines print, the
// font of each element of a graphic ticket, and through two further
// dialogs the printer, drawer and display (Command2) and the logo
// (Command16).
//
// A child window of the main window, not modal. It edits its own copy of
// the series' settings (one AjustesSerie): a ticket printed meanwhile
// for another series changes nothing of what it saves. F6 saves and
// closes; Aceptar first asks, when the data folder is a server's, whether
// the settings are this computer's only; a file that cannot be written is
// named and the window stays open with everything typed. Esc or Salir
// close without saving.

#include "documents/tickets/configuracion_ticket.h"
#include "platform/ui/teclas.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// What outlives the window: the series it opens on from the menu (the blank
// series until a ticket is printed or the ribbon's command chooses one).
struct frmConfTicketEstado {
    QString serie;
};

class frmConfTicket : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmConfTicket(QWidget* padre = nullptr);

    static frmConfTicketEstado& estado();

    // The menu entry: the window on its current series (estado().serie); a
    // window already open is brought forward as it is.
    static void abre();

    // Loads the series' settings into the window.
    void carga(const QString& serie);
    // What the window holds now (its copy with the boxes' texts).
    tickets::AjustesSerie valores() const;
    const QString& serie() const { return m_conf.serie; }

    // F6: saves and closes; true when saved.
    bool Graba_Configuracion();
    // Aceptar: the question about this computer, then the save.
    void Acepta();
    void cmdFuentes_Click(int indice);
    void Command16_Click();
    void Command2_Click();

    void teclaAceptar() override { (void)Graba_Configuracion(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

    QLineEdit* txtNombre = nullptr;
    QPlainTextEdit* txtDatos = nullptr;
    QLineEdit* txtResDescripcion = nullptr;
    QLineEdit* txtResCantidad = nullptr;
    QLineEdit* txtResFecha = nullptr;
    QLineEdit* txtResNumero = nullptr;
    QLineEdit* txtResImporte = nullptr;
    QLineEdit* txtResTotal = nullptr;
    QPlainTextEdit* txtMensaje = nullptr;
    QLineEdit* txtResEntregado = nullptr;
    QLineEdit* txtResDevolucion = nullptr;
    QLineEdit* txtDependiente = nullptr;
    QCheckBox* chMoneda2 = nullptr;
    QLineEdit* txtCliente = nullptr;
    QCheckBox* chImpCli = nullptr;
    std::array<QRadioButton*, 3> opTipo{};
    std::array<QPushButton*, 13> cmdFuentes{};  // no cmdFuentes(7)
    QPushButton* Command16 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* Command7 = nullptr;

private:
    void muestra();

    // The series, its fonts, graphic flag and printer values: the window's
    // own from its opening to its save.
    tickets::AjustesSerie m_conf;
};
