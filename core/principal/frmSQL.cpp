/*
 * Collects a database name and a statement and passes them to consolaSql once the user has
 * confirmed. Entrar opens the dialog through modalUnico, the button or teclaAceptar leads to
 * Ejecutar, and the dialog stays open afterwards for another statement. No result goes back to the
 * caller. Auto_Actualiza is separate: it needs no window and goes straight to consolaSql.
 */
#include "core/principal/frmSQL.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/principal/consola_sql.h"
#include "core/basico/filas.h"
#include "core/dialogos/modal_unico.h"
#include "platform/ui/dialogos.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSQL::frmSQL(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmSQL"));
    setWindowTitle(QStringLiteral("Programación SQL"));
    aspectoDialogo::marcoFijo(this);

    auto* label1 = new QLabel(QStringLiteral("&Nombre de la base de datos:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_nombre = new QLineEdit(this);
    m_nombre->setObjectName(QStringLiteral("txtNombre"));
    aspectoDialogo::letraAzul(m_nombre, aspectoDialogo::verdana());
    // The buddy makes the label's access key, Alt+N here, move the focus to the box.
    label1->setBuddy(m_nombre);

    auto* label2 = new QLabel(QStringLiteral("&Secuencia SQL:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    m_sql = new QPlainTextEdit(this);
    m_sql->setObjectName(QStringLiteral("txtSQL"));
    m_sql->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab into the statement.
    m_sql->setTabChangesFocus(true);
    aspectoDialogo::letraAzul(m_sql, aspectoDialogo::verdana());
    label2->setBuddy(m_sql);

    m_command1 = new QPushButton(QStringLiteral("&Ejecutar"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    // Without this, QDialog could treat the button as its default and press it when Enter is typed
    // in the name box.
    m_command1->setAutoDefault(false);
    m_command1->setFont(aspectoDialogo::tahomaNegrita());
    m_command1->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(128, 128, 255); color: white; "
                                             "padding: 6px 18px; }"));
    m_command7 = aspectoDialogo::salir(this, QStringLiteral("Command7"));
    connect(m_command1, &QPushButton::clicked, this, &frmSQL::Ejecutar);
    connect(m_command7, &QPushButton::clicked, this, &QDialog::reject);

    auto* botones = new QHBoxLayout;
    botones->addWidget(m_command1);
    botones->addStretch();
    botones->addWidget(m_command7);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(label1);
    todo->addWidget(m_nombre);
    todo->addWidget(label2);
    todo->addWidget(m_sql, 1);
    todo->addLayout(botones);
    setFixedSize(520, 380);
}

void frmSQL::Entrar() {
    // Nothing to prepare before showing, hence the empty function.
    modalUnico::muestra<frmSQL>(QStringLiteral("frmSQL"), [](frmSQL&) {});
}

void frmSQL::Auto_Actualiza() {
    consolaSql::Auto_Actualiza();
}

void frmSQL::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Done at each showing, after the base class has handled the event.
    Basico::Centra_Formulario(this);
}

void frmSQL::Ejecutar() {
    // Both texts are taken before the question, so what runs is exactly what the user was asked
    // about.
    const QString sentencia = m_sql->toPlainText();
    const QString base = m_nombre->text();
    if (!ui::dialogos().pregunta(consolaSql::preguntaEjecutar(sentencia, base), ui::kTituloAtencion,
                                 ui::Icono::Pregunta))
        return;
    consolaSql::Ejecuta_Sentencia(sentencia, base);
    // Handles the events that piled up while the statement ran, so the windows repaint before
    // control returns.
    QCoreApplication::processEvents();
}
