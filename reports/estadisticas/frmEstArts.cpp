/*
 * Builds and runs a window that sums up sold articles and labour over a period. The filter boxes
 * are gathered into one filter record, the statistics module computes from it, and the result is
 * kept in m_acumulados, from which the totals and both grids are filled. Changing the sort option
 * only refills the grids from that kept result, while a new computation replaces it. Printing and
 * exporting work from the filled article grid, so they need a computation first; the first opening
 * runs one. The flag m_calculando turns away recalculating, printing and exporting while a
 * computation is under way.
 */
#include "reports/estadisticas/frmEstArts.h"

#include "core/basico/estado.h"
#include "core/basico/exporta.h"
#include "core/basico/listados.h"
#include "core/datos/avisos_principal.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/ventana_consulta.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/teclas.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Serves both as the window's object name and as the key under which Imprime looks up its print
// settings. Imprime dereferences that lookup directly, so an entry under this exact name has to
// exist.
const QString kNombreEstArts = QStringLiteral("frmEstArts");

}  // namespace

// Creates every widget before the layouts and connections that use them, and prepares the empty
// grids last. No data is read here: Muestra fills the lists and starts the first computation.
frmEstArts::frmEstArts(QWidget* padre) : QWidget(padre) {
    setObjectName(kNombreEstArts);
    setWindowTitle(QStringLiteral("Estadísticas de Artículos vendidos"));
    aspectoFichas::fondo(this);
    using aspectoFichas::etiqueta;
    m_cmbClientes = aspectoFichas::comboEditable(this, "cmbClientes");
    m_label3 = etiqueta(this, QStringLiteral("&Cliente:"), m_cmbClientes);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_cmbDependiente = aspectoFichas::comboEditable(this, "cmbDependiente");
    m_concepto = aspectoFichas::caja(this, "concepto", 255);
    m_marca = aspectoFichas::comboEditable(this, "marca");
    m_familia = aspectoFichas::comboEditable(this, "familia");
    m_proveedor = aspectoFichas::comboEditable(this, "proveedor");
    m_fechas = marcoEstadisticas::fechas(this, QStringLiteral("Fecha &Inicial"), QStringLiteral("F&echa Final: "));
    m_optCantidad = new QRadioButton(QStringLiteral("Cantidad"), this);
    m_optCantidad->setObjectName(QStringLiteral("optCantidad"));
    m_optConcepto = new QRadioButton(QStringLiteral("Concepto"), this);
    m_optConcepto->setObjectName(QStringLiteral("optConcepto"));
    m_optCantidad->setChecked(true);
    auto* orden = new QGroupBox(QStringLiteral("Ordenar por:"), this);
    auto* ordenFila = new QHBoxLayout(orden);
    ordenFila->addWidget(m_optConcepto);
    ordenFila->addWidget(m_optCantidad);
    // The clicked signal comes from the user's action and not from setChecked, so the default set
    // above triggers no refill. With toggled, one change of option would fire for both buttons and
    // fill the grids twice.
    connect(m_optCantidad, &QRadioButton::clicked, this, &frmEstArts::Reordena);
    connect(m_optConcepto, &QRadioButton::clicked, this, &frmEstArts::Reordena);

    // Created without a parent; adding it to the window's main layout further down hands over its
    // ownership.
    auto* filtros = new QGridLayout;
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
    filtros->addWidget(orden, 4, 0, 1, 4);

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(640, 200);
    m_grid2 = new Rejilla(this);
    m_grid2->setObjectName(QStringLiteral("Grid2"));
    m_grid2->setMinimumSize(480, 110);
    m_lblUnidades = marcoEstadisticas::rotulo(this, "lblUnidades");
    m_lblMedia = marcoEstadisticas::rotulo(this, "lblMedia");
    m_label11 = marcoEstadisticas::rotulo(this, "Label11");
    m_label8 = marcoEstadisticas::rotulo(this, "Label8");
    m_lblTotal = marcoEstadisticas::rotulo(this, "lblTotal");
    // Lays out one totals row: caption and value at the left, a stretch, then caption and value at
    // the right. The value labels are passed in because Calcula_Estadistica rewrites their text
    // later.
    auto totales = [this](const QString& a, QLabel* va, const QString& b, QLabel* vb) {
        auto* f = new QHBoxLayout;
        f->addWidget(aspectoFichas::etiqueta(this, a));
        f->addWidget(va);
        f->addStretch(1);
        f->addWidget(aspectoFichas::etiqueta(this, b));
        f->addWidget(vb);
        return f;
    };
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(etiqueta(this, QStringLiteral("Artículos y Material:")));
    // Stretch 2 here against 1 for the labour grid: of the extra height when the window grows, the
    // article grid gets twice as much.
    todo->addWidget(m_grid, 2);
    // m_lblMedia carries the article amount, not an average. In the labour row, m_label11 holds
    // the hours and m_label8 the amount.
    todo->addLayout(totales(QStringLiteral("Unidades Vendidas:"), m_lblUnidades, QStringLiteral("Total Artículos:"),
                            m_lblMedia));
    todo->addWidget(etiqueta(this, QStringLiteral("Mano de Obra:")));
    todo->addWidget(m_grid2, 1);
    todo->addLayout(totales(QStringLiteral("Horas Trabajadas:"), m_label11, QStringLiteral("Total Mano Obra:"), m_label8));
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(etiqueta(this, QStringLiteral("T O T A L :")));
    total->addWidget(m_lblTotal);
    todo->addLayout(total);
    auto* calcula = consulta::boton(this, consulta::Boton::Calcular, QStringLiteral("Command1"));
    auto* cierra = consulta::boton(this, consulta::Boton::Cerrar, QStringLiteral("Command2"));
    auto* imprime = consulta::boton(this, consulta::Boton::Imprimir, QStringLiteral("Command26"));
    auto* exporta = consulta::boton(this, consulta::Boton::Exportar, QStringLiteral("Command3"));
    connect(calcula, &QPushButton::clicked, this, &frmEstArts::Recalcula);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(imprime, &QPushButton::clicked, this, &frmEstArts::Imprime);
    connect(exporta, &QPushButton::clicked, this, &frmEstArts::Exporta);
    todo->addLayout(aspectoDialogo::filaBotones({calcula, imprime, exporta, cierra}));
    // Puts the two dates straight after the client in the tab chain, ahead of the other filters,
    // which were created before them.
    setTabOrder(m_cmbClientes, m_fechas.inicio);
    setTabOrder(m_fechas.inicio, m_fechas.fin);
    // Goes through Recalcula, as the calculate button does, so the dates are checked on this path
    // too.
    ui::enterAlSoltar(this, [this] { Recalcula(); });
    Prepara_Rejillas();
}

