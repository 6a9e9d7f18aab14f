/*
 * Searches the stored documents of one kind with the filters in its boxes and shows the hits in a
 * grid with three sums. Entrar builds a fresh window, carga prepares the lists, default dates and
 * columns for the kind, and Localizar runs the first search; later searches come from Enter, the
 * search button, the ticket tax box or a name handed back by the client or supplier locator.
 * m_resultado holds the records behind the grid, and the two must stay in step: record i is shown
 * in grid row i + 1. m_tipo has to be set before carga, because the labels, name list, ticket
 * option and columns depend on it.
 */
#include "documents/localizador/frmLoc.h"

#include "core/ajustes/frmConfGral.h"
#include "core/basico/casillas_ajustes.h"
#include "core/basico/estado.h"
#include "core/basico/exporta.h"
#include "core/basico/listas.h"
#include "core/datos/avisos_principal.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "core/datos/titulo.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/boton_fecha.h"
#include "core/principal/asistente.h"
#include "documents/localizador/abre_documento.h"
#include "documents/localizador/lista_documentos.h"
#include "masters/clientes/frmLocClientes.h"
#include "masters/clientes/frmLocProveedores.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/db/base.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

using documentos::Tipo;

namespace {

// ColorVb keeps red in the low byte and blue in the high one, so 0xFFC0C0 is a blue and not a
// pink.
constexpr grid::ColorVb kBlanco = 0xFFFFFF;
constexpr grid::ColorVb kAzulClaro = 0xFFC0C0;  // red 192, green 192, blue 255
// A QPointer becomes null by itself when its window is destroyed, so abierto() and the test at the
// end of Muestra_Documento cannot meet a dangling pointer.
QPointer<frmLoc> g_abierto;

const QString kFicheroDesglose = QStringLiteral("LocTicket.ini");
// The declaration, the read and the save all look the setting up by this one key, so they must go
// on sharing the constant.
const QString kMostrarDesglose = QStringLiteral("Mostrar iva desglosado");

// One line, the box's state as the print statement writes a number (" 1 ").
const ficheros::DeclaracionAjustes& declaracionDesglose() {
    // Built on the first call and kept for the whole run, which is what makes returning a
    // reference valid.
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::LineaDeclarada l{kMostrarDesglose, ficheros::TipoAjuste::Numero, 0.0};
        l.impreso = true;
        return ficheros::DeclaracionAjustes{kFicheroDesglose, {l}};
    }();
    return d;
}

