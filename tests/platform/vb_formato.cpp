// Format of numbers and dates, Spanish machine.

#include "platform/vb/formato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace vb;

TEST(VbFormat, NumberPatterns) {
    const struct {
        double valor;
        const char* patron;
        const char* texto;
    } casos[] = {
        {12.5, "0.00", "12,50"},
        {1234.5, "0.00", "1234,50"},
        {0, "0.00", "0,00"},
        {-7.25, "0.00", "-7,25"},
        {1000000, "0.00", "1000000,00"},
        {12.345, "0.00", "12,35"},
        {2.675, "0.00", "2,68"},       // decimal value, not the binary one
        {0.125, "0.00", "0,13"},       // halves away from zero
        {-0.125, "0.00", "-0,13"},
        {-0.001, "0.00", "-0,00"},     // the sign stays, as it did
        {12.5, "0", "13"},
        {11.5, "0", "12"},
        {-12.5, "0", "-13"},
        {0.4, "0", "0"},
        {5, "0000", "0005"},
        {12345, "0000", "12345"},
        {7, "000000", "000007"},
        {12.5, "0.", "13,"},
        {12.3456, "0.0", "12,3"},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {0.5, "#,##0.00", "0,50"},
        {999.999, "#,##0.00", "1.000,00"},
        {0.5, "#.00", ",50"},
        {1.5, "0.##", "1,5"},
        {2, "0.##", "2,"},
        {16, "00.00", "16,00"},
        {4, "00.00", "04,00"},
        {0.5, "00.00", "00,50"},
        {0, "0000000000000.00", "0000000000000,00"},
        {1234.5, "0000000000000.00", "0000000001234,50"},
        {0.256, "0%", "26%"},
        {5, "\"Total: \"0.00", "Total: 5,00"},
        {-5, "0.00;(0.00)", "(5,00)"},
        {0, "0.00;(0.00);\"cero\"", "cero"},
        {1234567, "0,", "1235"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Format(c.valor, QString::fromUtf8(c.patron)), QString::fromUtf8(c.texto))
            << c.valor << " " << c.patron;
}

TEST(VbFormat, SingleAndPointForms) {
    EXPECT_EQ(Format(12.345f, "0.00"), "12,35");
    EXPECT_EQ(Format(0.115f, "0.00"), "0,12");
    EXPECT_EQ(FormatPunto(1234.5f, "0.00"), "1234.50");
    EXPECT_EQ(FormatPunto(-3.1, "0.00"), "-3.10");
    EXPECT_EQ(FormatPunto(12.5, "0."), "13.");
    EXPECT_EQ(Format(5, "000"), "005");
    EXPECT_EQ(Format(12.5), "12,5");  // no pattern: CStr
}

// The amount patterns ("0", "0.", "0.00"...) are written on a short road:
// it must give what the general one gives ("#0.00" takes the general road
// and writes the same), and ValorDeFormato the number that text reads as.
TEST(VbFormat, AmountPatterns_SameAsTheGeneralRoad) {
    std::vector<double> valores = {0.0, -0.0, 0.5, -0.5, 0.005, -0.005, 0.0049, 2.675, 1.005, 0.125, -0.125,
                                   9.995, 99.995, 999999.995, -0.001, 1e-20, 123456789012345.0, 1e15, 1e20,
                                   -1e20, 1e300, 5e-324, std::nan(""), INFINITY, -INFINITY, 0.1 + 0.2};
    std::uint64_t semilla = 12345;
    for (int i = 0; i < 2000; ++i) {
        semilla = semilla * 6364136223846793005ULL + 1442695040888963407ULL;
        const double base = double(semilla >> 11) / double(1ULL << 53);
        valores.push_back((i % 2 ? -1 : 1) * base * std::pow(10.0, i % 12 - 4));
        valores.push_back(std::round(base * 100000.0) / 1000.0);  // three decimals exactly typed
    }
    for (const double v : valores) {
        for (int d = 0; d <= 6; ++d) {
            const QString corto = d == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(d, u'0');
            const QString largo = u'#' + corto;
            SCOPED_TRACE(QString::number(v, 'g', 17).toStdString() + " " + corto.toStdString());
            EXPECT_EQ(Format(v, corto), Format(v, largo));
            EXPECT_EQ(Format(float(v), corto), Format(float(v), largo));
            EXPECT_EQ(FormatPunto(v, corto), FormatPunto(v, largo));
            {  // infinite values and NaN read back as the zero they show
                const double leido = Val(FormatPunto(v, corto));
                EXPECT_EQ(ValorDeFormato(v, d), leido);
                EXPECT_EQ(std::signbit(ValorDeFormato(v, d)), std::signbit(leido));
            }
        }
        EXPECT_EQ(Format(v, "0."), Format(v, "#0."));
    }
}

// The fixed-decimals writer and the amount's value made from its digits
// must give what the general road writes and what its text reads back as:
// decimal halves (x.xx5) of both signs and their neighbours, values whose
// binary form is itself a half at the last significant digit, amounts up
// to and beyond the widest columns, values that round differently as a
// Single and as a Double, and every count of decimals a currency may have.
TEST(VbFormat, FixedDecimals_SameAsTextReadBack) {
    std::vector<double> valores = {0.0,
                                   -0.0,
                                   2.675,
                                   -2.675,
                                   1.005,
                                   -1.005,
                                   0.115,
                                   0.285,
                                   1.115,
                                   8.325,
                                   -8.325,
                                   0.045,
                                   10.005,
                                   1234.565,
                                   -1234.565,
                                   99999999.995,
                                   -99999999.995,
                                   999999999999.995,
                                   9999999999999.5,
                                   123456789012345.5,   // a binary half at the 15th digit
                                   -123456789012345.5,
                                   1234567.5,           // and at a Single's 7th
                                   999999999999999.0,
                                   999999999999999.9,
                                   9.99999999999999,
                                   9.999999999999995,
                                   0.9999999999999999,
                                   1e15,
                                   1e16,
                                   1e22,
                                   1e23,
                                   -1e23,
                                   4.35e-9,
                                   5e-9,
                                   1e-8,
                                   1.0000000000000002,
                                   0.1 + 0.2,
                                   1.0 / 3.0,
                                   -2.0 / 3.0,
                                   1.7976931348623157e308,
                                   std::nan(""),
                                   INFINITY,
                                   -INFINITY};
    // The decimal halves of up to six decimals and the doubles either side.
    std::uint64_t semilla = 987654321;
    for (int i = 0; i < 3000; ++i) {
        semilla = semilla * 6364136223846793005ULL + 1442695040888963407ULL;
        const int decimales = i % 6;
        const double unidades = double(semilla >> 30) / std::pow(10.0, i % 9);
        const double mitad = (std::floor(unidades * std::pow(10.0, decimales)) + 0.5) / std::pow(10.0, decimales);
        const double signo = i % 2 ? -1.0 : 1.0;
        valores.push_back(signo * mitad);
        valores.push_back(signo * std::nextafter(mitad, 0.0));
        valores.push_back(signo * std::nextafter(mitad, INFINITY));
        // An amount times a tax rate, as a report computes it.
        valores.push_back(signo * mitad * double(semilla % 33) * 0.01);
    }
    const int decimalesProbados[] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 16, 20, 100};
    for (const double v : valores) {
        for (const int d : decimalesProbados) {
            const QString general = d == 0 ? QStringLiteral("#0") : QStringLiteral("#0.") + QString(d, u'0');
            SCOPED_TRACE(QString::number(v, 'g', 17).toStdString() + " " + std::to_string(d));
            double mostrado = 1;
            const QString texto = FormatPunto(v, general);
            EXPECT_EQ(FormatPuntoDecimales(v, d, &mostrado), texto);
            EXPECT_EQ(FormatPuntoDecimales(float(v), d), FormatPunto(float(v), general));
            {  // infinite values and NaN read back as the zero they show
                const double leido = Val(texto);
                EXPECT_EQ(mostrado, leido);
                EXPECT_EQ(std::signbit(mostrado), std::signbit(leido));
                EXPECT_EQ(ValorDeFormato(v, d), leido);
                EXPECT_EQ(std::signbit(ValorDeFormato(v, d)), std::signbit(leido));
            }
            {  // a Single's 7 digits: 2.675f shows 2.68; past its range, a zero
                const double leido = Val(FormatPunto(float(v), general));
                EXPECT_EQ(ValorDeFormato(float(v), d), leido);
                EXPECT_EQ(std::signbit(ValorDeFormato(float(v), d)), std::signbit(leido));
            }
        }
    }
    EXPECT_EQ(ValorDeFormato(2.675f, 2), 2.68);
    EXPECT_EQ(ValorDeFormato(double(2.675f), 2), 2.67);
    EXPECT_EQ(FormatPuntoDecimales(2.675, 2), "2.68");
    EXPECT_EQ(FormatPuntoDecimales(-0.004, 2), "-0.00");
    EXPECT_EQ(FormatPuntoDecimales(12.5, 0), "13");
    EXPECT_EQ(FormatPuntoDecimales(12.5, -1), "13");  // fewer than none: none
}

