/*
 * Puts a picture behind the main window's MDI area and records its path in Fondo.ini.
 * Fondo_De_Pantalla drives the rest: an empty choice deletes the record and calls Quita, while a
 * path is saved, looked up on disk and, if it is a file, stored in estado().Ruta for Muestra to
 * draw.
 */
#include "core/dialogos/frmLogo.h"

#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/imagenes.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QBrush>
#include <QFileInfo>
#include <QMdiArea>
#include <QPalette>


QImage frmLogo::imagenEstirada(const QString& ruta, QSize tamano) {
    const QImage imagen = ficheros::leeImagen(ruta);
    if (imagen.isNull() || tamano.isEmpty())
        return {};
    return imagen.scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void frmLogo::Muestra() {
    QMdiArea* area = ui::areaMdi();
    if (!area)
        return;
    // The picture is fitted to the size of this moment. A brush made from an image repeats it, so
    // after a resize Muestra has to run again to refit it.
    const QSize tamano = area->viewport()->size();
    const QImage imagen = imagenEstirada(estado().Ruta, tamano);
    if (imagen.isNull()) {
        // The drawing window's plain colour.
        area->setBackground(area->palette().brush(QPalette::Dark));
        return;
    }
    area->setBackground(QBrush(imagen));
}

// Changes the display only: estado().Ruta stays, and a later Muestra would draw that picture
// again.
void frmLogo::Quita() {
    if (QMdiArea* area = ui::areaMdi())
        area->setBackground(area->palette().brush(QPalette::Dark));
}

namespace {

const QString kFicheroFondo = QStringLiteral("Fondo.ini");
const QString kCampoFondo = QStringLiteral("Ruta del fondo");

// Returns false in every case, so a caller can report and leave in one statement; a null error
// drops the reason.
bool fallaFondo(QString* error, const QString& porQue) {
    if (error)
        *error = porQue;
    return false;
}

}  // namespace

const ficheros::DeclaracionAjustes& frmLogo::declaracion() {
    static const ficheros::DeclaracionAjustes d{
        kFicheroFondo,
        {{kCampoFondo, ficheros::TipoAjuste::Item, QString()}},
    };
    return d;
}

bool frmLogo::Graba_Fondo(const QString& ruta, QString* error) {
    // Between double quotes, as the write statement wrote it, so a path
    // holding a comma reads back whole.
    ficheros::ValoresAjustes v;
    v.fija(kCampoFondo, u'"' + ruta + u'"');
    // A value returned here is the reason for failure; an empty result means it was written.
    if (const auto no = ficheros::grabaAjustes(declaracion(), v, Basico::rutaExistente(kFicheroFondo)))
        return fallaFondo(error, *no);
    return true;
}

bool frmLogo::Borra_Fondo(QString* error) {
    const QString ruta = Basico::rutaExistente(kFicheroFondo);
    if (const auto no = ficheros::noSeGraba(ruta, false))
        return fallaFondo(error, *no);
    // A failed delete counts only while the file is still there, so an already absent Fondo.ini is
    // no error at this step.
    if (!ficheros::borra(ruta) && QFileInfo::exists(ficheros::buscaNombre(ruta)))
        return fallaFondo(error, QStringLiteral("No se ha podido borrar %1.").arg(kFicheroFondo));
    return true;
}

void frmLogo::Fondo_De_Pantalla(const QString& elegido) {
    QString error;
    if (elegido.isEmpty()) {
        if (!Borra_Fondo(&error))
            ui::dialogos().mensaje(error, ui::Icono::Error);
        Quita();
        return;
    }
    // A failed save is reported but does not stop the picture from being shown now.
    if (!Graba_Fondo(elegido, &error))
        ui::dialogos().mensaje(error, ui::Icono::Error);
    const QString ruta = ficheros::buscaNombre(Basico::Ruta_Fichero(elegido));
    // A folder or a missing path gives the plain background and leaves estado().Ruta as it was.
    if (QFileInfo(ruta).isFile()) {
        estado().Ruta = ruta;
        Muestra();
    } else {
        Quita();
    }
}
