// Rejilla: colours, fonts, alignment, and reading cell texts as numbers.

#include "platform/grid/colores_vb.h"
#include "platform/grid/numeros_rejilla.h"
#include "platform/grid/rejilla.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Checks how the grid turns colours, fonts, alignment and cell texts into what is drawn and read
// back. The shared fixture gives each of its tests a fresh 4 by 4 grid with row 0 and column 0
// fixed. The Cell setters act on the current cell, which setRow and setCol must choose first;
// aspectoCelda takes coordinates and reports the resolved look without moving it. The palette
// supplies what no cell, row, band or grid colour sets. The last test checks the number parser on
// plain strings.
TEST(ColoresVb, Empaquetados_RojoMas256VerdeMas65536Azul) {
    // The low byte is red: 0x80FFFF splits into blue 0x80 = 128, green 255 and red 255, the
    // reverse of the order QColor takes.
    struct Caso {
        grid::ColorVb vb;
        QColor qt;
    } casos[] = {
        {255, QColor(255, 0, 0)},
        {0xFF0000, QColor(0, 0, 255)},         // the grid's blue text
        {0x80FFFF, QColor(255, 255, 128)},     // pale yellow of selected cells
        {0xFFC0C0, QColor(192, 192, 255)},     // light blue row band
        {16777215, QColor(255, 255, 255)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vb);
        EXPECT_EQ(grid::colorQt(c.vb), c.qt);
        EXPECT_EQ(grid::colorVb(c.qt), c.vb);
    }
    // This value is not unpacked into bytes; it resolves through the application palette, so it is
    // compared with the palette and not with a fixed colour.
    EXPECT_EQ(grid::colorQt(grid::kCaraBoton), QApplication::palette().color(QPalette::Button));
}

struct RejillaColores : ::testing::Test {
    Rejilla r;
    void SetUp() override {
        r.setCols(4);
        r.setRows(4);
    }
    QColor fondo(int f, int c) const { return r.aspectoCelda(f, c).fondo; }
};

TEST_F(RejillaColores, ColoresDeCelda_SoloEnLaActualYSeQuedanAlCambiarElTexto) {
    r.setRow(2);
    r.setCol(3);
    r.setCellBackColor(0xFFC0C0);
    r.setCellForeColor(255);
    EXPECT_EQ(r.CellBackColor(), 0xFFC0C0u);
    EXPECT_EQ(r.CellForeColor(), 255u);
    EXPECT_EQ(fondo(2, 3), QColor(192, 192, 255));
    EXPECT_EQ(r.aspectoCelda(2, 3).texto, QColor(255, 0, 0));

    // Texts moved by a caller leave the colours where they are.
    r.setTextMatrix(2, 3, QStringLiteral("-12,50"));
    EXPECT_EQ(fondo(2, 3), QColor(192, 192, 255));

    r.setCol(2);
    EXPECT_EQ(r.CellBackColor(), r.BackColor());
    EXPECT_EQ(r.CellForeColor(), r.ForeColor());
}

TEST_F(RejillaColores, CeldasFijas_ColorDeBotonSalvoQueSeLesDeUnoPropio) {
    const QColor boton = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(fondo(0, 2), boton);
    EXPECT_EQ(fondo(3, 0), boton);
    r.setRow(0);
    r.setCol(2);
    // Read back, an uncoloured fixed cell gives the constant itself, not the palette colour it
    // resolves to.
    EXPECT_EQ(r.CellBackColor(), grid::kCaraBoton);
    r.setCellBackColor(0x00FFFF);
    EXPECT_EQ(fondo(0, 2), QColor(255, 255, 0));
    // Set after the cell's own yellow to show that order does not matter here: (0, 1) takes the
    // new grey while (0, 2) keeps its colour.
    r.setBackColorFixed(0xC0C0C0);
    EXPECT_EQ(fondo(0, 1), QColor(192, 192, 192));
    EXPECT_EQ(fondo(0, 2), QColor(255, 255, 0));  // its own colour wins
}

