/*
 * Proposes the articles to order from a supplier, lets the user change or drop lines, and turns
 * the rest into an order document. m_lista is the real list and the grid only mirrors it: grid row
 * n shows lineas[n - 1], as row 0 holds the titles. Lista_Articulos fills it; a click opens the
 * small editor, whose answer comes back through Fija_Cantidad or Borra_Linea. Genera_Pedido checks
 * the list, creates the order, opens it in the document window and closes this one.
 */
#include "reports/existencias/frmPeds.h"

#include "core/basico/listados.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/informe_impreso.h"
#include "money/marco_consulta.h"
#include "documents/ventana/frmUniversal.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/comun/tablas_nombres.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/tecleado.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNombrePeds = QStringLiteral("frmPeds");
const QString kGenerado =
    QStringLiteral("El pedido fue generado con éxito. Puede además retocar dicho pedido si así lo necesita.");
const QString kDocumentoSinGuardar = QStringLiteral(
    "En la ventana de documentos hay un documento sin guardar, que se perderá al generar el pedido.\n"
    "¿ Desea continuar ?");

// The switch has no default, so a compiler can warn when a new mark is added without a colour.
grid::ColorVb colorDe(pedidos::Marca m) {
    switch (m) {
    case pedidos::Marca::Rojo: return pedidos::kRojo;
    case pedidos::Marca::Naranja: return pedidos::kNaranja;
    case pedidos::Marca::Normal: break;
    }
    return 0;  // black, the grid's text
}

}  // namespace

frmPeds::frmPeds(QWidget* padre) : QWidget(padre) {
    setObjectName(kNombrePeds);
    setWindowTitle(QStringLiteral("Generación automática de pedidos"));
    aspectoFichas::fondo(this);
    m_cmbProv = aspectoFichas::comboEditable(this, "cmbProv");
    m_cmbTipo = aspectoFichas::comboSimple(this, "cmbTipo");
    // The position of each entry is its pedidos::Tipo: the index is cast to that type when listing
    // and saving, and back when the window opens. Reordering the texts would change what a saved
    // choice means.
    m_cmbTipo->addItems({QStringLiteral("Sólo aquellos que están bajo mínimos"),
                         QStringLiteral("Sólo aquellos que están bajo máximos"), QStringLiteral("Todos")});
    auto* cajas = new QGridLayout;
    cajas->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("&Proveedor:"), m_cmbProv), 0, 0);
    cajas->addWidget(m_cmbProv, 0, 1);
    cajas->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Mostrar los artículos:"), m_cmbTipo), 1, 0);
    cajas->addWidget(m_cmbTipo, 1, 1);
    auto* lista = new QPushButton(QStringLiteral("&Mostrar artículos"), this);
    lista->setObjectName(QStringLiteral("Command2"));
    cajas->addWidget(lista, 0, 2, 2, 1);

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    // Wide enough for every column of the list and the scroll bar.
    m_grid->setMinimumSize(aspectoFichas::px(300 + 2000 + 2900 + 2900 + 1300 + 1300) + 24, 300);
    auto* pista = new QLabel(
        QStringLiteral("Pulse sobre las distintas líneas para borrarlas o editar las cantidades a pedir."), this);
    pista->setObjectName(QStringLiteral("Label3"));

    // A picture button of the row's size, like the two beside it.
    auto* genera = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Aceptar, QStringLiteral("&Generar pedido"),
                                         QStringLiteral("Command3"));
    auto* imprime = marco::boton(this, marco::Boton::Imprimir, QStringLiteral("Command6"));
    auto* cierra = marco::boton(this, marco::Boton::Cerrar, QStringLiteral("Command1"));
    connect(lista, &QPushButton::clicked, this, &frmPeds::Lista_Articulos);
    connect(genera, &QPushButton::clicked, this, &frmPeds::Genera_Pedido);
    connect(imprime, &QPushButton::clicked, this, &frmPeds::Imprime_Lista);
    connect(cierra, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    // Row 0 is the title, and rows past the list have no line behind them. With an empty list no
    // row passes the test, so the editor does not open.
    connect(m_grid, &Rejilla::clic, this, [this] {
        if (m_grid->Row() >= 1 && m_grid->Row() <= m_lista.lineas.size())
            Edita_Linea(m_grid->Row());
    });

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cajas);
    todo->addWidget(m_grid, 1);
    todo->addWidget(pista);
    todo->addLayout(aspectoDialogo::filaBotones({genera, imprime, cierra}));
}

