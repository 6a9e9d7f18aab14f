#include "core/principal/frmAcceso.h"

#include "core/principal/acceso.h"
#include "core/principal/arranque.h"
#include "core/principal/comprobacion_inicio.h"
#include "platform/ui/dialogos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

frmAcceso::frmAcceso(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmAcceso"));
    setWindowTitle(QStringLiteral("Acceso"));
    // Fixed border, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("List1"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    m_password->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    m_aceptar = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Aceptar (F6)"), this);
    m_aceptar->setObjectName(QStringLiteral("cmdOk"));
    m_cancelar =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancelar (Esc)"), this);
    m_cancelar->setObjectName(QStringLiteral("Command7"));
    // Enter belongs to the window, never to a default button.
    m_aceptar->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);

    auto* usuario = new QLabel(QStringLiteral("&Usuario:"), this);
    usuario->setBuddy(m_lista);
    auto* password = new QLabel(QStringLiteral("&Password:"), this);
    password->setBuddy(m_password);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(usuario, 0, 0, 1, 2);
    rejilla->addWidget(m_lista, 1, 0, 1, 2);
    rejilla->addWidget(password, 2, 0, 1, 2);
    rejilla->addWidget(m_password, 3, 0, 1, 2);
    rejilla->addWidget(m_aceptar, 4, 0);
    rejilla->addWidget(m_cancelar, 4, 1);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);
    m_lista->setMinimumSize(260, 160);

    for (QWidget* w : {static_cast<QWidget*>(m_lista), static_cast<QWidget*>(m_password),
                       static_cast<QWidget*>(m_aceptar), static_cast<QWidget*>(m_cancelar)})
        w->installEventFilter(this);

    connect(m_aceptar, &QPushButton::clicked, this, &frmAcceso::Valida_Acceso);
    connect(m_cancelar, &QPushButton::clicked, this, &frmAcceso::Cancela);
    connect(m_lista, &QListWidget::itemDoubleClicked, this, [this] { Valida_Acceso(); });
}

void frmAcceso::Entrar() {
    // The start goes on in the current folder after the message.
    if (const db::Resultado r = acceso::Fija_Carpeta_Datos(); !r)
        ui::dialogos().mensaje(r.texto, ui::Icono::Error);
    // Before anything writes: a file the program cannot work with is told
    // here, not found later as an empty user list.
    if (!arranque::Comprueba_Datos()) {
        m_terminado = true;
        deleteLater();
        return;
    }
    if (const db::Resultado r = acceso::Actualiza_Bases(); !r)
        ui::dialogos().mensaje(r.texto, ui::Icono::Aviso);
    Carga_Usuarios();
}

void frmAcceso::Carga_Usuarios() {
    const acceso::Usuarios usuarios = acceso::Lee_Usuarios();
    m_lista->clear();
    m_lista->addItems(usuarios.nombres);
    if (usuarios.sinUsuarios()) {
        // An installation without users starts without a login.
        m_terminado = true;
        acceso::Inicia_Sin_Usuarios();
        deleteLater();
        return;
    }
    // Said, then the login opens empty and refuses every attempt.
    if (!usuarios.resultado)
        ui::dialogos().mensaje(usuarios.resultado.completo(), ui::Icono::Error);
    if (m_lista->count() > 0)
        m_lista->setCurrentRow(0);
    // The main window's whole load runs here, hidden, before any input.
    acceso::Carga_Principal();
    adjustSize();
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        QRect zona = pantalla->availableGeometry();
        move(zona.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    m_password->setFocus();
}

void frmAcceso::Valida_Acceso() {
    if (m_terminado)
        return;
    const QListWidgetItem* elegido = m_lista->currentItem();
    // Set before: the main window's first activation runs inside Valida, and
    // a key pressed meanwhile must not log in twice.
    m_terminado = true;
    const db::Resultado r = acceso::Valida(elegido ? elegido->text() : QString(), m_password->text());
    if (!r) {
        m_terminado = false;
        ui::dialogos().mensaje(r.texto, ui::Icono::Aviso);
        m_password->setFocus();
        return;
    }
    m_password->clear();
    accept();
    deleteLater();
}

void frmAcceso::Cancela() {
    if (m_terminado)
        return;
    m_terminado = true;
    m_password->clear();
    hide();
    arranque::terminaPrograma();
}

bool frmAcceso::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && !tecla->isAutoRepeat()) {
            if (objeto == m_lista)
                m_password->setFocus();
            Valida_Acceso();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmAcceso::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        m_password->setFocus();
    QDialog::changeEvent(evento);
}

void frmAcceso::closeEvent(QCloseEvent* evento) {
    // The closing box is a cancel too: the hidden main window must not stay.
    if (!m_terminado) {
        evento->ignore();
        Cancela();
        return;
    }
    QDialog::closeEvent(evento);
}

void frmAcceso::reject() {
    if (m_terminado)
        QDialog::reject();
    else
        Cancela();
}
