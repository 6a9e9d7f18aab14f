/*
 * Runs the modal dialog that edits one logo file: the picture's path, where it starts and its
 * size. Entrar passes target and mode to prepara, which shows or hides the vertical start and
 * loads the file into the boxes. Accepting goes the other way: the boxes are parsed into a
 * LogoTicket, the path is worked out again from mode and target, and the file is written. The
 * dialog closes as saved only after the write succeeds; a bad number, a refused name or a failed
 * write leaves it open with what was typed.
 */
#include "documents/tickets/frmLogoTicket.h"

#include "core/basico/conversiones.h"
#include "core/basico/filas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/modal_unico.h"
#include "documents/diseno/frmFoto.h"
#include "documents/tickets/ajustes_ticket.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/tecleado.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tickets;

frmLogoTicket::frmLogoTicket(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmLogoTicket"));
    setWindowTitle(QStringLiteral("Configuración del logotipo"));
    aspectoDialogo::marcoFijo(this);
    setModal(true);

    Command1 = new QPushButton(QStringLiteral("Ruta Logotipo"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Push buttons in a QDialog are auto-default, so without this Enter in a box could open the
    // picture chooser.
    Command1->setAutoDefault(false);
    lblRuta = new QLabel(this);
    lblRuta->setObjectName(QStringLiteral("lblRuta"));
    lblRuta->setFrameShape(QFrame::Panel);
    lblRuta->setFrameShadow(QFrame::Sunken);
    lblRuta->setMinimumWidth(260);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(Command1, 0, 0);
    rejilla->addWidget(lblRuta, 0, 1);
    // Adds one labelled row and returns its box. The label is handed back only on request: the
    // vertical start needs it, because prepara hides the label and the box together.
    auto caja = [this, rejilla](int fila, const QString& rotulo, const char* nombre, QLabel** etiqueta = nullptr) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QLatin1String(nombre));
        c->setMaxLength(20);
        c->setFixedWidth(90);
        auto* e = new QLabel(rotulo, this);
        e->setBuddy(c);
        rejilla->addWidget(e, fila, 0);
        rejilla->addWidget(c, fila, 1, Qt::AlignLeft);
        if (etiqueta)
            *etiqueta = e;
        return c;
    };
    txtIniX = caja(1, QStringLiteral("Inicio horizontal:"), "txtIniX");
    txtAncho = caja(2, QStringLiteral("Ancho:"), "txtAncho");
    txtIniY = caja(3, QStringLiteral("Inicio vertical:"), "txtIniY", &m_lblIniY);
    txtAlto = caja(4, QStringLiteral("Alto:"), "txtAlto");

    cmdOk = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    Command7 = aspectoDialogo::salir(this, QStringLiteral("Command7"));
    auto* botones = new QVBoxLayout;
    botones->addWidget(cmdOk);
    botones->addWidget(Command7);
    botones->addStretch(1);
    auto* todo = new QHBoxLayout(this);
    todo->addLayout(rejilla, 1);
    todo->addLayout(botones);
    // Ties the window to its layout's size hint, so it closes up when the vertical row is hidden.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, [this] { Elige_Logo(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Acepta_Logotipo(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Cancela(); });
}

bool frmLogoTicket::Entrar(const QString& Serie_O_Fichero, int iMision_Entrada) {
    const QVariant r = modalUnico::muestra<frmLogoTicket>(
        QStringLiteral("frmLogoTicket"), [&](frmLogoTicket& w) { w.prepara(Serie_O_Fichero, iMision_Entrada); });
    return r.toBool();
}

