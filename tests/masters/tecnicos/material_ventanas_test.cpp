// The technicians' material windows as the user drives them: the chooser
// and the material window with the keyboard, the held and used material
// locators with their filters, locator buttons and print, the article
// card's held-units line, and the menu commands.

#include "tests/masters/clientes_prueba.h"

#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/reloj.h"
#include "masters/tecnicos/aperturas_tecnicos.h"
#include "masters/tecnicos/frmDetExTecn.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/tecnicos/frmLocVendedores.h"
#include "masters/tecnicos/frmMatTecn.h"
#include "masters/tecnicos/frmMatUsado.h"
#include "masters/tecnicos/frmSelTecn.h"
#include "masters/tecnicos/material_entregado.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_prueba.h"
#include "tests/common/rejilla_cortes.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// SetUp hands this day to Basico::fijaHoy, and many expected values hang on it: the entry row's
// date reads 17/12/2026, a use is stored as 20261217 in the base of 2026, and the used-material
// list runs from 01/01/2026 to this day. Change it and those literals must change with it.
const QDate kHoyMaterialVentanas(2026, 12, 17);

// Walks the application's widgets for a visible T, so a test can reach a window that a menu
// command or another window created. A closed window may still be in the list until it is
// destroyed, hence the isVisible() test; null means that none is open.
template <class T>
T* abierta() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<T*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

// Fixture for the material windows: a fixed day, the material tables, two articles and two
// technicians. The tests queue their answers in entorno::dialogos() before the action that asks
// for them, then read back from the same object what was shown. Results are checked twice where it
// matters, in the grid and in the tables, because the windows hold changes until they are saved.
class VentanasMaterial : public prueba::FicheroClientes {
protected:
    void SetUp() override {
        FicheroClientes::SetUp();
        Basico::fijaHoy(kHoyMaterialVentanas);
        // The openings are reached through free functions and so outlive a test. They are emptied
        // here and again in TearDown, so each test that calls aperturas::abre must first register
        // them itself.
        aperturas::borraTodo();
        db::Base v = ventas();
        esquema::aplica(v, esquema::ventasMaterial());
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto) VALUES "
                                             "(1, 'A1', 'Cable de red'), (2, 'B2', 'Tubo')")));
        // Pepe goes in before Ana on purpose: a list that shows Ana first is sorted by name, not
        // by insertion.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Vendedores (Codigo, Nombre) VALUES ('1', 'Pepe'), ('2', 'Ana')")));
    }
    void TearDown() override {
        // The windows go before the base fixture's TearDown, so none outlives the data it was
        // opened on.
        ui::destruyeTodas();
        aperturas::borraTodo();
        FicheroClientes::TearDown();
    }
    // Key presses and focus checks depend on the active window, so the tests call this before
    // either. The ASSERT leaves only this helper: after a failure the calling test still goes on.
    static void activa(QWidget& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // What the event loop does after a window closed: it is destroyed.
    static void borraCerradas() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
    // Gives the widget with the focus in a form the tests can compare with the windows' accessors,
    // or null when nothing has it.
    static QWidget* foco() {
        QWidget* f = QApplication::focusWidget();
        // A combo box's line edit stands for its box.
        if (f && qobject_cast<QComboBox*>(f->parentWidget()))
            return f->parentWidget();
        return f;
    }
    // The texts of row f in every column, zero-width ones included, so the hidden read mark in
    // column 1 is compared along with the rest.
    static QStringList fila(const Rejilla& r, int f) {
        QStringList t;
        for (int c = 0; c < r.Cols(); ++c)
            t << r.TextMatrix(f, c);
        return t;
    }
    // Writes a held-material row directly into Mat_Tecn, past the window and its checks. The date
    // goes in as yyyymmdd, so "20160120" is later shown as 20/01/2016. The code is a fixed 'X',
    // which matches neither article of SetUp.
    static void entregado(const char* fecha, const char* concepto, const char* tecnico, double uds) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Mat_Tecn (Fecha, CBarras, Concepto, Uds, Vendedor) "
                                             "VALUES (?, 'X', ?, ?, ?)"),
                              {QString::fromLatin1(fecha), QString::fromUtf8(concepto), uds, QString::fromLatin1(tecnico)}));
    }
};

