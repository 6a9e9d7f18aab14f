#pragma once
// Text numbers: a period of today's date ("yymm" monthly, "yymmdd" daily)
// followed by a counter formatted "000" that starts again with each period.
// One counter row per kind for all its series: Contadores row named by the
// kind code followed by "T", its period in Especial. Both operations take the
// caller's connection to Ventas.mdb (a save's unit of work).

#include "platform/db/resultado.h"

#include <QDate>
#include <QString>

namespace db {
class Base;
}

namespace numerosTexto {

// "yymm" for mode 1, "yymmdd" for mode 2, "" for any other mode.
QString periodo(int modo, const QDate& hoy);

// The text number to offer now. Creates the row (0, today's period) when
// missing and resets a row of another period to 0; never advances it.
// The offer is the period followed by "001" when the table cannot be read.
QString Devuelve_Numero_Texto(db::Base& ventas, const QString& contador, int modo);

// After a save with text number `guardado`: the offer is worked out first
// (with its effects), then the counter takes the saved number's counter part
// when the saved number is the offer or above it. Within the period the
// counter parts compare as numbers ("1001" is above "999"); a number of
// another period compares as text. A counter part that is no whole number
// writes nothing.
db::Resultado Actualiza_Contador_Texto(db::Base& ventas, const QString& contador, const QString& guardado, int modo);

}  // namespace numerosTexto
