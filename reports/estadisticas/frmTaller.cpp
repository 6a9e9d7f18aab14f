/*
 * Runs three windows of repair statistics: the appliances repaired, the repairs done and the
 * labour hours. The last two are one class, frmListadoTecnicos, whose Clase picks the texts, the
 * columns and the query. In each window a computation passes the boxes to an estadisticas
 * function, fills the grid and m_impreso together, and keeps the totals as text in m_cantidad and
 * m_base. Printing is built from m_impreso and those two texts, so it repeats the last computation
 * and runs no query. m_calculando blocks a second computation, and printing or exporting, while
 * one is running.
 */
#include "reports/estadisticas/frmTaller.h"

#include "core/basico/listados.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "money/marco_consulta.h"
#include "masters/clientes/frmLocClientes.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/teclas.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "reports/estadisticas/estadisticas_taller.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Tag sent with the request to the client locator and compared in recibe, which is how this window
// knows the answer as its own.
constexpr int kMisionEstAp = 3;
// Shared by the label on screen and the client line of the print, so a new wording reaches both.
const QString kRotuloCliente = QStringLiteral("Cl&iente:");

}  // namespace

// ---- frmEstAp ----

frmEstAp::frmEstAp(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmEstAp"));
    setWindowTitle(QStringLiteral("Estadística de aparatos"));
    aspectoFichas::fondo(this);
    using aspectoFichas::etiqueta;
    m_fechas = marco::fechas(this, QStringLiteral("Fecha Inicial:"), QStringLiteral("Fecha Final:"));
    m_cmbTecnico = aspectoFichas::comboEditable(this, "cmbTecnico");
    m_cmbClientes = aspectoFichas::comboEditable(this, "cmbClientes");
    m_label5 = etiqueta(this, kRotuloCliente, m_cmbClientes);
    m_label5->setObjectName(QStringLiteral("Label5"));
    auto* locCli = aspectoFichas::boton(this, aspectoFichas::Boton::Localizar, QStringLiteral("Command4"));
    locCli->setToolTip(QStringLiteral("Localizar Clientes"));
    auto* calcula = marco::boton(this, marco::Boton::Calcular, QStringLiteral("Command1"));
    auto* filtros = new QGridLayout;
    filtros->addLayout(m_fechas.fila, 0, 0, 1, 4);
    filtros->addWidget(etiqueta(this, QStringLiteral("Técnico:"), m_cmbTecnico), 1, 0);
    filtros->addWidget(m_cmbTecnico, 1, 1);
    filtros->addWidget(m_label5, 2, 0);
    filtros->addWidget(m_cmbClientes, 2, 1);
    filtros->addWidget(locCli, 2, 2);
    filtros->addWidget(calcula, 1, 3, 2, 1);
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(760, 300);
    // The starting texts match the initial values of m_cantidad and m_base, so labels and print
    // agree even before the first computation.
    m_lblCantidad = marco::rotulo(this, "lblCantidad", QStringLiteral("0"));
    m_lblTotBase = marco::rotulo(this, "lblTotBase", QStringLiteral("0.00"));
    auto* imprime = marco::boton(this, marco::Boton::Imprimir, QStringLiteral("Command26"));
    auto* exporta = marco::boton(this, marco::Boton::Exportar, QStringLiteral("Command2"));
    auto* cierra = marco::boton(this, marco::Boton::Cerrar, QStringLiteral("Command3"));
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(etiqueta(this, QStringLiteral("Total aparatos:")));
    pie->addWidget(m_lblCantidad);
    pie->addWidget(etiqueta(this, QStringLiteral("Total Base:")));
    pie->addWidget(m_lblTotBase);
    pie->addWidget(imprime);
    pie->addWidget(exporta);
    pie->addWidget(cierra);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(m_grid, 1);
    todo->addLayout(pie);
    connect(calcula, &QPushButton::clicked, this, &frmEstAp::Calcula_Estadistica);
    // The return value is dropped on purpose: the chosen client comes back through recibe, for
    // which this window passes itself as receiver.
    connect(locCli, &QPushButton::clicked, this,
            [this] { (void)frmLocClientes::Entrar(QStringLiteral("Nombre"), kMisionEstAp, this); });
    connect(imprime, &QPushButton::clicked, this, &frmEstAp::Imprime_Listado);
    connect(exporta, &QPushButton::clicked, this, &frmEstAp::Exporta);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    ui::enterAlSoltar(this, [this] { Calcula_Estadistica(); });
    Prepara_Rejilla();
}

