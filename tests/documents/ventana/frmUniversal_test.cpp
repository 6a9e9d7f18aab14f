// The document window as a shop user meets it: the eight kinds open with
// their titles and layouts, an invoice's lines are typed with the keyboard
// alone, and F6 is the window's own key.

#include "tests/documents/universal_prueba.h"

#include "core/datos/aperturas.h"
#include "core/principal/MDIPrinc.h"
#include "documents/almacen/aceptacion_documento.h"
#include "documents/ventana/aperturas_documentos.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/numeracion/contadores.h"
#include "documents/ventana/finales_universal.h"
#include "documents/ventana/lineas_universal.h"
#include "documents/ventana/medidas_ventana.h"
#include "masters/articulos/formulario_articulo.h"
#include "masters/articulos/frmArts.h"
#include "masters/articulos/frmLocArts.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/common/rejilla_cortes.h"
#include "tests/core/principal_prueba.h"
#include "tests/documents/diseno_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using namespace documentos;
using prueba::Universal;

// Reads the eight columns of a line as one list: number, code, concept, units, price, discount,
// total and the hidden series. Tests compare the whole list, so a value that lands one column off
// fails as clearly as a wrong value.
QStringList lineaDe(const Rejilla& g, int r) {
    QStringList t;
    for (int c = 0; c < 8; ++c)
        t << g.TextMatrix(r, c);
    return t;
}

// A client on file, so that typing its name asks nothing.
void clienteEnFichero(const QString& nombre) {
    // ASSERT_TRUE in a helper returns from the helper alone. If the insert fails, the calling test
    // is marked as failed but still runs on, and later failures about the client box may come from
    // here.
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ('1', ?)"), {nombre}));
}

// A click on line `fila` of the grid, as the user makes it.
void pulsa(Rejilla& g, int fila) {
    // Column 2, the concept, is a visible target on the row; column 7 has width 0 and could not be
    // hit.
    const QPoint celda = g.rectanguloCelda(fila, 2).center();
    // QTest delivers the event straight to the widget it is given, so the click has to go to the
    // inner widget under the cell, with the point mapped into that widget's own coordinates.
    // childAt gives null for a point over no visible child, hence the check before use.
    QWidget* bajo = g.childAt(celda);
    ASSERT_NE(bajo, nullptr);
    QTest::mouseClick(bajo, Qt::LeftButton, {}, bajo->mapFrom(&g, celda));
    QApplication::processEvents();
}

// Walks one invoice through three ways of entering a line: by code, by concept, and as free text
// whose article is then created. The parts build on each other, since the totals at the end add up
// the three lines. The focus assertions are fatal because the next keys go to whichever box has
// the focus; one step out of place would type the rest into the wrong boxes.
TEST_F(Universal, UnaFacturaSeTecleaSoloConElTeclado) {
    clienteEnFichero(QStringLiteral("Ana"));
    frmUniversal& w = abre(Tipo::Fact);
    LineasUniversal& l = w.lineas();
    FinalesUniversal& f = w.finales();
    EXPECT_EQ(foco(), w.cabecera().cmbClientes) << "a new document starts in the client box";

    tecleaYEnter(QStringLiteral("Ana"));
    ASSERT_EQ(foco(), l.cmbCodigo);
    // By code, lower case: concept, price and stock come from the article.
    tecleaYEnter(QStringLiteral("p1"));
    ASSERT_EQ(foco(), l.txtUds);
    EXPECT_EQ(l.cmbCodigo->text(), QStringLiteral("P1"));
    EXPECT_EQ(l.cmbConcepto->text(), QStringLiteral("Plancha"));
    EXPECT_EQ(l.txtPrecio->text(), QStringLiteral("10.00"));
    EXPECT_EQ(l.lblExists->text(), QStringLiteral("3"));
    EXPECT_EQ(l.lblExists->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << "3 of a minimum of 5";
    tecleaYEnter(QStringLiteral("2,5"));  // a decimal comma: 2.5 units
    ASSERT_EQ(foco(), l.txtPrecio);
    tecleaYEnter(QStringLiteral("12"));
    ASSERT_EQ(foco(), l.txtDto);
    tecleaYEnter(QStringLiteral("10"));
    ASSERT_EQ(foco(), l.txtTotal_Linea);
    // The total is worked out before the line is entered: 2.5 units at 12 make 30, less 10% gives
    // 27.00. The typed price of 12 has replaced the article's 10.00.
    EXPECT_EQ(l.txtTotal_Linea->text(), QStringLiteral("27.00"));
    // Enter on the total box is what enters the line. An empty string types nothing, so the
    // computed total is left as it is.
    tecleaYEnter(QString());
    EXPECT_EQ(foco(), l.cmbCodigo);
    // Units and discount keep the text as typed, comma included, while price and total are written
    // with two decimals. The comma is read as a decimal point in the sums, not in the displayed
    // cell.
    EXPECT_EQ(lineaDe(l.Grid(), 0), (QStringList{"1", "P1", "Plancha", "2,5", "12.00", "10", "27.00", ""}));
    // One line gives two rows, because the grid keeps an empty row after the last line. The row
    // counts in the other tests include it too.
    EXPECT_EQ(l.Grid().Rows(), 2);
    EXPECT_EQ(l.cmbCodigo->text(), QString()) << "the row is cleared";
    EXPECT_EQ(l.txtUds->text(), QStringLiteral("1"));

    // By concept: Enter on an empty code goes to the concept.
    tecleaYEnter(QString());
    ASSERT_EQ(foco(), l.cmbConcepto);
    tecleaYEnter(QStringLiteral("secador"));
    ASSERT_EQ(foco(), l.txtUds);
    EXPECT_EQ(l.cmbCodigo->text(), QStringLiteral("S1"));
    EXPECT_EQ(l.cmbConcepto->text(), QStringLiteral("secador")) << "the typed concept stays";
    EXPECT_EQ(l.lblExists->text(), QString()) << "stock not tracked";
    // Three bare Enters pass units, price and discount without touching them, so the line takes
    // the cleared row's 1 unit, the article's 20.00 and a blank discount.
    tecleaYEnter(QString());
    tecleaYEnter(QString());
    tecleaYEnter(QString());
    ASSERT_EQ(foco(), l.txtTotal_Linea);
    tecleaYEnter(QString());
    EXPECT_EQ(lineaDe(l.Grid(), 1), (QStringList{"2", "S1", "secador", "1", "20.00", "", "20.00", ""}));

    // A free line whose article is missing: offered for creation, Yes.
    tecleaYEnter(QString());
    tecleaYEnter(QStringLiteral("Portes"));
    tecleaYEnter(QString());
    tecleaYEnter(QStringLiteral("5"));
    tecleaYEnter(QString());
    ASSERT_EQ(foco(), l.txtTotal_Linea);
    // The answer has to be queued before the key that raises the dialog, since the dialog is met
    // while that key is being handled. Answer 1 creates the article; the test of the free line
    // uses 2 to decline.
    entorno::dialogos().responde(1);
    tecleaYEnter(QString());
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("frmYesNoMem")));
    // The line is already in the grid, with an empty code, while the article's card is still open.
    // Entering it does not wait for the article to be saved.
    EXPECT_EQ(lineaDe(l.Grid(), 2), (QStringList{"3", "", "Portes", "1", "5.00", "", "5.00", ""}));
    frmArts& card = ui::ventana<frmArts>();
    ASSERT_TRUE(card.isVisible());
    EXPECT_EQ(card.iMision, 2);
    EXPECT_EQ(card.formulario().concepto->text(), QStringLiteral("Portes"));
    EXPECT_EQ(card.formulario().PVP->text(), QStringLiteral("5")) << "the typed price, unchanged";
    card.formulario().codigo->setText(QStringLiteral("PORT"));
    card.activateWindow();
    // The card must be the active window before the key is sent, or F6 could be handled with the
    // document window still active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
    // F6 on the card saves the article and also writes its code back into the third line. The two
    // checks that follow cover both effects: the cell in the grid and the record in Arts.
    QTest::keyClick(card.formulario().marca, Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(lineaDe(l.Grid(), 2), (QStringList{"3", "PORT", "Portes", "1", "5.00", "", "5.00", ""}))
        << "the saved article comes back into its line";
    EXPECT_EQ(valor(QStringLiteral("SELECT Concepto FROM Arts WHERE CBarras = 'PORT'")).toString(),
              QStringLiteral("Portes"));

    // The totals follow the lines and a rate typed with a decimal comma.
    f.txtPorcIva->setText(QStringLiteral("21,5"));
    // The other two rates are set to 0 so that the total depends on the base and one tax. The
    // lines add up to 27 + 20 + 5 = 52.00, 21.5% of that is 11.18, and the total is 63.18. The
    // units are 2.5 + 1 + 1 = 4.5.
    f.txtPorcRec->setText(QStringLiteral("0"));
    f.txtPorcRet->setText(QStringLiteral("0"));
    EXPECT_EQ(f.lblUds->text(), QStringLiteral("4.5"));
    EXPECT_EQ(f.txtBase->text(), QStringLiteral("52.00"));
    EXPECT_EQ(f.txtImpIva->text(), QStringLiteral("11.18"));
    EXPECT_EQ(f.txtTotal->text(), QStringLiteral("63.18"));
    // The same figures are checked in the document held by the window's shared state, apart from
    // what the boxes show. Here the units typed as "2,5" must come out as the number 2.5.
    const Documento& d = frmUniversal::estado().documento;
    EXPECT_EQ(d.tercero.Nombre, QStringLiteral("Ana"));
    ASSERT_EQ(d.lineas.size(), 3);
    EXPECT_DOUBLE_EQ(d.lineas[0].unidadesValor(), 2.5);
    EXPECT_DOUBLE_EQ(d.totales.total, 63.18);
}

