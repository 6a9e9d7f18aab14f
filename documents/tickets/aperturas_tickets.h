#pragma once
// The main window's ticket commands: "&Abrir cajón" (F2, mnuAbreCajon) and
// the button bar's "Abrir Cajón" (butCajon), which open the cash drawer of
// the default series; "Configurar Impresiones &Tickets" (mnuConfImpTickets),
// the ticket settings window. Called once at start-up.

namespace tickets {

void registraAperturasTickets();

}  // namespace tickets
