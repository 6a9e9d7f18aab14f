/*
 * Keeps one receipt window and moves each receipt through the same loop: Muestra picks what to
 * show, pon writes it to the boxes and keeps a snapshot, tecleado reads the boxes back, and
 * Aceptar checks and stores them. ID_Actual and Ano_Actual say which stored receipt is on screen,
 * with -1 for one not stored. The openers set these two before calling Muestra, and ask through
 * Puede_Sustituir before replacing anything. Actualiza and m_guarda hold back the number lookup
 * and the spinner while code, not the user, is changing the boxes.
 */
#include "money/recibos/frmRec.h"

#include "core/datos/avisos_principal.h"
#include "core/datos/reloj.h"
#include "core/datos/titulo.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/principal/asistente.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/recibos/ajustes_recibos.h"
#include "money/recibos/frmRecSer.h"
#include "money/recibos/impresion_recibo.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/tecleado.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const QString kPreguntaPerder =
    QStringLiteral("El recibo en pantalla tiene datos sin guardar, que se perderán. ¿Desea continuar?");

// The open receipt window, when there is one.
QPointer<frmRec>& reciboAbierto() {
    // The QPointer turns null by itself when the window is destroyed, so a closed and deleted
    // window reads as no window rather than as a dangling pointer.
    static QPointer<frmRec> w;
    return w;
}

// Tells a real change of field from a focus loss caused by another window becoming active or a
// popup opening, which must not start a lookup. The cast is unchecked: call it only with a focus
// event, as eventFilter does after testing the type.
bool esFoco(const QEvent* e) {
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

}  // namespace

frmRec::frmRec(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmRec"));
    setWindowTitle(QStringLiteral("Recibos"));
    aspectoFichas::fondo(this);
    // Registered here, so the window is known from its construction on; Entrar therefore has to
    // test for an open window before asking for one.
    reciboAbierto() = this;

    m_txtNumero = aspectoFichas::caja(this, "txtNumero", 0, aspectoFichas::kAzul);
    m_VScroll1 = new QScrollBar(Qt::Vertical, this);
    m_VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // The scroll bar serves as a spinner: it rests at 2, so a step either way lands on 1 or 3, and
    // pasoNumero puts it back to 2. Changing the range or the resting value means changing the
    // comparisons there.
    m_VScroll1->setRange(1, 3);
    m_VScroll1->setValue(2);
    m_VScroll1->setFixedHeight(aspectoFichas::px(375));
    m_txtLocalidad = aspectoFichas::caja(this, "txtLocalidad", 50, aspectoFichas::kAzulOscuro);
    m_txtImporte = aspectoFichas::cajaImporte(this, "txtImporte");
    m_txtExpedicion = aspectoFichas::caja(this, "txtExpedicion", 0, aspectoFichas::kAzulOscuro);
    m_txtVencimiento = aspectoFichas::caja(this, "txtVencimiento", 0, aspectoFichas::kAzulOscuro);
    m_txtConcepto = new QPlainTextEdit(this);
    m_txtConcepto->setObjectName(QStringLiteral("txtConcepto"));
    // Tab leaves the box instead of being typed into the text, which keeps the tab order below
    // working.
    m_txtConcepto->setTabChangesFocus(true);
    m_txtConcepto->setFixedHeight(aspectoFichas::px(1170));
    aspectoFichas::letraCaja(m_txtConcepto, aspectoFichas::kAzulOscuro);
    m_cmbNombre = aspectoFichas::comboEditable(this, "cmbNombre", aspectoFichas::kAzulOscuro);
    // No length limit on the boxes a prefill writes: a longer text is
    // refused at saving, never cut without a word.
    m_txtCuenta = aspectoFichas::caja(this, "txtCuenta", 0, aspectoFichas::kAzulOscuro);
    m_butEliminar = aspectoFichas::boton(this, aspectoFichas::Boton::Borrar, QStringLiteral("butEliminar"));
    m_butRestaurar = aspectoFichas::boton(this, aspectoFichas::Boton::Restaurar, QStringLiteral("butRestaurar"));
    auto* imprimir = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("Command26"));
    auto* ok = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("cmdOk"));
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));

    using aspectoFichas::etiqueta;
    auto* g = new QGridLayout;
    auto* numero = new QHBoxLayout;
    numero->setSpacing(0);
    numero->addWidget(m_txtNumero);
    numero->addWidget(m_VScroll1);
    g->addWidget(etiqueta(this, QStringLiteral("&Número:"), m_txtNumero), 0, 0);
    g->addLayout(numero, 1, 0);
    g->addWidget(etiqueta(this, QStringLiteral("&Localidad de Expedición:"), m_txtLocalidad), 0, 1, 1, 2);
    g->addWidget(m_txtLocalidad, 1, 1, 1, 2);
    g->addWidget(etiqueta(this, QStringLiteral("&Importe:"), m_txtImporte), 0, 3);
    g->addWidget(m_txtImporte, 1, 3);
    g->addWidget(etiqueta(this, QStringLiteral("&Fecha de Expedición:"), m_txtExpedicion), 2, 0, 1, 2);
    g->addWidget(m_txtExpedicion, 3, 0, 1, 2);
    g->addWidget(etiqueta(this, QStringLiteral("&Vencimiento:"), m_txtVencimiento), 2, 2, 1, 2);
    g->addWidget(m_txtVencimiento, 3, 2, 1, 2);
    g->addWidget(etiqueta(this, QStringLiteral("&Concepto:"), m_txtConcepto), 4, 0, 1, 4);
    g->addWidget(m_txtConcepto, 5, 0, 1, 4);
    g->addWidget(etiqueta(this, QStringLiteral("&Cliente:"), m_cmbNombre), 6, 0, 1, 4);
    g->addWidget(m_cmbNombre, 7, 0, 1, 4);
    g->addWidget(etiqueta(this, QStringLiteral("&Número de Cuenta:"), m_txtCuenta), 8, 0, 1, 4);
    g->addWidget(m_txtCuenta, 9, 0, 1, 4);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addLayout(aspectoDialogo::filaBotones({m_butEliminar, m_butRestaurar, imprimir, ok, salir}));
    setMinimumWidth(aspectoFichas::px(6675));

    setTabOrder(m_txtNumero, m_txtLocalidad);
    setTabOrder(m_txtLocalidad, m_txtImporte);
    setTabOrder(m_txtImporte, m_txtExpedicion);
    setTabOrder(m_txtExpedicion, m_txtVencimiento);
    setTabOrder(m_txtVencimiento, m_txtConcepto);
    setTabOrder(m_txtConcepto, m_cmbNombre);
    setTabOrder(m_cmbNombre, m_txtCuenta);
    m_txtNumero->installEventFilter(this);
    m_cmbNombre->installEventFilter(this);
    if (m_cmbNombre->lineEdit())
        m_cmbNombre->lineEdit()->installEventFilter(this);
    m_txtCuenta->installEventFilter(this);

    // Connected after the initial setValue, so setting the resting position does not reach
    // pasoNumero.
    connect(m_VScroll1, &QScrollBar::valueChanged, this, &frmRec::pasoNumero);
    connect(ok, &QPushButton::clicked, this, &frmRec::Aceptar);
    connect(imprimir, &QPushButton::clicked, this, &frmRec::Imprime_Boton);
    connect(m_butEliminar, &QPushButton::clicked, this, &frmRec::Eliminar);
    connect(m_butRestaurar, &QPushButton::clicked, this, &frmRec::Nuevo);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
}

