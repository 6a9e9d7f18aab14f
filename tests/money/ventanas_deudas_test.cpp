// The maturities dialog driven by the keyboard, its scripted answers in the
// place of the modal service; the debts and calendar windows filled from
// their computations; the openers registered.

#include "tests/common/paginas_grabadas.h"
#include "tests/core/cajas_prueba.h"
#include "tests/money/caja_prueba.h"

#include "core/datos/aperturas.h"
#include "documents/ventana/frmUniversal.h"
#include "money/deudas/aperturas_deudas.h"
#include "money/deudas/edicion_vencimientos.h"
#include "money/deudas/frmDeudas.h"
#include "money/deudas/frmDiasCobro.h"
#include "money/deudas/frmVencimientos.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/common/entorno_prueba.h"
#include "tests/common/rejilla_cortes.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Runs the dialog inside its own modal call: a test gives the scripted dialogs a function, then
// calls frmVencimientos::Entrar, which runs that function while the dialog is up and turns its
// answer into a schedule or into nothing. Inside the function the test types, presses Enter to
// place a line and compares both grids and the totals. The debts and calendar windows are not
// modal and are checked directly against stored invoices. Amounts due depend on today being
// 10/05/2026.
class DialogoVencimientos : public prueba::Caja {
protected:
    // Usable inside the function given to respondeCon, while the dialog is up.
    static frmVencimientos& dialogo() { return prueba::activa<frmVencimientos>(); }
    // Focuses the box before retyping, so the keys go through the box's own handling instead of
    // being set from outside.
    static void teclea(QLineEdit* c, const QString& texto) {
        c->setFocus();
        prueba::reescribe(c, texto);
    }
    // Enter is what places a line: it takes the date, the bank if there is one, and the amount
    // together.
    static void enter(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }
    // Starts at row 0 because these grids have no titles, and leaves out the last column, which
    // holds the hidden mark. A row reads "1|03/05/2026|60.50".
    static QStringList filas(const Rejilla& g) {
        QStringList r;
        for (int f = 0; f < g.Rows(); ++f) {
            QStringList c;
            for (int k = 0; k < g.Cols() - 1; ++k)
                c.append(g.TextMatrix(f, k));
            r.append(c.join(u'|'));
        }
        return r;
    }
};

