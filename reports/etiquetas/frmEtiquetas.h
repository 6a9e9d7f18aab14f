#pragma once
// The window "Impresión de etiquetas": the articles handed over by the
// article locator (one label each) or by a document (its lines, as many
// labels as units), their quantities edited row by row or all at once,
// the label configuration, the sheet cell to start at, and the print
// (impresionEtiquetas::imprime). A child window, not modal.

#include "documents/documento/documento.h"
#include "platform/ui/teclas.h"
#include "reports/etiquetas/edicion_filas.h"
#include "reports/etiquetas/filas_etiquetas.h"
#include "reports/etiquetas/impresion_etiquetas.h"
#include "reports/etiquetas/lista_etiquetas.h"

#include <QImage>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Rejilla;

class frmEtiquetas : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmEtiquetas(QWidget* padre = nullptr);

    // From the article locator's grid (row 0 titles, code in column 2,
    // concept in 3), one label each.
    static frmEtiquetas& Entrar(const Rejilla& oGrid);
    // From a document's lines: code, concept and units as shown.
    static frmEtiquetas& Entrar_Compras(const QList<documentos::LineaArticulo>& lineas);
    // The open window, or nullptr.
    static frmEtiquetas* abierta();

    // Prints every label of the grid from that sheet row and column (from 1)
    // with the configuration chosen in the list.
    impresionEtiquetas::Resultado Imprimir(int filaInicio, int columnaInicio);
    // Chooses the configuration of that number; false when the list has none.
    bool eligeConfiguracion(const QString& numero);
    // The print button: the configuration chosen and the two start boxes.
    void imprimeSegunCajas();

    // Reads lstEti.txt again into the configuration list, keeping the
    // chosen configuration when it is still there (after the list window
    // adds or deletes one).
    void recargaLista();

    // The old canvas form of the barcode: draws the code into `lienzo` at
    // its height (narrow bar = height / 40, at least 1 pixel), with the text
    // under it, and puts the image on the clipboard. A refused text draws
    // nothing. The printing draws the bars itself (dibujaCodigo).
    static void DrawBarcode(const QString& bc_string, QImage& obj);

    const QList<filasEtiquetas::Fila>& filas() const { return m_filas; }
    int seleccionada() const { return m_seleccionada; }
    const QList<listaEtiquetas::Entrada>& configuraciones() const { return m_lista; }

    void teclaCerrar() override;
    bool enterPasaDeCampo(QWidget* campo) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abre(QList<filasEtiquetas::Fila> filas);
    void Carga_Lista_Etiquetas();
    void Prepara_Rejilla();
    void Asigna_Cantidad();
    void Asigna_Cantidad_Todas();
    void pulsaFila(int fila);
    edicionFilas::Edicion edicion();

    QList<filasEtiquetas::Fila> m_filas;
    QList<listaEtiquetas::Entrada> m_lista;
    int m_seleccionada = -1;
    QLabel* m_txtCodigo = nullptr;
    QLabel* m_txtConcepto = nullptr;
    QLineEdit* m_txtCantidad = nullptr;
    QLineEdit* m_txtDefecto = nullptr;
    QLineEdit* m_txtXIni = nullptr;
    QLineEdit* m_txtYIni = nullptr;
    QComboBox* m_cmbLista = nullptr;
    Rejilla* m_grid = nullptr;
};
