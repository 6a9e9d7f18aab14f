/*
 * Shows the current balance of each bank in a grid and prints that grid. Entrar presents the
 * window and has Muestra_Saldos compute the rows; Imprime_Saldos prints what the grid holds
 * without computing again.
 */
#include "money/caja/frmArqueo.h"

#include "core/datos/avisos_principal.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/caja/cierre.h"
#include "money/caja/impresion_caja.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

frmArqueo::frmArqueo(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmArqueo"));
    setWindowTitle(QStringLiteral("Saldos actuales"));
    aspectoFichas::fondo(this);
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(320, 220);
    auto* imprimir = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("Command26"));
    auto* cerrar = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(m_grid, 1);
    todo->addLayout(aspectoDialogo::filaBotones({imprimir, cerrar}));
    connect(imprimir, &QPushButton::clicked, this, &frmArqueo::Imprime_Saldos);
    connect(cerrar, &QPushButton::clicked, this, [this] { ui::cierra(this); });

    Rejilla& g = *m_grid;
    grid::cabecera(g, {{QString(), 300}, {QStringLiteral("Banco"), 2895}, {QStringLiteral("Saldo"), 1200}, {QString(), 0}},
                   1);
}

void frmArqueo::Entrar() {
    // Qt stacks override cursors, so a return added before the matching restore would leave the
    // wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmArqueo& w = ui::ventana<frmArqueo>();
    aspectoFichas::presenta(&w);
    w.Muestra_Saldos();
    QApplication::restoreOverrideCursor();
}

void frmArqueo::Muestra_Saldos() {
    const cierre::Arqueo a = cierre::saldosActuales(Basico::hoy());
    // A failure is reported but does not stop the fill: the old rows go, and those that came with
    // the result are shown.
    if (!a.resultado)
        ui::dialogos().mensaje(a.resultado.completo(), ui::Icono::Aviso);
    Rejilla& g = *m_grid;
    g.setRows(1);
    for (const cierre::FilaArqueo& f : a.filas)
        g.AddItem(QString() + u'\t' + f.banco + u'\t' + f.saldo);
    // Column 3 has zero width, so the current cell ends up outside the visible columns.
    g.setCol(3);
}

void frmArqueo::Imprime_Saldos() {
    // The row is noted before the grid is handed to the printing and restored afterwards, with the
    // selection set from the last column back to column 1.
    const int fila = m_grid->Row();
    emit avisosPrincipal::avisos().fijaImpresora();
    impresionCaja::imprimeSaldos(windowTitle(), Basico::hoy(), *m_grid);
    m_grid->setRow(fila);
    m_grid->setCol(m_grid->Cols() - 1);
    m_grid->setColSel(1);
}
