// The small conversions of the shared module, as one table of cases.

#include "core/basico/conversiones.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Number cases: a float is written with the digits a float can hold, so 0.1f gives 0.1 and not the
// longer value it has as a double, while 1234567.89f rounds to 1234568. Date cases: the text is
// cut by position as year, month and day, and a part that is absent stays empty, so 201702 gives
// /02/2017.
TEST(Conversiones, CasosDeTexto) {
    // Calls of different shapes share one table because each sits in a lambda without arguments.
    // The label is there only to name the case when it fails.
    struct Caso {
        const char* que;
        std::function<QString()> calcula;
        const char* esperado;
    };
    using namespace Basico;
    // Hour cases: hour and minute are judged apart, so 25:70 gives 0000 but 23:70 keeps its hour
    // as 2300. Fractions are rounded, 9.6:5.4 giving 1005, and a text without a colon gives 0000.
    // Fill cases: the fill is added once per missing character, whatever its length, so 12 filled
    // to 4 with ab becomes abab12, six characters long.
    const Caso casos[] = {
        {"Numero_SQL 12.5", [] { return Numero_SQL(12.5); }, "12.5"},
        {"Numero_SQL 7", [] { return Numero_SQL(7); }, "7"},
        {"Numero_SQL -0.25", [] { return Numero_SQL(-0.25); }, "-0.25"},
        {"Numero_SQL float 0.1", [] { return Numero_SQL(0.1f); }, "0.1"},
        {"Numero_SQL float keeps 7 digits", [] { return Numero_SQL(1234567.89f); }, "1234568"},
        {"Numero_SQL double keeps cents", [] { return Numero_SQL(1234567.89); }, "1234567.89"},
        {"Numero_SQL large", [] { return Numero_SQL(1e20); }, "1E+20"},
        {"Fecha_Con_Barras", [] { return Fecha_Con_Barras(QStringLiteral("20170206")); }, "06/02/2017"},
        {"Fecha_Con_Barras empty", [] { return Fecha_Con_Barras(QString()); }, "//"},
        {"Fecha_Con_Barras short", [] { return Fecha_Con_Barras(QStringLiteral("201702")); }, "/02/2017"},
        {"Une_Hora", [] { return Une_Hora(QStringLiteral("0930")); }, "09:30"},
        {"Une_Hora empty", [] { return Une_Hora(QString()); }, ":"},
        {"Normaliza_Hora 9:5", [] { return Normaliza_Hora(QStringLiteral("9:5")); }, "0905"},
        {"Normaliza_Hora 12:30", [] { return Normaliza_Hora(QStringLiteral("12:30")); }, "1230"},
        {"Normaliza_Hora 25:70", [] { return Normaliza_Hora(QStringLiteral("25:70")); }, "0000"},
        {"Normaliza_Hora 23:70", [] { return Normaliza_Hora(QStringLiteral("23:70")); }, "2300"},
        {"Normaliza_Hora no colon", [] { return Normaliza_Hora(QStringLiteral("1230")); }, "0000"},
        {"Normaliza_Hora :30", [] { return Normaliza_Hora(QStringLiteral(":30")); }, "0030"},
        {"Normaliza_Hora words", [] { return Normaliza_Hora(QStringLiteral("las:diez")); }, "0000"},
        {"Normaliza_Hora fraction", [] { return Normaliza_Hora(QStringLiteral("9.6:5.4")); }, "1005"},
        {"Normaliza_Hora negative", [] { return Normaliza_Hora(QStringLiteral("-3:15")); }, "0015"},
        {"Rellena_Texto left", [] { return Rellena_Texto(QStringLiteral("12"), QStringLiteral("0"), 4, true); }, "0012"},
        {"Rellena_Texto right", [] { return Rellena_Texto(QStringLiteral("12"), QStringLiteral("0"), 4, false); }, "1200"},
        {"Rellena_Texto long enough",
         [] { return Rellena_Texto(QStringLiteral("12345"), QStringLiteral("0"), 4, true); }, "12345"},
        {"Rellena_Texto two-char fill",
         [] { return Rellena_Texto(QStringLiteral("12"), QStringLiteral("ab"), 4, true); }, "abab12"},
        {"Quita_Espacios", [] { return Quita_Espacios(QStringLiteral(" Logo empresa .bmp")); }, "Logoempresa.bmp"},
        {"Quita_Espacios only spaces", [] { return Quita_Espacios(QStringLiteral("   ")); }, ""},
        {"Quita_Espacios keeps tabs", [] { return Quita_Espacios(QStringLiteral("a\t b")); }, "a\tb"},
        {"Codifica_SQL bare LF", [] { return Codifica_SQL(QStringLiteral("uno\ndos")); }, "uno\r\ndos"},
        {"Codifica_SQL CR LF kept", [] { return Codifica_SQL(QStringLiteral("uno\r\ndos\r\n")); }, "uno\r\ndos\r\n"},
        {"Codifica_SQL leading LF and quotes", [] { return Codifica_SQL(QStringLiteral("\nO'Hara")); }, "\r\nO'Hara"},
    };
    // A case that fails is reported and the loop goes on, so one run shows all the wrong ones.
    for (const Caso& c : casos)
        EXPECT_EQ(c.calcula(), QString::fromUtf8(c.esperado)) << c.que;
}

// The padded text is both returned and left in the variable passed in. A caller that still needs
// the short code has to keep its own copy.
TEST(Conversiones, RellenaTexto_DejaElResultadoEnLaVariable) {
    QString codigo = QStringLiteral("7");
    EXPECT_EQ(Basico::Rellena_Texto(codigo, QStringLiteral("0"), 4, true), QStringLiteral("0007"));
    EXPECT_EQ(codigo, QStringLiteral("0007"));
}

}  // namespace