// The order of the tests matters: the pointer is checked before it is used, and the user is asked
// only when a visible window holds changed boxes. A hidden window counts as replaceable without a
// question.
bool frmRec::Puede_Sustituir() {
    frmRec* w = reciboAbierto();
    return !w || !w->isVisible() || !w->hayTecleado() || ui::dialogos().preguntaNo(kPreguntaPerder);
}

frmRec& frmRec::Entrar() {
    // Read before ui::ventana, because creating the window registers it and the test would then
    // find it already open.
    const bool nueva = !reciboAbierto();
    frmRec& w = ui::ventana<frmRec>();
    if (nueva) {
        w.Rellena_Clientes();
        w.ID_Actual = -1;
        w.Actualiza = true;
        w.Muestra();
        // Opens the spinner only after the first receipt is shown; until then pasoNumero ignores
        // every change of the bar.
        w.m_guarda = true;
    }
    aspectoFichas::presenta(&w);
    w.m_txtNumero->setFocus();
    return w;
}

void frmRec::Entrar_Con_Cliente(const QString& cliente) {
    if (!Puede_Sustituir())
        return;
    frmRec& w = Entrar();
    w.ID_Actual = -1;
    w.Actualiza = true;
    w.Muestra();
    // Written after Muestra, so the name differs from the snapshot and counts as unsaved typing.
    // m_pagadorCuenta still holds the payer Muestra wrote, so leaving the payer box looks up the
    // account.
    w.m_cmbNombre->setEditText(cliente);
}

