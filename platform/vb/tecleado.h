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
#include <optional>

namespace vb {

double ValTecleado(const QString& texto);
// Whether the whole text (blanks aside) is such a number: "12,5", "-3",
// "1.234,56" are; "", "12a", "1,2,3" and "," are not.
bool EsNumeroTecleado(const QString& texto);

// The largest size of a typed amount: a REAL column keeps 15 significant
// digits exactly, so a longer number would be stored as another one.
inline constexpr double kMaximoTecleado = 1e15;

// A typed amount as a box takes it: the whole text a number (blanks aside),
// finite and below kMaximoTecleado in size. An empty text is `vacio` when
// one is given, refused otherwise. Nothing for a text to refuse: "abc",
// "1e20", "7a", "1,2,3", twenty digits.
std::optional<double> LeeTecleado(const QString& texto, std::optional<double> vacio = 0.0);
// The same within [minimo, maximo] (a discount between 0 and 100).
std::optional<double> LeeTecleadoEntre(const QString& texto, double minimo, double maximo,
                                       std::optional<double> vacio = 0.0);
// A discount typed into its box: an amount between 0 and 100 (empty is 0).
std::optional<double> LeeDescuento(const QString& texto);
inline const QString kDescuentoNoValido = QStringLiteral("El descuento ha de ser un número entre 0 y 100.");
// A document number typed into its box: a whole number 1 ... 2,147,483,647
// (what the Long column holds), blanks aside; nothing for any other text
// ("7a", "0", "-1", "5000000000", "7,5").
std::optional<qint64> LeeNumeroDocumento(const QString& texto);
inline constexpr qint64 kMaximoNumeroDocumento = 2147483647;
// The message for a box whose amount was refused, naming it: "El valor de
// «Precio» no es un número válido."
QString AvisoTecleado(const QString& caja);

// A number as stored in text columns: "." decimal point, at most six
// decimals, no trailing zeros ("5.5", "3", "0").
QString NumeroPlano(double valor);

}  // namespace vb
