/*
 * Shows the card of one appliance in a modal dialog, for a new one or a stored one, and saves what
 * was typed. Nuevo and Modifica prepare the boxes before the dialog is shown; fijaFicha and ficha
 * carry the values between the boxes and an aparatos::Ficha. The OK button and the Enter key both
 * end in Guarda_Aparato, which leaves the checks to aparatos::guarda and closes the dialog only
 * after a successful save. The member m_id tells that save which record is meant, and m_aviso lets
 * enter know why a save was refused.
 */
#include "workshop/aparatos/frmAparato.h"

#include "core/basico/filas.h"
#include "core/basico/listas.h"
#include "core/datos/bases.h"
#include "core/dialogos/frmCalendar.h"
#include "core/dialogos/modal_unico.h"
#include "masters/aparatos/aparatos.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/db/base.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using aspectoFichas::caja;

namespace {

QComboBox* listaAparato(QWidget* padre, const char* nombre, int largo) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // The edit line exists only once the list is editable, so setEditable has to come before this.
    c->lineEdit()->setMaxLength(largo);
    aspectoFichas::letraCaja(c);
    return c;
}

QPushButton* botonCalendario(QWidget* padre, const char* nombre) {
    auto* b = new QPushButton(padre->style()->standardIcon(QStyle::SP_FileDialogDetailedView), QString(), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    b->setToolTip(QStringLiteral("Calendario"));
    // A click on the calendar leaves the focus in the box being edited, and Tab does not stop on
    // the button.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

const QString kNombre = QStringLiteral("frmAparato");

}  // namespace

frmAparato::frmAparato(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmAparato"));
    setWindowTitle(QStringLiteral("Aparatos"));
    aspectoFichas::fondo(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The boxes must exist before rellenaListas fills them.
    construye();
    rellenaListas();
}

void frmAparato::construye() {
    m_cmbClientes = listaAparato(this, "cmbClientes", 150);
    m_cmbClientes->setMinimumWidth(330);
    auto* marco = new QGroupBox(QStringLiteral("Aparato"), this);
    m_txtNSerie = caja(marco, "txtNSerie", 50);
    m_txtTipo = listaAparato(marco, "txtTipo", 50);
    m_txtMarca = listaAparato(marco, "txtMarca", 50);
    m_txtModelo = caja(marco, "txtModelo", 50);
    m_txtFGarantia = caja(marco, "txtFGarantia", 10);
    m_txtFecha = caja(marco, "txtFecha", 10);
    m_picture1 = botonCalendario(marco, "Picture1");
    m_picture6 = botonCalendario(marco, "Picture6");

    using aspectoFichas::etiqueta;
    auto* cliente = new QGridLayout;
    cliente->addWidget(etiqueta(this, QStringLiteral("C&liente:"), m_cmbClientes), 0, 0);
    cliente->addWidget(m_cmbClientes, 0, 1);
    cliente->setColumnStretch(1, 1);

    auto* g = new QGridLayout(marco);
    g->addWidget(etiqueta(marco, QStringLiteral("Nº Serie&:"), m_txtNSerie), 0, 0);
    g->addWidget(m_txtNSerie, 0, 1, 1, 2);
    g->addWidget(etiqueta(marco, QStringLiteral("&Familia:"), m_txtTipo), 1, 0);
    g->addWidget(m_txtTipo, 1, 1, 1, 2);
    g->addWidget(etiqueta(marco, QStringLiteral("&Marca:"), m_txtMarca), 2, 0);
    g->addWidget(m_txtMarca, 2, 1, 1, 2);
    g->addWidget(etiqueta(marco, QStringLiteral("M&odelo:"), m_txtModelo), 3, 0);
    g->addWidget(m_txtModelo, 3, 1, 1, 2);
    g->addWidget(etiqueta(marco, QStringLiteral("&F. Garantía:"), m_txtFGarantia), 4, 0);
    g->addWidget(m_txtFGarantia, 4, 1);
    g->addWidget(m_picture1, 4, 2, Qt::AlignLeft);
    g->addWidget(etiqueta(marco, QStringLiteral("&Próx.revisión:"), m_txtFecha), 5, 0);
    g->addWidget(m_txtFecha, 5, 1);
    g->addWidget(m_picture6, 5, 2, Qt::AlignLeft);
    g->setColumnStretch(1, 1);

    using aspectoFichas::Boton;
    m_cmdOk = aspectoFichas::boton(this, Boton::Aceptar, QStringLiteral("cmdOk"));
    m_command7 = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command7"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_cmdOk);
    botones->addWidget(m_command7);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cliente);
    todo->addWidget(marco);
    todo->addLayout(botones);
    // Takes the larger of each dimension, so a hint of 400 by 300 becomes 460 by 300. It has to
    // follow the layouts, since the hint is worked out from them.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));

    QWidget* orden[] = {m_cmbClientes, m_txtNSerie, m_txtTipo, m_txtMarca, m_txtModelo, m_txtFGarantia, m_txtFecha};
    // Starts at 1 because each step links a field with the one before it.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    // An editable list gets the filter on itself and on its inner edit line, so Enter is caught
    // whichever of the two receives the key.
    for (QWidget* w : orden) {
        w->installEventFilter(this);
        if (auto* c = qobject_cast<QComboBox*>(w))
            c->lineEdit()->installEventFilter(this);
    }

    // The result can be dropped: after a save the dialog has already been accepted, and after a
    // refusal it stays open with its message shown.
    connect(m_cmdOk, &QPushButton::clicked, this, [this] { (void)Guarda_Aparato(); });
    connect(m_command7, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_picture1, &QPushButton::clicked, this, [this] { frmCalendar::Fija_Fecha(m_txtFGarantia); });
    connect(m_picture6, &QPushButton::clicked, this, [this] { frmCalendar::Fija_Fecha(m_txtFecha); });
}

void frmAparato::rellenaListas() {
    // A list that cannot be read stays empty: the names can still be typed.
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    (void)Basico::Rellena_Lista(m_txtMarca, ventas, QStringLiteral("SELECT nombre FROM Marca ORDER BY nombre"));
    (void)Basico::Rellena_Lista(m_txtTipo, ventas, QStringLiteral("SELECT nombre FROM Familia ORDER BY nombre"));
    (void)Basico::Rellena_Lista(m_cmbClientes, ventas, QStringLiteral("SELECT Nombre FROM Clientes ORDER BY Nombre"));
}

// Restaura must run before the client is set, because it blanks the client box too.
bool frmAparato::Nuevo(const QString& cliente) {
    return modalUnico::muestra<frmAparato>(kNombre, [&](frmAparato& w) {
               w.Restaura();
               w.m_cmbClientes->setCurrentText(cliente);
           })
        .toBool();
}

// The record is read before any dialog appears. A failed read and a record that no longer exists
// each show their own message and return false without opening the card.
bool frmAparato::Modifica(qlonglong id) {
    const aparatos::Lectura l = aparatos::carga(id);
    if (!l.resultado.ok) {
        ui::dialogos().mensaje(l.resultado.completo(), ui::Icono::Error);
        return false;
    }
    if (!l.aparato) {
        ui::dialogos().mensaje(aparatos::textoAviso(aparatos::Aviso::YaNoExiste), ui::Icono::Aviso);
        return false;
    }
    const aparatos::Aparato& a = *l.aparato;
    return modalUnico::muestra<frmAparato>(kNombre, [&](frmAparato& w) {
               // Guarda_Aparato passes this id on, so the save refers to the record loaded here.
               w.m_id = id;
               // The values are matched by position, so their order must follow the fields of
               // Ficha; the two dates are turned into text by fechaFicha first.
               w.fijaFicha({a.Cliente, a.NSerie, a.Tipo, a.Marca, a.Modelo, aparatos::fechaFicha(a.FGarantia),
                            aparatos::fechaFicha(a.Revision)});
           })
        .toBool();
}

void frmAparato::Restaura() {
    m_cmbClientes->setCurrentText(QString());
    m_txtNSerie->clear();
    m_txtMarca->setCurrentText(QString());
    m_txtModelo->clear();
    m_txtTipo->setCurrentText(QString());
}

// The focus goes to the client box at each show, also when Modifica has already filled it in.
void frmAparato::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Basico::Centra_Formulario(this);
    m_cmbClientes->setFocus();
}

