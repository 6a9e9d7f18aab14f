#pragma once
// "Declaración de operaciones con terceros": the clients or suppliers whose
// invoiced bases of a year lie between two amounts, on the period report
// frame.

#include "money/marco_consulta.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class Rejilla;

class frmDec347 : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmDec347(QWidget* padre = nullptr);
    // Every box to its opening value, the current year computed, shown.
    static void Entrar();

    void Calcula_Operaciones();
    void Imprime();
    void Exporta();
    const Rejilla& rejilla() const { return *m_grid; }

    bool enterPasaDeCampo(QWidget* campo) const override;

private:
    void Fija_Valores_Defecto();
    void Prepara_Rejilla();

    bool m_calculando = false;
    marco::Fechas m_fechas;
    QLineEdit* m_txtImpMin = nullptr;
    QLineEdit* m_txtImpMax = nullptr;
    QComboBox* m_cmbTipo = nullptr;
    Rejilla* m_grid = nullptr;
    Basico::Tabla m_impreso;  // what the grid shows, for the print
};
