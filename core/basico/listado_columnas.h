#pragma once
// One page of a column listing (the article, client and supplier listings):
// the columns and rows of estado.h (Num_Columnas_Listado, Campos_Listado,
// Anchos_Listado in twips, Num_Filas_Listado, Filas_Listado) printed on the
// printer in force from its current position. Columns that do not fit the
// usable width (ScaleWidth - 800) side by side go on further sheets, each
// starting at the same height and titled with the title followed by ".A",
// ".B", ... A new page is started after every sheet.

#include <QString>
#include <vector>

namespace Basico {

void Imprime_Listado_Columnas(const QString& Titulo_Listado);

// The column numbers (1-based) of each sheet: a sheet takes columns while
// their widths add up to at most the usable width; a column wider than it
// has a sheet of its own.
std::vector<std::vector<int>> tirasListado(double anchoUtil);

// ".A" for sheet 1, ".B" for sheet 2, and so on.
QString letraTira(int tira);

}  // namespace Basico
