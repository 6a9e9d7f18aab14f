// An invoice paid in two collections, with the keyboard alone: typed,
// given its maturities and a first collection in "Pagos y vencimientos",
// saved with F6; the debts and the calendar of collections then show what
// is left; a second collection ticks "Cobrado" and empties the debts; its
// receipt printed to a PDF; the till closing of the day. And a save of the
// schedule that fails half-way leaves the year file, and every balance
// computed from it, as it was.

#include "tests/documents/universal_prueba.h"
#include "platform/printer/impresora_prueba.h"

#include "core/datos/aperturas.h"
#include "core/dialogos/preguntas_recordadas.h"
#include "documents/localizador/aperturas_localizador.h"
#include "documents/localizador/frmPasar.h"
#include "documents/localizador/pasar_documento.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/finales_universal.h"
#include "documents/ventana/lineas_universal.h"
#include "money/caja/cierre.h"
#include "money/deudas/aperturas_deudas.h"
#include "money/deudas/calendario_cobros.h"
#include "money/deudas/deudas.h"
#include "money/deudas/frmDeudas.h"
#include "money/deudas/frmDiasCobro.h"
#include "money/deudas/frmVencimientos.h"
#include "money/recibos/frmRec.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/common/modos_prueba.h"
#include "tests/common/rejilla_cortes.h"
#include "tests/core/cajas_prueba.h"
#include "tests/documents/pdf_prueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <cstdio>