// The "Stock" caption, right-aligned, ends some pixels short of "Uds."
// beside it (close, the two read as one word), and shows whole.
TEST_F(Universal, ElStockNoPisaLasUnidades) {
    frmUniversal& w = abre(Tipo::Fact);
    LineasUniversal& l = w.lineas();
    auto* uds = w.findChild<QLabel*>(QStringLiteral("Label8"));
    ASSERT_NE(uds, nullptr);
    // The label carries its caption until an article's stock replaces it, so the measurement has
    // to be made before any article is located.
    ASSERT_EQ(l.lblExists->text(), QStringLiteral("Stock"));
    // The two labels are measured by their contents rectangles moved into window coordinates, so
    // the comparison does not depend on which parent each one has.
    const QRect stock = l.lblExists->contentsRect().translated(l.lblExists->mapTo(&w, QPoint()));
    const QRect unidades = uds->contentsRect().translated(uds->mapTo(&w, QPoint()));
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge. A
    // label starting at 100 and 40 wide has right() 139 and ends at 140; "Uds." must then start at
    // 146 or later.
    EXPECT_GE(unidades.left() - (stock.right() + 1), 6);
    EXPECT_LE(l.lblExists->fontMetrics().horizontalAdvance(l.lblExists->text()), stock.width());
}

TEST_F(Universal, UnArticuloQueFaltaSePuedeDejarComoLineaLibre) {
    frmUniversal& w = abre(Tipo::Fact);
    LineasUniversal& l = w.lineas();
    l.cmbConcepto->setText(QStringLiteral("Portes"));
    l.txtPrecio->setText(QStringLiteral("7"));
    // Answer 2 declines to create the article. The line must still be entered with an empty code,
    // and the dialog count of 1 shows that the question was asked once.
    entorno::dialogos().responde(2);
    l.Introduce_Linea();
    EXPECT_EQ(lineaDe(l.Grid(), 0), (QStringList{"1", "", "Portes", "1", "7.00", "", "7.00", ""}));
    EXPECT_EQ(ui::guion()->de(ui::Clase::Modal).size(), 1u);
    // An article that exists is never asked about.
    l.cmbCodigo->setText(QStringLiteral("P1"));
    l.Localiza_Articulo_Codigo();
    l.Introduce_Linea();
    // The count covers the whole test, so it must still be 1 after the second line. The three rows
    // are the two lines and the empty one.
    EXPECT_EQ(ui::guion()->de(ui::Clase::Modal).size(), 1u);
    EXPECT_EQ(l.Grid().Rows(), 3);
}

