#pragma once
// Numbers as the old runtime read and wrote them on a Spanish machine.
//
// Two readings of a text coexist, and the programs depend on both:
// - Val: the longest leading number, blanks ignored anywhere, "." as the
//   only decimal point; "10,5" is 10. What nearly every box and settings
//   line goes through.
// - IsNumeric / CDbl: the regional reading, "," decimal comma and "." the
//   thousands separator (so "12,50" is 12.5 and "12.50" is 1250), blanks
//   around, a sign, an exponent, "&H"/"&O" prefixes.
// And two writings:
// - Str: "." decimal point, a blank in front of a number that is not
//   negative; like the old runtime it drops the zero before the point
//   (Str(0.5) is " .5").
// - CStr: the regional writing, decimal comma, no blank ("12,5", "0,5").
// Both write the general form: up to 15 significant digits for a Double,
// 7 for a Single, exponent form ("1E+15", "1E-05") outside that range. The
// Single overloads matter: 0.1f is "0,1", not "0,100000001490116".

#include "platform/db/texto_corto.h"

#include <QByteArrayView>
#include <QString>
#include <concepts>
#include <optional>

namespace vb {

template <typename T>
concept Entero = std::integral<T> && !std::same_as<T, bool>;

// Longest leading number; 0 when there is none. Blanks, tabs and line feeds
// are ignored wherever they are ("1 2" is 12, "- 3" is -3); "&H1F" and
// "&O17" read hexadecimal and octal (a value up to &HFFFF is a 16-bit
// integer, as the old runtime had it: Val("&HFFFF") is -1). A number too
// large for a Double gives 0.
double Val(const QString& texto);
// A plain decimal text of up to 15 digits ("-123.45", "12", ".5", "5."),
// with `coma` "," taken as the point too: the number Val reads from it
// ("," read as "."), found with one exact division; nullopt for any other
// text, which Val reads the general way.
std::optional<double> decimalSencillo(QStringView texto, bool coma = false);
std::optional<double> decimalSencillo(QByteArrayView utf8, bool coma = false);

QString Str(double valor);
QString Str(float valor);
template <Entero T> QString Str(T valor) { return Str(double(valor)); }

QString CStr(double valor);
QString CStr(float valor);
template <Entero T> QString CStr(T valor) { return CStr(double(valor)); }
// The same in room of its own, for a list that writes one for each row.
db::TextoCorto CStrCorto(double valor);

// CStr with every "," turned into ".": the form the programs store numbers
// in (SQL statements, settings files).
QString CStrPunto(double valor);
QString CStrPunto(float valor);
// The same in room of its own, for a list that writes one for each row.
db::TextoCorto CStrPuntoCorto(float valor);
template <Entero T> QString CStrPunto(T valor) { return CStrPunto(double(valor)); }

// The regional reading (see above). "" and blanks alone are not numeric.
bool IsNumeric(const QString& texto);
// Value of a text that IsNumeric accepts; otherwise 0 and *ok false.
double CDbl(const QString& texto, bool* ok = nullptr);
float CSng(const QString& texto, bool* ok = nullptr);

// Conversions to integers round halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4). Out of range (16 bits for CInt, 32 for CLng, 0-255 for CByte)
// the old runtime stopped with an overflow: here 0 and *ok false.
int CInt(double valor, bool* ok = nullptr);
int CLng(double valor, bool* ok = nullptr);
int CByte(double valor, bool* ok = nullptr);
// The same from a text, read as CDbl reads it.
int CInt(const QString& texto, bool* ok = nullptr);
int CLng(const QString& texto, bool* ok = nullptr);

// Rounds to n decimals, halves to even (Round(2.5) = 2, Round(0.125, 2) =
// 0.12), on the 15-digit decimal value.
double Round(double valor, int decimales = 0);
// Int rounds down (Int(-2.5) = -3); Fix cuts toward zero (Fix(-2.5) = -2).
double Int(double valor);
double Fix(double valor);

// Upper-case hexadecimal digits; negative values as 32-bit two's complement.
QString Hex(long long valor);

}  // namespace vb
