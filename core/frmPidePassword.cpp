/*
 * Asks for a password in a small modal dialog and hands the text to the caller. PidePassword shows
 * the dialog, Aceptar stores the typed text in the static Password, and the answer comes back as
 * the QVariant that modalUnico::muestra returns. Password holds the text only while a request is
 * under way.
 */
#include "core/frmPidePassword.h"

#include "core/aspecto_dialogo.h"
#include "core/filas.h"
#include "core/modal_unico.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString frmPidePassword::Password;

// Without a parent given, the dialog hangs from the main window.
frmPidePassword::frmPidePassword(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmPidePassword"));
    setWindowTitle(QStringLiteral("Password"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    aspectoDialogo::fondoAzulVioleta(this);

    auto* label1 = new QLabel(QStringLiteral("&Password:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_texto = new QLineEdit(this);
    m_texto->setObjectName(QStringLiteral("Text1"));
    m_texto->setEchoMode(QLineEdit::Password);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    m_texto->setFont(f);
    QPalette p = m_texto->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    m_texto->setPalette(p);
    label1->setBuddy(m_texto);

    m_command1 = aspectoDialogo::aceptar(this, QStringLiteral("Command1"));
    m_command2 = aspectoDialogo::salir(this, QStringLiteral("Command2"));
    connect(m_command1, &QPushButton::clicked, this, &frmPidePassword::Aceptar);
    connect(m_command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* fila = new QHBoxLayout;
    fila->addWidget(label1);
    fila->addWidget(m_texto, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_command1);
    botones->addWidget(m_command2);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);
}

// Centring waits until the dialog is being shown and is repeated at each show.
void frmPidePassword::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Basico::Centra_Formulario(this);
    m_texto->setFocus();
}

// Password and m_aceptado are filled before accept(), which ends the dialog. The field is emptied
// so that the widget does not keep the text.
void frmPidePassword::Aceptar() {
    Password = m_texto->text();
    m_texto->clear();
    m_aceptado = true;
    accept();
}

QString frmPidePassword::PidePassword() {
    Password.clear();
    const QVariant r = modalUnico::muestra<frmPidePassword>(QStringLiteral("frmPidePassword"), [](frmPidePassword&) {});
    // The answer is already held in r, so the shared copy can go; a QVariant without a value
    // becomes an empty string.
    Password.clear();
    return r.toString();
}
