// A sheet's numbers read by hand give what Qt's reader gives, bit for bit,
// and refuse what it refuses: crafted texts at the edges (zeros and signed
// zeros, the largest and smallest doubles, halfway cases, underflow and
// overflow, forms only Qt reads) and many random plain ones.

#include "platform/spreadsheet/lectura.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace {

using hoja::lectura::entero;
using hoja::lectura::numero;

void comoQt(const std::string& t) {
    bool okQt = false, ok = false;
    const double qt = QByteArrayView(t.data(), qsizetype(t.size())).toDouble(&okQt);
    const double n = numero(t, &ok);
    EXPECT_EQ(ok, okQt) << t;
    if (ok && okQt) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(n), std::bit_cast<std::uint64_t>(qt)) << t;
    }
}

void enteroComoQt(const std::string& t) {
    bool okQt = false, ok = false;
    const qlonglong qt = QByteArrayView(t.data(), qsizetype(t.size())).toLongLong(&okQt);
    const qlonglong n = entero(t, &ok);
    EXPECT_EQ(ok, okQt) << t;
    if (ok && okQt) {
        EXPECT_EQ(n, qt) << t;
    }
}

TEST(NumerosHoja, TextosAlBorde) {
    for (const char* t :
         {"0", "-0", "0.0", "-0.000", "0e5", "-0E-3", "00012", "1", "-1", "56.25", "0.1", "0.3", "123456789012345678",
          "9007199254740993", "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e308",
          "1e309", "-1e400", "2.2250738585072014e-308", "2.2250738585072011e-308", "4.9e-324", "1e-320", "1e-400",
          "2.5", "0.125", "1.0000000000000002", "1.00000000000000011102230246251565404236316680908203125",
          "3E-2", "3e+2", "1e0", "1234567890123456789012345678901234567890", ".5", "5.", "-.5", "+5", " 5", "5 ",
          "", "-", "e5", "1e", "1e+", "1.", "1..2", "1,5", "0x10", "inf", "-inf", "nan", "NaN", "Infinity", "1e5x",
          "1ee5", "--1", "1-", "\t7", "7\n",
          // Over the 64 bytes read by hand: Qt reads them.
          "0.1000000000000000055511151231257827021181583404541015625000000001",
          "12345678901234567890123456789012345678901234567890123456789012345678901234567890"})
        comoQt(t);
}

TEST(NumerosHoja, TextosAlAzar) {
    std::mt19937_64 azar(20261220);
    const auto cifras = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char('0' + azar() % 10);
        return s;
    };
    for (int k = 0; k < 200000; ++k) {
        std::string t = azar() % 4 == 0 ? "-" : "";
        t += cifras(1 + int(azar() % 20));
        if (azar() % 2)
            t += "." + cifras(1 + int(azar() % 20));
        if (azar() % 3 == 0)
            t += std::string(azar() % 2 ? "e" : "E") + (azar() % 2 ? "-" : "") + std::to_string(azar() % 330);
        comoQt(t);
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(NumerosHoja, Enteros) {
    for (const char* t : {"0", "7", "000", "137363", "123456789012345678", "999999999999999999", "1234567890123456789",
                          "9223372036854775807", "9223372036854775808", "-5", "+5", " 5", "5 ", "", "5a", "0x5",
                          "1e3", "1.0", "-"})
        enteroComoQt(t);
}

}  // namespace