TEST_F(DialogoVencimientos, UnaFacturaConDosPlazosYUnCobroConElTeclado) {
    bancos({"Banco Sur", "Caja", "Tarjeta"});
    // Stored now and run later, when Entrar below shows the dialog; what it returns becomes the
    // dialog's answer.
    entorno::dialogos().respondeCon([&] {
        frmVencimientos& d = dialogo();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Cobros y Vencimientos"));
        EXPECT_EQ(d.lblTotDoc->text(), QStringLiteral("121.00"));
        EXPECT_EQ(d.lblTotVenc->text(), QStringLiteral("0.00"));
        EXPECT_EQ(d.lblPendiente->text(), QStringLiteral("121.00"));
        EXPECT_EQ(d.Label10->text(), QStringLiteral("Pendiente a día de hoy: "));
        // Nothing is due today while no maturity has been entered, although the whole 121.00 is
        // still to be collected.
        EXPECT_EQ(d.lblPendienteAct->text(), QStringLiteral("0.00"));
        EXPECT_EQ(d.txtImpVenc->text(), QStringLiteral("121.00")) << "the whole total is proposed";
        EXPECT_EQ(d.cmbBanco->currentText(), QStringLiteral("Caja"));
        EXPECT_EQ(d.txtFCobro->text(), QStringLiteral("10/05/2026"));

        // Last week 60,50, typed with a comma; then the rest in 30 days.
        teclea(d.txtFVenc, QStringLiteral("03/05/2026"));
        teclea(d.txtImpVenc, QStringLiteral("60,50"));
        enter(d.txtImpVenc);
        // The amount is rewritten with a point and two decimals once it has been accepted.
        EXPECT_EQ(d.txtImpVenc->text(), QStringLiteral("60.50"));
        // Only the date is typed: after the first line the box already proposes the rest, 121.00 -
        // 60.50 = 60.50.
        teclea(d.txtFVenc, QStringLiteral("09/06/2026"));
        enter(d.txtImpVenc);
        EXPECT_EQ(filas(*d.Grid1), (QStringList{"1|03/05/2026|60.50", "2|09/06/2026|60.50"}));
        // Due today counts maturities up to 10/05/2026, so the one of 3 May is in and the one of 9
        // June is not.
        EXPECT_EQ(d.lblPendienteAct->text(), QStringLiteral("60.50"));
        EXPECT_EQ(d.txtImpVenc->text(), QStringLiteral("0.00"));

        // A collection with an empty bank is refused; from the list it is placed.
        d.cmbBanco->setCurrentIndex(-1);
        teclea(d.txtImpCobro, QStringLiteral("50"));
        enter(d.txtImpCobro);
        EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Ha de elegir la caja o banco del cobro o pago.")));
        // The refused amount stays in its box, so choosing the bank and pressing Enter again is
        // enough to place it.
        EXPECT_TRUE(d.Grid2->Rows() == 0);
        d.cmbBanco->setCurrentIndex(d.cmbBanco->findText(QStringLiteral("Caja")));
        enter(d.txtImpCobro);
        EXPECT_EQ(filas(*d.Grid2), QStringList{"1|10/05/2026|Caja|50.00"});
        // A collection lowers both figures: 121.00 - 50 = 71.00 in all, and 60.50 - 50 = 10.50 due
        // today.
        EXPECT_EQ(d.lblPendiente->text(), QStringLiteral("71.00"));
        EXPECT_EQ(d.lblPendienteAct->text(), QStringLiteral("10.50"));
        EXPECT_EQ(d.txtImpCobro->text(), QString());
        d.teclaAceptar();
        return d.respuesta();
    });
    // The value is empty when the user leaves without accepting, so it is checked before it is
    // read.
    const std::optional<documentos::Calendario> c = frmVencimientos::Entrar("Cobros", {}, "121.00");
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, (documentos::Calendario{{{"03/05/2026", 60.5}, {"09/06/2026", 60.5}}, {{"10/05/2026", "Caja", 50}}}));
}

TEST_F(DialogoVencimientos, UnaEntradaMalaSeDiceYNoCambiaNada) {
    // One line in each grid, so that a bad entry adding, changing or removing something would be
    // noticed.
    const documentos::Calendario antes{{{"01/04/2026", 10}}, {{"02/04/2026", "Caja", 4}}};
    entorno::dialogos().respondeCon([&] {
        frmVencimientos& d = dialogo();
        struct Caso {
            bool cobro;
            const char* fecha;
            const char* importe;
            const char* aviso;
            // In the cases marked true the amount is good and the date is wrong; in the others the
            // date is good. Each case therefore has a single cause for its message.
            bool enFecha;  // the focus goes back to the date box
        } casos[] = {
            {false, "", "5", "La fecha de vencimiento es necesaria.", true},
            {false, "31/02/2026", "5", "La fecha de vencimiento introducida no es válida.", true},
            {false, "01/06/2026", "", "El importe de vencimiento es necesario.", false},
            {false, "01/06/2026", "-3", "El importe de vencimiento ha de ser mayor que cero.", false},
            {false, "01/06/2026", "3 euros", "El importe de vencimiento introducida no es válida.", false},
            {true, "", "5", "La fecha de cobro o pago es necesaria.", true},
            {true, "32/01/2026", "5", "La fecha de cobro o pago introducida no es válida.", true},
            {true, "01/06/2026", "", "El importe de cobro o pago es necesario.", false},
            {true, "01/06/2026", "0", "El importe de cobro o pago ha de ser mayor que cero.", false},
            {true, "01/06/2026", "5x", "El importe de cobro o pago introducida no es válida.", false},
        };
        for (const Caso& c : casos) {
            // Forgets the earlier messages, so that one from a previous case cannot satisfy the
            // check below.
            entorno::dialogos().reinicia();
            QLineEdit* fecha = c.cobro ? d.txtFCobro : d.txtFVenc;
            QLineEdit* importe = c.cobro ? d.txtImpCobro : d.txtImpVenc;
            fecha->setText(QString::fromUtf8(c.fecha));
            teclea(importe, QString::fromUtf8(c.importe));
            // Enter is pressed in the amount box even when the date is at fault, so the focus has
            // to travel back to the date.
            enter(importe);
            EXPECT_TRUE(entorno::dialogos().seMostro(QString::fromUtf8(c.aviso))) << c.aviso;
            EXPECT_EQ(QApplication::focusWidget(), c.enFecha ? fecha : importe) << c.aviso;
            EXPECT_EQ(filas(*d.Grid1), QStringList{"1|01/04/2026|10.00"}) << c.aviso;
            EXPECT_EQ(filas(*d.Grid2), QStringList{"1|02/04/2026|Caja|4.00"}) << c.aviso;
            EXPECT_EQ(d.lblTotVenc->text(), QStringLiteral("10.00"));
        }
        // Whatever is left typed in the boxes is not part of the schedule: accepting returns the
        // lines of the grids.
        d.teclaAceptar();
        return d.respuesta();
    });
    const std::optional<documentos::Calendario> c = frmVencimientos::Entrar("Cobros", antes, "20.00");
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, antes);
}

