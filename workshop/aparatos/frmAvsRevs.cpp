/*
 * Shows and stores the two settings of the revision warning: a number of days and whether to warn
 * at start-up. The constructor puts in 30 and ticked, Entrar lays the stored values over them and
 * brings the window forward, and Graba_Avisos hands both back to avisosRevisiones and closes. The
 * days go in and out as plain text, so no number check is made in this window.
 */
#include "workshop/aparatos/frmAvsRevs.h"

#include "core/basico/filas.h"
#include "core/datos/rutas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/avisos_revisiones.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAvsRevs::frmAvsRevs(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmAvsRevs"));
    setWindowTitle(QStringLiteral("Configuración avisos de revisiones"));
    aspectoDialogo::marcoFijo(this, Qt::Window);

    m_dias = new QLineEdit(QStringLiteral("30"), this);
    m_dias->setObjectName(QStringLiteral("txtDias"));
    m_dias->setAlignment(Qt::AlignCenter);
    m_dias->setMaximumWidth(60);
    m_avisar = new QCheckBox(QStringLiteral("Avisar al iniciar el programa."), this);
    m_avisar->setObjectName(QStringLiteral("chAvisar"));
    m_avisar->setChecked(true);

    auto* antes = new QLabel(QStringLiteral("Avisar de las revisiones de aparatos cuando falten"), this);
    antes->setObjectName(QStringLiteral("Label1"));
    auto* despues = new QLabel(QStringLiteral("días."), this);

    auto* ok = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    auto* salir = aspectoDialogo::salir(this, QStringLiteral("command7"));
    connect(ok, &QPushButton::clicked, this, &frmAvsRevs::Graba_Avisos);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });

    auto* frase = new QHBoxLayout;
    frase->addWidget(antes);
    frase->addWidget(m_dias);
    frase->addWidget(despues);
    frase->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(frase);
    todo->addWidget(m_avisar, 0, Qt::AlignRight);
    todo->addLayout(aspectoDialogo::filaBotones({ok, salir}));
    // Taken last, once the layout holds every widget; an earlier size hint would leave some of
    // them out of the fixed size.
    setFixedSize(sizeHint());
}

void frmAvsRevs::Entrar() {
    frmAvsRevs& w = ui::ventana<frmAvsRevs>();
    const avisosRevisiones::Ajustes a = avisosRevisiones::lee();
    if (!a.aviso.isEmpty())
        ui::dialogos().mensaje(a.aviso, ui::Icono::Aviso);
    // With nothing stored the boxes are left untouched, so a newly built window keeps its 30 and
    // its tick.
    if (a.existe) {
        w.m_dias->setText(a.dias);
        w.m_avisar->setChecked(a.avisar);
    }
    w.show();
    Basico::Centra_Formulario(&w);
    w.raise();
    w.activateWindow();
    w.m_dias->setFocus();
}

void frmAvsRevs::Graba_Avisos() {
    if (!avisosRevisiones::graba({m_dias->text(), m_avisar->isChecked()}))
        ui::dialogos().mensaje(QStringLiteral("No se pudo guardar la configuración de avisos de revisiones."),
                               ui::Icono::Aviso);
    // Reached after a failed write too: the failure is told and the window closes all the same.
    ui::cierra(this);
}
