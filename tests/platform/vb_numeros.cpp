// Reading and writing numbers the old runtime's way.

#include "platform/vb/numeros.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace vb;

// Val reads the longest numeric start of a text and gives 0 when there is none. Blanks and tabs
// are skipped even between digits, so "1 2" is 12, and only the point is decimal, so "10,5" stops
// at 10. An exponent letter with no digits after it is dropped ("1e+" is 1), and 1e400, beyond a
// double, gives 0. Hex of up to four digits is a signed 16-bit value: &HFFFF is -1, while &H80FFFF
// keeps its plain value.
TEST(VbVal, LeadingNumber) {
    const struct {
        const char* texto;
        double valor;
    } casos[] = {
        {"", 0},        {"abc", 0},     {"1abc", 1},     {" 1 ", 1},       {"1.0", 1},
        {"10,5", 10},   {"12.5kg", 12.5}, {"1 2", 12},   {"2 0", 20},      {"\t- 3", -3},
        {"+7", 7},      {".5", 0.5},    {"-.25", -0.25}, {"1.2.3", 1.2},   {"1e3", 1000},
        {"1E-2", 0.01}, {"2D2", 200},   {"1e", 1},       {"1e+", 1},       {"&H1F", 31},
        {"&h80FFFF", 8454143}, {"&HFFFF", -1}, {"&H8000", -32768}, {"&O17", 15}, {"&17", 15},
        {"&HZZ", 0},    {"-", 0},       {".", 0},        {"1e400", 0},     {"0012", 12},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.texto)), c.valor) << '"' << c.texto << '"';
}

// Amount texts ("-123.45") are read to the bit (sign of zero included) as
// the correctly rounded reading of their decimal: texts of up to 15 digits,
// one more than a double holds whole, 20 digits, and the forms next to them
// that only the general reading takes.
TEST(VbVal, AmountTextsToTheBit) {
    // The reference value. from_chars rounds correctly but stops at the first character it can't
    // use, so the check on ptr makes sure the whole text was read and not just a prefix.
    const auto exacto = [](const std::string& t) {
        double v = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        EXPECT_EQ(r.ptr, t.data() + t.size()) << t;
        return v;
    };
    // Compared as bits because == holds 0.0 and -0.0 equal, and "-0.00" has to come out with its
    // sign.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    // Val, and the plain reading where it takes the text: of UTF-16 or of
    // bytes, with "," for the point as well.
    const auto igual = [&](const QString& t, double esperado) {
        const double v = Val(t);
        EXPECT_EQ(bits(v), bits(esperado)) << '"' << t.toStdString() << "\": " << v << " / " << esperado;
        // With a comma in the text the two readings differ by design: Val stops at it ("1,5" is
        // 1), while the plain reading may take it as the decimal point. One expected value can't
        // serve both.
        if (t.contains(u','))
            return;
        QString conComa = t;
        conComa.replace(u'.', u',');
        // A point is accepted whether or not commas are allowed; a comma is tried only with the
        // flag on.
        for (const auto& [texto, coma] : {std::pair{t, false}, std::pair{t, true}, std::pair{conComa, true}}) {
            const std::optional<double> a = decimalSencillo(texto, coma), b = decimalSencillo(texto.toUtf8(), coma);
            // The UTF-16 and byte overloads must accept and refuse the same texts. A refusal by
            // both passes here, so this helper alone doesn't prove that the plain reading took a
            // text.
            EXPECT_EQ(a.has_value(), b.has_value()) << texto.toStdString();
            if (a && b) {
                EXPECT_EQ(bits(*a), bits(esperado)) << texto.toStdString();
                EXPECT_EQ(bits(*b), bits(esperado)) << texto.toStdString();
            }
        }
    };
    // 9007199254740993 is 2^53 + 1, which no double holds; it lies halfway between two and reads
    // as the even one, 9007199254740992.
    for (const char* t : {"0", "0.00", "-0.00", "-0", "0.01", "-0.01", "1.005", "2.675", "-2.675", "0.1", "0.3",
                          "12", "-12", "100.50", "999999999999999", "-999999999999999", "99999999999999.9",
                          "1234567890123.45", "12345678901234.56", "9007199254740993", "0.000000000000001",
                          "0.00000000000001", "123456789012345678901234567890.00", "8552889.76", "-35638391.95",
                          "4503599627370495.50", "-1000000000000000.50"})
        igual(QString::fromUtf8(t), exacto(t));
    // Expected values are written by hand because from_chars refuses or cuts short several of
    // these forms, such as a leading "+" or blanks. The bit comparison also applies, so "- 0.00"
    // must give -0.0 and "--1" a positive 0.
    const struct {
        const char* texto;
        double valor;
    } otros[] = {{"", 0},      {"1.", 1},     {"-5.", -5},  {".5", 0.5},  {"-.5", -0.5}, {"--1", 0},
                 {"-", 0},     {"+1", 1},     {" 1.00", 1}, {"1.2.3", 1.2}, {"1 000.00", 1000},
                 {"1e5", 1e5}, {"1,5", 1},    {"&H10", 16}, {"0x10", 0},  {"- 0.00", -0.0}, {"12.50 ", 12.5}};
    for (const auto& c : otros)
        igual(QString::fromUtf8(c.texto), c.valor);
    igual(QStringLiteral("\u0663.50"), 0);  // a digit that is no ASCII digit
    // Texts of 1 to 20 digits with the point anywhere, where one more digit
    // than a double holds whole would read a rounded number divided.
    std::uint64_t semilla = 0x9E3779B97F4A7C15ULL;
    // The seed is fixed, so every run builds the same 20000 texts and a failure can be repeated.
    for (int i = 0; i < 20000; ++i) {
        semilla = semilla * 6364136223846793005ULL + 1442695040888963407ULL;
        const int digitos = 1 + int(semilla % 20);
        // Digits after the point, from 0 to digitos - 1, so at least one digit stands before it.
        // With 5 digits and punto 2, the point goes in before d = 3, giving ddd.dd; punto 0 leaves
        // it out.
        const int punto = int((semilla >> 8) % std::uint64_t(digitos));
        std::string t = (semilla >> 16) % 2 ? "-" : "";
        std::uint64_t cifras = semilla;
        for (int d = 0; d < digitos; ++d) {
            if (d == digitos - punto && punto > 0)
                t += '.';
            // Digits come from bit 33 upwards, since the low bits of this kind of generator repeat
            // with short periods.
            cifras = cifras * 6364136223846793005ULL + 1442695040888963407ULL;
            t += char('0' + int((cifras >> 33) % 10));
        }
        igual(QString::fromStdString(t), exacto(t));
        // This is where acceptance itself is tested: the plain reading must take every text of up
        // to 15 digits and refuse longer ones. Leading zeros count as digits, as the random text
        // may start with them.
        EXPECT_EQ(decimalSencillo(QString::fromStdString(t)).has_value(), digitos <= 15) << t;
    }
}

