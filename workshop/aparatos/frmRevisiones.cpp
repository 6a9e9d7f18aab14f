/*
 * Searches appliance revisions by a start date, an end date and a client, and shows and prints the
 * list. At start-up Entrar searches before making the window and goes on only when there is a list
 * to show; opened by hand, it sets the filter, runs Busca_Revisiones and presents the window. Both
 * ways end in muestra, which rebuilds the grid, though a refused filter stops before it. The three
 * boxes are the only place the filter is kept: filtro reads them and fijaFiltro writes them.
 */
#include "workshop/aparatos/frmRevisiones.h"

#include "core/datos/avisos_principal.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/etiqueta_pulsable.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/clientes/frmLocClientes.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/aspecto_aparatos.h"
#include "workshop/aparatos/frmAvsRevs.h"
#include "workshop/aparatos/impresion_aparatos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMisionRevisiones = 4;  // the client locator's purpose for this window
constexpr grid::ColorVb kBlanco = 0xFFFFFF;
// These colours carry blue in the high byte and red in the low one: 0xFFC0C0 is blue FF, green C0
// and red C0, a light blue. Read as the usual RGB it would be pink.
constexpr grid::ColorVb kAzulClaro = 0xFFC0C0;

// Ten characters leave room for a day, a month and a four-digit year with their separators. The
// text is not checked here; revisiones::busca judges it and reports a bad date through its aviso.
QLineEdit* cajaFecha(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setMaxLength(10);
    c->setFixedWidth(110);
    aspectoFichas::letraCaja(c);
    return c;
}

}  // namespace

