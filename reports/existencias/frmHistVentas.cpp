/*
 * Lists the past sales or purchases of one article between two dates, and prints the list. Entrar
 * fixes the direction, 1 or -1, before it prepares the rest, because the title, the name list, the
 * locator opened and the field read back from it depend on it. The search button goes through
 * Valida_Concepto to Calcula_Historial, which fills the grid and m_impreso with the same rows.
 * Printing works from m_impreso and does not query again. The locators answer later through
 * recibe, which picks the box to fill by the mission number they were opened with.
 */
#include "reports/existencias/frmHistVentas.h"

#include "core/basico/articulos.h"
#include "core/basico/listados.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/informe_impreso.h"
#include "money/marco_consulta.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/clientes/frmLocClientes.h"
#include "masters/clientes/frmLocProveedores.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "core/principal/asistente.h"
#include "platform/ui/lista_diferida.h"
#include "platform/ui/ventanas.h"
#include "reports/existencias/historial.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNombreHist = QStringLiteral("frmHistVentas");
// The two mission numbers must stay different: recibe has nothing else to tell an article choice
// from a name choice.
constexpr int kMisionConceptoHist = 3;
constexpr int kMisionNombre = 4;

}  // namespace

frmHistVentas::frmHistVentas(QWidget* padre) : QWidget(padre) {
    setObjectName(kNombreHist);
    aspectoFichas::fondo(this);
    m_cmbConcepto = aspectoFichas::comboEditable(this, "cmbConcepto");
    Basico::completaArticulos(m_cmbConcepto->lineEdit(), Basico::ListaArticulos::Conceptos);
    m_cmbCliente = aspectoFichas::comboEditable(this, "cmbCliente");
    m_cmbDocumento = aspectoFichas::comboSimple(this, "cmbDocumento");
    m_cmbDocumento->addItems({QStringLiteral("Factura"), QStringLiteral("Albarán")});
    auto* locArt = aspectoFichas::boton(this, aspectoFichas::Boton::Localizar, QStringLiteral("Command5"));
    locArt->setToolTip(QStringLiteral("Localizar Artículos"));
    auto* locNombre = aspectoFichas::boton(this, aspectoFichas::Boton::Localizar, QStringLiteral("Command1"));
    // Kept in a member because Entrar rewrites the caption for each direction; the text given here
    // is the one for sales.
    m_label2 = aspectoFichas::etiqueta(this, QStringLiteral("&Cliente:"), m_cmbCliente);
    m_label2->setObjectName(QStringLiteral("Label2"));

    auto* cajas = new QGridLayout;
    cajas->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("&Artículo:"), m_cmbConcepto), 0, 0);
    cajas->addWidget(m_cmbConcepto, 0, 1, 1, 4);
    cajas->addWidget(locArt, 0, 5);
    cajas->addWidget(m_label2, 1, 0);
    cajas->addWidget(m_cmbCliente, 1, 1, 1, 4);
    cajas->addWidget(locNombre, 1, 5);
    cajas->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("&Documento:"), m_cmbDocumento), 2, 0);
    cajas->addWidget(m_cmbDocumento, 2, 1);
    auto* filaFechas = new QGridLayout;
    const marco::Fechas fechas = marco::fechas(this, filaFechas, 0);
    m_txtFechaIni = fechas.inicio;
    m_txtFechaFin = fechas.fin;

    connect(locArt, &QPushButton::clicked, this, [this] {
        frmLocArts& loc = frmLocArts::Entrar(QStringLiteral("Concepto"), kMisionConceptoHist, this);
        loc.activateWindow();
        loc.setFocus();
    });
    connect(locNombre, &QPushButton::clicked, this, [this] {
        // The direction is read at the click, not when the button is connected, so the same button
        // serves sales and purchases. The casts give both branches one pointer type, which the
        // conditional operator needs.
        QWidget* loc = m_direccion == -1
                           ? static_cast<QWidget*>(&frmLocProveedores::Entrar(QStringLiteral("Proveedor"), kMisionNombre, this))
                           : static_cast<QWidget*>(&frmLocClientes::Entrar(QStringLiteral("Nombre"), kMisionNombre, this));
        loc->activateWindow();
        loc->setFocus();
    });

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(560, 260);

    auto* busca = marco::boton(this, marco::Boton::Calcular, QStringLiteral("Command2"));
    auto* imprime = marco::boton(this, marco::Boton::Imprimir, QStringLiteral("Command26"));
    auto* cierra = marco::boton(this, marco::Boton::Cerrar, QStringLiteral("command3"));
    // The check for an empty article is made here; Calcula_Historial does not repeat it, so
    // another caller has to run Valida_Concepto first.
    connect(busca, &QPushButton::clicked, this, [this] {
        if (Valida_Concepto())
            Calcula_Historial();
    });
    connect(imprime, &QPushButton::clicked, this, &frmHistVentas::Imprime_Historial);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cajas);
    todo->addLayout(filaFechas);
    todo->addWidget(m_grid, 1);
    todo->addLayout(aspectoDialogo::filaBotones({busca, imprime, cierra}));
}

