/*
 * Shows the profits report: two grids, sales above purchases, with their totals and the profit
 * underneath. The buttons and Enter in the end date lead to Recalcula(), which checks the dates
 * and calls Calcula_Beneficios(); that one fills the grids and keeps the result in m_ultimo and
 * m_impresos, from which the print is made. m_calculando bars a second calculation, a print or an
 * export while one is running.
 */
#include "money/informes/frmBen.h"

#include "money/marco_consulta.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/informes/beneficios.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmBen::frmBen(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmBen"));
    setWindowTitle(QStringLiteral("Informe de Beneficios"));
    aspectoFichas::fondo(this);
    using aspectoFichas::etiqueta;
    m_fechas = marco::fechas(this, QStringLiteral("&Fecha Inicial:"), QStringLiteral("F&echa Final:"));
    m_grid1 = new Rejilla(this);
    m_grid1->setObjectName(QStringLiteral("Grid1"));
    m_grid1->setMinimumSize(aspectoFichas::px(6855), aspectoFichas::px(2340));
    m_grid2 = new Rejilla(this);
    m_grid2->setObjectName(QStringLiteral("Grid2"));
    m_grid2->setMinimumSize(aspectoFichas::px(6855), aspectoFichas::px(1620));
    m_lblBaseFact = marco::suma(this, "lblBaseFact");
    m_lblBaseCompras = marco::suma(this, "lblBaseCompras");
    m_lblBeneficio = marco::suma(this, "lblBeneficio");
    // A label does not paint its own background by default; without this the highlight colour set
    // in the palette would not show.
    m_lblBeneficio->setAutoFillBackground(true);
    QPalette amarillo = m_lblBeneficio->palette();
    amarillo.setColor(QPalette::Window, QColor(ui::kColorResalte));
    m_lblBeneficio->setPalette(amarillo);
    // Gives the caption a text before the first calculation, in the same member that later holds
    // the computed one.
    m_ultimo.rotulo = QStringLiteral("Beneficio:");
    m_label3 = etiqueta(this, m_ultimo.rotulo);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* label5 = etiqueta(this, QStringLiteral("Ventas emitidas:"));
    label5->setObjectName(QStringLiteral("Label5"));
    auto* label6 = etiqueta(this, QStringLiteral("Compras realizadas:"));
    label6->setObjectName(QStringLiteral("Label6"));
    // This window's captions are Verdana 9 bold, not the cards' Tahoma.
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(9);
    verdana.setBold(true);
    for (QLabel* rotulo : {label5, label6, m_label3}) rotulo->setFont(verdana);

    // The stretch pushes the total to the right edge; a null caption leaves the value alone, as
    // under each grid.
    auto suma = [](QWidget* rotulo, QLabel* valor) {
        auto* f = new QHBoxLayout;
        f->addStretch(1);
        if (rotulo)
            f->addWidget(rotulo);
        f->addWidget(valor);
        return f;
    };
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(m_fechas.fila);
    todo->addWidget(label5);
    // Spare height is shared 3 to 2 between the sales and the purchases grid.
    todo->addWidget(m_grid1, 3);
    todo->addLayout(suma(nullptr, m_lblBaseFact));
    todo->addWidget(label6);
    todo->addWidget(m_grid2, 2);
    todo->addLayout(suma(nullptr, m_lblBaseCompras));
    todo->addLayout(suma(m_label3, m_lblBeneficio));
    todo->addLayout(marco::botones(this, "Command1", "Command3", "Command8", "Command2",
                                           {[this] { Recalcula(); }, [this] { Imprime_Informe(); }, [this] { Exporta(); }}));
    // Enter in the start date moves on; in the end date it fills.
    connect(m_fechas.fin, &QLineEdit::returnPressed, this, &frmBen::Recalcula);
    setTabOrder(m_fechas.inicio, m_fechas.fin);
    Prepara_Rejillas();
}

