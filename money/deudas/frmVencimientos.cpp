/*
 * Runs a modal dialog that edits the maturities of a document and the payments made against it,
 * working on copies. Entrar has prepara load both lists into m_venc and m_cobros, which hold the
 * data; the grids only show them. New lines pass a check in deudas before deudas::coloca puts them
 * in a list, and a click on a grid row deletes it or brings it back to the boxes. After a change
 * to a list, Carga_Vencimientos redraws both grids and recomputes the totals. Only Aceptar fills
 * m_aceptado, so leaving the dialog in another way gives the caller nullopt.
 */
#include "money/deudas/frmVencimientos.h"

#include "core/basico/impuestos.h"
#include "core/datos/reloj.h"
#include "core/dialogos/modal_unico.h"
#include "documents/ventana/medidas_ventana.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/caja/formas_pago.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/tecleado.h"
#include "core/dialogos/boton_fecha.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

// Lets a QVariant carry a Calendario from respuesta to Entrar. The macro has to stand outside any
// namespace and ahead of both uses.
Q_DECLARE_METATYPE(documentos::Calendario)

namespace {

QString hoyTexto() { return Basico::hoy().toString(QStringLiteral("dd/MM/yyyy")); }

Rejilla* rejillaCalendario(QWidget* padre, const char* nombre) {
    auto* g = new Rejilla(padre);
    g->setObjectName(QString::fromUtf8(nombre));
    g->setMinimumHeight(120);
    return g;
}

QPushButton* botonLinea(QWidget* padre, const char* nombre) {
    auto* b = new QPushButton(QStringLiteral("↓"), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setToolTip(QStringLiteral("Introducir la línea"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a box could then
    // press this one.
    b->setAutoDefault(false);
    b->setFixedWidth(24);
    return b;
}

bool preguntaReemplazo(const char* texto) {
    return ui::dialogos().pregunta(QString::fromUtf8(texto), ui::kTituloAtencion, ui::Icono::Pregunta);
}

}  // namespace

frmVencimientos::frmVencimientos(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmVencimientos"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    aspectoFichas::fondo(this);
    using aspectoFichas::etiqueta;

    txtFVenc = aspectoFichas::caja(this, "txtFVenc", 10);
    txtImpVenc = aspectoFichas::cajaImporte(this, "txtImpVenc", 20);
    Picture3 = botonLinea(this, "Picture3");
    Grid1 = rejillaCalendario(this, "Grid1");
    auto* marcoVenc = new QGroupBox(QStringLiteral("Vencimientos:"), this);
    auto* gv = new QGridLayout(marcoVenc);
    gv->addWidget(etiqueta(this, QStringLiteral("&Fecha Vencimiento"), txtFVenc), 0, 0);
    gv->addWidget(etiqueta(this, QStringLiteral("&Importe"), txtImpVenc), 0, 2);
    gv->addWidget(txtFVenc, 1, 0);
    gv->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture6"), txtFVenc), 1, 1);
    gv->addWidget(txtImpVenc, 1, 2);
    gv->addWidget(Picture3, 1, 3);
    gv->addWidget(Grid1, 2, 0, 1, 4);

    txtFCobro = aspectoFichas::caja(this, "txtFCobro", 10);
    // The bank comes from the list of Bancos only.
    cmbBanco = new QComboBox(this);
    cmbBanco->setObjectName(QStringLiteral("cmbBanco"));
    txtImpCobro = aspectoFichas::cajaImporte(this, "txtImpCobro", 20);
    Picture1 = botonLinea(this, "Picture1");
    Grid2 = rejillaCalendario(this, "Grid2");
    m_marcoCobros = new QGroupBox(this);
    auto* gc = new QGridLayout(m_marcoCobros);
    gc->addWidget(etiqueta(this, QStringLiteral("&Fecha Cobro"), txtFCobro), 0, 0);
    gc->addWidget(etiqueta(this, QStringLiteral("&Caja o banco:"), cmbBanco), 0, 2);
    gc->addWidget(etiqueta(this, QStringLiteral("&Importe"), txtImpCobro), 0, 3);
    gc->addWidget(txtFCobro, 1, 0);
    gc->addWidget(tallerUi::botonFecha(this, QStringLiteral("Picture2"), txtFCobro), 1, 1);
    gc->addWidget(cmbBanco, 1, 2);
    gc->addWidget(txtImpCobro, 1, 3);
    gc->addWidget(Picture1, 1, 4);
    gc->addWidget(Grid2, 2, 0, 1, 5);

    lblTotDoc = new QLabel(this);
    lblTotVenc = new QLabel(this);
    lblPendiente = new QLabel(this);
    Label10 = new QLabel(this);
    lblPendienteAct = new QLabel(this);
    // A QLabel does not paint its palette's Window colour by itself; without this the background
    // set in Calcula_Totales would not show.
    lblPendienteAct->setAutoFillBackground(true);
    const char* nombres[] = {"lblTotDoc", "lblTotVenc", "lblPendiente", "Label10", "lblPendienteAct"};
    QLabel* etiquetas[] = {lblTotDoc, lblTotVenc, lblPendiente, Label10, lblPendienteAct};
    // Both arrays are read in step and their length is written here by hand. Label10 keeps its
    // default alignment because it is a caption, not an amount.
    for (int i = 0; i < 5; ++i) {
        etiquetas[i]->setObjectName(QString::fromUtf8(nombres[i]));
        if (etiquetas[i] != Label10)
            etiquetas[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* tot = new QGridLayout;
    tot->addWidget(new QLabel(QStringLiteral("Total documento:"), this), 0, 0);
    tot->addWidget(lblTotDoc, 0, 1);
    tot->addWidget(new QLabel(QStringLiteral("Total vencimientos:"), this), 1, 0);
    tot->addWidget(lblTotVenc, 1, 1);
    tot->addWidget(new QLabel(QStringLiteral("Total pendiente de pago:"), this), 2, 0);
    tot->addWidget(lblPendiente, 2, 1);
    tot->addWidget(Label10, 3, 0);
    tot->addWidget(lblPendienteAct, 3, 1);

    cmdOk = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("cmdOk"));
    Command7 = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));
    auto* pie = new QHBoxLayout;
    pie->addLayout(tot);
    pie->addStretch(1);
    pie->addWidget(cmdOk);
    pie->addWidget(Command7);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(marcoVenc);
    todo->addWidget(m_marcoCobros);
    todo->addLayout(pie);
    resize(620, 520);
    alineaColumnas();

    connect(Picture3, &QPushButton::clicked, this, &frmVencimientos::Inserta_Vencimiento);
    connect(Picture1, &QPushButton::clicked, this, &frmVencimientos::Inserta_Cobro);
    // These grids have no title row, so the row under the mouse is directly the index in
    // m_venc.filas or m_cobros.filas.
    connect(Grid1, &Rejilla::clic, this, [this] { pulsaVencimiento(Grid1->MouseRow()); });
    connect(Grid2, &Rejilla::clic, this, [this] { pulsaCobro(Grid2->MouseRow()); });
    connect(cmdOk, &QPushButton::clicked, this, &frmVencimientos::Aceptar);
    connect(Command7, &QPushButton::clicked, this, [this] { reject(); });
    // Enter in an amount box places its line, so the keyboard alone will do.
    txtImpVenc->installEventFilter(this);
    txtImpCobro->installEventFilter(this);
}

// The two amount boxes are left out because eventFilter uses Enter there to place the line.
bool frmVencimientos::enterPasaDeCampo(QWidget* campo) const {
    return campo != txtImpVenc && campo != txtImpCobro;
}

bool frmVencimientos::eventFilter(QObject* objeto, QEvent* evento) {
    // The event is consumed after placing the line, so the dialog does not also take Enter as a
    // press of its default button.
    if (ui::esEnter(evento) && (objeto == txtImpVenc || objeto == txtImpCobro)) {
        if (objeto == txtImpVenc)
            Inserta_Vencimiento();
        else
            Inserta_Cobro();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

std::optional<documentos::Calendario> frmVencimientos::Entrar(const QString& NCobrosEntrada,
                                                              const documentos::Calendario& calendario,
                                                              const QString& total) {
    const QVariant r = modalUnico::muestra<frmVencimientos>(QStringLiteral("frmVencimientos"), [&](frmVencimientos& w) {
        w.prepara(NCobrosEntrada, calendario, total);
    });
    // respuesta gives an invalid QVariant when nothing was accepted; it cannot be converted, and
    // so leaving the dialog stays distinct from accepting a calendar.
    if (!r.canConvert<documentos::Calendario>())
        return std::nullopt;
    return r.value<documentos::Calendario>();
}

void frmVencimientos::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    alineaColumnas();
}

void frmVencimientos::alineaColumnas() {
    // No title row: each column ends where the next entry box begins; the
    // row numbers take the first 300 twips of the grid, the last column
    // (the line's mark) is hidden. The frames' own layouts place their boxes
    // now, before they are shown, so the first look already lines up.
    layout()->activate();
    // The outer layout has just sized the frames, so their inner layouts can now place the boxes;
    // the other way round they would work with old sizes. The grids were created on the dialog,
    // but adding them to a frame's layout made the frame their parent.
    for (const Rejilla* g : {Grid1, Grid2})
        g->parentWidget()->layout()->activate();
    auto desde = [](const Rejilla* g, const QWidget* caja) { return caja->x() - g->x(); };
    // Column 0 already takes this width, so it is subtracted from the distance between the grid's
    // edge and the next box: if it came to 20 pixels and the box began 240 pixels in, column 1
    // would get 220.
    const int numero = medidas::aPx(300);
    const grid::Columna fila{QString(), 300}, oculta{QString(), 0};
    // Runs again on each resize, with lines already loaded, so the present number of rows is
    // passed back instead of a fixed one.
    grid::cabecera(*Grid1,
                   {fila,
                    {QString(), medidas::aTwips(desde(Grid1, txtImpVenc) - numero)},
                    {QString(), medidas::aTwips(txtImpVenc->width())},
                    oculta},
                   Grid1->Rows(), false, {0, 1});
    // The bank column is measured from the start of one box to the start of the next, so it also
    // covers the gap between them.
    grid::cabecera(*Grid2,
                   {fila,
                    {QString(), medidas::aTwips(desde(Grid2, cmbBanco) - numero)},
                    {QString(), medidas::aTwips(txtImpCobro->x() - cmbBanco->x())},
                    {QString(), medidas::aTwips(txtImpCobro->width())},
                    oculta},
                   Grid2->Rows(), false, {0, 1});
}

QVariant frmVencimientos::respuesta() const {
    return m_aceptado ? QVariant::fromValue(*m_aceptado) : QVariant();
}

void frmVencimientos::prepara(const QString& NCobrosEntrada, const documentos::Calendario& calendario,
                              const QString& total) {
    setWindowTitle(NCobrosEntrada + QStringLiteral(" y Vencimientos"));
    lblTotDoc->setText(total);
    // The label shows the total as received, while the sums need it as a number.
    m_total = vb::ValTecleado(total);
    // "Cobros" gives "Cobros recibidos:"; any other word takes the second ending, as in "Pagos
    // realizados:".
    m_marcoCobros->setTitle(NCobrosEntrada +
                            (NCobrosEntrada == QStringLiteral("Cobros") ? QStringLiteral(" recibidos:")
                                                                        : QStringLiteral(" realizados:")));
    txtFCobro->setText(hoyTexto());
    // In both lists -1 means that no row is being edited; the pulsa methods put a row index there.
    m_venc = {calendario.vencimientos, -1};
    m_cobros = {calendario.cobros, -1};
    // Drops any earlier acceptance, which respuesta would otherwise return even if the user now
    // leaves without accepting.
    m_aceptado.reset();
    Carga_Vencimientos();
    // Has to follow Carga_Vencimientos, which refreshes the m_totales that the proposal is read
    // from.
    propone();
    cmbBanco->clear();
    cmbBanco->addItems(formasPago::bancos());
    // If the list has no "Caja", findText returns -1 and the combo is left with nothing selected.
    cmbBanco->setCurrentIndex(cmbBanco->findText(QStringLiteral("Caja")));
    txtFVenc->clear();
    txtImpCobro->clear();
    txtFVenc->setFocus();
}

documentos::Calendario frmVencimientos::calendario() const { return {m_venc.filas, m_cobros.filas}; }

// Rebuilds both grids whole from the lists, whichever of them changed. The number shown is the
// index plus one, so the line numbered 1 is filas.at(0). Ending with the totals means that callers
// need not ask for them.
void frmVencimientos::Carga_Vencimientos() {
    Grid1->setRows(int(m_venc.filas.size()));
    for (int i = 0; i < m_venc.filas.size(); ++i) {
        const documentos::Vencimiento& v = m_venc.filas.at(i);
        Grid1->setTextMatrix(i, 0, QString::number(i + 1));
        Grid1->setTextMatrix(i, 1, v.fecha);
        Grid1->setTextMatrix(i, 2, Basico::Formato_Importe(v.importe));
        Grid1->setTextMatrix(i, 3, QString());
    }
    Grid2->setRows(int(m_cobros.filas.size()));
    for (int i = 0; i < m_cobros.filas.size(); ++i) {
        const documentos::Cobro& c = m_cobros.filas.at(i);
        Grid2->setTextMatrix(i, 0, QString::number(i + 1));
        Grid2->setTextMatrix(i, 1, c.fecha);
        Grid2->setTextMatrix(i, 2, c.banco);
        Grid2->setTextMatrix(i, 3, Basico::Formato_Importe(c.importe));
        Grid2->setTextMatrix(i, 4, QString());
    }
    Calcula_Totales();
}

void frmVencimientos::Calcula_Totales() {
    m_totales = deudas::totales(calendario(), m_total, Basico::hoy());
    lblTotVenc->setText(Basico::Formato_Importe(m_totales.vencimientos));
    lblPendiente->setText(Basico::Formato_Importe(m_totales.pendiente));
    lblPendienteAct->setText(Basico::Formato_Importe(m_totales.pendienteHoy));
    QPalette p = lblPendienteAct->palette();
    // Both branches set caption, text colour and background, because the label keeps what the
    // previous call gave it. With entregasACuenta the background is borrowed from lblTotVenc,
    // which takes away the yellow of the other case.
    if (m_totales.entregasACuenta) {
        Label10->setText(QStringLiteral("Entregas a cuenta: "));
        p.setColor(QPalette::WindowText, Qt::blue);
        p.setColor(QPalette::Window, lblTotVenc->palette().color(QPalette::Window));
    } else {
        Label10->setText(QStringLiteral("Pendiente a día de hoy: "));
        p.setColor(QPalette::WindowText, Qt::red);
        p.setColor(QPalette::Window, QColor(255, 255, 128));
    }
    lblPendienteAct->setPalette(p);
    // Moves the current cell of each grid to its hidden last column.
    Grid1->setCol(3);
    Grid2->setCol(4);
}

// Kept apart from Calcula_Totales on purpose of use: placing a payment or deleting a line
// refreshes the totals without overwriting an amount already typed in txtImpVenc.
void frmVencimientos::propone() { txtImpVenc->setText(Basico::Formato_Importe(m_totales.propuesto)); }

void frmVencimientos::Inserta_Vencimiento() {
    const deudas::Entrada e = deudas::compruebaVencimiento(txtFVenc->text(), txtImpVenc->text());
    // A failed check brings its own message and the box at fault, which gets the focus; list and
    // boxes stay as they were, ready to be corrected.
    if (!e) {
        ui::dialogos().mensaje(e.aviso, ui::Icono::Aviso, ui::kTituloAtencion);
        (e.foco == deudas::Caja::Fecha ? txtFVenc : txtImpVenc)->setFocus();
        return;
    }
    // The list goes in together with its editada, and the amount is the one the check returned,
    // not the raw text. When coloca returns false nothing is redrawn and the boxes keep what was
    // typed.
    if (!deudas::coloca(m_venc, {txtFVenc->text(), e.importe}, [] {
            return preguntaReemplazo("Ya existe un vencimiento con dicha fecha, ¿desea remplazarlo?");
        }))
        return;
    txtFVenc->clear();
    // The order matters: the new maturity must be in the totals before propone works out the next
    // amount. With the amount refilled, only the date is left to type.
    Carga_Vencimientos();
    propone();
    txtFVenc->setFocus();
}

void frmVencimientos::Inserta_Cobro() {
    const deudas::Entrada e = deudas::compruebaCobro(txtFCobro->text(), cmbBanco->currentText(), txtImpCobro->text());
    if (!e) {
        ui::dialogos().mensaje(e.aviso, ui::Icono::Aviso, ui::kTituloAtencion);
        // The boxes are of different types, so each is cast to QWidget* for the conditional to
        // have a single type.
        QWidget* foco = e.foco == deudas::Caja::Fecha     ? static_cast<QWidget*>(txtFCobro)
                        : e.foco == deudas::Caja::Banco ? static_cast<QWidget*>(cmbBanco)
                                                        : static_cast<QWidget*>(txtImpCobro);
        foco->setFocus();
        return;
    }
    if (!deudas::coloca(m_cobros, {txtFCobro->text(), cmbBanco->currentText(), e.importe}, [] {
            return preguntaReemplazo("Ya existe un cobro o pago con dicha fecha, ¿desea remplazarlo?");
        }))
        return;
    // The boxes return to the state prepara gave them, today and "Caja", and not to the values
    // just placed.
    txtFCobro->setText(hoyTexto());
    cmbBanco->setCurrentIndex(cmbBanco->findText(QStringLiteral("Caja")));
    txtImpCobro->clear();
    Carga_Vencimientos();
    txtFCobro->setFocus();
}

// One click serves two purposes: yes deletes the row, no loads it into the boxes for editing.
// Deleting leaves the boxes untouched and proposes no new amount.
void frmVencimientos::pulsaVencimiento(int fila) {
    if (ui::dialogos().pregunta(QStringLiteral("¿Desea eliminar la fila seleccionada?"), QString(),
                                ui::Icono::Pregunta)) {
        deudas::borra(m_venc, fila);
        Carga_Vencimientos();
        return;
    }
    // Guards the at() calls below: with two maturities only rows 0 and 1 go on, and with an empty
    // list none does.
    if (fila < 0 || fila >= m_venc.filas.size())
        return;
    // The row stays in the list while its values are in the boxes; it changes only when
    // Inserta_Vencimiento places them.
    m_venc.editada = fila;
    txtFVenc->setText(m_venc.filas.at(fila).fecha);
    txtImpVenc->setText(Basico::Formato_Importe(m_venc.filas.at(fila).importe));
}

void frmVencimientos::pulsaCobro(int fila) {
    if (ui::dialogos().pregunta(QStringLiteral("¿Desea eliminar la fila seleccionada?"), QString(),
                                ui::Icono::Pregunta)) {
        deudas::borra(m_cobros, fila);
        Carga_Vencimientos();
        return;
    }
    if (fila < 0 || fila >= m_cobros.filas.size())
        return;
    m_cobros.editada = fila;
    const documentos::Cobro& c = m_cobros.filas.at(fila);
    txtFCobro->setText(c.fecha);
    txtImpCobro->setText(Basico::Formato_Importe(c.importe));
    // Never the bank the box held before: placing the row again would move
    // its money there.
    QStringList bancos;
    for (int i = 0; i < cmbBanco->count(); ++i)
        bancos << cmbBanco->itemText(i);
    // The names were gathered in the combo's own order, so the index found serves for the combo
    // too. A negative one clears the selection, and the user is told and sent to choose a bank.
    const int i = deudas::bancoEnLista(bancos, c.banco);
    cmbBanco->setCurrentIndex(i);
    if (i < 0) {
        ui::dialogos().mensaje(deudas::avisoBancoDesconocido(c.banco), ui::Icono::Aviso, ui::kTituloAtencion);
        cmbBanco->setFocus();
    }
}

void frmVencimientos::Aceptar() {
    // At least one maturity is required, while the list of payments may be empty. The dialog stays
    // open after the message.
    if (m_venc.filas.isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("Es necesario insertar algún vencimiento."), ui::Icono::Aviso,
                               ui::kTituloAtencion);
        return;
    }
    Acepta_Vencimientos();
}

void frmVencimientos::Acepta_Vencimientos() {
    // Stored before accept(), which closes the dialog, so that respuesta already has the calendar
    // to give.
    m_aceptado = calendario();
    accept();
}