// The year and number go in before Muestra, which loads by both. True means the window was given
// over to this request, not that the receipt was found: with no such receipt, Muestra falls back
// to a new one.
bool frmRec::Muestra_Recibo(qint64 numero, int ano) {
    if (!Puede_Sustituir())
        return false;
    frmRec& w = Entrar();
    w.Actualiza = true;
    w.ID_Actual = numero;
    w.Ano_Actual = ano;
    w.Muestra();
    return true;
}

// Builds the prefill without touching the window; the question about unsaved typing comes in
// Pasa_A_Recibo. An invoice numbered 125 gives the concept "Factura Nº: 125", while a type outside
// the three cases leaves the concept empty.
bool frmRec::Nuevo_Desde_Documento(const documentos::Documento& origen, qint64 guardado, int ano) {
    using documentos::Tipo;
    recibos::Prefijado p;
    p.importe = origen.totales.total;
    p.textoImporte = origen.totales.textoTotal;
    p.pagador = origen.tercero.Nombre;
    if (!p.pagador.isEmpty())
        p.cuenta = recibos::cuentaDeCliente(p.pagador);
    const QString numero = QString::number(origen.numero);
    switch (origen.tipo) {
    case Tipo::Alb: p.concepto = QStringLiteral("Albarán Nº: ") + numero; break;
    case Tipo::Fact: p.concepto = QStringLiteral("Factura Nº: ") + numero; break;
    case Tipo::Reps: p.concepto = QStringLiteral("Parte de Reparación Nº: ") + numero; break;
    default: break;
    }
    QList<recibos::Origen> origenes;
    if (guardado >= 0)
        origenes.append({origen.tipo, guardado, origen.serie, ano});
    return frmRecSer::Pasa_A_Recibo(p, origenes);
}

// Refilling an editable combo box changes its text, so what was typed is saved first and put back
// last.
void frmRec::Rellena_Clientes() {
    const QString texto = m_cmbNombre->currentText();
    m_cmbNombre->clear();
    m_cmbNombre->addItems(asistente::nombres(false));
    m_cmbNombre->setEditText(texto);
}

void frmRec::pon(const recibos::Tecleado& t) {
    m_txtNumero->setText(t.numero);
    m_txtLocalidad->setText(t.localidad);
    m_txtImporte->setText(t.importe);
    m_txtExpedicion->setText(t.expedicion);
    m_txtVencimiento->setText(t.vencimiento);
    m_txtConcepto->setPlainText(t.concepto);
    m_cmbNombre->setEditText(t.pagador);
    m_txtCuenta->setText(t.cuenta);
    // The snapshot is read back from the boxes instead of copied from t, because a box may alter
    // what it is given: the concept's editor returns CR LF line breaks as plain LF. Copying t
    // would make an untouched receipt look edited.
    m_mostrado = tecleado();
    m_pagadorCuenta = t.pagador;
}

recibos::Tecleado frmRec::tecleado() const {
    // The values are matched to the fields by position, with the account before the payer. They
    // are all strings, so a swapped pair would still compile and only show as wrong data.
    return {m_txtNumero->text(),      m_txtLocalidad->text(),         m_txtImporte->text(),
            m_txtExpedicion->text(),  m_txtVencimiento->text(),       m_txtConcepto->toPlainText(),
            m_txtCuenta->text(),      m_cmbNombre->currentText()};
}

// Compares the texts, not their meaning: "10" replaced by "10,00" counts as a change, while typing
// something and restoring the same text does not.
bool frmRec::hayTecleado() const {
    const recibos::Tecleado t = tecleado();
    const recibos::Tecleado& m = m_mostrado;
    return t.numero != m.numero || t.localidad != m.localidad || t.importe != m.importe ||
           t.expedicion != m.expedicion || t.vencimiento != m.vencimiento || t.concepto != m.concepto ||
           t.cuenta != m.cuenta || t.pagador != m.pagador;
}

// Three cases: ID_Actual at -1 proposes a new receipt, a number found in Ano_Actual shows the
// stored one, and a number not found ends as a new one. Call it only after setting both, and
// expect both to be possibly changed on return.
void frmRec::Muestra() {
    std::optional<recibos::Recibo> r;
    if (ID_Actual != -1)
        r = recibos::carga(Ano_Actual, ID_Actual);
    recibos::Tecleado t;
    if (ID_Actual == -1) {
        m_boImpreso = false;
        m_origenes.clear();
        t.numero = QString::number(recibos::Asigna_Numero());
        t.localidad = recibos::Ajustes::carga().localidad;
        t.expedicion = Basico::hoy().toString(QStringLiteral("dd/MM/yyyy"));
        Ano_Actual = Basico::anoActual();
    } else if (r) {
        t = recibos::comoTecleado(*r);
    } else {
        // A number with no receipt in that year: a new receipt's number and
        // empty boxes; the year becomes this one.
        t.numero = QString::number(recibos::Asigna_Numero());
        Ano_Actual = Basico::anoActual();
        m_origenes.clear();
    }
    pon(t);
    // Delete is offered only for a stored receipt and restore only for one not stored, so one of
    // the two buttons is shown at a time.
    m_butEliminar->setVisible(r.has_value());
    m_butRestaurar->setVisible(!r.has_value());
    if (!r && ID_Actual != -1)
        ID_Actual = -1;  // nothing stored is shown: saving adds it
}