// Mode and target must be stored before Lee_Logotipo, which finds the file from both. Clearing
// m_guardado keeps an earlier save from being reported as this showing's answer.
void frmLogoTicket::prepara(const QString& Serie_O_Fichero, int iMision_Entrada) {
    m_modo = iMision_Entrada;
    m_destino = Serie_O_Fichero;
    m_guardado = false;
    // The vertical start belongs to label logos; the ticket's logo starts
    // at the top of the paper.
    const bool conY = m_modo != int(ModoLogo::Ticket);
    txtIniY->setVisible(conY);
    m_lblIniY->setVisible(conY);
    Lee_Logotipo();
    adjustSize();
    Basico::Centra_Formulario(this);
}

// The boxes are emptied first, so a file that is missing or cannot be read leaves a blank form.
// The warning is shown before the result is looked at, because a read can succeed and still bring
// one.
void frmLogoTicket::Lee_Logotipo() {
    for (QLineEdit* c : {txtIniX, txtAncho, txtIniY, txtAlto})
        c->clear();
    lblRuta->clear();
    LogoTicket logo;
    QString aviso;
    const bool leido = leeLogo(ficheroLogo(m_modo, m_destino), m_modo, logo, &aviso);
    if (!aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
    if (!leido)
        return;
    lblRuta->setText(logo.ruta);
    txtIniX->setText(Basico::Numero_SQL(logo.inicio));
    txtAncho->setText(Basico::Numero_SQL(logo.ancho));
    if (m_modo == int(ModoLogo::Etiqueta))
        txtIniY->setText(Basico::Numero_SQL(logo.inicioY));
    txtAlto->setText(Basico::Numero_SQL(logo.alto));
}

// Stops at the first box that does not parse, so after false the logo is only partly filled and
// the caller must drop it.
bool frmLogoTicket::valoresTecleados(LogoTicket& logo) {
    struct Caja {
        QLineEdit* caja;
        const char* nombre;
        double* valor;
    };
    logo.ruta = lblRuta->text();
    const bool conY = m_modo == int(ModoLogo::Etiqueta);
    // In ticket mode the vertical start enters the list with a null box and is skipped: the hidden
    // box cannot block the save, and inicioY keeps its default.
    for (const Caja& c : {Caja{txtIniX, "Inicio horizontal", &logo.inicio}, Caja{txtAncho, "Ancho", &logo.ancho},
                          Caja{conY ? txtIniY : nullptr, "Inicio vertical", &logo.inicioY},
                          Caja{txtAlto, "Alto", &logo.alto}}) {
        if (!c.caja)
            continue;
        // "2,5" is two and a half centimetres, as every box of amounts reads it.
        const std::optional<double> v = vb::LeeTecleado(c.caja->text());
        if (!v) {
            ui::dialogos().mensaje(vb::AvisoTecleado(QString::fromUtf8(c.nombre)));
            c.caja->setFocus();
            return false;
        }
        *c.valor = *v;
    }
    return true;
}

void frmLogoTicket::Acepta_Logotipo() {
    if (m_modo != int(ModoLogo::Ticket) && m_modo != int(ModoLogo::Etiqueta)) {
        reject();  // no logo file to write
        return;
    }
    LogoTicket logo;
    if (!valoresTecleados(logo))
        return;
    const QString ruta = ficheroLogo(m_modo, m_destino);
    // grabaLogo refuses an empty path too, but its message below would have no path to show; this
    // one names the target instead.
    if (ruta.isEmpty()) {
        ui::dialogos().mensaje(avisoNoGuardado(m_destino, QStringLiteral("el nombre no es válido")),
                               ui::Icono::Error);
        return;
    }
    if (!grabaLogo(ruta, m_modo, logo)) {
        ui::dialogos().mensaje(avisoNoGuardado(ruta), ui::Icono::Error);
        return;
    }
    m_guardado = true;
    accept();
}

void frmLogoTicket::Elige_Logo() {
    frmFoto::Entrar(this, lblRuta->text(), true);
}

// Changes only the label on screen. The file keeps its old path until Acepta_Logotipo writes it,
// so leaving with Salir drops the choice.
void frmLogoTicket::fijaRutaLogo(const QString& ruta) {
    lblRuta->setText(ruta);
}
