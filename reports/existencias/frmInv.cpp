/*
 * Shows the articles in stock with their cost and value, narrowed by five filter boxes, and prints
 * or exports the list. Muestra stores the two options and, on the first showing only, loads the
 * name lists and computes; later calls just present the window. Calcula_Inventario appends to the
 * grid, so Prepara_Rejilla must have emptied it before, as the constructor and Recalcula do. The
 * result stays in m_resultado, from which the grid, the totals and the print are made. While
 * m_calculando is set, recomputing, printing and exporting do nothing.
 */
#include "reports/existencias/frmInv.h"

#include "core/basico/articulos.h"
#include "core/basico/listados.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/informe_impreso.h"
#include "money/marco_consulta.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/comun/tablas_nombres.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/teclas.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNombre = QStringLiteral("frmInv");

}  // namespace

frmInv::frmInv(QWidget* padre) : QWidget(padre) {
    setObjectName(kNombre);
    setWindowTitle(QStringLiteral("Inventario"));
    aspectoFichas::fondo(this);

    m_cmbConcepto = aspectoFichas::comboEditable(this, "cmbConcepto");
    m_cmbCodigo = aspectoFichas::comboEditable(this, "cmbCodigo");
    m_cmbMarca = aspectoFichas::comboEditable(this, "cmbMarca");
    m_cmbFamilia = aspectoFichas::comboEditable(this, "cmbFamilia");
    m_cmbProveedor = aspectoFichas::comboEditable(this, "cmbProveedor");
    // The code and concept lists come from the database as the user types.
    Basico::completaArticulos(m_cmbConcepto->lineEdit(), Basico::ListaArticulos::Conceptos);
    Basico::completaArticulos(m_cmbCodigo->lineEdit(), Basico::ListaArticulos::Codigos);

    auto* filtros = new QGridLayout;
    // The order here is the order of the rows on screen. The captions are plain char strings with
    // accents, so they are read as UTF-8 below; "&Código:" would come out garbled as Latin-1.
    const struct {
        const char* etiqueta;
        QComboBox* caja;
    } cajas[] = {{"Co&ncepto:", m_cmbConcepto}, {"&Código:", m_cmbCodigo}, {"&Marca:", m_cmbMarca},
                 {"&Familia:", m_cmbFamilia},   {"Pro&veedor:", m_cmbProveedor}};
    int n = 0;
    for (const auto& c : cajas) {
        filtros->addWidget(aspectoFichas::etiqueta(this, QString::fromUtf8(c.etiqueta), c.caja), n, 0);
        filtros->addWidget(c.caja, n, 1);
        ++n;
    }

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    // Wide enough for every column and the scroll bar: codes and values
    // are not cut.
    m_grid->setMinimumSize(aspectoFichas::px(300 + 1800 + 3000 + 1300 + 1300 + 1300) + 24, 300);

    m_lblUnidades = new QLabel(this);
    m_lblUnidades->setObjectName(QStringLiteral("lblUnidades"));
    m_lblTotal = new QLabel(this);
    m_lblTotal->setObjectName(QStringLiteral("lblTotal"));
    auto* totales = new QHBoxLayout;
    totales->addStretch(1);
    totales->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Unidades:")));
    totales->addWidget(m_lblUnidades);
    totales->addSpacing(24);
    totales->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Total:")));
    totales->addWidget(m_lblTotal);

    auto* recalcula = marco::boton(this, marco::Boton::Calcular, QStringLiteral("command3"));
    auto* imprime = marco::boton(this, marco::Boton::Imprimir, QStringLiteral("Command6"));
    auto* exporta = marco::boton(this, marco::Boton::Exportar, QStringLiteral("command8"));
    auto* cierra = marco::boton(this, marco::Boton::Cerrar, QStringLiteral("command5"));
    connect(recalcula, &QPushButton::clicked, this, &frmInv::Recalcula);
    connect(imprime, &QPushButton::clicked, this, &frmInv::Imprime_Listado);
    connect(exporta, &QPushButton::clicked, this, &frmInv::Exporta_Listado);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(m_grid, 1);
    todo->addLayout(totales);
    todo->addLayout(aspectoDialogo::filaBotones({recalcula, imprime, exporta, cierra}));
    // Enter released anywhere in the window recomputes (its press has
    // already moved the focus along the boxes).
    ui::enterAlSoltar(this, [this] { Recalcula(); });
    // Muestra goes straight to Calcula_Inventario on the first showing, so the grid must have its
    // columns by then.
    Prepara_Rejilla();
}