// The first opening loads the lists, sets the current month and computes. Later ones return early
// and just present the window, with its lists, filters and last result as they were.
void frmEstArts::Muestra() {
    frmEstArts& w = ui::ventana<frmEstArts>();
    w.Tipo_Envio.clear();
    w.setWindowTitle(QStringLiteral("Estadística de artículos vendidos"));
    if (w.m_cargada) {
        aspectoFichas::presenta(&w);
        return;
    }
    w.m_cargada = true;
    // Qt stacks override cursors. Calcula_Estadistica pushes and pops its own inside this one, so
    // each set needs exactly one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    using marcoEstadisticas::llena;
    using marcoEstadisticas::nombres;
    llena(w.m_cmbClientes, nombres(QStringLiteral("SELECT Nombre FROM Clientes ORDER BY Nombre")));
    llena(w.m_marca, nombres(QStringLiteral("SELECT nombre FROM marca ORDER BY nombre"), true));
    llena(w.m_familia, nombres(QStringLiteral("SELECT nombre FROM familia ORDER BY nombre"), true));
    llena(w.m_proveedor, nombres(QStringLiteral("SELECT Proveedor FROM Proveedores ORDER BY Proveedor")));
    llena(w.m_cmbDependiente, nombres(QStringLiteral("SELECT Nombre FROM Vendedores ORDER BY Nombre")));
    // The period must be set before the computation, because filtros() reads it from these boxes.
    marcoEstadisticas::mesEnCurso(w.m_fechas);
    // Presented before computing, so that Calcula_Estadistica finds the date box visible and can
    // give it the focus.
    aspectoFichas::presenta(&w);
    w.Calcula_Estadistica();
    QApplication::restoreOverrideCursor();
}