void frmRec::Nuevo() {
    ID_Actual = -1;
    Muestra();
    m_txtNumero->setFocus();
}

// Actualiza is false after a prefill, so changing the number then keeps the prefilled boxes. Text
// that is not a number leaves everything as it is. Otherwise the whole receipt is replaced: by the
// stored one, or, when Ano_Actual has none with that number, by a new one whose proposed number
// takes the place of the typed one.
void frmRec::Busca_Numero() {
    // Only a number typed in place of the one shown is looked up, so that
    // passing through the box keeps what was typed in the others.
    if (!Actualiza || m_txtNumero->text() == m_mostrado.numero)
        return;
    const std::optional<qint64> n = vb::LeeNumeroDocumento(m_txtNumero->text());
    if (!n)
        return;
    ID_Actual = recibos::carga(Ano_Actual, *n) ? *n : -1;
    Muestra();
}

// Looks the account up only when the payer has changed since the last fill. An account corrected
// by hand thus survives leaving the payer box again, but is overwritten once another payer is
// entered.
void frmRec::Rellena_Cuenta() {
    const QString pagador = m_cmbNombre->currentText();
    if (pagador == m_pagadorCuenta)
        return;  // the account box keeps what it holds for this payer
    m_pagadorCuenta = pagador;
    m_txtCuenta->setText(recibos::cuentaDeCliente(pagador));
}

// From 7, a value of 3 gives 8 and a value of 1 gives 6; from 1, a value of 1 would give 0, so the
// box stays at 1. A text that is not a number counts as 0, so stepping up gives 1. m_guarda stays
// false during the step, which keeps resetting the bar to 2 from starting another one.
void frmRec::pasoNumero(int valor) {
    if (!m_guarda || valor == 2)
        return;
    m_guarda = false;
    const std::optional<qint64> n = vb::LeeNumeroDocumento(m_txtNumero->text());
    const qint64 actual = n.value_or(0);
    if (valor > 2)
        m_txtNumero->setText(QString::number(actual + 1));
    else if (actual - 1 > 0)
        m_txtNumero->setText(QString::number(actual - 1));
    Busca_Numero();
    m_txtLocalidad->setFocus();
    m_VScroll1->setValue(2);
    m_guarda = true;
}

bool frmRec::enterPasaDeCampo(QWidget* campo) const {
    if (campo == m_txtConcepto || campo == m_txtCuenta)
        return false;  // a line break; the accept
    return ui::ConTeclas::enterPasaDeCampo(campo);
}

