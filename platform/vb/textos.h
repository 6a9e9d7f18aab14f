#pragma once
// Text functions of the old runtime. Positions are 1-based as there; out of
// range arguments, where the old runtime stopped with an error, give the
// empty text or 0.

#include <QChar>
#include <QString>

namespace vb {

// Spaces only: tabs and other blanks stay.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString UCase(const QString& s);
QString LCase(const QString& s);

int Len(const QString& s);
// From character `inicio` (1-based), `longitud` characters or to the end
// when negative. An `inicio` below 1 gives "".
QString Mid(const QString& s, int inicio, int longitud = -1);
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);

enum class Comparacion { Binaria, Texto };
// 1-based position of `buscado` from `inicio`, 0 when missing; an empty
// `buscado` is found at `inicio` (when it lies within the text or just after).
// Text comparison ignores letter case.
int InStr(int inicio, const QString& s, const QString& buscado, Comparacion modo = Comparacion::Binaria);
int InStr(const QString& s, const QString& buscado, Comparacion modo = Comparacion::Binaria);
// Every occurrence, left to right; an empty `buscado` changes nothing.
QString Replace(const QString& s, const QString& buscado, const QString& nuevo,
                Comparacion modo = Comparacion::Binaria);

QString Space(int n);
// n copies of the character, or of the first character of the text.
QString String(int n, QChar c);
QString String(int n, const QString& s);

// Windows-1252 code of the first character (63, "?", for one the page lacks;
// 0 and *ok false for an empty text). Chr(128) is the euro sign.
int Asc(const QString& s, bool* ok = nullptr);
QString Chr(int codigo);
// Unicode code of the first character, and back.
int AscW(const QString& s);
QString ChrW(int codigo);

// A fixed-length text field: cut to n characters or filled with spaces.
QString fijo(const QString& texto, int n);

}  // namespace vb