TEST_F(Universal, VariosArticulosConElConceptoLosEligeElLocalizador) {
    // Adds a second article with the concept "Secador" next to S1, which makes the concept
    // ambiguous. With one match the code is filled in directly; with two, the row is left alone
    // and the locator opens with the concept already in its box.
    fila(3, "S2", "Secador", QStringLiteral("PVPMon1"), {35});
    frmUniversal& w = abre(Tipo::Fact);
    LineasUniversal& l = w.lineas();
    l.cmbConcepto->setText(QStringLiteral("Secador"));
    l.Localiza_Articulo_Concepto();
    EXPECT_EQ(l.cmbCodigo->text(), QString()) << "the row stays as typed";
    frmLocArts& loc = ui::ventana<frmLocArts>();
    ASSERT_TRUE(loc.isVisible());
    EXPECT_EQ(loc.iMision(), 1);
    EXPECT_TRUE(loc.Label2()->isVisibleTo(&loc));
    EXPECT_EQ(loc.caja(QStringLiteral("cmbConcepto"))->currentText(), QStringLiteral("Secador"));
    // Searches every column for the code, so the test does not depend on the locator's column
    // order. The value stays -1 when S2 is not listed, and the check stops the test before an
    // invalid row is selected.
    int elegida = -1;
    for (int r = 1; r < loc.rejilla().Rows(); ++r)
        for (int c = 0; c < loc.rejilla().Cols(); ++c)
            if (loc.rejilla().TextMatrix(r, c) == QLatin1String("S2"))
                elegida = r;
    ASSERT_GT(elegida, 0);
    loc.rejilla().setRow(elegida);
    // Selecciona passes the chosen article back to the entry row of the document: code, concept
    // and the price of 35 shown as 35.00.
    loc.Selecciona();
    EXPECT_EQ(l.cmbCodigo->text(), QStringLiteral("S2"));
    EXPECT_EQ(l.cmbConcepto->text(), QStringLiteral("Secador"));
    EXPECT_EQ(l.txtPrecio->text(), QStringLiteral("35.00"));
    EXPECT_EQ(frmUniversal::estado().Mostrando, 0);
}

// A click on a line asks whether to delete it, and the two answers lead to different paths: No
// lifts the line into the entry row for editing, Yes removes it. The lines start at 10, 20 and 10,
// and the test follows the same grid through one edit and one deletion.
TEST_F(Universal, BorrarYEditarLineasGuardaLaNumeracion) {
    frmUniversal& w = abre(Tipo::Fact);
    LineasUniversal& l = w.lineas();
    for (const char* codigo : {"P1", "S1", "P1"}) {
        l.cmbCodigo->setText(QLatin1String(codigo));
        l.Localiza_Articulo_Codigo();
        l.Introduce_Linea();
    }
    // No: the line comes back into the entry row; entered, it keeps its place.
    entorno::dialogos().responde(false);
    pulsa(l.Grid(), 1);
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("¿Desea Borrar la línea seleccionada?")));
    EXPECT_EQ(l.Fila_Editada(), 1);
    EXPECT_EQ(l.cmbCodigo->text(), QStringLiteral("S1"));
    // Changing the units recalculates the total at once, with no Enter: 3 at 20.00 give 60.00.
    l.txtUds->setText(QStringLiteral("3"));
    EXPECT_EQ(l.txtTotal_Linea->text(), QStringLiteral("60.00"));
    // Fila_Editada was 1, so the line is written back over row 1 instead of being added at the
    // end. The grid stays at 4 rows, three lines and the empty one.
    l.Introduce_Linea();
    EXPECT_EQ(lineaDe(l.Grid(), 1), (QStringList{"2", "S1", "Secador", "3", "20.00", "", "60.00", ""}));
    EXPECT_EQ(l.Grid().Rows(), 4);
    // Yes: deleted, the lines below move up and keep numbers 1 to n.
    entorno::dialogos().responde(true);
    pulsa(l.Grid(), 0);
    EXPECT_EQ(l.Grid().Rows(), 3);
    EXPECT_EQ(lineaDe(l.Grid(), 0), (QStringList{"1", "S1", "Secador", "3", "20.00", "", "60.00", ""}));
    EXPECT_EQ(lineaDe(l.Grid(), 1).first(), QStringLiteral("2"));
    // What is left is the edited line of 60.00 and the last P1 of 10.00, so the base also has to
    // follow a deletion.
    EXPECT_EQ(w.finales().txtBase->text(), QStringLiteral("70.00"));
    // The empty last row asks nothing.
    const int preguntas = int(ui::guion()->de(ui::Clase::Pregunta).size());
    pulsa(l.Grid(), 2);
    EXPECT_EQ(int(ui::guion()->de(ui::Clase::Pregunta).size()), preguntas);
}

// No title row: the line number, then each column under its entry box, the
// code to the left, the series hidden; large units, prices and totals whole
// (under their boxes while they fit, the concept giving the room beyond).
TEST_F(Universal, LasColumnasDeLasLineasBajoSusCajasYNadaCortado) {
    frmUniversal& w = abre(Tipo::Fact);
    LineasUniversal& l = w.lineas();
    const auto linea = [&](const char* uds, const char* precio) {
        l.cmbCodigo->setText(QStringLiteral("S1"));
        l.Localiza_Articulo_Codigo();
        l.txtUds->setText(QLatin1String(uds));
        l.txtPrecio->setText(QLatin1String(precio));
        l.txtDto->setText(QStringLiteral("12.5"));
        l.Introduce_Linea();
    };
    linea("125", "1234.56");
    // A reference to the live grid, so it also shows the second, larger line entered further down.
    const Rejilla& g = l.Grid();
    ASSERT_EQ(prueba::forma(g), (prueba::Forma{2, 8, 0, 1}));
    EXPECT_EQ(g.ColWidth(0), 300);
    EXPECT_EQ(g.ColWidth(7), 0);
    EXPECT_EQ(g.ColAlignment(1), int(Rejilla::IzquierdaArriba));
    // Entry boxes in column order from column 2, which is why column c is compared with box c - 2.
    // A difference of up to 3 pixels is accepted. The number and code columns have no entry here.
    const QWidget* cajas[] = {l.cmbConcepto, l.txtUds, l.txtPrecio, l.txtDto, l.txtTotal_Linea};
    for (int c = 2; c < 7; ++c)
        EXPECT_NEAR(g.mapTo(&w, g.rectanguloCelda(0, c).topLeft()).x(), cajas[c - 2]->mapTo(&w, QPoint()).x(), 3)
            << c;
    // The concept, column 2, is left out of the check because it is the column that gives up width
    // when the figures need more.
    EXPECT_EQ(prueba::cortadas(g, {0, 3, 4, 5, 6}), QStringList());

    linea("1250", "12345.67");
    // 1250 at 12345.67 make 15432087.50, and less 12.5% that is 13503076.56 after rounding. Such a
    // wide total forces the columns to be resized; they must show it whole and still fit the
    // usable width.
    ASSERT_EQ(g.TextMatrix(1, 6), QStringLiteral("13503076.56"));
    EXPECT_EQ(prueba::cortadas(g, {0, 3, 4, 5, 6}), QStringList());
    EXPECT_LE(g.anchoColumnas(), g.anchoUtil());
}