void frmEstAp::Entrar() {
    frmEstAp& w = ui::ventana<frmEstAp>();
    marco::mesEnCurso(w.m_fechas);
    aspectoFichas::presenta(&w);
    // Over the main window's client area below the button bar; the repair
    // column takes the grid's width that gives.
    marco::ocupaInterior(&w);
    // The constructor has prepared the grid once already. It is repeated here because the repair
    // column is worked out from the grid's width, which ocupaInterior has just changed.
    w.Prepara_Rejilla();
    w.Calcula_Estadistica();
}

void frmEstAp::Prepara_Rejilla() {
    // The other columns add up to 8800, and 300 more are left spare, hence the 9100. A grid 760
    // pixels wide gives 11400 and so a repair column of 2300. Below 707 pixels the result would
    // drop under 1500, and the floor holds it there. Changing another column's width means
    // changing 9100 too.
    const int reparacion = std::max(1500, m_grid->width() * 15 - 9100);
    marco::preparaRejilla(*m_grid, m_impreso,
                                      {{QString(), 300},
                                       {QStringLiteral("Nº Rep.:"), 1200},
                                       {QStringLiteral("Fecha:"), 1200},
                                       {QStringLiteral("N.Serie"), 1500},
                                       {QStringLiteral("Reparacion"), reparacion},
                                       {QStringLiteral("Fam/Modelo"), 3100},
                                       {QStringLiteral("Importe(Base)"), 1500},
                                       {QString(), 0}},
                                      1);
}

void frmEstAp::Calcula_Estadistica() {
    if (m_calculando)
        return;
    m_calculando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The dates go in as the text of the boxes and periodoAparatos makes the period of them;
    // unlike frmListadoTecnicos::Calcula, no date check comes first.
    const estadisticas::Aparatos r = estadisticas::aparatos(
        {m_cmbTecnico->currentText(), m_cmbClientes->currentText(),
         estadisticas::periodoAparatos(m_fechas.inicio->text(), m_fechas.fin->text())});
    QList<QStringList> filas;
    filas.reserve(r.filas.size());
    // The six cells fall on columns 1 to 6. Column 0 is the narrow margin and column 7 has no
    // width, so neither gets a value.
    for (const estadisticas::FilaAparato& a : r.filas)
        filas.append({QString::number(a.numero), a.fecha, a.nSerie, a.reparacion, a.aparato, a.importe});
    Rejilla& g = *m_grid;
    marco::rellena(g, m_impreso, filas);
    // Kept in members as well as in the labels, because Imprime_Listado runs later, when r no
    // longer exists.
    m_cantidad = r.textoCantidad();
    m_base = r.textoTotal();
    m_lblCantidad->setText(m_cantidad);
    m_lblTotBase->setText(m_base);
    g.setCol(5);
    // Everything is put back before a possible warning, so the dialog does not appear under the
    // wait cursor. The rows and totals are already on screen by then, also when the query reported
    // an error.
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    if (!r.resultado)
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso);
}

// Takes the client picked in the locator. Answers to other requests are ignored by their mission
// number. Only the name is used, and it only fills the filter: the list stays as it was until the
// user computes again.
void frmEstAp::recibe(int mision, localizador::Via, const localizador::Eleccion& eleccion) {
    if (mision != kMisionEstAp)
        return;
    m_cmbClientes->setEditText(eleccion.texto(QStringLiteral("Nombre")));
    // The locator had the focus, and setFocus gives a widget the keyboard only once its window is
    // active, so the window is activated first.
    activateWindow();
    m_cmbClientes->setFocus();
}

