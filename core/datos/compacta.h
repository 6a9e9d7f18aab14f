#pragma once
// Compaction of the databases a user works in every day. Each database is
// rewritten into a scratch file beside it, which is checked and then renamed
// over the original in one step: at every moment the database has a complete
// file under its own name, and a failure leaves it as it was.

#include <QString>

namespace Basico {

inline constexpr const char* kCompactadasConExito = "Las bases de datos fueron compactadas con éxito";

// Compacts one database of the data folder. It is locked for the whole
// operation, so a database another connection is using is refused rather
// than replaced under it. False, with the reason, when anything failed.
bool Compacta_Base(const QString& nombre, QString* error = nullptr);

// Ventas.mdb, CPostal.mdb, Aparatos.mdb and this year's database, in that
// order (a missing one is passed over); then the success message, or a
// message naming each database that could not be compacted and why.
void Compacta_Bases();

}  // namespace Basico