TEST_F(Universal, LasLineasSeAlcanzanYSeEligenConElTeclado) {
    frmUniversal& w = abre(Tipo::Fact);
    LineasUniversal& l = w.lineas();
    for (const char* codigo : {"P1", "S1"}) {
        l.cmbCodigo->setText(QLatin1String(codigo));
        l.Localiza_Articulo_Codigo();
        l.Introduce_Linea();
    }
    // The grid hands its focus to an inner widget, so that widget is what focusWidget() returns
    // and what the keys must be sent to. Comparing with the grid itself would fail.
    QWidget* rejilla = l.Grid().focusProxy();
    // Gives the Down key a known starting row; from row 0 it must land on row 1.
    l.Grid().setRow(0);
    l.txtTotal_Linea->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), rejilla) << "Tab after the entry row reaches the lines";
    // Moving through the lines only selects: no question, the focus stays.
    QTest::keyClick(rejilla, Qt::Key_Down);
    EXPECT_EQ(l.Grid().Row(), 1);
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Pregunta).empty());
    EXPECT_EQ(QApplication::focusWidget(), rejilla);
    // Enter acts on the selected line as a click: the delete question, No by default.
    entorno::dialogos().responde(false);
    QTest::keyClick(rejilla, Qt::Key_Return);
    const auto preguntas = entorno::dialogos().de(ui::Clase::Pregunta);
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0].texto, QStringLiteral("¿Desea Borrar la línea seleccionada?"));
    EXPECT_EQ(preguntas[0].defecto, ui::PorDefecto::No);
    EXPECT_EQ(l.Fila_Editada(), 1);
    EXPECT_EQ(l.cmbCodigo->text(), QStringLiteral("S1"));
}

TEST_F(Universal, QuitarLosImpuestosDelPrecioTecleado) {
    frmUniversal& w = abre(Tipo::Fact);
    LineasUniversal& l = w.lineas();
    w.finales().txtPorcIva->setText(QStringLiteral("21"));
    w.finales().txtPorcRec->setText(QStringLiteral("0"));
    l.txtPrecio->setText(QStringLiteral("121"));
    // The button divides the typed price by 1 plus the rates: 121 / 1.21 = 100.00. It is not a
    // switch, so a second click divides again and gives 100 / 1.21 = 82.64. The line total follows
    // the price.
    l.Command8->click();
    EXPECT_EQ(l.txtPrecio->text(), QStringLiteral("100.00"));
    EXPECT_EQ(l.txtTotal_Linea->text(), QStringLiteral("100.00"));
    l.Command8->click();
    EXPECT_EQ(l.txtPrecio->text(), QStringLiteral("82.64"));
    // Rates that add up to -100: the price stays.
    w.finales().txtPorcIva->setText(QStringLiteral("-100"));
    // The divisor would be 1 + (-100 + 0) / 100 = 0, so the click has to leave the price alone
    // instead of dividing.
    l.Command8->click();
    EXPECT_EQ(l.txtPrecio->text(), QStringLiteral("82.64"));
}

TEST_F(Universal, LaRevisionDelPrecioDeCompraSoloEnAlbaranesYFacturasDeCompra) {
    for (const Tipo t : kTipos) {
        SCOPED_TRACE(codigo(t).toStdString());
        frmUniversal& w = abre(t);
        LineasUniversal& l = w.lineas();
        l.cmbCodigo->setText(QStringLiteral("P1"));
        l.Localiza_Articulo_Codigo();
        // A typed price that differs from the article's purchase price gives the review something
        // to ask about in the two kinds that have it.
        l.txtPrecio->setText(QStringLiteral("7"));  // the article's purchase price is 6
        entorno::dialogos().responde(2);
        l.Introduce_Linea();
        const bool pregunta = t == Tipo::ACompra || t == Tipo::Compras;
        // An answer is queued in every round, and whether it was used tells whether the question
        // appeared: 0 pending means it was asked, 1 that it was not. The reset below discards an
        // unused answer so it cannot serve the next kind.
        EXPECT_EQ(entorno::dialogos().pendientes(), pregunta ? 0 : 1);
        entorno::dialogos().reinicia();
    }
}

// What each kind looks like once open.
struct CasoTipo {
    Tipo tipo;
    const char* titulo;
    const char* etiquetaCliente;
    bool reparacion;  // repair-data button
    bool manoObra;    // labour button and label
    // Whether the client-data button is shown; the caption beside the client box is expected in
    // either case.
    bool datosCliente;
    bool codigoProveedor;
    bool filasTotales;  // base and tax rows
    const char* cobro;  // "" hidden
};

// Where a label's text is drawn, in its window's coordinates.
QRect tintaEn(const QLabel* l, const QWidget* ventana) {
    // Measures the text itself as aligned inside the label, not the label's box. A wide label may
    // overlap a neighbour while its text stays clear of it, and it is the text the user sees.
    const QRect texto = l->fontMetrics().boundingRect(l->contentsRect(), int(l->alignment()), l->text());
    return QRect(l->mapTo(ventana, texto.topLeft()), texto.size());
}

// Brings widgets with different parents into one coordinate system so that their rectangles can be
// intersected. `ventana` must be an ancestor of the widget, as mapTo requires.
QRect rectanguloEn(const QWidget* w, const QWidget* ventana) {
    return QRect(w->mapTo(ventana, QPoint()), w->size());
}

// The labour total reads between its button and the base box, clear of both.
TEST_F(Universal, LaManoDeObraSeLeeBajoSuBotonSinTocarLaSuma) {
    frmUniversal& w = abre(Tipo::Fact);
    const FinalesUniversal& f = w.finales();
    f.lblMObra->setText(QStringLiteral("1234.5"));
    const QRect total = tintaEn(f.lblMObra, &w);
    EXPECT_FALSE(total.intersects(rectanguloEn(f.Command3, &w)));
    EXPECT_FALSE(total.intersects(rectanguloEn(f.txtBase, &w)));
    // Being clear of the neighbours is not enough: the text must also lie inside its own label, or
    // part of the amount would be cut off.
    EXPECT_TRUE(rectanguloEn(f.lblMObra, &w).contains(total));
}

