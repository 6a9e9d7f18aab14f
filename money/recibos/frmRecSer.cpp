/*
 * Lets the user pick invoices from a pending list and turns the picked ones into the data of one
 * receipt. The two lists m_arriba and m_abajo hold the truth, and the grids are redrawn from them
 * after each change, so a grid row is only a way to find a list index. Carga_Pendientes fills the
 * upper list by client and year and empties the lower one; the buttons and double clicks move
 * invoices between them. Genera_Recibo groups the lower list and hands the result to the receipt
 * window, where it still has to be saved.
 */
#include "money/recibos/frmRecSer.h"

#include "core/basico/listas.h"
#include "core/datos/reloj.h"
#include "core/datos/titulo.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/principal/asistente.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/recibos/frmRec.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSinLinea = QStringLiteral("Ha de seleccionar una línea a pasar.");

// The row of a list that the grid's row shows (its rows start at 1).
int indiceDe(const Rejilla& g, int n) {
    // With three invoices, rows 1 to 3 give 0 to 2; the heading row gives -1 and the empty last
    // row gives 3, which is out of range and also returns -1.
    const int i = g.Row() - 1;
    return i >= 0 && i < n ? i : -1;
}

}  // namespace

frmRecSer::frmRecSer(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmRecSer"));
    setWindowTitle(QStringLiteral("Recibos en Serie."));
    aspectoFichas::fondo(this);
    m_cmbClientes = aspectoFichas::comboEditable(this, "cmbClientes");
    m_txtAno = aspectoFichas::caja(this, "txtAno", 4);
    m_grid1 = new Rejilla(this);
    m_grid1->setObjectName(QStringLiteral("Grid1"));
    m_grid1->setMinimumSize(aspectoFichas::px(8655), aspectoFichas::px(1575));
    m_grid2 = new Rejilla(this);
    m_grid2->setObjectName(QStringLiteral("Grid2"));
    m_grid2->setMinimumSize(aspectoFichas::px(8655), aspectoFichas::px(1575));
    auto* todosAbajo = new QPushButton(QStringLiteral("Todos &Abajo"), this);
    todosAbajo->setObjectName(QStringLiteral("Command4"));
    auto* abajo = new QPushButton(QStringLiteral("↓"), this);
    abajo->setObjectName(QStringLiteral("Picture2"));
    auto* arriba = new QPushButton(QStringLiteral("↑"), this);
    arriba->setObjectName(QStringLiteral("Picture1"));
    auto* todosArriba = new QPushButton(QStringLiteral("Todos A&rriba"), this);
    todosArriba->setObjectName(QStringLiteral("Command3"));
    for (QPushButton* b : {todosAbajo, abajo, arriba, todosArriba})
        b->setAutoDefault(false);
    auto* recibo = new QPushButton(QStringLiteral("Recibo"), this);
    recibo->setObjectName(QStringLiteral("Command1"));
    recibo->setAutoDefault(false);
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command2"));

    using aspectoFichas::etiqueta;
    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(etiqueta(this, QStringLiteral("&Cliente:"), m_cmbClientes));
    cabeza->addWidget(m_cmbClientes, 1);
    cabeza->addWidget(etiqueta(this, QStringLiteral("A&ño:"), m_txtAno));
    cabeza->addWidget(m_txtAno);
    auto* medio = new QHBoxLayout;
    medio->addStretch(1);
    for (QPushButton* b : {todosAbajo, abajo, arriba, todosArriba})
        medio->addWidget(b);
    medio->addStretch(1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cabeza);
    todo->addWidget(etiqueta(this, QStringLiteral("Facturas Pendientes de Recibo:")));
    todo->addWidget(m_grid1, 1);
    todo->addLayout(medio);
    todo->addWidget(etiqueta(this, QStringLiteral("Facturas a Generar Recibo:")));
    todo->addWidget(m_grid2, 1);
    todo->addLayout(aspectoDialogo::filaBotones({recibo, salir}));

    m_cmbClientes->installEventFilter(this);
    m_txtAno->installEventFilter(this);
    // The activated signal comes from the user's choice only, so refilling the combo box in Entrar
    // does not reload the list.
    connect(m_cmbClientes, &QComboBox::activated, this, [this] { Carga_Pendientes(); });
    connect(m_txtAno, &QLineEdit::textEdited, this, [this] {
        bool ok = false;
        const int ano = m_txtAno->text().toInt(&ok);
        // Reloads while typing only once the year has four characters and its file exists: "202"
        // does nothing yet. This keeps a half-typed year from disturbing the lists.
        if (ok && m_txtAno->text().size() == 4 && recibos::pendientes(ano, QString()).hayBase)
            Carga_Pendientes();
    });
    connect(todosAbajo, &QPushButton::clicked, this, &frmRecSer::Todos_Abajo);
    connect(todosArriba, &QPushButton::clicked, this, &frmRecSer::Todos_Arriba);
    connect(abajo, &QPushButton::clicked, this, &frmRecSer::Baja_Seleccionada);
    connect(arriba, &QPushButton::clicked, this, &frmRecSer::Sube_Seleccionada);
    connect(m_grid1, &Rejilla::dobleClic, this, &frmRecSer::Baja_Seleccionada);
    connect(m_grid2, &Rejilla::dobleClic, this, &frmRecSer::Sube_Seleccionada);
    connect(recibo, &QPushButton::clicked, this, &frmRecSer::Genera_Recibo);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    Prepara_Rejillas();
}

