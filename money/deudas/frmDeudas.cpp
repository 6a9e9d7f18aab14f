/*
 * Shows the debts of clients or suppliers in three grids, with a total, and prints them. Entrar
 * sets the window up for one side, presents it and calculates at once; the button and the Enter
 * key calculate again for the name in the box. Each accepted result is kept in m_deudas, from
 * which both the grids and the printed page are filled through filasDe, so the two show the same
 * rows. Captions, rows and grids go by the same index: debtors, maturities, documents without
 * maturities.
 */
#include "money/deudas/frmDeudas.h"

#include "core/basico/impuestos.h"
#include "core/basico/listados.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/informe_impreso.h"
#include "money/marco_consulta.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {

// Widths as designed: u = (9300 - 600) / 8.
constexpr int kU = 1088;

// The current cell is put on the last column, which the grids here declare with width 0, so it
// does not rest on a visible one.
void columnasDeudas(Rejilla& g, const QList<grid::Columna>& columnas) {
    grid::cabecera(g, columnas, 1);
    g.setCol(int(columnas.size()) - 1);
}

// The captions over the three lists, for clients or for suppliers: on the
// window and on the page.
std::array<QString, 3> titulosSecciones(bool clientes) {
    // The order is that of the grids and of filasDe; prepara and Imprime_Deudas pair them by
    // index.
    return {clientes ? QStringLiteral("Clientes deudores:") : QStringLiteral("Proveedores deudores:"),
            clientes ? QStringLiteral("Vencimientos pendientes de cobro:")
                     : QStringLiteral("Vencimientos pendientes de pago:"),
            clientes ? QStringLiteral("Facturas y albaranes sin vencimientos, pero pendientes de cobro:")
                     : QStringLiteral("Facturas y albaranes sin vencimientos, pero pendientes de pago:")};
}

// The rows of the three lists from column 1 on: on the window and on the page.
std::array<QList<QStringList>, 3> filasDe(const deudas::Deudas& d) {
    // The fields of each row follow the columns set in Prepara_Rejillas. A column added or moved
    // there has to change here too, as well as in the widths fitted in muestra.
    std::array<QList<QStringList>, 3> r;
    for (const deudas::Deudor& x : d.deudores)
        r[0].append({x.nombre, Basico::Formato_Importe(x.importe)});
    for (const deudas::VencimientoPendiente& v : d.vencimientos)
        r[1].append({v.numero, v.fecha, v.nombre, QString::number(v.posicion), v.fechaVenc,
                     Basico::Formato_Importe(v.deuda)});
    for (const deudas::DocumentoPendiente& p : d.documentos)
        r[2].append({p.numero, p.fecha, p.nombre, Basico::Formato_Importe(p.importe)});
    return r;
}

}  // namespace

