/*
 * Lays out and drives a window that lists what falls due between two dates, for clients or, when
 * lado is -1, for suppliers. Entrar sets the texts, names and default dates through prepara and
 * then shows the window, without computing. The search button or Enter in a filter box runs
 * Calcula_Calendario, which has deudas check the dates and compute, and keeps the answer in
 * m_calendario. Grid, totals and printed page come from that stored answer, so the page follows
 * the last accepted search and not what has been typed since.
 */
#include "money/deudas/frmDiasCobro.h"

#include "core/basico/impuestos.h"
#include "core/basico/listados.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/informe_impreso.h"
#include "masters/clientes/frmLocClientes.h"
#include "masters/clientes/frmLocProveedores.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/marco_consulta.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"
#include "core/dialogos/boton_fecha.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDiasCobro::frmDiasCobro(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmDiasCobro"));
    aspectoFichas::fondo(this);
    using aspectoFichas::etiqueta;
    txtFechaIni = aspectoFichas::caja(this, "txtFechaIni", 10);
    txtFechaFin = aspectoFichas::caja(this, "txtFechaFin", 10);
    cmbCliente = aspectoFichas::comboEditable(this, "cmbCliente");
    Command4 = new QPushButton(QStringLiteral("…"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("Localizar Clientes"));
    Command4->setAutoDefault(false);
    m_label5 = etiqueta(this, QStringLiteral("Cl&iente:"), cmbCliente);
    Grid = new Rejilla(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setMinimumSize(585, 210);
    lblTotal = new QLabel(QStringLiteral("0.00"), this);
    lblCobro = new QLabel(QStringLiteral("0.00"), this);
    lblResto = new QLabel(QStringLiteral("0.00"), this);
    const char* nombres[] = {"lblTotal", "lblCobro", "lblResto"};
    QLabel* totales[] = {lblTotal, lblCobro, lblResto};
    for (int i = 0; i < 3; ++i) {
        totales[i]->setObjectName(QString::fromUtf8(nombres[i]));
        totales[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totales[i]->setFixedWidth(80);
    }
    auto* localizar = aspectoFichas::boton(this, aspectoFichas::Boton::Localizar, QStringLiteral("Command1"));
    auto* imprimir = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("Command26"));
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command3"));

    auto* filtros = new QGridLayout;
    filtros->addWidget(etiqueta(this, QStringLiteral("Fecha Inicial:"), txtFechaIni), 0, 0);
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(txtFechaIni);
    fechas->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture6"), txtFechaIni));
    fechas->addWidget(etiqueta(this, QStringLiteral("Fecha Final:"), txtFechaFin));
    fechas->addWidget(txtFechaFin);
    fechas->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture1"), txtFechaFin));
    fechas->addStretch(1);
    filtros->addLayout(fechas, 0, 1);
    filtros->addWidget(m_label5, 1, 0);
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(cmbCliente, 1);
    nombre->addWidget(Command4);
    filtros->addLayout(nombre, 1, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    for (QLabel* l : totales)
        pie->addWidget(l);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(Grid, 1);
    todo->addLayout(pie);
    todo->addLayout(aspectoDialogo::filaBotones({localizar, imprimir, salir}));

    connect(localizar, &QPushButton::clicked, this, &frmDiasCobro::Calcula_Calendario);
    connect(imprimir, &QPushButton::clicked, this, &frmDiasCobro::Imprime_Calendario);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(Command4, &QPushButton::clicked, this, &frmDiasCobro::Localiza);
    for (QWidget* w : std::initializer_list<QWidget*>{txtFechaIni, txtFechaFin, cmbCliente})
        w->installEventFilter(this);
}

// Returning true consumes Enter, so the box that had the focus does not act on it as well;
// everything else goes on to QWidget.
bool frmDiasCobro::eventFilter(QObject* objeto, QEvent* evento) {
    if (ui::esEnter(evento)) {
        Calcula_Calendario();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmDiasCobro::Entrar(int lado) {
    frmDiasCobro& w = ui::ventana<frmDiasCobro>();
    w.prepara(lado);
    aspectoFichas::presenta(&w);
}

void frmDiasCobro::prepara(int lado) {
    // Must be set before Prepara_Rejilla, which reads it to head column 3 with Proveedor or
    // Cliente.
    m_lado = lado;
    setWindowTitle(lado == -1 ? QStringLiteral("Calendario de pagos") : QStringLiteral("Calendario de cobros"));
    Prepara_Rejilla();
    m_label5->setText(lado == -1 ? QStringLiteral("&Proveedor:") : QStringLiteral("Cl&iente:"));
    cmbCliente->clear();
    cmbCliente->addItems(deudas::nombresDelLado(lado));
    // Qt makes the first item added to an empty combo the current one, which would leave that name
    // in the box as a filter.
    cmbCliente->setEditText(QString());
    const QDate hoy = Basico::hoy();
    txtFechaIni->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    // The range runs to the end of the year, except in December, when it takes in the whole next
    // year: from 10/03/2024 to 31/12/2024, but from 10/12/2024 to 31/12/2025.
    txtFechaFin->setText(QStringLiteral("31/12/%1").arg(hoy.month() == 12 ? hoy.year() + 1 : hoy.year()));
}

void frmDiasCobro::Prepara_Rejilla() {
    Rejilla& g = *Grid;
    const int derecha = Rejilla::DerechaArriba;
    // Columns 1 to 6 must keep the order in which filas() gives its texts; column 7 has no width.
    // The closing 1 leaves the title row alone in the grid.
    grid::cabecera(g,
                   {{QString(), 300},
                    {QStringLiteral("Fecha"), 1200},
                    {QStringLiteral("Nº"), 1200},
                    {m_lado == -1 ? QStringLiteral("Proveedor") : QStringLiteral("Cliente"), 8775 - 6600},
                    {QStringLiteral("Importe"), 1200, derecha},
                    {QStringLiteral("Entregado"), 1200, derecha},
                    {QStringLiteral("Restante"), 1200, derecha},
                    {QString(), 0}},
                   1);
    // Parks the current cell in the column of no width, so that no visible cell looks chosen.
    g.setCol(7);
}

// A row with no value in entregado gets a blank cell, which is not the same as an amount of 0.00.
QList<QStringList> frmDiasCobro::filas() const {
    QList<QStringList> r;
    r.reserve(m_calendario.filas.size());
    for (const deudas::FilaCalendario& f : m_calendario.filas)
        r.append({f.fecha, f.numero, f.nombre, Basico::Formato_Importe(f.importe),
                  f.entregado ? Basico::Formato_Importe(*f.entregado) : QString(), Basico::Formato_Importe(f.restante)});
    return r;
}

void frmDiasCobro::Calcula_Calendario() {
    if (m_calculando)
        return;  // a second computation waits for the first
    // The boxes get back the dates that revisaFechas returns, and the same texts are converted for
    // the computation, so the range on view is the one used.
    const deudas::Fechas f =
        deudas::revisaFechas(txtFechaIni->text(), txtFechaFin->text(), Basico::hoy(), Basico::Primer_Ano());
    txtFechaIni->setText(f.inicial);
    txtFechaFin->setText(f.final_);
    // Flag and wait cursor are raised just around the computation and dropped before the next
    // return; Qt stacks override cursors, so each set needs its own restore.
    m_calculando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    deudas::CalendarioCobros c =
        deudas::calculaCalendario(m_lado, vb::CDateDia(f.inicial), vb::CDateDia(f.final_), cmbCliente->currentText());
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    // A rejected computation leaves the former rows, totals and m_calendario in place, though the
    // dates in the boxes may already have changed.
    if (c.rechazado)
        return;
    m_calendario = c;
    Rejilla& g = *Grid;
    g.setRedraw(false);
    g.setRows(1);
    // The empty text before the first tab fills column 0, so f.fecha lands in column 1 and
    // f.restante in column 6.
    for (const QStringList& f : filas())
        g.AddItem(QString() + u'\t' + f.join(u'\t'));
    g.setRedraw(true);
    g.setCol(7);
    g.ajustaAnchos({1, 2, 4, 5, 6}, {3});  // dates and amounts whole; the name gives the room
    lblTotal->setText(Basico::Formato_Importe(m_calendario.importe));
    lblCobro->setText(Basico::Formato_Importe(m_calendario.entregado));
    lblResto->setText(Basico::Formato_Importe(m_calendario.restante));
    // Tested last, so that the rows and totals obtained are already on the window when the message
    // appears.
    if (!m_calendario.resultado)
        ui::dialogos().mensaje(m_calendario.resultado.completo(), ui::Icono::Aviso);
}

void frmDiasCobro::Imprime_Calendario() {
    // The widths as the grid fitted them to its cells.
    marco::imprime(marco::ventana(marco::Consulta::DiasCobro), windowTitle(),
                   {{}, {{{}, {Basico::columnasDe(*Grid), filas()}, {}}}, {}}, {Grid});
}

void frmDiasCobro::Localiza() {
    QWidget* loc = m_lado == -1
                       ? static_cast<QWidget*>(&frmLocProveedores::Entrar(QStringLiteral("Proveedor"), kMisionNombre, this))
                       : static_cast<QWidget*>(&frmLocClientes::Entrar(QStringLiteral("Nombre"), kMisionNombre, this));
    loc->activateWindow();
    loc->setFocus();
}

void frmDiasCobro::recibe(int mision, localizador::Via, const localizador::Eleccion& eleccion) {
    if (mision != kMisionNombre)
        return;
    // The field read depends on the side and is the one Localiza named when it opened the locator.
    // The name is only put in the box; the search waits for the user.
    cmbCliente->setEditText(eleccion.texto(m_lado == -1 ? QStringLiteral("Proveedor") : QStringLiteral("Nombre")));
    activateWindow();
    cmbCliente->setFocus();
}