// Gives the texts exactly as typed, dates included, in the field order of Ficha; a new field must
// be placed at the same position here and in Modifica.
aparatos::Ficha frmAparato::ficha() const {
    return {m_cmbClientes->currentText(), m_txtNSerie->text(), m_txtTipo->currentText(), m_txtMarca->currentText(),
            m_txtModelo->text(),          m_txtFGarantia->text(), m_txtFecha->text()};
}

// The lists are editable, so a client, family or brand that is not among their entries is still
// shown as stored.
void frmAparato::fijaFicha(const aparatos::Ficha& f) {
    m_cmbClientes->setCurrentText(f.Cliente);
    m_txtNSerie->setText(f.NSerie);
    m_txtTipo->setCurrentText(f.Tipo);
    m_txtMarca->setCurrentText(f.Marca);
    m_txtModelo->setText(f.Modelo);
    m_txtFGarantia->setText(f.FGarantia);
    m_txtFecha->setText(f.Revision);
}

bool frmAparato::Guarda_Aparato() {
    using aparatos::Aviso;
    const aparatos::Guardado g = aparatos::guarda(ficha(), m_id);
    // Kept on success and on a database error too, because enter reads it after the call to choose
    // where the focus goes.
    m_aviso = g.aviso;
    if (g.aviso != Aviso::Ninguno) {
        ui::dialogos().mensaje(aparatos::textoAviso(g.aviso), ui::Icono::Aviso);
        // A refused date sends the focus to its own box, and other warnings send it to the client.
        // The cast gives the branches a common type, as a line edit and a combo box do not convert
        // to each other.
        QWidget* foco = g.aviso == Aviso::RevisionNoValida   ? m_txtFecha
                        : g.aviso == Aviso::GarantiaNoValida ? static_cast<QWidget*>(m_txtFGarantia)
                                                             : m_cmbClientes;
        foco->setFocus();
        return false;
    }
    if (!g.resultado) {
        // Nothing was written: the card keeps what was typed.
        ui::dialogos().mensaje(g.resultado.completo(), ui::Icono::Error);
        return false;
    }
    // The id and the saved mark are set before accept, so they are in place when the dialog
    // finishes.
    m_id = g.id;
    m_guardado = true;
    accept();
    return true;
}

