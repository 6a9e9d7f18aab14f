#pragma once
// The one reading of an amount, percentage or quantity that a user types
// into a box (prices, stock, discounts, the calculator's percentage).
// Either "," or "." is the decimal point: "10,5" and "10.5" are both 10.5.
// Where both appear, the last separator is the decimal point and every
// other one groups thousands ("1.234,56" and "1,234.56" are 1234.56); with
// only one kind, the first is the decimal point and the number ends at the
// next. Blanks are ignored wherever they are, a sign may lead, and reading
// stops at the first character that cannot continue the number ("12,5 kg"
// is 12.5); a text without a leading number is 0.

#include <QString>

namespace vb {

double ValTecleado(const QString& texto);
// Whether the whole text (blanks aside) is such a number: "12,5", "-3",
// "1.234,56" are; "", "12a", "1,2,3" and "," are not.
bool EsNumeroTecleado(const QString& texto);

}  // namespace vb
