// The cash and bank windows by keyboard: a new payment method into a new
// bank, an exit of the till, the closing with its exit at the close and its
// printout, and the current balances; and the messages of bad input with
// nothing lost.

#include "tests/money/caja_prueba.h"

#include "core/datos/aperturas.h"
#include "money/caja/aperturas_caja.h"
#include "money/caja/frmArqueo.h"
#include "money/caja/frmCierre2.h"
#include "money/caja/frmFPago.h"
#include "money/caja/frmLocMovs.h"
#include "money/caja/frmMovimientos.h"
#include "money/caja/movimientos.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/teclas.h"
#include "tests/common/textos_montados.h"
#include "tests/documents/pdf_prueba.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// Opens each window by its registered key, types into whatever has the focus and checks grids,
// labels and stored data. The longest test follows money through the module: a payment method, two
// invoices and an exit feed the closing, whose balances then feed the current balances. Its
// figures build on each other, so its steps cannot be reordered, and they count on 10/05/2026 as
// today. Other stations are imitated by objects that hold a lock until their scope ends, and
// printing is captured by a test printer or sent to a PDF.
class VentanasCaja : public prueba::Caja {
protected:
    // The openers are registered after the base is ready; without them abre would find no key.
    void SetUp() override {
        prueba::Caja::SetUp();
        aperturasCaja::registraAperturasCaja();
    }
    // The windows are destroyed while the data they were opened on is still there.
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        prueba::Caja::TearDown();
    }
    // Uses EXPECT because ASSERT needs a function returning void and this one returns a reference.
    // The activation is awaited because teclea and tecla write to the focus widget, which is null
    // without an active window.
    template <class T>
    static T& abre(const char* clave) {
        EXPECT_TRUE(aperturas::abre(QString::fromLatin1(clave)));
        T& w = ui::ventana<T>();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    static QWidget* foco() { return QApplication::focusWidget(); }
    // Types at the cursor and does not clear the box first, so it suits boxes that are empty or
    // whose text is selected.
    static void teclea(const QString& texto) { QTest::keyClicks(foco(), texto); }
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(foco(), k, m); }
    // Alt and a letter inside a child window of the main window: what the
    // shared key filter runs for it there.
    static void acceso(QWidget& w, Qt::Key k) { EXPECT_TRUE(ui::teclaDeAcceso(&w, k)) << k; }
    // Row 0 holds the titles, so the values start at row 1; an empty grid gives an empty list.
    static QStringList columna(const Rejilla& g, int c) {
        QStringList r;
        for (int f = 1; f < g.Rows(); ++f)
            r.append(g.TextMatrix(f, c));
        return r;
    }
    static ui::DialogosGuion& guion() { return entorno::dialogos(); }
};

// The folder as the program's first start leaves it (the standard methods
// of the login's upgrade), with another station holding Ventas.mdb whole
// while "Formas de pago" opens.
class FormasPagoSinLeer : public prueba::Almacen {
protected:
    // A short wait of 200 ms lets a read against the locked file give up quickly instead of
    // holding the test for the usual time.
    void SetUp() override {
        prueba::Almacen::SetUp();
        db::Base::fijaEsperaPorDefecto(200);
        aperturasCaja::registraAperturasCaja();
    }
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        // The default wait is shared by the whole process, so the normal value is put back for the
        // tests that follow.
        db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
        prueba::Almacen::TearDown();
    }
    // Looks through the existing widgets and gives null when no such window is showing, which is
    // the expected outcome while the file is locked.
    static frmFPago* visible() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<frmFPago*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
};

