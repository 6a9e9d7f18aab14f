#pragma once
// "Movimientos de artículos": the movements of existencias::movimientos::calcula in two
// grids, out ("&Salidas:") above and in ("&Entradas:") below, each with its
// four totals, and their print as one listing. The article locator hands
// its choice back into the article box.

#include "core/basico/listados.h"
#include "core/dialogos/localizador_receptor.h"
#include "platform/ui/teclas.h"
#include "reports/existencias/movimientos.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class Rejilla;

class frmMovArt : public QWidget, public ui::ConTeclas, public localizador::Receptor {
    Q_OBJECT
public:
    explicit frmMovArt(QWidget* padre = nullptr);

    // Opens (or resets) the window: default dates, an empty article box,
    // the grids with their title rows only.
    static void Entrar();

    void Calcula_Movimientos();
    void Imprime_Movimientos();

    const Rejilla& rejilla(int i) const { return *m_grid[i]; }
    // "Uds. Base Iva Importe" of grid i, as the labels show them.
    QStringList totales(int i) const;

    void recibe(int mision, localizador::Via via, const localizador::Eleccion& eleccion) override;

private:
    void Prepara_Rejillas();
    void Llena(int i, const existencias::movimientos::Lista& lista);

    QLineEdit* m_txtFechaIni = nullptr;
    QLineEdit* m_txtFechaFin = nullptr;
    QComboBox* m_cmbConcepto = nullptr;
    Rejilla* m_grid[2] = {};
    Basico::Tabla m_impresos[2];  // what the grids show, for the print
    QLabel* m_totales[2][4] = {};
    QString m_sumas[2][4];  // the last computation's totals, shown and printed
};
