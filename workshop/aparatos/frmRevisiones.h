#pragma once
// "Revisiones de aparatos": the appliances whose next revision falls in a
// date range, optionally of one client, earliest first, and their printout.
// The same window is the start-up warning of due revisions.

#include "masters/clientes/localizador_clientes.h"
#include "masters/clientes/receptor_cliente.h"
#include "platform/ui/teclas.h"
#include "workshop/aparatos/revisiones.h"

#include <QWidget>

class EtiquetaPulsable;
class QComboBox;
class QLineEdit;
class QPushButton;
class Rejilla;

class frmRevisiones : public QWidget, public ui::ConTeclas, public ReceptorCliente {
    Q_OBJECT
public:
    explicit frmRevisiones(QWidget* padre = nullptr);

    // EsInicio (the start-up call): nothing at all when the warning is off
    // or nothing is due, else the list shown. Otherwise (the menu): the
    // dates back to their defaults, the client kept, the list shown even
    // when empty. Neither waits for the user.
    static void Entrar(bool EsInicio);

    // The client names of Clientes, each once, in name order.
    void Rellena_Clientes();
    // The search of the boxes; a box that holds no date is told and
    // focused, and the list stays as it was.
    void Busca_Revisiones();
    // The list on the printer chosen in the main window.
    void Imprime_Revisiones();

    revisiones::Filtro filtro() const;
    Rejilla& rejilla() const { return *m_grid; }

    // The client locator's choice goes into the client box; no search runs.
    void recibeCliente(const clientes::Cliente& cliente) override;

    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Prepara_Rejilla();
    void muestra(const revisiones::Lista& lista);
    void fijaFiltro(const revisiones::Filtro& filtro);

    clientesLocalizador::Adaptador m_adaptador{*this};
    QLineEdit* m_txtFechaIni = nullptr;
    QLineEdit* m_txtFechaFin = nullptr;
    QPushButton* m_picture6 = nullptr;
    QPushButton* m_picture1 = nullptr;
    QComboBox* m_cmbClientes = nullptr;
    QPushButton* m_command6 = nullptr;
    QPushButton* m_command1 = nullptr;
    Rejilla* m_grid = nullptr;
    QPushButton* m_command26 = nullptr;
    QPushButton* m_command3 = nullptr;
    EtiquetaPulsable* m_label1 = nullptr;
};
