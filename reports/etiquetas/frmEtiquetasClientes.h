#pragma once
// The window "Impresión de etiquetas" of client address labels: the
// clients the client locator found (one label each), their quantities
// edited row by row or all at once (the article labels' row editing), the
// label type, its settings window, and the print
// (impresionEtiquetasClientes::imprime). A child window, not modal.
//
// Each row keeps the client's code in the grid's hidden column 3, so a
// label finds its own client even among clients of one name.

#include "platform/ui/teclas.h"
#include "reports/etiquetas/edicion_filas.h"
#include "reports/etiquetas/filas_etiquetas.h"
#include "reports/etiquetas/impresion_etiquetas_clientes.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;
class Rejilla;

class frmEtiquetasClientes : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmEtiquetasClientes(QWidget* padre = nullptr);

    // From the client locator's grid (row 0 titles, code in column 1, name
    // in 2): one label each. Makes the missing settings files from their
    // models first.
    static frmEtiquetasClientes& Entrar(const Rejilla& oGrid);
    // From rows 0 to the last but one of another grid, its columns 1 to 3
    // as they stand (name, quantity and the hidden column, read as the code).
    static frmEtiquetasClientes& Entrar_Compras(const Rejilla& oGrid);
    // The open window, or nullptr.
    static frmEtiquetasClientes* abierta();

    // Prints every label of the grid with the type chosen in the window.
    impresionEtiquetasClientes::Resultado Imprimir();
    // The type chosen: 1 or 2.
    int tipo() const;
    void eligeTipo(int tipo);

    const QList<filasEtiquetas::Fila>& filas() const { return m_filas; }
    int seleccionada() const { return m_seleccionada; }

    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abre(QList<filasEtiquetas::Fila> filas);
    void Prepara_Rejilla();
    void Asigna_Cantidad_Linea();
    void Asigna_Cantidad_Defecto();
    void pulsaFila(int fila);
    edicionFilas::Edicion edicion();

    QList<filasEtiquetas::Fila> m_filas;
    int m_seleccionada = -1;
    QLabel* m_txtConcepto = nullptr;
    QLineEdit* m_txtCantidad = nullptr;
    QLineEdit* m_txtDefecto = nullptr;
    QRadioButton* m_tipo[2] = {};
    Rejilla* m_grid = nullptr;
};
