/*
 * Builds and runs the window of the document statistics (frmEst) and that of the article sales
 * (frmEstArts) from one shared class, with articulos() telling them apart. Muestra leads to
 * muestraCalculada, which loads the names, sets the current month and calls Calcula_Estadistica.
 * That stores the reading in m_acumulados and m_totales, and Rellena_Rejillas draws the grids from
 * there, so changing the order reads no files. Printing takes its totals from m_totales and its
 * columns from m_impresos. While m_calculando is set, recalculating, printing and exporting do
 * nothing.
 */
#include "reports/estadisticas/frmEst.h"

#include "core/basico/estado.h"
#include "core/basico/listados.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "money/marco_consulta.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/teclas.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Creates the widgets common to both windows and, for the article sales only, the seller, concept,
// brand, family and supplier filters. Any code that touches those five must first check
// articulos(), since the document window never creates them.
VentanaEstadistica::VentanaEstadistica(Clase clase, QWidget* padre) : QWidget(padre), m_clase(clase) {
    setObjectName(articulos() ? QStringLiteral("frmEstArts") : QStringLiteral("frmEst"));
    if (articulos())
        setWindowTitle(QStringLiteral("Estadísticas de Artículos vendidos"));
    aspectoFichas::fondo(this);
    m_cmbClientes = aspectoFichas::comboEditable(this, "cmbClientes");
    m_label3 = aspectoFichas::etiqueta(this, QStringLiteral("&Cliente:"), m_cmbClientes);
    m_label3->setObjectName(QStringLiteral("Label3"));
    if (articulos()) {
        // Before the dates: the focus goes through the filters first.
        m_cmbDependiente = aspectoFichas::comboEditable(this, "cmbDependiente");
        m_concepto = aspectoFichas::caja(this, "concepto", 255);
        m_marca = aspectoFichas::comboEditable(this, "marca");
        m_familia = aspectoFichas::comboEditable(this, "familia");
        m_proveedor = aspectoFichas::comboEditable(this, "proveedor");
    }
    m_fechas = articulos() ? marco::fechas(this, QStringLiteral("Fecha &Inicial"), QStringLiteral("F&echa Final: "))
                           : marco::fechas(this, QStringLiteral("Fecha &Inicial:"), QStringLiteral("F&echa Final:"));
    m_optCantidad = new QRadioButton(QStringLiteral("Cantidad"), this);
    m_optCantidad->setObjectName(QStringLiteral("optCantidad"));
    m_optConcepto = new QRadioButton(QStringLiteral("Concepto"), this);
    m_optConcepto->setObjectName(QStringLiteral("optConcepto"));
    // Quantity is the initial order in both windows, although the article sales place Concepto
    // first in the box.
    m_optCantidad->setChecked(true);
    auto* orden = new QGroupBox(QStringLiteral("Ordenar por:"), this);
    auto* ordenFila = new QHBoxLayout(orden);
    ordenFila->addWidget(articulos() ? m_optConcepto : m_optCantidad);
    ordenFila->addWidget(articulos() ? m_optCantidad : m_optConcepto);
    // `clicked` answers the user and not setChecked, so the line that checks the button above
    // cannot start a refill before the grids exist.
    connect(m_optCantidad, &QRadioButton::clicked, this, &VentanaEstadistica::Reordena);
    connect(m_optConcepto, &QRadioButton::clicked, this, &VentanaEstadistica::Reordena);

    auto* filtros = new QGridLayout;
    if (articulos())
        panelArticulos(filtros);
    else
        panelDocumentos(filtros);
    // Must come after the panel has been filled, because the counts give the next free row and the
    // full width: row 2 across 2 columns for the documents, row 4 across 4 for the articles.
    filtros->addWidget(orden, filtros->rowCount(), 0, 1, filtros->columnCount());

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(articulos() ? QSize(640, 200) : QSize(480, 180));
    m_grid2 = new Rejilla(this);
    m_grid2->setObjectName(QStringLiteral("Grid2"));
    m_grid2->setMinimumSize(articulos() ? QSize(480, 110) : QSize(480, 120));
    m_lblUnidades = marco::rotulo(this, "lblUnidades");
    m_lblMedia = marco::rotulo(this, "lblMedia");
    m_label11 = marco::rotulo(this, "Label11");
    m_label8 = marco::rotulo(this, "Label8");
    m_lblTotal = marco::rotulo(this, "lblTotal");
    // Kept as a member because Carga_Nombres rewrites the caption when the kind is purchases.
    m_label7 = aspectoFichas::etiqueta(this, QStringLiteral("Unidades Vendidas:"));
    m_label7->setObjectName(QStringLiteral("Label7"));

    // Makes one totals row: a caption and its figure at the left, another pair at the right. The
    // left caption comes as a label already made, so that m_label7 can be passed in; the right one
    // comes as plain text.
    auto totales = [this](QLabel* a, QLabel* va, const QString& tb, QLabel* vb) {
        auto* f = new QHBoxLayout;
        f->addWidget(a);
        f->addWidget(va);
        f->addStretch(1);
        f->addWidget(aspectoFichas::etiqueta(this, tb));
        f->addWidget(vb);
        return f;
    };
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Artículos y Material:")));
    todo->addWidget(m_grid, 2);
    todo->addLayout(totales(m_label7, m_lblUnidades, QStringLiteral("Total Artículos:"), m_lblMedia));
    todo->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Mano de Obra:")));
    todo->addWidget(m_grid2, 1);
    todo->addLayout(totales(aspectoFichas::etiqueta(this, QStringLiteral("Horas Trabajadas:")), m_label11,
                            QStringLiteral("Total Mano Obra:"), m_label8));
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("T O T A L :")));
    total->addWidget(m_lblTotal);
    todo->addLayout(total);

    auto* calcula = marco::boton(this, marco::Boton::Calcular, QStringLiteral("Command1"));
    auto* cierra = marco::boton(this, marco::Boton::Cerrar, QStringLiteral("Command2"));
    auto* imprime = marco::boton(this, marco::Boton::Imprimir, QStringLiteral("Command26"));
    auto* exporta = marco::boton(this, marco::Boton::Exportar, QStringLiteral("Command3"));
    connect(calcula, &QPushButton::clicked, this, &VentanaEstadistica::Recalcula);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(imprime, &QPushButton::clicked, this, &VentanaEstadistica::Imprime);
    connect(exporta, &QPushButton::clicked, this, &VentanaEstadistica::Exporta);
    todo->addLayout(aspectoDialogo::filaBotones({calcula, imprime, exporta, cierra}));
    setTabOrder(m_cmbClientes, m_fechas.inicio);
    setTabOrder(m_fechas.inicio, m_fechas.fin);
    ui::enterAlSoltar(this, [this] { Recalcula(); });
    // Needs both grids in place. It runs again when the window is shown and at each fill, as the
    // article columns depend on the grid's current width.
    Prepara_Rejillas();
}

