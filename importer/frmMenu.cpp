#include "importer/frmMenu.h"

#include "importer/frmVertula.h"
#include "importer/lineas.h"

#include "platform/ui/dialogos.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace vertula {

namespace {
// Twips to pixels at 96 dots to the inch.
}  // namespace

frmMenu::frmMenu(QWidget* parent) : QWidget(parent, kVentanaFija) {
    setWindowTitle(QStringLiteral("Tipos de importación"));
    setFont(QFont(QStringLiteral("Tahoma"), 10));
}

frmMenu::~frmMenu() {
    delete m_asistente;
}

void frmMenu::Entrar(const QString& carpeta) {
    m_carpeta = carpeta;
    qDeleteAll(m_botones);
    m_botones.clear();
    QStringList lineasMenu;
    QString error;
    if (!leeLineas(rutaDeNombre(kFicheroMenu, carpeta), &lineasMenu, &error))
        ui::dialogos().mensaje(error, ui::Icono::Aviso);
    m_grupos = leeGruposMenu(lineasMenu);
    QFont negrita = font();
    negrita.setBold(true);
    for (int i = 1; i <= m_grupos.size(); ++i) {
        auto* b = new QPushButton(m_grupos.at(i - 1).Titulo, this);
        b->setFont(negrita);
        b->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 255);"));
        b->setGeometry(pixeles(120), pixeles(arribaBoton(i)), pixeles(kAnchoBoton), pixeles(kAltoBoton));
        connect(b, &QPushButton::clicked, this, [this, i] { pulsa(i); });
        m_botones << b;
    }
    // The window's height counts its frame in the old measure; the client
    // area is what holds the buttons.
    setFixedSize(pixeles(kAnchoMenu) - 2 * kBordeLado, pixeles(altoMenu(int(m_grupos.size()))) - kBordeAlto);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(centraEnPantalla(s->availableGeometry().size(), size()));
    show();
}

void frmMenu::pulsa(int indice) {
    if (m_enMarcha || indice < 1 || indice > m_grupos.size())
        return;
    const Grupo_Menu& g = m_grupos.at(indice - 1);
    if (!m_asistente) {
        m_asistente = new frmVertula();
        connect(m_asistente, &frmVertula::enMarcha, this, &frmMenu::enMarcha);
    }
    m_asistente->Entrar(rutaDeNombre(g.Base_Datos, m_carpeta), g.Tabla, rutaDeNombre(g.Fichero_Campos, m_carpeta),
                        m_carpeta);
}

void frmMenu::enMarcha(bool enMarcha) {
    m_enMarcha = enMarcha;
    for (QPushButton* b : m_botones)
        b->setEnabled(!enMarcha);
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
    if (m_asistente)
        m_asistente->close();
    e->accept();
}

}  // namespace vertula