// The client caption is the face of the client-data button, not a control
// laid over it; the supplier layout hides the button and keeps the caption.
TEST_F(Universal, ElRotuloDelClienteEsLaCaraDeSuBoton) {
    for (const Tipo t : {Tipo::Fact, Tipo::Ped}) {
        SCOPED_TRACE(int(t));
        frmUniversal& w = abre(t);
        const CabeceraUniversal& h = w.cabecera();
        ASSERT_TRUE(h.Label3->isVisible());
        // A child widget cannot be visible while its parent is hidden. The caption therefore
        // belongs to the button while the button is shown, and to the window in the supplier
        // layout, where the button is hidden.
        if (h.Command1->isVisible()) {
            EXPECT_EQ(h.Label3->parentWidget(), h.Command1);
            EXPECT_TRUE(h.Command1->rect().contains(h.Label3->geometry()));
        } else {
            EXPECT_EQ(t, Tipo::Ped);
            EXPECT_EQ(h.Label3->parentWidget(), &w);
            EXPECT_FALSE(h.Label3->geometry().intersects(h.cmbClientes->geometry()));
        }
        // The "&" marks the shortcut letter and is not drawn, so it is removed before measuring.
        // text() returns a copy, and the label keeps its mark.
        EXPECT_LE(h.Label3->fontMetrics().horizontalAdvance(h.Label3->text().remove(u'&')), h.Label3->width());
        // The caption's shortcut letter moves the focus to its buddy, so the link to the client
        // box has to hold under either parent.
        EXPECT_EQ(h.Label3->buddy(), h.cmbClientes);
    }
}

// A till sale's panel is shorter: what lies below its edge is not shown.
TEST_F(Universal, ElPanelDelTicketNoMuestraNadaBajoSuBorde) {
    frmUniversal& w = abre(Tipo::Ticket);
    const FinalesUniversal& f = w.finales();
    EXPECT_FALSE(f.txtCCC->isVisible());
    EXPECT_FALSE(f.Command12->isVisible());
    // Direct children alone are checked because their geometry is in the panel's coordinates and
    // can be compared with its rect(). The geometry of deeper widgets refers to their own parents.
    for (const QWidget* c : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible()) {
            EXPECT_TRUE(f.rect().contains(c->geometry())) << c->objectName().toStdString();
        }
    // A series chosen again lays the panel out again, and keeps it so.
    w.Visualiza_Finales();
    EXPECT_FALSE(f.findChild<QLabel*>(QStringLiteral("Label24"))->isVisible());
    EXPECT_TRUE(f.cmdOk->isVisible());
}

TEST_F(Universal, LosOchoTiposAbrenConSuTituloYSuDisposicion) {
    const CasoTipo casos[] = {
        {Tipo::Pres, "Presupuestos", "C&liente:", true, true, true, false, true, ""},
        {Tipo::Reps, "Reparaciones", "C&liente:", true, true, true, false, true, "Cobrado"},
        {Tipo::Alb, "Albaranes", "C&liente:", true, true, true, false, true, "Cobrado"},
        {Tipo::Ticket, "Tickets", "C&liente:", false, false, true, false, false, ""},
        {Tipo::Fact, "Facturas", "C&liente:", true, true, true, false, true, "Cobrado"},
        {Tipo::Ped, "Pedidos", "&Proveedor:", false, false, false, false, true, ""},
        {Tipo::ACompra, "Albaranes de Compra", "&Proveedor:", false, false, false, false, true, "Pagado"},
        {Tipo::Compras, "Facturas de Compra", "&Proveedor:", false, false, false, true, true, "Pagado"},
    };
    // Opens the kinds one after another in the same test, so whatever one kind hides or moves must
    // not show up in the next. The ticket, with its shorter panel, comes in the middle, followed
    // by kinds that expect the full layout.
    for (const CasoTipo& c : casos) {
        SCOPED_TRACE(c.titulo);
        frmUniversal& w = abre(c.tipo);
        const CabeceraUniversal& h = w.cabecera();
        const FinalesUniversal& f = w.finales();
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(frmUniversal::estado().Nombre_Form, codigo(c.tipo));
        EXPECT_EQ(frmUniversal::estado().Corrector, signoMenus(c.tipo));
        EXPECT_EQ(h.Label3->text(), QString::fromUtf8(c.etiquetaCliente));
        EXPECT_EQ(h.command6->isVisible(), c.reparacion);
        EXPECT_EQ(f.Command3->isVisible(), c.manoObra);
        EXPECT_EQ(f.lblMObra->isVisible(), c.manoObra);
        EXPECT_EQ(h.Command1->isVisible(), c.datosCliente);
        EXPECT_EQ(h.txtCProv->isVisible(), c.codigoProveedor);
        EXPECT_EQ(f.txtBase->isVisible(), c.filasTotales);
        EXPECT_EQ(f.txtPorcIva->isVisible(), c.filasTotales);
        EXPECT_EQ(f.txtObservaciones->isVisible(), c.filasTotales) << "remarks go with the ticket's rows";
        EXPECT_TRUE(f.txtTotal->isVisible());
        EXPECT_EQ(f.Command13->isVisible(), c.tipo != Tipo::Ticket);
        // The expected text does two jobs: an empty string means the box is hidden, and otherwise
        // it is also the caption to compare.
        EXPECT_EQ(f.chCobro->isVisible(), *c.cobro != 0);
        if (*c.cobro) {
            EXPECT_EQ(f.chCobro->text(), QString::fromUtf8(c.cobro));
        }
        EXPECT_EQ(h.Command4->toolTip(), EsCompra(codigo(c.tipo)) ? QStringLiteral("Localización de Proveedores")
                                                                    : QStringLiteral("Localizar Clientes"));
        EXPECT_EQ(h.txtFecha->text(), QStringLiteral("02/03/2026"));
        EXPECT_EQ(h.txtNumero->text(), QStringLiteral("1"));
        EXPECT_EQ(f.cmdOk->isEnabled(), c.tipo != Tipo::Ticket) << "a ticket is accepted at its end of sale";
        // The bottom panel sits on the window's bottom edge, flush right with the grid.
        EXPECT_EQ(f.y() + f.height(), w.height());
        EXPECT_EQ(f.x() + f.width(), w.lineas().Grid().x() + w.lineas().Grid().width());
        EXPECT_EQ(w.lineas().Grid().y() + w.lineas().Grid().height(), f.y());
        // A ticket's button row moves up into the remarks row.
        EXPECT_EQ(f.cmdOk->y() == f.txtObservaciones->y(), c.tipo == Tipo::Ticket);
    }
    // The ticket opened earlier starts with its own cash client. An empty name here shows that the
    // client did not stay in the shared state for the kinds opened afterwards.
    EXPECT_EQ(frmUniversal::estado().documento.tercero.Nombre, QString());
}

