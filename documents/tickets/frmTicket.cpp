/*
 * Runs the modal dialog that ends a sale: it shows the total, works out the change while the
 * amount tendered is typed, and gathers the user's choices. prepara has to run first, since
 * Finaliza_Venta does nothing without a document. Enter, the accept key and the button all lead to
 * Finaliza_Venta, which checks the amount, bars a second accept and hands the sale and an Eleccion
 * to tickets::Finaliza_Venta. The print mark lives in the shared finVenta() state, from which
 * prepara sets the box at the next showing.
 */
#include "documents/tickets/frmTicket.h"

#include "core/basico/filas.h"
#include "core/datos/bases.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/cajas_tecleadas.h"
#include "core/dialogos/modal_unico.h"
#include "documents/tickets/codigos_ticket.h"
#include "documents/tickets/despacho_ticket.h"
#include "platform/db/base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tickets;

namespace {

QLabel* cifra(QWidget* padre, const char* nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
    l->setFont(QFont(QStringLiteral("Tahoma"), 20));
    l->setMinimumWidth(220);
    return l;
}

}  // namespace

frmTicket::frmTicket(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmTicket"));
    setWindowTitle(QStringLiteral("Finalización de Venta"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    const QFont grande(QStringLiteral("Tahoma"), 20);
    auto etiqueta = [this, &grande](const QString& texto, const char* nombre) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setFont(grande);
        return l;
    };
    lblTotal = cifra(this, "lblTotal");
    txtEntregado = new QLineEdit(this);
    txtEntregado->setObjectName(QStringLiteral("txtEntregado"));
    txtEntregado->setAlignment(Qt::AlignRight);
    txtEntregado->setFont(grande);
    lblCambio = cifra(this, "lblCambio");
    cmbPago = new QComboBox(this);
    cmbPago->setObjectName(QStringLiteral("cmbPago"));
    cmbPago->setEditable(true);
    chImprimir = new QCheckBox(QStringLiteral("Imprimir Ticket"), this);
    chImprimir->setObjectName(QStringLiteral("chImprimir"));
    chDesglose = new QCheckBox(QStringLiteral("I&va desglosado"), this);
    chDesglose->setObjectName(QStringLiteral("chDesglose"));
    cmdOk = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    Command7 = aspectoDialogo::salir(this, QStringLiteral("Command7"));
    // A focused auto-default button takes Enter as its own click; with this off, the key can go on
    // to keyPressEvent.
    cmdOk->setAutoDefault(false);
    Command7->setAutoDefault(false);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(etiqueta(QStringLiteral("Total:"), "Label1"), 0, 0);
    rejilla->addWidget(lblTotal, 0, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("Entregado:"), "Label3"), 1, 0);
    rejilla->addWidget(txtEntregado, 1, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("A Devolver:"), "Label4"), 2, 0);
    rejilla->addWidget(lblCambio, 2, 1);
    auto* pago = new QLabel(QStringLiteral("Forma de pago:"), this);
    pago->setObjectName(QStringLiteral("Label2"));
    rejilla->addWidget(pago, 3, 0);
    rejilla->addWidget(cmbPago, 3, 1);
    auto* marcas = new QHBoxLayout;
    marcas->addWidget(chImprimir);
    marcas->addWidget(chDesglose);
    marcas->addStretch(1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdOk);
    botones->addWidget(Command7);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(marcas);
    todo->addLayout(botones);
    // Taken after the layout is complete, because the hint counts only the widgets already in it.
    setFixedSize(sizeHint());

    // The order follows the usual run of a sale, not the layout: chDesglose comes last, after both
    // buttons, although it stands beside the print mark.
    setTabOrder(txtEntregado, chImprimir);
    setTabOrder(chImprimir, cmbPago);
    setTabOrder(cmbPago, cmdOk);
    setTabOrder(cmdOk, Command7);
    setTabOrder(Command7, chDesglose);

    connect(txtEntregado, &QLineEdit::textChanged, this, &frmTicket::Calcula_Cambio);
    // The mark is stored as soon as it changes, not on acceptance, so it is kept even when the
    // dialog is left with Salir. The chDesglose mark leaves this dialog only in the Eleccion.
    connect(chImprimir, &QCheckBox::toggled, this, [this](bool si) {
        finVenta().boImprimir = si;
        chDesglose->setEnabled(si);
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmTicket::Finaliza_Venta);
    connect(Command7, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmTicket::Entrar(const Venta& venta) {
    const QVariant r =
        modalUnico::muestra<frmTicket>(QStringLiteral("frmTicket"), [&venta](frmTicket& w) { w.prepara(venta); });
    return r.toBool();
}

// The sale must carry a document, which is dereferenced here to get the series and the total.
void frmTicket::prepara(const Venta& venta) {
    m_venta = venta;
    m_guardada = false;
    Rellena_Formas_Pago();
    const documentos::Documento& doc = *venta.documento;
    // Opening the drawer with the dialog is silent, as on acceptance.
    if (AjustesSerie::leeFicheros(QString()).abreCajonAlInicio())
        (void)abreCajonDe(doc.serie);
    lblTotal->setText(doc.totales.textoTotal);
    const EstadoFinVenta e = finVenta();
    chImprimir->setChecked(e.boImprimir);
    // Set directly because toggled fires only on a change: if the print box already had the stored
    // value, chDesglose would keep its old enabled state.
    chDesglose->setEnabled(e.boImprimir);
    chDesglose->setChecked(e.boDesglosa);
    // Clearing a filled box fires textChanged and so Calcula_Cambio, which writes lblCambio; the
    // change is therefore cleared after it, not before.
    txtEntregado->clear();
    lblCambio->clear();
    txtEntregado->setFocus();
}

void frmTicket::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Basico::Centra_Formulario(this);
    txtEntregado->setFocus();
}

// Lists the payment methods in rowid order, leaving out null names. If the database does not open
// or the query fails, the list stays empty, but the combo is editable and a method can still be
// typed.
void frmTicket::Rellena_Formas_Pago() {
    cmbPago->clear();
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return;
    bool ok = true;
    const db::Filas filas = ventas.consulta(QStringLiteral("SELECT Nombre FROM FPago ORDER BY rowid"));
    ok = filas.ok;
    if (!ok)
        return;
    for (const db::Fila& f : filas)
        if (!f.esNulo(0))
            cmbPago->addItem(f.valor(0).toString());
    // Sets the text only, so it works whether or not the table has a method of that name.
    cmbPago->setEditText(QStringLiteral("Efectivo"));
}

void frmTicket::Calcula_Cambio() {
    // The qualifier is needed: the bare name would find this method and not the function that does
    // the sum.
    lblCambio->setText(tickets::Calcula_Cambio(txtEntregado->text(), lblTotal->text()));
}

// Enter is not passed on to QDialog, which would click the default button instead.
void frmTicket::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Finaliza_Venta();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmTicket::Finaliza_Venta() {
    // Events run while the drawer, the save and the print work: a second
    // accept meanwhile would sell twice.
    if (m_enCurso || !m_venta.documento)
        return;
    // An amount that is not a number ("5x0") would be taken for its leading
    // digits and end the sale: the sale stays open until it is mended.
    if (!cajasTecleadas::importesValidos({{txtEntregado, QStringLiteral("Entregado")}}))
        return;
    // From here to the reset below there must be no early return: with m_enCurso left true, later
    // accepts would be ignored.
    m_enCurso = true;
    marcaEnCurso(true);
    Eleccion e;
    e.entregado = txtEntregado->text();
    e.total = lblTotal->text();
    e.cambio = lblCambio->text();
    e.pago = cmbPago->currentText();
    e.imprimir = chImprimir->isChecked();
    e.desglose = chDesglose->isChecked();
    // The dialog closes whatever this returns; m_guardada alone tells the caller, through
    // respuesta(), whether the sale was saved.
    m_guardada = tickets::Finaliza_Venta(m_venta, e);
    marcaEnCurso(false);
    m_enCurso = false;
    accept();
}
