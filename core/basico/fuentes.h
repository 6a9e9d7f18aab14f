#pragma once
// Fonts of the shared module: the families installed on the system, the
// font chooser and putting a chosen font on the printer.

#include "core/basico/estado.h"

#include <QStringList>
#include <functional>

namespace Basico {

// Every font family that writes Latin text, each once, in the order the
// system's font database gives them.
QStringList Enumera_Fuentes();
// The families in ascending order of character codes: capitals before small
// letters ("Z" before "a"), accented letters after the plain ones.
QStringList Ordena_Tipos(QStringList familias);

// The font chooser preset with `Fuente`: the font accepted, or `Fuente`
// unchanged when the user leaves. Fuente_Elegida keeps the last values
// written to it either way. The chooser is a window of the common dialogs,
// which registers it at start-up (registraAperturasDialogosComunes); with
// none registered `Fuente` comes back unchanged.
Tipo_Letra Elige_Fuente(const Tipo_Letra& Fuente);
using ElectorFuente = std::function<Tipo_Letra(const Tipo_Letra&)>;
void fijaElectorFuente(ElectorFuente elector);

// Bold, italic, family, size and underline of the printer
// (impresion::impresora()) from the record; a family or size the printer
// refuses leaves its value as it was.
void Aplica_Fuente_Impresora(const Tipo_Letra& Fuente);

}  // namespace Basico