// The combo box can still be read here, because Qt deletes the child widgets later, in the base
// destructor. An index of -1, nothing selected, is saved as the first kind.
frmPeds::~frmPeds() {
    // Every way of closing keeps the list kind; a failed write only loses it.
    (void)pedidos::guardaTipo(pedidos::Tipo(std::max(0, m_cmbTipo->currentIndex())));
}

void frmPeds::Entrar() {
    frmPeds& w = ui::ventana<frmPeds>();
    ficheros::LecturaAjustes leida;
    // The kind that was read is applied even when the reading reports a problem, which is then
    // only shown as a notice.
    w.m_cmbTipo->setCurrentIndex(int(pedidos::leeTipo(&leida)));
    if (!leida.ok())
        ui::dialogos().mensaje(leida.aviso(), ui::Icono::Aviso);
    // The list is emptied along with the grid; otherwise lines from an earlier opening could still
    // be printed or ordered without being seen.
    w.m_lista = pedidos::Lista{};
    w.Prepara_Rejilla();
    w.m_cmbProv->clear();
    // Added before the database is opened, so the choice of all suppliers is there even if the
    // names cannot be read.
    w.m_cmbProv->addItem(pedidos::kTodos);
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (v.estaAbierta())
        w.m_cmbProv->addItems(nombres::lista(v, nombres::Tabla::Proveedores, true).nombres);
    w.m_cmbProv->setCurrentIndex(0);
    w.m_cmbProv->setEditText(pedidos::kTodos);
    aspectoFichas::presenta(&w);
    w.m_cmbProv->setFocus();
}

void frmPeds::Prepara_Rejilla() {
    marco::preparaRejilla(*m_grid, columnas(), 1);
}

QList<grid::Columna> frmPeds::columnas() {
    return {{QString(), 300},
            {QStringLiteral("Código"), 2000},
            {QStringLiteral("Concepto"), 2900},
            {QStringLiteral("Proveedor"), 2900},
            {QStringLiteral("Exist."), 1300},
            {QStringLiteral("Pedir:"), 1300}};
}

// Gives the lines as text in the order of columns 1 to 5. Both the grid and the print use it, so
// edited quantities show in both.
QList<QStringList> frmPeds::filas() const {
    QList<QStringList> r;
    r.reserve(m_lista.lineas.size());
    for (const pedidos::Linea& l : m_lista.lineas)
        r.append({l.codigo, l.concepto, l.proveedor, l.existencias, l.pedir});
    return r;
}

// Rebuilds the whole grid from m_lista: titles, texts, bands and colours. It is called after
// listing and after a deletion, whenever the number of rows may have changed.
void frmPeds::Muestra_Lista() {
    Prepara_Rejilla();
    Rejilla& g = *m_grid;
    g.setRedraw(false);
    // One row for the titles and one for each line: three lines give four rows, with the data in 1
    // to 3.
    g.setRows(1 + int(m_lista.lineas.size()));
    int banda = 1;
    // The "this->" is needed: the local variable has the method's name and already hides it in its
    // own initialiser.
    const QList<QStringList> filas = this->filas();
    for (int i = 0; i < m_lista.lineas.size(); ++i) {
        const pedidos::Linea& l = m_lista.lineas[i];
        const int fila = i + 1;
        marco::ponFila(g, fila, filas.at(i));
        marco::pintaBanda(g, fila, banda);
        // The colour applies to the current cell, so row and column are moved over the five data
        // cells one by one. Unmarked lines keep the colour they have.
        if (l.marca != pedidos::Marca::Normal) {
            g.setRow(fila);
            for (int c = 1; c < 6; ++c) {
                g.setCol(c);
                g.setCellForeColor(colorDe(l.marca));
            }
        }
    }
    // The colouring has moved the current row about; this puts it back on the titles, so no
    // article looks chosen.
    g.setRow(0);
    g.setRedraw(true);
}