// The object name matters beyond styling: carga finds Command4 again by it to change its tooltip.
QPushButton* botonTexto(QWidget* padre, const QString& texto, const QString& nombre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Builds and connects the controls but reads no data and runs no search, since the kind is still
// unknown here: Entrar sets it after construction.
frmLoc::frmLoc(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmLoc"));
    aspectoFichas::fondo(this);
    txtFechaIni = aspectoFichas::caja(this, "txtFechaIni", 10);
    txtFechaFin = aspectoFichas::caja(this, "txtFechaFin", 10);
    txtNumero = aspectoFichas::caja(this, "txtNumero", 10);
    cmbClientes = aspectoFichas::comboEditable(this, "cmbClientes");
    cmbTecnico = aspectoFichas::comboEditable(this, "cmbTecnico");
    cmbEstado = aspectoFichas::comboEditable(this, "cmbEstado");
    cmbSerie = aspectoFichas::comboEditable(this, "cmbSerie");
    txtNSerie = aspectoFichas::caja(this, "txtNSerie", 50);
    chCobro = new QCheckBox(QStringLiteral("Pendientes de pago"), this);
    chCobro->setObjectName(QStringLiteral("chCobro"));
    chLocaliza = new QCheckBox(QStringLiteral("Mostrar iva desglosado"), this);
    chLocaliza->setObjectName(QStringLiteral("chLocaliza"));
    // Hidden to begin with; carga shows it again for tickets alone.
    chLocaliza->hide();
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(700, 260);
    m_grid->setModoSeleccion(Rejilla::SeleccionPorFila);
    lblTotal = new QLabel(QStringLiteral("0.00"), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotBase = new QLabel(QStringLiteral("0.00"), this);
    lblTotBase->setObjectName(QStringLiteral("lblTotBase"));
    lblTotImp = new QLabel(QStringLiteral("0.00"), this);
    lblTotImp->setObjectName(QStringLiteral("lblTotImp"));

    auto* buscar = aspectoFichas::boton(this, aspectoFichas::Boton::Localizar, QStringLiteral("Command1"));
    auto* terceros = botonTexto(this, QStringLiteral("..."), QStringLiteral("Command4"));
    terceros->setToolTip(QStringLiteral("Localizar Clientes"));
    auto* abrir = botonTexto(this, QStringLiteral("&Abrir"), QStringLiteral("Command2"));
    auto* exportar = botonTexto(this, QStringLiteral("E&xportar"), QStringLiteral("Command6"));
    auto* imprimir = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("command26"));
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command3"));

    using aspectoFichas::etiqueta;
    m_Label5 = etiqueta(this, QStringLiteral("Cliente: "), cmbClientes);
    m_Label5->setObjectName(QStringLiteral("Label5"));
    m_lblTecnico = etiqueta(this, QStringLiteral("Técnico:"), cmbTecnico);
    m_lblTecnico->setObjectName(QStringLiteral("Label4_6"));
    auto* filtros = new QGridLayout;
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(etiqueta(this, QStringLiteral("Fecha Inicial:"), txtFechaIni));
    fechas->addWidget(txtFechaIni);
    fechas->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture6"), txtFechaIni));
    fechas->addWidget(etiqueta(this, QStringLiteral("Fecha Final:"), txtFechaFin));
    fechas->addWidget(txtFechaFin);
    fechas->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture1"), txtFechaFin));
    fechas->addWidget(etiqueta(this, QStringLiteral("&Número:"), txtNumero));
    fechas->addWidget(txtNumero);
    fechas->addWidget(cmbSerie);
    fechas->addStretch(1);
    filtros->addLayout(fechas, 0, 0, 1, 4);
    filtros->addWidget(m_Label5, 1, 0);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(cmbClientes, 1);
    cliente->addWidget(terceros);
    filtros->addLayout(cliente, 1, 1);
    filtros->addWidget(m_lblTecnico, 1, 2);
    filtros->addWidget(cmbTecnico, 1, 3);
    filtros->addWidget(etiqueta(this, QStringLiteral("&Estado:"), cmbEstado), 2, 0);
    filtros->addWidget(cmbEstado, 2, 1);
    filtros->addWidget(etiqueta(this, QStringLiteral("&N. Serie:"), txtNSerie), 2, 2);
    filtros->addWidget(txtNSerie, 2, 3);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chCobro);
    marcas->addWidget(chLocaliza);
    marcas->addStretch(1);
    marcas->addWidget(buscar);
    filtros->addLayout(marcas, 3, 0, 1, 4);
    auto* totales = new QHBoxLayout;
    totales->addStretch(1);
    m_etiquetasTotales[0] = etiqueta(this, QStringLiteral("Total Base:"));
    m_etiquetasTotales[0]->setObjectName(QStringLiteral("Label9"));
    m_etiquetasTotales[1] = etiqueta(this, QStringLiteral("Total Impuestos:"));
    m_etiquetasTotales[1]->setObjectName(QStringLiteral("Label7"));
    totales->addWidget(m_etiquetasTotales[0]);
    totales->addWidget(lblTotBase);
    totales->addWidget(m_etiquetasTotales[1]);
    totales->addWidget(lblTotImp);
    totales->addWidget(etiqueta(this, QStringLiteral("Total:")));
    totales->addWidget(lblTotal);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(m_grid, 1);
    todo->addLayout(totales);
    todo->addLayout(aspectoDialogo::filaBotones({abrir, exportar, imprimir, salir}));

    connect(buscar, &QPushButton::clicked, this, &frmLoc::Busca);
    connect(abrir, &QPushButton::clicked, this, &frmLoc::Muestra_Documento);
    connect(exportar, &QPushButton::clicked, this, &frmLoc::Exporta);
    connect(imprimir, &QPushButton::clicked, this, &frmLoc::Imprime_Lista);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(terceros, &QPushButton::clicked, this, &frmLoc::localizaTerceros);
    connect(m_grid, &Rejilla::dobleClic, this, &frmLoc::Muestra_Documento);
    // The clicked signal comes from the user's clicks and not from setChecked, so loading the
    // stored choice neither writes it back nor starts a search.
    connect(chLocaliza, &QCheckBox::clicked, this, [this] {
        Guarda_Opcion_Desglose();
        Prepara_Rejilla();
        Localizar();
    });
    // Enter in a box searches (without the button's checks).
    for (QWidget* w : std::initializer_list<QWidget*>{txtFechaIni, txtFechaFin, txtNumero, txtNSerie})
        w->installEventFilter(this);
    // An editable combo box takes the keys itself and hands them to its
    // line edit directly: both are watched.
    for (QComboBox* c : {cmbClientes, cmbTecnico, cmbEstado, cmbSerie}) {
        c->installEventFilter(this);
        if (c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    }
    m_grid->installEventFilter(this);
    // The window built last is the one that abierto() returns and that the next Entrar removes.
    g_abierto = this;
}

frmLoc::~frmLoc() = default;

frmLoc* frmLoc::abierto() { return g_abierto; }

// Answers no for every field, because Enter is taken by eventFilter here to search or to open a
// document.
bool frmLoc::enterPasaDeCampo(QWidget*) const { return false; }

// Returning true consumes the Enter, so the control it was typed in does not act on it as well.
// Anything watched other than the grid is a filter box or its line edit, hence the plain else.
// This way in skips Busca: Localizar checks the dates itself, but the number goes to the search as
// typed.
bool frmLoc::eventFilter(QObject* objeto, QEvent* evento) {
    if (ui::esEnter(evento)) {
        if (objeto == m_grid)
            Muestra_Documento();
        else
            Localizar();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// The purchase side swaps client for supplier in the labels, the name list and the locator, and
// does without the technician.
bool frmLoc::esCompra() const { return documentos::lado(m_tipo) == documentos::Lado::Compra; }

frmLoc& frmLoc::Entrar(const localizaDocumentos::Apertura& a) {
    return Entrar(a.tipo, a.Corrector, a.Futuro_Caption, a.caption);
}

// The order matters. The members are set before carga, which reads m_tipo; the client text goes in
// after carga, because Rellena_Listas blanks that box, and before Localizar, which reads it as a
// filter. The returned reference is good only while this window lives, at the latest until the
// next Entrar deletes it.
frmLoc& frmLoc::Entrar(Tipo tipo, int Corrector, const QString& Futuro_Caption, const QString& caption,
                       const QString& cliente) {
    // Every opening starts afresh: the open locator goes.
    if (frmLoc* viejo = g_abierto) {
        // Closed before it is deleted, because a plain delete sends no close event, and closeEvent
        // is where a ticket locator stores its tax option.
        ui::cierra(viejo);
        delete viejo;
    }
    // Qt stacks override cursors: Localizar sets and restores its own inside this one, so each set
    // needs exactly one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmLoc& w = ui::ventana<frmLoc>();
    w.m_tipo = tipo;
    w.m_Corrector = Corrector;
    w.m_Futuro_Caption = Futuro_Caption;
    w.setWindowTitle(caption);
    w.carga();
    if (!cliente.isEmpty())
        w.cmbClientes->setEditText(cliente);
    aspectoFichas::presenta(&w);
    w.Localizar();
    w.txtFechaIni->setFocus();
    QApplication::restoreOverrideCursor();
    return w;
}

// The lists come first and the grid last: Rellena_Listas decides whether the series box is hidden,
// and Lee_Opcion_Desglose whether the tax box is ticked, and Prepara_Rejilla takes its column
// widths from both.
void frmLoc::carga() {
    Rellena_Listas();
    const QDate hoy = Basico::hoy();
    // Opened on the 17th, the locator proposes the 1st to the 17th of the same month. On the 1st
    // both dates are equal and the range is a single day.
    txtFechaIni->setText(QDate(hoy.year(), hoy.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    txtFechaFin->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    m_Label5->setText(esCompra() ? QStringLiteral("Proveedor: ") : QStringLiteral("Cliente: "));
    findChild<QPushButton*>(QStringLiteral("Command4"))
        ->setToolTip(esCompra() ? QStringLiteral("Localizar Proveedores") : QStringLiteral("Localizar Clientes"));
    // Hiding the technician box also takes it out of the search, as Localizar passes an empty text
    // for a hidden box.
    m_lblTecnico->setVisible(!esCompra());
    cmbTecnico->setVisible(!esCompra());
    if (m_tipo == Tipo::Ticket) {
        chLocaliza->show();
        Lee_Opcion_Desglose();
    }
    Prepara_Rejilla();
}

// The names come from the assistant's list and the other three lists from Ventas.mdb. If that
// database does not open, those lists get nothing from it and the window still works, with the
// typed text as the filter.
void frmLoc::Rellena_Listas() {
    cmbClientes->clear();
    cmbClientes->addItems(asistente::nombres(esCompra()));
    cmbClientes->setEditText(QString());
    db::Base base = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (base.estaAbierta()) {
        (void)Basico::Rellena_Lista(cmbTecnico, base, QStringLiteral("SELECT Nombre FROM Vendedores ORDER BY Nombre"));
        (void)Basico::Rellena_Lista(cmbEstado, base, QStringLiteral("SELECT nombre FROM Estado"));
        (void)Basico::Rellena_Lista(cmbSerie, base, QStringLiteral("SELECT Serie FROM Series ORDER BY Serie"), true);
    }
    cmbTecnico->setEditText(QString());
    cmbEstado->setEditText(QString());
    cmbSerie->insertItem(0, localizaDocumentos::kTodas);
    cmbSerie->setCurrentIndex(0);
    // The count includes the kTodas entry just inserted, so the box appears only with at least two
    // entries besides it. With one, the count is 2, the box stays hidden, the search gets an empty
    // series and the grid gives that column no width.
    cmbSerie->setVisible(cmbSerie->count() >= 3);
}

// The whole reading is kept in m_lecturaDesglose because Guarda_Opcion_Desglose hands it to the
// save, so this has to run before the first save. A failed read is reported, and the box then
// takes whatever value the reading carries.
void frmLoc::Lee_Opcion_Desglose() {
    m_lecturaDesglose = ficheros::leeAjustes(declaracionDesglose(), Basico::Ruta_Fichero(kFicheroDesglose));
    casillasAjustes::avisaSiNoEsCasilla(declaracionDesglose(), 0, m_lecturaDesglose);
    if (!m_lecturaDesglose.ok())
        ui::dialogos().mensaje(m_lecturaDesglose.aviso(), ui::Icono::Aviso);
    // The change of state stays silent while the stored value is set. Any number other than 0
    // ticks the box, while saving writes only 1 or 0.
    const QSignalBlocker bloqueo(chLocaliza);
    chLocaliza->setChecked(m_lecturaDesglose.valores.numero(kMostrarDesglose) != 0);
}

// Runs on each click of the box and again on closing. A text coming back from the save is shown as
// a warning, and the window carries on with the box as ticked.
void frmLoc::Guarda_Opcion_Desglose() {
    ficheros::ValoresAjustes v;
    v.fija(kMostrarDesglose, chLocaliza->isChecked() ? 1 : 0);
    if (const std::optional<QString> no = ficheros::grabaAjustes(
            declaracionDesglose(), v, Basico::Ruta_Fichero(kFicheroDesglose), &m_lecturaDesglose))
        ui::dialogos().mensaje(*no, ui::Icono::Aviso);
}

// For other kinds Lee_Opcion_Desglose has not run, so the box holds no stored choice to write
// back.
void frmLoc::closeEvent(QCloseEvent* e) {
    if (m_tipo == Tipo::Ticket)
        Guarda_Opcion_Desglose();
    QWidget::closeEvent(e);
}

// Lays out the ten columns. One that does not apply gets width 0 instead of being left out, so the
// indexes stay fixed: Llena_Rejilla writes by number, ajustaCliente stretches column 6 and Exporta
// names 7, 8 and 9. A new column in the middle means changing all of them. The series box is asked
// isHidden and not isVisible, as isVisible is also false while the window itself is not on screen.
void frmLoc::Prepara_Rejilla() {
    Rejilla& g = *m_grid;
    g.setRedraw(false);
    g.quitaBandas();
    // Exactly one of the two "Número" columns has a width: column 2, the visible number, when the
    // setting is not 0, and column 1, the plain number, when it is 0.
    const bool textos = frmConfGral::Devuelve_Inicio_Numeracion() != 0;
    // Only a ticket list with the box unticked loses the base and tax columns, together with their
    // two sums and captions below.
    const bool desglose = m_tipo != Tipo::Ticket || chLocaliza->isChecked();
    const int izquierda = Rejilla::IzquierdaCentro;
    grid::cabecera(g,
                   {{QString(), 300, izquierda},
                    {QStringLiteral("Número"), textos ? 0 : 850, izquierda},
                    {QStringLiteral("Número"), textos ? 850 : 0, izquierda},
                    {QStringLiteral("Serie"), !cmbSerie->isHidden() ? 800 : 0, izquierda},
                    {QStringLiteral("Fecha"), 1250, izquierda},
                    {QStringLiteral("NIF/CIF"), 1600, izquierda},
                    {QStringLiteral("Cliente"), 2500, izquierda},
                    {QStringLiteral("Base"), desglose ? 1000 : 0, izquierda},
                    {QStringLiteral("Impuestos"), desglose ? 1000 : 0, izquierda},
                    {QStringLiteral("Total"), 1000, izquierda}},
                   2, true);
    for (QWidget* w : {static_cast<QWidget*>(m_etiquetasTotales[0]), static_cast<QWidget*>(lblTotBase),
                       static_cast<QWidget*>(m_etiquetasTotales[1]), static_cast<QWidget*>(lblTotImp)})
        w->setVisible(desglose);
    // Has to follow the header, since it adds up the widths just set there.
    ajustaCliente();
    g.setRedraw(true);
}

void frmLoc::ajustaCliente() {
    // The client column takes what the others leave of the grid's width.
    Rejilla& g = *m_grid;
    int otras = 0;
    for (int c = 0; c < g.Cols(); ++c)
        if (c != 6)
            otras += g.ColWidth(c);
    // Column widths count 15 to the pixel, hence the factor. With the series hidden and the tax
    // columns shown, the others add up to about 7000, so a grid 900 pixels wide leaves 13500 - 300
    // - 7000 = 6200. With the series shown and 700 pixels, only about 2400 would be left, and the
    // minimum of 2500 applies.
    g.setColWidth(6, std::max(m_grid->width() * 15 - 300 - otras, 2500));
}

void frmLoc::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ajustaCliente();
}

void frmLoc::muestraTotales(const localizaDocumentos::Resultado& r) {
    lblTotal->setText(r.textoTotal);
    lblTotBase->setText(r.textoBase);
    lblTotImp->setText(r.textoImpuestos);
}

// Row 1 exists even when nothing was found, because Llena_Rejilla leaves an empty row at the end.
// The selection starts in the last column and stretches back to column 1, leaving column 0 out of
// it.
void frmLoc::seleccionaPrimera() {
    Rejilla& g = *m_grid;
    g.setRow(1);
    g.setCol(g.Cols() - 1);
    g.setColSel(1);
}

// The old result is dropped before anything can fail, so after a bad date or a failed search
// Muestra_Documento finds no record and cannot open one from the search before. Each way out must
// restore the wait cursor.
void frmLoc::Localizar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Prepara_Rejilla();
    m_resultado = {};
    // An invalid date shows what was typed and stops, with the sums at zero
    // (not the last search's).
    muestraTotales(m_resultado);
    const QDate desde = vb::CDateDia(txtFechaIni->text());
    const QDate hasta = vb::CDateDia(txtFechaFin->text());
    // The loop does not stop at the first bad date: with two of them, both texts are shown before
    // the search is given up.
    bool mal = false;
    for (const auto& [fecha, caja] : {std::pair{desde, txtFechaIni}, std::pair{hasta, txtFechaFin}})
        if (!fecha.isValid()) {
            ui::dialogos().mensaje(caja->text(), ui::Icono::Ninguno, Basico::kTituloPrograma);
            mal = true;
        }
    if (mal) {
        QApplication::restoreOverrideCursor();
        return;
    }
    localizaDocumentos::Filtro f;
    f.tipo = m_tipo;
    f.desde = desde;
    f.hasta = hasta;
    // A hidden box must not filter, so it counts as empty whatever text it still holds; the
    // technician below follows the same rule.
    f.serie = !cmbSerie->isHidden() ? cmbSerie->currentText() : QString();
    f.numero = txtNumero->text();
    f.cliente = cmbClientes->currentText();
    f.tecnico = !cmbTecnico->isHidden() ? cmbTecnico->currentText() : QString();
    f.estado = cmbEstado->currentText();
    f.nserie = txtNSerie->text();
    f.pendientes = chCobro->isChecked();
    // The same test that picks the number column in Prepara_Rejilla; the two should change
    // together.
    f.textoNumero = frmConfGral::Devuelve_Inicio_Numeracion() != 0;
    f.moneda = Basico::Moneda_Trabajo;
    localizaDocumentos::Resultado r = localizaDocumentos::busca(f);
    if (!r.resultado) {
        // The cursor goes back to normal before the message, which waits for the user. m_resultado
        // and the sums stay empty, as set at the start.
        QApplication::restoreOverrideCursor();
        ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Aviso);
        return;
    }
    // r is moved from here, so everything after it reads m_resultado.
    m_resultado = std::move(r);
    Llena_Rejilla(*m_grid, m_resultado);
    muestraTotales(m_resultado);
    seleccionaPrimera();
    QApplication::restoreOverrideCursor();
}

// Static and fed only by its arguments, so it can fill a grid outside this window, provided that
// grid already has the ten columns of Prepara_Rejilla.
void frmLoc::Llena_Rejilla(Rejilla& g, const localizaDocumentos::Resultado& r) {
    g.setRedraw(false);
    const int n = int(r.filas.size());
    // Row 0 is the header: three documents give 5 rows, with the documents in 1 to 3 and row 4
    // empty.
    g.setRows(n + 2);  // one empty row always ends the list
    std::vector<int> reinicios;
    for (int i = 0; i < n; ++i) {
        const localizaDocumentos::Fila& x = r.filas.at(i);
        const int fila = i + 1;
        // Each record is compared only with the one before it. If the first two documents share a
        // year and the third has another, the list gets row 3, where the colours start again. The
        // first document needs no entry.
        if (i > 0 && x.ano != r.filas.at(i - 1).ano)
            reinicios.push_back(fila);
        g.setTextMatrix(fila, 1, QString::number(x.numero));
        g.setTextMatrix(fila, 2, x.numeroVisible);
        g.setTextMatrix(fila, 3, x.serie);
        g.setTextMatrix(fila, 4, x.fecha);
        g.setTextMatrix(fila, 5, x.dni);
        g.setTextMatrix(fila, 6, x.cliente);
        g.setTextMatrix(fila, 7, x.base);
        g.setTextMatrix(fila, 8, x.impuestos);
        g.setTextMatrix(fila, 9, x.total);
    }
    // White and light blue by turns, each year's first document white.
    g.setBandas(kBlanco, kAzulClaro, std::move(reinicios));
    g.setRedraw(true);
}

// The checks stop at the first failure, with a beep, a message and the focus moved to a date or
// number box. An empty number is accepted, as it is an optional filter, while both dates are
// required.
void frmLoc::Busca() {
    auto falla = [](const QString& texto, QLineEdit* foco) {
        ui::dialogos().pitido();
        ui::dialogos().mensaje(texto, ui::Icono::Aviso);
        foco->setFocus();
    };
    if (txtFechaIni->text().isEmpty() || txtFechaFin->text().isEmpty())
        return falla(QStringLiteral("Han de rellenarse todas las fechas."), txtFechaIni);
    if (!vb::CDateDia(txtFechaIni->text()).isValid() || !vb::CDateDia(txtFechaFin->text()).isValid())
        return falla(QStringLiteral("Alguna de las fechas no es válida."), txtFechaFin);
    if (!txtNumero->text().isEmpty() && !vb::LeeNumeroDocumento(txtNumero->text()))
        return falla(QStringLiteral("El número no es válido."), txtNumero);
    Localizar();
}

void frmLoc::Muestra_Documento() {
    Rejilla& g = *m_grid;
    // Turns the grid row into a record index. With three documents, row 3 gives 2 and opens the
    // last one; the closing empty row gives 3 and the header -1, and both are refused.
    const int i = g.Row() - 1;
    if (i < 0 || i >= m_resultado.filas.size()) {
        ui::dialogos().pitido();
        ui::dialogos().mensaje(QStringLiteral("Ha de seleccionar una linea para mostrar"), ui::Icono::Aviso);
        g.setRow(1);
        txtFechaIni->setFocus();
    } else {
        const localizaDocumentos::Fila& x = m_resultado.filas.at(i);
        (void)abreDocumento::abre({m_tipo, m_Corrector, m_Futuro_Caption, x.ano, x.serie, x.numero});
    }
    // The grid is touched again only if this is still the open locator. Opening a document runs a
    // good deal of other code, and the comparison itself reads no member of the window.
    if (g_abierto == this) {
        g.setCol(g.Cols() - 1);
        g.setColSel(1);
    }
}

void frmLoc::Exporta() { (void)Basico::Exporta_Rejilla(*m_grid, {7, 8, 9}); }  // the amounts

// The heading is taken from the boxes and labels as they stand and the lines from the grid itself,
// so the printed list has the columns of the screen. The printer signal goes out before any of it.
void frmLoc::Imprime_Lista() {
    emit avisosPrincipal::avisos().fijaImpresora();
    Rejilla& g = *m_grid;
    // The row is remembered because the printing works on the live grid; it is selected again
    // afterwards, so that Abrir still refers to the same document.
    const int fila = g.Row();
    listaDocumentos::Datos d;
    d.caption = windowTitle();
    d.numero = txtNumero->text();
    d.fechaIni = txtFechaIni->text();
    d.fechaFin = txtFechaFin->text();
    d.etiquetaCliente = m_Label5->text();
    d.cliente = cmbClientes->currentText();
    d.totalBase = lblTotBase->text();
    d.totalImpuestos = lblTotImp->text();
    d.total = lblTotal->text();
    d.hoy = Basico::hoy();
    (void)listaDocumentos::Imprime_Lista(d, g);
    g.setRow(fila);
    g.setCol(g.Cols() - 1);
    g.setColSel(1);
}

// This window goes along as the receiver, and the choice comes back through recibe with the same
// mission number.
void frmLoc::localizaTerceros() {
    if (esCompra())
        (void)frmLocProveedores::Entrar(QStringLiteral("Proveedor"), kMisionCliente, this);
    else
        (void)frmLocClientes::Entrar(QStringLiteral("Nombre"), kMisionCliente, this);
}

// Answers to any other mission are ignored. The name must be in the box before Localizar, which
// reads the filter from there.
void frmLoc::recibe(int mision, localizador::Via, const localizador::Eleccion& eleccion) {
    if (mision != kMisionCliente)
        return;
    // A supplier is known by its name, its key.
    const QString nombre = esCompra() ? eleccion.clave.toString() : eleccion.texto(QStringLiteral("Nombre"));
    cmbClientes->setEditText(nombre);
    cmbClientes->setFocus();
    aspectoFichas::presenta(this);
    Localizar();
}