// Follows one delivery through three openings of the window, each starting from what the one
// before saved: three units handed over, then one used and one returned, then a use that is
// abandoned. The steps can't be reordered without redoing the sums.
TEST_F(VentanasMaterial, EntregaUsoYDevolucionConElTeclado) {
    aperturasTecnicos::registraAperturasTecnicos();
    ASSERT_TRUE(aperturas::abre(aperturasTecnicos::kMaterialEntregado));
    frmSelTecn* sel = abierta<frmSelTecn>();
    ASSERT_NE(sel, nullptr);
    ASSERT_EQ(sel->lstVendedores()->count(), 2);
    EXPECT_EQ(sel->lstVendedores()->item(0)->text(), QStringLiteral("Ana"));
    sel->Aceptar();
    EXPECT_EQ(abierta<frmMatTecn::Ventana>(), nullptr) << "no name selected: nothing";
    // Row 1 is Pepe, as the list is sorted by name. F6 on the list then does what Aceptar did not
    // do without a selection: it opens the material window and the chooser goes away.
    sel->lstVendedores()->setCurrentRow(1);
    activa(*sel);
    QTest::keyClick(sel->lstVendedores(), Qt::Key_F6);
    frmMatTecn::Ventana* w = abierta<frmMatTecn::Ventana>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Tecnico(), QStringLiteral("Pepe"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Material entregado a técnicos"));
    EXPECT_EQ(abierta<frmSelTecn>(), nullptr);
    activa(*w);

    // Enter goes date, code, concept, units; the code fills the concept.
    EXPECT_EQ(w->txtFecha()->text(), QStringLiteral("17/12/2026"));
    EXPECT_EQ(w->txtUds()->text(), QStringLiteral("1"));
    EXPECT_EQ(foco(), w->txtFecha());
    enter(w->txtFecha());
    EXPECT_EQ(foco(), w->cmbCodigo());
    // Typed in lower case to show that the article is found regardless of case. The concept is
    // filled on the first Enter; the code box is checked to read "A1" after the Enter on the
    // concept.
    QTest::keyClicks(w->cmbCodigo()->lineEdit(), QStringLiteral("a1"));
    enter(w->cmbCodigo()->lineEdit());
    EXPECT_EQ(foco(), w->cmbConcepto());
    EXPECT_EQ(w->cmbConcepto()->currentText(), QStringLiteral("Cable de red"));
    enter(w->cmbConcepto()->lineEdit());
    EXPECT_EQ(foco(), w->txtUds());
    EXPECT_EQ(w->cmbCodigo()->currentText(), QStringLiteral("A1")) << "the concept gives the article's own code";
    // The box already holds the default 1. Without selecting it, the typed 3 would be added to
    // that text instead of replacing it.
    w->txtUds()->selectAll();
    QTest::keyClicks(w->txtUds(), QStringLiteral("3"));
    enter(w->txtUds());
    ASSERT_EQ(w->rejilla().Rows(), 1);
    // The second text is the read mark: blank for a line just typed, "*" once the row has been
    // read back from the table, as the next opening shows.
    EXPECT_EQ(fila(w->rejilla(), 0), (QStringList{"1", "", "17/12/2026", "A1", "Cable de red", "3"}));
    EXPECT_EQ(foco(), w->txtFecha()) << "the entry row is ready for the next line";
    EXPECT_EQ(w->txtUds()->text(), QStringLiteral("1"));
    QTest::keyClick(w->txtFecha(), Qt::Key_F6);
    EXPECT_EQ(abierta<frmMatTecn::Ventana>(), nullptr) << "F6 saves and closes";
    EXPECT_FLOAT_EQ(frmMatTecn::Devuelve_Existencias_Entregadas_Tecnicos_Articulo(QStringLiteral("A1")), 3.0f);

    // One used and one returned: one unit left, one use recorded.
    borraCerradas();
    // w still points at the window that was just destroyed, so it must be set again before any
    // use.
    w = &frmMatTecn::Entrar(QStringLiteral("Pepe"));
    EXPECT_EQ(fila(w->rejilla(), 0), (QStringList{"1", "*", "17/12/2026", "A1", "Cable de red", "3"}));
    ui::DialogosGuion& d = entorno::dialogos();
    // The dialogs run inside pulsaFila, so both answers are queued first and taken in order: the
    // option chosen in frmOpciones, then the text for the units box.
    d.responde(2);  // "Indicar material usado"
    d.responde(QStringLiteral("1"));
    w->pulsaFila(0);
    d.responde(1);  // "Indicar material devuelto"
    d.responde(QStringLiteral("1"));
    w->pulsaFila(0);
    // By now the row holds 3 - 1 - 1 = 1 unit, so returning 4 is refused with a message and the
    // row stays at 1.
    d.responde(1);
    d.responde(QStringLiteral("4"));
    w->pulsaFila(0);
    EXPECT_TRUE(d.seMostro(frmMatTecn::kCantidadNoValida));
    // Each queued answer was asked for. One left over would be taken by the next dialog and upset
    // the steps that follow.
    EXPECT_EQ(d.sinRespuesta(), 0);
    const std::vector<ui::Llamada> entradas = d.de(ui::Clase::Entrada);
    ASSERT_EQ(entradas.size(), 3u);
    EXPECT_EQ(entradas[0].texto, QStringLiteral("Introduzca las unidades usadas"));
    EXPECT_EQ(entradas[0].titulo, QStringLiteral("Material usado"));
    EXPECT_EQ(entradas[1].titulo, QStringLiteral("Material devuelto"));
    EXPECT_EQ(d.de(ui::Clase::Modal).at(0).texto, QStringLiteral("frmOpciones"));
    EXPECT_EQ(w->rejilla().TextMatrix(0, 5), QStringLiteral("1"));
    w->pulsaFila(1);  // below the last row: nothing
    EXPECT_EQ(d.de(ui::Clase::Modal).size(), 3u);
    activa(*w);
    QTest::keyClick(w->txtFecha(), Qt::Key_F6);
    EXPECT_FLOAT_EQ(frmMatTecn::Devuelve_Existencias_Entregadas_Tecnicos_Articulo(QStringLiteral("A1")), 1.0f);
    // Only the use leaves a row in Mat_Usado, in the base of its year; the return just lowers the
    // units held. Uds is a real number, so joining it to text gives "1.0".
    EXPECT_EQ(columna(QStringLiteral("Mat_Usado"), QStringLiteral("Uds || '|' || FDevolucion"), Basico::nombreBaseAno(2026)),
              QStringList{QStringLiteral("1.0|20261217")});

    // Esc drops a use recorded since the opening.
    borraCerradas();
    w = &frmMatTecn::Entrar(QStringLiteral("Pepe"));
    // The single unit left is now used up, which takes the row off the grid before anything has
    // been saved.
    d.responde(2);
    d.responde(QStringLiteral("1"));
    w->pulsaFila(0);
    EXPECT_EQ(w->rejilla().Rows(), 0) << "nothing left: the row goes";
    activa(*w);
    QTest::keyClick(w->txtFecha(), Qt::Key_Escape);
    EXPECT_EQ(abierta<frmMatTecn::Ventana>(), nullptr);
    EXPECT_FLOAT_EQ(frmMatTecn::Devuelve_Existencias_Entregadas_Tecnicos_Articulo(QStringLiteral("A1")), 1.0f);
    // Esc has to drop both halves of the pending use: the held unit is still there, and Mat_Usado
    // has just the row saved earlier.
    EXPECT_EQ(columna(QStringLiteral("Mat_Usado"), QStringLiteral("Uds"), Basico::nombreBaseAno(2026)).size(), 1);
}

// No title row: the number, the hidden read mark, then each column under
// its entry box, from the box's left to the right of the box or of the
// button beside it (within a few pixels); the dates and the units whole,
// the concept giving the room, and nothing past the grid's edge. Where
// nothing is cut the designed widths stay; a long quantity widens its box
// with its column.
TEST_F(VentanasMaterial, LasColumnasBajoSusCajasYNadaCortado) {
    const struct {
        const char* que;
        double uds;
        bool disenados;
    } casos[] = {{"short quantities", 12, true}, {"a long quantity", 1250.75, false}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.que);
        entregado("20261231", "Cable", "Ana", k.uds);
        entregado("20260101", "Tubo", "Ana", 12);
        frmMatTecn::Ventana& w = frmMatTecn::Entrar(QStringLiteral("Ana"));
        const Rejilla& r = w.rejilla();
        ASSERT_EQ(prueba::forma(r), (prueba::Forma{2, 6, 0, 1}));
        EXPECT_EQ(r.ColWidth(0), 300);
        EXPECT_EQ(r.ColWidth(1), 0);
        // In the first case both widths must be the designed ones. In the second it is enough that
        // one of them differs, since the comparison is with the two conditions taken together.
        EXPECT_EQ(r.ColWidth(5) == 615 && r.ColWidth(2) == 1860, k.disenados);
        // For each grid column from 2 to 5, the object name of the widget its left edge follows
        // and of the one its right edge follows, hence the index c - 2. The date ends at Picture1
        // and the concept at Command5; the code and the units end with their own boxes.
        const struct {
            const char *caja, *fin;
        } cajas[] = {{"txtFecha", "Picture1"}, {"cmbCodigo", "cmbCodigo"}, {"cmbConcepto", "Command5"}, {"txtUds", "txtUds"}};
        for (int c = 2; c <= 5; ++c) {
            const QWidget* caja = w.findChild<QWidget*>(QString::fromLatin1(cajas[c - 2].caja));
            const QWidget* fin = w.findChild<QWidget*>(QString::fromLatin1(cajas[c - 2].fin));
            ASSERT_NE(caja, nullptr) << cajas[c - 2].caja;
            ASSERT_NE(fin, nullptr) << cajas[c - 2].fin;
            // rectanguloCelda answers in the grid's coordinates. The corner is mapped to the
            // window so that it can be compared with the positions of the boxes.
            const QRect celda(r.mapTo(&w, r.rectanguloCelda(0, c).topLeft()), r.rectanguloCelda(0, c).size());
            EXPECT_NEAR(celda.left(), caja->x(), 5) << cajas[c - 2].caja;
            EXPECT_NEAR(celda.right(), fin->geometry().right(), 7) << cajas[c - 2].fin;
        }
        // Number, date and units must be shown whole. The concept is left out because it is the
        // column that gives way when room is short.
        EXPECT_EQ(prueba::cortadas(r, {0, 2, 5}), QStringList());
        EXPECT_LE(r.anchoColumnas(), r.anchoUtil());
        // The same window opened again loads the list afresh.
        ASSERT_TRUE(ventas().ejecuta(QStringLiteral("DELETE FROM Mat_Tecn")));
    }
}

