#pragma once
// How the grid reads a cell text as a number: for the "general" alignment
// (numbers right, text left) and for numeric sorting. Cell texts are what the
// windows show, so both "12,50" and "1.234,56" must read as numbers.

#include <QString>
#include <optional>

namespace grid {

// The number a cell text shows, or nothing when it is not a number.
// Accepted: blanks around, a sign, digits with "." and "," where the last of
// two different separators is the decimal one and a separator that appears
// more than once groups thousands ("1.234.567"); a single separator of one
// kind is the decimal point ("12,50", "1.5"). A trailing "%" or "€" is allowed.
std::optional<double> valorNumerico(const QString& texto);

// Whether valorNumerico() gives a number, without working it out.
bool pareceNumero(const QString& texto);

}  // namespace grid