void VentanaEstadistica::panelDocumentos(QGridLayout* filtros) {
    filtros->addWidget(m_label3, 0, 0);
    filtros->addWidget(m_cmbClientes, 0, 1);
    filtros->addLayout(m_fechas.fila, 1, 0, 1, 2);
}

void VentanaEstadistica::panelArticulos(QGridLayout* filtros) {
    using aspectoFichas::etiqueta;
    filtros->addWidget(m_label3, 0, 0);
    filtros->addWidget(m_cmbClientes, 0, 1);
    filtros->addWidget(etiqueta(this, QStringLiteral("&Dependiente:"), m_cmbDependiente), 0, 2);
    filtros->addWidget(m_cmbDependiente, 0, 3);
    filtros->addWidget(etiqueta(this, QStringLiteral("C&oncepto:"), m_concepto), 1, 0);
    filtros->addWidget(m_concepto, 1, 1);
    filtros->addWidget(etiqueta(this, QStringLiteral("&Marca:"), m_marca), 1, 2);
    filtros->addWidget(m_marca, 1, 3);
    filtros->addWidget(etiqueta(this, QStringLiteral("&Familia:"), m_familia), 2, 0);
    filtros->addWidget(m_familia, 2, 1);
    filtros->addWidget(etiqueta(this, QStringLiteral("Pro&veedor:"), m_proveedor), 2, 2);
    filtros->addWidget(m_proveedor, 2, 3);
    filtros->addLayout(m_fechas.fila, 3, 0, 1, 4);
}