void frmPeds::Lista_Articulos() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The new list replaces the old one whole, so quantities edited and lines deleted before are
    // lost. An index of -1 counts as the first kind.
    m_lista = pedidos::lista(m_cmbProv->currentText(), pedidos::Tipo(std::max(0, m_cmbTipo->currentIndex())));
    Muestra_Lista();
    QApplication::restoreOverrideCursor();
    if (!m_lista.resultado)
        ui::dialogos().mensaje(m_lista.resultado.completo(), ui::Icono::Aviso);
}

// Returns once the editor has closed and its answer has been applied. The row can be gone by then,
// so it must not be used afterwards.
void frmPeds::Edita_Linea(int fila) {
    frmEditPed::Entrar(*this, fila);
    // Back from the editor the list has the focus, so its keys act at once.
    activateWindow();
    m_grid->setFocus();
}

// Changes the list and the one cell that shows it, with no need to rebuild the grid. Grid row 3 is
// lineas[2]; rows outside the list are ignored. The text is stored as given, so the caller has to
// check it first.
void frmPeds::Fija_Cantidad(int fila, const QString& cantidad) {
    if (fila < 1 || fila > m_lista.lineas.size())
        return;
    m_lista.lineas[fila - 1].pedir = cantidad;
    m_grid->setTextMatrix(fila, 5, cantidad);
}

void frmPeds::Borra_Linea(int fila) {
    if (fila < 1 || fila > m_lista.lineas.size())
        return;
    m_lista.lineas.removeAt(fila - 1);
    // The lines below move up by one: with row 2 of 4 deleted, the former row 3 becomes row 2.
    // Drawing everything again keeps rows, bands and colours in step with the list.
    Muestra_Lista();
}

// Creates the order in steps that can each stop it: the check of the list, the question about an
// unsaved document, and the creation itself. Until the last has succeeded, the window and its
// edited list stay, so the user can correct and try again.
void frmPeds::Genera_Pedido() {
    const QString proveedor = m_cmbProv->currentText();
    if (const std::optional<pedidos::Rechazo> r = pedidos::compruebaPedido(m_lista, proveedor)) {
        ui::dialogos().mensaje(r->texto, ui::Icono::Informacion);
        if (r->linea >= 0) {
            m_grid->setRow(r->linea + 1);
            m_grid->setCol(5);
            m_grid->setColSel(1);
            m_grid->setFocus();
        } else {
            m_cmbProv->setFocus();
        }
        return;
    }
    // The question comes up only if the document window is open and has something typed in it; the
    // pointer is tested first because there may be no such window. Asking before the order is
    // created means that a refusal leaves nothing behind.
    if (frmUniversal* doc = frmUniversal::abierta(); doc && doc->hayTecleado() &&
                                                    !ui::dialogos().preguntaNo(kDocumentoSinGuardar))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const pedidos::Generado g = pedidos::genera(proveedor, m_lista.lineas);
    QApplication::restoreOverrideCursor();
    if (!g.resultado) {
        ui::dialogos().mensaje(g.resultado.completo(), ui::Icono::Aviso);
        return;
    }
    frmUniversal& w = *frmUniversal::Abre(documentos::Tipo::Ped, false);  // asked above
    w.setWindowTitle(QStringLiteral("Pedidos"));
    w.Muestra_Por_Numero(g.numero);
    // No member is used from here on, since closing may end this window; the message below needs
    // only a constant.
    ui::cierra(this);
    ui::dialogos().mensaje(kGenerado, ui::Icono::Informacion);
}

void frmPeds::Imprime_Lista() {
    // The list as it stands, quantities edited and lines deleted.
    marco::imprime(marco::ventana(marco::Consulta::Peds), windowTitle(),
                   {{}, {{{}, {columnas(), filas()}, informe::blancas(2)}}, {}});
}

// --- frmEditPed ------------------------------------------------------------