TEST_F(FormasPagoSinLeer, LaVentanaNoSeAbreYLaTablaNoCambia) {
    const QList<formasPago::FormaPago> antes = formasPago::lee();
    ASSERT_EQ(antes, (QList<formasPago::FormaPago>{{"Efectivo", "Caja", 0}, {"Tarjeta", "Tarjeta", 0}}));
    {
        // The other station keeps the file until the closing brace, so the opening is tried under
        // the lock and the later checks run without it.
        prueba::OtroPuestoExclusivo otro(QStringLiteral("Ventas.mdb"));
        // True although no window opens: the key was found and its opener ran.
        EXPECT_TRUE(aperturas::abre(QStringLiteral("mnuGestFPago")));
    }
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("No se pudieron leer las formas de pago.\n") + ui::kNoSeAbre));
    QApplication::processEvents();
    // Whatever is left to accept once the other station is gone.
    if (frmFPago* w = visible()) {
        ADD_FAILURE() << "the window opened with a list it could not read";
        // Accepting a list that was never read would write it over the stored one; doing so here
        // makes the comparison below show that loss.
        w->Guarda_Formas_Pago();
    }
    EXPECT_EQ(formasPago::lee(), antes);

    // Once the file can be read the window opens as ever.
    EXPECT_TRUE(aperturas::abre(QStringLiteral("mnuGestFPago")));
    ASSERT_NE(visible(), nullptr);
    // The title row and the two standard methods.
    EXPECT_EQ(visible()->findChild<Rejilla*>(QStringLiteral("Grid"))->Rows(), 3);
}

