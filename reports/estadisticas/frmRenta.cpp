/*
 * Builds two statistics windows, the sales volume per client and the profitability ranking of
 * clients, suppliers or sellers. A static Entrar opens each one, sets its filters and runs a first
 * computation. A computation gathers the boxes into a filter struct, gets the rows from an
 * estadisticas function and writes them through marco::rellena to the grid and to m_impreso.
 * Printing takes m_impreso and export takes the grid, so both give the last computed rows without
 * a new query. While m_calculando is set, a further request to compute, print or export is
 * ignored.
 */
#include "reports/estadisticas/frmRenta.h"

#include "core/basico/estado.h"
#include "core/ajustes/frmConfGral.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "money/marco_consulta.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/teclas.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The user can pick an entry but not type one. The callers depend on this: they turn the chosen
// text or its index into an enum, so the wording and the order of elementos belong to the filter
// logic.
QComboBox* lista(QWidget* w, const char* nombre, const QStringList& elementos) {
    auto* c = aspectoFichas::comboSimple(w, nombre);
    c->setEditable(false);
    c->addItems(elementos);
    return c;
}

}  // namespace

// ---- frmVolVentasClis ----

frmVolVentasClis::frmVolVentasClis(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmVolVentasClis"));
    setWindowTitle(QStringLiteral("Estadísticas de volumen de ventas por cliente"));
    aspectoFichas::fondo(this);
    using aspectoFichas::etiqueta;
    m_cmbPago = aspectoFichas::comboEditable(this, "cmbPago");
    m_fechas = marco::fechas(this, QStringLiteral("Fecha &Inicial"), QStringLiteral("F&echa Final: "));
    // Calcula_Volumen compares the chosen text with "Nombre". Rewording that entry here alone
    // would make each computation sort by code.
    m_cmbOrden = lista(this, "cmbOrden", {QStringLiteral("Nombre"), QStringLiteral("Código")});
    m_chBase = new QCheckBox(QStringLiteral("Mostrar el importe de base imponible"), this);
    m_chBase->setObjectName(QStringLiteral("chBase"));
    auto* filtros = new QGridLayout;
    filtros->addWidget(etiqueta(this, QStringLiteral("F. Pago:"), m_cmbPago), 0, 0);
    filtros->addWidget(m_cmbPago, 0, 1);
    filtros->addLayout(m_fechas.fila, 1, 0, 1, 2);
    filtros->addWidget(etiqueta(this, QStringLiteral("&Orden por:"), m_cmbOrden), 2, 0);
    filtros->addWidget(m_cmbOrden, 2, 1);
    filtros->addWidget(m_chBase, 3, 0, 1, 2);
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(aspectoFichas::px(7335), 300);
    m_lblMedia = new QLabel(this);
    m_lblMedia->setObjectName(QStringLiteral("lblMedia"));
    auto* calcula = marco::boton(this, marco::Boton::Calcular, QStringLiteral("Command1"));
    auto* cierra = marco::boton(this, marco::Boton::Cerrar, QStringLiteral("Command2"));
    auto* imprime = marco::boton(this, marco::Boton::Imprimir, QStringLiteral("Command26"));
    auto* exporta = marco::boton(this, marco::Boton::Exportar, QStringLiteral("Command3"));
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(etiqueta(this, QStringLiteral("Total ventas:")));
    total->addWidget(m_lblMedia);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(m_grid, 1);
    todo->addLayout(total);
    todo->addLayout(aspectoDialogo::filaBotones({calcula, imprime, exporta, cierra}));
    connect(calcula, &QPushButton::clicked, this, &frmVolVentasClis::Recalcula);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(imprime, &QPushButton::clicked, this, &frmVolVentasClis::Imprime_Informe);
    connect(exporta, &QPushButton::clicked, this, &frmVolVentasClis::Exporta);
    // Enter takes the same path as the Calcular button, through Recalcula, so typed dates are
    // checked before anything is computed.
    ui::enterAlSoltar(this, [this] { Recalcula(); });
    Prepara_Rejilla();
}

void frmVolVentasClis::Entrar() {
    frmVolVentasClis& w = ui::ventana<frmVolVentasClis>();
    // The list starts with a blank entry, so the user can go back to no payment method after
    // choosing one. The combo is cleared before it is filled, because addItems appends and a
    // second opening of the same window would double the names.
    QStringList pagos{QString()};
    pagos << marcoEstadisticas::nombres(QStringLiteral("SELECT Nombre FROM FPago"));
    w.m_cmbPago->clear();
    w.m_cmbPago->addItems(pagos);
    w.m_cmbPago->setEditText(QString());
    w.m_cmbOrden->setCurrentIndex(0);
    w.Prepara_Rejilla();
    marco::mesEnCurso(w.m_fechas);
    aspectoFichas::presenta(&w);
    // Calls the computation directly and not through Recalcula: mesEnCurso has just filled both
    // dates, so there is nothing typed to check.
    w.Calcula_Volumen();
}