TEST_F(DialogoVencimientos, EscDejaElCalendarioYElBotonPideUnVencimiento) {
    const documentos::Calendario antes{{{"01/04/2026", 10}}, {}};
    entorno::dialogos().respondeCon([&] {
        frmVencimientos& d = dialogo();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Pagos y Vencimientos"));
        // A click on the row, Yes: deleted.
        entorno::dialogos().responde(true);
        // A click on a row asks whether to delete it; Yes removes it, while No takes it up for
        // editing, as the next test shows.
        d.pulsaVencimiento(0);
        EXPECT_EQ(d.Grid1->Rows(), 0);
        // The button insists on at least one maturity, while teclaAceptar, used further down,
        // accepts an empty list.
        d.Aceptar();
        EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Es necesario insertar algún vencimiento.")));
        d.teclaCerrar();
        return d.respuesta();
    });
    // Leaving discards the deletion made in the dialog: the caller gets no schedule at all and
    // keeps the one it had.
    EXPECT_FALSE(frmVencimientos::Entrar("Pagos", antes, "10.00"));
    // F6 with no maturities accepts: the schedule becomes empty.
    entorno::dialogos().respondeCon([&] {
        frmVencimientos& d = dialogo();
        entorno::dialogos().responde(true);
        d.pulsaVencimiento(0);
        d.teclaAceptar();
        return d.respuesta();
    });
    const std::optional<documentos::Calendario> vacio = frmVencimientos::Entrar("Pagos", antes, "10.00");
    // An empty schedule is still an answer, unlike the missing one above: here the caller has to
    // clear its maturities.
    ASSERT_TRUE(vacio);
    EXPECT_TRUE(vacio->vencimientos.isEmpty());
}

TEST_F(DialogoVencimientos, NoAlBorrarEligeLaFilaParaEditarla) {
    const documentos::Calendario antes{{{"01/04/2026", 10}, {"01/05/2026", 20}}, {}};
    entorno::dialogos().respondeCon([&] {
        frmVencimientos& d = dialogo();
        entorno::dialogos().responde(false);
        // With No, the row's date and amount are copied to the entry boxes.
        d.pulsaVencimiento(0);
        EXPECT_EQ(d.txtFVenc->text(), QStringLiteral("01/04/2026"));
        EXPECT_EQ(d.txtImpVenc->text(), QStringLiteral("10.00"));
        teclea(d.txtImpVenc, QStringLiteral("15"));
        enter(d.txtImpVenc);
        // Enter replaces the line taken up instead of adding a third, and the other line keeps its
        // place.
        EXPECT_EQ(filas(*d.Grid1), (QStringList{"1|01/04/2026|15.00", "2|01/05/2026|20.00"}));
        d.teclaAceptar();
        return d.respuesta();
    });
    const std::optional<documentos::Calendario> c = frmVencimientos::Entrar("Cobros", antes, "35.00");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->vencimientos.value(0).importe, 15);
}