void frmEstAp::Imprime_Listado() {
    if (m_calculando)
        return;
    marco::Pagina i;
    i.lineas = informe::filtro(QStringLiteral("Técnico: "), m_cmbTecnico->currentText());
    // Blank, dates, blank: the empty lines set the period apart from the technician above and the
    // client below.
    i.lineas << informe::Linea{}
             << marcoEstadisticas::lineaFechas(QStringLiteral("Fecha Inicial: "), m_fechas.inicio->text(),
                                               QStringLiteral("Fecha Final: "), m_fechas.fin->text())
             << informe::Linea{};
    i.lineas += marcoEstadisticas::etiqueta(kRotuloCliente, m_cmbClientes->currentText());
    i.lineas += informe::blancas(2);
    // The totals as computed, not as the labels happen to read.
    i.secciones.append({{},
                        m_impreso,
                        {{},
                         informe::total(QStringLiteral("Total aparatos: ") + m_cantidad),
                         {},
                         informe::total(QStringLiteral("Total Base: ") + m_base)}});
    marco::imprime(marco::ventana(marco::Consulta::EstAp), windowTitle(), i, {m_grid});
}

void frmEstAp::Exporta() {
    if (!m_calculando)
        marco::exporta(marco::ventana(marco::Consulta::EstAp), {m_grid});
}

// ---- frmReps, frmHoras ----

frmListadoTecnicos::frmListadoTecnicos(Clase clase, QWidget* padre) : QWidget(padre), m_clase(clase) {
    // One constructor serves both windows, and this flag picks whatever differs in names, titles
    // and captions. Anything added for one listing needs its counterpart, or a condition, for the
    // other.
    const bool reps = clase == Clase::Reparaciones;
    setObjectName(reps ? QStringLiteral("frmReps") : QStringLiteral("frmHoras"));
    setWindowTitle(reps ? QStringLiteral("Listado de reparaciones efectuadas")
                        : QStringLiteral("Listado de horas de mano de obra realizadas"));
    aspectoFichas::fondo(this);
    using aspectoFichas::etiqueta;
    m_fechas = marco::fechas(this, QStringLiteral("Fecha Inicial:"), QStringLiteral("Fecha Final:"));
    m_cmbTecnico = aspectoFichas::comboEditable(this, "cmbTecnico");
    // The object names differ in case between the two windows. Qt compares object names with case,
    // so a lookup by name has to use the right form for each.
    auto* calcula = marco::boton(this, marco::Boton::Calcular, reps ? QStringLiteral("Command1") : QStringLiteral("command1"));
    auto* cierra = marco::boton(this, marco::Boton::Cerrar, reps ? QStringLiteral("Command2") : QStringLiteral("command2"));
    auto* imprime = marco::boton(this, marco::Boton::Imprimir, QStringLiteral("Command26"));
    auto* filtros = new QGridLayout;
    filtros->addLayout(m_fechas.fila, 0, 0, 1, 3);
    filtros->addWidget(etiqueta(this, reps ? QStringLiteral("Responsable:") : QStringLiteral("Técnico:"), m_cmbTecnico),
                       1, 0);
    filtros->addWidget(m_cmbTecnico, 1, 1);
    filtros->addWidget(calcula, 1, 2);
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(reps ? 760 : 600, 300);
    // This label shows a count of repairs in one window and a sum of hours in the other; Label8 is
    // the taxable base in both.
    m_label11 = marco::rotulo(this, "Label11", QStringLiteral("0"));
    m_label8 = marco::rotulo(this, "Label8", QStringLiteral("0.00"));
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(etiqueta(this, reps ? QStringLiteral("Tota reparaciones:") : QStringLiteral("Total horas:")));
    pie->addWidget(m_label11);
    pie->addWidget(etiqueta(this, QStringLiteral("Total base:")));
    pie->addWidget(m_label8);
    pie->addWidget(imprime);
    pie->addWidget(cierra);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(etiqueta(this, reps ? QStringLiteral("Reparaciones efectuadas:") : QStringLiteral("Mano de Obra:")));
    todo->addWidget(m_grid, 1);
    todo->addLayout(pie);
    connect(calcula, &QPushButton::clicked, this, &frmListadoTecnicos::Calcula);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(imprime, &QPushButton::clicked, this, &frmListadoTecnicos::Imprime_Listado);
    // Only the repairs window computes on Enter; in the hours window the button has to be used.
    if (reps)
        ui::enterAlSoltar(this, [this] { Calcula(); });
    // Reads m_clase, which the initializer list has already set.
    Prepara_Rejilla();
}

