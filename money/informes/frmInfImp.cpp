/*
 * Shows the taxes of a period in two halves, issued invoices above and purchases below, each with
 * a grid and four sums. Muestra loads the lists and calculates when the window is first opened;
 * later Recalcula checks the dates and Calcula_Impuestos sends the filters to informes::impuestos
 * and spreads the answer over the grids, the labels, m_impresos and m_lados. Printing works from
 * those two stored copies, exporting from the grids. In the paired arrays index 0 is sales and
 * index 1 purchases.
 */
#include "money/informes/frmInfImp.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "money/marco_consulta.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/informes/impuestos_periodo.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Object names of the sum labels, by side and then in the order base, first tax, second tax,
// total. Calcula_Impuestos fills the labels by the same positions, so both orders must change
// together.
const char* const kSumas[2][4] = {{"lblBaseFact", "lblIvaFact", "lblRecFact", "lblTotFact"},
                                  {"lblBaseCompras", "lblIvaCompras", "lblRecCompras", "lblTotCompras"}};

}  // namespace

frmInfImp::frmInfImp(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmInfImp"));
    setWindowTitle(QStringLiteral("Impuestos Repercutidos y Soportados"));
    aspectoFichas::fondo(this);
    using aspectoFichas::etiqueta;
    m_cmbSerie = aspectoFichas::comboSimple(this, "cmbSerie");
    m_cmbSerie->setEditable(false);
    m_label7 = etiqueta(this, QStringLiteral("Serie:"), m_cmbSerie);
    m_label7->setObjectName(QStringLiteral("Label7"));
    m_cmbCliente = aspectoFichas::comboEditable(this, "cmbCliente");
    m_cmbProveedor = aspectoFichas::comboEditable(this, "cmbProveedor");
    m_fechas = marco::fechas(this, QStringLiteral("&Fecha Inicial:"), QStringLiteral("F&echa Final: "));
    auto* filtros = new QGridLayout;
    filtros->addWidget(etiqueta(this, QStringLiteral("&Cliente:"), m_cmbCliente), 0, 0);
    filtros->addWidget(m_cmbCliente, 0, 1);
    filtros->addWidget(m_label7, 0, 2);
    filtros->addWidget(m_cmbSerie, 0, 3);
    filtros->addWidget(etiqueta(this, QStringLiteral("&Proveedor:"), m_cmbProveedor), 1, 0);
    filtros->addWidget(m_cmbProveedor, 1, 1);
    filtros->addLayout(m_fechas.fila, 2, 0, 1, 4);
    filtros->setColumnStretch(1, 1);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    for (int lado = 0; lado < 2; ++lado) {
        auto* g = new Rejilla(this);
        g->setObjectName(lado == 0 ? QStringLiteral("Grid1") : QStringLiteral("Grid2"));
        g->setMinimumSize(aspectoFichas::px(13500), aspectoFichas::px(2000));
        (lado == 0 ? m_grid1 : m_grid2) = g;
        todo->addWidget(etiqueta(this, lado == 0 ? QStringLiteral("Facturas emitidas:")
                                                 : QStringLiteral("Compras realizadas:")));
        todo->addWidget(g, 1);
        auto* fila = new QHBoxLayout;
        fila->addStretch(1);
        for (int i = 0; i < 4; ++i) {
            m_sumas[lado][i] = marco::suma(this, kSumas[lado][i]);
            m_sumas[lado][i]->setMinimumWidth(aspectoFichas::px(1200));
            fila->addWidget(m_sumas[lado][i]);
        }
        todo->addLayout(fila);
    }
    todo->addLayout(marco::botones(this, "Command1", "Command3", "Command8", "Command2",
                                           {[this] { Recalcula(); }, [this] { Imprime_Informe(); }, [this] { Exporta(); }}));
    // Enter: client, supplier, start date, end date, which fills.
    connect(m_fechas.fin, &QLineEdit::returnPressed, this, &frmInfImp::Recalcula);
    // Each call links one pair, so every link starts where the previous one ended. The series
    // comes last for Tab although it stands in the top row.
    setTabOrder(m_cmbCliente, m_cmbProveedor);
    setTabOrder(m_cmbProveedor, m_fechas.inicio);
    setTabOrder(m_fechas.inicio, m_fechas.fin);
    setTabOrder(m_fechas.fin, m_cmbSerie);
    // The titles need the names before the grids are prepared. Muestra replaces them later, and
    // the calculation that follows prepares the grids again with the new ones.
    m_nombres = Basico::Nombres_Impuestos;
    Prepara_Rejillas();
}

