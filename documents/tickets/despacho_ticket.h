#pragma once
// The print of a till ticket: the text ticket or, for a series set for
// graphic tickets, the graphic one; three seconds later the paper cut of
// the series. The wait is a single-shot timer (the clock is replaceable
// in tests), so the window stays usable; until the cut is sent another
// accept or print of a ticket is refused (imprimiendo()).

#include "documents/documento/documento.h"
#include "documents/tickets/texto_ticket.h"
#include "platform/ports/puertos.h"

#include <functional>

namespace tickets {

inline constexpr int kEsperaCorteMs = 3000;

// Runs a call after a time, once.
class Temporizador {
public:
    virtual ~Temporizador() = default;
    virtual void tras(int ms, std::function<void()> accion) = 0;
};
Temporizador& temporizador();
// nullptr: back to Qt's single-shot timer. Returns the one before.
Temporizador* instalaTemporizador(Temporizador* nuevo);

// Prints the document as a ticket of its series and schedules the cut.
// The result is the print's (the cut is silent: a cutter that does not
// answer leaves nothing to tell the cashier that the ticket has not said).
puertos::Resultado Imprimir_Ticket(const documentos::Documento& doc, const FigurasVenta& figuras);

// What the cashier is told of a print that failed: "No se ha podido
// imprimir el ticket: " and the reason.
QString avisoImpresion(const puertos::Resultado& r);

// A ticket is being sold or printed: from the accept of a sale, or the
// start of a print, until its cut.
bool imprimiendo();
void marcaEnCurso(bool enCurso);

}  // namespace tickets
