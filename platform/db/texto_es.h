#pragma once
// Text rules of the database layer: Jet compares text without regard to
// case for every Spanish letter, so the collation, LIKE and the name quoting
// all live here, usable without a connection (and tested that way).

#include <QString>
#include <string>

namespace db {

// Case folding used for every comparison: "PEÑA" and "peña" fold alike;
// accents stay significant ("a" and "á" differ).
QString pliega(const QString& texto);

// Order of the text collation (registered as NOCASE on every connection):
// case-insensitive, letters with an accent next to their base letter
// ("Álvarez" among the A), Latin ones beyond Latin-1 too ("Łukasz" among
// the L, "Şahin" among the S), "ñ" between "n" and "o". 0 only when both fold to
// the same text. On ASCII it orders exactly as SQLite's built-in NOCASE, so
// other SQLite tools see the same order there.
int comparaTexto(const QString& a, const QString& b);
// The same on UTF-8 text (a collation's arguments).
int comparaTextoUtf8(const char* a, int na, const char* b, int nb);
// A sort key of the text, appended to `destino`: its bytes compare (as
// memcmp does) as comparaTextoUtf8 compares the texts. It is the primary
// key, a zero, the fold, a byte each unit; both are made letter by letter,
// so one key a row orders rows as comparing every pair would. False, and
// nothing appended, for a text with a letter outside Latin-1, a letter
// whose units are not single bytes, or a zero byte.
bool claveUtf8(const char* texto, int n, std::string& destino);

// SQL LIKE as our connections run it: "%" any run of characters, "_" one
// character, `escape` (when not null) makes the next character literal;
// case-insensitive by pliega(). A pattern ending in a lone escape matches
// nothing, as in SQLite.
bool coincideLike(const QString& patron, const QString& texto, QChar escape = QChar());

// Escape character that patronLike() uses; write the condition as
// "Nombre LIKE ? ESCAPE '\'" (kEscapeLike) with the translated pattern bound.
inline constexpr char kCaracterEscape = '\\';
inline const QString kEscapeLike = QStringLiteral(" ESCAPE '\\'");

// A typed text taken literally in a LIKE pattern: its "%", "_" and "\"
// escaped with kCaracterEscape (use with kEscapeLike). Typed filters are
// literal; add "%" around it for a prefix or a contains search.
QString literalLike(const QString& texto);

// Translates a Jet LIKE pattern to SQL LIKE: "*" -> "%", "?" -> "_",
// "#" (one digit in Jet) -> "_" (one character), "[x]" of one character ->
// that character taken literally ("[*]", "[?]", "[#]", "[[]"); a longer
// bracket ("[a-z]", "[!x]") becomes "_". Literal "%", "_" and "\" are
// escaped with kCaracterEscape, so use the result with kEscapeLike.
QString patronLike(const QString& jet);

// Quotes a table or column name for SQL text: accepts "Name", "[Name]" or
// "\"Name\"" and gives "\"Name\"" (inner quotes doubled). Only for names
// that our code checked against the schema or wrote itself; never for values.
QString comillas(const QString& nombre);

// The bare name inside "[Name]" or "\"Name\"" (unchanged otherwise).
QString nombreSinComillas(const QString& nombre);

}  // namespace db