TEST(VbFormat, DatePatterns) {
    const QDateTime m(QDate(2017, 2, 6), QTime(9, 5, 7));
    const struct {
        const char* patron;
        const char* texto;
    } casos[] = {
        {"dd/mm/yyyy", "06/02/2017"}, {"yyyymmdd", "20170206"}, {"hhmm", "0905"},  {"hh:mm", "09:05"},
        {"yyyy", "2017"},             {"mm", "02"},             {"dd", "06"},      {"d/m/yy", "6/2/17"},
        {"dd/mm/yy", "06/02/17"},     {"mm/yyyy", "02/2017"},   {"yymmdd", "170206"}, {"yymm", "1702"},
        {"hh:mm:ss", "09:05:07"},     {"h:nn", "9:05"},         {"mm:ss", "05:07"},
        {"dddd d \"de\" mmmm", "lunes 6 de febrero"},           {"ddd mmm", "lun feb"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Format(m, QString::fromUtf8(c.patron)), QString::fromUtf8(c.texto)) << c.patron;
}

TEST(VbFormat, DateOverloads) {
    EXPECT_EQ(Format(QDate(2020, 12, 31), "dd/mm/yyyy"), "31/12/2020");
    EXPECT_EQ(Format(QDate(2020, 12, 31), "hhmm"), "0000");
    EXPECT_EQ(Format(QTime(14, 30), "hhmm"), "1430");
    EXPECT_EQ(Format(QDate(2020, 12, 31)), "31/12/2020");
    EXPECT_EQ(Format(QDateTime(QDate(2020, 12, 31), QTime(9, 5, 0))), "31/12/2020 9:05:00");
    EXPECT_EQ(Format(QTime(9, 5, 0)), "9:05:00");
    EXPECT_EQ(Format(QDate(2021, 6, 5), "dddd"), QString::fromUtf8("sábado"));
}