// Enter tries to save from whichever field it is pressed in, and moves on only when that fails.
// With a refusal that is not about a date, Enter in the client box shows the message,
// Guarda_Aparato puts the focus on the client, and this then moves it to the serial number.
void frmAparato::enter(QWidget* campo) {
    if (Guarda_Aparato())
        return;
    // A refused date keeps the focus on the date at fault.
    if (m_aviso == aparatos::Aviso::RevisionNoValida || m_aviso == aparatos::Aviso::GarantiaNoValida)
        return;
    // The chain ends at the model: from there and from the date boxes nothing follows, and the
    // focus stays where Guarda_Aparato left it.
    QWidget* siguiente = campo == m_cmbClientes ? static_cast<QWidget*>(m_txtNSerie)
                         : campo == m_txtNSerie ? static_cast<QWidget*>(m_txtTipo)
                         : campo == m_txtTipo   ? static_cast<QWidget*>(m_txtMarca)
                         : campo == m_txtMarca  ? static_cast<QWidget*>(m_txtModelo)
                                                : nullptr;
    if (siguiente)
        siguiente->setFocus();
}

// Takes Return and the keypad's Enter away from the fields and hands them to enter; other events
// go on to QDialog. Returning true also keeps the dialog from pressing its default button for the
// same key.
bool frmAparato::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            QWidget* campo = qobject_cast<QWidget*>(objeto);
            // The line of an editable list speaks for its list.
            if (auto* c = qobject_cast<QComboBox*>(campo ? campo->parentWidget() : nullptr))
                campo = c;
            // One save for the one key stroke; nothing else sees it.
            enter(campo);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
