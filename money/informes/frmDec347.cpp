/*
 * Lists the clients or suppliers whose invoicing over a period lies between two amounts. The
 * constructor builds the filter boxes and the grid; Entrar resets the filters, shows the window
 * and starts the first calculation. Calcula_Operaciones packs the boxes into a filter for
 * informes::terceros and hands the rows to the grid together with m_impreso, the copy that
 * printing uses, while exporting takes the grid itself. While m_calculando is set, calculating,
 * printing and exporting do nothing.
 */
#include "money/informes/frmDec347.h"

#include "core/datos/reloj.h"
#include "money/marco_consulta.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/informes/terceros.h"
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

frmDec347::frmDec347(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmDec347"));
    setWindowTitle(QStringLiteral("Declaración de operaciones con terceros"));
    aspectoFichas::fondo(this);
    using aspectoFichas::etiqueta;
    auto* aviso = etiqueta(this, QStringLiteral("Este informe muestra los clientes cuya facturación total se halle "
                                                "entre los intervalos de importes y fechas indicadas a continuación:"));
    aviso->setWordWrap(true);
    m_txtImpMin = aspectoFichas::caja(this, "txtImpMin", 20);
    m_txtImpMax = aspectoFichas::caja(this, "txtImpMax", 20);
    m_fechas = marco::fechas(this, QStringLiteral("Fecha Inicial:"), QStringLiteral("Fecha Final:"));
    m_cmbTipo = aspectoFichas::comboSimple(this, "cmbTipo");
    m_cmbTipo->setEditable(false);
    // The order matters: index 1 is read as purchases by Prepara_Rejilla and Calcula_Operaciones,
    // and Fija_Valores_Defecto picks sales as index 0.
    m_cmbTipo->addItems({QStringLiteral("Ventas"), QStringLiteral("Compras")});
    auto* filtros = new QGridLayout;
    filtros->addWidget(etiqueta(this, QStringLiteral("Importe mínimo:"), m_txtImpMin), 0, 0);
    filtros->addWidget(m_txtImpMin, 0, 1);
    filtros->addWidget(etiqueta(this, QStringLiteral("Importe máximo:"), m_txtImpMax), 0, 2);
    filtros->addWidget(m_txtImpMax, 0, 3);
    filtros->addLayout(m_fechas.fila, 1, 0, 1, 4);
    filtros->addWidget(etiqueta(this, QStringLiteral("&Tipo de facturas:"), m_cmbTipo), 2, 0);
    filtros->addWidget(m_cmbTipo, 2, 1);
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(aspectoFichas::px(7500), aspectoFichas::px(3600));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(aviso);
    todo->addLayout(filtros);
    todo->addWidget(m_grid, 1);
    todo->addLayout(marco::botones(this, "Command1", "Command26", "Command6", "Command3",
                                           {[this] { Calcula_Operaciones(); }, [this] { Imprime(); },
                                            [this] { Exporta(); }}));
    // Has to come last, as it reads both the type combo and the width of the grid.
    Prepara_Rejilla();
}

void frmDec347::Entrar() {
    frmDec347& w = ui::ventana<frmDec347>();
    w.Fija_Valores_Defecto();
    w.Prepara_Rejilla();
    aspectoFichas::presenta(&w);
    // Runs after the window is presented, so the grid is prepared again and its name column
    // measured from the width it has by then.
    w.Calcula_Operaciones();
}

bool frmDec347::enterPasaDeCampo(QWidget*) const {
    return false;  // Enter does nothing here
}

// The period is the whole current year: in 2024 the boxes read 01/01/2024 and 31/12/2024.
void frmDec347::Fija_Valores_Defecto() {
    const QString ano = QString::number(Basico::hoy().year());
    m_txtImpMin->setText(QStringLiteral("3006"));
    m_txtImpMax->clear();
    m_fechas.inicio->setText(QStringLiteral("01/01/") + ano);
    m_fechas.fin->setText(QStringLiteral("31/12/") + ano);
    m_cmbTipo->setCurrentIndex(0);
}

// The name column takes what the grid's width leaves, counted at 15 units a pixel. A grid 500
// pixels wide gives 7500 - 3600 = 3900; one of 300 pixels would give 900, so the floor of 1300
// applies. The title follows the type combo, which is why each calculation prepares the grid anew.
void frmDec347::Prepara_Rejilla() {
    const bool compras = m_cmbTipo->currentIndex() == 1;
    marco::preparaRejilla(
        *m_grid, m_impreso,
        {{QString(), 300},
         {QStringLiteral("Código"), 1300},
         {compras ? QStringLiteral("Proveedor") : QStringLiteral("Cliente"), std::max(1300, m_grid->width() * 15 - 3600)},
         {QStringLiteral("Total"), 1300}},
        1);
}

void frmDec347::Calcula_Operaciones() {
    if (m_calculando)
        return;
    const informes::Periodo p = marco::periodoDe(m_fechas);
    if (!p.desde.isValid() || !p.hasta.isValid()) {
        ui::dialogos().mensaje(QStringLiteral("Alguna de las fechas no es válida."), ui::Icono::Aviso,
                               ui::kTituloAtencion);
        return;
    }
    // Set only once the dates have passed, so the early return above has no flag to clear.
    m_calculando = true;
    Prepara_Rejilla();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    informes::FiltrosTerceros f;
    f.compras = m_cmbTipo->currentIndex() == 1;
    f.minimo = m_txtImpMin->text();
    f.maximo = m_txtImpMax->text();
    f.periodo = p;
    const informes::Terceros r = informes::terceros(f);
    marco::rellena(*m_grid, m_impreso, r.filas);
    // Cursor and flag are put back before any message, so the dialog opens without the wait cursor
    // and the window is usable again. The rows received are already in the grid by then, even when
    // the result is a failure.
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    if (!r.resultado)
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso, ui::kTituloAtencion);
}

// Prints the table left by the last calculation; filters changed since then have no effect until
// the next one.
void frmDec347::Imprime() {
    if (!m_calculando)
        // Its table under two lines of one blank each; the header only from
        // the second page on.
        marco::imprime(marco::ventana(marco::Consulta::Dec347), windowTitle(),
                       {{{informe::Pieza{QString(), QStringLiteral(" "), 0}}, {informe::Pieza{QString(), QStringLiteral(" "), 0}}},
                        {{{}, m_impreso, {}}},
                        {}});
}

void frmDec347::Exporta() {
    if (!m_calculando)
        marco::exporta(marco::ventana(marco::Consulta::Dec347), {m_grid});
}
