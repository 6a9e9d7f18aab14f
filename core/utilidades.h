#pragma once
// The utilities menu's text editor and calculator, and the routine that
// does nothing.

namespace Basico {

// The desktop's text editor (in place of Notepad) and calculator, started
// without waiting. Nothing is shown when there is none; the answer says
// whether one started. No program or batch file of the data folder is ever
// run: that folder may be shared by every station.
bool Abre_Bloc_Notas();
bool Abre_Calculadora();

// Does nothing; kept for the callers that end their steps with it.
void Sin_Uso();

}  // namespace Basico