// Works on one window throughout: a row is corrected in the grid, two bad lines are refused, and
// the save then fails. The grid and the table therefore differ at the end.
TEST_F(VentanasMaterial, CorreccionFechaMalaYGuardadoFallido) {
    entregado("20160120", "Tubo", "Ana", 2);
    entregado("20160305", "Cable", "Ana", 5);
    frmMatTecn::Ventana& w = frmMatTecn::Entrar(QStringLiteral("Ana"));
    ASSERT_EQ(w.rejilla().Rows(), 2);
    EXPECT_EQ(w.rejilla().TextMatrix(0, 2), QStringLiteral("05/03/2016")) << "newest first";
    ui::DialogosGuion& d = entorno::dialogos();
    d.responde(3);  // "Modificar el registro"
    // Grid row 1 is the Tubo delivery, the older of the two although it was inserted first. The
    // option loads it into the entry boxes and Fila_Modificada remembers its row; -1 means that no
    // row is being corrected.
    w.pulsaFila(1);
    EXPECT_EQ(w.Fila_Modificada(), 1);
    EXPECT_EQ(w.txtFecha()->text(), QStringLiteral("20/01/2016"));
    EXPECT_EQ(w.cmbConcepto()->currentText(), QStringLiteral("Tubo"));
    w.txtUds()->setText(QStringLiteral("7"));
    // With Fila_Modificada at 1 the entry line replaces row 1 instead of adding a third, and the
    // field then goes back to -1.
    w.Inserta_Linea();
    EXPECT_EQ(fila(w.rejilla(), 1), (QStringList{"2", "*", "20/01/2016", "X", "Tubo", "7"})) << "replaced, its mark kept";
    EXPECT_EQ(w.Fila_Modificada(), -1);

    w.txtFecha()->setText(QStringLiteral("31/02/2016"));
    w.Inserta_Linea();
    EXPECT_TRUE(d.seMostro(frmMatTecn::kFechaNoValida));
    EXPECT_EQ(w.rejilla().Rows(), 2);
    // A good date, written without leading zeros, leaves the units as the one thing at fault in
    // this line.
    w.txtFecha()->setText(QStringLiteral("5/3/2016"));
    w.txtUds()->setText(QStringLiteral("-1"));
    w.Inserta_Linea();
    EXPECT_TRUE(d.seMostro(frmMatTecn::kUnidadesNoValidas));

    // From here on writes to Mat_Tecn fail, so the save has to report the error and leave the
    // window open for another try.
    rechazaEscrituras(QStringLiteral("Mat_Tecn"));
    w.Guarda_Material();
    EXPECT_NE(abierta<frmMatTecn::Ventana>(), nullptr) << "a failed save keeps the window and its rows";
    EXPECT_EQ(d.de(ui::Clase::Mensaje).back().icono, ui::Icono::Error);
    EXPECT_EQ(w.rejilla().Rows(), 2);
    // The table keeps 2 and 5, in insertion order. The 7 typed over the 2 lives in the grid alone.
    EXPECT_EQ(columna(QStringLiteral("Mat_Tecn"), QStringLiteral("Uds")), (QStringList{"2", "5"}));
}

