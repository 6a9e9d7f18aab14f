#pragma once
// "Gestión de Citas": one appointment given, changed or deleted. Start,
// duration and end kept in step (calculos_agenda.h); the client looked up
// by name and by phone; the save and the delete through citas.h, whose
// failures keep the dialog open with everything typed.

#include "platform/ui/teclas.h"
#include "workshop/agenda/citas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class frmCitas : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmCitas(QWidget* padre = nullptr);

    // A stored appointment (a new one when it no longer exists).
    static void Entrar(qint64 ID_Entrada, int Ano_Entrada, bool boRefrescaAgendaEntrada);
    // A new appointment preset with date, technician, client and start.
    static void Entrar4(qint64 ID_Entrada, int Ano_Entrada, const QString& Fecha, const QString& Tecnico,
                        const QString& Cliente, const QString& Hora, bool boRefrescaAgendaEntrada);
    static frmCitas* abierta();

    void Muestra();
    void Limpia_Cita();
    void Muestra_Pestana(int indice);
    void Calcula_Hora_Fin();
    // The checks, the overlap questions and the save; closes when saved.
    void Graba_Cita();
    void Elimina_Cita();

    void teclaAceptar() override { Graba_Cita(); }
    void teclaCerrar() override;
    bool enterPasaDeCampo(QWidget* campo) const override;

    qint64 idActual() const { return m_id; }
    QComboBox* cmbClientesB() const { return m_clienteB; }
    QComboBox* cmbTecnico() const { return m_tecnico; }
    QComboBox* cmbHoraIni() const { return m_horaIni; }
    QComboBox* cmbDuracion() const { return m_duracion; }
    QComboBox* cmbHoraFin() const { return m_horaFin; }
    QLineEdit* txtFecha() const { return m_fecha; }
    QLineEdit* txtTelefonoB() const { return m_telefonoB; }
    QLineEdit* txtCalle() const { return m_calle; }
    QPushButton* botonEliminar() const { return m_eliminar; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Valida_Cita();
    void rellenaListas();
    void eligeFin();
    void buscaPorNombre(QComboBox* caja);
    void buscaPorTelefono();
    void entra(qint64 id, int ano, bool refresca);
    bool cambiado() const;
    agenda::Cita deCajas() const;
    static bool fija(QComboBox* lista, const QString& texto);

    qint64 m_id = -1;
    int m_ano = 0;
    bool m_refresca = true;
    bool m_eventos = true;
    QString m_clienteEntrada;
    QString m_huella;  // what the boxes held when shown, to tell a change
    QComboBox* m_tecnico = nullptr;
    QLineEdit* m_fecha = nullptr;
    QComboBox* m_horaIni = nullptr;
    QComboBox* m_duracion = nullptr;
    QComboBox* m_horaFin = nullptr;
    QLabel* m_pestana[2] = {nullptr, nullptr};
    QStackedWidget* m_paginas = nullptr;
    QComboBox* m_clienteB = nullptr;
    QLineEdit* m_telefonoB = nullptr;
    QLineEdit* m_motivo = nullptr;
    QComboBox* m_cliente = nullptr;
    QLineEdit* m_nif = nullptr;
    QLineEdit* m_calle = nullptr;
    QLineEdit* m_poblacion = nullptr;
    QLineEdit* m_provincia = nullptr;
    QLineEdit* m_cpostal = nullptr;
    QLineEdit* m_tfno = nullptr;
    QPushButton* m_eliminar = nullptr;
};