// No title row: each column under its entry box, the line number in the
// first 300 twips, the line's mark hidden; dates and large amounts whole.
TEST_F(DialogoVencimientos, LasColumnasBajoSusCajasYNadaCortado) {
    bancos({"Banco Sur", "Caja"});
    // Long amounts and a bank name of two words, to try the width of the columns.
    const documentos::Calendario antes{{{"01/04/2026", 123456.78}, {"31/12/2026", 99999.99}},
                                       {{"28/02/2026", "Banco Sur", 123456.78}}};
    entorno::dialogos().respondeCon([&] {
        frmVencimientos& d = dialogo();
        // Two maturities in four columns and one collection in five, the extra column being the
        // bank.
        EXPECT_EQ(prueba::forma(*d.Grid1), (prueba::Forma{2, 4, 0, 1}));
        EXPECT_EQ(prueba::forma(*d.Grid2), (prueba::Forma{1, 5, 0, 1}));
        for (Rejilla* g : {d.Grid1, d.Grid2}) {
            EXPECT_EQ(g->ColWidth(0), 300);
            EXPECT_EQ(g->ColWidth(g->Cols() - 1), 0);
        }
        EXPECT_EQ(filas(*d.Grid1), (QStringList{"1|01/04/2026|123456.78", "2|31/12/2026|99999.99"}));
        EXPECT_EQ(filas(*d.Grid2), QStringList{"1|28/02/2026|Banco Sur|123456.78"});
        // Each column starts under its box (within the grid's frame).
        const auto bajo = [](const Rejilla& g, int c, const QWidget* caja) {
            // The cell's corner is translated to the coordinates of the grid's parent, because the
            // box's x is measured from its own parent. The comparison holds as long as the grid
            // and the box share that parent.
            EXPECT_NEAR(g.mapTo(g.parentWidget(), g.rectanguloCelda(0, c).topLeft()).x(), caja->x(), 3) << c;
        };
        bajo(*d.Grid1, 2, d.txtImpVenc);
        bajo(*d.Grid2, 2, d.cmbBanco);
        bajo(*d.Grid2, 3, d.txtImpCobro);
        // Only the visible columns are examined, as the last one has no width.
        EXPECT_EQ(prueba::cortadas(*d.Grid1, {0, 1, 2}), QStringList());
        EXPECT_EQ(prueba::cortadas(*d.Grid2, {0, 1, 2, 3}), QStringList());
        // This test looks at the layout alone, so it gives no answer and ignores what Entrar
        // returns.
        return QVariant();
    });
    (void)frmVencimientos::Entrar("Cobros", antes, "246913.56");
}

