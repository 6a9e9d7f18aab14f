// Rejilla: rows, columns, fixed cells, texts, sizes in twips.

#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"

#include <QHeaderView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Presses the mouse at a point of the grid, as the user would: the row and
// column the grid then reports.
std::pair<int, int> celdaPulsada(Rejilla& r, QPoint punto) {
    QWidget* w = r.childAt(punto);
    if (!w)
        return {-2, -2};
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&r, punto));
    return {r.MouseRow(), r.MouseCol()};
}

// Counts the paints of each of a grid's views (the scrolling one and the
// fixed ones laid over it) while it lives.
struct PinturasVistas : QObject {
    QWidget* rejilla;
    QHash<QObject*, int> veces;
    explicit PinturasVistas(QWidget* r) : rejilla(r) { QCoreApplication::instance()->installEventFilter(this); }
    ~PinturasVistas() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Paint && w && rejilla->isAncestorOf(w) &&
            w->objectName() == QStringLiteral("qt_scrollarea_viewport"))
            ++veces[o];
        return false;
    }
};

void dejaPasarEventos() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// A grid as the windows lay it out: one title row, one narrow fixed column.
struct RejillaTitulos : ::testing::Test {
    Rejilla r;
    void SetUp() override {
        r.setCols(4);
        r.setRows(1);
        r.setFixedRows(1);
        r.setFixedCols(1);
        r.setTextMatrix(0, 1, QStringLiteral("Código"));
        r.setTextMatrix(0, 2, QStringLiteral("Nombre"));
        r.setTextMatrix(0, 3, QStringLiteral("Importe"));
    }
    QStringList fila(int f) const {
        QStringList t;
        for (int c = 0; c < r.Cols(); ++c)
            t << r.TextMatrix(f, c);
        return t;
    }
};

TEST(Rejilla, Nueva_TieneLaFormaDelControlAntiguo) {
    Rejilla r;
    EXPECT_EQ(r.Rows(), 2);
    EXPECT_EQ(r.Cols(), 2);
    EXPECT_EQ(r.FixedRows(), 1);
    EXPECT_EQ(r.FixedCols(), 1);
    EXPECT_EQ(r.Row(), 1);
    EXPECT_EQ(r.Col(), 1);
}

// A header from its table, over a grid laid out before with more columns
// and rows: the titles, widths and the one alignment asked for; the other
// columns keep the grid's own alignment.
TEST(Rejilla, Cabecera_DesdeSuTablaDeColumnas) {
    Rejilla r;
    r.setCols(6);
    r.setRows(5);
    grid::cabecera(r, {{QString(), 300}, {QStringLiteral("Nombre"), 2500},
                       {QStringLiteral("Importe"), 1200, Rejilla::DerechaArriba}},
                   1);
    EXPECT_EQ(r.Cols(), 3);
    EXPECT_EQ(r.Rows(), 1);
    EXPECT_EQ(r.FixedRows(), 1);
    EXPECT_EQ(r.FixedCols(), 1);
    const struct {
        const char* titulo;
        int ancho;
        int alineacion;
    } esperadas[] = {{"", 300, Rejilla::General}, {"Nombre", 2500, Rejilla::General},
                     {"Importe", 1200, Rejilla::DerechaArriba}};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(r.TextMatrix(0, c), QString::fromUtf8(esperadas[c].titulo));
        EXPECT_EQ(r.ColWidth(c), esperadas[c].ancho);
        EXPECT_EQ(r.ColAlignment(c), esperadas[c].alineacion);
    }
}

// A grid of entered lines has no title row: from a grid with one, to no
// rows at all, row 0 keeps its text (no title is written over it), and a
// hidden last column; then back to a title row and no fixed column.
TEST(Rejilla, Cabecera_SinFilaDeTitulos) {
    Rejilla r;
    r.setRows(4);
    r.setCols(3);
    grid::cabecera(r, {{QString(), 300}, {QStringLiteral("Fecha"), 1500}, {QString(), 0}}, 0, false, {0, 1});
    EXPECT_EQ(r.Rows(), 0);
    EXPECT_EQ(r.FixedRows(), 0);
    EXPECT_EQ(r.FixedCols(), 1);
    EXPECT_EQ(r.ColWidth(1), 1500);
    EXPECT_EQ(r.ColWidth(2), 0);
    r.setRows(2);
    r.setTextMatrix(0, 1, QStringLiteral("01/02/2026"));
    grid::cabecera(r, {{QString(), 300}, {QStringLiteral("Fecha"), 1600}, {QString(), 0}}, 2, false, {0, 1});
    EXPECT_EQ(r.TextMatrix(0, 1), QStringLiteral("01/02/2026"));
    EXPECT_EQ(r.ColWidth(1), 1600);
    grid::cabecera(r, {{QString(), 0}, {QStringLiteral("Campo"), 1500}}, 1, false, {1, 0});
    EXPECT_EQ(r.FixedRows(), 1);
    EXPECT_EQ(r.FixedCols(), 0);
    EXPECT_EQ(r.TextMatrix(0, 1), QStringLiteral("Campo"));
}