namespace {

using documentos::Tipo;

// Fixture for the debt scenarios. Its static helpers drive whatever widget holds the focus and
// return plain texts, so stored rows and computed balances can be compared as lists. Hooks, window
// openings and dialog answers live outside the object, which is why TearDown has to undo what
// SetUp registers.
class EscenarioDeudas : public prueba::UniversalGuardado {
protected:
    void SetUp() override {
        UniversalGuardado::SetUp();
        // The scenarios hang on this day: the maturity of 03/05/2026 is overdue, that of
        // 09/06/2026 is still to come, and a collection whose date box is left alone is stored as
        // 20260510. It also places the documents in the 2026.mdb that filasDe reads.
        Basico::fijaHoy(QDate(2026, 5, 10));
        db::Base v = ventas();
        // Banks and payment methods are replaced, not added to, so that "Caja" is the bank the
        // collection boxes propose and the tests need not choose one.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Bancos")));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Bancos (Nombre) VALUES ('Caja'), ('Tarjeta')")));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM FPago")));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO FPago (Nombre, Banco, Comision) VALUES "
                                             "('Efectivo', 'Caja', 0), ('Tarjeta', 'Tarjeta', 0)")));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ('1', 'Lopez')")));
        // Accepted unprinted: the print question answered No once and for all.
        ASSERT_TRUE(preguntas::Graba_Respuesta(
            QStringLiteral("No se han impreso los datos. ¿Desea imprimirlos ahora?"), ui::kTituloAtencion,
            preguntas::kNo));
        aperturasDeudas::registraAperturasDeudas();
        aperturasLocalizador::registra();
        // Links the step "Pasar a...", "Recibo" to the receipt window; the tests that look for a
        // frmRec after that step depend on it.
        pasar::enganches().pasaARecibo = &frmRec::Nuevo_Desde_Documento;
    }
    void TearDown() override {
        // The hooks are global and would carry over to the next test, so they are emptied here
        // before the base fixture takes its own part down.
        pasar::enganches() = {};
        aperturas::borraTodo();
        UniversalGuardado::TearDown();
    }

    static void tecla(Qt::Key k) {
        // A failed ASSERT leaves only this helper, not the test that called it: the test goes on
        // with the key unsent.
        ASSERT_NE(foco(), nullptr);
        QTest::keyClick(foco(), k);
        // Runs what the key posted, so the caller's next line sees the focus and the windows as
        // the key left them.
        QApplication::processEvents();
    }
    // The invoice of Lopez typed: 5 hair dryers at 20.00, 121.00 with the tax.
    static frmUniversal& facturaTecleada() {
        // Each Enter moves the focus on, so the order of the entries is the order of the boxes:
        // client, article code, quantity, then three boxes left as they stand. The focus coming
        // back to cmbCodigo shows that the line was taken in. 5 x 20.00 is 100.00, plus 21.00 of
        // tax. The checks are EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        frmUniversal& w = abre(Tipo::Fact);
        tecleaYEnter(QStringLiteral("Lopez"));
        EXPECT_EQ(foco(), w.lineas().cmbCodigo);
        tecleaYEnter(QStringLiteral("s1"));
        tecleaYEnter(QStringLiteral("5"));
        tecleaYEnter(QString());
        tecleaYEnter(QString());
        tecleaYEnter(QString());
        EXPECT_EQ(foco(), w.lineas().cmbCodigo);
        return w;
    }
    // "Pagos y vencimientos" reached with the keyboard, the dialog driven
    // by `guion` (which presses F6 or Esc itself).
    static void pagos(frmUniversal& w, const std::function<void(frmVencimientos&)>& guion) {
        // The answer has to be in place before the key that opens the dialog, since the dialog
        // runs inside that key press. The closure finds the open window, lets the caller's steps
        // work on it and hands back the result the window ended with.
        entorno::dialogos().respondeCon([guion] {
            frmVencimientos& d = prueba::activa<frmVencimientos>();
            guion(d);
            return d.respuesta();
        });
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        // The space bar presses the button that has the focus, which stands in for a click without
        // using the mouse.
        w.finales().Command13->setFocus();
        tecla(Qt::Key_Space);
        // Back in the document window, on the button, as a window manager leaves it.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        // Where the platform gives no focus back after the dialog closes, the button gets it,
        // because the F6 that callers send next needs a focused widget.
        if (!foco())
            w.finales().Command13->setFocus();
    }
    // Enters one row of the schedule, a maturity or a collection. An empty day keeps the date
    // already in its box and an empty amount accepts the one proposed; Return in the amount box is
    // what enters the row.
    static void linea(QLineEdit* fecha, const QString& dia, QLineEdit* importe, const QString& cantidad) {
        if (!dia.isEmpty()) {
            fecha->setFocus();
            prueba::reescribe(fecha, dia);
        }
        importe->setFocus();
        if (!cantidad.isEmpty())
            prueba::reescribe(importe, cantidad);
        QTest::keyClick(importe, Qt::Key_Return);
    }
    static void buscaNumero(frmUniversal& w, qint64 numero) {
        QLineEdit* n = w.cabecera().txtNumero;
        n->setFocus();
        // Lets the effects of the focus change run before the text is selected, so the digits
        // typed next replace the whole number and are not added to it.
        QApplication::processEvents();
        n->selectAll();
        tecleaYEnter(QString::number(numero));
    }
    static QStringList filasDe(const QString& sql) {
        // Reads the year file through a connection of its own, so the answer is what was stored
        // and not what the window holds. Columns are joined with a bar: a collection reads
        // "20260510|Caja|50", and an empty last column leaves a closing bar, as in "1|".
        db::Base b = prueba::abre(QStringLiteral("2026.mdb"));
        QStringList r;
        for (const db::Fila& f : b.consulta(sql)) {
            QStringList c;
            for (int i = 0; i < f.columnas(); ++i)
                c.append(f.valor(i).toString());
            r.append(c.join(u'|'));
        }
        return r;
    }
    // What every reader of the schedule answers: the debts, the calendar
    // and the balances of the till.
    static QStringList saldos() {
        // The order of the parts matters: pending maturities come first, so entry 0 can be checked
        // alone. With 50.00 collected against a first maturity of 60.50, it reads "1Fact|1|10.50"
        // for invoice 1.
        const QDate hoy = Basico::hoy();
        QStringList r;
        const deudas::Deudas d = deudas::calculaDeudas(1, QString(), hoy);
        for (const deudas::VencimientoPendiente& v : d.vencimientos)
            r.append(v.numero + u'|' + QString::number(v.posicion) + u'|' + Basico::Formato_Importe(v.deuda));
        for (const deudas::DocumentoPendiente& p : d.documentos)
            r.append(p.numero + u'|' + Basico::Formato_Importe(p.importe));
        // The total and the calendar line are added even when nothing is owed, so an emptied
        // schedule still gives texts to compare.
        r.append(QStringLiteral("total|") + Basico::Formato_Importe(d.total));
        const deudas::CalendarioCobros c = deudas::calculaCalendario(1, QDate(2026, 1, 1), QDate(2026, 12, 31), QString());
        r.append(QStringLiteral("calendario|%1|%2|%3")
                     .arg(Basico::Formato_Importe(c.importe), Basico::Formato_Importe(c.entregado),
                          Basico::Formato_Importe(c.restante)));
        for (const cierre::FilaArqueo& a : cierre::saldosActuales(hoy).filas)
            r.append(a.banco + u'|' + a.saldo);
        return r;
    }
};