// Widths are in units of 15 per pixel. A grid 640 pixels wide gives 9600; less 6600 that leaves
// 3000, so 1000 for each of the three shared columns. Below 620 pixels the floor of 900 applies.
// The fixed columns add up to 6300, which leaves 300 spare.
void frmEstArts::Prepara_Rejillas() {
    // Brand, family and supplier share what the grid's width leaves.
    const int resto = std::max(900, (m_grid->width() * 15 - 6600) / 3);
    // Column positions matter elsewhere: Exporta names the amount by its index, 6 counting from
    // zero, so inserting or moving a column means changing it there too.
    marcoEstadisticas::preparaRejilla(*m_grid, {{QString(), 300},
                                                 {QStringLiteral("Cantidad"), 1000},
                                                 {QStringLiteral("Concepto"), 3500},
                                                 {QStringLiteral("Marca"), resto},
                                                 {QStringLiteral("Familia"), resto},
                                                 {QStringLiteral("Proveedor"), resto},
                                                 {QStringLiteral("Tot. B.Imp."), 1500}});
    marcoEstadisticas::preparaRejilla(*m_grid2, {{QString(), 300}, {QStringLiteral("Horas"), 1000},
                                                  {QStringLiteral("Concepto"), 4200},
                                                  {QStringLiteral("Base Imponible"), 1500}});
}

// The values are matched to the record's fields by position. Six texts stand in a row, so swapping
// two would still compile and filter by the wrong thing.
estadisticas::FiltrosVentas frmEstArts::filtros() const {
    return {m_cmbClientes->currentText(), m_cmbDependiente->currentText(), m_concepto->text(),
            m_marca->currentText(),       m_familia->currentText(),        m_proveedor->currentText(),
            marcoEstadisticas::periodo(m_fechas)};
}

// Does not check the dates itself: Recalcula does so beforehand, and Muestra sets them. The flag
// makes a nested call return at once.
void frmEstArts::Calcula_Estadistica() {
    if (m_calculando)
        return;
    m_calculando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const estadisticas::Documentos d = estadisticas::articulosVendidos(filtros());
    m_acumulados = d.acumulados;
    // The labels go by position and not in screen order: units, grand total, article amount,
    // hours, labour amount.
    marcoEstadisticas::muestraTotales({m_lblUnidades, m_lblTotal, m_lblMedia, m_label11, m_label8},
                                      estadisticas::totales(m_acumulados, Basico::Moneda_Trabajo));
    Rellena_Rejillas();
    if (m_fechas.inicio->isVisible())
        m_fechas.inicio->setFocus();
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    // Reported last, once the cursor and the flag are restored, so the message does not hold the
    // window in its busy state. Whatever was accumulated is already on display by then.
    if (!d.resultado)
        ui::dialogos().mensaje(d.resultado.completo(), ui::Icono::Aviso);
}