TEST_F(RejillaTitulos, FilasPorDebajoDeLasFijas_SeRechazanYQuedaLoQueHabia) {
    r.setRows(3);
    EXPECT_FALSE(r.setRows(0));
    EXPECT_EQ(r.Rows(), 3);
    EXPECT_FALSE(r.setRows(-1));
    EXPECT_EQ(r.Rows(), 3);
    // Only the title row is allowed (a grid with no data row).
    EXPECT_TRUE(r.setRows(1));
    EXPECT_EQ(r.Rows(), 1);
    EXPECT_EQ(r.TextMatrix(0, 1), QStringLiteral("Código"));

    EXPECT_FALSE(r.setCols(0));
    EXPECT_EQ(r.Cols(), 4);
    EXPECT_FALSE(r.setFixedRows(2));  // more fixed rows than rows
    EXPECT_EQ(r.FixedRows(), 1);
    EXPECT_FALSE(r.setFixedCols(5));
    EXPECT_EQ(r.FixedCols(), 1);
}

TEST_F(RejillaTitulos, AddItem_ReparteLosCamposYCrece) {
    EXPECT_TRUE(r.AddItem(QStringLiteral("1\tA001\tTornillo\t0,50")));
    EXPECT_TRUE(r.AddItem(QStringLiteral("2\tA002")));  // fewer fields: the rest stays empty
    EXPECT_TRUE(r.AddItem(QStringLiteral("3\tA003\tTuerca\t0,20\tsobra\tsobra")));
    EXPECT_EQ(r.Rows(), 4);
    EXPECT_EQ(fila(1), QStringList({"1", "A001", "Tornillo", "0,50"}));
    EXPECT_EQ(fila(2), QStringList({"2", "A002", "", ""}));
    EXPECT_EQ(fila(3), QStringList({"3", "A003", "Tuerca", "0,20"}));

    // At a position: the later rows move down.
    EXPECT_TRUE(r.AddItem(QStringLiteral("\tNUEVO"), 2));
    EXPECT_EQ(r.Rows(), 5);
    EXPECT_EQ(r.TextMatrix(2, 1), QStringLiteral("NUEVO"));
    EXPECT_EQ(r.TextMatrix(3, 1), QStringLiteral("A002"));

    // Not inside the fixed rows, not past the end.
    EXPECT_FALSE(r.AddItem(QStringLiteral("x"), 0));
    EXPECT_FALSE(r.AddItem(QStringLiteral("x"), 7));
    EXPECT_EQ(r.Rows(), 5);
}

// The fields given apart land as AddItem's do, whatever form each comes in;
// a tab is a field's own text there, not a separator.
TEST_F(RejillaTitulos, AnadeFila_ComoAddItemConLosCamposAparte) {
    r.setRow(1);
    EXPECT_TRUE(r.AddItem(QStringLiteral("1\tA001\tTornillo\t0,50")));
    r.reservaFilas(10);
    EXPECT_TRUE(r.anadeFila({QStringView(), QLatin1StringView("A002"), u8"Peña Ibáñez", QStringLiteral("0,20")}));
    EXPECT_TRUE(r.anadeFila({u"3", u"A003"}));  // fewer fields: the rest stays empty
    EXPECT_TRUE(r.anadeFila({u"4", u"A004", QLatin1StringView("Cig\xfc" "e\xf1" "a"), u"1", u"sobra"}));
    EXPECT_TRUE(r.anadeFila({u"5", u"con\ttab"}));
    EXPECT_EQ(r.Rows(), 6);
    EXPECT_EQ(fila(1), QStringList({"1", "A001", "Tornillo", "0,50"}));
    EXPECT_EQ(fila(2), QStringList({"", "A002", "Peña Ibáñez", "0,20"}));
    EXPECT_EQ(fila(3), QStringList({"3", "A003", "", ""}));
    EXPECT_EQ(fila(4), QStringList({"4", "A004", "Cigüeña", "1"}));
    EXPECT_EQ(fila(5), QStringList({"5", "con\ttab", "", ""}));

    // At a position: the later rows move down, the current cell with its row.
    r.setRow(3);
    EXPECT_TRUE(r.anadeFila({u"", u"NUEVO"}, 2));
    EXPECT_EQ(r.TextMatrix(2, 1), QStringLiteral("NUEVO"));
    EXPECT_EQ(r.TextMatrix(3, 1), QStringLiteral("A002"));
    EXPECT_EQ(r.Row(), 4);
    EXPECT_FALSE(r.anadeFila({u"x"}, 0));
    EXPECT_FALSE(r.anadeFila({u"x"}, 9));
    EXPECT_EQ(r.Rows(), 7);
}