using prueba::cortadas;

// The steps share one document window and build on each other: each save leaves a new document in
// it, so the invoice has to be found again by number before the next step.
TEST_F(EscenarioDeudas, UnaFacturaCobradaEnDosVecesConElTeclado) {
    frmUniversal& w = facturaTecleada();
    FinalesUniversal& f = w.finales();
    ASSERT_EQ(f.txtTotal->text(), QStringLiteral("121.00"));
    // Read before saving, because after F6 the box belongs to the next document.
    const qint64 numero = w.cabecera().txtNumero->text().toLongLong();

    // 1. Maturities of 60.50 last week and in 30 days, 50.00 collected in "Caja".
    pagos(w, [](frmVencimientos& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Cobros y Vencimientos"));
        EXPECT_EQ(d.lblTotDoc->text(), QStringLiteral("121.00"));
        linea(d.txtFVenc, QStringLiteral("03/05/2026"), d.txtImpVenc, QStringLiteral("60.50"));
        // 121.00 less the 60.50 already entered leaves 60.50, so accepting the proposal makes the
        // maturities add up to the invoice.
        linea(d.txtFVenc, QStringLiteral("09/06/2026"), d.txtImpVenc, QString());  // the 60.50 proposed
        EXPECT_EQ(d.Grid1->Rows(), 2);
        EXPECT_EQ(d.cmbBanco->currentText(), QStringLiteral("Caja"));
        linea(d.txtFCobro, QString(), d.txtImpCobro, QStringLiteral("50"));
        EXPECT_EQ(d.Grid2->Rows(), 1);
        // What is owed as of today: the maturity of 3 May is due, 60.50 less 50.00 gives 10.50.
        // The one of 9 June does not count yet, although 71.00 is pending in all.
        EXPECT_EQ(d.lblPendienteAct->text(), QStringLiteral("10.50"));
        QTest::keyClick(d.txtFVenc, Qt::Key_F6);
    });
    EXPECT_FALSE(f.chCobro->isChecked()) << "71.00 still to collect";
    tecla(Qt::Key_F6);
    ASSERT_EQ(mensajes(), QStringList());
    // Dates are stored as year, month and day run together, and amounts as numbers, hence 60.5 and
    // not 60.50.
    EXPECT_EQ(filasDe(QStringLiteral("SELECT ID, Corrector, Fecha, Importe, Nombre_Form FROM Vencimientos ORDER BY Fecha")),
              (QStringList{QStringLiteral("%1|1|20260503|60.5|Fact").arg(numero),
                           QStringLiteral("%1|1|20260609|60.5|Fact").arg(numero)}));
    EXPECT_EQ(filasDe(QStringLiteral("SELECT Fecha, Banco, Importe FROM Cobros")), QStringList{"20260510|Caja|50"});
    EXPECT_TRUE(f.chCobro->isEnabled()) << "the next new document has no schedule: ticked by hand";

    frmDeudas::Entrar(1);
    frmDeudas& deudas = ui::ventana<frmDeudas>();
    // The rows of this window include the heading, unlike those of the schedule dialog, where two
    // maturities gave two rows. So 2 here means a single debt: the overdue maturity, without the
    // one of June.
    ASSERT_EQ(deudas.Grid2->Rows(), 2);
    EXPECT_EQ(deudas.Grid2->TextMatrix(1, 1), QStringLiteral("%1Fact").arg(numero));
    EXPECT_EQ(deudas.Grid2->TextMatrix(1, 3), QStringLiteral("Lopez"));
    EXPECT_EQ(deudas.Grid2->TextMatrix(1, 4), QStringLiteral("1"));
    EXPECT_EQ(deudas.Grid2->TextMatrix(1, 6), QStringLiteral("10.50"));
    EXPECT_EQ(deudas.Grid3->Rows(), 1) << "an invoice with maturities is not among those without";
    EXPECT_EQ(deudas.lblTotal->text(), QStringLiteral("10.50"));
    EXPECT_EQ(cortadas(*deudas.Grid2, {1, 2, 4, 5, 6}), QStringList());
    deudas.close();

    frmDiasCobro::Entrar(1);
    frmDiasCobro& calendario = ui::ventana<frmDiasCobro>();
    calendario.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&calendario));
    calendario.txtFechaIni->setFocus();
    // The period has to start by 3 May for the overdue maturity to fall inside it; Return makes
    // the window take the new date.
    prueba::reescribe(calendario.txtFechaIni, QStringLiteral("01/05/2026"));
    tecla(Qt::Key_Return);
    // Heading and both maturities, since the calendar also shows what is not due yet. The 50.00
    // goes to the earliest maturity, leaving 10.50 there and a blank collected cell in the second;
    // 10.50 plus 60.50 is the 71.00 left.
    ASSERT_EQ(calendario.Grid->Rows(), 3);
    EXPECT_EQ(calendario.Grid->TextMatrix(1, 1), QStringLiteral("03/05/2026"));
    EXPECT_EQ(calendario.Grid->TextMatrix(1, 5), QStringLiteral("50.00"));
    EXPECT_EQ(calendario.Grid->TextMatrix(1, 6), QStringLiteral("10.50"));
    EXPECT_EQ(calendario.Grid->TextMatrix(2, 5), QString());
    EXPECT_EQ(calendario.lblCobro->text(), QStringLiteral("50.00"));
    EXPECT_EQ(calendario.lblResto->text(), QStringLiteral("71.00"));
    EXPECT_EQ(cortadas(*calendario.Grid, {1, 2, 4, 5, 6}), QStringList());
    calendario.close();

    // 2. The invoice found again; a second collection of 71.00.
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    buscaNumero(w, numero);
    ASSERT_EQ(frmUniversal::estado().ID_Actual, numero);
    EXPECT_EQ(frmUniversal::estado().documento.calendario.cobros.size(), 1);
    EXPECT_FALSE(f.chCobro->isEnabled()) << "its schedule says whether it is collected";
    pagos(w, [](frmVencimientos& d) {
        EXPECT_EQ(d.Grid1->Rows(), 2);
        EXPECT_EQ(d.Grid2->Rows(), 1);
        // The same day as the first collection: No to the replace, another row.
        entorno::dialogos().responde(false);
        // Return brings up the question about the repeated date, so its answer was queued just
        // before. With No the first collection stays and the new one becomes row 1, counting from
        // 0 as this grid has no heading.
        linea(d.txtFCobro, QString(), d.txtImpCobro, QStringLiteral("71"));
        EXPECT_TRUE(entorno::dialogos().seMostro(
            QStringLiteral("Ya existe un cobro o pago con dicha fecha, ¿desea remplazarlo?")));
        ASSERT_EQ(d.Grid2->Rows(), 2);
        EXPECT_EQ(d.Grid2->TextMatrix(1, 1), QStringLiteral("10/05/2026"));
        EXPECT_EQ(d.Grid2->TextMatrix(1, 3), QStringLiteral("71.00"));
        // 121.00 less 50.00 and 71.00: nothing pending, which is what ticks "Cobrado" once the
        // dialog is accepted.
        EXPECT_EQ(d.lblPendiente->text(), QStringLiteral("0.00"));
        QTest::keyClick(d.txtImpCobro, Qt::Key_F6);
    });
    EXPECT_TRUE(f.chCobro->isChecked());
    tecla(Qt::Key_F6);
    ASSERT_EQ(mensajes(), QStringList());
    // The first character of Pago is the paid flag and the name of the payment method follows it,
    // so only that character is compared.
    EXPECT_EQ(filasDe(QStringLiteral("SELECT substr(Pago, 1, 1) FROM GralFact")), QStringList{"1"});
    EXPECT_EQ(filasDe(QStringLiteral("SELECT SUM(Importe) FROM Cobros")), QStringList{"121"});
    frmDeudas::Entrar(1);
    frmDeudas& otra = ui::ventana<frmDeudas>();  // a closed window is gone
    // One row is the heading alone: no debt is left in any of the three grids.
    EXPECT_EQ(otra.Grid1->Rows(), 1);
    EXPECT_EQ(otra.Grid2->Rows(), 1);
    EXPECT_EQ(otra.Grid3->Rows(), 1);
    EXPECT_EQ(otra.lblTotal->text(), QStringLiteral("0.00"));
    otra.close();

    // 3. Its receipt ("Pasar a...", "Recibo"), accepted with F6 and printed to a PDF.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    buscaNumero(w, numero);
    ASSERT_EQ(frmUniversal::estado().ID_Actual, numero);
    entorno::dialogos().responde(QStringLiteral("Recibo"));
    f.Command2->setFocus();
    tecla(Qt::Key_Space);
    frmRec& recibo = ui::ventana<frmRec>();
    ASSERT_TRUE(recibo.isVisible());
    EXPECT_EQ(prueba::caja(recibo, "txtImporte")->text(), QStringLiteral("121.00"));  // as the invoice shows it
    EXPECT_TRUE(entorno::dialogos().seMostro(pasar::kPasadoARecibo));
    const QString ruta = prueba::ruta(QStringLiteral("recibo.pdf"));
    // The printer is shared by the whole program, so the one in place is kept and put back after
    // F6. No ASSERT of this test stands between the two, as leaving early would keep the test
    // printer installed for the tests that follow.
    auto anterior = impresion::instalaImpresora(impresion::qtDePrueba());
    impresion::impresora().usaFicheroPdf(ruta);
    recibo.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&recibo));
    recibo.findChild<QPlainTextEdit*>(QStringLiteral("txtConcepto"))->setFocus();
    entorno::dialogos().responde(true);  // "El recibo no fue impreso, ¿ Desea Imprimirlo ahora ?"
    tecla(Qt::Key_F6);
    impresion::instalaImpresora(std::move(anterior));
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("El recibo no fue impreso, ¿ Desea Imprimirlo ahora ?")));
    // Questions do not count among the messages: the one about printing was shown too, yet the
    // list holds just the notice of the passing.
    EXPECT_EQ(mensajes(), QStringList{pasar::kPasadoARecibo});
    EXPECT_EQ(filasDe(QStringLiteral("SELECT Importe, Concepto FROM Recibos")),
              QStringList{QStringLiteral("121|Factura Nº: %1").arg(numero)});
    if (pdftotext.isEmpty()) {
        // Without the tool the test fails instead of passing unread, but goes on, so the till
        // closing is still checked.
        ADD_FAILURE() << "pdftotext is not installed: the receipt's PDF is not read";
    } else {
        const QString texto = prueba::textoDePdf(pdftotext, ruta, "OSTREVANE_PDF_RECIBO");
        EXPECT_TRUE(texto.contains(QStringLiteral("121.00"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Factura Nº: %1").arg(numero))) << texto.toStdString();
    }
    recibo.close();

    // 4. The till closing of the day: both collections, not the invoice's own total.
    const cierre::Cierre c = cierre::calcula(Basico::hoy());
    ASSERT_TRUE(c.resultado) << c.resultado.completo().toStdString();
    QStringList cobros;
    for (const cierre::FilaCobro& k : c.cobros)
        cobros.append(QStringList{k.concepto, k.cliente, k.fpago, k.importe}.join(u'|'));
    const QString parcial = QStringLiteral("Cobro parcial fact.%1|Lopez|").arg(numero);
    EXPECT_EQ(cobros.size(), 2) << cobros.join(u'\n').toStdString();
    EXPECT_EQ(cobros.filter(parcial).size(), 2) << cobros.join(u'\n').toStdString();
    // Counting the invoice's own row beside its collections would take the same money twice:
    // 121.00 and 121.00, 242.00 in place of 121.00.
    EXPECT_TRUE(cobros.filter(QStringLiteral("|121.00")).isEmpty()) << "the invoice's own row is left out";
    EXPECT_EQ(c.totalCobros, QStringLiteral("121.00"));
}

// Stores an invoice with a partial collection, takes a picture of tables and balances, then makes
// the next save fail in two ways. After each failure the picture must match and the window must
// still hold the edit, which is finally saved.
TEST_F(EscenarioDeudas, UnGuardadoDelCalendarioQueFallaDejaElAnoYLosSaldosComoEstaban) {
    frmUniversal& w = facturaTecleada();
    const qint64 numero = w.cabecera().txtNumero->text().toLongLong();
    pagos(w, [](frmVencimientos& d) {
        linea(d.txtFVenc, QStringLiteral("03/05/2026"), d.txtImpVenc, QStringLiteral("60.50"));
        linea(d.txtFVenc, QStringLiteral("09/06/2026"), d.txtImpVenc, QString());
        linea(d.txtFCobro, QString(), d.txtImpCobro, QStringLiteral("50"));
        QTest::keyClick(d.txtImpCobro, Qt::Key_F6);
    });
    tecla(Qt::Key_F6);
    ASSERT_EQ(mensajes(), QStringList());
    const QString cabecera = QStringLiteral("SELECT Numero, Cliente, TotalMon1, Pago, Envio FROM GralFact");
    const QString vencimientos = QStringLiteral("SELECT * FROM Vencimientos ORDER BY Fecha");
    const QString cobros = QStringLiteral("SELECT * FROM Cobros ORDER BY Fecha, Importe");
    // Taken after the first save, as the state each failed save has to leave behind. The schedule
    // tables are read with every column, so a change in any of them shows.
    const QStringList antes[] = {filasDe(cabecera), filasDe(vencimientos), filasDe(cobros)};
    const QStringList saldosAntes = saldos();
    // Makes sure the picture holds a real debt, since two empty lists would also compare equal.
    ASSERT_EQ(saldosAntes.value(0), QStringLiteral("%1Fact|1|10.50").arg(numero));

    // Found again, collected in full and paid; the year file turns read-only
    // under the save once the maturities are rewritten.
    buscaNumero(w, numero);
    ASSERT_EQ(frmUniversal::estado().ID_Actual, numero);
    pagos(w, [](frmVencimientos& d) {
        // Another day than the first collection, so the question about replacing it does not come
        // up and no answer has to be queued.
        linea(d.txtFCobro, QStringLiteral("11/05/2026"), d.txtImpCobro, QStringLiteral("71"));
        QTest::keyClick(d.txtImpCobro, Qt::Key_F6);
    });
    ASSERT_TRUE(w.finales().chCobro->isChecked());
    struct Caso {
        const char* que;
        bool aMitad;  // the file refuses the collections, after the header and the maturities
    } casos[] = {{"the year file read-only", false}, {"read-only from the collections on", true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        // Forgets the messages of the previous case, so the single message expected below is the
        // one of this save.
        entorno::dialogos().reinicia();
        if (k.aMitad) {
            db::Base b = prueba::abre(QStringLiteral("2026.mdb"));
            // The trigger belongs to the file, so it also stops the window's own connection.
            // RAISE(ABORT) undoes just the refused insert; the header and maturities written
            // before it go back only if the save rolls back its whole transaction.
            ASSERT_TRUE(b.ejecuta(QStringLiteral("CREATE TRIGGER solo_lectura BEFORE INSERT ON Cobros BEGIN "
                                                 "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END")));
            tecla(Qt::Key_F6);
            // Dropped before any check, so that the comparisons and the last save work on the file
            // without it.
            ASSERT_TRUE(b.ejecuta(QStringLiteral("DROP TRIGGER solo_lectura")));
        } else {
            const prueba::SoloLectura ro(prueba::ruta(QStringLiteral("2026.mdb")));
            // If the file stayed writable the save would succeed and the checks below would mean
            // nothing, so this case is left out and the loop moves on to the trigger, which does
            // not depend on file permissions.
            if (!ro.hecho()) {
                std::fprintf(stderr, "this file system cannot make a file read-only here: case left out\n");
                continue;
            }
            tecla(Qt::Key_F6);
        }
        const QStringList m = mensajes();
        ASSERT_EQ(m.size(), 1) << m.join(u'\n').toStdString();
        EXPECT_FALSE(m.first().isEmpty());
        EXPECT_EQ(filasDe(cabecera), antes[0]);
        EXPECT_EQ(filasDe(vencimientos), antes[1]);
        EXPECT_EQ(filasDe(cobros), antes[2]);
        EXPECT_EQ(saldos(), saldosAntes);
        EXPECT_EQ(frmUniversal::estado().ID_Actual, numero) << "the window keeps the document";
    }
    // The window keeps what was typed: saved again, it goes through.
    EXPECT_EQ(frmUniversal::estado().documento.calendario.cobros.size(), 2);
    entorno::dialogos().reinicia();
    tecla(Qt::Key_F6);
    EXPECT_EQ(mensajes(), QStringList());
    // 50 and 71, each stored once: the failed attempts left no collection behind to be added
    // again.
    EXPECT_EQ(filasDe(QStringLiteral("SELECT SUM(Importe) FROM Cobros")), QStringList{"121"});
}

}  // namespace

namespace {

// A receipt passed from the document window links the document as stored:
// not the number its box holds, and nothing for a document never saved.
TEST_F(EscenarioDeudas, ElReciboPasadoMarcaElDocumentoGuardadoYNoElNumeroDeLaCaja) {
    facturaTecleada();
    tecla(Qt::Key_F6);
    facturaTecleada();
    tecla(Qt::Key_F6);
    ASSERT_EQ(mensajes(), QStringList());
    // Two stored invoices with an empty Envio, the column where a passed receipt leaves its mark.
    ASSERT_EQ(filasDe(QStringLiteral("SELECT Numero, Envio FROM GralFact ORDER BY Numero")),
              (QStringList{"1|", "2|"}));
    // "Pasar a...", "Recibo" on the window as it stands; the receipt accepted.
    // (A new document hides the button: the box's own step is called.)
    auto pasaYGuarda = [](frmUniversal& w) {
        // An ID_Actual of -1 is a document never stored. The answer queued in each branch fits the
        // question that branch raises: whether to go on unsaved, or which kind of document to pass
        // to.
        if (frmUniversal::estado().ID_Actual == -1) {
            entorno::dialogos().responde(true);  // passed without saving it
            EXPECT_TRUE(frmPasar::Confirma_Paso(pasar::kRecibo));
        } else {
            entorno::dialogos().responde(QStringLiteral("Recibo"));
            w.finales().Command2->setFocus();
            tecla(Qt::Key_Space);
        }
        frmRec& recibo = ui::ventana<frmRec>();
        ASSERT_TRUE(recibo.isVisible());
        EXPECT_EQ(prueba::caja(recibo, "txtImporte")->text(), QStringLiteral("121.00"));
        recibo.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&recibo));
        recibo.findChild<QPlainTextEdit*>(QStringLiteral("txtConcepto"))->setFocus();
        entorno::dialogos().responde(false);  // not printed
        tecla(Qt::Key_F6);
        recibo.close();
        // Ends the closed receipt window now, so that the next pass gets a new one and does not
        // find this one still waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the loop's turn ends it
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    };

    // A new invoice typed, its box showing the number of a stored one.
    frmUniversal& nueva = facturaTecleada();
    // Setting the text does not leave the box, so invoice 2 is not loaded: the window shows its
    // number while ID_Actual stays at -1.
    nueva.cabecera().txtNumero->setText(QStringLiteral("2"));
    pasaYGuarda(nueva);
    EXPECT_TRUE(entorno::dialogos().seMostro(pasar::kSinGuardar));
    EXPECT_TRUE(entorno::dialogos().seMostro(pasar::kPasadoARecibo));
    // The receipt was stored as number 1, but neither invoice is marked, not even the one whose
    // number the box showed.
    EXPECT_EQ(filasDe(QStringLiteral("SELECT Numero, Envio FROM GralFact ORDER BY Numero")),
              (QStringList{"1|", "2|"}));

    // Stored invoice 1 shown, its box retyped to 2 and not left.
    frmUniversal& guardada = *frmUniversal::abierta();
    buscaNumero(guardada, 1);
    ASSERT_EQ(frmUniversal::estado().ID_Actual, 1);
    guardada.cabecera().txtNumero->setText(QStringLiteral("2"));
    pasaYGuarda(guardada);
    // The mark is "Rec" and the receipt's number. It falls on invoice 1, the one loaded, and not
    // on the 2 in the box; the receipt is number 2 because the unsaved invoice had taken 1.
    EXPECT_EQ(filasDe(QStringLiteral("SELECT Numero, Envio FROM GralFact ORDER BY Numero")),
              (QStringList{"1|Rec2", "2|"}));
    EXPECT_EQ(filasDe(QStringLiteral("SELECT Numero, Importe FROM Recibos ORDER BY Numero")),
              (QStringList{"1|121", "2|121"}));
}

}  // namespace