// Keeps the client and year of a window already open; the year is proposed only when its box is
// empty. A successful reload also empties the lower list, so invoices picked earlier have to be
// picked again.
void frmRecSer::Entrar() {
    frmRecSer& w = ui::ventana<frmRecSer>();
    const QString texto = w.m_cmbClientes->currentText();
    w.m_cmbClientes->clear();
    w.m_cmbClientes->addItems(asistente::nombres(false));
    w.m_cmbClientes->setEditText(texto);
    if (w.m_txtAno->text().isEmpty())
        w.m_txtAno->setText(QString::number(Basico::anoActual()));
    aspectoFichas::presenta(&w);
    w.Carga_Pendientes();
    w.m_cmbClientes->setFocus();
}

// The question comes before Entrar, so a refusal leaves the receipt window as it was and the
// caller can keep its own state. Entrar must run before rellena, since it creates and loads the
// window when there is none.
bool frmRecSer::Pasa_A_Recibo(const recibos::Prefijado& datos, const QList<recibos::Origen>& origenes) {
    if (!frmRec::Puede_Sustituir())
        return false;
    frmRec& w = frmRec::Entrar();
    w.rellena(datos, origenes);
    return true;
}

void frmRecSer::Prepara_Rejillas() {
    m_arriba.clear();
    m_abajo.clear();
    llena(*m_grid1, m_arriba);
    llena(*m_grid2, m_abajo);
}

void frmRecSer::llena(Rejilla& g, const QList<recibos::FacturaPendiente>& lista) {
    // The grid is recognised by its address and decides the widths. Both layouts add up to 8300:
    // the lower one gives 300 more to the number and takes it from the client.
    const bool arriba = &g == m_grid1;
    g.setRedraw(false);
    grid::cabecera(g,
                   {{QString(), 300},
                    {QStringLiteral("Número"), arriba ? 1000 : 1300},
                    {QStringLiteral("Fecha"), 1300},
                    {QStringLiteral("Cliente"), arriba ? 4400 : 4100},
                    {QStringLiteral("Total"), 1300}},
                   2, true);
    // Every list ends with one empty row.
    g.setRows(int(lista.size()) + 2);
    // Grid rows are one ahead of the list because of the heading: five invoices make seven rows,
    // with the invoices in 1 to 5 and the empty one in 6.
    for (int i = 0; i < lista.size(); ++i) {
        const recibos::FacturaPendiente& f = lista.at(i);
        g.setTextMatrix(i + 1, 1, f.numero);
        g.setTextMatrix(i + 1, 2, f.fecha);
        g.setTextMatrix(i + 1, 3, f.cliente);
        g.setTextMatrix(i + 1, 4, f.total);
    }
    // Blanked explicitly because the row may have shown an invoice before: when five shrink to
    // four, row 5 becomes the empty one.
    for (int c = 1; c < 5; ++c)
        g.setTextMatrix(int(lista.size()) + 1, c, QString());
    g.setRedraw(true);
    // The selection rests on the empty row after each refill, so an arrow button pressed again
    // without choosing a line gives the message instead of moving another invoice.
    g.setRow(int(lista.size()) + 1);
    g.setCol(1);
}

