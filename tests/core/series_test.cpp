/*
 * Runs Basico::Actualiza_Series against small databases made in the test's own folder and checks
 * what it leaves in them. Each test starts from a Ventas.mdb with two counters, lets the step run,
 * then opens the databases again to read series, counters and column types. The step covers two
 * places: the Series table with the counters in Ventas.mdb, and the document tables of the year
 * databases. It has to be repeatable, so a second run must neither add a row nor undo a later
 * choice.
 */
#include "tests/core/datos_prueba.h"

#include "core/datos/paso_series.h"

namespace {

using prueba::CarpetaDatos;

class Series : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        // The fixed day sets the upper limit for year databases: with 2026 as the current year,
        // 2027.mdb counts as a future one.
        Basico::fijaHoy(QDate(2026, 6, 1));
        prueba::creaBase(QStringLiteral("Ventas.mdb"), esquema::ventasBase());
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        for (const char* k : {"Fact", "Alb"})
            EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Contador) VALUES (?, 3)"),
                      {QString::fromUtf8(k)}));
    }
};

TEST_F(Series, PrimeraVez_SerieEnBlancoYContadoresEnElla) {
    Basico::Actualiza_Series();
    // The second run must change nothing: one row in Series is still expected below.
    Basico::Actualiza_Series();
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    const db::Filas s = v.consulta(QStringLiteral("SELECT Serie, Defecto, Imprimir FROM Series"));
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].texto(QStringLiteral("Serie")), QString());
    // The blank series is an empty text and not NULL, so a comparison with '' finds it.
    EXPECT_FALSE(s[0].esNulo(QStringLiteral("Serie")));
    EXPECT_EQ(s[0].entero(QStringLiteral("Defecto")), 1);
    EXPECT_EQ(s[0].entero(QStringLiteral("Imprimir")), 1);
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT Serie FROM Contadores")), (QStringList{"", ""}));

    // A counter of another series added later keeps it at the next run.
    EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Contador, Serie) VALUES ('Fact', 1, 'B')")));
    Basico::Actualiza_Series();
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT Serie FROM Contadores ORDER BY rowid")),
              (QStringList{"", "", "B"}));
    EXPECT_EQ(prueba::cuenta(v, QStringLiteral("Series")), 1);
}

// While Series exists a counter keeps its 'B', as the test above shows; once the table is gone,
// the step starts afresh and every counter goes back to the blank series.
TEST_F(Series, SeriesBorradaAMano_SeRehaceConLaSerieEnBlanco) {
    Basico::Actualiza_Series();
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    EXPECT_TRUE(v.ejecuta(QStringLiteral("UPDATE Contadores SET Serie = 'B'")));
    EXPECT_TRUE(v.ejecuta(QStringLiteral("DROP TABLE Series")));
    Basico::Actualiza_Series();
    EXPECT_EQ(prueba::cuenta(v, QStringLiteral("Series")), 1);
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT Serie FROM Contadores")), (QStringList{"", ""}));
}

TEST_F(Series, BasesDeAno_SerieEnCadaTablaDeDocumentos) {
    prueba::creaBase(QStringLiteral("2003.mdb"), esquema::anoAntiguo());
    prueba::creaBase(QStringLiteral("2004.mdb"), esquema::anoActual());
    prueba::creaBase(QStringLiteral("1999.mdb"), esquema::anoAntiguo());
    prueba::creaBase(QStringLiteral("2027.mdb"), esquema::anoAntiguo());
    {
        // Rows that exist before the column does: the step must fill them with a blank and not
        // leave NULL.
        db::Base b = prueba::abre(QStringLiteral("2003.mdb"));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralFact (Numero) VALUES (1)")));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO DetFact (Numero) VALUES (1)")));
    }
    Basico::Actualiza_Series();

    db::Base viejo = prueba::abre(QStringLiteral("2003.mdb"));
    for (const char* t : {"GralFact", "DetReps", "ObraCompras"})
        EXPECT_EQ(prueba::tipoColumna(viejo, QString::fromUtf8(t), QStringLiteral("Serie")),
                  QStringLiteral("VARCHAR(30)"))
            << t;
    EXPECT_EQ(prueba::textos(viejo, QStringLiteral("SELECT Serie FROM GralFact")), QStringList{""});
    EXPECT_EQ(prueba::textos(viejo, QStringLiteral("SELECT Serie FROM DetFact")), QStringList{""});
    // A table the database lacks is not made by the series step.
    EXPECT_FALSE(viejo.existeTabla(QStringLiteral("GralPed")));

    // 2004.mdb comes from the current schema and still shows 50 characters, where the column added
    // to 2003.mdb has 30.
    db::Base actual = prueba::abre(QStringLiteral("2004.mdb"));
    EXPECT_EQ(prueba::tipoColumna(actual, QStringLiteral("GralFact"), QStringLiteral("Serie")),
              QStringLiteral("VARCHAR(50)"));

    // One year before the accepted range and one after the fixed day: both files stay without the
    // column.
    for (const char* f : {"1999.mdb", "2027.mdb"}) {
        db::Base fuera = prueba::abre(QString::fromUtf8(f));
        EXPECT_FALSE(prueba::tieneColumna(fuera, QStringLiteral("GralFact"), QStringLiteral("Serie"))) << f;
    }
}

}  // namespace
