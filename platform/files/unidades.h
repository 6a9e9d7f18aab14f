#pragma once
// Drives and folders as the file and folder choosers show them. There are
// no drive letters here: the "drives" are the root folder "/" and the
// mounted volumes (a USB stick under /media, a network share), each a
// folder. Each drive keeps the folder last used on it for the rest of the
// run, as each drive kept its current folder; the process's own current
// folder (the data folder) is never changed by a chooser.

#include <QList>
#include <QString>
#include <QStringList>

namespace unidades {

// "/" first, then the mounted volumes in name order.
QStringList lista();
// The drive a folder lies on: the longest drive that holds it.
QString de(const QString& carpeta, const QStringList& todas = lista());

// The drive of the process's current folder.
QString actual();
// The folder last used on a drive: the one remembered, else the process's
// current folder when it lies there, else the drive itself.
QString carpetaActual(const QString& unidad);
// Remembers a folder as the current folder of its drive.
void fijaCarpetaActual(const QString& carpeta);
// Forgets every remembered folder (tests).
void olvida();

// The folder and a file name typed in a box, joined with one "/": the root
// "/" and "x.csv" give "/x.csv", never a doubled "/".
QString uneFichero(const QString& carpeta, const QString& nombre);

// What the folder list shows for a folder: the chain from its drive down to
// it (each level open), then its subfolders one level deeper, in name
// order (case aside, hidden folders left out).
struct Carpeta {
    QString ruta;
    QString nombre;  // the drive as it is, the others by their last name
    int nivel = 0;
    bool abierta = false;  // on the chain (the folder itself included)
};
QList<Carpeta> carpetasDe(const QString& carpeta, const QStringList& todas = lista());

// The files of a folder that match the patterns (";"-separated, case
// aside; empty means every file), hidden ones left out, in name order.
QStringList ficherosDe(const QString& carpeta, const QString& patron);

}  // namespace unidades
