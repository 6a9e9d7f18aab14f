#pragma once
// The printouts of the revision list and of the repair history: the grid
// as a paged listing on the printer in force, in "Courier New" bold 10,
// under a title with the page number and the filter block of its window.
// The caller has put the output device on the printer; the job ends here.

#include "workshop/aparatos/revisiones.h"

#include <QDate>
#include <QString>

class Rejilla;

namespace impresionAparatos {

// "Ostrevane - Revisiones de aparatos - <fecha> - Pág. n": the two dates
// on one line ("Fecha Inicial: " at 1000, "Fecha Final: " at 6000 twips,
// labels bold) and the client line when a client is given.
void imprimeRevisiones(const Rejilla& rejilla, const QString& caption, const revisiones::Filtro& filtro,
                       const QDate& fecha);

// "Ostrevane - Historial de Aparatos - Pág. n" (no date): the client and
// serial lines, each only when given.
void imprimeHistorial(const Rejilla& rejilla, const QString& caption, const QString& cliente, const QString& serie);

}  // namespace impresionAparatos
