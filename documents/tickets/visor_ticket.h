#pragma once
// The customer display: one line of text on the display of the default
// series, and the display width kept for a series. The display hangs on a
// port (platform/ports, Puertos.ini) or on an installed printer, whose
// print queue then takes the bytes raw.

#include "platform/ports/puertos.h"

#include <QString>

namespace tickets {

// Shows `texto` on the display of the default series: CR LF, the text
// padded with blanks to the display width (in front when `Alinea_Dcha` is
// not 0) or cut to it, CR LF, in one write, as Windows-1252. On return
// `texto` holds the text as sent. No display ("Sin Visor", none set):
// nothing is opened, `texto` is unchanged, and that is a success.
puertos::Resultado Imprime_Visor(QString& texto, int Alinea_Dcha);

// The text fitted to a display of `ancho` characters.
QString Ajusta_Visor(const QString& texto, int ancho, bool derecha);

}  // namespace tickets
