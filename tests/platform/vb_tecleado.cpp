// The reading of amounts typed into boxes: either separator is the decimal
// point, the last one when both appear.

#include "platform/vb/tecleado.h"

#include <gtest/gtest.h>

using namespace vb;

// ValTecleado gives the number at the start of the text, and EsNumeroTecleado tells whether the
// whole text was that number: "15B" reads as 15 but isn't complete. With both separators present
// the last is the decimal one, so "1.234,56" and "1,234.56" agree. One separator repeated ends the
// number at its second appearance ("1,2,3" is 1.2), and there are no exponents: "1e3" is 1.
TEST(VbTecleado, LeeElNumeroDelPrincipio) {
    const struct {
        const char* texto;
        double valor;
        bool completo;
    } casos[] = {
        {"", 0, false},          {"abc", 0, false},        {"10,5", 10.5, true},     {"10.5", 10.5, true},
        {"1.234,56", 1234.56, true}, {"1,234.56", 1234.56, true}, {"1.234.567,8", 1234567.8, true},
        {" 12 , 5 ", 12.5, true}, {"-3", -3, true},        {"+7", 7, true},          {"- 2,5", -2.5, true},
        {",5", 0.5, true},       {"5,", 5, true},          {",", 0, false},          {"-", 0, false},
        {"12,5 kg", 12.5, false}, {"15B", 15, false},      {"A12", 0, false},        {"1,2,3", 1.2, false},
        {"1.2.3", 1.2, false},   {"0012", 12, true},       {"12.3456", 12.3456, true}, {"1e3", 1, false},
    };
    for (const auto& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_DOUBLE_EQ(ValTecleado(t), c.valor) << '"' << c.texto << '"';
        EXPECT_EQ(EsNumeroTecleado(t), c.completo) << '"' << c.texto << '"';
    }
}

// Unlike ValTecleado, LeeTecleado refuses a text that is not wholly a number instead of keeping
// its start. It also refuses what is too large: 999999999999999 passes, one more does not. An
// empty or blank box is 0, which the optional keeps apart from a refusal.
TEST(VbTecleado, UnaCajaSoloTomaUnNumeroQueSuColumnaGuarda) {
    const struct {
        const char* texto;
        std::optional<double> valor;
    } casos[] = {
        {"", 0.0},        {"  ", 0.0},       {"2,5", 2.5},        {"1.234,56", 1234.56}, {"-3", -3.0},
        {"abc", {}},      {"1e20", {}},      {"7a", {}},          {"1,2,3", {}},         {",", {}},
        {"12345678901234567890", {}},        {"999999999999999", 999999999999999.0}, {"1000000000000000", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LeeTecleado(QString::fromUtf8(c.texto)), c.valor) << '"' << c.texto << '"';
    // The second argument is what an empty box yields, so nullopt makes the box compulsory.
    EXPECT_EQ(LeeTecleado(QString(), std::nullopt), std::nullopt) << "an empty box refused where one is needed";
    // A value outside the limits is refused, not moved to the nearest one; the upper limit itself
    // is allowed.
    EXPECT_EQ(LeeTecleadoEntre(QStringLiteral("150"), 0, 100), std::nullopt);
    EXPECT_EQ(LeeTecleadoEntre(QStringLiteral("-1"), 0, 100), std::nullopt);
    EXPECT_EQ(LeeTecleadoEntre(QStringLiteral("100"), 0, 100), 100.0);
    EXPECT_EQ(LeeTecleadoEntre(QStringLiteral("12,5"), 0, 100), 12.5);
}

// Whole numbers from 1 to 2147483647 only. The result is 64 bits wide, yet 2147483648 is already
// refused, and an empty text is a refusal here, not 0.
TEST(VbTecleado, ElNumeroDeDocumentoVaDe1AlMayorLong) {
    const struct {
        const char* texto;
        std::optional<qint64> numero;
    } casos[] = {
        {"7", 7},    {" 12 ", 12},        {"2147483647", 2147483647}, {"2147483648", {}}, {"5000000000", {}},
        {"0", {}},   {"-1", {}},          {"-5", {}},                 {"7a", {}},         {"7,5", {}},
        {"", {}},    {"abc", {}},         {"99999999999999999999", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LeeNumeroDocumento(QString::fromUtf8(c.texto)), c.numero) << '"' << c.texto << '"';
}

// The stored form uses a point whatever the regional separator, has no leading blank, and writes
// negative zero without its sign.
TEST(VbTecleado, UnNumeroComoSeGuardaEnTexto) {
    EXPECT_EQ(NumeroPlano(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(NumeroPlano(7), QStringLiteral("7"));
    EXPECT_EQ(NumeroPlano(-0.0), QStringLiteral("0"));
    EXPECT_EQ(NumeroPlano(1234.56), QStringLiteral("1234.56"));
}
