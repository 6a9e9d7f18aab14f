#pragma once
// Registers the opener of the journal-entry export ("Exportación asientos
// contables" of "&Listados y Estadísticas"). The window deletes and writes
// a file at a path the user types, so its opener itself refuses a user
// without the listings permission, whoever calls it.

#include <QString>

namespace aperturasAsientos {

inline const QString kAbreExportacion = QStringLiteral("mnuConta");
// The permission of "&Listados y Estadísticas".
inline constexpr int kPermiso = 7;

void registraAperturasAsientos();

}  // namespace aperturasAsientos
