#pragma once
// Decimal digits of a binary number, the way the old runtime saw numbers
// when it printed and rounded them: first cut to a number of significant
// digits (15 for Double, 7 for Single), then rounded in decimal. So 2.675
// rounds to 2.68 as the shop's programs always showed, not to the 2.67 its
// binary value would give.

#include <string>

namespace vb::detalle {

enum class Redondeo { LejosDeCero, AlPar };

struct Decimal {
    bool negativo = false;
    // Significant digits without leading or trailing zeros; empty for zero.
    std::string digitos;
    // Value = 0.digitos x 10^punto.
    int punto = 0;

    static Decimal de(double valor, int significativas);
    bool esCero() const { return digitos.empty(); }
    // Rounds to the given number of decimals (>= 0).
    void redondea(int decimales, Redondeo modo);
    // Digits before the decimal point, without leading zeros ("" for 0).
    std::string entera() const;
    // Exactly n digits after the decimal point.
    std::string fraccion(int n) const;
    double aDouble() const;
};

}  // namespace vb::detalle
