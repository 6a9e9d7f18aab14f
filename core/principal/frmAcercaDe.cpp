/*
 * Builds and shows the welcome window, a white frameless dialog of fixed size with the product
 * name, a contact box and an offer. The constructor makes all the content, Muestra opens the
 * window through modalUnico, and showEvent centres it. It has no title bar to close it by, so the
 * button and the keys handled in keyPressEvent all end it through accept.
 */
#include "core/principal/frmAcercaDe.h"

#include "core/principal/asistente.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/basico/filas.h"
#include "core/dialogos/modal_unico.h"
#include "platform/shell/programas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The label belongs to `padre`, which deletes it. Wrapping is needed because the window cannot
// widen to fit a long sentence.
QLabel* linea(QWidget* padre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// Without a parent the main window is taken, so the dialog still has an owner to stay in front of.
frmAcercaDe::frmAcercaDe(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmAcercaDe"));
    setWindowTitle(QStringLiteral("Bienvenida"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The palette only sets the colour; setAutoFillBackground makes the widget paint it.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    auto* logo = new QLabel(QStringLiteral("Ostrevane"), this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128); font-size: 30px; font-weight: bold; font-style: italic;"
                                       " border-bottom: 3px solid rgb(200, 0, 0); padding: 8px;"));

    auto* producto = new QLabel(kProducto, this);
    producto->setObjectName(QStringLiteral("lblProducto"));
    producto->setAlignment(Qt::AlignCenter);
    // A copy of the label's font, so it has to be set again after the change. The size is
    // relative: 9 points become 12.
    QFont grande = producto->font();
    grande.setPointSize(grande.pointSize() + 3);
    grande.setBold(true);
    producto->setFont(grande);

    auto* marco = new QGroupBox(QStringLiteral("Ostrevane, 2026"), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    auto* contacto = new QVBoxLayout(marco);
    contacto->addWidget(linea(marco, QStringLiteral("Programas de gestión para comercios y servicios técnicos.")));
    // The single argument fills both places of %1, the link's target and its visible text.
    m_web = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(asistente::kWebFabricante), marco);
    m_web->setObjectName(QStringLiteral("lblWeb"));
    m_web->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_web->setCursor(aspectoDialogo::cursorMano());
    // The label does not open links by itself, it only signals the click; the address arrives as
    // the text of the href.
    connect(m_web, &QLabel::linkActivated, this, [](const QString& direccion) { shell::abreDocumento(direccion); });
    contacto->addWidget(m_web);
    // Done once the label has its parent and layout, since showing a widget without a parent would
    // open it as a window of its own. An empty address leaves no blank link in the box.
    m_web->setVisible(!asistente::kWebFabricante.isEmpty());

    auto* oferta = new QLabel(
        QStringLiteral("Adaptamos y configuramos el programa a las necesidades de su negocio."), this);
    oferta->setObjectName(QStringLiteral("lblOferta"));
    oferta->setWordWrap(true);
    oferta->setAlignment(Qt::AlignCenter);
    oferta->setStyleSheet(
        QStringLiteral("background-color: rgb(255, 255, 192); border: 1px solid rgb(200, 0, 0); padding: 4px;"));

    m_aceptar = aspectoDialogo::aceptar(this, QStringLiteral("cmdAceptar"));
    connect(m_aceptar, &QPushButton::clicked, this, &QDialog::accept);

    // Made without a parent; addLayout below hands it to the main layout. The equal stretches on
    // both sides keep the button centred.
    auto* boton = new QHBoxLayout;
    boton->addStretch();
    boton->addWidget(m_aceptar);
    boton->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(logo);
    todo->addWidget(producto);
    todo->addWidget(marco);
    todo->addWidget(oferta);
    // Takes the height left over in the fixed size, so the button stays at the bottom and the
    // blocks above are not pulled apart.
    todo->addStretch();
    todo->addLayout(boton);
    // 4830 x 5145 twips.
    setFixedSize(322, 343);
}

void frmAcercaDe::Muestra() {
    // The constructor leaves nothing to prepare, so the function passed does nothing.
    modalUnico::muestra<frmAcercaDe>(QStringLiteral("frmAcercaDe"), [](frmAcercaDe&) {});
}

// Runs at each showing, when the size fixed by the constructor is already known.
void frmAcercaDe::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Basico::Centra_Formulario(this);
}

// Escape would reject a QDialog by default; here it accepts like the others, so the result does
// not tell how the window was closed. Other keys keep the dialog's own handling.
void frmAcercaDe::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_F6:
        accept();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}
