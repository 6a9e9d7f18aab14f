#include "core/dialogos/frmLogo.h"

#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/imagenes.h"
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
    const QSize tamano = area->viewport()->size();
    const QImage imagen = imagenEstirada(estado().Ruta, tamano);
    if (imagen.isNull()) {
        // The drawing window's plain colour.
        area->setBackground(area->palette().brush(QPalette::Dark));
        return;
    }
    area->setBackground(QBrush(imagen));
}

void frmLogo::Quita() {
    if (QMdiArea* area = ui::areaMdi())
        area->setBackground(area->palette().brush(QPalette::Dark));
}

bool frmLogo::Graba_Fondo(const QString& ruta) {
    ficheros::EscritorAjustes escritor(Basico::rutaExistente(QStringLiteral("Fondo.ini")));
    escritor.escribe({ruta});
    return escritor.cierra();
}

void frmLogo::Borra_Fondo() {
    ficheros::borra(Basico::rutaExistente(QStringLiteral("fondo.ini")));
}

void frmLogo::Fondo_De_Pantalla(const QString& elegido) {
    if (elegido.isEmpty()) {
        Borra_Fondo();
        Quita();
        return;
    }
    Graba_Fondo(elegido);
    const QString ruta = ficheros::buscaNombre(Basico::Ruta_Fichero(elegido));
    if (QFileInfo(ruta).isFile()) {
        estado().Ruta = ruta;
        Muestra();
    } else {
        Quita();
    }
}