TEST_F(VentanasMaterial, ElArticuloDelLocalizadorLlenaLaLineaDeEntrada) {
    frmMatTecn::Ventana& w = frmMatTecn::Entrar(QStringLiteral("Ana"));
    w.localizaArticulo();
    frmLocArts* loc = abierta<frmLocArts>();
    ASSERT_NE(loc, nullptr);
    // iMision tells the locator which window asked and for what. It decides where the chosen
    // article goes when Selecciona runs.
    EXPECT_EQ(loc->iMision(), frmMatTecn::Ventana::kMisionArticulo);
    ASSERT_GE(loc->rejilla().Rows(), 3);
    // Row 0 holds the titles, so row 2 is the second article, Tubo, whose code is B2.
    loc->rejilla().setRow(2);  // by concept: Cable de red, Tubo
    loc->Selecciona();
    EXPECT_EQ(abierta<frmLocArts>(), nullptr);
    EXPECT_EQ(w.cmbCodigo()->currentText(), QStringLiteral("B2"));
    EXPECT_EQ(w.cmbConcepto()->currentText(), QStringLiteral("Tubo"));
}

TEST_F(VentanasMaterial, ElLocalizadorDeMaterialEntregado) {
    entregado("20260305", "Cable de red", "Pepe", 2.5);
    entregado("20260101", "Cable plano", "Ana", 1);
    entregado("20260210", "Tubo", "Pepe", 4);
    aperturasTecnicos::registraAperturasTecnicos();
    ASSERT_TRUE(aperturas::abre(aperturasTecnicos::kLocalizaMaterialEntregado));
    frmDetExTecn* w = abierta<frmDetExTecn>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Localizador de material entregado a técnicos"));
    // Three deliveries and the title row. The locators have a title row, unlike the material
    // window's grid, so their data starts at row 1.
    ASSERT_EQ(w->rejilla().Rows(), 4);
    EXPECT_EQ(fila(w->rejilla(), 1), (QStringList{"1", "", "01/01/2026", "Cable plano", "Ana", "1"}));
    EXPECT_EQ(w->cmbTecnico()->count(), 2) << "every technician";

    // The technician locator's pick fills the box; the list waits for the search.
    w->boton(QStringLiteral("Command4"))->click();
    frmLocVendedores* loc = abierta<frmLocVendedores>();
    ASSERT_NE(loc, nullptr);
    EXPECT_EQ(loc->iMision(), frmDetExTecn::kMisionTecnico);
    loc->rejilla().setRow(2);  // Ana, Pepe
    loc->Selecciona();
    EXPECT_EQ(abierta<frmLocVendedores>(), nullptr);
    EXPECT_EQ(w->cmbTecnico()->currentText(), QStringLiteral("Pepe"));
    EXPECT_EQ(w->rejilla().Rows(), 4);
    // Two deliveries match "cable" whatever the case, but Cable plano is Ana's. With Pepe in the
    // technician box one row is left besides the titles.
    w->cmbConcepto()->setEditText(QStringLiteral("cable"));
    w->boton(QStringLiteral("Command1"))->click();
    ASSERT_EQ(w->rejilla().Rows(), 2);
    EXPECT_EQ(fila(w->rejilla(), 1), (QStringList{"1", "", "05/03/2026", "Cable de red", "Pepe", "2.5"}));

    // Opened again from the article card's line: its concept, any technician.
    frmDetExTecn::Entrar(QStringLiteral("Tubo"), QString());
    // Entrar on a locator that is already open reuses it, replaces both filters and reloads the
    // list without the search button, so w stays valid.
    EXPECT_EQ(abierta<frmDetExTecn>(), w) << "one window";
    EXPECT_EQ(w->cmbTecnico()->currentText(), QString());
    ASSERT_EQ(w->rejilla().Rows(), 2);
    EXPECT_EQ(w->rejilla().TextMatrix(1, 3), QStringLiteral("Tubo"));

    // Must exist before the button is clicked, as it records what is printed while it lives.
    impresion::ImpresoraDePrueba prueba;
    w->boton(QStringLiteral("Command26"))->click();
    ASSERT_EQ(prueba.grabacion().documentos().size(), 1u);
    EXPECT_TRUE(prueba.volcado().join(u'\n').contains(QStringLiteral("Concepto: ")));
    activa(*w);
    QTest::keyClick(w->cmbConcepto()->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(abierta<frmDetExTecn>(), nullptr);
}

TEST_F(VentanasMaterial, ElLocalizadorDeMaterialUsado) {
    ASSERT_TRUE(Basico::Crea_Base_Ano(2026));
    {
        db::Base b = prueba::abre(Basico::nombreBaseAno(2026));
        esquema::aplica(b, esquema::anoMaterial());
        // Days on either side of both ends of the default range. All four rows sit in the base of
        // 2026, so it is the date filter that drops 20251231 and 20261218, leaving two rows and
        // the titles.
        for (const char* dia : {"20251231", "20260102", "20261217", "20261218"})
            ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Mat_Usado (Vendedor, FDevolucion, Concepto, Uds) "
                                                 "VALUES ('Pepe', ?, 'Cable', 1)"),
                                  {QString::fromLatin1(dia)}));
    }
    aperturasTecnicos::registraAperturasTecnicos();
    ASSERT_TRUE(aperturas::abre(aperturasTecnicos::kLocalizaMaterialUsado));
    frmMatUsado* w = abierta<frmMatUsado>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtFechaIni()->text(), QStringLiteral("01/01/2026"));
    EXPECT_EQ(w->txtFechaFin()->text(), QStringLiteral("17/12/2026"));
    ASSERT_EQ(w->rejilla().Rows(), 3) << "this year to today";
    EXPECT_EQ(w->rejilla().TextMatrix(1, 2), QStringLiteral("17/12/2026"));
    EXPECT_EQ(w->rejilla().TextMatrix(2, 2), QStringLiteral("02/01/2026"));

    // A date at fault: the message, the focus there, the list kept.
    activa(*w);
    w->txtFechaIni()->setText(QStringLiteral("32/13/2020"));
    w->boton(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(entorno::dialogos().seMostro(materialBusquedas::kFechaInicialNoValida));
    EXPECT_EQ(foco(), w->txtFechaIni());
    EXPECT_EQ(w->rejilla().Rows(), 3);
    // The first date is now good, though later than today, so the check goes on to the empty last
    // date and the focus moves there. With 31/12/2026 as the end, only the row of 18/12/2026 fits.
    w->txtFechaIni()->setText(QStringLiteral("18/12/2026"));
    w->txtFechaFin()->setText(QString());
    w->boton(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(entorno::dialogos().seMostro(materialBusquedas::kFechaFinalNoValida));
    EXPECT_EQ(foco(), w->txtFechaFin());
    w->txtFechaFin()->setText(QStringLiteral("31/12/2026"));
    w->boton(QStringLiteral("Command1"))->click();
    ASSERT_EQ(w->rejilla().Rows(), 2);
    EXPECT_EQ(w->rejilla().TextMatrix(1, 2), QStringLiteral("18/12/2026"));

    // Its technician button fills its own box, not the held-material window's.
    frmDetExTecn& otro = frmDetExTecn::Entrar(QString(), QString());
    w->localizaTecnico();
    frmLocVendedores* loc = abierta<frmLocVendedores>();
    ASSERT_NE(loc, nullptr);
    EXPECT_EQ(loc->iMision(), frmMatUsado::kMisionTecnico);
    loc->rejilla().setRow(1);
    loc->Selecciona();
    EXPECT_EQ(w->cmbTecnico()->currentText(), QStringLiteral("Ana"));
    EXPECT_EQ(otro.cmbTecnico()->currentText(), QString());

    impresion::ImpresoraDePrueba prueba;
    w->Imprimir();
    ASSERT_EQ(prueba.grabacion().documentos().size(), 1u);
    EXPECT_TRUE(prueba.volcado().join(u'\n').contains(QStringLiteral("Material usado por los técnicos")));
}

}  // namespace