TEST_F(RejillaColores, Bandas_TodasLasFilasPorTurnosSinPisarLasFijasNiLasPropias) {
    const QColor blanco(255, 255, 255);
    const QColor azul(192, 192, 255);
    // Indices run from 0 to 100000. Odd rows take the first band colour and even rows the second,
    // so the last row, 100000, is blue like row 2.
    r.setRows(100001);
    r.setBandas(0xFFFFFF, 0xFFC0C0);
    EXPECT_EQ(fondo(1, 1), blanco);
    EXPECT_EQ(fondo(2, 3), azul);
    EXPECT_EQ(fondo(100000, 2), azul) << "the last row of many";
    EXPECT_EQ(fondo(0, 2), QApplication::palette().color(QPalette::Button)) << "fixed cells keep theirs";
    r.setRow(3);
    r.setCol(2);
    r.setCellBackColor(0x00FFFF);
    EXPECT_EQ(fondo(3, 2), QColor(255, 255, 0)) << "a cell's own colour wins";
    EXPECT_EQ(fondo(3, 1), blanco);
    r.quitaBandas();
    EXPECT_EQ(fondo(2, 3), r.palette().color(QPalette::Base));
}

// A row's background stands for the same colour given to each of its cells
// that is not fixed: read back, drawn, moved and dropped alike.
TEST_F(RejillaColores, FondoDeFila_ComoElDeCadaCeldaQueNoEsFija) {
    const QColor azul(192, 192, 255);
    ASSERT_TRUE(r.setFondoFila(2, 0xFFC0C0));
    // Four rows give indices 0 to 3, so 4 is the first one past the end; it and -1 are refused
    // with false.
    EXPECT_FALSE(r.setFondoFila(4, 0xFFC0C0));
    EXPECT_FALSE(r.setFondoFila(-1, 0xFFC0C0));
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(fondo(2, c), azul) << c;
    EXPECT_EQ(fondo(2, 0), QApplication::palette().color(QPalette::Button)) << "fixed cells keep theirs";
    EXPECT_EQ(fondo(1, 2), r.palette().color(QPalette::Base));
    r.setRow(2);
    r.setCol(3);
    EXPECT_EQ(r.CellBackColor(), 0xFFC0C0u);
    r.setCol(0);
    EXPECT_EQ(r.CellBackColor(), grid::kCaraBoton);

    // The last colour given wins, to the cell or to its row.
    r.setCol(3);
    r.setCellBackColor(0x00FFFF);
    EXPECT_EQ(fondo(2, 3), QColor(255, 255, 0));
    EXPECT_EQ(fondo(2, 2), azul);
    // Unlike the bands, a row colour has no fixed rank against a cell's own: this later call
    // replaces the yellow given to (2, 3) above.
    r.setFondoFila(2, 0xFFFFFF);
    EXPECT_EQ(fondo(2, 3), QColor(255, 255, 255));
    EXPECT_EQ(r.CellBackColor(), 0xFFFFFFu);

    // Rows inserted before it and removed before it move it along.
    r.setTextMatrix(2, 1, QStringLiteral("b"));
    // The leading tab leaves column 0 empty and puts the text in column 1. Inserting at 1 pushes
    // the coloured row from 2 to 3, and the new row 2 is the old row 1, without colour.
    ASSERT_TRUE(r.AddItem(QStringLiteral("\ta"), 1));
    EXPECT_EQ(fondo(3, 2), QColor(255, 255, 255));
    EXPECT_EQ(fondo(2, 2), r.palette().color(QPalette::Base));
    ASSERT_TRUE(r.RemoveItem(1));
    EXPECT_EQ(fondo(2, 2), QColor(255, 255, 255));
    EXPECT_EQ(r.TextMatrix(2, 1), QStringLiteral("b"));

    // Sorted, it goes with its row; cleared, it goes.
    r.setTextMatrix(1, 1, QStringLiteral("c"));
    // The rows now read c, b, a. The coloured b is the middle value, so it stays at row 2 in both
    // orders while its uncoloured neighbours change places around it.
    r.setTextMatrix(3, 1, QStringLiteral("a"));
    ASSERT_TRUE(r.ordena(1, Rejilla::TextoAscendente));
    EXPECT_EQ(r.TextMatrix(2, 1), QStringLiteral("b"));
    EXPECT_EQ(fondo(2, 2), QColor(255, 255, 255));
    ASSERT_TRUE(r.ordena(1, Rejilla::TextoDescendente));
    EXPECT_EQ(fondo(1, 2), r.palette().color(QPalette::Base));
    EXPECT_EQ(fondo(2, 2), QColor(255, 255, 255));
    r.Clear();
    EXPECT_EQ(fondo(2, 2), r.palette().color(QPalette::Base));
}