// One window serves every kind of document, so its kind, filter and title are set again at each
// opening.
void frmEst::Muestra(const QString& tipo, const QString& tipoEnvio, const QString& titulo) {
    frmEst& w = ui::ventana<frmEst>();
    // Compared before the members are overwritten, and on both values: going from ("Alb", "") to
    // ("Alb", "F") keeps the kind but needs other figures. When neither changes, the window comes
    // back with the dates and results it had.
    const bool carga = w.Nombre_Form != tipo || w.Tipo_Envio != tipoEnvio;
    w.Tipo_Envio = tipoEnvio;
    w.Nombre_Form = tipo;
    w.setWindowTitle(titulo);
    if (carga)
        w.muestraCalculada();  // another kind: its names, its captions and its month, at once
    else
        aspectoFichas::presenta(&w);
}

// There is a single kind here, so a flag is enough: the first opening loads and calculates, and
// later ones only bring the window back as it was left.
void frmEstArts::Muestra() {
    frmEstArts& w = ui::ventana<frmEstArts>();
    w.Tipo_Envio.clear();
    w.setWindowTitle(QStringLiteral("Estadística de artículos vendidos"));
    if (w.m_cargada) {
        aspectoFichas::presenta(&w);
        return;
    }
    w.m_cargada = true;
    w.muestraCalculada();
}

// The order matters: the month must be in the date boxes before Calcula_Estadistica reads them,
// and the window is presented first so that the calculation can place the focus in it.
// Calcula_Estadistica pushes a wait cursor of its own; Qt stacks these, so each set needs its
// restore.
void VentanaEstadistica::muestraCalculada() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Carga_Nombres();
    Prepara_Rejillas();
    marco::mesEnCurso(m_fechas);
    aspectoFichas::presenta(this);
    Calcula_Estadistica();
    QApplication::restoreOverrideCursor();
}

// For purchases the client box holds suppliers instead. The name chosen still goes to the same
// condition on the Cliente column, whatever the kind.
void VentanaEstadistica::Carga_Nombres() {
    using marcoEstadisticas::llena;
    using marcoEstadisticas::nombres;
    const bool compras = Nombre_Form == QLatin1String("Compras");
    m_label3->setText(rotuloNombre());
    m_label7->setText(rotuloUnidades());
    llena(m_cmbClientes, nombres(compras ? QStringLiteral("SELECT Proveedor FROM Proveedores ORDER BY Proveedor")
                                         : QStringLiteral("SELECT Nombre FROM Clientes ORDER BY Nombre")));
    // The boxes filled below exist only in the article sales window.
    if (!articulos())
        return;
    llena(m_marca, nombres(QStringLiteral("SELECT nombre FROM marca ORDER BY nombre"), true));
    llena(m_familia, nombres(QStringLiteral("SELECT nombre FROM familia ORDER BY nombre"), true));
    llena(m_proveedor, nombres(QStringLiteral("SELECT Proveedor FROM Proveedores ORDER BY Proveedor")));
    llena(m_cmbDependiente, nombres(QStringLiteral("SELECT Nombre FROM Vendedores ORDER BY Nombre")));
}

