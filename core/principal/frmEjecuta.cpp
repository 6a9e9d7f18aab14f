/*
 * Edits the command to run when the program starts, while ejecutaInicio does the reading, writing
 * and running. The constructor loads the stored command and keeps a read warning in m_aviso, which
 * Entrar shows once the window is up. Only Aceptar writes; the other button just closes.
 */
#include "core/principal/frmEjecuta.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/principal/ejecuta_inicio.h"
#include "core/basico/filas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

frmEjecuta::frmEjecuta(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmEjecuta"));
    setWindowTitle(QStringLiteral("Ejecución al inicio"));
    aspectoDialogo::marcoFijo(this, Qt::Window);

    auto* etiqueta = new QLabel(QStringLiteral("Al iniciar el programa, ejecutar:"), this);
    etiqueta->setObjectName(QStringLiteral("Label1"));
    m_texto = new QLineEdit(this);
    m_texto->setObjectName(QStringLiteral("Text1"));
    m_texto->setMinimumWidth(380);
    m_command1 = aspectoDialogo::aceptar(this, QStringLiteral("Command1"));
    m_command2 = aspectoDialogo::salir(this, QStringLiteral("Command2"));
    connect(m_command1, &QPushButton::clicked, this, &frmEjecuta::Aceptar);
    connect(m_command2, &QPushButton::clicked, this, &QWidget::close);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_command1);
    botones->addWidget(m_command2);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(etiqueta);
    todo->addWidget(m_texto);
    todo->addLayout(botones);
    // The window follows the layout's size hint and cannot be resized, so the 380 pixel minimum of
    // the text box sets its width.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    m_texto->setText(ejecutaInicio::Lee_Orden(&m_aviso));
}

void frmEjecuta::Entrar() {
    frmEjecuta& w = ui::ventana<frmEjecuta>();
    w.show();
    Basico::Centra_Formulario(&w);
    w.raise();
    w.activateWindow();
    w.m_texto->setFocus();
    // exchange empties m_aviso as it hands the text over, so a later Entrar on the same window
    // does not repeat the warning.
    if (!w.m_aviso.isEmpty())
        ui::dialogos().mensaje(std::exchange(w.m_aviso, QString()), ui::Icono::Aviso);
}

bool frmEjecuta::Ejecuta() {
    return ejecutaInicio::Ejecuta();
}

void frmEjecuta::Aceptar() {
    // On a failed write the window stays open, so the typed command is not lost and can be tried
    // again.
    if (QString error; !ejecutaInicio::Graba_Orden(m_texto->text(), &error)) {
        ui::dialogos().mensaje(error, ui::Icono::Error);
        return;
    }
    close();
}
