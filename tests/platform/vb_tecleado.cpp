// The reading of amounts typed into boxes: either separator is the decimal
// point, the last one when both appear.

#include "platform/vb/tecleado.h"

#include <gtest/gtest.h>

using namespace vb;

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
