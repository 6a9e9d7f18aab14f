#pragma once
// Reading the first sheet of a workbook (.xlsx, .ods or .xls) into rows of
// cells, by the reading libraries alone (nothing of the workbook runs):
// numbers come back as numbers, texts (shared or inline) as texts, a
// formula as the value it last showed. An .ods goes through liborcus's
// filter; an .xlsx is read here from its package (through liborcus's zip
// reader), since that filter reads neither inline strings nor a sheet
// named by an absolute part name. An .xls goes through freexl. A date cell
// comes back as the text "dd/mm/yyyy" of its day in all three (an .xlsx
// keeps a date as a number whose cell format shows a date: the styles
// part tells which); a time of day alone stays what its reader gives (an
// .xlsx its number, an .xls "hh:mm:ss"). Only a regular file is read.

#include "platform/spreadsheet/libro.h"

#include <QString>
#include <vector>

namespace hoja {

// The rows of the first sheet, from its first row and column; trailing empty
// cells of a row are left out. False, with the reason in Spanish in `error`
// (and `filas` untouched), when the file cannot be read as a workbook.
bool leeLibro(const QString& ruta, std::vector<Fila>* filas, QString* error = nullptr);

}  // namespace hoja