frmDeudas::frmDeudas(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmDeudas"));
    setWindowTitle(QStringLiteral("Deudas"));
    aspectoFichas::fondo(this);
    // Made before its label, which receives it as an argument.
    cmbNombre = aspectoFichas::comboEditable(this, "cmbNombre");
    m_label1 = aspectoFichas::etiqueta(this, QStringLiteral("&Cliente:"), cmbNombre);
    // These three stay empty until prepara writes the captions of the side.
    m_label2 = new QLabel(this);
    m_label3 = new QLabel(this);
    m_label4 = new QLabel(this);
    Grid1 = new Rejilla(this);
    Grid2 = new Rejilla(this);
    Grid3 = new Rejilla(this);
    const char* nombres[] = {"Grid1", "Grid2", "Grid3"};
    Rejilla* rejillas[] = {Grid1, Grid2, Grid3};
    for (int i = 0; i < 3; ++i) {
        rejillas[i]->setObjectName(QString::fromUtf8(nombres[i]));
        rejillas[i]->setMinimumSize(620, 90);
    }
    lblTotal = new QLabel(QStringLiteral("0.00"), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal->setFrameShape(QFrame::Box);
    lblTotal->setMinimumWidth(110);
    auto* calcular = marco::boton(this, marco::Boton::Calcular, QStringLiteral("Command1"));
    auto* imprimir = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("Command26"));
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));

    // The inner layouts have no parent yet; adding them to the main one below hands over their
    // ownership.
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(m_label1);
    nombre->addWidget(cmbNombre, 1);
    auto* boton = new QHBoxLayout;
    boton->addStretch(1);
    boton->addWidget(calcular);
    boton->addStretch(1);
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(new QLabel(QStringLiteral("T O T A L   D E U D A S :"), this));
    total->addWidget(lblTotal);
    // Given the window as parent, it becomes the window's layout. The stretches share spare height
    // 2 to 3 to 3 among the grids.
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(nombre);
    todo->addLayout(boton);
    todo->addWidget(m_label2);
    todo->addWidget(Grid1, 2);
    todo->addLayout(total);
    todo->addWidget(m_label3);
    todo->addWidget(Grid2, 3);
    todo->addWidget(m_label4);
    todo->addWidget(Grid3, 3);
    todo->addLayout(aspectoDialogo::filaBotones({imprimir, salir}));

    connect(calcular, &QPushButton::clicked, this, &frmDeudas::Calcula_Deudas);
    connect(imprimir, &QPushButton::clicked, this, &frmDeudas::Imprime_Deudas);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    // Enter released anywhere in the window recomputes.
    ui::enterAlSoltar(this, [this] { Calcula_Deudas(); });
}

// prepara has to come first: the calculation reads the side and the name box that it sets. The
// window is presented before calculating, so it is already open if a message about an unreadable
// year appears.
void frmDeudas::Entrar(int Corrector) {
    frmDeudas& w = ui::ventana<frmDeudas>();
    w.prepara(Corrector);
    aspectoFichas::presenta(&w);
    w.Calcula_Deudas();
}

void frmDeudas::prepara(int Corrector) {
    // Stored before anything else because Prepara_Rejillas reads it for the heading of the name
    // column.
    m_corrector = Corrector;
    const bool clientes = Corrector == 1;
    Prepara_Rejillas();
    // Emptied first, so the names of one side are not added to those of the other.
    cmbNombre->clear();
    cmbNombre->addItems(deudas::nombresDelLado(Corrector));
    // An empty box means every name, so the first calculation after opening covers them all.
    cmbNombre->setEditText(QString());
    setWindowTitle(clientes ? QStringLiteral("Deudas de clientes") : QStringLiteral("Deudas de proveedores"));
    m_label1->setText(clientes ? QStringLiteral("&Cliente:") : QStringLiteral("&Proveedor:"));
    const std::array<QString, 3> titulos = titulosSecciones(clientes);
    m_label2->setText(titulos[0]);
    m_label3->setText(titulos[1]);
    m_label4->setText(titulos[2]);
}

// Column 0 is a blank margin and the last has no width; the data lie between them. The widths of
// each grid add up to about 9000: in Grid3, 300 + 3 x 1088 + 5436 = 9000.
void frmDeudas::Prepara_Rejillas() {
    const QString nombre = m_corrector == 1 ? QStringLiteral("Cliente") : QStringLiteral("Proveedor");
    const int derecha = Rejilla::DerechaArriba;
    columnasDeudas(*Grid1, {{QString(), 300}, {nombre, 7200}, {QStringLiteral("Deuda"), 1500, derecha}, {QString(), 0}});
    columnasDeudas(*Grid2, {{QString(), 300},
                            {QStringLiteral("Número"), kU},
                            {QStringLiteral("Fecha"), kU},
                            {nombre, 3262},
                            {QStringLiteral("NºVenc."), kU},
                            {QStringLiteral("F.Venc."), kU},
                            {QStringLiteral("Deuda"), kU, derecha},
                            {QString(), 0}});
    columnasDeudas(*Grid3, {{QString(), 300},
                            {QStringLiteral("Número"), kU},
                            {QStringLiteral("Fecha"), kU},
                            {nombre, 5436},
                            {QStringLiteral("Importe"), kU, derecha},
                            {QString(), 0}});
}

