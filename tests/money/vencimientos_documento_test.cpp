// Whether a stored document has maturities: by year, kind, series and
// number, the blank series matching Null too.

#include "tests/money/caja_prueba.h"

#include "money/caja/vencimientos_documento.h"

namespace {

class TieneVencimientos : public prueba::Caja {};

TEST_F(TieneVencimientos, PorAnoTipoSerieYNumero) {
    vencimiento(2025, 15, "Fact", QString("A"), "20250301");
    vencimiento(2025, 15, "Fact", QString("A"), "20250401", 0);
    vencimiento(2025, 20, "Fact", QVariant(), "19990101");  // Null series, long past, amount 10
    vencimiento(2025, 21, "Alb", QString(""), "20250101", 0);
    struct Caso {
        int ano;
        const char* kind;
        qint64 numero;
        const char* serie;
        bool tiene;
    } casos[] = {
        {2025, "Fact", 15, "A", true},
        {2025, "Fact", 15, "a", true},   // the series compares as the database compares text
        {2025, "Fact", 15, "", false},   // invoice 15 of the blank series is another document
        {2026, "Fact", 15, "A", false},  // another year's file
        {2025, "Alb", 15, "A", false},   // another kind
        {2025, "Compras", 15, "A", false},
        {2025, "Fact", 20, "", true},    // the blank series matches Null
        {2025, "Fact", 20, "B", false},
        {2025, "Alb", 21, "", true},     // amount 0 still counts
        {2019, "Fact", 15, "A", false},  // no file
    };
    for (const Caso& c : casos)
        EXPECT_EQ(deudas::Tiene_Vencimientos(c.ano, QString::fromUtf8(c.kind), c.numero, QString::fromUtf8(c.serie)),
                  c.tiene)
            << c.ano << ' ' << c.kind << ' ' << c.numero << " '" << c.serie << "'";
    EXPECT_FALSE(QFile::exists(prueba::ruta("2019.mdb")));
}

TEST_F(TieneVencimientos, UnFicheroSinLaTablaEsNo) {
    ejecuta(2025, QStringLiteral("DROP TABLE Vencimientos"), {});
    EXPECT_FALSE(deudas::Tiene_Vencimientos(2025, "Fact", 1, ""));
}

}  // namespace
