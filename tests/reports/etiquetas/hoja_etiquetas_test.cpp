// The sheet: where each label of a run goes, the checks of the sheet and
// the start, and the number of labels a quantity asks for.

#include "reports/etiquetas/hoja_etiquetas.h"

#include <gtest/gtest.h>

namespace {

using hojaEtiquetas::Celda;
using hojaEtiquetas::Hoja;

TEST(HojaEtiquetas, TresPorDos_DesdeFila1Columna2_SieteEtiquetas) {
    // Fields in order: rows, columns, top margin, side margin, label width, label height, the
    // lengths in mm.
    const Hoja h{2, 3, 10, 4, 70, 37};
    // The start is given counting from 1, but the cells come back counting from 0, so row 1,
    // column 2 begins at {0, 0, 1}. Five cells are left on the first sheet, and labels six and
    // seven go to the second.
    const std::vector<Celda> c = hojaEtiquetas::coloca(h, 1, 2, {7});
    const std::vector<std::tuple<int, int, int>> esperadas = {{0, 0, 1}, {0, 0, 2}, {0, 1, 0}, {0, 1, 1},
                                                              {0, 1, 2}, {1, 0, 0}, {1, 0, 1}};
    // Stops the test on a mismatch, as the loop indexes both vectors by the same i.
    ASSERT_EQ(c.size(), esperadas.size());
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(std::make_tuple(c[i].pagina, c[i].fila, c[i].columna), esperadas[i]) << i;
        // The page plays no part in the position: each sheet starts again from its margins.
        EXPECT_DOUBLE_EQ(c[i].x, 4 + c[i].columna * 70.0);
        EXPECT_DOUBLE_EQ(c[i].y, 10 + c[i].fila * 37.0);
    }
    EXPECT_EQ(hojaEtiquetas::paginas(c), 2);
    // Exactly one full sheet from the first cell: one page, none empty after it.
    EXPECT_EQ(hojaEtiquetas::paginas(hojaEtiquetas::coloca(h, 1, 1, {2, 4})), 1);
    // A quantity of 0 yields no cells, hence no pages.
    EXPECT_EQ(hojaEtiquetas::paginas(hojaEtiquetas::coloca(h, 1, 1, {0})), 0);
}

TEST(HojaEtiquetas, PasosConFracciones_SinDeriva) {
    const Hoja h{7, 3, 15.15, 7.25, 63.5, 38.1};
    // 7 × 3 = 21 labels fill the sheet, so the last one is at row 6, column 2, where an error in
    // the step would have added up most.
    const std::vector<Celda> c = hojaEtiquetas::coloca(h, 1, 1, {21});
    ASSERT_EQ(c.size(), 21u);
    EXPECT_NEAR(c.back().y, 15.15 + 6 * 38.1, 1e-9);  // 243.75, not 15.15 + 6 * 38
    EXPECT_NEAR(c.back().x, 7.25 + 2 * 63.5, 1e-9);
    // origen is the index of the quantity that asked for the label, not the label's own index.
    EXPECT_EQ(c[4].origen, 0);
}

TEST(HojaEtiquetas, Cantidades) {
    const struct {
        const char* texto;
        // Halves go to the even number: 2.5 gives 2 and 3.5 gives 4. Text without a number,
        // negatives and 99999 give 0.
        int n;
    } casos[] = {{"0", 0}, {"", 0}, {"abc", 0}, {"-1", 0}, {"2.5", 2}, {"3.5", 4}, {"2,5", 2}, {"3", 3}, {"99999", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(hojaEtiquetas::cantidad(QString::fromUtf8(c.texto)), c.n) << c.texto;
    // A row asking for none takes no cell; the next row goes on where it was.
    const std::vector<Celda> c = hojaEtiquetas::coloca({2, 3, 0, 0, 70, 37}, 1, 1, {1, 0, 2});
    ASSERT_EQ(c.size(), 3u);
    // The second label comes from index 2, since index 1 asked for none, and it takes the very
    // next column.
    EXPECT_EQ(c[1].origen, 2);
    EXPECT_EQ(c[1].columna, 1);
}

TEST(HojaEtiquetas, Comprobaciones) {
    // Fits with little to spare: 3 × 70 is exactly the paper's 210 mm, and 0.5 + 8 × 37 = 296.5 of
    // 297. A top margin of 5 makes it 301, the last case below.
    const Hoja a4{8, 3, 0.5, 0, 70, 37};
    const struct {
        Hoja hoja;
        int fila, columna;
        // Empty when the sheet and the start are accepted.
        const char* aviso;
    } casos[] = {
        {a4, 1, 1, ""},
        {a4, 8, 3, ""},
        {a4, 9, 1, "La fila de inicio ha de estar entre 1 y 8."},
        {a4, 0, 1, "La fila de inicio ha de estar entre 1 y 8."},
        {a4, 1, 4, "La columna de inicio ha de estar entre 1 y 3."},
        {{0, 3, 0, 0, 70, 37}, 1, 1, "El número de filas de la hoja ha de ser al menos 1."},
        {{8, 0, 0, 0, 70, 37}, 1, 1, "El número de columnas de la hoja ha de ser al menos 1."},
        {{8, 3, 0, 0, 0, 37}, 1, 1, "El ancho de la etiqueta ha de ser mayor que 0."},
        {{8, 3, 0, 0, 70, 0}, 1, 1, "El alto de la etiqueta ha de ser mayor que 0."},
        {{8, 3, 5, 0, 70, 37}, 1, 1,
         "Las etiquetas no caben en el papel: la hoja ocupa 210 × 301 mm y el papel mide 210 × 297 mm."},
    };
    for (const auto& c : casos)
        EXPECT_EQ(hojaEtiquetas::compruebaHoja(c.hoja, c.fila, c.columna, 210.0, 297.0), QString::fromUtf8(c.aviso))
            << c.aviso;
}

}  // namespace