TEST_F(DialogoVencimientos, LasVentanasDeDeudasYCalendario) {
    // An invoice of 121 in two halves of 60.50, the first past due and the second not yet, with 50
    // already collected. The debt today is therefore 60.50 - 50 = 10.50.
    cabecera("Fact", 1, "2026-04-01", QString("0"), 121, "", QVariant(), "Lopez");
    vencimiento(2026, 1, "Fact", QString(""), "20260503", 60.5);
    vencimiento(2026, 1, "Fact", QString(""), "20260609", 60.5);
    cobro(2026, 1, "Fact", "20260510", "Caja", 50);
    frmDeudas::Entrar(1);
    frmDeudas& w = ui::ventana<frmDeudas>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Deudas de clientes"));
    // The title row and one debt; the check protects the cell reads that follow.
    ASSERT_EQ(w.Grid2->Rows(), 2);
    EXPECT_EQ(w.Grid2->TextMatrix(1, 1), QStringLiteral("1Fact"));
    EXPECT_EQ(w.Grid2->TextMatrix(1, 4), QStringLiteral("1"));
    EXPECT_EQ(w.Grid2->TextMatrix(1, 6), QStringLiteral("10.50"));
    EXPECT_EQ(w.Grid1->TextMatrix(1, 1), QStringLiteral("Lopez"));
    EXPECT_EQ(w.lblTotal->text(), QStringLiteral("10.50"));
    {
        // The page takes the captions and the total from the computation,
        // whatever the labels read.
        for (QLabel* l : w.findChildren<QLabel*>())
            l->setText(QStringLiteral("#rotulo#"));
        impresion::ImpresoraDePrueba impresora;
        w.findChild<QPushButton*>(QStringLiteral("Command26"))->click();
        const QString volcado = impresora.volcado().join(u'\n');
        // Compares the whole dump with the pages kept for this window, while the texts below give
        // a readable failure for the main captions.
        prueba::comparaPaginas(impresora.volcado(), QStringLiteral("money"), QStringLiteral("frmDeudas"));
        EXPECT_FALSE(volcado.contains(QStringLiteral("#rotulo#"))) << volcado.toStdString();
        for (const char* t : {"\"Clientes deudores:\"", "\"TOTAL DEUDAS: 10.50\"", "\"Vencimientos pendientes de cobro:\"",
                              "\"Facturas y albaranes sin vencimientos, pero pendientes de cobro:\""})
            EXPECT_TRUE(volcado.contains(QString::fromUtf8(t))) << t << "\n" << volcado.toStdString();
    }
    // Enter released anywhere in the window recomputes with the name typed.
    w.cmbNombre->setEditText(QStringLiteral("Nadie"));
    // The focus goes to a grid on purpose, to show that Enter does not have to come from the name
    // box.
    w.Grid1->setFocus();
    QTest::keyClick(w.Grid1, Qt::Key_Return);
    // No debtor has that name, so nothing is left to add up.
    EXPECT_EQ(w.lblTotal->text(), QStringLiteral("0.00"));
    w.close();

    frmDiasCobro::Entrar(1);
    frmDiasCobro& c = ui::ventana<frmDiasCobro>();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Calendario de cobros"));
    prueba::reescribe(c.txtFechaIni, QStringLiteral("01/05/2026"));
    c.txtFechaIni->setFocus();
    QTest::keyClick(c.txtFechaIni, Qt::Key_Return);  // Enter computes
    // The title row and one row for each of the two maturities.
    ASSERT_EQ(c.Grid->Rows(), 3);
    // The 50 collected is set against the earliest maturity; over the whole invoice 121 - 50
    // leaves the 71.00 still to come.
    EXPECT_EQ(c.Grid->TextMatrix(1, 5), QStringLiteral("50.00"));
    EXPECT_EQ(c.lblCobro->text(), QStringLiteral("50.00"));
    EXPECT_EQ(c.lblResto->text(), QStringLiteral("71.00"));
    {
        impresion::ImpresoraDePrueba impresora;
        c.findChild<QPushButton*>(QStringLiteral("Command26"))->click();
        prueba::comparaPaginas(impresora.volcado(), QStringLiteral("money"), QStringLiteral("frmDiasCobro"));
    }
    // The locator's choice reaches the name box through this window's own receiver.
    c.recibe(frmDiasCobro::kMisionNombre, localizador::Via{}, {{}, {"Nombre"}, {"Lopez"}});
    EXPECT_EQ(c.cmbCliente->currentText(), QStringLiteral("Lopez"));
    c.recibe(4, localizador::Via{}, {{}, {"Nombre"}, {"Otro"}});
    EXPECT_EQ(c.cmbCliente->currentText(), QStringLiteral("Lopez"));
    c.close();
}

