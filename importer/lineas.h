#pragma once
// The settings files of the import program (the menu file and the field
// definitions) are read line by line, every line counting, blank ones
// included; a line past the end of the file reads as empty.

#include <QString>
#include <QStringList>

namespace vertula {

// The lines of a text with CR LF or LF ends; a final line end opens no
// further line ("a\r\nb\r\n" is two lines, "a\r\n\r\n" two as well: "a", "").
QStringList lineas(const QString& texto);

// Reads a file of the program folder (or a full path): its lines, or false
// with "No se encuentra el fichero X." in `error`.
bool leeLineas(const QString& ruta, QStringList* salida, QString* error);

// The leading number of a line as a whole number, rounded half to even
// (settings lines "1", " 2 ", "x" -> 0).
int enteroDeLinea(const QString& linea);

}  // namespace vertula
