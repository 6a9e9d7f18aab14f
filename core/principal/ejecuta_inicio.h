#pragma once
// The program run at start: Ejecuta.ini of the current folder (the data
// folder after the login) holds its command line, edited in the window
// "Ejecución al inicio" (frmEjecuta).
//
// Safe form: the data folder may be shared by every station, so a line
// written there must not make each of them run something. Ejecuta splits
// the line into a program and its arguments (no shell ever reads it) and
// starts the program only when it lies in the installation folder (a bare
// name is looked for there) or in the user's own settings folder, and never
// when it lies in a data folder other than the installation folder. Nothing
// in the start-up calls Ejecuta.

#include "platform/shell/lanzador.h"

#include <QString>
#include <optional>

namespace ejecutaInicio {

inline const QString kFichero = QStringLiteral("Ejecuta.ini");

// The first line of Ejecuta.ini; "" when there is none, or when the file is
// not a plain file, which `aviso` says.
QString Lee_Orden(QString* aviso = nullptr);
// Ejecuta.ini written anew with the one line; false, and why in `error`,
// when it was not (a file that is not a plain file is never replaced).
bool Graba_Orden(const QString& linea, QString* error = nullptr);

// Where programs may come from.
struct Lugares {
    QString instalacion;  // the folder of the running program
    QString usuario;      // the user's own settings folder
    QString datos;        // the data folder
    static Lugares actuales();
};

// The program and arguments of a line, when the rules above let it run;
// nothing (and why, in `motivo`) otherwise. An empty line runs nothing.
std::optional<shell::Orden> ordenPermitida(const QString& linea, const Lugares& lugares, QString* motivo = nullptr);

// Starts the stored line's program without waiting; whether it started.
// Nothing is shown: a line that cannot be run is ignored.
bool Ejecuta();

}  // namespace ejecutaInicio
