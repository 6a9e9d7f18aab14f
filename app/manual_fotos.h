#pragma once
// The pictures of the user manual: the program's own windows, drawn
// offscreen on a demonstration data folder made by the program's own first
// start and storage, so the manual shows the windows as this build draws them.

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace manual {

struct Fotos {
    QHash<QString, QImage> imagenes;  // by the name the manual's source gives ("factura")
    QStringList avisos;               // messages the windows showed on the way, and what failed
};

// Makes the demonstration folder inside `carpeta` (empty, writable), opens
// each window the manual shows and draws it. False, with `error`, when the
// folder could not be made; a window that could not be drawn is named in
// avisos and left out of imagenes.
bool haceFotos(const QString& carpeta, Fotos* fotos, QString* error);

}  // namespace manual
