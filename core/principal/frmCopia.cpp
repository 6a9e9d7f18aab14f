/*
 * Asks for a year and passes it on through the shared state of copiaBases::estadoDir(), not
 * through arguments or a return value. One dialog serves two modes, with m_modo copied into that
 * state on accepting. Aceptar fills the state and then runs the function held by muestraDir(), so
 * the order of those steps matters; Cancelar leaves the state untouched.
 */
#include "core/principal/frmCopia.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/datos/copia_bases.h"
#include "core/basico/filas.h"
#include "core/datos/reloj.h"
#include "platform/ui/dialogos.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmCopia::frmCopia(QWidget* padre) : frmCopia(1, QStringLiteral("Copia Seguridad"), padre) {}

frmCopia::frmCopia(int modo, const QString& titulo, QWidget* padre)
    : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()), m_modo(modo) {
    setObjectName(QStringLiteral("frmCopia"));
    setWindowTitle(titulo);
    aspectoDialogo::marcoFijo(this);

    auto* label1 = new QLabel(QStringLiteral("Mes:"), this);
    auto* text1 = new QLineEdit(this);
    label1->setObjectName(QStringLiteral("Label1"));
    text1->setObjectName(QStringLiteral("Text1"));
    label1->hide();
    text1->hide();

    auto* label2 = new QLabel(QStringLiteral("Año:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    m_text2 = new QLineEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setFont(aspectoDialogo::tahomaNegrita());
    m_text2->setMaximumWidth(80);
    m_text2->setText(QString::number(Basico::hoy().year()));

    auto* label3 = new QLabel(QStringLiteral("Introduzca el año con cuatro cifras."), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setStyleSheet(QStringLiteral("color: red;"));

    m_command1 = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Aceptar, QStringLiteral("Aceptar"),
                                       QStringLiteral("Command1"));
    m_command2 = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Salir, QStringLiteral("Cancelar"),
                                       QStringLiteral("Command2"));
    connect(m_command1, &QPushButton::clicked, this, &frmCopia::Aceptar);
    connect(m_command2, &QPushButton::clicked, this, &frmCopia::Cancelar);

    auto* fila = new QHBoxLayout;
    fila->addWidget(label2);
    fila->addWidget(m_text2);
    fila->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addWidget(label3);
    todo->addLayout(aspectoDialogo::filaBotones({m_command1, m_command2}));
    // Taken once the layout is complete, since sizeHint() depends on the widgets in it.
    setFixedSize(sizeHint());
}

void frmCopia::Entrar() {
    ui::dialogos().modal(QStringLiteral("frmCopia"), [] {
        // The dialog lives on the stack of this lambda and is destroyed once exec() returns.
        frmCopia w;
        return QVariant(w.exec());
    });
}

void frmCopia::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Basico::Centra_Formulario(this);
    // Takes one cursor off the application's override stack; Qt ignores the call when the stack is
    // empty.
    if (m_modo == 1)
        QApplication::restoreOverrideCursor();
}

void frmCopia::Aceptar() {
    copiaBases::EstadoDir& e = copiaBases::estadoDir();
    // All three fields must be set before muestraDir() runs, because the function it holds is
    // called without arguments.
    e.iModo = m_modo;
    e.iFase = 2;
    e.iAno = copiaBases::anoDeCaja(m_text2->text());
    hide();
    // The first call fetches the function and the second runs it. If none is set, the prompt just
    // closes with the state filled in.
    if (copiaBases::muestraDir())
        copiaBases::muestraDir()();
    // Comes last and sets the result that exec() returns in Entrar, although the dialog is already
    // hidden.
    accept();
}

void frmCopia::Cancelar() {
    reject();
}
