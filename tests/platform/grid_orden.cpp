// Rejilla: sorting the rows below the fixed ones.

#include "platform/grid/rejilla.h"

#include <gtest/gtest.h>

namespace {

// Checks the row sort of the grid, both through ordena, which is given its column, and through
// Sort, which takes its keys from Col to ColSel. Row 0 is a fixed title that must stay put. llena
// numbers the rows it adds in column 0 from 1, so after a sort that column shows where a row came
// from, and columna reads a column back for comparison.
struct RejillaOrden : ::testing::Test {
    Rejilla r;
    void SetUp() override {
        r.setCols(3);
        r.setRows(1);
        r.setTextMatrix(0, 1, QStringLiteral("Valor"));
    }
    void llena(const QStringList& valores) {
        for (int i = 0; i < valores.size(); ++i)
            r.AddItem(QStringLiteral("%1\t%2\tfila %1").arg(i + 1).arg(valores[i]));
    }
    QStringList columna(int c) const {
        QStringList t;
        for (int f = 1; f < r.Rows(); ++f)
            t << r.TextMatrix(f, c);
        return t;
    }
};

TEST_F(RejillaOrden, NumericoYTexto_OrdenanDistinto) {
    const QStringList valores = {"10", "9", "100", "1.234,56", "999,99"};
    // As numbers, 1.234,56 is 1234.56 and comes last when ascending; as text, characters decide,
    // so 100 comes before 9.
    struct Caso {
        int orden;
        QStringList esperado;
    } casos[] = {
        {Rejilla::NumericoAscendente, {"9", "10", "100", "999,99", "1.234,56"}},
        {Rejilla::NumericoDescendente, {"1.234,56", "999,99", "100", "10", "9"}},
        {Rejilla::GenericoAscendente, {"9", "10", "100", "999,99", "1.234,56"}},
        {Rejilla::TextoAscendente, {"1.234,56", "10", "100", "9", "999,99"}},
        {Rejilla::TextoDescendente, {"999,99", "9", "100", "10", "1.234,56"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        // Drops the rows sorted by the previous case, leaving the title, so each case starts from
        // the same order.
        r.setRows(1);
        llena(valores);
        ASSERT_TRUE(r.ordena(1, c.orden));
        EXPECT_EQ(columna(1), c.esperado);
    }
}

TEST_F(RejillaOrden, FilasEnteras_SeMuevenConSusColores) {
    llena({"b", "c", "a"});
    r.setRow(2);  // "c"
    r.setCol(2);
    r.setCellBackColor(255);
    // Needed because Sort takes its key from the current column: left at 2, it would sort by the
    // fila texts, already in order.
    r.setCol(1);
    ASSERT_TRUE(r.Sort(Rejilla::TextoAscendente));  // by Col..ColSel = column 1
    EXPECT_EQ(columna(1), QStringList({"a", "b", "c"}));
    EXPECT_EQ(columna(0), QStringList({"3", "1", "2"}));
    EXPECT_EQ(columna(2), QStringList({"fila 3", "fila 1", "fila 2"}));
    EXPECT_EQ(r.TextMatrix(0, 1), QStringLiteral("Valor"));  // titles stay
    r.setRow(3);
    r.setCol(2);
    EXPECT_EQ(r.CellBackColor(), 255u);
}

TEST_F(RejillaOrden, Textos_EnOrdenEspanolYSinMayusculasEsEstable) {
    llena({"oso", "ñu", "Burgos", "nube", "Ávila", "Alba"});
    r.ordena(1, Rejilla::SinMayusculasAscendente);
    EXPECT_EQ(columna(1), QStringList({"Alba", "Ávila", "Burgos", "nube", "ñu", "oso"}));

    r.setRows(1);
    llena({"b", "A", "a", "B"});
    r.ordena(1, Rejilla::SinMayusculasAscendente);
    EXPECT_EQ(columna(1), QStringList({"A", "a", "b", "B"}));  // equal ones keep their order
}

TEST_F(RejillaOrden, Generico_NumerosAntesQueTextosYNumericoTextosPrimero) {
    llena({"pera", "20", "", "3"});
    r.ordena(1, Rejilla::GenericoAscendente);
    EXPECT_EQ(columna(1), QStringList({"3", "20", "", "pera"}));
    // Starts from the order just reached, where the empty text is already ahead of pera.
    r.ordena(1, Rejilla::NumericoAscendente);
    EXPECT_EQ(columna(1), QStringList({"", "pera", "3", "20"}));
}

TEST_F(RejillaOrden, VariasColumnas_DeColAColSel) {
    r.setRows(1);
    for (const char* t : {"1\tB\t2", "2\tA\t9", "3\tB\t1", "4\tA\t3"})
        r.AddItem(QString::fromUtf8(t));
    r.setCol(2);
    // A block stretched backwards still gives its keys from left to right: the A rows come first,
    // ordered 3 then 9, which are rows 4 and 2.
    r.setColSel(1);  // keys: column 1, then column 2
    ASSERT_TRUE(r.Sort(Rejilla::GenericoAscendente));
    EXPECT_EQ(columna(0), QStringList({"4", "2", "3", "1"}));
    EXPECT_FALSE(r.Sort(0));
    EXPECT_FALSE(r.ordena(5, Rejilla::TextoAscendente));
}

}  // namespace