bool frmListadoTecnicos::enterPasaDeCampo(QWidget* campo) const {
    // No Enter chain in these windows; frmReps computes on its release.
    Q_UNUSED(campo);
    return false;
}

// Common opening of both windows. The dates come first, since Calcula refuses to run without them,
// and the grid is prepared after the window has its final size, because the repairs' columns
// depend on the width. The technicians are loaded before Calcula, which reads that combo.
void frmListadoTecnicos::Entra() {
    marco::mesEnCurso(m_fechas);
    aspectoFichas::presenta(this);
    // The repairs' list lies over the main window's client area below the
    // button bar; the hours' list stays centred.
    if (m_clase == Clase::Reparaciones)
        marco::ocupaInterior(this);
    m_fechas.inicio->setFocus();
    Prepara_Rejilla();
    marcoEstadisticas::llena(m_cmbTecnico,
                             marcoEstadisticas::nombres(QStringLiteral("SELECT Nombre FROM Vendedores ORDER BY Nombre")));
    Calcula();
}

// Each class asks ui::ventana for its own type and then runs the inherited Entra; the Clase given
// by its constructor does the rest.
void frmReps::Entrar() { ui::ventana<frmReps>().Entra(); }
void frmHoras::Entrar() { ui::ventana<frmHoras>().Entra(); }

void frmListadoTecnicos::Prepara_Rejilla() {
    if (m_clase == Clase::Reparaciones) {
        // Fault and repair share equally what the other columns leave. Those take 5400 and 300
        // stay spare, hence 5700: at 760 pixels, 11400 less 5700 gives 2850 for each. Neither goes
        // below 1500.
        const int w = std::max(1500, (m_grid->width() * 15 - 5700) / 2);
        marco::preparaRejilla(*m_grid, m_impreso, {{QString(), 300},
                                                     {QStringLiteral("Nº Rep."), 800},
                                                     {QStringLiteral("Técnico"), 2800},
                                                     {QStringLiteral("Avería"), w},
                                                     {QStringLiteral("Reparación"), w},
                                                     {QStringLiteral("Base Imponible"), 1500}},
                                          1);
    } else {
        // Fixed widths, 9100 in all, which is more than the 9000 of a grid at its minimum of 600
        // pixels. Calcula therefore adjusts them once the rows are in.
        marco::preparaRejilla(*m_grid, m_impreso, {{QString(), 300},
                                                     {QStringLiteral("Horas"), 800},
                                                     {QStringLiteral("Nº Rep."), 800},
                                                     {QStringLiteral("Concepto"), 2900},
                                                     {QStringLiteral("Técnico"), 2800},
                                                     {QStringLiteral("Base Imponible"), 1500}},
                                          1);
    }
}

