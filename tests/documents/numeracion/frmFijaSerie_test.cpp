// The series chooser: when it asks, what it offers, what it answers.

#include "documents/numeracion/frmFijaSerie.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/documents/numeracion_prueba.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

// Devuelve_Serie() runs the chooser as a modal dialog. These tests give the scripted dialogs a
// function that works the controls and returns the answer.
class Elegir : public prueba::Numeracion {
protected:
    void TearDown() override {
        ui::destruyeTodas();
        prueba::Numeracion::TearDown();
    }

    // The chooser as it stands when it is about to be shown.
    static frmFijaSerie& dialogo() { return ui::ventana<frmFijaSerie>(); }
    // Goes through dialogo(), so the controls belong to the same window that the call under test
    // is showing.
    static QComboBox* lista() { return dialogo().findChild<QComboBox*>(QStringLiteral("cmbSerie")); }
    static QStringList ofrecidas() {
        QStringList r;
        for (int i = 0; i < lista()->count(); ++i)
            r.append(lista()->itemText(i));
        return r;
    }
    // Counts the modal dialogs on record, which is how a test sees that nothing was asked.
    static size_t vecesMostrado() { return entorno::dialogos().de(ui::Clase::Modal).size(); }
};

TEST_F(Elegir, ConUnaSerieONingunaNoPreguntaYContestaVacio) {
    // A blank series alone, no series, and A alone. Even the last answers blank and not "A",
    // although A is marked as the default.
    for (const QStringList& filas : {QStringList{"|1|1"}, QStringList{}, QStringList{"A|1|1"}}) {
        SCOPED_TRACE(filas.join(u',').toStdString());
        fijaSeries(filas);
        EXPECT_EQ(frmFijaSerie::Devuelve_Serie(), QString(""));
    }
    EXPECT_EQ(vecesMostrado(), 0u);
}

TEST_F(Elegir, OfreceLasSeriesConLaPorDefectoElegida) {
    // Stored out of order on purpose: the list must offer them sorted, with the blank one first.
    fijaSeries({"B|0|0", "|0|1", "A|1|0"});
    entorno::dialogos().respondeCon([] {
        EXPECT_EQ(ofrecidas(), (QStringList{"", "A", "B"}));
        EXPECT_EQ(lista()->currentText(), QStringLiteral("A"));
        dialogo().findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        return QVariant(dialogo().respuesta());
    });
    EXPECT_EQ(frmFijaSerie::Devuelve_Serie(), QStringLiteral("A"));
    EXPECT_EQ(vecesMostrado(), 1u);
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Modal).front().texto, QStringLiteral("frmFijaSerie"));
}

TEST_F(Elegir, ElegirLaSerieVaciaContestaVacio) {
    fijaSeries({"|0|1", "A|1|0", "B|0|0"});
    entorno::dialogos().respondeCon([] {
        // Entry 0 is the blank series, because the list is sorted. A is the default, so a blank
        // answer can only come from this choice.
        lista()->setCurrentIndex(0);
        dialogo().findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        return QVariant(dialogo().respuesta());
    });
    EXPECT_EQ(frmFijaSerie::Devuelve_Serie(), QString(""));
}

TEST_F(Elegir, SinPorDefectoNadaQuedaElegidoYAceptarContestaVacio) {
    fijaSeries({"A|0|0", "B|0|0"});
    entorno::dialogos().respondeCon([] {
        // With no default the combo has no current entry, and accepting like that answers the same
        // as the blank series.
        EXPECT_EQ(lista()->currentIndex(), -1);
        dialogo().findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        return QVariant(dialogo().respuesta());
    });
    EXPECT_EQ(frmFijaSerie::Devuelve_Serie(), QString(""));
}

TEST_F(Elegir, EscNoLoCierraYF6Acepta) {
    fijaSeries({"A|0|0", "B|1|0"});
    entorno::dialogos().respondeCon([] {
        frmFijaSerie& w = dialogo();
        // The script stands in for the modal loop, so the window is shown here by hand; the keys
        // and the visibility checks need it on screen.
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(lista(), Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        // Neither Escape nor a plain close may hide the chooser; F6 then does, and answers with B,
        // the default.
        w.close();
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(lista(), Qt::Key_F6);
        EXPECT_FALSE(w.isVisible());
        return QVariant(w.respuesta());
    });
    EXPECT_EQ(frmFijaSerie::Devuelve_Serie(), QStringLiteral("B"));
}

}  // namespace
