/*
 * Shows one button per import kind and opens the wizard for the one pressed. Entrar reads the menu
 * file, builds the buttons and sizes the window; until then pulsa has no group to open. The
 * wizard's enMarcha signal comes back to this window, which blocks the buttons during a run and
 * puts off its own closing until the run has ended.
 */
#include "importer/frmMenu.h"

#include "importer/frmVertula.h"
#include "importer/menu_importacion.h"

#include "platform/ui/dialogos.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace vertula {

frmMenu::frmMenu(QWidget* parent)
    : QWidget(parent, kVentanaFija), m_desplazamiento(new QScrollArea(this)), m_botonera(new QWidget) {
    setWindowTitle(QStringLiteral("Tipos de importación"));
    setFont(QFont(QStringLiteral("Tahoma"), 10));
    m_desplazamiento->setFrameShape(QFrame::NoFrame);
    m_desplazamiento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the button panel, which is created without a parent.
    m_desplazamiento->setWidget(m_botonera);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(m_desplazamiento);
}

frmMenu::~frmMenu() {
    // The wizard has no parent, so nothing else deletes it with the menu. If it has already closed
    // and destroyed itself, the QPointer is null and this does nothing.
    delete m_asistente;
}

void frmMenu::Entrar(const QString& carpeta) {
    m_carpeta = carpeta;
    // Buttons of an earlier call go first, and the list is emptied with them, as enMarcha walks it
    // and would otherwise reach deleted buttons.
    qDeleteAll(m_botones);
    m_botones.clear();
    const QString fichero = ficheros::rutaDeNombreMenu(ficheros::kFicheroMenuImportacion, carpeta);
    const ficheros::LecturaRegistros lectura = ficheros::leeRegistros(ficheros::declaracionMenuImportacion(), fichero);
    if (const QString aviso = avisoLectura(lectura, fichero); !aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
    m_grupos = ficheros::gruposMenuImportacion(lectura);
    if (lectura.deMas)
        ui::dialogos().mensaje(kAvisoGruposDeMas.arg(fichero, QString::number(ficheros::kMaxGruposMenuImportacion)), ui::Icono::Aviso);
    QFont negrita = font();
    negrita.setBold(true);
    // Buttons count from 1, as pulsa expects, while m_grupos counts from 0: button 1 opens
    // m_grupos.at(0).
    for (int i = 1; i <= m_grupos.size(); ++i) {
        auto* b = new QPushButton(m_grupos.at(i - 1).Titulo, m_botonera);
        b->setFont(negrita);
        b->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 255);"));
        b->setGeometry(pixeles(120), pixeles(arribaBoton(i)), pixeles(kAnchoBoton), pixeles(kAltoBoton));
        // i is captured by value, so each button keeps its own number after the loop has moved on.
        connect(b, &QPushButton::clicked, this, [this, i] { pulsa(i); });
        m_botones << b;
    }
    // The window's height counts its frame in the old measure; the client
    // area is what holds the buttons, as far as the screen allows.
    const QSize botones(pixeles(kAnchoMenu) - 2 * kBordeLado, pixeles(altoMenu(int(m_grupos.size()))) - kBordeAlto);
    m_botonera->setFixedSize(botones);
    const QSize marco(2 * kBordeLado, kBordeAlto);
    const QScreen* s = QGuiApplication::primaryScreen();
    const QRect libre = s ? s->availableGeometry() : QRect(QPoint(0, 0), botones + marco);
    const int barra = m_desplazamiento->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_desplazamiento);
    setFixedSize(areaMenu(botones, libre.size(), barra));
    // move places the window's frame but size() measures only the client area, so the frame is
    // added before centring. The offset of libre keeps the window clear of a taskbar at the top or
    // left.
    move(libre.topLeft() + centraEnPantalla(libre.size(), size() + marco));
    show();
}

void frmMenu::pulsa(int indice) {
    // pulsa is public, so it repeats the tests that disabled buttons already make for a click.
    if (m_enMarcha || indice < 1 || indice > m_grupos.size())
        return;
    const ficheros::GrupoMenuImportacion& g = m_grupos.at(indice - 1);
    // The wizard is created at the first press and again after it has been closed. If it is still
    // open, the same window is started over for the new kind.
    if (!m_asistente) {
        m_asistente = new frmVertula();
        connect(m_asistente, &frmVertula::enMarcha, this, &frmMenu::enMarcha);
    }
    m_asistente->Entrar(ficheros::rutaDeNombreMenu(g.Base_Datos, m_carpeta), g.Tabla, ficheros::rutaDeNombreMenu(g.Fichero_Campos, m_carpeta),
                        m_carpeta);
}

void frmMenu::enMarcha(bool enMarcha) {
    m_enMarcha = enMarcha;
    for (QPushButton* b : m_botones)
        b->setEnabled(!enMarcha);
    // Carries out the close that closeEvent refused during the run; m_enMarcha is already false
    // here, so this time it is accepted.
    if (!enMarcha && m_cerrarAlAcabar)
        close();
}

void frmMenu::closeEvent(QCloseEvent* e) {
    // A run in progress ends first: its one transaction either commits
    // whole or leaves the table as it was; then the program ends.
    if (m_enMarcha) {
        m_cerrarAlAcabar = true;
        e->ignore();
        return;
    }
    // The wizard is a window of its own and would stay open after the menu has gone.
    if (m_asistente)
        m_asistente->close();
    e->accept();
}

}  // namespace vertula