// What the screen shows is the same pixel for pixel, the selection, the
// grid's own face (not the view's) and a cell's own text colour included.
TEST(RejillaFondoDeFila, SePintaComoElColorDeCadaCelda) {
    // Builds the same grid by either route: texts, fonts, selection and size match, and how the
    // background is given is the one difference, so a differing pixel points to it.
    const auto llena = [](Rejilla& g, bool porFila) {
        g.setFont(QFont(QStringLiteral("Sans Serif"), 11));
        g.focusProxy()->setFont(QFont(QStringLiteral("Sans Serif"), 7));
        g.setCols(4);
        g.setRows(1 + 30);
        for (int f = 1; f < g.Rows(); ++f) {
            g.setTextMatrix(f, 0, QString::number(f));
            g.setTextMatrix(f, 1, QStringLiteral("Artículo %1").arg(f));
            g.setTextMatrix(f, 2, QString::number(f * 1.25, 'f', 2));
            const grid::ColorVb color = f % 3 == 0 ? 0xFFC0C0u : 0xFFFFFFu;
            if (porFila) {
                g.setFondoFila(f, color);
            } else {
                // The cell route has to move the current cell through the whole row, which also
                // changes the selection; that is why the final position is set after the loop.
                g.setRow(f);
                for (int c = 1; c < g.Cols(); ++c) {
                    g.setCol(c);
                    g.setCellBackColor(color);
                }
            }
        }
        g.setRow(4);
        g.setCol(2);
        g.setCellForeColor(255);
        // Must follow setRow and setCol, which collapse the selection to one cell. The block is
        // rows 4 to 6 by columns 2 to 3.
        g.setRowSel(6);
        g.setColSel(3);
        g.resize(360, 260);
        return g.grab().toImage();
    };
    Rejilla porCeldas, porFila;
    const QImage esperada = llena(porCeldas, false);
    EXPECT_EQ(llena(porFila, true), esperada);
}