// The client column takes the width the others leave. The grid's pixels times 15 give the unit of
// the column widths, so 600 pixels are 9000: the client gets 6700 beside a code column of 700, or
// 7400 when client codes are not in use. In both cases the columns add up to 8700, which leaves
// 300 spare.
void frmVolVentasClis::Prepara_Rejilla() {
    const bool codigos = frmConfGral::Usa_Codigo_Cliente();
    const int ancho = std::max(2000, m_grid->width() * 15);
    marco::preparaRejilla(*m_grid, m_impreso,
                                      {{QString(), 300},
                                       {QString(), 0},
                                       {QStringLiteral("Cod.Cli."), codigos ? 700 : 0},
                                       {QStringLiteral("Cliente"), ancho - (codigos ? 2300 : 1600)},
                                       {QStringLiteral("Importe"), 1000}},
                                      1);
}

void frmVolVentasClis::Recalcula() {
    // The busy test stands first so that the date check is not even run while a computation is
    // under way.
    if (m_calculando || !marco::compruebaFechas(marco::ventana(marco::Consulta::VolVentasClis), m_fechas.inicio, m_fechas.fin))
        return;
    Calcula_Volumen();
}

void frmVolVentasClis::Calcula_Volumen() {
    if (m_calculando)
        return;
    // The flag and the wait cursor are set together and undone together further down. A return
    // added in between would leave the window refusing every later request, with the wait cursor
    // still showing, since Qt stacks override cursors and needs one restore for each set.
    m_calculando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    estadisticas::FiltrosVolumen f;
    f.pago = m_cmbPago->currentText();
    // Only the exact text "Nombre" sorts by name; whatever else the combo holds sorts by code.
    f.orden = m_cmbOrden->currentText() == QLatin1String("Nombre") ? estadisticas::OrdenClientes::Nombre
                                                                   : estadisticas::OrdenClientes::Codigo;
    f.base = m_chBase->isChecked();
    f.periodo = marco::periodoDe(m_fechas);
    const estadisticas::Volumen r = estadisticas::volumen(f);
    QList<QStringList> filas;
    filas.reserve(r.filas.size());
    // Four cells for the columns 1 to 4: the leading empty one falls on the zero-width column 1,
    // which puts the code under "Cod.Cli." and the amount under "Importe". The code is passed even
    // when its column is hidden, so the row layout does not depend on the setting.
    for (const estadisticas::FilaVolumen& x : r.filas)
        filas.append({QString(), x.codigo, x.nombre, x.texto});
    marco::rellena(*m_grid, m_impreso, filas);
    m_lblMedia->setText(r.textoTotal());
    // Cursor and flag are restored before the message, so the dialog opens with the normal cursor
    // and the window is usable again. A failed query also gets here: the rows and total it did
    // return are shown first, then the warning.
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    if (!r.resultado)
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso);
}

void frmVolVentasClis::Imprime_Informe() {
    // m_impreso is being refilled during a computation, so a print started then could catch it
    // half done.
    if (m_calculando)
        return;
    marco::imprime(marco::ventana(marco::Consulta::VolVentasClis), windowTitle(),
                   marco::paginaPeriodo({{QStringLiteral("Forma de pago: "), m_cmbPago->currentText()},
                                         {QStringLiteral("Fecha inicial: "), m_fechas.inicio->text()},
                                         {QStringLiteral("Fecha final: "), m_fechas.fin->text()}},
                                        {{QString(), m_impreso, {}}}));
}

void frmVolVentasClis::Exporta() {
    if (!m_calculando)
        marco::exporta(marco::ventana(marco::Consulta::VolVentasClis), {m_grid});
}

// ---- frmRentVar ----

