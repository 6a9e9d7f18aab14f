#pragma once
// Registers the openers of the agenda: "Agenda" of the utilities menu and
// the start-up's agenda (shown when its settings allow it).

namespace aperturasAgenda {

void registraAperturasAgenda();

}  // namespace aperturasAgenda
