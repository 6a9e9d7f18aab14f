#pragma once
// The value forms of layout lines: the number part and the text part of a
// number-led value, the decimal normalisation every written line goes
// through, the cutting of a box's text into lines, and the path operations
// the logo buttons share. Plain text work: nothing here reads a file.

#include <QString>
#include <QStringList>

namespace diseno {

// The numeric value of a line: its leading number, "." as decimal point,
// 0 when there is none.
double valor(const QString& texto);
// A whole count (n, m): the value rounded half to even, 0 outside 0..255.
int cuenta(const QString& texto);
// The value written back in the general form with "." ("05.50" is "5.5").
QString numeroGeneral(const QString& texto);

// The longest leading run of digits and "."; when that run is the whole
// value, the value in the general form ("" gives "0"); otherwise the run.
QString Devuelve_Parte_Numerica(const QString& valor);
// The value from its first character that is neither a digit nor "."; ""
// when there is none.
QString Devuelve_Resto_Texto(const QString& valor);

// Each part between "@" that is a number once its "," are read as "." is
// written with "."; every other part stays as typed ("5,2@3,97" gives
// "5.2@3.97", "Tfno.:" stays).
QString Normaliza_Numeros(const QString& valor);

// A box's text as the lines of a layout: a CR ends a line (even an empty
// one), an LF is dropped unless it is the last character, where it ends
// the line it closes; the last character ends the current line. "" gives
// no line; "AB" CR LF "CD" gives "AB", "CD"; a final CR LF gives a last
// empty line; a lone LF joins its two lines.
QStringList cortaLineas(const QString& texto);

// A multi-line box keeps CR LF between its lines; the widgets use LF.
QString aCrLf(const QString& textoWidget);
QString deCrLf(const QString& textoCaja);

// Path operations of the logo buttons; "\" and "/" both separate.
// Position (from 1) of the last separator, 0 when there is none.
int PosBarra(const QString& cadena);
// After the last separator; "" when there is none or it ends the text.
QString SoloArchivo(const QString& cadena);
// Before the last separator; "" when there is none. A file right under a
// drive root gives the drive and its colon ("C:\a.bmp" gives "C:").
QString SoloDirectorio(const QString& cadena);

}  // namespace diseno