TEST(VbStr, GeneralForm) {
    const struct {
        double valor;
        const char* str;
        const char* cstr;
    } casos[] = {
        {5, " 5", "5"},
        {-5, "-5", "-5"},
        {0, " 0", "0"},
        {12.5, " 12.5", "12,5"},
        {0.5, " .5", "0,5"},
        {-0.25, "-.25", "-0,25"},
        {1.0 / 3, " .333333333333333", "0,333333333333333"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {1e15, " 1E+15", "1E+15"},
        {1.5e20, " 1.5E+20", "1,5E+20"},
        {0.0001, " .0001", "0,0001"},
        {0.00001, " 1E-05", "1E-05"},
        {0.1 + 0.2, " .3", "0,3"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Str(c.valor), QString::fromUtf8(c.str)) << c.valor;
        EXPECT_EQ(CStr(c.valor), QString::fromUtf8(c.cstr)) << c.valor;
    }
}

// The general form is printf's "%.15g" (a Single's "%.7g"), whichever way
// it is reached: values of every shape.
TEST(VbStr, GeneralFormOfManyValues) {
    std::mt19937_64 azar(7);
    // Values at the edges of the form. 999999999999999.5 is a tie at 15 digits and rounds up to
    // 1E+15, while 999999999999999.4 stays at fifteen nines.
    std::vector<double> valores = {0.1, 0.7, 1e-5, 9.5e-5, 1e-4, 123456.789, 999999999999999.4, 999999999999999.5,
                                   0.30000000000000004, 1e22, 9.999999999999999e22, 5e-324, 1.7976931348623157e308,
                                   2.5, 1e15 + 0.5, 4503599627370495.5};
    for (int i = 0; i < 20000; ++i) {
        valores.push_back(double(std::int64_t(azar() % 100000000) - 50000000) / 100);  // amounts
        valores.push_back(double(azar() % 1000000) / 1000);
        // A whole number of up to 53 bits scaled by 2^-150 to 2^49, so all the digits of a double
        // are in play.
        valores.push_back(std::ldexp(double(azar() >> 11), int(azar() % 200) - 150));  // any shape
        std::uint64_t bits = azar();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // Random bits can also spell a NaN or an infinity, which have no digits to compare.
        if (std::isfinite(d))
            valores.push_back(d);
    }
    // printf's rounding to a precision, correctly rounded, ties to even.
    const auto comoPrintf = [](double v, int digitos) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digitos);
        return QString::fromLatin1(buf, r.ptr - buf).replace(u'.', u',').replace(u'e', u'E');
    };
    for (const double v : valores) {
        if (v == 0 || (std::fabs(v) < 1e15 && v == std::trunc(v)))
            continue;  // digits, not the general form
        ASSERT_EQ(CStr(v), comoPrintf(v, 15)) << v;
        // Narrowing can leave the range of a Single: the largest double becomes infinity and
        // 5e-324 becomes 0. Those are skipped.
        const float f = float(v);
        if (std::isfinite(f) && f != 0)
            ASSERT_EQ(CStr(f), comoPrintf(double(f), 7)) << f;
    }
}