void frmHistVentas::Entrar(int Corrector_Entrada) {
    frmHistVentas& w = ui::ventana<frmHistVentas>();
    // Whatever is not -1 becomes 1, so 0 or 7 opens the sales history. The rest of the class can
    // then test for -1 alone.
    w.m_direccion = Corrector_Entrada == -1 ? -1 : 1;
    const bool compras = w.m_direccion == -1;
    w.setWindowTitle(compras ? QStringLiteral("Historial de compras") : QStringLiteral("Historial de ventas"));
    w.m_label2->setText(compras ? QStringLiteral("&Proveedor:") : QStringLiteral("&Cliente:"));
    w.m_cmbConcepto->setEditText(QString());
    // Has to come after m_direccion is set, since Carga_Clientes takes the direction as it stands
    // at this moment.
    w.Carga_Clientes();
    // Rows of an earlier opening must not stay in the grid under the new title.
    w.Prepara_Rejilla();
    const QString hoy = Basico::hoy().toString(QStringLiteral("dd/MM/yyyy"));
    w.m_txtFechaIni->setText(hoy);
    w.m_txtFechaFin->setText(hoy);
    w.m_cmbDocumento->setCurrentIndex(0);
    aspectoFichas::presenta(&w);
    w.m_cmbConcepto->setFocus();
}

void frmHistVentas::Carga_Clientes() {
    m_cmbCliente->clear();
    m_cmbCliente->setCurrentIndex(-1);
    m_cmbCliente->setEditText(QString());
    // Every supplier's or client's name, read when the box is first used:
    // tens of thousands of clients do not slow the window's opening.
    const bool compras = m_direccion == -1;
    // The lambda holds its own copy of the direction, so the names read later are those of the
    // opening that asked for them.
    ui::llenaAlUsar(m_cmbCliente, [compras] { return asistente::nombres(compras); });
}

// Column 0 is a narrow margin and column 5 has no width. The four between take date, number, name
// and price, in the order in which Calcula_Historial builds its rows; a column added here needs
// its value added there.
void frmHistVentas::Prepara_Rejilla() {
    marco::preparaRejilla(*m_grid, m_impreso,
                          {{QString(), 300},
                           {QStringLiteral("Fecha"), 1200},
                           {QStringLiteral("Número"), 1200},
                           {QStringLiteral("Cliente"), 4200},
                           {QStringLiteral("PVP"), 1200},
                           {QString(), 0}},
                          1);
}

// Refuses only an empty text. An article name that does not exist passes and is left to the query.
bool frmHistVentas::Valida_Concepto() {
    if (!m_cmbConcepto->currentText().isEmpty())
        return true;
    ui::dialogos().mensaje(QStringLiteral("El concepto del artículo es necesario."), ui::Icono::Aviso);
    m_cmbConcepto->setFocus();
    return false;
}

void frmHistVentas::Calcula_Historial() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The text must match the first entry the constructor adds to the box. Were it changed in one
    // place only, each query would silently run as Albaran.
    const existencias::historial::Documento documento = m_cmbDocumento->currentText() == QLatin1String("Factura")
                                               ? existencias::historial::Documento::Factura
                                               : existencias::historial::Documento::Albaran;
    const existencias::historial::Resultado r =
        existencias::historial::calcula(m_direccion, documento, m_cmbConcepto->currentText(), m_cmbCliente->currentText(),
                           existencias::historial::inicio(m_txtFechaIni->text()), existencias::historial::fin(m_txtFechaFin->text()));
    // Done after the query has returned, so the former rows stay in place while it runs.
    Prepara_Rejilla();
    QList<QStringList> filas;
    filas.reserve(r.filas.size());
    for (const existencias::historial::Fila& f : r.filas)
        filas.append({f.fecha.toString(QStringLiteral("dd/MM/yyyy")), QString::number(f.numero), f.cliente, f.importe});
    Rejilla& g = *m_grid;
    // Redrawing is held back while the rows go in and turned on again once they are complete.
    g.setRedraw(false);
    marco::rellena(g, m_impreso, filas);
    g.setRedraw(true);
    // Column 5 is the one without width, so the current column rests outside the visible data.
    g.setCol(5);
    QApplication::restoreOverrideCursor();
    // Rows that came with a failed result are already in the grid by now. The notice waits until
    // the normal cursor is back.
    if (!r.resultado)
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso);
}

// Takes the choice of a locator. The key asked for, "Proveedor" or "Nombre", is the one the
// locator was opened with for that direction. An unknown mission returns before activateWindow, so
// it neither changes a box nor brings the window forward.
void frmHistVentas::recibe(int mision, localizador::Via, const localizador::Eleccion& eleccion) {
    if (mision == kMisionConceptoHist)
        m_cmbConcepto->setEditText(eleccion.texto(QStringLiteral("Concepto")));
    else if (mision == kMisionNombre)
        m_cmbCliente->setEditText(
            eleccion.texto(m_direccion == -1 ? QStringLiteral("Proveedor") : QStringLiteral("Nombre")));
    else
        return;
    activateWindow();
}

// The window title goes along as the heading, and it is what tells a purchases print from a sales
// one.
void frmHistVentas::Imprime_Historial() {
    marco::imprime(marco::ventana(marco::Consulta::HistVentas), windowTitle(), {{}, {{{}, m_impreso, {}}}, {}}, {m_grid});
}