frmRentVar::frmRentVar(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmRentVar"));
    aspectoFichas::fondo(this);
    using aspectoFichas::etiqueta;
    m_fechas = marco::fechas(this, QStringLiteral("Fecha &Inicial"), QStringLiteral("F&echa Final: "));
    // The order of the entries is fixed: filtros() casts the index to estadisticas::Agrupa, and
    // Prepara_Rejilla reads 1 as town and 2 as province.
    m_cmbAgrupar = lista(this, "cmbAgrupar",
                         {QStringLiteral("Sin agrupar"), QStringLiteral("Población"), QStringLiteral("Provincia")});
    m_label5 = etiqueta(this, QStringLiteral("&Agrupar por:"), m_cmbAgrupar);
    m_label5->setObjectName(QStringLiteral("Label5"));
    // Here too the index is cast, to estadisticas::OrdenRenta, and Entrar selects entry 3,
    // "Beneficios", by number. A new entry has to match the enum's order.
    m_cmbOrden = lista(this, "cmbOrden",
                       {QStringLiteral("Nombre"), QStringLiteral("Imp. Ventas"), QStringLiteral("Imp. Compras"),
                        QStringLiteral("Beneficios")});
    m_check1 = new QCheckBox(QStringLiteral("&Calcular importes sobre la base imp."), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_text1 = aspectoFichas::caja(this, "Text1", 20);
    // Created without text, because the caption depends on the report and arrives in Entrar as
    // Res_Totaliza.
    m_label1 = etiqueta(this, QString(), m_text1);
    m_label1->setObjectName(QStringLiteral("Label1"));
    auto* filtros = new QGridLayout;
    filtros->addLayout(m_fechas.fila, 0, 0, 1, 4);
    filtros->addWidget(m_label5, 1, 0);
    filtros->addWidget(m_cmbAgrupar, 1, 1);
    filtros->addWidget(etiqueta(this, QStringLiteral("&Ordenar por:"), m_cmbOrden), 1, 2);
    filtros->addWidget(m_cmbOrden, 1, 3);
    filtros->addWidget(m_check1, 2, 0, 1, 4);
    auto* umbral = new QHBoxLayout;
    umbral->addWidget(m_label1);
    umbral->addWidget(m_text1);
    umbral->addWidget(etiqueta(this, QStringLiteral("euros")));
    umbral->addStretch(1);
    filtros->addLayout(umbral, 3, 0, 1, 4);
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(900, 320);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(m_grid, 1);
    todo->addLayout(marco::botones(this, "Command1", "Command3", "Command8", "Command2",
                                   {[this] { Calcula_Rentabilidad(); }, [this] { Imprime_Informe(); }, [this] { Exporta(); }}));
    // The columns are not prepared in this constructor, as they depend on m_parte, which Entrar
    // sets.
    ui::enterAlSoltar(this, [this] { Calcula_Rentabilidad(); });
}

void frmRentVar::Entrar(const QString& Orientacion_Entrada, const QString& Cabecera, const QString& Res_Totaliza) {
    frmRentVar& w = ui::ventana<frmRentVar>();
    using estadisticas::Parte;
    // Any text other than "Proveedores" or "Dependientes" opens the clients' report, a misspelt
    // one included.
    w.m_parte = Orientacion_Entrada == QLatin1String("Proveedores")    ? Parte::Proveedores
                : Orientacion_Entrada == QLatin1String("Dependientes") ? Parte::Dependientes
                                                                       : Parte::Clientes;
    w.setWindowTitle(Cabecera);
    w.m_label1->setText(Res_Totaliza);
    const QDate hoy = Basico::hoy();
    // The default period runs from 1 January to today: opened on 15/03/2024, it is 01/01/2024 to
    // 15/03/2024.
    w.m_fechas.inicio->setText(QStringLiteral("01/01/") + QString::number(hoy.year()));
    w.m_fechas.fin->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    // Sellers have no town or province to group by, so the combo and its label are hidden. The
    // label has to follow the combo, or it would stand alone.
    const bool agrupa = w.m_parte != Parte::Dependientes;
    w.m_cmbAgrupar->setVisible(agrupa);
    w.m_label5->setVisible(agrupa);
    w.m_cmbOrden->setCurrentIndex(3);
    aspectoFichas::presenta(&w);
    // As large as the main window's inside (less the button bar), so that
    // every column of the ranking shows without scrolling.
    marco::ocupaInterior(&w);
    // Has to come before the next two calls, since both the column titles and the filters read
    // this index.
    w.m_cmbAgrupar->setCurrentIndex(0);
    w.Prepara_Rejilla();
    w.Calcula_Rentabilidad();
}

estadisticas::FiltrosRenta frmRentVar::filtros() const {
    estadisticas::FiltrosRenta f;
    f.parte = m_parte;
    // The combo is hidden for sellers, so its index is ignored and no grouping is forced, whatever
    // it holds.
    f.agrupa = m_parte == estadisticas::Parte::Dependientes ? estadisticas::Agrupa::SinAgrupar
                                                            : estadisticas::Agrupa(m_cmbAgrupar->currentIndex());
    // currentIndex() is -1 when nothing is selected; the max turns that into 0, the first order,
    // before the cast.
    f.orden = estadisticas::OrdenRenta(std::max(0, m_cmbOrden->currentIndex()));
    f.base = m_check1->isChecked();
    f.umbral = m_text1->text();
    f.periodo = marco::periodoDe(m_fechas);
    return f;
}

void frmRentVar::Calcula_Rentabilidad() {
    if (m_calculando)
        return;
    m_calculando = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A box without a date takes its default.
    const QDate hoy = Basico::hoy();
    // Each box is tested by itself, and the default is written into the box, so the user sees the
    // period used and the print shows it. It has to happen before filtros(), which reads the boxes
    // again.
    if (!marco::periodoDe(m_fechas).desde.isValid())
        m_fechas.inicio->setText(QStringLiteral("01/01/") + QString::number(hoy.year()));
    if (!marco::periodoDe(m_fechas).hasta.isValid())
        m_fechas.fin->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    const estadisticas::Rentabilidad r = estadisticas::rentabilidad(filtros());
    Muestra_Rentabilidad(r.filas);
    QApplication::restoreOverrideCursor();
    m_calculando = false;
    if (!r.resultado)
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso);
}