// A Single is written with 7 significant digits: 1234567 fits whole, ten million needs eight and
// takes an exponent. CStrPunto is CStr with a point, without the leading blank of Str.
TEST(VbStr, SingleKeepsSevenDigits) {
    EXPECT_EQ(CStr(0.1f), "0,1");
    EXPECT_EQ(CStr(12.345f), "12,345");
    EXPECT_EQ(CStr(1234567.0f), "1234567");
    EXPECT_EQ(CStr(10000000.0f), "1E+07");
    EXPECT_EQ(Str(0.1f), " .1");
    EXPECT_EQ(CStrPunto(-0.25f), "-0.25");
    EXPECT_EQ(CStrPunto(7.0f), "7");
    // The same value as a Double shows its binary tail.
    EXPECT_EQ(CStr(double(0.1f)), "0,100000001490116");
}

// A Single is written exactly as the general form with 7 digits gives it,
// whichever way it is worked out: values of every size and sign, halves
// that round to even, values just below a power of ten.
TEST(VbStr, SingleComoLaFormaGeneralDeSieteCifras) {
    // Widening a float to double is exact, so the only rounding is the one to 7 digits. The
    // separator is a parameter so that one reference serves both CStrPunto and CStr.
    const auto general = [](float f, char punto) {
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, double(f), std::chars_format::general, 7);
        std::string t(buf, res.ptr);
        for (char& c : t)
            c = c == '.' ? punto : c == 'e' ? 'E' : c;
        return QString::fromStdString(t);
    };
    // The first values are exact ties at the seventh digit: 1.0078125 gives 1.007812, and
    // 1234567.5 and 1234568.5 both give 1234568.
    std::vector<float> valores = {1.0078125f, -1.0078125f, 1234567.5f, 1234568.5f, 2.5f, 12.5f, 0.5f,
                                  9999999.0f, 1e7f, 1.0f, 100.0f, 414.78f, 944.49f, 0.01f, 99999.99f};
    // The neighbours on both sides of each power of ten, where the digit count changes or the
    // rounding leaves only zeros: the float above 1, about 1.00000012, must come out as 1.
    for (const float p : {1.0f, 10.0f, 100.0f, 1000.0f, 1e4f, 1e5f, 1e6f, 1e7f}) {
        valores.push_back(std::nextafter(p, 0.0f));
        valores.push_back(std::nextafter(p, 2 * p));
    }
    std::mt19937 azar(11);
    for (int i = 0; i < 200000; ++i) {
        // Mostly amounts in cents, then any bit pattern between 2^-20 and 2^30.
        const float f = i % 2 ? float(int(azar() % 20000000) - 10000000) / 100
                              : std::ldexp(1.0f + float(azar() % (1u << 23)) / float(1u << 23), int(azar() % 51) - 20);
        // The scaled values are all positive as built, so every third value has its sign turned.
        valores.push_back(i % 3 ? f : -f);
    }
    for (const float f : valores) {
        ASSERT_EQ(CStrPunto(f), general(f, '.')) << f;
        ASSERT_EQ(CStr(f), general(f, ',')) << f;
    }
}

TEST(VbStr, IntegersGoThroughTheGeneralForm) {
    EXPECT_EQ(Str(42), " 42");
    EXPECT_EQ(Str(-7LL), "-7");
    EXPECT_EQ(CStr(1000000), "1000000");
}