TEST_F(VentanasCaja, DeLaFormaDePagoAlCierreYLosSaldosActuales) {
    // The bank has to be in the list before the payment method can name it.
    bancos({"Caja", "Tarjeta", "Banco Norte"});
    // 1. "Transferencia" at "1,5" % into the new bank.
    frmFPago& fp = abre<frmFPago>("mnuGestFPago");
    EXPECT_EQ(foco()->objectName(), "txtNombre");
    teclea("Transferencia");
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco()->objectName(), "cmbBanco");
    // Enter walks from the name to the bank and the commission, and in the last box it adds the
    // row to the grid. Nothing is stored until F6.
    teclea("Banco Norte");
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco()->objectName(), "txtComision");
    teclea("1,5");
    tecla(Qt::Key_Return);
    EXPECT_EQ(columna(*fp.findChild<Rejilla*>("Grid"), 1), (QStringList{"Efectivo", "Tarjeta", "Transferencia"}));
    tecla(Qt::Key_F6);
    EXPECT_FALSE(fp.isVisible());
    // The comma typed in "1,5" was read as the decimal mark.
    EXPECT_EQ(formasPago::lee().last(), (formasPago::FormaPago{"Transferencia", "Banco Norte", 1.5}));

    // 2. A cash invoice and a "Transferencia" invoice, saved.
    for (const char* forma : {"Efectivo", "Transferencia"}) {
        documentos::Documento d = documento(documentos::Tipo::Fact, 0);
        d.formaPago = QString::fromUtf8(forma);
        d.cobrado = true;
        d.totales.total = 100;
        ASSERT_TRUE(guarda(d).resultado);
    }

    // 3. An exit of 20.00.
    frmMovimientos& mv = abre<frmMovimientos>("mnuMovs");
    EXPECT_EQ(foco()->objectName(), "txtConcepto");
    teclea("Compra de sellos");
    tecla(Qt::Key_Return);
    EXPECT_EQ(foco()->objectName(), "txtImporte");
    teclea("20");
    // Alt+S marks the movement as an exit; the focus then returns to the amount so that F6 is
    // pressed from a known box.
    acceso(mv, Qt::Key_S);
    mv.findChild<QLineEdit*>("txtImporte")->setFocus();
    tecla(Qt::Key_F6);
    EXPECT_TRUE(guion().textos().isEmpty()) << guion().textos().join(" | ").toStdString();
    EXPECT_TRUE(mv.isVisible());  // on a new movement
    // The first movement took number 1 and the window already offers the next.
    EXPECT_EQ(mv.findChild<QLineEdit*>("txtNumero")->text(), "2");
    tecla(Qt::Key_Escape);

    // 4. The closing, and the exit at the close.
    frmCierre2& ci = abre<frmCierre2>("mnuCierreCaja");
    const Rejilla& g1 = *ci.findChild<Rejilla*>("Grid1");
    // The two invoices collected. Label4 below totals the movements, where the exit of 20 counts
    // as negative.
    EXPECT_EQ(columna(g1, 4), (QStringList{"100.00", "100.00"}));
    EXPECT_EQ(ci.findChild<QLabel*>("Label4")->text(), "-20.00");
    // The same letter does something else in this window: it opens a movement window prepared for
    // the close.
    acceso(ci, Qt::Key_S);  // "&Salida de caja"
    frmMovimientos& alCierre = ui::ventana<frmMovimientos>();
    // Without the main window's MDI area each window is a top-level one.
    alCierre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&alCierre));
    // In this mode the window brings its concept written and starts at the amount.
    EXPECT_TRUE(alCierre.alCierre());
    EXPECT_EQ(alCierre.findChild<QPlainTextEdit*>("txtConcepto")->toPlainText(),
              "Salida de caja al cierre día: 10/05/2026");
    EXPECT_EQ(foco()->objectName(), "txtImporte");
    tecla(Qt::Key_F6);  // no amount yet
    EXPECT_TRUE(guion().seMostro("El importe ha de ser distinto de cero."));
    EXPECT_TRUE(alCierre.isVisible());
    // No Alt+S this time: at the close the movement is an exit by itself, as the total going from
    // -20.00 to -70.00 shows.
    teclea("50");
    tecla(Qt::Key_F6);
    // Unlike the ordinary movement window, which stayed open on a new number, this one closes
    // after saving, and the closing behind it shows the new figures.
    EXPECT_FALSE(alCierre.isVisible());
    const Rejilla& g3 = *ci.findChild<Rejilla*>("Grid3");
    EXPECT_EQ(columna(g3, 1), (QStringList{"Caja", "Tarjeta", "Banco Norte"}));
    // Caja: 100 collected less the exits of 20 and 50 leaves 30.00. Banco Norte: 100 less 1.5%
    // leaves 98.50, with the 1.50 in column 4. Tarjeta had no movement.
    EXPECT_EQ(columna(g3, 5), (QStringList{"30.00", "0.00", "98.50"}));
    EXPECT_EQ(columna(g3, 4), (QStringList{"", "", "1.50"}));
    EXPECT_EQ(ci.findChild<QLabel*>("Label4")->text(), "-70.00");

    // 5. Printed: the day, the sections and the totals.
    {
        // The test printer takes the place of the current one inside this block.
        impresion::ImpresoraDePrueba impresora;
        ci.findChild<QPushButton*>("Command26")->click();
        const QString volcado = impresora.volcado().join(u'\n');
        // The three totals are 100 + 100 for the collections, -20 - 50 for the movements and 30.00
        // + 0.00 + 98.50 for the balances.
        for (const char* t : {"Ostrevane - Cierre día: 10/05/2026 - Pág. 1", "Cobros de facturas",
                              "Movimientos caja y bancos", "Saldos al cierre", "Total.....: 200.00",
                              "Total.....: -70.00", "Total.....: 128.50"})
            EXPECT_TRUE(volcado.contains(QString::fromUtf8(t))) << t;
    }
    // A later day is refused; the day shown stays.
    ci.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ci));
    auto* fecha = ci.findChild<QLineEdit*>("txtFecha");
    fecha->setFocus();
    fecha->setText("11/05/2026");
    QTest::keyClick(fecha, Qt::Key_Return);
    // Today is the limit: the 11th is refused and the box returns to the 10th, while the 9th is
    // accepted below.
    EXPECT_TRUE(guion().seMostro("El cierre no se puede adelantar."));
    EXPECT_EQ(fecha->text(), "10/05/2026");
    EXPECT_EQ(ci.diaMostrado(), QDate(2026, 5, 10));
    fecha->setText("09/05/2026");
    QTest::keyClick(fecha, Qt::Key_Return);
    EXPECT_EQ(ci.diaMostrado(), QDate(2026, 5, 9));
    // Just the title row, as nothing was collected on the 9th.
    EXPECT_EQ(g1.Rows(), 1);

    // 6. Each close plus its commission.
    frmArqueo& ar = abre<frmArqueo>("mnuSaldosAct");
    const Rejilla& g = *ar.findChild<Rejilla*>("Grid");
    // The banks come in a different order from the closing's grid, so the amounts below follow
    // this one.
    EXPECT_EQ(columna(g, 1), (QStringList{"Caja", "Banco Norte", "Tarjeta"}));
    // Banco Norte shows 98.50 + 1.50 = 100.00; the other two had no commission and keep their
    // closing balance.
    EXPECT_EQ(columna(g, 2), (QStringList{"30.00", "100.00", "0.00"}));
    impresion::ImpresoraDePrueba impresora;
    ar.Imprime_Saldos();
    EXPECT_TRUE(impresora.volcado().join(u'\n').contains("Ostrevane - Saldos actuales - 10/05/2026 - Pág. 1"));
}