// Keeps the same ten columns for every report and hides the unused ones with width 0, so the cell
// positions in Muestra_Rentabilidad stay fixed. Ungrouped, tax number, town and province get 2000
// each. Grouped by town (1), the first column is titled "Población" and of those three only the
// province stays; by province (2), only the town does. For sellers all three are 0.
void frmRentVar::Prepara_Rejilla() {
    using estadisticas::Parte;
    const bool vendedores = m_parte == Parte::Dependientes;
    const int ficha = vendedores ? 0 : 2000;
    const int agrupa = vendedores ? 0 : m_cmbAgrupar->currentIndex();
    QString primera = m_parte == Parte::Clientes ? QStringLiteral("Cliente") : QStringLiteral("Nombre");
    if (agrupa == 1)
        primera = QStringLiteral("Población");
    else if (agrupa == 2)
        primera = QStringLiteral("Provincia");
    marco::preparaRejilla(
        *m_grid, m_impreso,
        {{QString(), 300},
         {primera, 3500},
         {QStringLiteral("CIF"), agrupa ? 0 : ficha},
         {QStringLiteral("Población"), agrupa == 0 ? ficha : (agrupa == 2 ? ficha : 0)},
         {QStringLiteral("Provincia"), agrupa == 0 ? ficha : (agrupa == 1 ? ficha : 0)},
         {QStringLiteral("Imp. Ventas"), 1500},
         {QStringLiteral("Imp. Compras"), 1500},
         {QStringLiteral("Beneficio"), 1500},
         {m_parte == Parte::Proveedores ? QStringLiteral("% Compras") : QStringLiteral("% Ventas"), 1500},
         {QString(), 0}},
        1);
}

void frmRentVar::Muestra_Rentabilidad(const QList<estadisticas::FilaRenta>& filas) {
    // Prepared anew for each result, because the grouping may have changed since the last one and
    // with it the titles and widths.
    Prepara_Rejilla();
    QList<QStringList> celdas;
    celdas.reserve(filas.size());
    for (const estadisticas::FilaRenta& x : filas)
        celdas.append({x.nombre, x.cif, x.poblacion, x.provincia, estadisticas::textoRenta(x.importe),
                       estadisticas::textoRenta(x.coste), estadisticas::textoRenta(x.beneficio),
                       estadisticas::textoRenta(x.porc)});
    marco::rellena(*m_grid, m_impreso, celdas);
    // The amounts and the share whole within the window's width: the name,
    // then the town, the province and the tax number give the room.
    m_grid->ajustaAnchos({5, 6, 7, 8}, {1, 3, 4, 2});
    // Column 9 is the zero-width last one, so the current column ends up on none of the visible
    // figures.
    m_grid->setCol(9);
}

void frmRentVar::Imprime_Informe() {
    if (m_calculando)
        return;
    // The print uses windowTitle(), which Entrar set from Cabecera, so the three reports share
    // this code and still print their own heading.
    marco::imprime(marco::ventana(marco::Consulta::RentVar), windowTitle(),
                   marco::paginaPeriodo({{QStringLiteral("Fecha inicial: "), m_fechas.inicio->text()},
                                         {QStringLiteral("Fecha final: "), m_fechas.fin->text()}},
                                        {{QString(), m_impreso, {}}}));
}

void frmRentVar::Exporta() {
    if (!m_calculando)
        marco::exporta(marco::ventana(marco::Consulta::RentVar), {m_grid});
}
