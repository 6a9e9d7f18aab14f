#pragma once
// The openers of the utilities and help commands, of the start-up windows
// and of the background picture, registered under the menu entries'
// control names (aperturas.h). main() calls this once at start-up.
//
//   mnuImportExcel  the import program vertula of the installation folder
//   mnuExport       the start-up assistant, whatever its start-up setting
//   mnuCopSeg       backup of the program folder
//   mnuRestaura     restore of a backup, then a new start of the program
//   mnuProgSQl      the SQL console, modal
//   mnuNotas        the shared notes
//   mnuCont         the help page ayuda.html of the current folder
//   mnuBloc         the desktop's text editor
//   mnuCalc         the desktop's calculator
//   mnuContenido    the tip of the day, whatever its start-up setting
//   mnuAcercaDe     the about box, modal
//   mnuPantalla     the background picture: a *.bmp file, or none
// and, for the main window's first activation (arranque.h):
//   inicio.asistente  the assistant when Asistente.ini asks for it
//   inicio.consejo    the tip of the day
//   arranque::enganches().muestraFondo  the background picture of Fondo.ini
// A help page, editor or calculator that cannot be opened is told to the
// user with the reason (no such program, no page); a failure to start the
// import program is ignored.

namespace aperturas {

void registraUtilidades();

}  // namespace aperturas