void frmInfImp::Muestra() {
    frmInfImp& w = ui::ventana<frmInfImp>();
    // Only the first showing of this window object loads and calculates. Later calls keep the
    // filters and figures as they were and just present the window.
    if (!w.m_cargada) {
        w.m_cargada = true;
        // Qt stacks override cursors, so the set and restore inside Calcula_Impuestos leave this
        // one in force until its own restore below.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The names of orvi.ini title the tax columns; the program's own
        // taxes stay as they are.
        w.m_nombres = Basico::Nombres_Impuestos_Fichero();
        // The dates and lists must be in place before the calculation, which reads its filters
        // straight from the boxes.
        marco::mesEnCurso(w.m_fechas);
        w.Carga_Listas();
        w.Calcula_Impuestos();
        QApplication::restoreOverrideCursor();
    }
    aspectoFichas::presenta(&w);
    w.m_cmbCliente->setFocus();
}

// Enter in the end date is kept out of the move to the next field, because there it starts
// Recalcula through the connection made in the constructor.
bool frmInfImp::enterPasaDeCampo(QWidget* campo) const {
    return campo != m_fechas.fin && ui::ConTeclas::enterPasaDeCampo(campo);
}

void frmInfImp::Carga_Listas() {
    const informes::ListasImpuestos l = informes::listasImpuestos();
    for (auto [caja, lista] : {std::pair{m_cmbCliente, &l.clientes}, std::pair{m_cmbProveedor, &l.proveedores}}) {
        caja->clear();
        caja->addItems(*lista);
        // Adding items to an empty combo selects the first one. Clearing index and text leaves no
        // name chosen, and an empty name drops the name condition from the query, so all clients
        // or suppliers are included.
        caja->setCurrentIndex(-1);
        caja->setEditText(QString());
    }
    m_cmbSerie->clear();
    m_cmbSerie->addItems(l.series);
    // The default is a position in the list just added: with series A, B and C and only B marked,
    // it is 1. If several are marked, the last one wins.
    m_cmbSerie->setCurrentIndex(l.serieDefecto);
    // With a single series there is nothing to choose and the combo is hidden, but its current
    // text still filters the sales query.
    const bool varias = l.series.size() > 1;
    m_cmbSerie->setVisible(varias);
    m_label7->setVisible(varias);
}

// After an untitled first column, the titles follow the nine cells that leeLado writes for a row,
// so a change in one order needs the same in the other. Both sides share them: a purchase shows
// its supplier under the client title.
void frmInfImp::Prepara_Rejillas() {
    for (int lado = 0; lado < 2; ++lado)
        marco::preparaRejilla(lado == 0 ? *m_grid1 : *m_grid2, m_impresos[lado], {{QString(), 300},
                                           {QStringLiteral("Número"), 850},
                                           {QStringLiteral("Fecha"), 1500},
                                           {QStringLiteral("Base"), 1200},
                                           {m_nombres[1], 1200},
                                           {m_nombres[2], 1200},
                                           {QStringLiteral("Total:"), 1200},
                                           {QStringLiteral("Cliente"), 3000},
                                           {QStringLiteral("NIF"), 2000},
                                           {QStringLiteral("Domicilio"), 3000}});
}

