#pragma once
// Reading the first sheet of a workbook (.xlsx, .ods or .xls) into rows of
// cells, nothing of the workbook run: numbers come back as numbers, texts
// as texts, a formula as the value it last showed (an error as the text it
// shows, "#DIV/0!"). The .xlsx and .ods packages are read here (paquete.h),
// and so are the records of an .xls (Excel 97 and later). A date cell
// comes back as the text "dd/mm/yyyy" of its day in all three (an .xlsx
// keeps a date as a number whose cell format shows a date: the styles
// part tells which); a time of day alone stays what its format gives (an
// .xlsx its number, an .xls and an .ods "hh:mm:ss"), a boolean 1 or 0.
// Only a regular file is read, and only whole: a damaged workbook, or one
// past the bounds of paquete.h, is refused with the reason, never given in
// part.

#include "platform/spreadsheet/libro.h"

#include <QString>
#include <vector>

namespace hoja {

// The rows of the first sheet, from its first row and column; trailing empty
// cells of a row are left out. False, with the reason in Spanish in `error`
// (and `filas` untouched), when the file cannot be read as a workbook:
// "No se pudo leer el libro <ruta>: está dañado o no es un libro válido."
// (with what was found between brackets) for a damaged one.
bool leeLibro(const QString& ruta, std::vector<Fila>* filas, QString* error = nullptr);

}  // namespace hoja