TEST_F(Universal, ElPanelMuestraLasFilasQueElDisenoDelTipoImprime) {
    // The invoice layout, with the withholding marked "No Mostrar".
    diseno::LineasDiseno t = prueba::tablaCon(1, 1);
    ASSERT_TRUE(t.fija(1 + 1 + 82, QStringLiteral("1")));
    // The design file has to be in place before the window is opened, because the test expects the
    // first layout to follow it.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpFact.ini"), t.aTexto(QStringLiteral("0")).toUtf8()));
    // A default withholding of 15 gives the hidden row something to charge. Reading 0 in its box
    // then shows that hiding the row also cancels its rate, so no amount is deducted that the user
    // cannot see.
    Basico::Retencion_IRPF = 15;
    frmUniversal& w = abre(Tipo::Fact);
    const FinalesUniversal& f = w.finales();
    EXPECT_FALSE(f.txtPorcRet->isVisible());
    EXPECT_FALSE(f.txtImpRet->isVisible());
    EXPECT_EQ(f.txtPorcRet->text(), QStringLiteral("0")) << "a hidden row charges nothing";
    EXPECT_TRUE(f.txtPorcRec->isVisible());
    // The shown rows close the gap: the second tax now ends where the total begins.
    EXPECT_EQ(f.txtPorcRec->x() + medidas::aPx(1575), f.txtTotal->x());
    // The total keeps its place at the right: its x plus 1335 and 255, converted to pixels by aPx,
    // must meet the 10815 mark. The remaining rows move towards it, not the other way round.
    EXPECT_EQ(f.txtTotal->x() + medidas::aPx(1335) + medidas::aPx(255), medidas::aPx(10815));
}

TEST_F(Universal, UnTicketNuevoEmpiezaConElClienteDeContado) {
    frmUniversal& w = abre(Tipo::Ticket);
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QStringLiteral("VENTAS CONTADO"));
    const QComboBox* pago = w.finales().txtFPago;
    // Makes the indexes count() - 2 and count() - 1 valid. The two entries are looked up from the
    // end, so the number of payment methods before them does not matter.
    ASSERT_GE(pago->count(), 2);
    EXPECT_EQ(pago->itemText(pago->count() - 2), QStringLiteral("Vale"));
    EXPECT_EQ(pago->itemText(pago->count() - 1), QStringLiteral("Mixta"));
    EXPECT_EQ(pago->currentText(), QString()) << "a new document's display empties the box";
    EXPECT_EQ(w.finales().txtPorcIva->text(), QStringLiteral("0")) << "a hidden rate is 0";
    EXPECT_FALSE(w.cabecera().cmbSerie->isVisible()) << "only the blank series";
}

TEST_F(Universal, LaSeriePorDefectoYOtraElegidaDanSuNumero) {
    clienteEnFichero(QStringLiteral("Ana"));
    {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Series (Serie, Defecto, Imprimir) VALUES ('A', 1, 0), ('B', 0, 0)")));
        // Removes the default mark from the other series, which leaves A as the one default. With
        // two marked, the series chosen on opening would be uncertain.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Series SET Defecto = 0 WHERE Serie <> 'A'")));
    }
    // The counters hold the last number used for a kind and series, and a new document shows the
    // next one: 7 gives 8 for A, and 41 gives 42 for B. They are set before the window opens
    // because it takes its number then.
    ASSERT_TRUE(contadores::fijaUltimo(7, QStringLiteral("Fact"), QStringLiteral("A")));
    ASSERT_TRUE(contadores::fijaUltimo(41, QStringLiteral("Fact"), QStringLiteral("B")));
    frmUniversal& w = abre(Tipo::Fact);
    QComboBox* serie = w.cabecera().cmbSerie;
    EXPECT_TRUE(serie->isVisible());
    EXPECT_EQ(serie->currentText(), QStringLiteral("A"));
    EXPECT_EQ(frmUniversal::estado().documento.serie, QStringLiteral("A"));
    EXPECT_EQ(w.cabecera().txtNumero->text(), QStringLiteral("8"));
    w.Impon_Serie(QStringLiteral("b"));  // exact text only
    EXPECT_EQ(serie->currentText(), QStringLiteral("A"));
    w.Impon_Serie(QStringLiteral("B"));
    EXPECT_EQ(serie->currentText(), QStringLiteral("B"));
    EXPECT_EQ(w.cabecera().txtNumero->text(), QStringLiteral("42"));
    EXPECT_EQ(frmUniversal::estado().documento.numero, 42);

    // Restore clears what was typed, keeps the number, asks nothing.
    w.cabecera().cmbClientes->setEditText(QStringLiteral("Ana"));
    w.lineas().cmbCodigo->setText(QStringLiteral("P1"));
    w.lineas().Localiza_Articulo_Codigo();
    w.lineas().Introduce_Linea();
    ASSERT_EQ(w.lineas().Grid().Rows(), 2);
    w.finales().butRestaurar->click();
    // The one row left is the empty row, so the lines are gone from the grid as well as from the
    // document.
    EXPECT_EQ(w.lineas().Grid().Rows(), 1);
    EXPECT_TRUE(frmUniversal::estado().documento.lineas.isEmpty());
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QString());
    EXPECT_EQ(w.finales().txtTotal->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.cabecera().txtNumero->text(), QStringLiteral("42"));
    EXPECT_EQ(serie->currentText(), QStringLiteral("B"));
    // Covers the whole test, not just the restore: changing the series and entering the line asked
    // nothing either.
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

TEST_F(Universal, UnConceptoLargoAbreElEditorDeTextoLargo) {
    frmUniversal& w = abre(Tipo::Fact);
    // The answer is queued first because the editor opens from within setText itself. An invalid
    // QVariant stands for closing it without accepting.
    entorno::dialogos().responde(QVariant());  // closed without accepting
    // 50 characters is the longest concept that stays in the box; the 51st opens the editor.
    w.lineas().cmbConcepto->setText(QString(50, u'x'));
    EXPECT_FALSE(entorno::dialogos().seMostro(QStringLiteral("frmLCon")));
    w.lineas().cmbConcepto->setText(QString(51, u'x'));
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("frmLCon")));
}

