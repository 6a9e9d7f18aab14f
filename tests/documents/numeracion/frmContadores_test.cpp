// The counters window, driven as a user drives it.

#include "documents/numeracion/frmContadores.h"
#include "documents/numeracion/menu_numeracion.h"
#include "platform/db/transaccion.h"
#include "platform/ui/ventanas.h"
#include "tests/common/entorno_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/documents/numeracion_prueba.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

class VentanaContadores : public prueba::Numeracion {
protected:
    // The windows go first, while the database of the fixture still exists. The MDI area is a
    // local of the test that sets it, already destroyed by now, so the pointer is cleared before
    // another test opens a window.
    void TearDown() override {
        ui::destruyeTodas();
        ui::fijaAreaMdi(nullptr);
        prueba::Numeracion::TearDown();
    }

    // The window as the menu opens it.
    static frmContadores& abre() {
        // A window closed before is gone first, as after a turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        documentos::abreContadores();
        frmContadores& w = ui::ventana<frmContadores>();
        // Key clicks and hasFocus() depend on the window being active. It is an EXPECT because
        // ASSERT macros return without a value and this function returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.window()));
        return w;
    }
    // Looks a box up by its object name. A wrong name is reported by the EXPECT, but the null is
    // still returned to the caller.
    static QLineEdit* caja(QWidget& w, const char* nombre) {
        auto* c = w.findChild<QLineEdit*>(QLatin1String(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    static QComboBox* lista(QWidget& w) { return w.findChild<QComboBox*>(QStringLiteral("cmbSerie")); }
    // Selecting everything first makes the keys replace the old number instead of adding to it. An
    // empty texto sends no key at all, so the box keeps what it showed.
    static void escribe(QLineEdit* c, const QString& texto) {
        c->selectAll();
        QTest::keyClicks(c, texto);
    }
    static bool abierta() { return ventanaViva() != nullptr; }
    // Finds the counters window only when it is a visible top-level widget. Inside an MDI area it
    // has a frame as parent and would not be found, so abierta() serves only the tests without an
    // area.
    static QWidget* ventanaViva() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmContadores*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
};

TEST_F(VentanaContadores, NoventaYNueveEnFacturasHaceQueLaSiguienteSeaCien) {
    frmContadores& w = abre();
    // Only the blank series: no series list to choose from.
    EXPECT_FALSE(lista(w)->isVisible());
    escribe(caja(w, "txtNumFact"), QStringLiteral("99"));
    // F6 saves and closes in one step, whichever box has the focus.
    QTest::keyClick(caja(w, "txtNumFact"), Qt::Key_F6);
    EXPECT_FALSE(abierta());
    EXPECT_EQ(frmContadores::Devuelve_Ultimo(QStringLiteral("Fact"), QString("")) + 1, 100);
}

TEST_F(VentanaContadores, GuardaElNumeroDelPrincipioDelTexto) {
    struct Caso {
        const char* texto;
        int guardado;
    };
    // The number is read from the start of the text and stops at the first character that does not
    // belong: "12abc" gives 12 and "10,5" gives 10. Spaces are skipped, so " 4 5" gives 45, and no
    // digits give 0. 7.5 is stored as 8, while contadores_test.cpp stores 2.5 as 2: in both a half
    // goes to the even number.
    for (const Caso& c : {Caso{"12abc", 12}, Caso{"abc", 0}, Caso{"", 0}, Caso{" 4 5", 45}, Caso{"10,5", 10},
                          Caso{"-3", -3}, Caso{"7.5", 8}}) {
        SCOPED_TRACE(c.texto);
        // Opened again on each turn because cmdOk closed it. The box starts with the number the
        // turn before saved, so "abc" is typed over 12.
        frmContadores& w = abre();
        escribe(caja(w, "txtNumPres"), QString::fromUtf8(c.texto));
        w.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        EXPECT_FALSE(abierta());
        EXPECT_EQ(contador(QStringLiteral("Pres"), QString("")).toInt(), c.guardado);
    }
}

TEST_F(VentanaContadores, AlAbrirCreaLasFilasQueFaltanConCero) {
    // Without rows the window has to create them itself on opening; the boxes then show 0 because
    // those rows hold 0.
    vaciaContadores();
    frmContadores& w = abre();
    for (const char* nombre : {"txtNumFact", "txtNumRecs", "txtRMA", "txtNumProvs"})
        EXPECT_EQ(caja(w, nombre)->text(), QStringLiteral("0")) << nombre;
    // The exact count also catches a key that gets two rows, or none.
    EXPECT_EQ(contadores().size(), 15);
    EXPECT_TRUE(contadores().contains(QStringLiteral("RMA||0")));
}

TEST_F(VentanaContadores, ConVariasSeriesMuestraLaPorDefectoYCambiaConLaLista) {
    // Each text is "series|default|print", so A is the default series and the window must open on
    // it.
    fijaSeries({"||1", "A|1|0", "B|0|0"});
    vaciaContadores();
    // "Fact" counts by series, so its two rows show in turn as the list changes. "Ped" and
    // "Recibos" go by key alone, and their boxes must stay the same for every series.
    anadeContador(QStringLiteral("Fact"), QStringLiteral("A"), 41);
    anadeContador(QStringLiteral("Fact"), QStringLiteral("B"), 70);
    anadeContador(QStringLiteral("Ped"), QStringLiteral("B"), 5);  // first "Ped" row, whatever the series
    anadeContador(QStringLiteral("Ped"), QStringLiteral("A"), 6);
    anadeContador(QStringLiteral("Recibos"), QStringLiteral("B"), 30);

    frmContadores& w = abre();
    QComboBox* cmb = lista(w);
    ASSERT_TRUE(cmb->isVisible());
    // The blank series counts as an entry too: blank, A and B.
    EXPECT_EQ(cmb->count(), 3);
    EXPECT_EQ(cmb->currentText(), QStringLiteral("A"));
    EXPECT_EQ(caja(w, "txtNumFact")->text(), QStringLiteral("41"));
    EXPECT_EQ(caja(w, "txtNumPeds")->text(), QStringLiteral("5"));
    EXPECT_EQ(caja(w, "txtNumRecs")->text(), QStringLiteral("30"));

    // Unsaved edits are lost when another series is chosen.
    escribe(caja(w, "txtNumFact"), QStringLiteral("500"));
    escribe(caja(w, "txtNumRecs"), QStringLiteral("31"));
    // Changing the index reloads every box from the table. The typed 500 gives way to B's 70, and
    // the typed 31 goes back to the stored 30 although receipts do not depend on the series.
    cmb->setCurrentIndex(cmb->findText(QStringLiteral("B")));
    EXPECT_EQ(caja(w, "txtNumFact")->text(), QStringLiteral("70"));
    EXPECT_EQ(caja(w, "txtNumRecs")->text(), QStringLiteral("30"));
    EXPECT_EQ(caja(w, "txtNumPeds")->text(), QStringLiteral("5"));

    escribe(caja(w, "txtNumFact"), QStringLiteral("71"));
    escribe(caja(w, "txtNumPeds"), QStringLiteral("9"));
    // Saves with B chosen: 71 goes to the "Fact" row of B and leaves A at 41. The 9 goes to the
    // first "Ped" row, which happens to be B's, and the second keeps 6.
    QTest::keyClick(caja(w, "txtNumPeds"), Qt::Key_F6);
    EXPECT_EQ(frmContadores::Devuelve_Ultimo(QStringLiteral("Fact"), QStringLiteral("B")), 71);
    EXPECT_EQ(frmContadores::Devuelve_Ultimo(QStringLiteral("Fact"), QStringLiteral("A")), 41);
    EXPECT_EQ(contador(QStringLiteral("Ped"), QStringLiteral("B")).toInt(), 9);
    EXPECT_EQ(contador(QStringLiteral("Ped"), QStringLiteral("A")).toInt(), 6);
}

// A single series that is not the default one: the list stays hidden and the window works on the
// blank series, not on A.
TEST_F(VentanaContadores, SinSeriePorDefectoSeEditaLaSerieVacia) {
    fijaSeries({"A|0|0"});
    frmContadores& w = abre();
    EXPECT_FALSE(lista(w)->isVisible());
    escribe(caja(w, "txtNumAlb"), QStringLiteral("15"));
    QTest::keyClick(caja(w, "txtNumAlb"), Qt::Key_F6);
    EXPECT_EQ(contador(QStringLiteral("Alb"), QString("")).toInt(), 15);
    // An invalid value means there is no such row, so opening and saving created nothing for A.
    EXPECT_FALSE(contador(QStringLiteral("Alb"), QStringLiteral("A")).isValid());
}

TEST_F(VentanaContadores, EnterPasaDeCajaYEnRmaGuarda) {
    frmContadores& w = abre();
    QLineEdit* pres = caja(w, "txtNumPres");
    // Focus is set by hand so that the step to the next box starts from a known place.
    pres->setFocus();
    QTest::keyClick(pres, Qt::Key_Return);
    EXPECT_TRUE(caja(w, "txtNumAlb")->hasFocus());
    // A box without a next one keeps the focus.
    QLineEdit* peds = caja(w, "txtNumPeds");
    peds->setFocus();
    QTest::keyClick(peds, Qt::Key_Return);
    EXPECT_TRUE(peds->hasFocus());

    QLineEdit* rma = caja(w, "txtRMA");
    escribe(rma, QStringLiteral("250"));
    // RMA ends the Enter chain, so Enter there does what F6 does: it saves 250 and closes.
    QTest::keyClick(rma, Qt::Key_Return);
    EXPECT_FALSE(abierta());
    EXPECT_EQ(frmContadores::Devuelve_Ultimo(QStringLiteral("RMA"), QString("")), 250);
}

TEST_F(VentanaContadores, EscCierraSinGuardar) {
    frmContadores& w = abre();
    escribe(caja(w, "txtNumFact"), QStringLiteral("99"));
    QTest::keyClick(caja(w, "txtNumFact"), Qt::Key_Escape);
    EXPECT_FALSE(abierta());
    // The row exists, since opening creates it, but it must still hold 0 and not the 99 typed.
    EXPECT_EQ(frmContadores::Devuelve_Ultimo(QStringLiteral("Fact"), QString("")), 0);
}

TEST_F(VentanaContadores, VolverDesdeOtraVentanaReleeLosContadores) {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    // Must come before abre(), so that the window opens in a frame of this area and not as a
    // top-level window.
    ui::fijaAreaMdi(&area);
    QWidget otra;
    QMdiSubWindow* marcoOtra = area.addSubWindow(&otra);
    marcoOtra->show();

    frmContadores& w = abre();
    auto* marco = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(marco, nullptr);
    escribe(caja(w, "txtNumFact"), QStringLiteral("123"));
    // Activating the other frame makes the counters window lose its turn; only coming back to it
    // triggers the new read.
    area.setActiveSubWindow(marcoOtra);
    {  // another station's work meanwhile
        db::Base v = ventas();
        EXPECT_TRUE(v.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 8 WHERE Nombre_Form = 'Alb'")));
    }
    // On return every box is read again. The 8 written meanwhile appears in the delivery note box,
    // and the unsaved 123 is dropped for the stored 0.
    area.setActiveSubWindow(marco);
    EXPECT_EQ(caja(w, "txtNumFact")->text(), QStringLiteral("0"));
    EXPECT_EQ(caja(w, "txtNumAlb")->text(), QStringLiteral("8"));
    // Closing takes its frame away too.
    QTest::keyClick(caja(w, "txtNumAlb"), Qt::Key_Escape);
    // Closing only schedules the deletion. Sending the deferred deletes now lets the frame
    // disappear before the list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(area.subWindowList(), QList<QMdiSubWindow*>{marcoOtra});
    // The frame owns the widget inside it, and otra lives on the stack. Taking it out first keeps
    // the delete of the frame from destroying it as well.
    area.removeSubWindow(&otra);
    delete marcoOtra;
}

TEST_F(VentanaContadores, SinTablaLoDiceYNoDejaGuardar) {
    {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DROP TABLE Contadores")));
    }
    frmContadores& w = abre();
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("cmdOk"))->isEnabled());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblAviso"))->text(),
              QStringLiteral("No se pueden leer los contadores de Ventas.mdb."));
    // The key goes to the window itself. As F6 normally saves and closes, a window still open
    // shows that the shortcut is blocked along with the button.
    QTest::keyClick(&w, Qt::Key_F6);
    EXPECT_TRUE(abierta());
}

}  // namespace

