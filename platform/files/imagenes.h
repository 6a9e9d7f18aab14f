#pragma once
// Pictures named by settings files and boxes (logos, photos, label
// pictures) are read here and nowhere else.

#include <QImage>
#include <QString>

namespace ficheros {

// The picture of the file at `ruta` (letter case aside, as every file
// lookup): a null image when it is missing, is no picture, or is not a
// plain file. A FIFO or a device is never opened: reading one waits for a
// writer, or never ends, and would hold the program with it.
QImage leeImagen(const QString& ruta);

}  // namespace ficheros