// Prepares the columns again on each fill, so the shared widths follow the grid's current size.
// The sort order is worked out separately and passed beside the data. Both grids follow the same
// option.
void frmEstArts::Rellena_Rejillas() {
    Prepara_Rejillas();
    const estadisticas::Orden o =
        m_optConcepto->isChecked() ? estadisticas::Orden::Concepto : estadisticas::Orden::Cantidad;
    // Only this grid receives the address of m_banda; being a member, whatever value the call
    // leaves there carries over to the next fill.
    marcoEstadisticas::rellenaArticulos(*m_grid, m_acumulados.articulos(),
                                        estadisticas::ordenArticulos(m_acumulados.articulos(), o), true, &m_banda);
    marcoEstadisticas::rellenaManoObra(*m_grid2, m_acumulados.manoObra(),
                                       estadisticas::ordenManoObra(m_acumulados.manoObra(), o), nullptr);
}

// The busy test comes first, so no date check runs in the middle of a computation. If the check
// fails, the previous result stays on screen.
void frmEstArts::Recalcula() {
    if (m_calculando || !marcoEstadisticas::compruebaFechas(m_fechas, false))
        return;
    Calcula_Estadistica();
}

// Leaves the totals alone, since they do not depend on the order. If the boxes do not hold dates,
// the grids stay as they are and the focus goes to the initial date.
void frmEstArts::Reordena() {
    if (!marcoEstadisticas::sonFechas(m_fechas)) {
        m_fechas.inicio->setFocus();
        return;
    }
    Rellena_Rejillas();
    m_fechas.inicio->setFocus();
}

void frmEstArts::Imprime() {
    if (m_calculando)
        return;
    const consulta::Impresion& datos = *consulta::impresion(kNombreEstArts);
    // Emitted before the printer is fetched, so directly connected slots have already run by then.
    emit avisosPrincipal::avisos().fijaImpresora();
    impresion::Impresora& imp = impresion::impresora();
    // Remembers the selected row, which is put back once the grid has been printed.
    const int fila = m_grid->Row();
    int pagina = 0;
    const QString titulo = consulta::tituloPagina(datos, windowTitle(), Basico::hoy());
    Basico::empiezaListado(pagina, titulo, {});
    imp.Print();
    marcoEstadisticas::imprimeFechas(QStringLiteral("Fecha Inicial: "), m_fechas.inicio->text(),
                                     QStringLiteral("Fecha Final: "), m_fechas.fin->text());
    imp.Print();
    if (!m_cmbClientes->currentText().isEmpty())
        marcoEstadisticas::imprimeEtiqueta(m_label3->text(), m_cmbClientes->currentText());
    imp.Print();
    // Empty filters are left out: with only a brand chosen, this block prints the single line
    // "Marca:". The blank lines around it are printed either way.
    const std::pair<QString, QString> lineas[] = {{QStringLiteral("Concepto:"), m_concepto->text()},
                                                  {QStringLiteral("Marca:"), m_marca->currentText()},
                                                  {QStringLiteral("Familia:"), m_familia->currentText()},
                                                  {QStringLiteral("Proveedor:"), m_proveedor->currentText()}};
    for (const auto& [etiqueta, texto] : lineas)
        if (!texto.isEmpty())
            marcoEstadisticas::imprimeEtiqueta(etiqueta, texto);
    imp.Print();
    imp.Print();
    Basico::Imprime_Rejilla(pagina, *m_grid, titulo);
    consulta::reponeSeleccion(*m_grid, fila);
    for (int i = 0; i < 4; ++i)
        imp.Print();
    // The units go in with their caption already joined, the two amounts as bare text. All three
    // come from the labels, so the page repeats the figures shown in the window.
    marcoEstadisticas::imprimeTotalesArticulos(QStringLiteral("Unidades Vendidas:") + m_lblUnidades->text(), m_lblMedia->text(), m_lblTotal->text(),
                                               datos.margenTotales);
    impresion::terminaDocumento(imp, QStringLiteral("la estadística"));
}

// Exports the article grid alone, and does nothing during a computation, when the grid may be only
// partly filled.
void frmEstArts::Exporta() {
    if (!m_calculando)
        Basico::Exporta_Rejilla(*m_grid, {6});  // the amount (units are written with ",")
}
