#pragma once
// "Selección de aparato": when a repair order gets its client, the client's
// appliances are offered here; the one chosen goes to the receiver that
// asked (the document window), "Aparato nuevo" tells it to ask for the
// repair data itself, "No asignar aparato" leaves its appliance as it was.
// The offer and the choice are seleccion_aparato.h; this is the window.
//
// Without a client nothing happens; a client without appliances has its
// appliance emptied and sees no window; a register that cannot be read is
// told and the document keeps its appliance.

#include "platform/ui/teclas.h"
#include "workshop/aparatos/seleccion_aparato.h"

#include <QDialog>
#include <QVariant>

class QPushButton;
class Rejilla;

class frmSelAparato : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmSelAparato(QWidget* padre = nullptr);

    static void Entrar(const QString& cliente, ReceptorAparato& receptor);

    // What the window answers: the index of the appliance chosen (0 the
    // first), kNuevo for "Aparato nuevo", kNinguno for no appliance.
    static constexpr int kNinguno = -1;
    static constexpr int kNuevo = -2;
    QVariant respuesta() const { return m_respuesta; }

    // Lays the grid out and lists the offer; the last one is the current row.
    void llena(const seleccionAparato::Oferta& oferta);
    // "Seleccionar aparato": the current row, or a warning without one.
    void Selecciona();

    Rejilla& rejilla() const { return *m_grid; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command2() const { return m_command2; }
    QPushButton* Command3() const { return m_command3; }

    // No keys of its own beyond closing.
    bool enterPasaDeCampo(QWidget*) const override { return false; }

private:
    void termina(int respuesta);

    int m_respuesta = kNinguno;
    int m_aparatos = 0;
    Rejilla* m_grid = nullptr;
    QPushButton* m_command1 = nullptr;  // Aparato nuevo
    QPushButton* m_command2 = nullptr;  // No asignar aparato
    QPushButton* m_command3 = nullptr;  // Seleccionar aparato
};
