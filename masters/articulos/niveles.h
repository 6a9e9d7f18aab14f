#pragma once
// The number of price levels, kept in NPrecios.ini of the data folder (one
// line: the number, as the print statement writes it, " 3 ").

#include "platform/files/declaracion_ajustes.h"

#include <QString>

namespace niveles {

inline const QString kFichero = QStringLiteral("NPrecios.ini");

// The number of levels, always 1 or more: 1 without the file, or when its
// line is not a number, is below 1 or does not fit 16 bits (then named
// with its line in `leida`, and a file that is not a plain file too).
int Devuelve_Nivel_Precios(ficheros::LecturaAjustes* leida = nullptr);
// Writes the whole part of the text's leading number as the only line
// (a text that is not a number writes 0, read back as 1); false when the
// file could not be written, or when `leida`, the read the window began
// from, failed (the file is then as it was).
bool Graba_Nivel_Precios(const QString& texto, const ficheros::LecturaAjustes* leida = nullptr);

}  // namespace niveles
