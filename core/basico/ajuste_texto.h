#pragma once
// Fitting text to printed widths on the printer in force
// (impresion::impresora()). Widths and positions are in the printer's
// current scale and measured in its current font, both set by the caller.
// Printing a line puts the current X back to the given X first and moves
// the position one line down; nothing else touches the current Y.

#include <QString>

namespace Basico {

// Prints the text word-wrapped to the width from X, splitting words wider
// than the width; a line feed ends a line. Answers the lines printed (an
// empty text prints one empty line).
int Parte_Texto(const QString& texto, double ancho, double x);
// Word-wraps without splitting words (a longer word runs past the width on
// its own line); lines broken for width are printed justified.
int Imprime_Texto_Recuadro(const QString& texto, double ancho, double x);
// One line with its gaps widened, one blank at a time from the left, until
// it is at least as wide as the width; printed at the current X.
void Imprime_Linea_Justificada(const QString& linea, double ancho);
// The lines the text would take by Parte_Texto's rule without splitting
// words; prints nothing.
int Imprime_Texto_Ajustado(const QString& texto, double ancho, double x);
// The text's lines (separated by CR LF, or a lone LF or CR) one below the
// other at X from Y. An empty text prints nothing.
void Imprime_En_Posicion(double x, double y, const QString& texto);
// The text cut from its end until it is no wider than the width. The first
// form leaves the result in the caller's variable too.
QString Recorta_A_Ancho(QString& texto, double ancho);
QString Recorta_A_Ancho(const QString& texto, double ancho);
// Cut as above when too wide; otherwise padded with blanks until it
// reaches the width, in front when `derecha` is non-zero, behind otherwise.
QString Ajusta_A_Ancho(QString& texto, double ancho, int derecha);
QString Ajusta_A_Ancho(const QString& texto, double ancho, int derecha);

}  // namespace Basico
