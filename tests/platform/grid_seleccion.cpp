// Rejilla: current cell, selection and their events.

#include "platform/grid/rejilla.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Rows 0 (titles) to 4, columns 0 (fixed) to 7, like the document lines grid.
struct RejillaDatos : ::testing::Test {
    Rejilla r;
    void SetUp() override {
        r.setCols(8);
        r.setRows(5);
        for (int f = 1; f < 5; ++f)
            for (int c = 1; c < 8; ++c)
                r.setTextMatrix(f, c, QStringLiteral("%1.%2").arg(f).arg(c));
    }
    // The cells the view shows selected, as (row, column).
    std::set<std::pair<int, int>> seleccionVista() const {
        std::set<std::pair<int, int>> s;
        // Row 0 and column 0 are scanned too, so a fixed cell wrongly shown as selected would turn
        // up in the set and break the comparison.
        for (int f = 0; f < r.Rows(); ++f)
            for (int c = 0; c < r.Cols(); ++c)
                if (r.aspectoCelda(f, c).seleccionada)
                    s.insert({f, c});
        return s;
    }
};

TEST_F(RejillaDatos, FijarFilaYColumna_ReduceLaSeleccionYColSelLaEstiraHaciaAtras) {
    r.setRow(2);
    r.setCol(6);
    // RowSel and ColSel were not set here, yet both follow: moving the current cell collapses the
    // block to that cell.
    EXPECT_EQ(r.RowSel(), 2);
    EXPECT_EQ(r.ColSel(), 6);
    EXPECT_EQ(r.Text(), QStringLiteral("2.6"));

    r.setColSel(1);  // "selected from column 6 back to column 1"
    EXPECT_EQ(r.Col(), 6);
    EXPECT_EQ(r.ColSel(), 1);
    std::set<std::pair<int, int>> esperada;
    for (int c = 1; c <= 6; ++c)
        esperada.insert({2, c});
    EXPECT_EQ(seleccionVista(), esperada);

    r.setRow(3);  // collapses again
    EXPECT_EQ(r.RowSel(), 3);
    EXPECT_EQ(r.ColSel(), 6);
    EXPECT_EQ(seleccionVista(), (std::set<std::pair<int, int>>{{3, 6}}));

    // Valid rows are 0 to 4. A refused move returns false and leaves the current cell where it
    // was.
    EXPECT_FALSE(r.setRow(5));
    EXPECT_FALSE(r.setCol(-1));
    EXPECT_EQ(r.Row(), 3);
}

TEST_F(RejillaDatos, FilaFija_PuedeSerLaActualSinVerseElegida) {
    r.setRow(0);
    r.setCol(0);
    r.setText(QStringLiteral("Nº"));
    EXPECT_EQ(r.TextMatrix(0, 0), QStringLiteral("Nº"));
    // The block spans rows and columns 0 to 2, nine cells, of which the five in row 0 or column 0
    // are fixed and stay out.
    r.setRowSel(2);
    r.setColSel(2);
    // Only the part of the block outside the fixed cells shows.
    EXPECT_EQ(seleccionVista(), (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
}

TEST_F(RejillaDatos, PorFila_SeVeLaFilaEntera) {
    r.setModoSeleccion(Rejilla::SeleccionPorFila);
    r.setRow(4);
    std::set<std::pair<int, int>> esperada;
    for (int c = 1; c < 8; ++c)
        esperada.insert({4, c});
    EXPECT_EQ(seleccionVista(), esperada);
}

TEST_F(RejillaDatos, Eventos_SoloCuandoCambiaAlgo) {
    r.setRow(1);
    r.setCol(1);
    QSignalSpy filaColumna(&r, &Rejilla::filaColumnaCambiada);
    QSignalSpy seleccion(&r, &Rejilla::seleccionCambiada);
    r.setRow(1);
    EXPECT_EQ(filaColumna.count(), 0);
    EXPECT_EQ(seleccion.count(), 0);
    r.setRow(2);
    EXPECT_EQ(filaColumna.count(), 1);
    EXPECT_EQ(seleccion.count(), 1);
    // Stretching moves the end of the block but not the current cell, so just the selection signal
    // is emitted.
    r.setColSel(5);
    EXPECT_EQ(filaColumna.count(), 1);
    EXPECT_EQ(seleccion.count(), 2);
}

TEST_F(RejillaDatos, Clic_AvisaDeLaPulsacionAntesDeMoverLaSeleccion) {
    r.resize(900, 300);
    r.show();
    // The layout must be settled before the cell's rectangle is asked for and a child is looked up
    // at that point.
    QCoreApplication::processEvents();
    r.setRow(1);
    r.setCol(1);

    QStringList orden;
    // Filled in from inside the press handler: -1 would mean it did not run, and 1 that the
    // current row had not moved yet.
    int filaAlPulsar = -1;
    QObject::connect(&r, &Rejilla::ratonPulsado, [&](int f, int c) {
        orden << QStringLiteral("pulsado %1,%2").arg(f).arg(c);
        filaAlPulsar = r.Row();
    });
    QObject::connect(&r, &Rejilla::seleccionCambiada, [&] { orden << QStringLiteral("seleccion"); });

    const QPoint celda = r.rectanguloCelda(3, 4).center();
    // The click has to go to the child widget that covers the cell, since a test event is
    // delivered to the widget it is given, with the point in that widget's own coordinates.
    QWidget* bajo = r.childAt(celda);
    ASSERT_NE(bajo, nullptr);
    QTest::mouseClick(bajo, Qt::LeftButton, {}, bajo->mapFrom(&r, celda));
    ASSERT_FALSE(orden.isEmpty());
    EXPECT_EQ(orden.first(), QStringLiteral("pulsado 3,4"));
    EXPECT_TRUE(orden.contains(QStringLiteral("seleccion")));
    EXPECT_EQ(filaAlPulsar, 1);
    EXPECT_EQ(r.Row(), 3);
    EXPECT_EQ(r.Col(), 4);
    EXPECT_EQ(r.RowSel(), 3);
    EXPECT_EQ(r.ColSel(), 4);
    EXPECT_EQ(r.MouseRow(), 3);
    EXPECT_EQ(r.MouseCol(), 4);
}

TEST_F(RejillaDatos, SinRedibujar_LaSeleccionSeMuestraAlVolver) {
    r.setRow(1);
    r.setCol(1);
    r.setRedraw(false);
    r.setRow(3);
    EXPECT_EQ(r.Row(), 3);
    // With redraw off, Row already answers 3 while the view still shows the old cell; the two
    // agree again once redraw is back on.
    EXPECT_EQ(seleccionVista(), (std::set<std::pair<int, int>>{{1, 1}}));
    r.setRedraw(true);
    EXPECT_EQ(seleccionVista(), (std::set<std::pair<int, int>>{{3, 1}}));
}

}  // namespace