// A row's texts rewritten from a column on, each field in its own form;
// the cells before that column and past the last field keep theirs.
TEST_F(RejillaTitulos, EscribeFila_DesdeUnaColumnaEnCualquierForma) {
    EXPECT_TRUE(r.AddItem(QStringLiteral("1\tA001\tTornillo\t0,50")));
    EXPECT_TRUE(r.AddItem(QStringLiteral("2\tA002\tTuerca\t0,20")));
    const QByteArray guardado("Pe\xc3\xb1" "a Ib\xc3\xa1\xc3\xb1" "ez");
    const QAnyStringView campos[] = {QUtf8StringView(guardado), QLatin1StringView("Cig\xfc" "e\xf1" "a"),
                                     QStringLiteral("1.25")};
    EXPECT_TRUE(r.escribeFila(1, 1, campos));
    EXPECT_EQ(fila(1), QStringList({"1", "Peña Ibáñez", "Cigüeña", "1.25"}));
    const QAnyStringView dos[] = {u"B", u"Arandela"};
    EXPECT_TRUE(r.escribeFila(2, 2, dos));  // the field past the last column is dropped
    EXPECT_EQ(fila(2), QStringList({"2", "A002", "B", "Arandela"}));
    EXPECT_FALSE(r.escribeFila(3, 1, dos));
    EXPECT_FALSE(r.escribeFila(1, 4, dos));
    EXPECT_FALSE(r.escribeFila(-1, 0, dos));
    EXPECT_EQ(r.Rows(), 3);
}

TEST_F(RejillaTitulos, RemoveItem_SubeLasFilasSiguientesConSuAspecto) {
    for (const char* t : {"\tA", "\tB", "\tC"})
        r.AddItem(QString::fromUtf8(t));
    r.setRow(3);
    r.setCol(1);
    r.setCellBackColor(255);

    EXPECT_TRUE(r.RemoveItem(1));
    EXPECT_EQ(r.Rows(), 3);
    EXPECT_EQ(r.TextMatrix(1, 1), QStringLiteral("B"));
    EXPECT_EQ(r.TextMatrix(2, 1), QStringLiteral("C"));
    // The current cell followed its row up.
    EXPECT_EQ(r.Row(), 2);
    EXPECT_EQ(r.CellBackColor(), 255u);

    EXPECT_FALSE(r.RemoveItem(0));  // the title row
    EXPECT_FALSE(r.RemoveItem(3));
    EXPECT_EQ(r.Rows(), 3);
    EXPECT_TRUE(r.RemoveItem(2));  // the last row: only shortens
    EXPECT_EQ(fila(1), QStringList({"", "B", "", ""}));
    EXPECT_EQ(r.Row(), 1);
}

