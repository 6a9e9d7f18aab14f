#pragma once
// Cutting a database file of the data folder into numbered parts ("1.par",
// "2.par", ...) of a fixed size, and joining them back, for copies that must
// fit on small removable media.
//
// Part n (from 1) holds the bytes from (n - 1) x size on, `size` of them;
// the last part holds what remains, so a file whose length is a whole
// multiple of the size ends with an empty part, and there is always at
// least one part. Every part, and the joined file, is written anew and
// replaces the old file whole only once it is complete.

#include <QString>

namespace Particion {

// The size of one part: a decimal million bytes.
inline constexpr int kTamanoParte = 1000000;

// "3.par".
QString nombreParte(int numero);

// Cuts the data-folder file `nombre` into part files of the data folder and
// returns their number; 0, with the reason, when the file cannot be read or
// a part cannot be written.
int Divide_Fichero(const QString& nombre, int tamano, QString* error = nullptr);

// Rebuilds the data-folder file `nombre` from "1.par" to `partes` (taken as
// 1 below 1): the first `tamano` bytes of every part but the last, then the
// whole last part. False, with the reason, when a part is missing or the
// file cannot be written; the old file is then left as it was.
bool Une_Fichero(const QString& nombre, int partes, int tamano, QString* error = nullptr);

}  // namespace Particion