bool frmRec::eventFilter(QObject* objeto, QEvent* evento) {
    // The visibility test keeps a window being hidden from running lookups as its boxes lose the
    // focus.
    if (evento->type() == QEvent::FocusOut && isVisible() && esFoco(evento)) {
        if (objeto == m_txtNumero)
            Busca_Numero();
        else if (objeto == m_cmbNombre || objeto == m_cmbNombre->lineEdit()) {
            // Only when the focus leaves the whole box (not its own line edit).
            QWidget* ahora = QApplication::focusWidget();
            // Qt has already set the new focus widget when the old one receives FocusOut, so this
            // sees where the focus went.
            if (ahora != m_cmbNombre && ahora != m_cmbNombre->lineEdit())
                Rellena_Cuenta();
        }
    }
    if (objeto == m_txtCuenta && ui::esEnter(evento)) {
        Aceptar();
        // The key is consumed here, so the same Enter is not handled a second time after the
        // receipt has been accepted.
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmRec::foco(recibos::Campo campo) {
    using recibos::Campo;
    switch (campo) {
    case Campo::Localidad: m_txtLocalidad->setFocus(); break;
    case Campo::Importe: m_txtImporte->setFocus(); break;
    case Campo::Expedicion: m_txtExpedicion->setFocus(); break;
    case Campo::Vencimiento: m_txtVencimiento->setFocus(); break;
    case Campo::Concepto: m_txtConcepto->setFocus(); break;
    case Campo::Cuenta: m_txtCuenta->setFocus(); break;
    case Campo::Pagador: m_cmbNombre->setFocus(); break;
    // The number box takes the focus for a field without a case of its own.
    default: m_txtNumero->setFocus(); break;
    }
}

// Draws from the boxes as they stand, not from the stored receipt, so changes not yet saved appear
// on paper.
void frmRec::Imprimir(double& Posicion) {
    recibos::Imprime_Recibo(Posicion, recibos::valoresDe(tecleado()));
}

void frmRec::Imprime_Boton() {
    emit avisosPrincipal::avisos().fijaImpresora();
    impresion::Impresora& imp = impresion::impresora();
    imp.setScaleMode(impresion::Escala::Twips);
    double posicion = recibos::kMargenRecibo;
    Imprimir(posicion);
    // Printed only once the job reached its destination: a failed one
    // leaves the save's print question to ask again.
    if (impresion::terminaDocumento(imp, QStringLiteral("el recibo")))
        m_boImpreso = true;
}

// Checks, offers to print, stores, then shows a new receipt, in that order; a failed check or a
// failed save leaves the boxes untouched. The print offer is made only for a receipt not yet
// stored or printed, and declining it does not stop the save.
void frmRec::Aceptar() {
    const recibos::Comprobacion c = recibos::comprueba(tecleado());
    if (!c.recibo) {
        ui::dialogos().mensaje(c.mensaje, ui::Icono::Aviso);
        foco(c.foco);
        return;
    }
    if (!m_boImpreso && ID_Actual == -1 &&
        ui::dialogos().pregunta(QStringLiteral("El recibo no fue impreso, ¿ Desea Imprimirlo ahora ?"),
                                Basico::kTituloPrograma))
        Imprime_Boton();
    // Left empty, it has the receipt added; filled, it names the stored receipt that is being
    // changed.
    std::optional<recibos::Almacenado> almacenado;
    if (ID_Actual != -1)
        almacenado = recibos::Almacenado{Ano_Actual, ID_Actual};
    const recibos::Guardado g = recibos::guarda(*c.recibo, almacenado, m_origenes);
    if (!g.resultado) {
        ui::dialogos().mensaje(g.resultado.completo(), ui::Icono::Aviso);
        return;  // what was typed stays for another try
    }
    Actualiza = true;
    Ano_Actual = g.ano;
    // Going through Muestra with -1 also clears the printed mark and the source documents, so the
    // next receipt neither skips the print question nor links the same documents again.
    ID_Actual = -1;
    Muestra();
    m_txtNumero->setFocus();
}

void frmRec::Eliminar() {
    if (ID_Actual == -1)
        return;
    if (!ui::dialogos().preguntaNo(QStringLiteral("¿Está seguro de eliminar el recibo seleccionado?")))
        return;
    // On failure ID_Actual is kept, so the receipt still counts as stored and the deletion can be
    // tried again.
    if (const db::Resultado r = recibos::elimina(Ano_Actual, ID_Actual); !r) {
        ui::dialogos().mensaje(r.completo(), ui::Icono::Aviso);
        return;
    }
    // The values stay on screen as a new receipt: accepting them again
    // stores them again.
    ID_Actual = -1;
    m_butEliminar->hide();
    m_butRestaurar->show();
}

// The order matters. Actualiza goes off first, so that leaving the number box cannot trigger a
// lookup. Muestra then takes its snapshot of an empty receipt, and the boxes are filled after it,
// so the prefill counts as unsaved typing and is not replaced without a question.
void frmRec::rellena(const recibos::Prefijado& d, const QList<recibos::Origen>& origenes) {
    ID_Actual = -1;
    Ano_Actual = Basico::anoActual();
    Actualiza = false;
    Muestra();
    m_txtLocalidad->setFocus();
    // Set after Muestra, which clears the list for a new receipt.
    m_origenes = origenes;
    // The amount as the source showed it wins; the number is formatted only when no text came with
    // it.
    m_txtImporte->setText(d.textoImporte.isEmpty() ? vb::NumeroPlano(d.importe) : d.textoImporte);
    m_txtExpedicion->setText(Basico::hoy().toString(QStringLiteral("dd/MM/yyyy")));
    m_txtVencimiento->setText(d.vencimiento);
    m_txtConcepto->setPlainText(d.concepto);
    m_txtCuenta->setText(d.cuenta);
    m_cmbNombre->setEditText(d.pagador);
    // Marks the account as belonging to this payer, so leaving the payer box does not replace the
    // account given in the prefill.
    m_pagadorCuenta = d.pagador;
}
