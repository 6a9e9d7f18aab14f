#pragma once
// "Agenda": the technicians' appointments of one date, by day (morning and
// afternoon grids of five minutes) or by week (Monday to Sunday by quarters),
// limited to one technician or one client. Thin: the views come from
// vistas_agenda.h, the appointments from citas.h; the appointment dialog is
// frmCitas. Its settings (frmAgenda.ini) are read at opening and written at
// closing.

#include "core/dialogos/localizador_receptor.h"
#include "platform/ui/teclas.h"
#include "workshop/agenda/vistas_agenda.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Rejilla;

class frmAgenda : public QWidget, public ui::ConTeclas, public localizador::Receptor {
    Q_OBJECT
public:
    explicit frmAgenda(QWidget* padre = nullptr);
    ~frmAgenda() override;

    // Opens the window, or starts it over when open.
    static void Entrar();
    static bool Inicia_Agenda() { return agenda::Inicia_Agenda(); }
    static void Actualiza_Agenda();
    // The open window, if any.
    static frmAgenda* abierta();

    // Refills both views (nothing while the window is being prepared) and
    // says what could not be read, once for each date shown.
    void Muestra();
    void Rellena_Tecnicos();
    void Rellena_Clientes();
    // Opens the appointment of the current cell of the grid last clicked,
    // or a new one at its time.
    void Abre_Franja();

    // The buttons' actions, by name.
    void Consultar_Cita();
    void Dar_Cita();
    void Nuevo_Documento();
    void Localizar_Documento();
    void Localizar_Clientes();
    void Alta_Clientes();
    void Anterior();
    void Siguiente();

    // A locator's choice (the client or technician filter).
    void recibe(int mision, localizador::Via via, const localizador::Eleccion& eleccion) override;
    bool enterPasaDeCampo(QWidget*) const override { return false; }

    Rejilla* rejilla(int n) const;  // 1 to 3; tests
    QComboBox* vista() const { return m_vista; }
    QComboBox* tecnico() const { return m_tecnico; }
    // The client filter, its names filled (they are read the first time
    // the list is opened, typed into or asked for).
    QComboBox* cliente() const;
    QComboBox* documento() const { return m_documento; }
    QLineEdit* fecha() const { return m_fecha; }
    QCheckBox* alIniciar() const { return m_alIniciar; }
    // The year and ID behind a cell of the weekly grid.
    const agenda::Celda& celdaSemanal(int fila, int columna) const;

    static constexpr int kMisionCliente = 12;
    static constexpr int kMisionTecnico = 3;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QHBoxLayout* montaRejillas();
    QGridLayout* montaPie();
    void configuraRejillas();
    // The grid's header laid out to its width now.
    void cabeceraRejilla(Rejilla* r);
    void rellenaDocumentos();
    void aplicaAjustes(const agenda::AjustesAgenda& a);
    void grabaAjustes();
    void cambiaVista();
    void eligeFiltro(bool esTecnico);
    QDate fechaMostrada() const;
    // Muestra's two halves: the views filled, the warning kept for avisa().
    void refresca();
    void avisa();
    void pintaDiaria(const agenda::VistaDiaria& v);
    void pintaSemanal(const agenda::VistaSemanal& v);
    // The week's names split for the width its day columns have now, and
    // shown; run again whenever that width changes.
    void parteSemana();

    QLineEdit* m_fecha = nullptr;
    QComboBox* m_vista = nullptr;
    QComboBox* m_tecnico = nullptr;
    QComboBox* m_cliente = nullptr;  // a ListaBajoDemanda
    QComboBox* m_documento = nullptr;
    QLabel* m_etiquetaTecnico = nullptr;
    QPushButton* m_locTecnico = nullptr;
    QCheckBox* m_alIniciar = nullptr;
    Rejilla* m_dia[2] = {nullptr, nullptr};
    Rejilla* m_semana = nullptr;
    Rejilla* m_actual = nullptr;
    agenda::VistaDiaria m_vistaDiaria;
    agenda::VistaSemanal m_vistaSemanal;
    // The week last read, kept to split its names again for a new width.
    QDate m_lunes;
    std::array<QList<agenda::CitaDelDia>, 7> m_citasSemana;
    int m_anchoPartido = -1;  // the day column width the names were split for
    bool m_partiendo = false;
    bool m_refrescar = false;
    bool m_filtrar = false;
    QString m_aviso;     // what the last refresh could not read, not yet said
    QDate m_avisoDia;    // the date it was for
    QDate m_avisadoDia;  // the date whose warning was last said
};
