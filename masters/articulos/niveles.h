#pragma once
// The number of price levels, kept in NPrecios.ini of the data folder (one
// line: the number, as the print statement writes it, " 3 ").

#include <QString>

namespace niveles {

inline const QString kFichero = QStringLiteral("NPrecios.ini");

// The number of levels, always 1 or more: 1 without the file, or when its
// line is not a number, is below 1 or does not fit 16 bits. No upper bound.
int Devuelve_Nivel_Precios();
// Writes the whole part of the text's leading number as the only line
// (a text that is not a number writes 0, read back as 1); false when the
// file could not be written (it is then as it was).
bool Graba_Nivel_Precios(const QString& texto);

}  // namespace niveles