// The document window inside the main window, opened from the menu.
class UniversalEnPrincipal : public Universal {
protected:
    void SetUp() override {
        // The base fixture is prepared first, then the main window is reset and the commands that
        // open documents are registered. TearDown goes the other way, resetting the main window
        // while the base fixture still stands.
        Universal::SetUp();
        prueba::reiniciaPrincipal();
        registraAperturasDocumentos();
    }
    void TearDown() override {
        prueba::reiniciaPrincipal();
        Universal::TearDown();
    }
    // The main window shown and active, with a new invoice opened from it.
    static frmUniversal* facturaDesdeElMenu() {
        MDIPrinc& m = principal();
        m.show();
        m.activateWindow();
        // The function returns a value, so the fatal ASSERT macros cannot be used in it. Failures
        // are noted and the result may be null, which is why callers check the pointer before
        // using it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m));
        EXPECT_TRUE(m.ejecuta(QStringLiteral("mnufac")));
        QApplication::processEvents();
        return frmUniversal::abierta();
    }
};

TEST_F(UniversalEnPrincipal, F6EsElAceptarDeLaVentanaYNoAbreUnaReparacion) {
    // A QPointer turns null when its window is destroyed, so testing it tells whether the window
    // is still alive without touching freed memory.
    QPointer<frmUniversal> w = facturaDesdeElMenu();
    MDIPrinc& m = principal();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Facturas"));
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(w->parentWidget())) << "a child window of the main window";
    w->lineas().cmbCodigo->setFocus();
    QApplication::processEvents();
    w->lineas().cmbCodigo->setText(QStringLiteral("P1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QApplication::processEvents();
    ASSERT_TRUE(w) << "F6 did not close the document";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Facturas"));
    EXPECT_EQ(frmUniversal::estado().Nombre_Form, QStringLiteral("Fact"));
    EXPECT_EQ(w->lineas().cmbCodigo->text(), QStringLiteral("P1")) << "nothing typed is lost";
    // The code is in the entry row but was not entered as a line, so the document still counts as
    // empty. This one message is expected, and no other dialog.
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{QStringLiteral("Ha de introducirse algún dato antes de Aceptar.")})
        << "the window's acceptance, refusing an empty document";
    // The menu's own F6 outside the document window still opens a repair;
    // the code typed into the invoice asks first.
    entorno::dialogos().reinicia();
    // The Yes is queued before the command runs, since the open invoice asks while the command is
    // being carried out.
    entorno::dialogos().responde(true);
    ASSERT_TRUE(m.ejecuta(QStringLiteral("mnuReps")));
    QApplication::processEvents();
    EXPECT_TRUE(entorno::dialogos().seMostro(aceptacion::kPreguntaSalir));
    EXPECT_FALSE(w) << "a new document replaces the open one";
    ASSERT_TRUE(frmUniversal::abierta());
    EXPECT_EQ(frmUniversal::abierta()->windowTitle(), QStringLiteral("Reparaciones"));
    // Esc closes it, asking nothing.
    entorno::dialogos().reinicia();
    QPointer<frmUniversal> reparacion = frmUniversal::abierta();
    reparacion->lineas().cmbCodigo->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // A widget released with deleteLater() lives on until its deferred delete event is delivered.
    // Sending those events here lets the QPointer show the real outcome of the Esc key.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(reparacion);
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

TEST_F(UniversalEnPrincipal, UnaOrdenDeDocumentoNuevoYElCierreDelMarcoPreguntanAntesDePerderLoTecleado) {
    clienteEnFichero(QStringLiteral("Ana"));
    QPointer<frmUniversal> w = facturaDesdeElMenu();
    MDIPrinc& m = principal();
    ASSERT_TRUE(w);
    w->lineas().cmbCodigo->setFocus();
    QApplication::processEvents();
    // Five Enters make one line: code, units, then price, discount and total left as they are.
    tecleaYEnter(QStringLiteral("p1"));
    tecleaYEnter(QStringLiteral("2"));
    tecleaYEnter(QString());
    tecleaYEnter(QString());
    tecleaYEnter(QString());  // the line is entered
    ASSERT_EQ(frmUniversal::estado().documento.lineas.size(), 1);
    ASSERT_TRUE(w->hayTecleado());

    // "Nueva factura" (the menus, the button bar and the ribbon run this
    // command), answered No: the typed invoice stays as it was.
    entorno::dialogos().reinicia();
    entorno::dialogos().responde(false);
    ASSERT_TRUE(m.ejecuta(QStringLiteral("mnufac")));
    // Pending deletions are carried out before the window is checked. Otherwise a window already
    // condemned would still look alive and the test would pass by mistake.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(entorno::dialogos().llamadas().size(), 1u);
    EXPECT_EQ(entorno::dialogos().llamadas().front().clase, ui::Clase::Pregunta);
    EXPECT_EQ(entorno::dialogos().llamadas().front().defecto, ui::PorDefecto::No);
    EXPECT_EQ(entorno::dialogos().llamadas().front().texto, aceptacion::kPreguntaSalir);
    ASSERT_TRUE(w) << "the typed invoice is not dropped";
    EXPECT_EQ(frmUniversal::abierta(), w.data());
    EXPECT_EQ(frmUniversal::estado().documento.lineas.size(), 1);

    // The frame's close box asks the same; No keeps it.
    auto* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(marco);
    entorno::dialogos().responde(false);
    // close() returns false when the window refuses the close event, which is how the answer No
    // reaches the frame.
    EXPECT_FALSE(marco->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w);
    // The record was not reset after the command, so the count is 2: one question from the command
    // and one from the close box.
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Pregunta).size(), 2u);
    EXPECT_EQ(frmUniversal::estado().documento.lineas.size(), 1);

    // Yes to the command drops it for a new, empty invoice, asked once.
    entorno::dialogos().reinicia();
    entorno::dialogos().responde(true);
    ASSERT_TRUE(m.ejecuta(QStringLiteral("mnufac")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Replacing the invoice also closes the old window, and that closing must not repeat the
    // question already answered.
    EXPECT_EQ(entorno::dialogos().llamadas().size(), 1u);
    EXPECT_FALSE(w);
    ASSERT_TRUE(frmUniversal::abierta());
    EXPECT_TRUE(frmUniversal::estado().documento.lineas.isEmpty());
}

TEST_F(UniversalEnPrincipal, LosOchoMandatosYSusBotones) {
    MDIPrinc& m = principal();
    m.show();
    int n = 0;
    const OrdenDocumento* o = ordenesDocumento(&n);
    // The count is filled in by ordenesDocumento. It is checked before the loop so that a missing
    // command cannot go unnoticed as one round fewer.
    ASSERT_EQ(n, 8);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(o[i].clave);
        EXPECT_TRUE(m.disponible(QLatin1String(o[i].clave)));
        ASSERT_TRUE(m.ejecuta(QLatin1String(o[i].clave)));
        ASSERT_TRUE(frmUniversal::abierta());
        EXPECT_EQ(frmUniversal::abierta()->windowTitle(), titulo(o[i].tipo));
    }
    // The button bar runs the same commands.
    for (const char* boton : {"Command2", "butFact", "butAlb", "butPres", "butTicket", "butFactC", "butAlbC", "butPeds"})
        EXPECT_TRUE(m.disponible(QLatin1String(boton))) << boton;
    ASSERT_TRUE(m.ejecuta(QStringLiteral("butPeds")));
    EXPECT_EQ(frmUniversal::abierta()->cabecera().Label3->text(), QStringLiteral("&Proveedor:"));
}

}  // namespace

