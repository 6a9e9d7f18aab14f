#pragma once
// The document statistics of one kind ("Estadística de Facturas", ...): the
// articles and the labour of the documents of a period, for every client
// (supplier, for purchases) or one, in two grids with their totals; print
// and export of the article grid.

#include "platform/ui/teclas.h"
#include "reports/estadisticas/acumulados.h"
#include "reports/estadisticas/marco_estadisticas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QRadioButton;
class Rejilla;

class frmEst : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmEst(QWidget* padre = nullptr);

    // The opener: kind, "F" or "", and title. A first opening (or one for
    // another kind) loads the names and computes the current month.
    static void Muestra(const QString& tipo, const QString& tipoEnvio, const QString& titulo);

    QString Nombre_Form;
    QString Tipo_Envio;

    void Calcula_Estadistica();
    void Recalcula();  // the date check, then the computation
    void Reordena();   // a sort option: the last result again, nothing read
    void Imprime();
    void Exporta();

    const Rejilla& rejilla() const { return *m_grid; }
    const Rejilla& rejillaObra() const { return *m_grid2; }
    QString etiqueta(const char* nombre) const;

private:
    void Carga_Nombres();
    void Prepara_Rejillas();
    void Rellena_Rejillas();

    bool m_calculando = false;
    int m_banda = 1;
    estadisticas::Acumulados m_acumulados;
    marcoEstadisticas::Fechas m_fechas;
    QLabel* m_label3 = nullptr;
    QLabel* m_label7 = nullptr;
    QComboBox* m_cmbClientes = nullptr;
    QRadioButton* m_optCantidad = nullptr;
    QRadioButton* m_optConcepto = nullptr;
    Rejilla* m_grid = nullptr;
    Rejilla* m_grid2 = nullptr;
    QLabel* m_lblUnidades = nullptr;
    QLabel* m_lblMedia = nullptr;
    QLabel* m_label11 = nullptr;
    QLabel* m_label8 = nullptr;
    QLabel* m_lblTotal = nullptr;
};
