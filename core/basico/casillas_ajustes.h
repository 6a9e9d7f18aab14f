#pragma once
// A check box kept as a number line of a declared settings file: the old
// reads took any number but 0 as ticked, and that stays; but the box
// writes nothing other than 0 or 1, so another number is a damaged line
// and is named.

#include "platform/files/declaracion_ajustes.h"

namespace casillasAjustes {

// Appends to `leida` the message of declared line `i` (from 0) when the
// file held it and its number is neither 0 nor 1.
void avisaSiNoEsCasilla(const ficheros::DeclaracionAjustes& d, int i, ficheros::LecturaAjustes& leida);

}  // namespace casillasAjustes
