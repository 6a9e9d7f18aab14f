#pragma once
// The journal entries as the table Asientos of a new database, for an
// accounting program to read: one row per entry record, typed columns (the
// entry number and the invoice number as numbers, the date as a date, the
// amounts unformatted, the codes and the concept at their widths). Amounts
// and numbers are stored as they are, whatever their sign or size.
//
// The database is made exclusively under a scratch name beside the target,
// filled in one transaction and renamed over the target only when whole: a
// failed export leaves no file behind and an old one as it was.

#include "money/informes/asientos.h"

#include <QList>
#include <QString>

namespace asientos {

// The table, as the accounting program expects it (Jet types).
inline const QString kCreaAsientos = QStringLiteral(
    "CREATE TABLE Asientos(Asien LONG, Fecha DATE, SubCta VARCHAR(12), Contra VARCHAR(12), PtaDebe SINGLE, "
    "PtaHaber SINGLE, EuroDebe SINGLE, EuroHaber SINGLE, Concepto VARCHAR(25), BaseImpo SINGLE, BaseEuro SINGLE, "
    "Iva SINGLE, Recequiv SINGLE, Factura LONG, MonedaUso INT)");

// Writes the records to the database at `ruta` (a full path), replacing a
// file of that name only once the new one is whole.
db::Resultado Exporta_Access(const QString& ruta, const QList<Registro_Asiento>& registros);

}  // namespace asientos
