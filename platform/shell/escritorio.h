#pragma once
// The desktop's own programs that stand in for Notepad and Calculator: a
// graphical text editor and a calculator found on this machine.
//
// The editor is the program the desktop opens plain text with, when that is a
// graphical one (a terminal editor such as vim would open no window when
// started from the menu), else the first of a short list of well-known
// editors on the PATH. The calculator is the first of a list on the PATH.
// $EDITOR and $VISUAL are not used: they usually name terminal editors.

#include "platform/shell/lanzador.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace shell {

// Where the search looks; tests give their own folders.
struct Entorno {
    QString path;                 // folders of programs, ":"-separated like $PATH
    QStringList aplicaciones;     // folders of .desktop files
    // The desktop file id of the default program for a MIME type ("" when none).
    std::function<QString(const QString& tipoMime)> programaPorDefecto;

    // This machine's: $PATH, the XDG applications folders, xdg-mime.
    static Entorno delSistema();
};

// The desktop file id of the program the desktop opens a MIME type with,
// asked of xdg-mime; "" when there is none or it cannot be asked.
QString programaPorDefecto(const QString& tipoMime);

// Editors and calculators tried in this order.
const QStringList& editoresConocidos();
const QStringList& calculadorasConocidas();

// Absolute path of the first of `nombres` that is an executable file in a
// folder of `path`; empty when none is.
QString buscaEnPath(const QStringList& nombres, const QString& path);

// What a desktop file starts when opened without a document: its Exec line
// with the placeholders for files dropped, the program resolved on `path`.
// Nothing when the file is missing, hidden, meant for a terminal, or names a
// program that is not there.
std::optional<Orden> ordenDeAplicacion(const QString& idEscritorio, const Entorno& entorno);

std::optional<Orden> buscaEditorTexto(const Entorno& entorno = Entorno::delSistema());
std::optional<Orden> buscaCalculadora(const Entorno& entorno = Entorno::delSistema());

// Start them without waiting. False, with the reason, when none exists or it
// did not start, so that the caller can run its fallback.
bool abreEditorTexto(QString* error = nullptr);
bool abreCalculadora(QString* error = nullptr);

}  // namespace shell
