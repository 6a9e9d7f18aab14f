#pragma once
// The program's title, on the boxes that carry it instead of "Atención".

#include <QString>

namespace Basico {

inline const QString kTituloPrograma = QStringLiteral("Ostrevane");

}  // namespace Basico
