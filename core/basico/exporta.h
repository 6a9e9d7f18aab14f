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
// Workbook: grid cell (r, c) goes to sheet row r + 1, column c + 1; hidden
// columns leave an empty column. Nothing is ever a formula ("=1+1" stays a
// text). A cell that reads as a number by the runtime's reading ("12,50",
// "1.234,50", "-3") goes as a number, shown with as many decimals as the
// grid showed, so amounts can be summed in the sheet; every other cell goes
// as the text it shows. Codes stay texts even when they read as numbers:
// a leading zero ("007", "08001"), a "+" ("+34600123456"), a radix prefix
// ("&H1F") or an exponent ("12E4") would not survive as a number.

#include "platform/spreadsheet/libro.h"

#include <QList>
#include <QString>

class Rejilla;

namespace Basico {

inline const QString kAvisoSinExcel = QStringLiteral(
    "No se detecta instalado Excel, por lo que se procede a exportar en formato de texto separado por comas.");
inline const QString kPasaATexto =
    QStringLiteral("Se procede a exportar en formato de texto separado por comas.");
inline const QString kExportacionConcluida = QStringLiteral("La exportación concluyó con éxito.");

// The cell text with every line break (CR LF or a bare LF) as one space.
QString Texto_Exportable(const QString& texto);

// The comma-separated text of the grid, as Exporta_Fichero writes it.
QByteArray Texto_Csv(const QString& titulo, const Rejilla& rejilla);
// Writes it to the file (a bare name lands in the data folder), replacing
// a file of that name only once the new one is whole, and tells the user the
// outcome. The grid's current cell does not move.
bool Exporta_Fichero(const QString& titulo, const Rejilla& rejilla, const QString& fichero);

// The workbook cell for a grid cell's text (see above). With `conPunto` the
// cell is in a column whose numbers are written with "." as the decimal
// point and no grouping (the stock and money formatters' form), so "2.125"
// is two and an eighth, not 2125, and "0.125" no code.
hoja::Celda Celda_Libro(const QString& texto, bool conPunto = false);

// A new workbook with the grid, opened in the spreadsheet program. False,
// showing nothing, when there is no such program (`error` left empty) or
// when the workbook could not be written or opened (`error` says which file
// and why).
// `columnasPunto`: the grid columns written in that point form.
bool Exporta_Excel(const Rejilla& rejilla, QString* error = nullptr, const QList<int>& columnasPunto = {});

// The file chooser of a text export, opened on the program folder; "" when
// cancelled.
QString Fichero_Exportacion();

// Before the text export: the warning that there is no spreadsheet program,
// or, where Exporta_Excel failed with `error`, what failed and why.
void Avisa_Sin_Libro(const QString& error);

// The export command of every exporting window: the workbook; or, without a
// spreadsheet program, the warning that there is none, and when the
// workbook failed, what failed and why; then the file chooser and the text
// file. Cancelling the chooser ends it quietly. Whether something was
// exported.
bool Exporta_Rejilla(const Rejilla& rejilla, const QList<int>& columnasPunto = {});

}  // namespace Basico
