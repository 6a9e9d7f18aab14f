/*
 * Asks for a folder and keeps the last accepted one in estado(). Selecciona_Ruta seeds Ruta with
 * the program folder and calls Muestra, which runs the window modally and overwrites Ruta only
 * with a non-empty answer; a cancel therefore returns whatever Ruta held before.
 */
#include "core/dialogos/frmDir.h"

#include "core/datos/ConfGralEstado.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "platform/ui/lista_carpetas.h"
#include "platform/ui/lista_unidades.h"
#include "core/dialogos/modal_unico.h"
#include "platform/files/unidades.h"

#include <QPushButton>
#include <QVBoxLayout>


frmDir::frmDir(QWidget* padre) : DialogoEnter(padre) {
    setObjectName(QStringLiteral("frmDir"));
    setWindowTitle(QStringLiteral("Selección de Directorio"));

    m_drive = new ListaUnidades(this);
    m_drive->setObjectName(QStringLiteral("Drive1"));
    m_dir = new ListaCarpetas(this);
    m_dir->setObjectName(QStringLiteral("Dir1"));
    m_dir->setMinimumSize(300, 260);
    m_ok = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    m_cancelar = aspectoDialogo::cancelar(this, QStringLiteral("Command7"));

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(m_drive);
    todo->addWidget(m_dir);
    todo->addLayout(aspectoDialogo::filaBotones({m_ok, m_cancelar}));
    todo->setSizeConstraint(QLayout::SetFixedSize);

    m_drive->enlaza(m_dir);
    // Browsing alone already moves the current folder, and cancelling does not move it back here.
    connect(m_dir, &ListaCarpetas::cambiada, this, [](const QString& c) { unidades::fijaCarpetaActual(c); });
    connect(m_ok, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { close(); });
}

// Drops any earlier outcome, so a window closed without Acepta answers an empty QVariant.
void frmDir::prepara() {
    m_aceptada = false;
    m_elegida.clear();
    m_drive->muestraActual(m_dir);
}

void frmDir::Acepta() {
    // Path and flag are set before accept(), since respuesta() answers nothing until m_aceptada is
    // true.
    m_elegida = m_dir->ruta();
    m_aceptada = true;
    accept();
}

QString frmDir::Muestra() {
    const QVariant r = modalUnico::muestra<frmDir>(QStringLiteral("frmDir"), [](frmDir& w) { w.prepara(); });
    if (r.isValid() && !r.toString().isEmpty())
        estado().Ruta = r.toString();
    return estado().Ruta;
}

QString frmDir::Selecciona_Ruta() {
    estado().Ruta = confGralEstado().carpetaPrograma();
    return Muestra();
}
