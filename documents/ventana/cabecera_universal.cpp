// The document window's header.

#include "documents/ventana/cabecera_universal.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/frmCalendar.h"
#include "documents/ventana/medidas_ventana.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Hands back the pointer it was given, so a control is created, named and assigned in one
// expression.
template <class T>
T* conCabecera(T* w, const char* nombre) {
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

QLabel* etiquetaCabecera(QWidget* v, const char* nombre, const QString& texto, int x, int y, int an, int al) {
    auto* l = conCabecera(new QLabel(texto, v), nombre);
    medidas::aspectoEtiqueta(l, al);
    medidas::coloca(l, x, y, an, al);
    return l;
}

QLineEdit* cajaCabecera(QWidget* v, const char* nombre, int x, int y, int an, int al) {
    auto* c = conCabecera(new QLineEdit(v), nombre);
    aspectoDialogo::letraAzul(c, aspectoDialogo::verdana());
    medidas::coloca(c, x, y, an, al);
    return c;
}

// Without focus a click leaves the cursor where it is, so the arrows do not make the number box
// lose the focus. With autoDefault off, Enter in a dialog does not press these buttons.
QPushButton* botonCabecera(QWidget* v, const char* nombre, const QString& texto, int x, int y, int an, int al) {
    auto* b = conCabecera(new QPushButton(texto, v), nombre);
    b->setAutoDefault(false);
    b->setFont(medidas::letraEtiqueta());
    b->setFocusPolicy(Qt::NoFocus);
    medidas::coloca(b, x, y, an, al);
    return b;
}

// Qt reports the main key and the one on the number pad as different codes; both count.
bool esEnter(QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

}  // namespace

CabeceraUniversal::CabeceraUniversal(QWidget* v) : QObject(v) {
    // Captions whose design width is too narrow for our letter reach as far
    // as the box they name.
    Label1 = etiquetaCabecera(v, "Label1", QStringLiteral("&Número:"), 120, 75, 765, 210);
    txtNumero = cajaCabecera(v, "txtNumero", 960, 60, 1215, 360);
    // Same rectangle as txtNumero, so only one of the two may be visible; numeracionTexto switches
    // them.
    txtNumText = cajaCabecera(v, "txtNumText", 960, 60, 1215, 360);
    txtNumText->hide();
    Label1->setBuddy(txtNumero);
    Picture5 = botonCabecera(v, "Picture5", QStringLiteral("▲"), 2160, 60, 255, 195);
    Picture4 = botonCabecera(v, "Picture4", QStringLiteral("▼"), 2160, 240, 255, 180);
    cmbSerie = conCabecera(new QComboBox(v), "cmbSerie");
    aspectoDialogo::letraAzul(cmbSerie, aspectoDialogo::verdana());
    medidas::coloca(cmbSerie, 2400, 60, 975, 360);
    QLabel* label2 = etiquetaCabecera(v, "Label2", QStringLiteral("&Fecha:"), 3600, 60, 600, 210);
    txtFecha = cajaCabecera(v, "txtFecha", 4200, 60, 1455, 360);
    label2->setBuddy(txtFecha);
    Picture6 = botonCabecera(v, "Picture6", QStringLiteral("…"), 5640, 90, 300, 315);
    Picture6->setToolTip(QStringLiteral("Insertar Fecha"));
    lblCProv = etiquetaCabecera(v, "lblCProv", QStringLiteral("Có&d. Proveedor:"), 6000, 60, 1440, 240);
    txtCProv = cajaCabecera(v, "txtCProv", 7440, 60, 2175, 360);
    lblCProv->setBuddy(txtCProv);
    lblCProv->hide();
    txtCProv->hide();
    command6 = botonCabecera(v, "command6", QStringLiteral("Datos de la reparación"), 6000, 0, 2850, 930);

    // The client-data button's face is the box's caption: the caption stands
    // inside the button, so that a click on it opens the client data; the
    // supplier layout hides the button and puts the caption on the window.
    Command1 = botonCabecera(v, "Command1", QString(), 0, 480, 1095, 435);
    Command1->setFlat(true);
    // Placed relative to the button, its parent: starting at 240, it gets the 855 twips left of
    // the button's 1095.
    Label3 = etiquetaCabecera(Command1, "Label3", QStringLiteral("C&liente:"), 240, 0, 1095 - 240, 240);
    // Lets clicks on the caption fall through to the button beneath.
    Label3->setAttribute(Qt::WA_TransparentForMouseEvents);
    cmbClientes = conCabecera(new QComboBox(v), "cmbClientes");
    cmbClientes->setEditable(true);
    // A typed name stays in the edit field and is not added to the list on Enter.
    cmbClientes->setInsertPolicy(QComboBox::NoInsert);
    aspectoDialogo::letraAzul(cmbClientes, aspectoDialogo::verdana());
    medidas::coloca(cmbClientes, 1200, 480, 4335, 360);
    Label3->setBuddy(cmbClientes);
    Command4 = botonCabecera(v, "Command4", QStringLiteral("?"), 5520, 480, 375, 375);
    Command4->setToolTip(QStringLiteral("Localizar Clientes"));

    for (QWidget* w : std::initializer_list<QWidget*>{txtNumero, txtNumText, txtFecha, cmbClientes})
        w->installEventFilter(this);
    connect(Picture6, &QPushButton::clicked, this,
            [this] { txtFecha->setText(frmCalendar::Devuelve_Fecha(txtFecha->text())); });
}

// Nothing here turns the layout back, so a window that has become a supplier's stays so. The
// supplier code box is not shown by this either.
void CabeceraUniversal::disenoProveedor() {
    command6->hide();
    Command1->hide();
    // As a child of the hidden button the caption would be hidden too. Changing the parent moves
    // it to the origin and hides it, hence the new placement and the show() below. The place on
    // screen is the same: the button's 0, 480 plus the caption's 240, 0 gives 240, 480.
    Label3->setParent(Command1->parentWidget());
    medidas::coloca(Label3, 240, 480, 930, 240);
    Label3->setText(QStringLiteral("&Proveedor:"));
    Label3->show();
    Command4->setToolTip(QStringLiteral("Localización de Proveedores"));
}

void CabeceraUniversal::numeracionTexto(bool texto) {
    txtNumero->setVisible(!texto);
    txtNumText->setVisible(texto);
    // The caption's Alt key must lead to the visible box, since a hidden one cannot take the
    // focus.
    Label1->setBuddy(texto ? txtNumText : txtNumero);
}

// Returning true consumes the Enter; false passes the event on to the control. Until fijaSiguiente
// has been called, Enter in the client box is therefore handled by the box itself. The Tab reason
// makes a line edit select its text, so that typing replaces it.
bool CabeceraUniversal::eventFilter(QObject* objeto, QEvent* evento) {
    if (!esEnter(evento))
        return false;
    if (objeto == txtNumero || objeto == txtNumText)
        txtFecha->setFocus(Qt::TabFocusReason);
    else if (objeto == txtFecha)
        cmbClientes->setFocus(Qt::TabFocusReason);
    else if (objeto == cmbClientes && m_trasCliente)
        m_trasCliente->setFocus(Qt::TabFocusReason);
    else
        return false;
    return true;
}