TEST_F(RejillaColores, ColoresDeLaRejilla_VanALaPaleta) {
    r.setForeColor(0xFF0000);
    r.setBackColorSel(0x80FFFF);
    r.setForeColorSel(0);
    EXPECT_EQ(r.palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(r.palette().color(QPalette::Highlight), QColor(255, 255, 128));
    EXPECT_EQ(r.palette().color(QPalette::Inactive, QPalette::Highlight), QColor(255, 255, 128));
    EXPECT_EQ(r.palette().color(QPalette::HighlightedText), QColor(0, 0, 0));
}

TEST_F(RejillaColores, Negrita_FuenteYTamano_DeLaCeldaActual) {
    r.setRow(0);
    r.setCol(1);
    r.setCellFontBold(true);
    r.setCellFontSize(8);
    EXPECT_TRUE(r.CellFontBold());
    EXPECT_EQ(r.CellFontSize(), 8.0);
    EXPECT_TRUE(r.aspectoCelda(0, 1).fuente.bold());
    r.setCol(2);
    EXPECT_FALSE(r.CellFontBold());
    EXPECT_EQ(r.CellFontSize(), r.font().pointSizeF());
}

TEST_F(RejillaColores, Alineacion_GeneralNumerosADerechaYTextoAIzquierda) {
    const Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;
    const auto alineacion = [&](int f, int c) { return r.aspectoCelda(f, c).alineacion; };

    EXPECT_EQ(r.ColAlignment(1), Rejilla::General);
    r.setTextMatrix(1, 1, QStringLiteral("12,50"));
    r.setTextMatrix(2, 1, QStringLiteral("Tornillo"));
    EXPECT_EQ(alineacion(1, 1), derecha);
    EXPECT_EQ(alineacion(2, 1), izquierda);
    r.setTextMatrix(1, 1, QStringLiteral("ya no"));
    EXPECT_EQ(alineacion(1, 1), izquierda);

    ASSERT_TRUE(r.setColAlignment(1, Rejilla::CentroCentro));
    EXPECT_EQ(alineacion(2, 1), Qt::AlignHCenter | Qt::AlignVCenter);
    r.setTextMatrix(3, 1, QStringLiteral("5"));
    EXPECT_EQ(alineacion(3, 1), Qt::AlignHCenter | Qt::AlignVCenter);
    ASSERT_TRUE(r.setColAlignment(1, Rejilla::DerechaCentro));
    EXPECT_EQ(alineacion(2, 1), derecha);

    // Titles follow the fixed alignment, not the column's.
    r.setTextMatrix(0, 1, QStringLiteral("Importe"));
    EXPECT_EQ(alineacion(0, 1), izquierda);
    // 10 is not an accepted alignment and column 4 is past the last one, 3. Both calls return
    // false and the earlier setting stands.
    EXPECT_FALSE(r.setColAlignment(1, 10));
    EXPECT_FALSE(r.setColAlignment(4, 1));
    EXPECT_EQ(r.ColAlignment(1), Rejilla::DerechaCentro);
}

TEST(NumerosRejilla, ValorNumerico) {
    // Shows how separators are told apart. With both kinds, the last is the decimal one: 1.234,56
    // and 1,234.5. The repeated dot in 1.234.567 separates thousands, while the single dot in 1.5
    // is decimal. A percent or euro sign is dropped, so 12 % gives 12, not 0.12. Dates, a lone
    // sign and trailing letters give no value.
    struct Caso {
        const char* texto;
        std::optional<double> valor;
    } casos[] = {
        {"12,50", 12.5},       {"1.234,56", 1234.56}, {"1,234.5", 1234.5}, {"1.234.567", 1234567},
        {"1.5", 1.5},          {"-3", -3},            {" +7 ", 7},         {"007", 7},
        {"12 %", 12},          {"25,00 €", 25},       {",5", 0.5},         {"abc", std::nullopt},
        {"", std::nullopt},    {"-", std::nullopt},   {"1,2.3,4", std::nullopt},
        {"15/03/2016", std::nullopt},                 {"12a", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const std::optional<double> v = grid::valorNumerico(QString::fromUtf8(c.texto));
        // Asserted so that past this point both have a value or neither has, which lets c.valor be
        // dereferenced after testing v alone.
        ASSERT_EQ(v.has_value(), c.valor.has_value());
        EXPECT_EQ(grid::pareceNumero(QString::fromUtf8(c.texto)), c.valor.has_value());
        if (v) {
            EXPECT_NEAR(*v, *c.valor, 1e-9);
        }
    }
    // Past any double: the one answer of both.
    for (const QString& enorme : {QString(400, u'9'), QStringLiteral("1,") + QString(400, u'0')})
        EXPECT_EQ(grid::pareceNumero(enorme), grid::valorNumerico(enorme).has_value());
}

}  // namespace
