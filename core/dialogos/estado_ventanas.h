#pragma once
// The state that common windows keep between openings (frmDir, frmRuta2,
// frmFileOpen, frmPassword, frmPidePassword, frmYesNoMem, frmOpciones,
// frmColores, frmLogo) and the general configuration's run state. Each
// window reaches its own part through its estado() accessor; they all live
// here so that one routine puts them back as a program start leaves them.
//
// That routine is registered with ui::registraReinicio, so the test
// environment runs it around every test.

namespace estadoVentanas {

void reinicia();

}  // namespace estadoVentanas