// Sets the columns of both grids, with m_impresos[0] for the articles and m_impresos[1] for the
// labour. In the article sales, a grid 800 pixels wide gives 800 * 15 = 12000, less 6600 leaves
// 5400, so brand, family and supplier get 1800 each. Below 620 pixels the minimum of 900 applies.
// The fixed columns add up to 6300, which leaves 300 of the 6600 free.
void VentanaEstadistica::Prepara_Rejillas() {
    if (articulos()) {
        // Brand, family and supplier share what the grid's width leaves.
        const int resto = std::max(900, (m_grid->width() * 15 - 6600) / 3);
        marco::preparaRejilla(*m_grid, m_impresos[0], {{QString(), 300},
                                                     {QStringLiteral("Cantidad"), 1000},
                                                     {QStringLiteral("Concepto"), 3500},
                                                     {QStringLiteral("Marca"), resto},
                                                     {QStringLiteral("Familia"), resto},
                                                     {QStringLiteral("Proveedor"), resto},
                                                     {QStringLiteral("Tot. B.Imp."), 1500}});
    } else {
        marco::preparaRejilla(*m_grid, m_impresos[0], {{QString(), 300}, {QStringLiteral("Cantidad"), 1000},
                                                     {QStringLiteral("Concepto"), 4200},
                                                     {QStringLiteral("Base Imponible"), 1500}});
    }
    marco::preparaRejilla(*m_grid2, m_impresos[1], {{QString(), 300}, {QStringLiteral("Horas"), 1000},
                                                  {QStringLiteral("Concepto"), 4200},
                                                  {QStringLiteral("Base Imponible"), 1500}});
}

// The values are matched to the fields of FiltrosVentas by position. Six of them are texts, so
// reordering the struct would swap filters without any compile error.
estadisticas::FiltrosVentas VentanaEstadistica::filtros() const {
    if (!articulos())
        return {m_cmbClientes->currentText(), {}, {}, {}, {}, {}, marco::periodoDe(m_fechas)};
    return {m_cmbClientes->currentText(), m_cmbDependiente->currentText(), m_concepto->text(),
            m_marca->currentText(),       m_familia->currentText(),        m_proveedor->currentText(),
            marco::periodoDe(m_fechas)};
}

// Reads the figures for the boxes as they stand and redraws everything. It does not check the
// dates: Recalcula does so before calling it, and muestraCalculada has just set them.
void VentanaEstadistica::Calcula_Estadistica() {
    if (m_calculando)
        return;
    m_calculando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const estadisticas::Documentos d =
        articulos() ? estadisticas::articulosVendidos(filtros())
                    : estadisticas::documentos({Nombre_Form, Tipo_Envio, m_cmbClientes->currentText(),
                                                marco::periodoDe(m_fechas)});
    // A failed reading arrives with empty accumulations, so the grids and totals are emptied too
    // instead of keeping the previous figures.
    m_acumulados = d.acumulados;
    // Worked out once and kept, so the labels and the printed footer come from the same totals.
    m_totales = estadisticas::totales(m_acumulados, Basico::Moneda_Trabajo);
    marcoEstadisticas::muestraTotales({m_lblUnidades, m_lblTotal, m_lblMedia, m_label11, m_label8}, m_totales);
    Rellena_Rejillas();
    if (!articulos() || m_fechas.inicio->isVisible())
        m_fechas.inicio->setFocus();
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    // Reported last, once the flag is down and this function's cursor is removed, so the window
    // can work again by the time the message appears.
    if (!d.resultado)
        ui::dialogos().mensaje(d.resultado.completo(), ui::Icono::Aviso);
}

// Draws both grids from m_acumulados in the chosen order. It depends only on the last calculation,
// which is why Reordena can call it directly.
void VentanaEstadistica::Rellena_Rejillas() {
    Prepara_Rejillas();
    // The same order serves both grids: sorting by concept, for example, applies to the articles
    // and to the labour.
    const estadisticas::Orden o =
        m_optConcepto->isChecked() ? estadisticas::Orden::Concepto : estadisticas::Orden::Cantidad;
    marcoEstadisticas::rellenaArticulos(*m_grid, m_impresos[0], m_acumulados.articulos(),
                                        estadisticas::ordenArticulos(m_acumulados.articulos(), o), articulos(),
                                        &m_banda);
    // The article sales band their article rows only.
    marcoEstadisticas::rellenaManoObra(*m_grid2, m_impresos[1], m_acumulados.manoObra(),
                                       estadisticas::ordenManoObra(m_acumulados.manoObra(), o),
                                       articulos() ? nullptr : &m_banda);
}

// Runs a calculation asked for by the user. If the dates do not pass the check, nothing is read
// and the previous figures stay on screen.
void VentanaEstadistica::Recalcula() {
    if (m_calculando || !marco::compruebaFechas(marco::Comprobacion::Ambas, !articulos(), m_fechas.inicio, m_fechas.fin))
        return;
    Calcula_Estadistica();
}