TEST_F(VentanasCaja, UnGuardadoQueFallaSeDiceYLaVentanaSigue) {
    frmFPago& fp = abre<frmFPago>("mnuGestFPago");
    teclea("Bizum");
    tecla(Qt::Key_Return);
    // The second Enter passes over the bank without a choice, to reach the commission.
    tecla(Qt::Key_Return);
    teclea("dos");
    tecla(Qt::Key_Return);
    EXPECT_TRUE(guion().seMostro("La comisión introducida no es válida."));
    EXPECT_EQ(fp.findChild<QLineEdit*>("txtNombre")->text(), "Bizum");  // nothing lost
    {
        // Holds the lock while F6 tries to save; it is released at the end of the block.
        Bloqueo otroPuesto;
        tecla(Qt::Key_F6);
        EXPECT_TRUE(fp.isVisible());
    }
    // Still the two standard methods, so the failed save stored nothing.
    EXPECT_EQ(formasPago::lee().size(), 2);

    frmMovimientos& mv = abre<frmMovimientos>("mnuMovs");
    teclea("Ingreso");
    tecla(Qt::Key_Return);
    teclea("12,50");
    // Alt+E marks an entry, as Alt+S marks an exit.
    acceso(mv, Qt::Key_E);
    mv.findChild<QLineEdit*>("txtImporte")->setFocus();
    {
        Bloqueo otroPuesto;
        tecla(Qt::Key_F6);
    }
    EXPECT_TRUE(mv.isVisible());
    EXPECT_EQ(mv.findChild<QPlainTextEdit*>("txtConcepto")->toPlainText(), "Ingreso");
    EXPECT_EQ(mv.findChild<QLineEdit*>("txtImporte")->text(), "12,50");
    // Empty when the year has no movement with that number.
    EXPECT_FALSE(movimientos::carga(2026, 1));
    // Saved once the other station is gone: 12.50, not 12.
    mv.findChild<QLineEdit*>("txtImporte")->setFocus();
    tecla(Qt::Key_F6);
    // The retry gets number 1, so the failed attempt did not use it up. The check also has to come
    // before the value is dereferenced.
    ASSERT_TRUE(movimientos::carga(2026, 1));
    EXPECT_EQ(movimientos::carga(2026, 1)->Cantidad, 12.5);
}

