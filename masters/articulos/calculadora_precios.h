#pragma once
// The price calculator's settings file CPrecios.ini (two lines: the rule
// 1 to 4, the percentage with two decimals) and its rules as the arguments
// of the card's ActualizaPrecios.

#include "platform/files/declaracion_ajustes.h"

#include <QString>
#include <optional>

namespace calculadora {

inline const QString kFichero = QStringLiteral("CPrecios.ini");

struct Regla {
    int numero = 4;  // 1 sale, 2 purchase, 3 both, 4 sale from purchase with a margin
    double porcentaje = 0;
    int corrector() const;  // 1, -1, 0, 1
    int opcion() const;     // 1, 1, 1, 0
};

// The file's rule and percentage; empty without a file. A rule outside 1 to
// 4 is rule 0 and leaves the percentage unread (0); `leida` names its line,
// a percentage beyond single precision, and a file that is not a plain
// file (which reads as rule 0).
std::optional<Regla> carga(ficheros::LecturaAjustes* leida = nullptr);
// Writes the file whole; false when it could not be written, or when
// `leida`, the read these values came from, failed (the file then stays as
// it was).
bool guarda(const Regla& r, const ficheros::LecturaAjustes* leida = nullptr);

}  // namespace calculadora