frmEditPed::frmEditPed(frmPeds& pedidos, int fila) : QDialog(&pedidos) {
    // The editor gives its answer only through m_respuesta, as a map with "uds" or "borrar". It
    // does not change the order window itself; Entrar does that after the editor has closed.
    setObjectName(QStringLiteral("frmEditPed"));
    setWindowTitle(QStringLiteral("Edición de pedido"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    m_txtUds = new QLineEdit(this);
    m_txtUds->setObjectName(QStringLiteral("txtUds"));
    m_txtUds->setAlignment(Qt::AlignRight);
    auto* acepta = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("cmdOk"));
    acepta->setDefault(true);
    auto* borra = new QPushButton(QStringLiteral("Borrar línea (no pedir ninguna cantidad de este producto)"), this);
    borra->setObjectName(QStringLiteral("Command1"));
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter could press this one
    // while it has the focus and start a deletion.
    borra->setAutoDefault(false);
    connect(acepta, &QPushButton::clicked, this, &frmEditPed::Acepta_Cantidad);
    connect(borra, &QPushButton::clicked, this, &frmEditPed::Borra_Linea);
    connect(m_txtUds, &QLineEdit::returnPressed, this, &frmEditPed::Acepta_Cantidad);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(new QLabel(QStringLiteral("Introduzca la cantidad a pedir:"), this));
    todo->addWidget(m_txtUds);
    todo->addWidget(acepta);
    todo->addWidget(borra);
    const QString actual = pedidos.rejilla().TextMatrix(fila, 5);
    // A "?" in the cell is not offered as text to edit: the box starts empty. A cell with "12"
    // starts as 12, selected, so typing replaces it.
    m_txtUds->setText(actual == QLatin1String("?") ? QString() : actual);
    m_txtUds->selectAll();
    // Light yellow while it has the focus.
    m_txtUds->setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(255, 255, 128); }"));
}

void frmEditPed::Entrar(frmPeds& pedidos, int fila) {
    // Through the dialog service: a test answers in the editor's place.
    const QVariant r = ui::dialogos().modal(QStringLiteral("frmEditPed"), [&pedidos, fila] {
        frmEditPed editor(pedidos, fila);
        editor.m_txtUds->setFocus();
        editor.exec();
        return editor.m_respuesta;
    });
    // An answer with neither key, as when the editor is closed without a choice, changes nothing.
    // If both were present, the deletion would win.
    const QVariantMap m = r.toMap();
    if (m.value(QStringLiteral("borrar")).toBool()) {
        pedidos.Borra_Linea(fila);
    } else if (m.contains(QStringLiteral("uds"))) {
        // Read again here even though the editor has checked it, because the answer need not come
        // from the editor. The row receives the text that leeCantidad returns, not the one typed.
        if (const std::optional<QString> cantidad = pedidos::leeCantidad(m.value(QStringLiteral("uds")).toString()))
            pedidos.Fija_Cantidad(fila, *cantidad);
        else
            ui::dialogos().mensaje(vb::AvisoTecleado(QStringLiteral("Pedir:")), ui::Icono::Aviso);
    }
}

// In the quantity box Enter must not move to the next field: there it accepts the quantity,
// through returnPressed. Elsewhere the usual rule holds.
bool frmEditPed::enterPasaDeCampo(QWidget* campo) const { return campo != m_txtUds && ui::ConTeclas::enterPasaDeCampo(campo); }

void frmEditPed::Acepta_Cantidad() {
    // Only tests whether the text can be read as a quantity. If not, the dialog stays open with
    // the text selected, ready to be typed over.
    if (!pedidos::leeCantidad(m_txtUds->text())) {
        ui::dialogos().mensaje(vb::AvisoTecleado(QStringLiteral("Pedir:")), ui::Icono::Aviso);
        m_txtUds->setFocus();
        m_txtUds->selectAll();
        return;
    }
    m_respuesta = QVariantMap{{QStringLiteral("uds"), m_txtUds->text()}};
    accept();
}

// Removes nothing itself: it leaves the "borrar" mark, and Entrar deletes the line once the dialog
// has closed. If the user says no, the editor stays open on the quantity.
void frmEditPed::Borra_Linea() {
    if (!ui::dialogos().pregunta(QStringLiteral("¿Está seguro de borrar del pedido el presente artículo?"))) {
        m_txtUds->setFocus();
        return;
    }
    m_respuesta = QVariantMap{{QStringLiteral("borrar"), true}};
    accept();
}
