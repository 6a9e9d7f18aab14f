#pragma once
// Export of a grid: to a new workbook opened in the desktop's spreadsheet
// program when there is one, otherwise to a comma-separated text file at a
// path the user chooses.
//
// Text file (Windows-1252, CR LF line ends): the title line when there is
// one, then every row from 0 (the column titles) to the last, each column
// from 0 on except hidden ones (width 0), each field followed by a comma.
// An empty cell is written `" "`; a cell holding a comma or a double quote
// between double quotes, inner quotes doubled; line breaks inside a cell
// become one space.
//
// Workbook: grid cell (r, c) goes to sheet row r + 1, column c + 1, as the
// text it shows (never as a formula: "=1+1" stays a text); hidden columns
// leave an empty column.

#include <QString>

class Rejilla;

namespace Basico {

inline const QString kAvisoSinExcel = QStringLiteral(
    "No se detecta instalado Excel, por lo que se procede a exportar en formato de texto separado por comas.");
inline const QString kExportacionConcluida = QStringLiteral("La exportación concluyó con éxito.");

// The cell text with every line break (CR LF or a bare LF) as one space.
QString Texto_Exportable(const QString& texto);

// The comma-separated text of the grid, as Exporta_Fichero writes it.
QByteArray Texto_Csv(const QString& titulo, const Rejilla& rejilla);
// Writes it to the file (a bare name lands in the data folder), replacing
// a file of that name only once the new one is whole, and tells the user the
// outcome. The grid's current cell does not move.
bool Exporta_Fichero(const QString& titulo, const Rejilla& rejilla, const QString& fichero);

// A new workbook with the grid, opened in the spreadsheet program; false,
// showing nothing, when there is no such program or it could not be made.
bool Exporta_Excel(const Rejilla& rejilla);

// The export command of every exporting window: the workbook, or the
// warning, the file chooser and the text file. Cancelling the chooser ends
// it quietly. Whether something was exported.
bool Exporta_Rejilla(const Rejilla& rejilla);

}  // namespace Basico