// The lists are cleared only after the year has been read and the query has succeeded, so a bad
// year or a failed load keeps both as they were. Clearing them together stops picks from an
// earlier client or year from mixing with the new ones.
void frmRecSer::Carga_Pendientes() {
    bool ok = false;
    const int ano = m_txtAno->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    const recibos::Pendientes p = recibos::pendientes(ano, m_cmbClientes->currentText());
    if (!p.hayBase)
        return;  // a year without its file changes nothing
    if (!p.resultado) {
        ui::dialogos().mensaje(p.resultado.completo(), ui::Icono::Aviso);
        return;
    }
    Prepara_Rejillas();
    m_arriba = p.facturas;
    llena(*m_grid1, m_arriba);
}

// The references must be the two member lists, since the grids are redrawn from the members. The
// invoice goes to the end of the other list, so the lower one keeps the order of picking. An index
// out of range changes nothing.
void frmRecSer::mueve(QList<recibos::FacturaPendiente>& de, QList<recibos::FacturaPendiente>& a, int fila) {
    if (fila < 0 || fila >= de.size())
        return;
    a.append(de.takeAt(fila));
    llena(*m_grid1, m_arriba);
    llena(*m_grid2, m_abajo);
}

// The argument is a list index from 0, not a grid row.
void frmRecSer::Baja_Factura(int fila) { mueve(m_arriba, m_abajo, fila); }
void frmRecSer::Sube_Factura(int fila) { mueve(m_abajo, m_arriba, fila); }

// Serves both the arrow button and a double click, so a double click on the empty row ends in the
// message too.
void frmRecSer::Baja_Seleccionada() {
    const int i = indiceDe(*m_grid1, int(m_arriba.size()));
    if (i < 0) {
        ui::dialogos().mensaje(kSinLinea, ui::Icono::Ninguno);
        return;
    }
    Baja_Factura(i);
}

void frmRecSer::Sube_Seleccionada() {
    const int i = indiceDe(*m_grid2, int(m_abajo.size()));
    if (i < 0) {
        ui::dialogos().mensaje(kSinLinea, ui::Icono::Ninguno);
        return;
    }
    Sube_Factura(i);
}

void frmRecSer::Todos_Abajo() {
    m_abajo += m_arriba;
    m_arriba.clear();
    llena(*m_grid1, m_arriba);
    llena(*m_grid2, m_abajo);
}

// Returned invoices go after those still pending, not back to their old places; loading again
// restores the order of the query.
void frmRecSer::Todos_Arriba() {
    m_arriba += m_abajo;
    m_abajo.clear();
    llena(*m_grid1, m_arriba);
    llena(*m_grid2, m_abajo);
}

// Groups twice: first without a date, only to find errors before the user answers anything, then
// with the date entered.
void frmRecSer::Genera_Recibo() {
    // What the chosen invoices cannot make is said before anything is asked.
    if (const recibos::Agrupacion a = recibos::agrupa(m_abajo, QString()); !a.error.isEmpty()) {
        ui::dialogos().mensaje(a.error, ui::Icono::Aviso);
        return;
    }
    if (!ui::dialogos().pregunta(QStringLiteral("Esta acción no tendrá vuelta atrás. ¿ Está Seguro ?")))
        return;
    const QString vencimiento =
        ui::dialogos().entrada(QStringLiteral("Introduzca la Fecha de Vencimiento del Recibo."), ui::kTituloAtencion);
    const recibos::Agrupacion a = recibos::agrupa(m_abajo, vencimiento);
    // A refusal to replace the unsaved receipt keeps this window open with its lists intact, so
    // the user can try again.
    if (!Pasa_A_Recibo(a.datos))
        return;
    ui::dialogos().mensaje(QStringLiteral("Los datos ya han sido pasados. No se olvide de pulsar OK para guardar el Recibo."),
                           ui::Icono::Informacion, Basico::kTituloPrograma);
    ui::cierra(this);
}

bool frmRecSer::enterPasaDeCampo(QWidget* campo) const {
    if (campo == m_cmbClientes || campo == m_cmbClientes->lineEdit() || campo == m_txtAno)
        return false;  // Enter reloads the list
    return ui::ConTeclas::enterPasaDeCampo(campo);
}

bool frmRecSer::eventFilter(QObject* objeto, QEvent* evento) {
    if ((objeto == m_cmbClientes || objeto == m_txtAno) && ui::esEnter(evento)) {
        // Enter reloads even for a year that textEdited passed over, and is consumed so that it
        // does nothing else.
        Carga_Pendientes();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
