// The generic record locator's search: the statement it composes from a
// description, typed texts taken literally, the index it can use, and the
// literal form the benchmark prints.

#include "tests/core/localizador_prueba.h"

#include "platform/db/texto_es.h"

namespace {

using prueba::Localizador;

class LocalizadorBusca : public Localizador {
protected:
    void SetUp() override {
        Localizador::SetUp();
        // The rows differ in the points that the searches test: 4 and 5 tell a typed % from a
        // wildcard, 7 holds the Jet wildcards, and 8 has a code that contains TOR without starting
        // with it and a concept with two blanks together.
        anade({
            {1, "8410001", "TOR-0001", "Tornillo de 5 mm", "Ferrotec"},
            {2, "8410002", "TOR-0002", "Tornillo de 8 mm", "Iberherr"},
            {3, "8410003", "LAV-0001", "Lavadora PEÑA carga frontal", "Ferrotec"},
            {4, "8410004", "DES-0001", "Descuento 50% en montaje", "Tecnoluz"},
            {5, "8410005", "DES-0002", "Descuento 500 unidades", "Tecnoluz"},
            {6, "8410006", "ZAP-0001", "Zapata de O'Donnell", "Aquaflex"},
            {7, "8410007", "COM-0001", "Comodín *?#[x] raro", "Aquaflex"},
            {8, "XTOR-1", "TOR-9999", "Tuerca  doble", "Ferrotec"},
        });
    }
};

TEST_F(LocalizadorBusca, SinFiltros_TodasLasFilasEnElOrdenPedido) {
    // Ordered by concept: "Descuento 50%" comes before "Descuento 500" because % sorts before 0,
    // and the Tornillo rows before Tuerca.
    EXPECT_EQ(codigos({}), (QStringList{"8410007", "8410004", "8410005", "8410003", "8410001", "8410002",
                                        "XTOR-1", "8410006"}));
    EXPECT_EQ(codigos({}, QStringLiteral("CBarras")).first(), QStringLiteral("8410001"));
}

TEST_F(LocalizadorBusca, TextosTecleados_SonLiterales) {
    // textos follows the order of the boxes in descripcion(), so {"", "", "ferrotec"} fills only
    // the brand.
    struct Caso {
        const char* nombre;
        QStringList textos;
        QStringList esperados;
    };
    // As wildcards, "50%" would also find "Descuento 500" and "5_0" would match its 500; taken
    // literally they find one row and none. "841000" begins seven of the codes but equals none,
    // and no reference contains it. "TOR-000" is in two references but not in TOR-9999.
    const Caso casos[] = {
        {"un apóstrofo", {"o'donnell"}, {"8410006"}},
        {"eñe en otro caso", {"peña"}, {"8410003"}},
        {"el % tecleado es un %", {"50%"}, {"8410004"}},
        {"el _ tecleado es un _", {"5_0"}, {}},
        {"comodines de Jet", {"*?#[x]"}, {"8410007"}},
        {"un asterisco solo", {"*"}, {"8410007"}},
        {"blancos: se buscan tal cual", {"  "}, {"XTOR-1"}},
        {"marca", {"", "", "ferrotec"}, {"8410003", "8410001", "XTOR-1"}},
        {"dos filtros a la vez", {"tornillo", "", "iberherr"}, {"8410002"}},
        {"código exacto, sin caso", {"", "xtor-1"}, {"XTOR-1"}},
        {"parte de un código: sólo por la referencia", {"", "841000"}, {}},
        {"la referencia contiene", {"", "TOR-000"}, {"8410001", "8410002"}},
        {"prefijo del código", {"", "", "", "xto"}, {"XTOR-1"}},
        {"prefijo que no empieza", {"", "", "", "TOR"}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(codigos(c.textos), c.esperados) << c.nombre;
}

TEST_F(LocalizadorBusca, CodigoExactoYPrefijo_ConElIndiceDeLaClave) {
    EXPECT_EQ(codigos({"", "xtor-1"}), QStringList{"XTOR-1"});
    EXPECT_EQ(codigos({"", "", "", "xto"}), QStringList{"XTOR-1"});
    EXPECT_EQ(codigos({"", "", "", "TOR"}), QStringList{});

    const localizador::Descripcion d = prueba::Localizador::descripcion();
    // A prefix is composed as a range on CBarras_clave, from 'xto' up to an excluded upper bound,
    // and an index can serve a range. The query plan has to name ix_Arts_CBarras.
    localizador::Sentencia s;
    ASSERT_TRUE(localizador::componeSentencia(d, {d.columnas, {"", "", "", "xto"}, "CBarras"}, &s).ok);
    db::Base v = ventas();
    QStringList plan;
    // The bound values go along with the EXPLAIN, so the plan is asked for the statement exactly
    // as it was composed.
    for (const db::Fila& f : v.consulta(QStringLiteral("EXPLAIN QUERY PLAN ") + s.sql, s.valores))
        plan.append(f.texto(QStringLiteral("detail")));
    EXPECT_TRUE(plan.join(u'|').contains(QStringLiteral("ix_Arts_CBarras"))) << plan.join(u'|').toStdString();
    // The key column: the sqlite3 shell runs the same statement.
    EXPECT_TRUE(s.conLiterales().contains(QStringLiteral("WHERE \"CBarras_clave\" >= 'xto' AND \"CBarras_clave\" < '")));
}

TEST_F(LocalizadorBusca, Sentencia_ConValoresLigadosYSuFormaLiteral) {
    const localizador::Descripcion d = descripcion();
    localizador::Sentencia s;
    // The two empty boxes add no condition. The code box adds two, in brackets, so that its OR
    // does not mix with the AND before it.
    ASSERT_TRUE(localizador::componeSentencia(d, {d.columnas, {"o'donnell", "A1", "", ""}, "Concepto"}, &s).ok);
    EXPECT_EQ(s.sql, QStringLiteral("SELECT \"CInt\", \"CBarras\", \"Concepto\", \"Existencias\" FROM \"Arts\" WHERE "
                                    "\"Concepto\" LIKE ? ESCAPE '\\' AND (\"CBarras\" = ? OR "
                                    "\"Referencia\" LIKE ? ESCAPE '\\') ORDER BY \"Concepto\""));
    // One value per question mark, in the same order. The typed A1 appears twice: as it is for the
    // exact code and between % signs for the reference.
    EXPECT_EQ(s.valores, (db::Parametros{"%o'donnell%", "A1", "%A1%"}));
    // Here the apostrophe is doubled, which keeps it inside the SQL literal; the bound value above
    // has it once.
    EXPECT_EQ(s.conLiterales(),
              QStringLiteral("SELECT \"CInt\", \"CBarras\", \"Concepto\", \"Existencias\" FROM \"Arts\" WHERE "
                             "\"Concepto\" LIKE '%o''donnell%' ESCAPE '\\' AND (\"CBarras\" = 'A1' OR "
                             "\"Referencia\" LIKE '%A1%' ESCAPE '\\') ORDER BY \"Concepto\""));
    // The literal form runs and finds what the bound one finds.
    db::Base v = ventas();
    EXPECT_EQ(v.consulta(s.conLiterales()).size(), v.consulta(s.sql, s.valores).size());
    // No article has A1 in its code or reference, so both counts above are 0. Without that box the
    // search must find exactly one row, the one of O'Donnell.
    ASSERT_TRUE(localizador::componeSentencia(d, {d.columnas, {"o'donnell"}, "Concepto"}, &s).ok);
    EXPECT_EQ(v.consulta(s.conLiterales()).size(), 1);
}

TEST_F(LocalizadorBusca, OrdenOColumnaAjenos_NoSeComponen) {
    const localizador::Descripcion d = descripcion();
    localizador::Sentencia s;
    // An order or a column is accepted only if the description has it. Names cannot be bound as
    // values, so other text has to be refused before it becomes part of the statement.
    EXPECT_FALSE(localizador::componeSentencia(d, {d.columnas, {}, QString()}, &s).ok);  // no order yet
    EXPECT_FALSE(localizador::componeSentencia(d, {d.columnas, {}, "Concepto; DROP TABLE Arts"}, &s).ok);
    EXPECT_FALSE(localizador::componeSentencia(d, {{{"PUCMon1"}}, {}, "Concepto"}, &s).ok);
    db::Base v = ventas();
    localizador::Tabla t;
    // busca reports the same refusal and leaves the table without rows. The count of 8 shows that
    // Arts is untouched.
    EXPECT_FALSE(localizador::busca(v, d, {d.columnas, {}, QString()}, &t).ok);
    EXPECT_EQ(t.filas(), 0);
    EXPECT_EQ(prueba::cuenta(v, QStringLiteral("Arts")), 8);
}

TEST_F(LocalizadorBusca, Celdas_ComoLasGuardaLaBase) {
    const localizador::Descripcion d = descripcion();
    db::Base v = ventas();
    // Gives one of the two Tornillo rows a Null, so the same result has a number and a Null in the
    // last column.
    ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET Existencias = NULL WHERE CInt = 2")));
    localizador::Tabla t;
    ASSERT_TRUE(localizador::busca(v, d, {d.columnas, {"tornillo"}, "Concepto"}, &t).ok);
    ASSERT_EQ(t.filas(), 2);
    // The names are those of the fields, CBarras and not its heading "Código".
    EXPECT_EQ(t.nombres, (QStringList{"CInt", "CBarras", "Concepto", "Existencias"}));
    EXPECT_EQ(t.celda(0, 0), QStringLiteral("1"));
    // 1 x 1.5, written with a decimal comma.
    EXPECT_EQ(t.celda(0, 3), QStringLiteral("1,5"));  // a number as the runtime writes it
    EXPECT_EQ(t.celda(1, 3), QString());             // Null
}

// The rows are sorted in our code where the order's column is among those
// read: the order is the database's own ORDER BY of the same rows, texts
// equal but for case (and an accented capital) kept in the table's order,
// Null first and a blob last. The database may read the rows from an index
// that holds every column asked for, in that index's order: the table's
// order among equals is asked of it by rowid.
TEST_F(LocalizadorBusca, Orden_ElDeLaBaseConLosIgualesEnSuSitio) {
    // Mostly pairs that differ only in case or accent, such as "ávila", "ÁVILA" and "AVILA", plus
    // an empty text, an empty code and signs outside plain ASCII. They make ties in both orders.
    anade({
        {11, "a11", "", "TORNILLO DE 5 MM", "Ferrotec"},
        {12, "A11", "", "tornillo de 5 mm", "Ferrotec"},
        {13, "Á11", "", "ávila", "Ferrotec"},
        {14, "á11", "", "ÁVILA", "Iberherr"},
        {15, "N11", "", "Ñu", "Ferrotec"},
        {16, "", "", "nu", "Ferrotec"},
        {17, "Z", "", "", "Ferrotec"},
        {18, "ñ1", "", "nz", "Ferrotec"},
        {19, "Ñ", "", "Ñ", "Ferrotec"},
        {20, "n", "", "AVILA", "Ferrotec"},
        {21, "€1", "", "€uro Straße", "Ferrotec"},
        {22, "e1", "", "euro", "Ferrotec"},
        {23, "º", "", "Nº 5 ¿sí?", "Ferrotec"},
        {24, "N", "", "nº 5 ¿SÍ?", "Ferrotec"},
    });
    db::Base v = ventas();
    ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET Concepto = NULL, CBarras = NULL WHERE CInt IN (2, 6)")));
    // x'41' is a blob holding the byte of the letter A. It is stored as a blob and not as text, so
    // it sorts after all texts.
    ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET Concepto = x'41', CBarras = x'41' WHERE CInt = 7")));
    const localizador::Descripcion d = descripcion();
    // Rows are compared by CInt in cell 0, since concepts and codes can be Null or equal but for
    // case here and would not tell the rows apart.
    const auto claves = [](const localizador::Tabla& t) {
        QStringList c;
        for (int f = 0; f < t.filas(); ++f)
            c.append(t.celda(f, 0));
        return c;
    };
    // Both orders, both directions, with and without a brand filter: eight searches.
    for (const char* orden : {"Concepto", "CBarras"})
        for (const bool descendente : {false, true})
            for (const QStringList& textos : {QStringList{}, QStringList{"", "", "ferrotec"}}) {
                localizador::Busqueda b{d.columnas, textos, QString::fromLatin1(orden)};
                b.descendente = descendente;
                localizador::Sentencia s;
                ASSERT_TRUE(localizador::componeSentencia(d, b, &s).ok);
                QStringList esperadas;
                // The composed statement ends with its ORDER BY, so appending rowid adds a last
                // sort key. It stays ascending in a descending search too: equal texts keep the
                // table's order in both directions.
                ASSERT_TRUE(v.paraCada(s.sql + QStringLiteral(", rowid"), s.valores,
                                       [&](const db::Cursor& c) { esperadas.append(c.texto(0)); }));
                localizador::Tabla t;
                ASSERT_TRUE(localizador::busca(v, d, b, &t).ok);
                EXPECT_EQ(claves(t), esperadas) << orden << (descendente ? " DESC " : " ") << textos.join(u'|').toStdString();
                // Two empty lists would compare equal, so a result with enough rows to have an
                // order is required.
                EXPECT_GT(t.filas(), 2);
            }
}

// A name written in a Latin letter beyond Latin-1 stands beside its base
// letter, ascending and descending, and a box's text finds it.
TEST_F(LocalizadorBusca, LetrasFueraDeLatin1_JuntoASuLetraBase) {
    // Removes the fixture's eight articles, so the lists below are complete and the numbers from 1
    // can be used again.
    ASSERT_TRUE(ventas().ejecuta(QStringLiteral("DELETE FROM Arts")));
    anade({
        {1, "Z1", "", "Zapata", "Ferrotec"},
        {2, "S1", "", "Şahin", "Ferrotec"},
        {3, "L1", "", "Łukasz", "Ferrotec"},
        {4, "S2", "", "Sanz", "Iberherr"},
        {5, "L2", "", "Lyon", "Ferrotec"},
        {6, "L3", "", "Lucas", "Ferrotec"},
    });
    // Lucas, Łukasz, Lyon, Şahin, Sanz, Zapata: Ł takes its place as an L, between "Luc" and "Ly",
    // and Ş as an S, so Şahin comes before Sanz.
    const QStringList ascendente = {"L3", "L1", "L2", "S1", "S2", "Z1"};
    EXPECT_EQ(codigos({}), ascendente);
    // The same order without S2, the only row of another brand.
    EXPECT_EQ(codigos({"", "", "ferrotec"}), (QStringList{"L3", "L1", "L2", "S1", "Z1"}));
    const localizador::Descripcion d = descripcion();
    localizador::Busqueda b{d.columnas, {}, QStringLiteral("Concepto")};
    b.descendente = true;
    db::Base v = ventas();
    localizador::Tabla t;
    ASSERT_TRUE(localizador::busca(v, d, b, &t).ok);
    QStringList descendente;
    for (int f = 0; f < t.filas(); ++f)
        descendente.append(t.celda(f, 1));
    // The exact reverse of the ascending list, as no two concepts are equal.
    EXPECT_EQ(descendente, (QStringList{"Z1", "S2", "S1", "L2", "L1", "L3"}));
    EXPECT_EQ(codigos({"ŁUK"}), QStringList{"L1"});
}

TEST(LocalizadorLineasFiltro, LasCajasLlenasEnSuOrden) {
    // A plain TEST without the fixture: lineasFiltro works on the description and the texts alone
    // and needs no base.
    const localizador::Descripcion d = prueba::Localizador::descripcion();
    const QList<localizador::LineaFiltro> l = localizador::lineasFiltro(d, {"tornillo", "", "Ferrotec"});
    // The empty code box gives no line, so the brand is the second line although it is the third
    // box.
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].etiqueta, QStringLiteral("Concepto: "));
    EXPECT_EQ(l[0].valor, QStringLiteral("tornillo"));
    EXPECT_EQ(l[1].etiqueta, QStringLiteral("Marca: "));
    EXPECT_TRUE(localizador::lineasFiltro(d, {}).isEmpty());
}

TEST(LocalizadorLineasFiltro, UnaCajaSinTextoDeListadoNoDaLinea) {
    localizador::Descripcion d = prueba::Localizador::descripcion();
    // Box 1 is the code box. It still filters, but with no text for the listing it gives no line
    // even when filled.
    d.filtros[1].textoListado.clear();
    const QList<localizador::LineaFiltro> l = localizador::lineasFiltro(d, {"tornillo", "A1", "Ferrotec", "84"});
    // Four boxes are filled and three lines come out; the others keep their order.
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].etiqueta, QStringLiteral("Concepto: "));
    EXPECT_EQ(l[1].etiqueta, QStringLiteral("Marca: "));
    EXPECT_EQ(l[1].valor, QStringLiteral("Ferrotec"));
    EXPECT_EQ(l[2].etiqueta, QStringLiteral("Prefijo: "));
    // With only that box filled, no line is left.
    EXPECT_TRUE(localizador::lineasFiltro(d, {"", "A1"}).isEmpty());
}

}  // namespace