// Here the comma is the decimal separator and points are dropped as thousands marks, so "12.50" is
// 1250 where Val reads 12.5. The whole text must be a number: "12abc" and "" are refused. A
// trailing minus or parentheses make it negative, and blanks are allowed around the number or
// after the sign but not between digits.
TEST(VbIsNumeric, RegionalReading) {
    const struct {
        const char* texto;
        bool numerico;
        double valor;
    } casos[] = {
        {"12,50", true, 12.5},  {"12.50", true, 1250},  {"1.234,5", true, 1234.5}, {" 5 ", true, 5},
        {"", false, 0},         {"   ", false, 0},      {"1e3", true, 1000},       {"abc", false, 0},
        {"&H1F", true, 31},     {"-3", true, -3},       {"+3", true, 3},           {"- 3", true, -3},
        {"3-", true, -3},       {"(4)", true, -4},      {",5", true, 0.5},         {"5,", true, 5},
        {".5", false, 0},       {",", false, 0},        {"1,2,3", false, 0},       {"1 2", false, 0},
        {"12abc", false, 0},    {"1e", false, 0},       {"&H", false, 0},          {"&HFG", false, 0},
        {"\t7\t", true, 7},     {"10,5%", false, 0},
    };
    for (const auto& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(IsNumeric(t), c.numerico) << '"' << c.texto << '"';
        // Starts as the opposite of the expected answer, so a CDbl that left the flag untouched
        // would fail.
        bool ok = !c.numerico;
        EXPECT_DOUBLE_EQ(CDbl(t, &ok), c.valor) << '"' << c.texto << '"';
        EXPECT_EQ(ok, c.numerico) << '"' << c.texto << '"';
    }
}

// Only an exact half goes to the even neighbour: 2.5 gives 2, but 2.5001 gives 3. CInt and CLng
// must agree within the 16-bit range.
TEST(VbCInt, RoundsHalvesToEven) {
    const struct {
        double valor;
        int entero;
    } casos[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {0.5, 0}, {1.5, 2},
        {-0.5, 0}, {32767.4, 32767}, {-32768, -32768},
    };
    for (const auto& c : casos) {
        bool ok = false;
        EXPECT_EQ(CInt(c.valor, &ok), c.entero) << c.valor;
        EXPECT_TRUE(ok) << c.valor;
        EXPECT_EQ(CLng(c.valor), c.entero) << c.valor;
    }
}

// The range is judged after rounding: 255.4 becomes 255 and fits a byte, while 32767.5 becomes
// 32768 and overflows CInt, though not CLng. An overflow returns 0 and clears the flag; a success
// sets it again, which the shared variable shows.
TEST(VbCInt, OverflowIsReported) {
    bool ok = true;
    EXPECT_EQ(CInt(32767.5, &ok), 0);  // rounds to 32768
    EXPECT_FALSE(ok);
    EXPECT_EQ(CLng(32768.0, &ok), 32768);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CLng(3e9, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CByte(255.4, &ok), 255);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CByte(-1, &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(VbCInt, FromTextReadsRegionally) {
    bool ok = false;
    EXPECT_EQ(CInt(QStringLiteral("12,5"), &ok), 12);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CInt(QStringLiteral("13,5"), &ok), 14);
    // The 0 returned for a refused text is the same as for "0"; only the flag tells them apart.
    EXPECT_EQ(CInt(QStringLiteral("abc"), &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_FLOAT_EQ(CSng(QStringLiteral("0,1"), &ok), 0.1f);
    EXPECT_TRUE(ok);
}

// The tie is decided on the decimal value, not on the binary one behind it: 2.675 is stored
// slightly below its text and still gives 2.68. 1.005 is a tie whose kept digit, 0, is already
// even, so it gives 1.
TEST(VbRound, HalfToEvenOnDecimalValue) {
    const struct {
        double valor;
        int decimales;
        double r;
    } casos[] = {
        {2.5, 0, 2},       {3.5, 0, 4},       {-2.5, 0, -2},     {0.125, 2, 0.12},  {0.135, 2, 0.14},
        {2.675, 2, 2.68},  {1.005, 2, 1},     {1.0051, 2, 1.01}, {12.345, 1, 12.3}, {99.995, 2, 100},
        {-0.4, 0, 0},      {1234.5678, 2, 1234.57},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(Round(c.valor, c.decimales), c.r) << c.valor << " " << c.decimales;
    // A separate check because the comparison above takes -0.0 and 0 as equal.
    EXPECT_FALSE(std::signbit(Round(-0.4)));
}

// Int goes down to the next lower whole number, Fix cuts towards zero; they agree on positive
// values.
TEST(VbIntFix, DifferOnNegatives) {
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Fix(2.7), 2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
}

// Negative numbers are written as 32 bits; others get no leading zeros.
TEST(VbHex, UpperCaseAndTwosComplement) {
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(12632256), "C0C0C0");
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(Hex(0), "0");
}
