/*
 * Finds the repair orders of a client, a serial number or both, lists them in a grid and prints
 * that grid. The search button and Enter in the serial box go through Comprueba_Datos before
 * Localizar, while F6 and Localiza_Serie call Localizar directly. Each search sets the grid up
 * anew and fills it from historial::busca, and the printout takes the rows the last search left
 * there. The client locator answers through the nested Receptor, which fills the client box and
 * leaves the search to the user.
 */
#include "workshop/aparatos/frmHistorialAp.h"

#include "core/datos/aperturas.h"
#include "core/datos/avisos_principal.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/clientes/frmLocClientes.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/aspecto_aparatos.h"
#include "workshop/aparatos/historial.h"
#include "workshop/aparatos/impresion_aparatos.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMisionHistorial = 7;  // the client locator's purpose for this window
// The appliance locator is opened by this key through aperturas, so its header is not needed here.
const QString kLocalizadorAparatos = QStringLiteral("mnuGestAp");

}  // namespace

frmHistorialAp::frmHistorialAp(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmHistorialAp"));
    setWindowTitle(QStringLiteral("Historial de Aparatos"));
    aspectoFichas::fondo(this);
    // Override cursors stack in Qt, so this one needs its own restore at the end of the
    // constructor, after the client list has been filled.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    m_cmbClientes = aspectoAparatos::cajaClientes(this);
    m_butLocClientes =
        aspectoAparatos::botonLupa(this, QStringLiteral("butLocClientes"), QStringLiteral("Localización de Clientes"));
    m_txtSerie = new QLineEdit(this);
    m_txtSerie->setObjectName(QStringLiteral("txtSerie"));
    m_txtSerie->setMaxLength(50);
    aspectoFichas::letraCaja(m_txtSerie);
    m_butLocArts = aspectoAparatos::botonLupa(this, QStringLiteral("butLocArts"), QString());

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(640, 300);

    using aspectoFichas::Boton;
    m_command1 = aspectoFichas::boton(this, Boton::Localizar, QStringLiteral("Command1"));
    m_command26 = aspectoFichas::boton(this, Boton::Imprimir, QStringLiteral("Command26"));
    m_command2 = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command2"));

    using aspectoFichas::etiqueta;
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(etiqueta(this, QStringLiteral("&Cliente:"), m_cmbClientes));
    cliente->addWidget(m_cmbClientes, 1);
    cliente->addWidget(m_butLocClientes);
    auto* serie = new QHBoxLayout;
    serie->addWidget(etiqueta(this, QStringLiteral("&N. Serie:"), m_txtSerie));
    serie->addWidget(m_txtSerie, 1);
    serie->addWidget(m_butLocArts);
    serie->addWidget(m_command1);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(m_command26);
    pie->addWidget(m_command2);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cliente);
    todo->addLayout(serie);
    todo->addWidget(m_grid, 1);
    todo->addLayout(pie);
    setTabOrder(m_cmbClientes, m_txtSerie);

    connect(m_command1, &QPushButton::clicked, this, &frmHistorialAp::buscaComprobando);
    connect(m_txtSerie, &QLineEdit::returnPressed, this, &frmHistorialAp::buscaComprobando);
    connect(m_command26, &QPushButton::clicked, this, &frmHistorialAp::Imprime_Historial);
    connect(m_command2, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    // The client chosen there comes back by way of m_adaptador to Receptor::recibeCliente.
    connect(m_butLocClientes, &QPushButton::clicked, this,
            [this] { frmLocClientes::Entrar(QStringLiteral("Nombre"), kMisionHistorial, &m_adaptador); });
    connect(m_butLocArts, &QPushButton::clicked, this, [] { (void)aperturas::abre(kLocalizadorAparatos); });

    Prepara_Rejilla();
    aspectoAparatos::rellenaClientes(m_cmbClientes, false);
    QGuiApplication::restoreOverrideCursor();
}

void frmHistorialAp::Muestra() {
    frmHistorialAp& w = ui::ventana<frmHistorialAp>();
    aspectoFichas::presenta(&w);
    w.raise();
    w.m_txtSerie->setFocus();
}

void frmHistorialAp::Localiza_Serie(const QString& serie) {
    Muestra();
    frmHistorialAp& w = ui::ventana<frmHistorialAp>();
    w.m_txtSerie->setText(serie);
    w.Localizar();
}

