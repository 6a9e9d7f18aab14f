#include "platform/files/imagenes.h"

#include "platform/files/ficheros.h"

#include <QFileInfo>

namespace ficheros {

QImage leeImagen(const QString& ruta) {
    if (ruta.isEmpty())
        return QImage();
    // leeBytes opens plain files only.
    bool ok = false;
    const QByteArray datos = leeBytes(ruta, &ok);
    if (!ok || datos.isEmpty())
        return QImage();
    QImage imagen = QImage::fromData(datos);
    if (imagen.isNull()) {
        // A format Qt does not tell by its content goes by the name.
        const QByteArray formato = QFileInfo(ruta).suffix().toLower().toLatin1();
        if (!formato.isEmpty())
            imagen = QImage::fromData(datos, formato.constData());
    }
    return imagen;
}

}  // namespace ficheros
