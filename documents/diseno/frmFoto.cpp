/*
 * Lets the user pick a picture file for a logo, with a scaled preview, or clear the current one.
 * Entrar runs the dialog: prepara sets the starting folder and row, and the drive, folder and file
 * lists then feed one another down to BuscaFoto, which shows the chosen picture. The outcome
 * travels in m_respuesta, whose type carries the meaning: a string is a chosen path, false means
 * no logo, and an unset value means nothing was decided. Entrar turns it into calls on the
 * ReceptorFoto, so the dialog knows nothing of the window that uses it.
 */
#include "documents/diseno/frmFoto.h"

#include "core/basico/conversiones.h"
#include "platform/files/unidades.h"
#include "core/datos/rutas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "platform/ui/lista_carpetas.h"
#include "platform/ui/lista_ficheros.h"
#include "platform/ui/lista_unidades.h"
#include "core/dialogos/modal_unico.h"
#include "documents/diseno/formas_diseno.h"
#include "documents/diseno/receptor_foto.h"
#include "platform/files/ficheros.h"
#include "platform/files/imagenes.h"
#include "platform/files/rutas.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

frmFoto::frmFoto(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmFoto"));
    setWindowTitle(QStringLiteral("Fotografías"));
    aspectoDialogo::marcoFijo(this);

    m_drive = new ListaUnidades(this);
    m_drive->setObjectName(QStringLiteral("Drive1"));
    m_dir = new ListaCarpetas(this);
    m_dir->setObjectName(QStringLiteral("Dir1"));
    m_file = new ListaFicheros(this);
    m_file->setObjectName(QStringLiteral("File1"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(9);
    m_file->setFont(verdana);
    m_file->fijaPatron(QStringLiteral("*.bmp;*.jpg;*.jpeg"));
    m_dir->setMinimumSize(200, 150);
    m_file->setMinimumSize(220, 150);

    m_marco = new QLabel(this);
    m_marco->setObjectName(QStringLiteral("Picture1"));
    m_marco->setFixedSize(537, 306);  // 8055 x 4590 twips
    m_marco->setFrameShape(QFrame::Box);
    m_marco->setAutoFillBackground(true);
    // A child of the frame with no layout of its own, so BuscaFoto can size it freely; the scaled
    // contents stretch the pixmap to that size.
    m_imagen = new QLabel(m_marco);
    m_imagen->setObjectName(QStringLiteral("Image1"));
    m_imagen->move(0, 0);
    m_imagen->setScaledContents(true);
    m_imagen->hide();

    m_aceptar = aspectoDialogo::aceptar(this, QStringLiteral("Command3"));
    m_salir = aspectoDialogo::salir(this, QStringLiteral("Command2"));
    m_borrar = new QPushButton(QStringLiteral("Borrar"), this);
    m_borrar->setObjectName(QStringLiteral("command4"));
    m_borrar->setAutoDefault(false);

    auto* botones = new QVBoxLayout;
    botones->addWidget(m_aceptar);
    botones->addWidget(m_salir);
    botones->addWidget(m_borrar);
    botones->addStretch(1);
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(m_drive, 0, 0);
    rejilla->addWidget(m_dir, 1, 0);
    rejilla->addWidget(m_file, 0, 1, 2, 1);
    rejilla->addLayout(botones, 0, 2, 2, 1);
    rejilla->addWidget(m_marco, 2, 0, 1, 3);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);

    m_drive->enlaza(m_dir);
    // The file list must move to the new folder before BuscaFoto runs, because rutaElegida joins
    // the list's folder with its chosen name.
    connect(m_dir, &ListaCarpetas::cambiada, this, [this](const QString& c) {
        unidades::fijaCarpetaActual(c);
        m_file->fijaRuta(c);
        BuscaFoto();
    });
    connect(m_file, &QListWidget::itemClicked, this, [this] { BuscaFoto(); });
    connect(m_file, &QListWidget::itemDoubleClicked, this, [this] { Acepta_Foto(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Acepta_Foto(); });
    connect(m_salir, &QPushButton::clicked, this, [this] { Cierra_Foto(); });
    connect(m_borrar, &QPushButton::clicked, this, [this] { Borra_Foto(); });
}

void frmFoto::prepara(const QString& rutaActual, bool conCarpeta) {
    // Clears the answer of an earlier use, so that leaving without a choice does not repeat it.
    m_respuesta = QVariant();
    const QString posix = ficheros::aPosix(rutaActual);
    const QString carpeta = diseno::SoloDirectorio(posix);
    // For a file right under the root, such as "/logo.bmp", SoloDirectorio gives "", which is read
    // here as "/".
    if (!rutaActual.isEmpty() && conCarpeta && ficheros::existeCarpeta(carpeta.isEmpty() ? QStringLiteral("/") : carpeta)) {
        m_dir->fijaRuta(carpeta.isEmpty() ? QStringLiteral("/") : carpeta);
        m_drive->muestraUnidadDe(m_dir->ruta());
    } else {
        // Reached when there is no path, the caller did not ask for its folder, or the folder does
        // not exist. A complete path still picks the drive before the folder list is set.
        if (!rutaActual.isEmpty() && ficheros::esRutaCompleta(rutaActual))
            m_drive->muestraUnidadDe(posix);
        m_drive->muestraActual(m_dir);
    }
    // Replaces the wider pattern of the constructor, so only .bmp names are listed and can match
    // the search below.
    m_file->fijaPatron(QStringLiteral("*.bmp"));
    m_file->fijaRuta(m_dir->ruta());
    const QString buscado = Basico::Quita_Espacios(diseno::SoloArchivo(posix));
    // Both names are compared after Quita_Espacios, and case counts. With no match no row is
    // chosen here; if several match, the last one stays current.
    for (int i = 0; i < m_file->count(); ++i)
        if (Basico::Quita_Espacios(m_file->item(i)->text()) == buscado) {
            m_file->setCurrentRow(i);
            m_file->item(i)->setSelected(true);
        }
    BuscaFoto();
}

QString frmFoto::rutaElegida() const {
    return unidades::uneFichero(m_file->ruta(), m_file->nombreElegido());
}

double frmFoto::escala(QSize marco, QSize imagen) {
    // Guards the divisions below against an empty picture.
    if (imagen.width() <= 0 || imagen.height() <= 0)
        return 1.0;
    // The smaller ratio wins, so the whole picture fits and keeps its shape. In the 537 by 306
    // frame a picture of 1074 by 306 gives 0.5 and 1, so it is shown at 537 by 153. Small pictures
    // are enlarged in the same way.
    double r = double(marco.width()) / imagen.width();
    const double alto = double(marco.height()) / imagen.height();
    if (alto < r)
        r = alto;
    return r;
}

void frmFoto::BuscaFoto() {
    const QString ruta = Basico::Ruta_Fichero(rutaElegida());
    // With no name chosen, or a file that is gone, the preview is emptied.
    if (m_file->nombreElegido().isEmpty() || !ficheros::existe(ruta)) {
        m_imagen->hide();
        return;
    }
    const QImage imagen = ficheros::leeImagen(ruta);
    if (imagen.isNull())
        return;  // a file that is no picture leaves the previous one
    const double r = escala(m_marco->size(), imagen.size());
    m_imagen->setPixmap(QPixmap::fromImage(imagen));
    m_imagen->resize(int(imagen.width() * r), int(imagen.height() * r));
    m_imagen->show();
}

void frmFoto::Acepta_Foto() {
    m_respuesta = rutaElegida();
    accept();
}

void frmFoto::Borra_Foto() {
    // No file is deleted: false only tells Entrar to have the receiver drop its logo path.
    m_respuesta = false;
    accept();
}

void frmFoto::Entrar(ReceptorFoto* receptor, const QString& rutaActual, bool conCarpeta) {
    const QVariant r = modalUnico::muestra<frmFoto>(
        QStringLiteral("frmFoto"), [&](frmFoto& w) { w.prepara(rutaActual, conCarpeta); });
    // Without a receiver the dialog has still been shown, but its answer is dropped.
    if (!receptor)
        return;
    if (r.typeId() == QMetaType::QString)
        receptor->fijaRutaLogo(r.toString());
    else if (r.typeId() == QMetaType::Bool && !r.toBool())
        receptor->quitaRutaLogo();
    // Called whatever the answer, even when nothing was chosen, and always after the path has been
    // set, so a receiver can redraw here.
    receptor->fotoCerrada();
}
