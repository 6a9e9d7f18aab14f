#pragma once
// The price calculator's settings file CPrecios.ini (two lines: the rule
// 1 to 4, the percentage with two decimals) and its rules as the arguments
// of the card's ActualizaPrecios.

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
// 4 leaves the percentage unread (0).
std::optional<Regla> carga();
// Writes the file whole; false when it could not be written.
bool guarda(const Regla& r);

}  // namespace calculadora
