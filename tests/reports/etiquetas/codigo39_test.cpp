// Code 39: what a text encodes to, what it refuses, and the widths.

#include "reports/etiquetas/codigo39.h"
#include "reports/etiquetas/impresion_etiquetas.h"

#include <gtest/gtest.h>
#include <QSet>

namespace {

// The modules of one character in the old table's notation: each symbol
// starts with a narrow white module; "1" adds a narrow bar, "2" a wide one.
std::vector<bool> deSimbolos(const char* s) {
    std::vector<bool> m;
    for (const char* p = s; *p; ++p) {
        m.push_back(false);
        if (*p == '1')
            m.push_back(true);
        else if (*p == '2') {
            m.push_back(true);
            m.push_back(true);
        }
    }
    return m;
}

std::vector<bool> modulosDe(QChar c) {
    std::vector<bool> m{false};
    const std::vector<int> e = codigo39::elementos(c);
    for (size_t i = 0; i < e.size(); ++i)
        for (int k = 0; k < e[i]; ++k)
            m.push_back(i % 2 == 0);
    return m;
}

TEST(Codigo39, Rechazos_TextoVacioYCaracteresFuera) {
    const struct {
        const char* texto;
        const char* rechazados;
    } casos[] = {{"", ""}, {"A*B", "*"}, {"1Ñ2", "Ñ"}, {"AB*C", "*"}, {"a#b@#", "#@"}};
    for (const auto& c : casos) {
        const codigo39::Codigo r = codigo39::codifica(QString::fromUtf8(c.texto));
        EXPECT_FALSE(r.valido()) << c.texto;
        EXPECT_TRUE(r.modulos.empty()) << c.texto;
        EXPECT_EQ(r.rechazados, QString::fromUtf8(c.rechazados)) << c.texto;
    }
}

TEST(Codigo39, MinusculasComoMayusculas_YAnchoDe13nMas28) {
    const codigo39::Codigo r = codigo39::codifica(QStringLiteral("abc-12"));
    ASSERT_TRUE(r.valido());
    EXPECT_EQ(r.texto, QStringLiteral("ABC-12"));
    EXPECT_EQ(r.modulos, codigo39::codifica(QStringLiteral("ABC-12")).modulos);
    EXPECT_EQ(int(r.modulos.size()), 13 * 6 + 28);
    // 123 at one pixel per module: 67 pixels.
    EXPECT_EQ(codigo39::codifica(QStringLiteral("123")).modulos.size(), 67u);
    // Start, characters, stop; quiet modules at both ends.
    std::vector<bool> esperado = deSimbolos("1 1221");
    for (QChar c : QStringLiteral("ABC-12")) {
        const std::vector<bool> m = modulosDe(c);
        esperado.insert(esperado.end(), m.begin(), m.end());
    }
    const std::vector<bool> fin = deSimbolos("1 1221");
    esperado.insert(esperado.end(), fin.begin(), fin.end());
    esperado.push_back(false);
    esperado.push_back(false);
    EXPECT_EQ(r.modulos, esperado);
}

TEST(Codigo39, LosCuarentaYTresPatrones) {
    // The patterns the old table wrote out, against ours.
    const struct {
        char c;
        const char* simbolos;
    } conocidos[] = {{'0', "11 221"}, {'A', "211 12"}, {' ', "1 2121"}, {'-', "1 1122"}, {'.', "2 1121"},
                     {'$', "1 1 1 11"}, {'%', "11 1 1 1"}, {'+', "1 11 1 1"}, {'/', "1 1 11 1"}};
    for (const auto& k : conocidos)
        EXPECT_EQ(modulosDe(QLatin1Char(k.c)), deSimbolos(k.simbolos)) << k.c;
    // Every one: nine elements, three of them wide, 13 modules with its gap,
    // all different from one another and from the start/stop symbol.
    const QString todos = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%");
    ASSERT_EQ(todos.size(), 43);
    QSet<QString> vistos{QStringLiteral("NWNNWNWNN")};
    for (QChar c : todos) {
        const std::vector<int> e = codigo39::elementos(c);
        ASSERT_EQ(e.size(), 9u) << QString(c).toStdString();
        QString forma;
        int anchos = 0;
        for (int x : e) {
            forma += x == 2 ? u'W' : u'N';
            anchos += x == 2;
        }
        EXPECT_EQ(anchos, 3) << QString(c).toStdString();
        EXPECT_EQ(modulosDe(c).size(), 13u);
        EXPECT_FALSE(vistos.contains(forma)) << QString(c).toStdString();
        vistos.insert(forma);
    }
    EXPECT_TRUE(codigo39::elementos(QLatin1Char('*')).empty());
}

TEST(Codigo39, BarraEstrecha_PuntosEnterosDeLaSalida) {
    const struct {
        double ancho;  // mm
        int caracteres;
        double ppp;
        double puntos;  // narrow bar in dots
    } casos[] = {
        {45, 13, 300, 2},     // 531 dots over 197 modules
        {33.36, 13, 300, 2},  // 394 dots: just two
        {33.3, 13, 300, 1},   // 393 dots: one, too narrow
        {45, 13, 600, 5},     // 1062 over 197
        {0, 3, 300, 0},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(impresionEtiquetas::anchoEstrecho(c.ancho, c.caracteres, c.ppp), c.puntos / c.ppp * 25.4, 1e-9)
            << c.ancho << " " << c.ppp;
    EXPECT_NEAR(impresionEtiquetas::kEstrechoMinimo, 0.1693, 1e-4);
}

}  // namespace