namespace {

TEST_F(VentanaContadores, ConOtroPuestoEscribiendo_AvisaYSeQuedaAbiertaSinGuardar) {
    frmContadores& w = abre();
    escribe(caja(w, "txtNumFact"), QStringLiteral("99"));
    // A short wait, so that the save blocked by the other station gives up quickly instead of
    // holding the test for the default time.
    db::Base::fijaEsperaPorDefecto(200);
    db::Base otroPuesto = ventas();
    {
        // The other station holds its transaction open while F6 tries to save, which is what makes
        // the save fail. It commits only after the attempt.
        db::Transaccion suya(otroPuesto);
        ASSERT_TRUE(suya.activa());
        QTest::keyClick(caja(w, "txtNumFact"), Qt::Key_F6);
        ASSERT_TRUE(suya.commit());
    }
    // The wait is a setting shared by all connections, so it goes back to the default for the
    // tests that follow.
    db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
    const QStringList vistos = entorno::dialogos().textos();
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos.first().startsWith(QStringLiteral("No se pudieron grabar los contadores.")));
    EXPECT_TRUE(vistos.first().contains(QStringLiteral("ocupada por otro puesto")));
    EXPECT_TRUE(abierta());
    // The typed number stays in the box, so the user can try again, while the table still holds 0.
    EXPECT_EQ(caja(w, "txtNumFact")->text(), QStringLiteral("99"));
    EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 0);
}

}  // namespace