TEST_F(RejillaTitulos, CeldasFijas_SeEscribenYLeenPeroNoSeEligen) {
    r.setRows(3);
    r.setTextMatrix(1, 0, QStringLiteral("1"));
    EXPECT_EQ(r.TextMatrix(0, 2), QStringLiteral("Nombre"));
    EXPECT_EQ(r.TextMatrix(1, 0), QStringLiteral("1"));

    // Fixed cells, also of rows added later, can be neither selected nor
    // edited; the others can be selected only.
    for (auto [f, c] : {std::pair{0, 0}, {0, 3}, {2, 0}}) {
        SCOPED_TRACE(testing::Message() << f << "," << c);
        EXPECT_FALSE(r.aspectoCelda(f, c).seleccionable);
    }
    r.setTextMatrix(2, 2, QStringLiteral("dato"));
    EXPECT_TRUE(r.aspectoCelda(2, 2).seleccionable);
    // Selecting a block over them shows only the cells that are not fixed.
    r.setRow(0);
    r.setCol(0);
    r.setRowSel(2);
    r.setColSel(3);
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(r.aspectoCelda(f, c).seleccionada, f > 0 && c > 0) << f << "," << c;
    // No cell opens an editor: not on a double click, nor on F2 or typing.
    r.resize(600, 200);
    r.show();
    QCoreApplication::processEvents();
    const QPoint dato = r.rectanguloCelda(2, 2).center();
    QWidget* bajo = r.childAt(dato);
    ASSERT_NE(bajo, nullptr);
    QTest::mouseDClick(bajo, Qt::LeftButton, {}, bajo->mapFrom(&r, dato));
    ASSERT_NE(r.focusProxy(), nullptr);
    QTest::keyClick(r.focusProxy(), Qt::Key_F2);
    QTest::keyClicks(r.focusProxy(), QStringLiteral("x"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.findChildren<QLineEdit*>().isEmpty());
    EXPECT_EQ(r.TextMatrix(2, 2), QStringLiteral("dato"));

    // A grid whose row 0 is data: the former title cells become normal cells.
    r.setFixedRows(0);
    EXPECT_TRUE(r.aspectoCelda(0, 2).seleccionable);
    EXPECT_FALSE(r.aspectoCelda(0, 0).seleccionable);  // still in the fixed column

    // Out of the grid: nothing to read, nothing written.
    EXPECT_EQ(r.TextMatrix(9, 1), QString());
    EXPECT_EQ(r.TextMatrix(-1, 1), QString());
    EXPECT_FALSE(r.setTextMatrix(1, 4, QStringLiteral("x")));
}

TEST_F(RejillaTitulos, Clear_VaciaTodoYConservaElTamano) {
    r.AddItem(QStringLiteral("1\tA\tB\tC"));
    r.AddItem(QStringLiteral("2\tD\tE\tF"));
    r.setRow(1);
    r.setCol(2);
    r.setCellBackColor(0xFFC0C0);
    r.setCellFontBold(true);

    r.Clear();
    EXPECT_EQ(r.Rows(), 3);
    EXPECT_EQ(r.Cols(), 4);
    for (int f = 0; f < r.Rows(); ++f)
        EXPECT_EQ(fila(f), QStringList({"", "", "", ""})) << "row " << f;
    EXPECT_EQ(r.CellBackColor(), r.BackColor());
    EXPECT_FALSE(r.CellFontBold());
    EXPECT_FALSE(r.aspectoCelda(0, 1).seleccionable);
}

TEST_F(RejillaTitulos, AnchoEnTwips_SeLeeComoSeDioYCeroOculta) {
    const int ppp = r.logicalDpiX();
    for (int twips : {300, 1000, 1500, 2962}) {
        SCOPED_TRACE(twips);
        ASSERT_TRUE(r.setColWidth(2, twips));
        EXPECT_EQ(r.ColWidth(2), twips);
        EXPECT_EQ(r.rectanguloCelda(0, 2).width(), qRound(twips * ppp / 1440.0));
    }
    if (ppp == 96) {
        EXPECT_EQ(r.rectanguloCelda(0, 2).width(), 197);  // 15 twips a pixel: 197.47
    }

    r.setColWidth(3, 0);
    EXPECT_EQ(r.ColWidth(3), 0);
    EXPECT_TRUE(r.rectanguloCelda(0, 3).isEmpty());
    r.setColWidth(3, 1200);
    EXPECT_FALSE(r.rectanguloCelda(0, 3).isEmpty());
    EXPECT_EQ(r.ColWidth(3), 1200);

    // A fixed column of width 0 leaves no room beside the grid.
    r.setColWidth(0, 0);
    EXPECT_EQ(r.ColWidth(0), 0);
    EXPECT_EQ(r.rectanguloCelda(0, 1).left(), r.contentsRect().left());

    EXPECT_TRUE(r.setColWidth(-1, 800));  // every column
    for (int c = 0; c < r.Cols(); ++c)
        EXPECT_EQ(r.ColWidth(c), 800);
    EXPECT_FALSE(r.setColWidth(4, 800));
    EXPECT_FALSE(r.setColWidth(1, -5));
    EXPECT_EQ(r.ColWidth(9), 0);
}

TEST_F(RejillaTitulos, AltoEnTwips_SeLeeComoSeDioYCeroOculta) {
    r.setRows(3);
    EXPECT_TRUE(r.setRowHeight(1, 480));
    EXPECT_EQ(r.RowHeight(1), 480);
    EXPECT_EQ(r.rectanguloCelda(1, 1).height(), qRound(480 * r.logicalDpiY() / 1440.0));
    EXPECT_TRUE(r.setRowHeight(2, 0));
    EXPECT_TRUE(r.rectanguloCelda(2, 1).isEmpty());
    EXPECT_EQ(r.RowHeight(2), 0);
    // Rows added later keep the default height, and the heights stay with
    // their rows when a row above goes.
    r.AddItem(QString());
    EXPECT_GT(r.RowHeight(3), 0);
    r.RemoveItem(1);
    EXPECT_EQ(r.RowHeight(1), 0);
}

TEST_F(RejillaTitulos, FilasFijas_QuedanQuietasMientrasElRestoSeDesplaza) {
    r.setRows(60);
    for (int c = 0; c < r.Cols(); ++c)
        r.setColWidth(c, 3000);
    r.resize(300, 200);
    r.show();
    QCoreApplication::processEvents();

    // The title row lies along the top, as tall as its height in twips.
    const QRect titulo = r.rectanguloCelda(0, 1);
    EXPECT_EQ(titulo.top(), r.contentsRect().top());
    EXPECT_EQ(titulo.height(), r.RowHeight(0) * r.logicalDpiY() / 1440);

    ASSERT_TRUE(r.setTopRow(30));
    EXPECT_EQ(r.TopRow(), 30);
    // Titles still on top, row 30 right below them, its fixed cell beside it.
    const QPoint esquina = r.contentsRect().topLeft() + QPoint(2, 2);
    const QPoint debajo = esquina + QPoint(0, titulo.height());
    EXPECT_EQ(celdaPulsada(r, esquina), (std::pair{0, 0}));
    EXPECT_EQ(celdaPulsada(r, debajo), (std::pair{30, 0}));
    EXPECT_EQ(r.rectanguloCelda(30, 1).top(), titulo.bottom() + 1);

    // Scrolled to the last column: the titles follow the columns.
    ASSERT_TRUE(r.setLeftCol(3));
    EXPECT_EQ(r.LeftCol(), 3);
    const int lado = r.rectanguloCelda(30, 0).width();
    EXPECT_EQ(celdaPulsada(r, esquina + QPoint(lado, 0)), (std::pair{0, 3}));
    EXPECT_EQ(celdaPulsada(r, debajo + QPoint(lado, 0)), (std::pair{30, 3}));
    EXPECT_FALSE(r.setLeftCol(0));  // a fixed column

    EXPECT_FALSE(r.setTopRow(0));  // a fixed row
    EXPECT_FALSE(r.setTopRow(60));
}

// A window fills its grid and sizes its rows and columns before it shows
// in the main window: each view then draws its cells once, not again when Qt
// catches up with the sizes given meanwhile.
TEST(RejillaPintada, LlenaYMedidaAntesDeMostrarse_CadaVistaSePintaUnaVez) {
    QWidget principal;
    principal.resize(500, 400);
    principal.show();
    dejaPasarEventos();

    auto* r = new Rejilla(&principal);
    r->hide();
    r->setCols(4);
    r->setRows(1 + 2000);
    r->setFixedCols(1);
    r->setFixedRows(1);
    for (int f = 1; f < r->Rows(); ++f)
        r->setTextMatrix(f, 1, QString::number(f));
    for (int c = 0; c < r->Cols(); ++c)
        r->setColWidth(c, 1200 + 100 * c);
    r->setRowHeight(5, 600);
    r->setGeometry(0, 0, 400, 300);
    PinturasVistas pinturas(r);
    r->show();
    dejaPasarEventos();

    ASSERT_GE(pinturas.veces.size(), 2);  // the scrolling cells and the titles at least
    for (auto it = pinturas.veces.cbegin(); it != pinturas.veces.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key()->parent()->metaObject()->className();
}

// Widened while hidden, a grid shown again scrolls as far as its new widths
// reach without being asked to lay itself out.
TEST_F(RejillaTitulos, EnsanchadaMientrasEstaOculta_SeDesplazaHastaSuNuevoAncho) {
    r.setRows(20);
    r.resize(400, 300);
    r.show();
    dejaPasarEventos();
    auto* vista = qobject_cast<QTableView*>(r.focusProxy());
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(vista->horizontalScrollBar()->maximum(), 0);

    r.hide();
    for (int c = 1; c < r.Cols(); ++c)
        r.setColWidth(c, 6000);
    r.show();
    dejaPasarEventos();
    EXPECT_GT(vista->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(vista->horizontalScrollBar()->maximum(),
              vista->horizontalHeader()->length() - vista->viewport()->width());
}

}  // namespace
