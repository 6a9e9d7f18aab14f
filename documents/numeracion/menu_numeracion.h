#pragma once
// What the main window's menu (and the ribbon) opens from this part:
// "&Series" and "C&ontadores" of "&Configuraciones".

#include <QString>

namespace documentos {

inline const QString kMenuSeries = QStringLiteral("mnuseries");
inline const QString kMenuContadores = QStringLiteral("mnuContadores");

void abreSeries();      // "Series de facturación"
void abreContadores();  // "Contadores"

// Registers both openers under their menu keys (core/aperturas.h); called
// once at start-up.
void registraAperturasNumeracion();

}  // namespace documentos
