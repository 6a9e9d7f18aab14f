#pragma once
// The utilities menu's text editor and calculator, and the routine that
// does nothing.

class QString;

namespace Basico {

// The desktop's text editor (in place of Notepad) and calculator, started
// without waiting. Nothing is shown here when there is none: the answer says
// whether one started, and `error` why not, for the caller to tell the user.
// No program or batch file of the data folder is ever run: that folder may
// be shared by every station.
bool Abre_Bloc_Notas(QString* error = nullptr);
bool Abre_Calculadora(QString* error = nullptr);

// Does nothing; kept for the callers that end their steps with it.
void Sin_Uso();

}  // namespace Basico
