#pragma once
// The statistics of the articles and labour of a period's documents, in two
// grids with their totals; print and export of the article grid. One window
// class, two kinds that differ only in their filter panel and what it feeds
// the computation:
// - frmEst, the document statistics of one kind ("Estadística de
//   Facturas", ...): for every client (supplier, for purchases) or one;
// - frmEstArts, "Estadística de artículos vendidos": the tickets, delivery
//   notes, invoices and repair orders, each sale once, with client, seller
//   and article filters.

#include "platform/ui/teclas.h"
#include "reports/estadisticas/acumulados.h"
#include "reports/estadisticas/estadisticas_documentos.h"
#include "reports/estadisticas/marco_estadisticas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class Rejilla;

class VentanaEstadistica : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    enum class Clase { Documentos, Articulos };

    QString Nombre_Form;  // the document kind ("Facturas", "Compras", ...); empty for the article sales
    QString Tipo_Envio;

    void Calcula_Estadistica();
    void Recalcula();  // the date check, then the computation
    void Reordena();   // a sort option: the last result again, nothing read
    void Imprime();
    void Exporta();

    // The article sales' filters as the boxes hold them.
    estadisticas::FiltrosVentas filtros() const;
    const Rejilla& rejilla() const { return *m_grid; }
    const Rejilla& rejillaObra() const { return *m_grid2; }
    QString etiqueta(const char* nombre) const;

protected:
    VentanaEstadistica(Clase clase, QWidget* padre);

    // The lists of the filter boxes (the kind's clients or suppliers).
    void Carga_Nombres();
    void Prepara_Rejillas();
    void muestraCalculada();  // the window shown, its month computed at once

    bool m_cargada = false;
    QLabel* m_label7 = nullptr;

private:
    // The filter panel of the kind, in the window's top grid.
    void panelDocumentos(class QGridLayout* filtros);
    void panelArticulos(class QGridLayout* filtros);
    void Rellena_Rejillas();
    bool articulos() const { return m_clase == Clase::Articulos; }
    // The captions of the kind, on the window and on the page.
    QString rotuloNombre() const;    // "&Cliente:", "&Proveedor:" for purchases
    QString rotuloUnidades() const;  // "Unidades Vendidas:", "Unidades Compradas: "

    const Clase m_clase;
    bool m_calculando = false;
    int m_banda = 1;
    estadisticas::Acumulados m_acumulados;
    estadisticas::Totales m_totales;  // of the last computation
    marco::Fechas m_fechas;
    QLabel* m_label3 = nullptr;
    QComboBox* m_cmbClientes = nullptr;
    // The article sales' own filters.
    QComboBox* m_cmbDependiente = nullptr;
    QLineEdit* m_concepto = nullptr;
    QComboBox* m_marca = nullptr;
    QComboBox* m_familia = nullptr;
    QComboBox* m_proveedor = nullptr;
    QRadioButton* m_optCantidad = nullptr;
    QRadioButton* m_optConcepto = nullptr;
    Rejilla* m_grid = nullptr;
    Rejilla* m_grid2 = nullptr;
    Basico::Tabla m_impresos[2];  // what the grids show, for the print
    QLabel* m_lblUnidades = nullptr;
    QLabel* m_lblMedia = nullptr;
    QLabel* m_label11 = nullptr;
    QLabel* m_label8 = nullptr;
    QLabel* m_lblTotal = nullptr;
};

class frmEst : public VentanaEstadistica {
public:
    explicit frmEst(QWidget* padre = nullptr) : VentanaEstadistica(Clase::Documentos, padre) {}

    // The opener: kind, "F" or "", and title. A first opening (or one for
    // another kind) loads the names and computes the current month.
    static void Muestra(const QString& tipo, const QString& tipoEnvio, const QString& titulo);
};

class frmEstArts : public VentanaEstadistica {
public:
    explicit frmEstArts(QWidget* padre = nullptr) : VentanaEstadistica(Clase::Articulos, padre) {}

    // The opener: the caption; the first opening loads the lists and
    // computes the current month.
    static void Muestra();
};
