#pragma once
// "Agrupar documentos en facturas": the pending delivery notes and repair
// orders of a year (purchase delivery notes in purchase mode), filtered by
// client and series, moved into the lower list and grouped into one invoice
// per client (agrupa_facturas.h). The window only collects and shows; it
// never types into the document window, and an unsaved document there is
// never dropped without a question.

#include "documents/agrupar/ajustes_agrupar.h"
#include "documents/agrupar/pendientes_agrupar.h"
#include "platform/ui/teclas.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Rejilla;

class frmFactSer : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmFactSer(QWidget* padre = nullptr);

    // 1 sales, any other value purchases; shows the window loaded afresh.
    static frmFactSer& Entrar(int modo);
    int Modo = 1;

    void Carga_Pendientes();
    void Baja_Seleccionada();
    void Sube_Seleccionada();
    void Todos_Abajo();
    void Todos_Arriba();
    // The run (the accept button).
    void Acepta();

    agrupar::AjustesAgrupar ajustes() const;
    const QList<agrupar::Pendiente>& pendientes() const { return m_pendientes; }
    const QList<agrupar::Pendiente>& elegidos() const { return m_elegidos; }

    QComboBox* cmbClientes = nullptr;
    QComboBox* cmbSerie = nullptr;
    QLineEdit* txtAno = nullptr;
    Rejilla* Grid1 = nullptr;
    Rejilla* Grid2 = nullptr;
    std::array<QRadioButton*, 2> opDesglose{};
    std::array<QCheckBox*, 6> chMostrar{};
    QComboBox* cmbSerie1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Command1 = nullptr;

    void teclaAceptar() override { Acepta(); }

    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carga();
    void Prepara_Rejillas();
    void pinta(Rejilla& g, const QList<agrupar::Pendiente>& filas);
    void fijaAjustes(const agrupar::AjustesAgrupar& a);
    void Lee_Configuracion();
    void muestraPrimera(const QList<qint64>& facturas, int ano);

    QList<agrupar::Pendiente> m_pendientes;
    QList<agrupar::Pendiente> m_elegidos;
    bool m_cargando = false;
    // How frmFactSer.ini was read: one that could not be is never replaced.
    ficheros::LecturaAjustes m_lecturaAjustes;
};
