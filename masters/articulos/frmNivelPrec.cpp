/*
 * Shows the number of price levels in an editable list and stores it on OK. Entrar reads the
 * number together with the state of its file into m_lectura, and Graba_Nivel_Precios passes that
 * state back when it writes, so the reading has to come first.
 */
#include "masters/articulos/frmNivelPrec.h"

#include "core/basico/filas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "masters/articulos/niveles.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmNivelPrec::frmNivelPrec(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmNivelPrec"));
    setWindowTitle(QStringLiteral("Niveles de precios"));
    aspectoDialogo::marcoFijo(this, Qt::Window);

    m_nivel = new QComboBox(this);
    m_nivel->setObjectName(QStringLiteral("txtNivel"));
    m_nivel->setEditable(true);
    m_nivel->setInsertPolicy(QComboBox::NoInsert);
    // Offers 1 to 100, but the box is editable and other text can be typed; it is passed on as it
    // stands when saving.
    for (int i = 1; i <= 100; ++i)
        m_nivel->addItem(QString::number(i));
    auto* etiqueta = new QLabel(QStringLiteral("&Niveles de precios:"), this);
    etiqueta->setObjectName(QStringLiteral("Label1"));
    etiqueta->setBuddy(m_nivel);

    auto* ok = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    auto* salir = aspectoDialogo::salir(this, QStringLiteral("Command7"));
    connect(ok, &QPushButton::clicked, this, &frmNivelPrec::Graba_Nivel_Precios);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });

    auto* fila = new QHBoxLayout;
    fila->addWidget(etiqueta);
    fila->addWidget(m_nivel);
    fila->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addLayout(aspectoDialogo::filaBotones({ok, salir}));
    setFixedSize(sizeHint());
}

void frmNivelPrec::Entrar() {
    frmNivelPrec& w = ui::ventana<frmNivelPrec>();
    // Set at every opening, so a number typed earlier and left unsaved does not come back.
    w.m_nivel->setEditText(QString::number(niveles::Devuelve_Nivel_Precios(&w.m_lectura)));
    w.show();
    Basico::Centra_Formulario(&w);
    w.raise();
    w.activateWindow();
    w.m_nivel->setFocus();
    // Told after the window is up, so the user sees the number it fell to along with the notice.
    if (!w.m_lectura.ok())
        ui::dialogos().mensaje(w.m_lectura.aviso(), ui::Icono::Aviso);
}

// Gives the number without creating the window or touching its m_lectura.
int frmNivelPrec::Devuelve_Nivel_Precios() {
    return niveles::Devuelve_Nivel_Precios();
}

void frmNivelPrec::Graba_Nivel_Precios() {
    // A file that cannot be written keeps the number it had; the window
    // closes all the same.
    (void)niveles::Graba_Nivel_Precios(m_nivel->currentText(), &m_lectura);
    ui::cierra(this);
}
