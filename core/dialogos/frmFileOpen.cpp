/*
 * Asks for a folder and a file name and returns them joined as one path. Devuelve_Fichero passes
 * the starting folder to the window through the current folder, which prepara then shows in the
 * lists. Acepta leaves the path and the accepted flag in the shared estado(), from which
 * respuesta() answers. The window does not check whether the file exists.
 */
#include "core/dialogos/frmFileOpen.h"

#include "core/datos/ConfGralEstado.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "platform/ui/lista_carpetas.h"
#include "platform/ui/lista_ficheros.h"
#include "platform/ui/lista_unidades.h"
#include "core/dialogos/modal_unico.h"
#include "platform/files/unidades.h"
#include "platform/files/rutas.h"
#include "platform/ui/dialogos.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>


frmFileOpen::frmFileOpen(QWidget* padre) : DialogoEnter(padre) {
    setObjectName(QStringLiteral("frmFileOpen"));
    setWindowTitle(QStringLiteral("Adjuntos"));

    m_drive = new ListaUnidades(this);
    m_drive->setObjectName(QStringLiteral("Drive1"));
    m_dir = new ListaCarpetas(this);
    m_dir->setObjectName(QStringLiteral("Dir1"));
    m_nombre = new QLineEdit(this);
    m_nombre->setObjectName(QStringLiteral("txtFile"));
    m_file = new ListaFicheros(this);
    m_file->setObjectName(QStringLiteral("File1"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(9);
    m_nombre->setFont(verdana);
    m_file->setFont(verdana);
    m_aceptar = aspectoDialogo::aceptar(this, QStringLiteral("Command1"));
    m_cancelar = aspectoDialogo::cancelar(this, QStringLiteral("Command2"));

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(m_drive, 0, 0);
    rejilla->addWidget(m_nombre, 0, 1);
    rejilla->addWidget(m_dir, 1, 0);
    rejilla->addWidget(m_file, 1, 1);
    rejilla->addLayout(aspectoDialogo::filaBotones({m_aceptar, m_cancelar}), 2, 0, 1, 2);
    m_dir->setMinimumSize(240, 260);
    m_file->setMinimumSize(240, 260);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);

    m_drive->enlaza(m_dir);
    // A folder change runs in this order: the file list must be on the new folder before its
    // chosen name is copied to the box. Whatever was typed there is replaced.
    connect(m_dir, &ListaCarpetas::cambiada, this, [this](const QString& c) {
        unidades::fijaCarpetaActual(c);
        m_file->fijaRuta(c);
        m_nombre->setText(m_file->nombreElegido());
    });
    connect(m_file, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { m_nombre->setText(i ? i->text() : QString()); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { close(); });
}

void frmFileOpen::prepara() {
    m_drive->muestraActual(m_dir);
    m_file->fijaRuta(m_dir->ruta());
    // Cleared after the lists are set, because a folder change writes to this box through the
    // cambiada handler.
    m_nombre->clear();
    m_nombre->setFocus();
}

void frmFileOpen::Acepta() {
    if (m_nombre->text().isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("El nombre del fichero es obligatorio."), ui::Icono::Aviso,
                               ui::kTituloAtencion);
        // Without a name the window stays open and estado() is untouched.
        return;
    }
    estado().ruta = unidades::uneFichero(m_dir->ruta(), m_nombre->text());
    estado().aceptado = true;
    accept();
}

QString frmFileOpen::Devuelve_Fichero(const QString& Ruta_Entrada) {
    const QString programa = confGralEstado().carpetaPrograma();
    unidades::fijaCarpetaActual(Ruta_Entrada.isEmpty() ? programa : ficheros::aPosix(Ruta_Entrada));
    // respuesta() reads this shared state, so without the reset a cancel would return the path of
    // the previous opening.
    estado() = {};
    const QVariant r =
        modalUnico::muestra<frmFileOpen>(QStringLiteral("frmFileOpen"), [](frmFileOpen& w) { w.prepara(); });
    // Done after an accept and a cancel alike, because browsing has moved the current folder.
    unidades::fijaCarpetaActual(programa);
    return r.toString();
}
