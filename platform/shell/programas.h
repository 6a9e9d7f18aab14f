#pragma once
// Starting programs and opening documents. A program is always named by its
// absolute path and started without waiting; its arguments reach it as they
// are, never through a shell. Programs come from the installation folder,
// never from the data folder, which may be a shared folder that anyone on the
// network can write to: callers check with `estaDentroDe` before starting a
// path built from settings.

#include <QString>
#include <QStringList>

namespace shell {

// The installation folder: the folder of the running executable.
QString carpetaPrograma();
// An entry of the installation folder (a bare name, no folders in it).
QString rutaEnCarpetaPrograma(const QString& nombre);

// Whether `ruta` is `carpeta` itself or lies somewhere below it. Both are
// compared after resolving ".", ".." and symbolic links.
bool estaDentroDe(const QString& ruta, const QString& carpeta);

// Starts the program at the absolute path `programa` without waiting.
// Refused, with the reason in `error`, when the path is not absolute, names
// no file or a file that cannot be executed, or when the start fails; the
// caller can then try its fallback. An empty `carpetaTrabajo` keeps ours.
bool arrancaPrograma(const QString& programa, const QStringList& argumentos = {}, QString* error = nullptr,
                     const QString& carpetaTrabajo = QString());
// The same for a program of the installation folder, given by its bare name
// (our `vertula` beside `ostrevane`).
bool arrancaDeCarpetaPrograma(const QString& nombre, const QStringList& argumentos = {},
                              QString* error = nullptr);

// Opens a document with the program the desktop has for its kind, or an
// address (http:, https:, mailto:, or "www." without a scheme) in the browser.
// A document must exist; a relative path is taken from the current folder.
bool abreDocumento(const QString& documento, QString* error = nullptr);

}  // namespace shell
