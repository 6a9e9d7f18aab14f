/*
 * Turns a double into a string of decimal digits plus a point position, so that rounding works on
 * characters and not on binary fractions. The number is first cut to its significant digits, may
 * then be rounded to some decimals, and is read back as text parts or as a double. Trailing zeros
 * are stripped after each step, which the tie test in the rounding relies on.
 */
#include "platform/vb/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vb::detalle {

namespace {

void quitaCerosFinales(std::string& d) {
    while (!d.empty() && d.back() == '0')
        d.pop_back();
}

}  // namespace

Decimal Decimal::de(double valor, int significativas) {
    Decimal r;
    if (!std::isfinite(valor) || valor == 0.0)
        return r;
    r.negativo = valor < 0;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(valor),
                                   std::chars_format::scientific, significativas - 1);
    const std::string texto(buf, res.ptr);  // d.ddddde+XX
    const auto e = texto.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (texto[i] != '.')
            r.digitos.push_back(texto[i]);
    // The exponent is for d.ddd and the point here stands before the first digit, hence the extra
    // one: 123.45 prints as 1.2345e+02 and gives "12345" with punto 3.
    r.punto = std::atoi(texto.c_str() + e + 1) + 1;
    quitaCerosFinales(r.digitos);
    return r;
}

void Decimal::redondea(int decimales, Redondeo modo) {
    if (esCero())
        return;
    const int guardar = punto + decimales;  // digits kept
    if (guardar >= int(digitos.size()))
        return;
    // Here even the first dropped place is an implied zero, so the result is zero: 0.0004 to two
    // decimals gives -1. The sign stays.
    if (guardar < 0) {
        digitos.clear();
        punto = 0;
        return;
    }
    const char siguiente = digitos[guardar];
    bool sube;
    if (modo == Redondeo::LejosDeCero) {
        sube = siguiente >= '5';
    } else {
        // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        const bool masTrasCinco = guardar + 1 < int(digitos.size());  // no trailing zeros kept
        const bool ultimoImpar = guardar > 0 && (digitos[guardar - 1] - '0') % 2 == 1;
        sube = siguiente > '5' || (siguiente == '5' && (masTrasCinco || ultimoImpar));
    }
    digitos.resize(guardar);
    if (sube) {
        int i = guardar - 1;
        // The carry can run off the front: 9.99 to one decimal leaves "99", becomes "100" with
        // punto 2, and is trimmed to "1", which is 10.
        while (i >= 0 && digitos[i] == '9') {
            digitos[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digitos[i];
        } else {
            digitos.insert(digitos.begin(), '1');
            ++punto;
        }
    }
    quitaCerosFinales(digitos);
    if (digitos.empty())
        punto = 0;
}

std::string Decimal::entera() const {
    if (punto <= 0 || esCero())
        return {};
    std::string r = digitos.substr(0, std::min<std::size_t>(punto, digitos.size()));
    r.append(std::size_t(std::max(0, punto - int(digitos.size()))), '0');
    return r;
}

std::string Decimal::fraccion(int n) const {
    std::string r;
    for (int i = 0; i < n; ++i) {
        // Negative for zeros right after the point: 0.05 has punto -1, so two decimals read "05".
        const int k = punto + i;  // index into digitos
        r.push_back(k >= 0 && k < int(digitos.size()) ? digitos[k] : '0');
    }
    return r;
}

double Decimal::aDouble() const {
    if (esCero())
        return negativo ? -0.0 : 0.0;
    std::string texto = "0." + digitos + "e" + std::to_string(punto);
    double v = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), v);
    return negativo ? -v : v;
}

}  // namespace vb::detalle