TEST_F(VentanasCaja, LaBusquedaDeMovimientosAbreElDeSuAno) {
    // The fourth argument tells entry from exit: with 0 the 100 is listed as it is, with 1 the 30
    // is listed as -30.00, which gives the total of 70.00.
    movimiento("20260502", "Caja", 100, 0, 7, "Entrada");
    movimiento("20260503", "Caja", 30, 1, 8, "Salida");
    movimiento("20251231", "Caja", 5, 0, 9, "Del año pasado");
    frmLocMovs& w = abre<frmLocMovs>("mnuLocMovs");
    // The search opens on the current month, from its first day to today.
    EXPECT_EQ(w.findChild<QLineEdit*>("txtFechaIni")->text(), "01/05/2026");
    EXPECT_EQ(w.findChild<QLineEdit*>("txtFechaFin")->text(), "10/05/2026");
    const Rejilla& g = *w.findChild<Rejilla*>("Grid");
    EXPECT_EQ(columna(g, 5), (QStringList{"100.00", "-30.00"}));
    EXPECT_EQ(w.findChild<QLabel*>("lblTotal")->text(), "70.00");
    // From 31/12/2025 on: the 2025 file too; F6 opens the last listed one.
    auto* ini = w.findChild<QLineEdit*>("txtFechaIni");
    ini->setText("31/12/2025");
    w.Busca_Movimientos();
    // Rows run by date across the two year files: 31/12/2025, then 2 and 3 May 2026.
    EXPECT_EQ(columna(g, 1), (QStringList{"9", "7", "8"}));
    // F6 works from the date box too, with no row clicked.
    QTest::keyClick(ini, Qt::Key_F6);
    frmMovimientos& mv = ui::ventana<frmMovimientos>();
    EXPECT_TRUE(mv.isVisible());
    EXPECT_EQ(mv.findChild<QLineEdit*>("txtNumero")->text(), "8");
    ui::cierra(&mv);
    // Nothing listed: the message.
    ini->setText("01/01/2020");
    w.findChild<QLineEdit*>("txtFechaFin")->setText("02/01/2020");
    w.Busca_Movimientos();
    EXPECT_EQ(w.findChild<QLabel*>("lblTotal")->text(), "0.00");
    w.Abre_Movimiento();
    EXPECT_TRUE(guion().seMostro("Ha de seleccionar el movimiento a consultar."));
    // An empty date is refused with a message rather than taken as no limit.
    ini->clear();
    w.Busca_Movimientos();
    EXPECT_TRUE(guion().seMostro("La fecha inicial es obligatoria."));
}

// The till closing's balances print their captions whole inside their
// cells, and no text stands on a rule.
TEST_F(VentanasCaja, ElCierreImpresoSinTextosSobreRayas) {
    // One invoice and one exit, so that both the collections and the movements have a row to
    // print.
    cabecera("Fact", 1, "2026-05-10", "1Efectivo", 100, "", QVariant(), "Ana López");
    movimiento("20260510", "Caja", 20, 1, 1, "Compra de sellos");
    frmCierre2& ci = abre<frmCierre2>("mnuCierreCaja");
    impresion::ImpresoraDePrueba impresora;
    ci.findChild<QPushButton*>("Command26")->click();
    // Has to hold before front() is called, which needs at least one document.
    ASSERT_EQ(impresora.grabacion().documentos().size(), 1u);
    const impresion::Documento& d = impresora.grabacion().documentos().front();
    EXPECT_EQ(prueba::textosSobreRayas(d), QStringList());
    EXPECT_EQ(prueba::textosMontados(d), QStringList());
    const QString volcado = impresora.volcado().join(u'\n');
    // The dump puts each text between quotes, so matching the quotes as well proves that the
    // caption was printed in one piece and not shortened.
    for (const char* t : {"\"Saldo al inicio\"", "\"Saldo al cierre\""})
        EXPECT_TRUE(volcado.contains(QString::fromUtf8(t))) << t;
}

TEST_F(VentanasCaja, ElCierreEnPdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Reading the PDF back depends on an external tool, so the test is skipped on machines without
    // it.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    cabecera("Fact", 1, "2026-05-10", "1Efectivo", 100, "", QVariant(), "Ana López");
    movimiento("20260510", "Caja", 20, 1, 1, "Compra de sellos");
    frmCierre2& ci = abre<frmCierre2>("mnuCierreCaja");
    const QString ruta = prueba::ruta(QStringLiteral("cierre.pdf"));
    // The installed printer is handed over and kept in anterior, then moved back after the click,
    // so that later printing does not go to this PDF.
    auto anterior = impresion::instalaImpresora(impresion::qtDePrueba());
    impresion::impresora().usaFicheroPdf(ruta);
    ci.findChild<QPushButton*>("Command26")->click();
    impresion::instalaImpresora(std::move(anterior));
    const QString texto = prueba::textoDePdf(pdftotext, ruta, "OSTREVANE_PDF_CIERRE_CAJA");
    // The balance follows from the two entries stored above: 100 collected less the exit of 20 is
    // 80.00.
    for (const char* t : {"Cierre día: 10/05/2026", "Cobros de facturas", "Movimientos caja y bancos", "Saldos al cierre",
                          "Factura nº: 1", "Ana López", "Compra de sellos", "Total.....: 100.00", "Total.....: -20.00",
                          "Total.....: 80.00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

}  // namespace
