#pragma once
// The journal entries as a ContaPlus diary: a text file of one line per
// entry record, each exactly 297 bytes in Windows-1252 ("º" is one byte)
// followed by CR LF, fields side by side without separators:
//
//   1-6 entry number "000000"      7-14 date "dd/mm/yy"
//   15-26 subaccount, 27-38 counter-account (codes filled with "0" to 12)
//   39-54 debit in pesetas         55-79 concept (filled with blanks to 25)
//   80-95 credit in pesetas        96-103 invoice number "00000000"
//   104-119 base in pesetas        120-124 VAT "00.00"  125-129 surcharge
//   130-237 constant fillers       238 currency in use "2"
//   239-254 debit in euros         255-270 credit in euros
//   271-286 base in euros          287-297 blanks
//
// Amounts are "0000000000000.00", rounded to two decimals, with the Spanish
// decimal comma as the program writes on a Spanish machine; the constant
// fillers keep their point. A value the layout has no room for (a negative
// amount, an invoice number above 99999999, a rate of 100 % or more) would
// lengthen the line and shift every field after it: such invoices are
// refused before anything is written, and named.
//
// The file is written under a scratch name beside the target and renamed
// over it only when whole.

#include "money/informes/asientos.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace asientos {

inline constexpr int kLargoLinea = 297;

// The line of one record, without its line end; empty when a field does
// not fit its width.
QByteArray lineaContaPlus(const Registro_Asiento& r);
// The invoices whose records do not fit the layout, one text each ("Factura
// de venta 12 del 03/03/2016: importe negativo"), in the order met.
QStringList facturasQueNoCaben(const QList<Registro_Asiento>& registros);
// The message that refuses them (at most a screenful of them named).
QString avisoNoCaben(const QStringList& facturas);

// Writes the records to the file at `ruta` (a full path), replacing a file
// of that name only once the new one is whole. Refuses, writing nothing,
// when facturasQueNoCaben() names any invoice: they are then in `fuera`.
// `bytes`: the size of the file written.
db::Resultado Exporta_ContaPlus(const QString& ruta, const QList<Registro_Asiento>& registros,
                                qint64* bytes = nullptr, QStringList* fuera = nullptr);

}  // namespace asientos
