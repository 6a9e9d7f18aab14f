#pragma once
// "Historial de Aparatos": the repair orders of a serial number, of a
// client or of both, over every year database, newest year first, and
// their printout.

#include "masters/clientes/localizador_clientes.h"
#include "masters/clientes/receptor_cliente.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class Rejilla;

class frmHistorialAp : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmHistorialAp(QWidget* padre = nullptr);

    // The menu: the window shown as it was left.
    static void Muestra();
    // The appliance locator: that serial number searched, with whatever
    // client the client box holds.
    static void Localiza_Serie(const QString& serie);

    // Some client or serial number given; else the beep and the message.
    bool Comprueba_Datos();
    // The search of the boxes as they stand, unchecked.
    void Localizar();
    // The list on the printer chosen in the main window.
    void Imprime_Historial();

    Rejilla& rejilla() const { return *m_grid; }

    // F6 searches without the check.
    void teclaAceptar() override { Localizar(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    class Receptor : public ReceptorCliente {
    public:
        explicit Receptor(frmHistorialAp& ventana) : m_ventana(ventana) {}
        void recibeCliente(const clientes::Cliente& cliente) override;

    private:
        frmHistorialAp& m_ventana;
    };

    void Prepara_Rejilla();
    void buscaComprobando();

    Receptor m_receptor{*this};
    clientesLocalizador::Adaptador m_adaptador{m_receptor};
    QComboBox* m_cmbClientes = nullptr;
    QPushButton* m_butLocClientes = nullptr;
    QLineEdit* m_txtSerie = nullptr;
    QPushButton* m_butLocArts = nullptr;
    QPushButton* m_command1 = nullptr;
    Rejilla* m_grid = nullptr;
    QPushButton* m_command26 = nullptr;
    QPushButton* m_command2 = nullptr;
};