void frmListadoTecnicos::Calcula() {
    if (m_calculando)
        return;
    // A box without a date: said, nothing computed.
    if (!marco::compruebaFechas(marco::Comprobacion::SonFechas, false, m_fechas.inicio, m_fechas.fin))
        return;
    // Set only after the date check, so that its early return leaves neither the flag nor the wait
    // cursor behind.
    m_calculando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const estadisticas::Periodo p = marco::periodoDe(m_fechas);
    Rejilla& g = *m_grid;
    // Cuts the grid to its first row, so the old list is gone before the new query starts.
    g.setRows(1);
    // Declared outside the branches because each r ends with its own block, while the error is
    // reported after the shared clean-up at the end.
    db::Resultado resultado;
    if (m_clase == Clase::Reparaciones) {
        const estadisticas::Reparaciones r = estadisticas::reparaciones(m_cmbTecnico->currentText(), p);
        QList<QStringList> filas;
        filas.reserve(r.filas.size());
        for (const estadisticas::FilaReparacion& x : r.filas)
            filas.append({QString::number(x.numero), x.tecnico, x.averia, x.reparacion, x.base});
        marco::rellena(g, m_impreso, filas);
        m_cantidad = r.textoCantidad();
        m_base = r.textoTotal();
        resultado = r.resultado;
    } else {
        const estadisticas::Horas r = estadisticas::horas(m_cmbTecnico->currentText(), p);
        QList<QStringList> filas;
        filas.reserve(r.filas.size());
        for (const estadisticas::FilaHoras& x : r.filas)
            filas.append({x.horas, QString::number(x.numero), x.nombre, x.tecnico, x.base});
        marco::rellena(g, m_impreso, filas);
        // Hours, number and amount whole within the window's width: the
        // concept, then the technician, give the room.
        g.ajustaAnchos({1, 2, 5}, {3, 4});
        // In this branch m_cantidad holds the hours as text, not a number of rows.
        m_cantidad = r.textoHoras();
        m_base = r.textoTotal();
        resultado = r.resultado;
    }
    m_label11->setText(m_cantidad);
    m_label8->setText(m_base);
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    if (!resultado)
        ui::dialogos().mensaje(resultado.completo(), ui::Icono::Aviso);
}

void frmListadoTecnicos::Imprime_Listado() {
    if (m_calculando)
        return;
    const bool reps = m_clase == Clase::Reparaciones;
    marco::Pagina i;
    // The dates on one line (each only when filled), the technician under
    // them; only the first label printed is bold, as the page has always been.
    informe::Linea fechas;
    bool primera = true;
    // Captures primera by reference and clears it on first use, so the bold falls on the first
    // piece really built. With no start date but an end date, "Fecha final: " is bold and the
    // technician is not; with neither date, "Técnico: " is. The calls therefore have to follow the
    // printed order.
    const auto pieza = [&primera](const QString& etiqueta, const QString& valor, double x) {
        informe::Pieza p{etiqueta, valor, x, false, primera};
        primera = false;
        return p;
    };
    if (!m_fechas.inicio->text().isEmpty())
        fechas.append(pieza(QStringLiteral("Fecha inicial: "), m_fechas.inicio->text(), 1000));
    if (!m_fechas.fin->text().isEmpty())
        fechas.append(pieza(QStringLiteral("Fecha final: "), m_fechas.fin->text(), 6000));
    // Without dates no line is added at all, so the technician moves up and leaves no gap.
    if (!fechas.isEmpty())
        i.lineas << fechas;
    if (!m_cmbTecnico->currentText().isEmpty())
        i.lineas << informe::Linea{pieza(QStringLiteral("Técnico: "), m_cmbTecnico->currentText(), 1000)};
    i.lineas << informe::Linea{};
    // Both totals go on a single line, for example "Total horas: 12     Total base: 340.00", taken
    // from the members and not added up again from the rows.
    i.secciones.append({{},
                        m_impreso,
                        {informe::total((reps ? QStringLiteral("Total reparaciones: ") : QStringLiteral("Total horas: ")) +
                                        m_cantidad + QStringLiteral("     Total base: ") + m_base)}});
    marco::imprime(marco::ventana(reps ? marco::Consulta::Reps : marco::Consulta::Horas), windowTitle(), i, {m_grid});
}