// Redraws the last calculation in the other order. Dates edited since then have no effect on the
// figures until the user recalculates.
void VentanaEstadistica::Reordena() {
    // With an unreadable date the grids keep their former order, even though the clicked button is
    // already checked.
    if (!marco::sonFechas(m_fechas)) {
        m_fechas.inicio->setFocus();
        return;
    }
    Rellena_Rejillas();
    m_fechas.inicio->setFocus();
}

// Derived from the kind rather than read from the label, so the window and the printout get the
// same caption. Any kind other than "Compras", including the article sales, which set none, reads
// as clients.
QString VentanaEstadistica::rotuloNombre() const {
    return Nombre_Form == QLatin1String("Compras") ? QStringLiteral("&Proveedor:") : QStringLiteral("&Cliente:");
}

QString VentanaEstadistica::rotuloUnidades() const {
    return Nombre_Form == QLatin1String("Compras") ? QStringLiteral("Unidades Compradas: ")
                                                   : QStringLiteral("Unidades Vendidas:");
}

// Finds a label by its object name. A name that matches none gives an empty text, the same as a
// blank label, so renaming an object in the constructor goes unnoticed here.
QString VentanaEstadistica::etiqueta(const char* nombre) const {
    const auto* l = findChild<QLabel*>(QString::fromLatin1(nombre));
    return l ? l->text() : QString();
}

// Puts the page together from top to bottom: the dates, the client or supplier, the article
// filters where they exist, then the grids and the totals. Each default Linea among them is a
// blank line.
void VentanaEstadistica::Imprime() {
    if (m_calculando)
        return;
    const marco::Ventana& datos = marco::ventana(articulos() ? marco::Consulta::EstArts : marco::Consulta::Est);
    marco::Pagina i;
    i.lineas << informe::Linea{}
             << marcoEstadisticas::lineaFechas(QStringLiteral("Fecha Inicial: "), m_fechas.inicio->text(),
                                               QStringLiteral("Fecha Final: "), m_fechas.fin->text())
             << informe::Linea{};
    i.lineas += marcoEstadisticas::etiqueta(rotuloNombre(), m_cmbClientes->currentText());
    i.lineas << informe::Linea{};
    if (articulos()) {
        const std::pair<QString, QString> lineas[] = {{QStringLiteral("Concepto:"), m_concepto->text()},
                                                      {QStringLiteral("Marca:"), m_marca->currentText()},
                                                      {QStringLiteral("Familia:"), m_familia->currentText()},
                                                      {QStringLiteral("Proveedor:"), m_proveedor->currentText()}};
        for (const auto& [etiqueta, texto] : lineas)
            i.lineas += marcoEstadisticas::etiqueta(etiqueta, texto);
        i.lineas << informe::Linea{};
    }
    i.lineas << informe::Linea{};
    // The section uses the column set that Prepara_Rejillas and the fill worked with, so the
    // printout follows the grid.
    i.secciones.append({{}, m_impresos[0], informe::blancas(2)});
    if (!articulos())  // the article sales print their article grid only
        i.secciones.append({{}, m_impresos[1], {}});
    // The totals as computed, not as the labels happen to read.
    i.pie = informe::blancas(2);
    i.pie << marcoEstadisticas::totalesArticulos(rotuloUnidades() + m_totales.textoUnidades(),
                                                 m_totales.textoArticulos(), m_totales.textoTotal(), datos.margenTotales);
    // The grids listed must match the sections added above: one for the article sales, two for the
    // documents.
    marco::imprime(datos, windowTitle(), i, articulos() ? QList<Rejilla*>{m_grid} : QList<Rejilla*>{m_grid, m_grid2});
}

// Exports the article grid in both windows; the labour grid is not included.
void VentanaEstadistica::Exporta() {
    if (!m_calculando)
        marco::exporta(marco::ventana(articulos() ? marco::Consulta::EstArts : marco::Consulta::Est), {m_grid});
}