// The running flag is tested first, so the date check is not even reached during a calculation.
// When the dates are refused, the previous figures stay in the grids.
void frmInfImp::Recalcula() {
    if (m_calculando || !marco::compruebaFechas(marco::ventana(marco::Consulta::InfImp), m_fechas.inicio, m_fechas.fin))
        return;
    Calcula_Impuestos();
    m_cmbCliente->setFocus();
}

void frmInfImp::Calcula_Impuestos() {
    if (m_calculando)
        return;
    m_calculando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    informes::FiltrosImpuestos f;
    f.serie = m_cmbSerie->currentText();
    f.cliente = m_cmbCliente->currentText();
    f.proveedor = m_cmbProveedor->currentText();
    f.periodo = marco::periodoDe(m_fechas);
    const informes::Impuestos r = informes::impuestos(f);
    Prepara_Rejillas();
    // Both sides are filled even after a failure: impuestos() then returns only the closing row
    // and zero sums for each, so no figures of an earlier query remain beside the error message.
    const informes::LadoImpuestos* lados[2] = {&r.facturas, &r.compras};
    for (int lado = 0; lado < 2; ++lado) {
        Rejilla& g = lado == 0 ? *m_grid1 : *m_grid2;
        marco::rellena(g, m_impresos[lado], lados[lado]->filas);
        // Number, date and amounts whole within the window's width: the
        // address, the client and the tax number give the room.
        g.ajustaAnchos({1, 2, 3, 4, 5, 6}, {9, 7, 8});
        // Sums of the amounts as displayed, not of the unrounded ones. With two decimals, a base
        // of 10.55 at 21 % gives 2.2155, shown as 2.22, and the row adds 12.77 to the total.
        const QString textos[4] = {lados[lado]->base, lados[lado]->impuesto1, lados[lado]->impuesto2,
                                   lados[lado]->total};
        for (int i = 0; i < 4; ++i)
            m_sumas[lado][i]->setText(textos[i]);
        // Copied because the pointers in lados refer to r, which ends with this method, while
        // lineaTotales needs the sums later for printing.
        m_lados[size_t(lado)] = *lados[lado];
    }
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    if (!r.resultado)
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso, ui::kTituloAtencion);
}

QString frmInfImp::lineaTotales(int lado) const {
    // The sums as computed, not as the labels happen to read.
    const informes::LadoImpuestos& s = m_lados[size_t(lado)];
    // Five blanks part the figures; the literal before the total carries its own. Sums 100, 21, 5
    // and 126 with taxes named A and B give "Base: 100     A: 21     B: 5     Total : 126".
    const QString cinco(5, u' ');
    return QStringLiteral("Base: ") + s.base + cinco + m_nombres[1] + QStringLiteral(": ") + s.impuesto1 + cinco +
           m_nombres[2] + QStringLiteral(": ") + s.impuesto2 + QStringLiteral("     Total : ") + s.total;
}

void frmInfImp::Imprime_Informe() {
    if (m_calculando)
        return;
    // Each table goes with the totals line of its own side, both stored by the same calculation,
    // so the printed rows and sums agree.
    marco::imprime(marco::ventana(marco::Consulta::InfImp), windowTitle(),
                   marco::paginaPeriodo({{QStringLiteral("Cliente: "), m_cmbCliente->currentText()},
                                         {QStringLiteral("Proveedor: "), m_cmbProveedor->currentText()},
                                         {QStringLiteral("Fecha Inicio: "), m_fechas.inicio->text()},
                                         {QStringLiteral("Fecha Fin: "), m_fechas.fin->text()}},
                                        {{QStringLiteral("Facturas emitidas"), m_impresos[0], {lineaTotales(0)}},
                                         {QStringLiteral("Compras realizadas"), m_impresos[1], {lineaTotales(1)}}}),
                   {m_grid1});
}

void frmInfImp::Exporta() {
    if (!m_calculando)
        marco::exporta(marco::ventana(marco::Consulta::InfImp), {m_grid1, m_grid2});
}