// Enter in the serial box must not move the focus, because returnPressed already starts the search
// there; the other fields follow the base rule.
bool frmHistorialAp::enterPasaDeCampo(QWidget* campo) const {
    return campo != m_txtSerie && ui::ConTeclas::enterPasaDeCampo(campo);
}

// One filled box is enough. The texts are not trimmed, so a box holding just spaces counts as
// filled.
bool frmHistorialAp::Comprueba_Datos() {
    if (!m_cmbClientes->currentText().isEmpty() || !m_txtSerie->text().isEmpty())
        return true;
    ui::dialogos().pitido();
    ui::dialogos().mensaje(historial::textoSinDatos(), ui::Icono::Informacion);
    return false;
}

void frmHistorialAp::buscaComprobando() {
    if (Comprueba_Datos())
        Localizar();
}

// Six columns, of which 0 and 5 have no heading. Localizar appends below what this leaves, so it
// has to run before each filling, and the cursor ends on row 1, the first one under the headings.
void frmHistorialAp::Prepara_Rejilla() {
    Rejilla& g = *m_grid;
    grid::cabecera(g,
                   {{QString(), 300},
                    {QStringLiteral("Fecha"), 1300},
                    {QStringLiteral("Avería"), 3150},
                    {QStringLiteral("Reparación"), 3150},
                    {QStringLiteral("Núm."), 1000},
                    {QString(), 500}},
                   2, true);
    g.setRow(1);
    g.setCol(1);
}

void frmHistorialAp::Localizar() {
    Prepara_Rejilla();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const historial::Lista l = historial::busca(m_cmbClientes->currentText(), m_txtSerie->text());
    Rejilla& g = *m_grid;
    // Painting is held back while the rows go in and must be switched on again after the loop, or
    // the new list would not be seen.
    g.setRedraw(false);
    for (const historial::Fila& f : l.filas) {
        // The record goes into the last row and the grid then grows by one. With Rows() at 2, the
        // first record takes row 1 and the grid becomes 3 rows, the second takes row 2 and it
        // becomes 4, so one blank row is left at the end.
        const int fila = g.Rows() - 1;
        g.setRows(fila + 2);
        // The order is that of columns 1 to 5, hence the index c - 1; column 5 gets the fixed word
        // "Rep" on each filled row.
        const QString textos[] = {f.Fecha, f.Averia, f.Reparacion, f.Numero, QStringLiteral("Rep")};
        for (int c = 1; c <= 5; ++c)
            g.setTextMatrix(fila, c, textos[c - 1]);
    }
    g.setColSel(1);
    g.setRedraw(true);
    QGuiApplication::restoreOverrideCursor();
    // Told last, with the rows already in the grid and the cursor and painting restored, so a
    // failure does not cost the user the orders that could be read.
    if (!l.resultado)
        ui::dialogos().mensaje(l.resultado.completo() +
                                   QStringLiteral("\n\nSe muestran las reparaciones de los demás años."),
                               ui::Icono::Aviso);
}

void frmHistorialAp::Imprime_Historial() {
    Rejilla& g = *m_grid;
    // Kept so that the same row can be marked again after printing, wherever the printing leaves
    // the grid's cursor.
    const int fila = g.Row();
    // Has to come before the print call, so that the printer is set by the time the job starts.
    // The rows are those of the last search, but the client and serial passed along are read from
    // the boxes now.
    emit avisosPrincipal::avisos().fijaImpresora();
    impresionAparatos::imprimeHistorial(g, windowTitle(), m_cmbClientes->currentText(), m_txtSerie->text());
    g.setRow(fila);
    // With six columns the selection starts at column 5 and runs back to 1, which marks the whole
    // row except column 0.
    g.setCol(g.Cols() - 1);
    g.setColSel(1);
}

// Only the name is taken over; the grid keeps its old list until a search is asked for.
void frmHistorialAp::Receptor::recibeCliente(const clientes::Cliente& cliente) {
    m_ventana.m_cmbClientes->setCurrentText(cliente.Nombre);
    m_ventana.m_cmbClientes->setFocus();
    m_ventana.raise();
    m_ventana.activateWindow();
}