frmRevisiones::frmRevisiones(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmRevisiones"));
    setWindowTitle(QStringLiteral("Revisiones de aparatos"));
    aspectoFichas::fondo(this);

    m_txtFechaIni = cajaFecha(this, "txtFechaIni");
    m_txtFechaFin = cajaFecha(this, "txtFechaFin");
    m_picture6 = aspectoAparatos::botonFecha(this, QStringLiteral("Picture6"), m_txtFechaIni);
    m_picture1 = aspectoAparatos::botonFecha(this, QStringLiteral("Picture1"), m_txtFechaFin);
    m_cmbClientes = aspectoAparatos::cajaClientes(this);
    m_command6 = aspectoAparatos::botonLupa(this, QStringLiteral("command6"), QStringLiteral("Localizar Clientes"));

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(720, 300);

    using aspectoFichas::Boton;
    m_command1 = aspectoFichas::boton(this, Boton::Localizar, QStringLiteral("Command1"));
    m_command26 = aspectoFichas::boton(this, Boton::Imprimir, QStringLiteral("Command26"));
    m_command3 = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command3"));

    m_label1 = new EtiquetaPulsable(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setText(QStringLiteral("Configurar el mostrar este formulario al inicio, y los días de antelación"));
    m_label1->setAutoFillBackground(false);
    QFont f = m_label1->font();
    f.setUnderline(true);
    m_label1->setFont(f);
    m_label1->setCursor(aspectoDialogo::cursorMano());
    QPalette p = m_label1->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_label1->setPalette(p);

    using aspectoFichas::etiqueta;
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(etiqueta(this, QStringLiteral("Fecha Inicial:"), m_txtFechaIni));
    fechas->addWidget(m_txtFechaIni);
    fechas->addWidget(m_picture6);
    fechas->addSpacing(24);
    fechas->addWidget(etiqueta(this, QStringLiteral("Fecha Final:"), m_txtFechaFin));
    fechas->addWidget(m_txtFechaFin);
    fechas->addWidget(m_picture1);
    fechas->addStretch(1);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(etiqueta(this, QStringLiteral("Cl&iente:"), m_cmbClientes));
    cliente->addWidget(m_cmbClientes, 1);
    cliente->addWidget(m_command6);
    cliente->addWidget(m_command1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(m_label1);
    pie->addStretch(1);
    pie->addWidget(m_command26);
    pie->addWidget(m_command3);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fechas);
    todo->addLayout(cliente);
    todo->addWidget(m_grid, 1);
    todo->addLayout(pie);

    setTabOrder(m_txtFechaIni, m_txtFechaFin);
    setTabOrder(m_txtFechaFin, m_cmbClientes);

    connect(m_command1, &QPushButton::clicked, this, &frmRevisiones::Busca_Revisiones);
    connect(m_command26, &QPushButton::clicked, this, &frmRevisiones::Imprime_Revisiones);
    connect(m_command3, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(m_command6, &QPushButton::clicked, this,
            [this] { frmLocClientes::Entrar(QStringLiteral("Nombre"), kMisionRevisiones, &m_adaptador); });
    connect(m_label1, &EtiquetaPulsable::pulsada, this, [] {
        frmAvsRevs::Entrar();
        // Lets the pending events run at once, so the settings window can paint before this
        // handler returns.
        QCoreApplication::processEvents();
    });
    // Enter in a box runs the search, as anywhere else in the window.
    for (QLineEdit* caja : {m_txtFechaIni, m_txtFechaFin, m_cmbClientes->lineEdit()})
        caja->installEventFilter(this);

    Prepara_Rejilla();
    Rellena_Clientes();
}

void frmRevisiones::Entrar(bool EsInicio) {
    if (EsInicio) {
        // The settings read once; a damaged line is said, and nothing due
        // (or the warning off) does not even make the window.
        const avisosRevisiones::Ajustes ajustes = avisosRevisiones::lee();
        if (!ajustes.aviso.isEmpty())
            ui::dialogos().mensaje(ajustes.aviso, ui::Icono::Aviso);
        const std::optional<revisiones::Lista> lista = revisiones::alIniciar(ajustes);
        if (!lista)
            return;
        frmRevisiones& w = ui::ventana<frmRevisiones>();
        // Built from the same settings as the search above, so the boxes match the list, which is
        // shown as found and not searched a second time.
        w.fijaFiltro(revisiones::filtroInicial(ajustes, w.m_cmbClientes->currentText()));
        w.muestra(*lista);
        aspectoFichas::presenta(&w);
        return;
    }
    frmRevisiones& w = ui::ventana<frmRevisiones>();
    w.fijaFiltro(revisiones::filtroInicial(w.m_cmbClientes->currentText()));
    // Runs before the window is presented, so a window that was closed appears with its list
    // already filled; any message from the search comes up ahead of it.
    w.Busca_Revisiones();
    QCoreApplication::processEvents();
    aspectoFichas::presenta(&w);
    w.raise();
}

void frmRevisiones::Rellena_Clientes() {
    aspectoAparatos::rellenaClientes(m_cmbClientes, true);
}

revisiones::Filtro frmRevisiones::filtro() const {
    return {m_txtFechaIni->text(), m_txtFechaFin->text(), m_cmbClientes->currentText()};
}

void frmRevisiones::fijaFiltro(const revisiones::Filtro& f) {
    m_txtFechaIni->setText(f.inicio);
    m_txtFechaFin->setText(f.fin);
    m_cmbClientes->setCurrentText(f.cliente);
}

void frmRevisiones::Busca_Revisiones() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const revisiones::Lista l = revisiones::busca(filtro());
    // Restored before any message, so that the user does not answer a dialog under the wait
    // cursor.
    QGuiApplication::restoreOverrideCursor();
    // A refused filter leaves the previous list in the grid. The focus goes to the start date for
    // InicioNoValido and to the end date for any other notice.
    if (l.aviso != revisiones::Aviso::Ninguno) {
        ui::dialogos().mensaje(revisiones::textoAviso(l.aviso), ui::Icono::Aviso);
        (l.aviso == revisiones::Aviso::InicioNoValido ? m_txtFechaIni : m_txtFechaFin)->setFocus();
        return;
    }
    // The rows that were found are shown even when the search reports a failure, and the error is
    // told on top of them.
    muestra(l);
    if (!l.resultado)
        ui::dialogos().mensaje(l.resultado.completo(), ui::Icono::Error);
}

// Seven columns, the first without a heading. It leaves row 1 marked from column 1 to 6, and
// muestra relies on it for a fresh grid, since it only appends.
void frmRevisiones::Prepara_Rejilla() {
    Rejilla& g = *m_grid;
    grid::cabecera(g,
                   {{QString(), 300},
                    {QStringLiteral("Cliente"), 3000},
                    {QStringLiteral("N. Serie"), 1450},
                    {QStringLiteral("Familia"), 1450},
                    {QStringLiteral("Marca"), 1450},
                    {QStringLiteral("Modelo"), 1450},
                    {QStringLiteral("Revisión"), 1300}},
                   2, true);
    g.setRow(1);
    g.setCol(1);
    g.setColSel(6);
}

void frmRevisiones::muestra(const revisiones::Lista& lista) {
    Prepara_Rejilla();
    Rejilla& g = *m_grid;
    g.setRedraw(false);
    grid::ColorVb color = kBlanco;
    for (const revisiones::Fila& f : lista.filas) {
        // The record is written into the last row and a new blank one is added below. With Rows()
        // at 2, the first record fills row 1 and the grid grows to 3, so the next one finds row 2;
        // a blank row remains at the end.
        const int fila = g.Rows() - 1;
        const QString textos[] = {f.Cliente, f.NSerie, f.Tipo, f.Marca, f.Modelo, f.Revision};
        for (int c = 1; c <= 6; ++c)
            g.setTextMatrix(fila, c, textos[c - 1]);
        g.setRows(fila + 2);
        // The back colour applies to the current cell, so each cell has to be made current in
        // turn. That drags the cursor along, which is why it is set back to row 1 after the loop.
        for (int c = 1; c <= 6; ++c) {
            g.setRow(fila);
            g.setCol(c);
            g.setCellBackColor(color);
        }
        // Rows alternate to keep long lines readable: the first record is white, the second light
        // blue, the third white again.
        color = color == kBlanco ? kAzulClaro : kBlanco;
    }
    g.setRow(1);
    g.setCol(1);
    g.setColSel(6);
    // Painting comes back only after the cursor is in its final place, so its moves during the
    // colouring are not seen.
    g.setRedraw(true);
}

void frmRevisiones::Imprime_Revisiones() {
    Rejilla& g = *m_grid;
    // Noted before printing so the same row can be marked again afterwards, from the last column,
    // 6, back to 1.
    const int fila = g.Row();
    emit avisosPrincipal::avisos().fijaImpresora();
    // The filter is read from the boxes at this moment while the rows come from the last search,
    // so a box changed since then goes to the printout with its new text.
    impresionAparatos::imprimeRevisiones(g, windowTitle(), filtro(), Basico::hoy());
    g.setRow(fila);
    g.setCol(g.Cols() - 1);
    g.setColSel(1);
}

// Fills the client box and brings this window back to the front; the list does not change until
// the next search.
void frmRevisiones::recibeCliente(const clientes::Cliente& cliente) {
    m_cmbClientes->setCurrentText(cliente.Nombre);
    raise();
    activateWindow();
}

// Sees the keys of the two date boxes and the client box's editor before they do. Returning true
// swallows Enter, so it cannot travel on to keyPressEvent and run the search twice; every other
// event goes on as usual.
bool frmRevisiones::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Busca_Revisiones();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Catches Enter when the focused widget lets it pass up to the window; the three filter boxes are
// already served by eventFilter.
void frmRevisiones::keyPressEvent(QKeyEvent* evento) {
    const int k = evento->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        Busca_Revisiones();
        return;
    }
    QWidget::keyPressEvent(evento);
}
