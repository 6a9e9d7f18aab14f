#pragma once
// The old runtime's rules in one include: numbers, Format, dates, texts and
// the Windows-1252 code page.

#include "platform/vb/ansi.h"
#include "platform/vb/colores.h"
#include "platform/vb/fechas.h"
#include "platform/vb/formato.h"
#include "platform/vb/numeros.h"
#include "platform/vb/textos.h"
