#pragma once
// The opening-balance cache, table Saldo of each year database: one row per
// bank and day, the money of the bank at the start of that day. A row holds
// only while nothing dated on or before its day changes, so every write that
// touches money of a day (a document's header date, its collections, a
// movement) drops the rows dated after that day, in every year file from its
// year on, inside its own unit of work: a balance computed by another
// station either ran before (and its row is dropped here) or runs after and
// sees the change.

#include "platform/db/resultado.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace db {
class Base;
}

namespace Basico {

class AnosConexion;

// "yyyymmdd" of a date text "dd/mm/yyyy" (or any text vb::CDate reads), or
// of a stored date "yyyy-mm-dd ..." / day text "yyyymmdd"; "" when none.
QString diaDe(const QString& fecha);

// Drops the Saldo rows dated after `dia` ("yyyymmdd") from the year file of
// its year and every later one, through `base` (the caller's unit). An empty
// day does nothing.
db::Resultado Olvida_Saldos(db::Base& base, const QString& dia);
// The same through the caller's view of the year files of that connection.
db::Resultado Olvida_Saldos(db::Base& base, AnosConexion& anos, const QString& dia);

// Drops every Saldo row of the banks (case aside), whatever its day, from
// every year file, through `base` (the caller's unit): what a change that
// moves money between banks for all time (a payment method given another
// bank) does. No bank does nothing.
db::Resultado Olvida_Saldos_Bancos(db::Base& base, const QStringList& bancos);

// The earliest of several day texts, empty ones left out ("" when none).
QString primerDia(std::initializer_list<QString> dias);

}  // namespace Basico