namespace {

// Another station saves invoices while the window is on screen (its save
// raises the counter in its own transaction): a box the user did not touch
// never takes that number back, and a box the user did change is not
// written over the other station's number, which the box then shows.
TEST_F(VentanaContadores, LoQueOtroPuestoSubioMientrasTantoNoSeBaja) {
    frmContadores& w = abre();
    // The window must have read 0 before the other station writes; otherwise its boxes would not
    // be out of date and the test would prove nothing.
    ASSERT_EQ(caja(w, "txtNumFact")->text(), QStringLiteral("0"));
    {
        db::Base otroPuesto = ventas();
        ASSERT_TRUE(filasContadores::subeContador(otroPuesto, 205, QStringLiteral("Fact"), QString("")));
        ASSERT_TRUE(filasContadores::subeContador(otroPuesto, 7, QStringLiteral("Alb"), QString("")));
    }
    // Three situations in one save. Pres is changed here only and is written as 40. Alb is changed
    // on both sides and keeps the other station's 7. Fact is not touched here and keeps 205.
    escribe(caja(w, "txtNumPres"), QStringLiteral("40"));
    escribe(caja(w, "txtNumAlb"), QStringLiteral("3"));
    QTest::keyClick(caja(w, "txtNumAlb"), Qt::Key_F6);
    EXPECT_EQ(contador(QStringLiteral("Pres"), QString("")).toInt(), 40);
    EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 205) << "an untouched box writes nothing";
    EXPECT_EQ(contador(QStringLiteral("Alb"), QString("")).toInt(), 7) << "a stale box does not lower it";
    const QStringList vistos = entorno::dialogos().textos();
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos.first().startsWith(QStringLiteral("Otro puesto ha cambiado estos contadores")));
    EXPECT_TRUE(vistos.first().contains(QStringLiteral("Albaranes: ahora 7"))) << vistos.first().toStdString();
    EXPECT_TRUE(abierta());
    EXPECT_EQ(caja(w, "txtNumAlb")->text(), QStringLiteral("7"));
    // Typed again over what it now shows, the box is written.
    entorno::dialogos().reinicia();
    // The box now shows 7, the same as the table, so the change is no longer based on an old
    // number. Lowering the counter to 3 is then accepted: what is refused is a stale write, not a
    // lower number.
    escribe(caja(w, "txtNumAlb"), QStringLiteral("3"));
    QTest::keyClick(caja(w, "txtNumAlb"), Qt::Key_F6);
    EXPECT_TRUE(entorno::dialogos().textos().isEmpty());
    EXPECT_FALSE(abierta());
    EXPECT_EQ(contador(QStringLiteral("Alb"), QString("")).toInt(), 3);
    EXPECT_EQ(contador(QStringLiteral("Fact"), QString("")).toInt(), 205);
}

}  // namespace