TEST_F(DialogoVencimientos, LasAperturasQuedanRegistradas) {
    aperturasDeudas::registraAperturasDeudas();
    // Openers are found by their text, so a key changed in one place alone would leave its menu
    // entry or button with nothing to open.
    for (const char* clave : {"frmVencimientos.Entrar", "mnuDeudClis", "mnuDeudsProvs", "mnuVencClis", "mnuVencsProvs"})
        EXPECT_TRUE(aperturas::existe(QString::fromUtf8(clave))) << clave;
    // The document window asks for the dialog through this constant, which therefore has to match
    // the registered key letter by letter.
    EXPECT_EQ(frmUniversal::kAbrePagos, QStringLiteral("frmVencimientos.Entrar"));
}

}  // namespace

namespace {

// A collection taken up again shows its own bank (letter case aside), or
// says its bank is not in the list and leaves the choice to the user: it
// never takes the bank the box held before.
TEST_F(DialogoVencimientos, UnCobroEditadoConservaSuBancoOPideElegirlo) {
    // The first bank differs from the list just in its capital letter, and the second is not in
    // the list.
    const documentos::Calendario antes{{{"01/05/2026", 30}},
                                       {{"02/05/2026", "tarjeta", 10}, {"03/05/2026", "Banco Sur", 20}}};
    entorno::dialogos().respondeCon([&] {
        frmVencimientos& d = dialogo();
        entorno::dialogos().responde(false);  // not deleted: edited
        d.pulsaCobro(0);
        // The box shows the list's spelling, and that spelling replaces "tarjeta" in the row when
        // Enter places it.
        EXPECT_EQ(d.cmbBanco->currentText(), QStringLiteral("Tarjeta"));
        enter(d.txtImpCobro);
        EXPECT_EQ(filas(*d.Grid2), (QStringList{"1|02/05/2026|Tarjeta|10.00", "2|03/05/2026|Banco Sur|20.00"}));
        // After a line is placed the box goes back to Caja. That is the bank the next collection
        // would wrongly inherit if its own were not found.
        EXPECT_EQ(d.cmbBanco->currentText(), QStringLiteral("Caja"));

        entorno::dialogos().responde(false);
        d.pulsaCobro(1);
        EXPECT_TRUE(entorno::dialogos().seMostro(deudas::avisoBancoDesconocido(QStringLiteral("Banco Sur"))));
        // The box is left blank rather than on Caja, so the Enter that follows is refused and the
        // row keeps Banco Sur until the user chooses.
        EXPECT_EQ(d.cmbBanco->currentText(), QString());
        enter(d.txtImpCobro);
        EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Ha de elegir la caja o banco del cobro o pago.")));
        EXPECT_EQ(filas(*d.Grid2), (QStringList{"1|02/05/2026|Tarjeta|10.00", "2|03/05/2026|Banco Sur|20.00"}));
        d.cmbBanco->setCurrentIndex(d.cmbBanco->findText(QStringLiteral("Caja")));
        enter(d.txtImpCobro);
        // The second row changes its bank in place, with its number, date and amount kept.
        EXPECT_EQ(filas(*d.Grid2), (QStringList{"1|02/05/2026|Tarjeta|10.00", "2|03/05/2026|Caja|20.00"}));
        d.teclaAceptar();
        return d.respuesta();
    });
    const std::optional<documentos::Calendario> c = frmVencimientos::Entrar("Cobros", antes, "30.00");
    ASSERT_TRUE(c);
    // Has to hold before the second collection is read by index.
    ASSERT_EQ(c->cobros.size(), 2);
    EXPECT_EQ(c->cobros.at(1).banco, QStringLiteral("Caja"));
}

// The result is the position in the list, or -1 when the name is unknown or empty. A combo box
// takes -1 as no selection, so the result can be used directly as its index.
TEST(BancoEnLista, SinMirarMayusculas) {
    const QStringList bancos = {"Banco Norte", "Caja", "Tarjeta"};
    EXPECT_EQ(deudas::bancoEnLista(bancos, "caja"), 1);
    EXPECT_EQ(deudas::bancoEnLista(bancos, "BANCO NORTE"), 0);
    EXPECT_EQ(deudas::bancoEnLista(bancos, "Banco Sur"), -1);
    EXPECT_EQ(deudas::bancoEnLista(bancos, ""), -1);
}

}  // namespace