namespace {

TEST_F(Universal, EscEnUnaFacturaTecleadaPreguntaAntesDeCerrar) {
    clienteEnFichero(QStringLiteral("Ana"));
    QPointer<frmUniversal> w = &abre(Tipo::Fact);
    tecleaYEnter(QStringLiteral("Ana"));
    tecleaYEnter(QStringLiteral("p1"));
    tecleaYEnter(QStringLiteral("2"));
    tecleaYEnter(QString());
    tecleaYEnter(QString());
    tecleaYEnter(QString());  // the line is entered
    ASSERT_EQ(frmUniversal::estado().documento.lineas.size(), 1);

    entorno::dialogos().reinicia();
    // One answer is queued for one Esc. The second Esc needs its own, which shows that No leaves
    // the window ready to ask again.
    entorno::dialogos().responde(false);  // No: the window stays
    QTest::keyClick(foco(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w) << "the typed invoice is not dropped";
    EXPECT_TRUE(entorno::dialogos().seMostro(aceptacion::kPreguntaSalir));
    EXPECT_EQ(frmUniversal::estado().documento.lineas.size(), 1);

    entorno::dialogos().responde(true);  // Yes: leave without saving
    QTest::keyClick(foco(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w) << "Yes leaves without saving";
}

TEST_F(Universal, UnasUnidadesOImportesNoValidosNoEntranEnLaLinea) {
    frmUniversal& w = abre(Tipo::Fact);
    LineasUniversal& l = w.lineas();
    const struct {
        const char* unidades;
        const char* precio;
        const char* descuento;
        // A pointer to member names the box at fault, so the table can be built apart from the
        // window and resolved later with l.*(c.caja). Each row has a single wrong value, which
        // ties the message and the focus to that box.
        QLineEdit* LineasUniversal::* caja;
        const char* texto;
    } casos[] = {
        {"abc", "10", "", &LineasUniversal::txtUds, "Las unidades introducidas no son válidas."},
        {"2", "1e20", "", &LineasUniversal::txtPrecio, "El valor de «Precio» no es un número válido."},
        {"2", "12345678901234567890", "", &LineasUniversal::txtPrecio, "El valor de «Precio» no es un número válido."},
        {"2", "10", "150", &LineasUniversal::txtDto, "El descuento ha de ser un número entre 0 y 100."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        entorno::dialogos().reinicia();
        l.cmbConcepto->setText(QStringLiteral("Portes"));
        l.txtUds->setText(QString::fromUtf8(c.unidades));
        l.txtPrecio->setText(QString::fromUtf8(c.precio));
        l.txtDto->setText(QString::fromUtf8(c.descuento));
        EXPECT_FALSE(l.Introduce_Linea());
        // Expecting this one text also fixes the order of the checks: the figures are refused
        // before the missing article "Portes" is asked about.
        EXPECT_EQ(entorno::dialogos().textos(), QStringList{QString::fromUtf8(c.texto)});
        EXPECT_TRUE(frmUniversal::estado().documento.lineas.isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), l.*(c.caja));
        EXPECT_EQ(l.cmbConcepto->text(), QStringLiteral("Portes")) << "what was typed stays";
    }
}

TEST_F(Universal, UnTipoDeImpuestoQueNoEsUnNumeroNoSeGuarda) {
    frmUniversal& w = abre(Tipo::Fact);
    LineasUniversal& l = w.lineas();
    l.cmbConcepto->setText(QStringLiteral("Portes"));
    l.txtUds->setText(QStringLiteral("1"));
    l.txtPrecio->setText(QStringLiteral("10"));
    ASSERT_TRUE(l.Introduce_Linea());
    FinalesUniversal& f = w.finales();
    // The message names the rate by its on-screen caption, so the expected text is built from the
    // label without its shortcut mark.
    const QString nombre = f.Label18->text().remove(u'&');
    // Two of these begin with digits, so reading just the leading number would accept them as 21
    // or 2. The whole text has to be a number.
    for (const char* tasa : {"21x", "2-1", "veintiuno"}) {
        SCOPED_TRACE(tasa);
        entorno::dialogos().reinicia();
        f.txtPorcIva->setText(QString::fromUtf8(tasa));
        w.Finalizar();
        EXPECT_EQ(entorno::dialogos().textos(),
                  QStringList{QStringLiteral("El valor de «%1» no es un número válido.").arg(nombre)});
        EXPECT_EQ(QApplication::focusWidget(), f.txtPorcIva);
        EXPECT_EQ(frmUniversal::estado().documento.lineas.size(), 1) << "the invoice stays on screen, unsaved";
    }
}

TEST_F(Universal, UnNumeroDeDocumentoFueraDeRangoSeRechaza) {
    frmUniversal& w = abre(Tipo::Fact);
    // Four ways to fail: above the largest 32-bit integer (2147483647), zero, negative, and digits
    // followed by a letter.
    for (const char* numero : {"5000000000", "0", "-1", "7a"}) {
        SCOPED_TRACE(numero);
        entorno::dialogos().reinicia();
        // The number is checked when the focus leaves its box, so the box must have the focus
        // first and then lose it to the code box. After the refusal the focus is expected back in
        // the number box.
        w.cabecera().txtNumero->setFocus();
        w.cabecera().txtNumero->setText(QString::fromLatin1(numero));
        w.lineas().cmbCodigo->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(entorno::dialogos().seMostro(frmUniversal::kNumeroNoValido));
        EXPECT_EQ(QApplication::focusWidget(), w.cabecera().txtNumero);
    }
    // "Previous" of number 1 goes nowhere below it.
    w.cabecera().txtNumero->setText(QStringLiteral("1"));
    entorno::dialogos().reinicia();
    w.cabecera().Picture4->click();
    // Lets any work queued by the click run before the number is read, so a late change could not
    // slip past the check.
    QApplication::processEvents();
    EXPECT_EQ(w.cabecera().txtNumero->text(), QStringLiteral("1"));
}

}  // namespace
