#pragma once
// "Calendario": the date picker beside nearly every date box. It opens on
// the box's date (today when the box holds no date), shows one month from
// Monday, lets the user change month and year, and closes as soon as a day
// or "Hoy" is clicked. Esc, "Cancelar" and the close box leave the date as
// it was.
//
//     caja->setText(frmCalendar::Devuelve_Fecha(caja->text()));
//
// The window goes through ui::dialogos().modal("frmCalendar", ...): a test
// scripts the answer as the "dd/mm/yyyy" text, or an empty QVariant for a
// cancel, or acts on the window and answers its respuesta().

#include "core/dialogos/calendario.h"
#include "platform/ui/teclas.h"

#include <QDialog>
#include <QVariant>
#include <array>

class EtiquetaPulsable;
class QLabel;
class QPushButton;

class frmCalendar : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmCalendar(QWidget* padre = nullptr);

    // The date chosen as "dd/mm/yyyy", or the text unchanged when cancelled.
    static QString Devuelve_Fecha(const QString& Fecha_Entrada);
    // The same on a control with a text property (a text box): its text is
    // replaced by the date chosen, and left alone on a cancel.
    static void Fija_Fecha(QWidget* Objeto);
    // Shows the calendar on that date, modally, without a result.
    static void Entra(int Dia_Entrada, int Mes_Entrada, int Ano_Entrada);

    // What the modal display answers: the date text, or nothing when
    // cancelled.
    QVariant respuesta() const;
    const calendario::Seleccion& seleccion() const { return m_sel; }
    bool cancelado() const { return m_cancelado; }

    // Presets the state and draws it (the opening step).
    void prepara(const calendario::Seleccion& s);

    // The window's events, also for tests.
    void pulsaDia(int celda);  // 1..42
    void pulsaMes(int mes);    // 1..12
    void pulsaFlecha(int indice);  // 0 previous year, 1 next year
    void pulsaHoy();
    void pulsaOk();

    EtiquetaPulsable* lblDia(int celda) const { return m_dias.at(celda); }
    EtiquetaPulsable* lblMes(int mes) const { return m_meses.at(mes); }
    QLabel* lblNombre(int c) const { return m_nombres.at(c); }
    QLabel* lblAno() const { return m_ano; }
    QPushButton* cmdHoy() const { return m_hoy; }
    QPushButton* CmdOk() const { return m_ok; }
    QPushButton* Command7() const { return m_cancelar; }

    void teclaAceptar() override {}
    bool enterPasaDeCampo(QWidget*) const override { return false; }

private:
    void dibujaMes();

    calendario::Seleccion m_sel;
    bool m_cancelado = true;
    std::array<EtiquetaPulsable*, 43> m_dias{};
    std::array<EtiquetaPulsable*, 13> m_meses{};
    std::array<QLabel*, 8> m_nombres{};
    std::array<EtiquetaPulsable*, 2> m_flechas{};
    QLabel* m_ano = nullptr;
    QPushButton* m_hoy = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancelar = nullptr;
};
