#pragma once
// The SQL console's work: one statement, typed by the user, run as typed on
// a database file of the data folder (or any file given with its full
// path). That is its job: the text is the user's own SQL and goes to the
// engine unchanged. There are no parameters and no transaction, so what the
// statement changed stays changed.
//
// A statement that returns rows is refused, as the old engine refused a
// select query here: the console has no place to show them. It is refused
// before it runs, so a change that returns rows changes nothing.
//
// Auto.sql of the data folder holds pairs of lines, a database name and a
// statement, run in turn by Auto_Actualiza, which then deletes the file.
// Nothing in the program calls it.

#include <QString>

namespace consolaSql {

inline const QString kFicheroAuto = QStringLiteral("Auto.sql");

// "¿Está seguro de ejecutar " CR LF, the statement, " en " and the name.
QString preguntaEjecutar(const QString& sentencia, const QString& base);
// The statement, " en ", the name and " fue ejecutado con éxito.".
QString mensajeExito(const QString& sentencia, const QString& base);

// Runs the statement on the database `base` (through Basico::Ruta_Fichero);
// false with the engine's description when the file does not open or the
// statement fails.
bool ejecuta(const QString& sentencia, const QString& base, QString* error = nullptr);

// The same, followed by its success (information) or failure (warning) box.
void Ejecuta_Sentencia(const QString& sentencia, const QString& base);

// The pairs of Auto.sql, each with its own box, then the file is deleted.
// No file: nothing happens.
void Auto_Actualiza();

}  // namespace consolaSql
