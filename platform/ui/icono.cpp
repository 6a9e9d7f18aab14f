/*
 * Builds the path of a program's picture and makes it the application's window icon.
 */
#include "platform/ui/icono.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace ui {

QString rutaIcono(const QString& carpeta, const QString& nombre) {
    return carpeta + QStringLiteral("/iconos/") + nombre + QStringLiteral(".png");
}

bool fijaIconoPrograma(const QString& carpeta, const QString& nombre) {
    const QPixmap dibujo(rutaIcono(carpeta, nombre));
    // Leaving here keeps the icon already set.
    if (dibujo.isNull())
        return false;
    QApplication::setWindowIcon(QIcon(dibujo));
    return true;
}

}  // namespace ui
