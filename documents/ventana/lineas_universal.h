#pragma once
// The article lines of the document window: the entry row (code, concept,
// units, price, discount, total and the serial number below them when the
// article takes one) and the line grid over the document's lines. The row
// looks articles up (busqueda_articulo.h), keeps total and price in step
// (calculos_documento.h), and enters its line into the document
// (lineas_documento.h); the grid only shows the document's lines. A missing
// article is offered to the article card, and the article locator hands
// its choice back here.

#include "core/dialogos/localizador_receptor.h"
#include "documents/documento/busqueda_articulo.h"
#include "documents/ventana/estado_universal.h"
#include "masters/articulos/receptor_articulo.h"

#include <QObject>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Rejilla;

namespace documentos {
struct AnchosRejilla;
}

class LineasUniversal : public QObject, public ReceptorArticulo, public localizador::Receptor {
    Q_OBJECT
public:
    // What the lines ask of the window around them.
    struct Enlaces {
        std::function<void()> actualizaFinal;          // totals after a change of the lines
        std::function<double()> tasaImpuestos;         // the document's two rates together
        std::function<void()> finalizar;               // Enter in an empty ticket row
        std::function<void()> aObservaciones;          // Enter in an empty row of other kinds
        std::function<void()> rellenaClientes;         // after the article card closed
    };

    LineasUniversal(QWidget* ventana, documentos::EstadoUniversal& estado, Enlaces enlaces);
    ~LineasUniversal() override;

    // Entry row and grid laid out to the window's width; the grid's texts
    // cleared (the lines are shown again by muestraLineas).
    void Dimensiona_Rejilla(const documentos::AnchosRejilla& anchos);
    void Oculta_Serie_Articulo();
    void Muestra_Serie_Articulo();
    // The grid's bottom on the panel's top.
    void ajustaAlto(int arribaPanel);
    // The grid from the document's lines, the empty row last and current.
    void muestraLineas();

    void Limpia_Linea();
    void Calcula_Total_Linea();
    void Calcula_Precio();
    void Localiza_Articulo_Codigo();
    void Localiza_Articulo_Concepto();
    void Quita_Impuestos_Precio();
    // The entry row into the document: a new line, or back into the line
    // being edited.
    // False when a typed amount was refused (the message shown, the focus
    // on its box): nothing entered.
    bool Introduce_Linea();
    // Whether the row names an article the file lacks and the user agreed
    // to create it: the article card then opened for line `fila`.
    bool Comprueba_Articulo(int fila);
    // The new-line mode and an empty entry row (a new document).
    void reinicia();

    int Fila_Editada() const { return m_filaEditada; }
    Rejilla& Grid() const { return *m_grid; }

    QLineEdit* cmbCodigo = nullptr;
    QLineEdit* cmbConcepto = nullptr;
    QLabel* lblExists = nullptr;
    QPushButton* Command5 = nullptr;  // article locator
    QLineEdit* txtUds = nullptr;
    QLineEdit* txtPrecio = nullptr;
    QPushButton* Command8 = nullptr;  // price without taxes
    QLineEdit* txtDto = nullptr;
    QLineEdit* txtTotal_Linea = nullptr;
    QPushButton* Picture3 = nullptr;  // enter the line
    QLabel* lblSerie = nullptr;
    QLineEdit* txtSerie = nullptr;

    // ReceptorArticulo: the article card of a missing article.
    QString Nombre_Form() const override { return m_estado.Nombre_Form; }
    double unidadesLinea(int fila) const override;
    double descuentoLinea(int fila) const override;
    void recibeArticulo(int fila, const QString& codigo, const QString& precio, const QString& total) override;
    void tarjetaCerrada() override;
    // localizador::Receptor: the article locator's choice.
    void recibe(int mision, localizador::Via via, const localizador::Eleccion& eleccion) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    documentos::ContextoPrecio contexto() const;
    void aplica(const documentos::RellenoLinea& r);
    void abreLocalizador(const QString& concepto);
    void cambioCelda();
    void alFinal();
    void revisaPrecioCompra(const QString& codigo, const QString& precio);
    bool enter(QObject* caja);

    QWidget* m_ventana;
    documentos::EstadoUniversal& m_estado;
    Enlaces m_enlaces;
    Rejilla* m_grid = nullptr;
    QList<QLabel*> m_etiquetas;  // the entry row's captions
    int m_filaEditada = -1;
    bool m_clicRejilla = false;
    bool m_calculoActivo = true;
    bool m_pintando = false;
};