// The dates are set and the report computed just the first time for a given window; afterwards it
// is presented with the dates and rows it had.
void frmBen::Muestra() {
    frmBen& w = ui::ventana<frmBen>();
    if (!w.m_cargada) {
        w.m_cargada = true;
        // Calcula_Beneficios() sets a wait cursor of its own; Qt stacks override cursors, so each
        // needs its matching restore.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        marco::mesEnCurso(w.m_fechas);
        w.Calcula_Beneficios();
        QApplication::restoreOverrideCursor();
    }
    aspectoFichas::presenta(&w);
}

// Enter in the end date must not jump to the next field, as there it starts the calculation
// through returnPressed. Other fields follow the common rule.
bool frmBen::enterPasaDeCampo(QWidget* campo) const {
    return campo != m_fechas.fin && ui::ConTeclas::enterPasaDeCampo(campo);
}

void frmBen::Prepara_Rejillas() {
    for (Rejilla* g : {m_grid1, m_grid2}) {
        // Also the index into m_impresos: false is 0, the sales, and true is 1, the purchases.
        // Calcula_Beneficios() and Imprime_Informe() rely on the same order.
        const bool compras = g == m_grid2;
        marco::preparaRejilla(*g, m_impresos[compras], {{QString(), 300},
                                           {QStringLiteral("Número"), 850},
                                           {QStringLiteral("Fecha"), 1500},
                                           {compras ? QStringLiteral("Proveedor") : QStringLiteral("Cliente"), 2650},
                                           {compras ? QStringLiteral("Total") : QStringLiteral("Base"), 1200}});
    }
}

void frmBen::Recalcula() {
    // The running flag is tested first, so the date check is not even begun during a calculation.
    if (m_calculando || !marco::compruebaFechas(marco::ventana(marco::Consulta::Ben), m_fechas.inicio, m_fechas.fin))
        return;
    Calcula_Beneficios();
    m_fechas.inicio->setFocus();
}

void frmBen::Calcula_Beneficios() {
    if (m_calculando)
        return;
    // Set before any work and cleared at the end; an early return added between the two would
    // leave the window refusing to calculate, print or export.
    m_calculando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const informes::Beneficios b = informes::beneficios(marco::periodoDe(m_fechas));
    // Headings and columns are set up anew before filling, for the grids and their printed copies
    // together.
    Prepara_Rejillas();
    marco::rellena(*m_grid1, m_impresos[0], b.ventas);
    marco::rellena(*m_grid2, m_impresos[1], b.compras);
    m_lblBaseFact->setText(b.baseVentas);
    m_lblBaseCompras->setText(b.baseCompras);
    m_lblBeneficio->setText(b.beneficio);
    m_label3->setText(b.rotulo);
    // Kept for the print, which takes its totals from here instead of computing the report again.
    m_ultimo = b;
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    // Told last, once the cursor is back and the flag cleared, so the window is in order while the
    // message is open. After a failure the grids hold just their empty closing row.
    if (!b.resultado)
        ui::dialogos().mensaje(b.resultado.completo(), ui::Icono::Aviso, ui::kTituloAtencion);
}

void frmBen::Imprime_Informe() {
    if (m_calculando)
        return;
    // The sales block closes with its base; the purchases block closes with the profit, whose
    // caption already quotes both bases. The two blocks take their rows from m_impresos.
    marco::imprime(marco::ventana(marco::Consulta::Ben), windowTitle(),
                   marco::paginaPeriodo(
                       {{QStringLiteral("Fecha Inicio: "), m_fechas.inicio->text()},
                        {QStringLiteral("Fecha Fin: "), m_fechas.fin->text()}},
                       {{QStringLiteral("Facturas emitidas"), m_impresos[0], {QStringLiteral("Base: ") + m_ultimo.baseVentas}},
                        {QStringLiteral("Compras realizadas"), m_impresos[1],
                         {QString(), QString(), m_ultimo.rotulo + m_ultimo.beneficio}}}),
                   {m_grid1});
}

void frmBen::Exporta() {
    // Unlike the print, this hands over the two grids themselves.
    if (!m_calculando)
        marco::exporta(marco::ventana(marco::Consulta::Ben), {m_grid1, m_grid2});
}
