#pragma once
// Reading the first sheet of a workbook (.xlsx or .ods) into rows of cells,
// through liborcus: numbers come back as numbers, texts as texts, a formula
// as the value it last showed. Dates of an .ods sheet come back as the text
// "dd/mm/yyyy" (an .xlsx keeps a date as a number with a date format, and it
// comes back as that number).

#include "platform/spreadsheet/libro.h"

#include <QString>
#include <vector>

namespace hoja {

// The rows of the first sheet, from its first row and column; trailing empty
// cells of a row are left out. False, with the reason in `error`, when the
// file cannot be read as a workbook.
bool leeLibro(const QString& ruta, std::vector<Fila>* filas, QString* error = nullptr);

}  // namespace hoja
