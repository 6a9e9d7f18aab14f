#pragma once
// The repair-order statistics windows: "Estadística de aparatos"
// (frmEstAp), "Listado de reparaciones efectuadas" (frmReps) and "Listado
// de horas de mano de obra realizadas" (frmHoras). Each shows what its
// computation (estadisticas_taller.h) answers; the list stays until the
// next computation.

#include "core/dialogos/localizador_receptor.h"
#include "platform/ui/teclas.h"
#include "reports/estadisticas/marco_estadisticas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class Rejilla;

class frmEstAp : public QWidget, public ui::ConTeclas, public localizador::Receptor {
    Q_OBJECT
public:
    explicit frmEstAp(QWidget* padre = nullptr);
    static void Entrar();

    void Calcula_Estadistica();
    void Imprime_Listado();
    void Exporta();
    void recibe(int mision, localizador::Via via, const localizador::Eleccion& eleccion) override;

    const Rejilla& rejilla() const { return *m_grid; }

private:
    void Prepara_Rejilla();

    bool m_calculando = false;
    marco::Fechas m_fechas;
    QComboBox* m_cmbTecnico = nullptr;
    QComboBox* m_cmbClientes = nullptr;
    QLabel* m_label5 = nullptr;
    Rejilla* m_grid = nullptr;
    Basico::Tabla m_impreso;  // what the grid shows, for the print
    QLabel* m_lblCantidad = nullptr;
    QLabel* m_lblTotBase = nullptr;
    // The totals of the last computation, shown and printed.
    QString m_cantidad = QStringLiteral("0");
    QString m_base = QStringLiteral("0.00");
};

// frmReps and frmHoras: dates, the technician list, one grid and two
// totals; they differ in their grid and computation.
class frmListadoTecnicos : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    enum class Clase { Reparaciones, Horas };
    frmListadoTecnicos(Clase clase, QWidget* padre);

    void Calcula();
    void Imprime_Listado();
    const Rejilla& rejilla() const { return *m_grid; }
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    void Entra();

private:
    void Prepara_Rejilla();

    Clase m_clase;
    bool m_calculando = false;
    marco::Fechas m_fechas;
    QComboBox* m_cmbTecnico = nullptr;
    Rejilla* m_grid = nullptr;
    Basico::Tabla m_impreso;  // what the grid shows, for the print
    QLabel* m_label11 = nullptr;
    QLabel* m_label8 = nullptr;
    // The totals of the last computation (repairs or hours), shown and printed.
    QString m_cantidad = QStringLiteral("0");
    QString m_base = QStringLiteral("0.00");
};

class frmReps : public frmListadoTecnicos {
    Q_OBJECT
public:
    explicit frmReps(QWidget* padre = nullptr) : frmListadoTecnicos(Clase::Reparaciones, padre) {}
    static void Entrar();
};

class frmHoras : public frmListadoTecnicos {
    Q_OBJECT
public:
    explicit frmHoras(QWidget* padre = nullptr) : frmListadoTecnicos(Clase::Horas, padre) {}
    static void Entrar();
};