void frmDeudas::Calcula_Deudas() {
    // A call that arrives while another runs returns at once and is not kept for later.
    if (m_calculando)
        return;  // a second computation waits for the first
    m_calculando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    deudas::Deudas d = deudas::calculaDeudas(m_corrector, cmbNombre->currentText(), Basico::hoy());
    // Qt stacks override cursors, so each one set needs its own restore; here it is done before
    // any return or message.
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    // A refused calculation brings no figures, so the previous ones stay on screen and remain
    // available for printing.
    if (d.rechazado)
        return;
    m_deudas = d;
    muestra();
    // Told after the lists are filled: a year that failed does not hide what the others gave.
    if (!m_deudas.resultado)
        ui::dialogos().mensaje(m_deudas.resultado.completo(), ui::Icono::Aviso);
}

void frmDeudas::muestra() {
    // Drawing is held back while rows are added. One row is kept, the headings, so a new result
    // replaces the old rows instead of following them.
    for (Rejilla* g : {Grid1, Grid2, Grid3}) {
        g->setRedraw(false);
        g->setRows(1);
    }
    const std::array<QList<QStringList>, 3> filas = filasDe(m_deudas);
    Rejilla* rejillas[] = {Grid1, Grid2, Grid3};
    // The empty text and the tab before the fields leave column 0 blank and put the first field in
    // column 1.
    for (int k = 0; k < 3; ++k)
        for (const QStringList& f : filas[size_t(k)])
            rejillas[k]->AddItem(QString() + u'\t' + f.join(u'\t'));
    // Filling is over, so drawing is turned on again and the current cell goes back to the column
    // without width.
    for (Rejilla* g : {Grid1, Grid2, Grid3}) {
        g->setRedraw(true);
        g->setCol(g->Cols() - 1);
    }
    // Dates, numbers and amounts whole; the name gives the room.
    Grid1->ajustaAnchos({2}, {1});
    Grid2->ajustaAnchos({1, 2, 4, 5, 6}, {3});
    Grid3->ajustaAnchos({1, 2, 4}, {3});
    lblTotal->setText(Basico::Formato_Importe(m_deudas.total));
}

// Prints the last accepted result without calculating again.
void frmDeudas::Imprime_Deudas() {
    marco::Pagina i;
    i.lineas = {{},
                {{m_corrector == 1 ? QStringLiteral("Cliente: ") : QStringLiteral("Proveedor: "),
                  cmbNombre->currentText(), 1000}}};
    // The captions, rows and total as computed, not as the labels happen to
    // read; the widths as the grids fitted them to their cells.
    const std::array<QString, 3> titulos = titulosSecciones(m_corrector == 1);
    const std::array<QList<QStringList>, 3> filas = filasDe(m_deudas);
    const Rejilla* rejillas[] = {Grid1, Grid2, Grid3};
    // Each section gets its caption, then its table with the columns of its grid, and nothing
    // after it.
    for (int k = 0; k < 3; ++k)
        i.secciones.append({{{}, {{titulos[size_t(k)], QString(), Basico::kMargenListado}}},
                            {Basico::columnasDe(*rejillas[k]), filas[size_t(k)]},
                            {}});
    // Only the debtors carry a closing line: the total belongs under them, as in the window. Index
    // 0 exists because the loop above has already added the three sections.
    i.secciones[0].despues = {
        {}, informe::total(QStringLiteral("TOTAL DEUDAS: ") + Basico::Formato_Importe(m_deudas.total), Basico::kMargenListado)};
    marco::imprime(marco::ventana(marco::Consulta::Deudas), windowTitle(), i);
}
