/*
 * Asks for a password in a single masked box and returns the typed text. PidePassword opens the
 * window through modalUnico; Aceptar moves the text into the shared estado() and marks the window
 * as accepted, and respuesta hands it over from there. The state serves only as a bridge between
 * the two and is emptied before and after each prompt.
 */
#include "core/dialogos/frmPidePassword.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/basico/filas.h"
#include "core/dialogos/modal_unico.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


frmPidePassword::frmPidePassword(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmPidePassword"));
    setWindowTitle(QStringLiteral("Password"));
    aspectoDialogo::marcoFijo(this);

    auto* label1 = new QLabel(QStringLiteral("&Password:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_texto = new QLineEdit(this);
    m_texto->setObjectName(QStringLiteral("Text1"));
    m_texto->setEchoMode(QLineEdit::Password);
    aspectoDialogo::letraAzul(m_texto, aspectoDialogo::tahomaNegrita());
    label1->setBuddy(m_texto);

    m_command1 = aspectoDialogo::aceptar(this, QStringLiteral("Command1"));
    m_command2 = aspectoDialogo::salir(this, QStringLiteral("Command2"));
    connect(m_command1, &QPushButton::clicked, this, &frmPidePassword::Aceptar);
    connect(m_command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* fila = new QHBoxLayout;
    fila->addWidget(label1);
    fila->addWidget(m_texto, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addLayout(aspectoDialogo::filaBotones({m_command1, m_command2}));
    todo->setSizeConstraint(QLayout::SetFixedSize);
}

void frmPidePassword::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Basico::Centra_Formulario(this);
    m_texto->setFocus();
}

// The text is stored and the flag set before accept, since respuesta depends on both. The box is
// emptied so that the widget does not keep the password.
void frmPidePassword::Aceptar() {
    estado().Password = m_texto->text();
    m_texto->clear();
    m_aceptado = true;
    accept();
}

QString frmPidePassword::PidePassword() {
    estado().Password.clear();
    const QVariant r = modalUnico::muestra<frmPidePassword>(QStringLiteral("frmPidePassword"), [](frmPidePassword&) {});
    // r holds its own text by now, so emptying the state does not touch the answer.
    estado().Password.clear();
    // A cancel leaves an invalid QVariant, which turns into an empty text; the caller cannot tell
    // it from an empty box that was accepted.
    return r.toString();
}
