#pragma once
// Paths as the shop's settings store them (Windows style) and as this
// system uses them (POSIX).
//
// Mapping: every "\" becomes "/", and a drive ("C:") in front of a full
// path is dropped, so "C:\Prog\Ventas.mdb" is "/Prog/Ventas.mdb" and a drive
// root "D:\" is "/". A drive-relative "C:a.ini" loses its drive and stays
// relative. A network path "\\srv\dat\a.ini" becomes "//srv/dat/a.ini".

#include <QString>

namespace ficheros {

// The text with its separators and drive mapped as above.
QString aPosix(const QString& texto);

// A full path: it starts with "/", or with a drive and a separator
// ("X:\..." or "X:/..."). A text that starts with "\" is not full: the old
// programs joined such a name to the data folder.
bool esRutaCompleta(const QString& texto);

// A name built from user text (a series, a kind) that may become one path
// component: not empty, not "." or "..", no "/" or "\", no "..", no NUL or
// other control character, and none of < > : " | ? *, which a file name on
// a shared Windows folder cannot hold.
bool nombreSeguro(const QString& texto);

// carpeta + "/" + nombre, with exactly one "/" between them ("" + name is
// the name).
QString une(const QString& carpeta, const QString& nombre);

}  // namespace ficheros
