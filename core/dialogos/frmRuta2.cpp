/*
 * Lets the user pick an existing file by drive, folder and name, and returns its full path. The
 * three lists form a chain: the drive list is linked to the folder list, whose changes set the
 * folder of the file list. Acepta joins folder and name into estado().Ruta, and respuesta hands
 * that path over only when m_aceptada is set. frmRuta reuses the window and its Acepta, so this
 * state is written for both.
 */
#include "core/dialogos/frmRuta2.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "platform/ui/lista_carpetas.h"
#include "platform/ui/lista_ficheros.h"
#include "platform/ui/lista_unidades.h"
#include "core/dialogos/modal_unico.h"
#include "core/datos/titulo.h"
#include "platform/files/unidades.h"
#include "platform/ui/dialogos.h"

#include <QGridLayout>
#include <QPushButton>


frmRuta2::frmRuta2(QWidget* padre) : DialogoEnter(padre) {
    setObjectName(QStringLiteral("frmRuta2"));
    setWindowTitle(QStringLiteral("Selección de Archivo"));

    m_drive = new ListaUnidades(this);
    m_drive->setObjectName(QStringLiteral("Drive1"));
    m_dir = new ListaCarpetas(this);
    m_dir->setObjectName(QStringLiteral("Dir1"));
    m_file = new ListaFicheros(this);
    m_file->setObjectName(QStringLiteral("File1"));
    m_ok = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    m_cancelar = aspectoDialogo::cancelar(this, QStringLiteral("Command7"));
    m_dir->setMinimumSize(240, 260);
    m_file->setMinimumSize(240, 260);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(m_drive, 0, 0, 1, 2);
    rejilla->addWidget(m_dir, 1, 0);
    rejilla->addWidget(m_file, 1, 1);
    rejilla->addLayout(aspectoDialogo::filaBotones({m_ok, m_cancelar}), 2, 0, 1, 2);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);

    m_drive->enlaza(m_dir);
    // Each change of folder also becomes the current folder, so browsing has an effect that a
    // cancel does not undo here.
    connect(m_dir, &ListaCarpetas::cambiada, this, [this](const QString& c) {
        unidades::fijaCarpetaActual(c);
        m_file->fijaRuta(c);
    });
    connect(m_file, &QListWidget::itemDoubleClicked, this, [this] { Acepta(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { close(); });
}

void frmRuta2::prepara(const QString& patron) {
    m_aceptada = false;
    m_file->fijaPatron(patron);
    m_drive->muestraActual(m_dir);
    // Sets the folder directly, so the file list is right even if muestraActual made the folder
    // list emit no change.
    m_file->fijaRuta(m_dir->ruta());
}

// The button, the double click and teclaAceptar all end here. With no file chosen it shows the
// message and returns before touching Ruta or m_aceptada.
void frmRuta2::Acepta() {
    const QString nombre = m_file->nombreElegido();
    if (nombre.isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("Ha de seleccionar un archivo."), ui::Icono::Ninguno,
                               Basico::kTituloPrograma);
        return;
    }
    estado().Ruta = unidades::uneFichero(m_file->ruta(), nombre);
    m_aceptada = true;
    accept();
}

QString frmRuta2::Elige(const QString& patron) {
    estado().Ruta.clear();
    const QVariant r =
        modalUnico::muestra<frmRuta2>(QStringLiteral("frmRuta2"), [&patron](frmRuta2& w) { w.prepara(patron); });
    // Stores the answer again because it need not have come through Acepta; after a cancel
    // respuesta is empty, and so is Ruta.
    estado().Ruta = r.toString();
    return estado().Ruta;
}
