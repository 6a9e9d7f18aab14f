#pragma once
// The client card "Clientes": creates, edits, prints and deletes one client
// of Clientes (clientes.h keeps the record). A child window of the main
// window, single instance. It edits a copy of the record: the storage
// checks and writes it, and the card shows what came of it.
//
// States: a new client (codigo() empty; "Restaurar" shown) or an existing
// one ("Borrar" shown). A successful save, "Restaurar" and a delete lead to
// a new client. A failed save keeps everything typed.

#include "masters/clientes/clientes.h"
#include "masters/clientes/cuenta_bancaria.h"
#include "masters/clientes/ficha_cliente.h"
#include "platform/ui/teclas.h"

#include <QPointer>
#include <QWidget>

namespace domicilio {
class Panel;
}

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmClientes : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmClientes(QWidget* padre = nullptr);
    ~frmClientes() override;

    // "&Alta de clientes" (F7), its button, the assistant, the agenda: an
    // empty card for a new client; a card already open is only brought to
    // the front, as it is.
    static void Nuevo();
    // The locator: the card on that client, loaded afresh. When the open
    // card holds changes not saved, the user is asked first; false when
    // they chose to keep them (the card then stays as it was).
    static bool Abre(const QString& codigo);
    // The open card, if any (without making one).
    static frmClientes* abierta();

    // --- What the card does ---------------------------------------------
    // Fills the boxes from the client of codigo(), or empties them for a
    // new one with the next code. A code naming no client (deleted
    // meanwhile) is said, and the card becomes a new client.
    void Muestra();
    // Check and save; messages for what was refused or failed.
    void Graba();
    // "Restaurar": a new, empty client; typed data are dropped.
    void Restaurar();
    // "Borrar": asks, deletes the client the card was opened on, and then
    // shows a new client.
    void Borrar();
    // "Imprimir": the card as shown, on the output choice.
    void Imprime_Ficha();
    // The town and province of the postal code typed, when known.
    void buscaCodigoPostal();

    const QString& codigo() const { return m_codigo; }
    // The record as the boxes hold it now (account padded as saved).
    clientes::Cliente ficha() const;
    // What the printed card would show.
    fichaCliente::Textos textosImpresos() const;
    // The boxes differ from what was last shown or saved.
    bool hayCambios() const;
    bool nivelesVisibles() const;

    void teclaAceptar() override { Graba(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    void construye();
    void Rellena_Formas_Pago();
    void preparaNiveles();
    void colocaCodigo(bool usa);
    void muestraCliente(const clientes::Cliente& c);
    void estadoNuevo(bool nuevo);
    cuentaBancaria::Partes partes() const;
    void ponPartes(const cuentaBancaria::Partes& p);
    void focoInicial();
    void avisa(clientes::Aviso aviso);

    QString m_codigo;
    clientes::Cliente m_mostrado;  // what the boxes held when last shown
    QVariant m_cuentaGuardada;
    cuentaBancaria::Partes m_partesMostradas;

    QGridLayout* m_rejilla = nullptr;
    QLabel* m_lblCodigo = nullptr;
    QLabel* m_lblNombre = nullptr;
    QLabel* m_label1 = nullptr;
    QLineEdit* m_txtCodigo = nullptr;
    QLineEdit* m_txtNombre = nullptr;
    QLineEdit* m_txtNif = nullptr;
    domicilio::Panel* m_domicilio = nullptr;  // street to e-mail
    QComboBox* m_txtFPago = nullptr;
    QComboBox* m_cmbNivelP = nullptr;
    QLineEdit* m_txtDto = nullptr;
    QLineEdit* m_txtIban = nullptr;
    QLineEdit* m_txtEntidad = nullptr;
    QLineEdit* m_txtOficina = nullptr;
    QLineEdit* m_txtDC = nullptr;
    QLineEdit* m_txtCta = nullptr;
    QLineEdit* m_txtBanco = nullptr;
    QLineEdit* m_txtCodProv = nullptr;
    QPlainTextEdit* m_txtObservaciones = nullptr;
    QPushButton* m_command26 = nullptr;  // Imprimir
    QPushButton* m_command6 = nullptr;   // Restaurar
    QPushButton* m_command3 = nullptr;   // Borrar
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_command7 = nullptr;   // Salir

    static QPointer<frmClientes> s_abierta;
};