// The options are stored even when the window is already loaded. The list on screen does not
// change then; the next Recalcula is the one that uses them.
void frmInv::Muestra(bool todos, inventario::Orden orden) {
    frmInv& w = ui::ventana<frmInv>();
    w.boTodos = todos;
    w.Orden = orden;
    if (w.m_cargada) {
        aspectoFichas::presenta(&w);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Set before the work starts, so a second call that arrives meanwhile only presents the window
    // and does not load and compute again.
    w.m_cargada = true;
    w.m_banda = 1;
    w.Actualiza_Listas();
    aspectoFichas::presenta(&w);
    w.Calcula_Inventario();
    QApplication::restoreOverrideCursor();
}

// Fills the three name boxes from one opening of the database. If it does not open, the lists stay
// empty and the boxes can still be typed in.
void frmInv::Actualiza_Listas() {
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    const struct {
        QComboBox* caja;
        nombres::Tabla tabla;
        bool sinVacios;
    } listas[] = {{m_cmbMarca, nombres::Tabla::Marca, true},
                  {m_cmbFamilia, nombres::Tabla::Familia, true},
                  {m_cmbProveedor, nombres::Tabla::Proveedores, false}};
    for (const auto& l : listas) {
        l.caja->clear();
        if (v.estaAbierta())
            l.caja->addItems(nombres::lista(v, l.tabla, l.sinVacios).nombres);
        // A combo box selects its first entry when items are added to an empty one. Left so, the
        // first brand, family and supplier would act as filters nobody chose.
        l.caja->setCurrentIndex(-1);
        l.caja->setEditText(QString());
    }
}

// Grid and print both take their columns from here, so the headings agree. The cells of a row
// start at column 1, after the blank margin.
QList<grid::Columna> frmInv::columnas() {
    return {{QString(), 300},
            {QStringLiteral("Código"), 1800},
            {QStringLiteral("Concepto"), 3000},
            {QStringLiteral("Existencias"), 1300},
            {QStringLiteral("P. Coste"), 1300},
            {QStringLiteral("Total"), 1300}};
}

void frmInv::Prepara_Rejilla() {
    // The result goes together with the rows, so that a print cannot list what the grid no longer
    // shows.
    m_resultado = {};
    marco::preparaRejilla(*m_grid, columnas());
}

// The values are given by position: concept, code, brand, family, supplier. Two of them swapped
// would still compile, since they are all strings.
inventario::Filtros frmInv::filtros() const {
    return {m_cmbConcepto->currentText(), m_cmbCodigo->currentText(), m_cmbMarca->currentText(),
            m_cmbFamilia->currentText(), m_cmbProveedor->currentText()};
}

// Computes with the current filters and options, keeps the result and writes it into the grid and
// the two total labels.
void frmInv::Calcula_Inventario() {
    m_calculando = true;
    m_resultado = inventario::calcula(filtros(), Orden, boTodos);
    // A reference, to avoid copying a long list. m_resultado must therefore not be replaced until
    // this method ends.
    const inventario::Resultado& r = m_resultado;
    Rejilla& g = *m_grid;
    // The rows made at once and the view told once: a full list is
    // 100,000 rows.
    g.setRedraw(false);
    // Writing starts on the grid's last row, and as many rows are added as there are results. If
    // the grid has a title and one blank row, Rows() is 2: three results take rows 1 to 3, the
    // grid grows to 5 and row 4 stays blank.
    int fila = g.Rows() - 1;
    g.setRows(g.Rows() + int(r.filas.size()));
    for (const inventario::Fila& f : r.filas) {
        // Held in a local variable so that the cells live on while their views are being written.
        const inventario::Resultado::Celdas celdas = r.celdas(f);
        const auto vistas = celdas.vistas();
        g.escribeFila(fila, 1, vistas);
        marco::pintaBanda(g, fila, m_banda);
        ++fila;
    }
    g.setRedraw(true);
    m_unidades = r.textoUnidades();
    m_total = r.textoTotal();
    m_lblUnidades->setText(m_unidades);
    m_lblTotal->setText(m_total);
    // Selects the first article across its row, from column 5 back to column 1. With no results
    // the selection is left alone.
    if (g.Rows() > 2) {
        g.setRow(1);
        g.setCol(5);
        g.setColSel(1);
    }
    // Cleared before the notice below, so the guard covers the computation and not the time the
    // message stays open.
    m_calculando = false;
    if (!r.resultado)
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso);
}

void frmInv::Recalcula() {
    // A second run inside the first would reset m_resultado in Prepara_Rejilla while
    // Calcula_Inventario is still reading it.
    if (m_calculando)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Prepara_Rejilla();
    Calcula_Inventario();
    m_cmbConcepto->setFocus();
    QApplication::restoreOverrideCursor();
}

QString frmInv::unidades() const { return m_unidades; }
QString frmInv::total() const { return m_total; }

void frmInv::Imprime_Listado() {
    if (m_calculando)
        return;
    const marco::Ventana& datos = marco::ventana(marco::Consulta::Inv);
    marco::Pagina i;
    const inventario::Filtros f = filtros();
    const std::pair<const char*, QString> lineas[] = {{"Concepto: ", f.concepto},
                                                      {"Código: ", f.codigo},
                                                      {"Marca: ", f.marca},
                                                      {"Familia: ", f.familia},
                                                      {"Proveedor: ", f.proveedor}};
    for (const auto& [etiqueta, valor] : lineas)
        i.lineas += informe::filtro(QString::fromUtf8(etiqueta), valor);
    i.lineas += informe::blancas(2);
    // The texts of the printed table are made here from the computed numbers and last only for
    // this print.
    Basico::Tabla impreso{columnas(), {}};
    impreso.filas.reserve(m_resultado.filas.size());
    for (const inventario::Fila& fila : m_resultado.filas)
        impreso.filas.append(m_resultado.celdas(fila).textos());
    // One section: the table, then a closing line that joins both totals and is placed by the
    // margin of this query.
    i.secciones.append(
        {{},
         impreso,
         {{},
          informe::total(QStringLiteral("Unidades: ") + unidades() + QStringLiteral("        Total: ") + total(),
                         datos.margenTotales)}});
    marco::imprime(datos, windowTitle(), i, {m_grid});
}

void frmInv::Exporta_Listado() {
    // Stock, cost and value are written with a point: "2.125" is no 2125.
    if (!m_calculando)
        marco::exporta(marco::ventana(marco::Consulta::Inv), {m_grid});
}

// Enter may leave each of the boxes. The press moves the focus, the release runs Recalcula as
// connected in the constructor, and that puts the focus back in the concept box.
bool frmInv::enterPasaDeCampo(QWidget* campo) const {
    Q_UNUSED(campo);
    return true;
}

