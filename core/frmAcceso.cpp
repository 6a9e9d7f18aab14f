/*
 * Asks for a user and password at start-up and opens the main window when they are accepted.
 * Entrar prepares the data folder and the databases, then Carga_Usuarios fills the list and shows
 * the dialog, or skips it when there are no users. Valida_Acceso and Cancela are the two ways out,
 * and both set m_terminado first so that a second event cannot end the login twice. The accepted
 * name and profile go into Basico::Usuario_Actual and Basico::Perfil_Actual, which must be set
 * before the main window's options are worked out.
 */
#include "core/frmAcceso.h"

#include "core/ConfGralEstado.h"
#include "core/MDIPrinc.h"
#include "core/actualiza.h"
#include "core/arranque.h"
#include "core/bases.h"
#include "core/estado.h"
#include "core/rutas.h"
#include "platform/db/base.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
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

    // Key presses reach the focused child before the dialog, so the filter goes on every widget
    // that can take the focus.
    for (QWidget* w : {static_cast<QWidget*>(m_lista), static_cast<QWidget*>(m_password),
                       static_cast<QWidget*>(m_aceptar), static_cast<QWidget*>(m_cancelar)})
        w->installEventFilter(this);

    connect(m_aceptar, &QPushButton::clicked, this, &frmAcceso::Valida_Acceso);
    connect(m_cancelar, &QPushButton::clicked, this, &frmAcceso::Cancela);
    connect(m_lista, &QListWidget::itemDoubleClicked, this, [this] { Valida_Acceso(); });
}

void frmAcceso::Entrar() {
    const QString datos = confGralEstado().Ruta_Servidor();
    // An empty server path skips the check altogether. When the path is set but the file is not
    // found, the message is shown, the current directory stays as it was and the start goes on.
    if (!datos.isEmpty()) {
        if (ficheros::existe(Basico::Ruta_Fichero(datos + arranque::kFicheroPrograma)))
            QDir::setCurrent(Basico::carpetaDatos());
        else
            ui::dialogos().mensaje(arranque::kSinServidor, ui::Icono::Error);
    }
    // Runs before Carga_Usuarios so that the users are read after the update; its notices are
    // shown together, one per line.
    const esquema::InformeActualizacion informe = esquema::Actualiza();
    if (!informe.avisos.isEmpty())
        ui::dialogos().mensaje(informe.avisos.join(QLatin1Char('\n')), ui::Icono::Aviso);
    Carga_Usuarios();
}

void frmAcceso::Carga_Usuarios() {
    m_lista->clear();
    // Tells a failed read from an empty table. Only a successful read that yields no names skips
    // the login; if the database does not open, the dialog appears with an empty list and
    // Valida_Acceso finds no user to accept.
    bool leida = false;
    {
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        if (ventas.estaAbierta()) {
            const db::Filas filas = ventas.consulta(QStringLiteral("SELECT Nombre FROM Vendedores"));
            leida = filas.ok;
            for (const db::Fila& f : filas)
                if (!f.esNulo(0))
                    m_lista->addItem(f.valor(0).toString());
        }
    }
    if (leida && m_lista->count() == 0) {
        // An installation without users starts without a login.
        Basico::Usuario_Actual.clear();
        Basico::Perfil_Actual.clear();
        if (arranque::enganches().iniciaSinUsuarios)
            arranque::enganches().iniciaSinUsuarios();
        m_terminado = true;
        arranque::Muestra_Principal();
        // The dialog has not been shown on this path, so there is nothing to close, only the
        // object to free.
        deleteLater();
        return;
    }
    if (m_lista->count() > 0)
        m_lista->setCurrentRow(0);
    // The main window's whole load runs here, hidden, before any input.
    principal().Carga();
    // The size must be settled before the move, because the centring uses width() and height(): a
    // 300 by 260 dialog goes 150 left of and 130 above the centre of the screen.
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
    ficheros::borra(Basico::Ruta_Fichero(QStringLiteral("System.mdb")));
    const QListWidgetItem* elegido = m_lista->currentItem();
    arranque::Acceso acceso;
    // With no user selected or no check registered, acceso keeps its default value, and that
    // decides the outcome below.
    if (elegido && arranque::enganches().compruebaAcceso)
        acceso = arranque::enganches().compruebaAcceso(elegido->text(), m_password->text());
    if (!acceso.aceptado) {
        ui::dialogos().mensaje(arranque::kPasswordNoValido, ui::Icono::Aviso);
        m_password->setFocus();
        return;
    }
    // Set before anything else happens, so that a further Enter or double click, or the close
    // event, finds the login already finished.
    m_terminado = true;
    m_password->clear();
    const QString nombre = elegido->text();
    Basico::Usuario_Actual = nombre;
    Basico::Perfil_Actual = acceso.perfil;
    if (arranque::enganches().iniciaSesion)
        arranque::enganches().iniciaSesion(nombre, acceso.perfil);
    arranque::Muestra_Principal();
    // Needs Perfil_Actual, assigned above, because the options are hidden according to the
    // profile.
    principal().Muestra_Opciones();
    accept();
    // Deferred because this method runs inside signals and events of the dialog's own children.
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

// Enter validates from any of the four widgets, the cancel button included. From the list it also
// moves the focus to the password, where the user will type next. Auto-repeat is left out so that
// holding the key down does not validate again and again, and returning true keeps the key from
// the widget.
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

// Puts the cursor back in the password each time the window becomes active, for example after a
// message closes.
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

// Esc reaches QDialog through reject(), so it is sent to Cancela, which ends the program instead
// of merely hiding the dialog.
void frmAcceso::reject() {
    if (m_terminado)
        QDialog::reject();
    else
        Cancela();
}
