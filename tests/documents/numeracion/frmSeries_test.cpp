// The series dialog, driven as a user drives it.

#include "documents/numeracion/frmSeries.h"
#include "documents/numeracion/menu_numeracion.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/documents/numeracion_prueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

const QString kPregunta = QStringLiteral("¿Desea borrar la serie seleccionada?");
const QString kDuplicada = QStringLiteral("Ya existe dicha serie.");

// Keeps the open dialog and its controls at hand, so the tests act only through keys, clicks and
// the list, then compare the table.
class DialogoSeries : public prueba::Numeracion {
protected:
    void SetUp() override {
        // The base goes first, because the dialog reads the series table when it opens.
        prueba::Numeracion::SetUp();
        documentos::abreSeries();
        w = &ui::ventana<frmSeries>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
        txt = w->findChild<QLineEdit*>(QStringLiteral("txtSerie"));
        lst = w->findChild<QListWidget*>(QStringLiteral("lstSeries"));
        defecto = w->findChild<QCheckBox*>(QStringLiteral("chDefecto"));
        imprimir = w->findChild<QCheckBox*>(QStringLiteral("chImprimir"));
        // A missing control stops here, and a fatal failure in SetUp keeps the test body from
        // running with null pointers.
        ASSERT_TRUE(txt && lst && defecto && imprimir);
    }
    void TearDown() override {
        ui::destruyeTodas();
        prueba::Numeracion::TearDown();
    }

    // Types a series with its two flags and presses Enter.
    void anade(const QString& serie, bool porDefecto = false, bool imprime = false) {
        // The flags go in before Enter, because Enter takes the text and both flags together and
        // then clears them.
        defecto->setChecked(porDefecto);
        imprimir->setChecked(imprime);
        txt->setFocus();
        txt->setText(serie);
        QTest::keyClick(txt, Qt::Key_Return);
    }
    // Clicks the entry of the list, answering the delete question.
    void elige(int fila, bool borrar) {
        // The answer is queued before the click, since the question comes up while the click is
        // being handled. True deletes the entry; false loads it into the boxes for editing.
        entorno::dialogos().responde(borrar);
        QListWidgetItem* item = lst->item(fila);
        ASSERT_NE(item, nullptr) << fila;
        // visualItemRect() gives viewport coordinates, so the click must go to the viewport and
        // not to the list itself.
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, lst->visualItemRect(item).center());
    }
    QStringList enLista() const {
        QStringList r;
        for (int i = 0; i < lst->count(); ++i)
            r.append(lst->item(i)->text());
        return r;
    }
    void acepta() { QTest::keyClick(txt, Qt::Key_F6); }
    bool abierta() const { return !w.isNull() && w->isVisible(); }

    // A QPointer, so that abierta() still works if closing deletes the dialog. The plain pointers
    // below are children of the dialog and are not valid after that.
    QPointer<frmSeries> w;
    QLineEdit* txt = nullptr;
    QListWidget* lst = nullptr;
    QCheckBox* defecto = nullptr;
    QCheckBox* imprimir = nullptr;
};

TEST_F(DialogoSeries, AnadirYGrabar) {
    EXPECT_EQ(enLista(), QStringList{""});
    anade(QStringLiteral("B"), false, true);
    anade(QStringLiteral("A"), true, false);
    EXPECT_EQ(enLista(), (QStringList{"", "A", "B"}));
    EXPECT_TRUE(txt->text().isEmpty());
    EXPECT_FALSE(defecto->isChecked());
    // Nothing reaches the table before saving.
    EXPECT_EQ(filasSeries(), QStringList{"|1|1"});
    acepta();
    EXPECT_FALSE(abierta());
    // Only one series can be the default: adding A as such takes the flag from the blank one,
    // whose row goes from "|1|1" to "|0|1".
    EXPECT_EQ(filasSeries(), (QStringList{"|0|1", "A|1|0", "B|0|1"}));
    EXPECT_EQ(frmSeries::Serie_Defecto(), QStringLiteral("A"));
    EXPECT_TRUE(frmSeries::Imprime_Serie(QStringLiteral("B")));
}

TEST_F(DialogoSeries, UnaSerieRepetidaSeAvisaYNoCambiaLaLista) {
    anade(QStringLiteral("A"));
    // The repeat comes with both flags set, to show that it does not change the entry already
    // there. The boxes are cleared all the same.
    anade(QStringLiteral("A"), true, true);
    EXPECT_TRUE(entorno::dialogos().seMostro(kDuplicada));
    EXPECT_EQ(enLista(), (QStringList{"", "A"}));
    EXPECT_TRUE(txt->text().isEmpty());
    EXPECT_FALSE(defecto->isChecked());
}

TEST_F(DialogoSeries, MinusculaYMayusculaSonDosSeries) {
    anade(QStringLiteral("a"));
    anade(QStringLiteral("A"));
    EXPECT_FALSE(entorno::dialogos().seMostro(kDuplicada));
    acepta();
    // Case matters here, unlike in the counters, where "fact" and "Fact" find the same row. The
    // rows come out sorted, A before a, not in the order typed.
    EXPECT_EQ(filasSeries(), (QStringList{"|1|1", "A|0|0", "a|0|0"}));
}

TEST_F(DialogoSeries, BorrarLaPorDefectoDejaLaSerieVaciaComoDefecto) {
    fijaSeries({"|0|1", "A|1|1", "B|0|0"});
    // The table was changed behind the open dialog, so it has to read the list again.
    w->Entrar();
    ASSERT_EQ(enLista(), (QStringList{"", "A", "B"}));
    elige(1, true);
    EXPECT_TRUE(entorno::dialogos().seMostro(kPregunta));
    EXPECT_EQ(enLista(), (QStringList{"", "B"}));
    acepta();
    // The blank series is saved without the default flag, and still Serie_Defecto() answers blank,
    // because no other row has it.
    EXPECT_EQ(filasSeries(), (QStringList{"|0|1", "B|0|0"}));
    EXPECT_EQ(frmSeries::Serie_Defecto(), QString(""));
}

TEST_F(DialogoSeries, EditarUnaSerieLaSustituyeEnSuSitio) {
    fijaSeries({"|1|1", "A|0|0", "C|0|0"});
    w->Entrar();
    // Answering No leaves A in the list and puts it in the boxes, and the next Enter replaces it
    // instead of adding a series.
    elige(1, false);
    EXPECT_EQ(txt->text(), QStringLiteral("A"));
    EXPECT_FALSE(defecto->isChecked());
    anade(QStringLiteral("D"), true, true);
    // D takes the place of A but is listed after C, since the list stays sorted.
    EXPECT_EQ(enLista(), (QStringList{"", "C", "D"}));
    acepta();
    EXPECT_EQ(filasSeries(), (QStringList{"|0|1", "C|0|0", "D|1|1"}));
}

TEST_F(DialogoSeries, ConLasFlechasSeEligeLaEntradaALaQueSeLlega) {
    fijaSeries({"|1|1", "A|0|1"});
    w->Entrar();
    elige(0, false);  // editing the blank series
    // A second answer is needed, because moving with the arrow key asks about the new entry just
    // as a click does. That makes two questions in all.
    entorno::dialogos().responde(false);
    lst->setFocus();
    QTest::keyClick(lst, Qt::Key_Down);
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Pregunta).size(), 2u);
    EXPECT_EQ(txt->text(), QStringLiteral("A"));
    EXPECT_TRUE(imprimir->isChecked());
}

TEST_F(DialogoSeries, UnaSerieQueNoCabeEnUnNombreDeFicheroSeRechaza) {
    for (const char* s : {"../x", "a/b", "a\\b", "x:y", "a*b"}) {
        SCOPED_TRACE(s);
        // Forgets the warnings of the turn before; otherwise one warning would satisfy the check
        // for every later text.
        entorno::dialogos().reinicia();
        anade(QString::fromUtf8(s));
        EXPECT_TRUE(entorno::dialogos().seMostro(series::avisoNombreNoSeguro()));
        // The text stays in the box, to be mended.
        EXPECT_EQ(txt->text(), QString::fromUtf8(s));
    }
    EXPECT_EQ(enLista(), QStringList{""});
}

TEST_F(DialogoSeries, SalirNoTocaLaTabla) {
    anade(QStringLiteral("A"), true);
    QTest::keyClick(txt, Qt::Key_Escape);
    EXPECT_FALSE(abierta());
    EXPECT_EQ(filasSeries(), QStringList{"|1|1"});
}

TEST_F(DialogoSeries, GrabarUnaListaVaciaGuardaLaSerieVacia) {
    fijaSeries({"A|1|0"});
    w->Entrar();
    // Deletes the only entry, which leaves nothing to save.
    elige(0, true);
    EXPECT_TRUE(enLista().isEmpty());
    w->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    // The table is never left without series: an empty list is saved as the blank one, default and
    // printing.
    EXPECT_EQ(filasSeries(), QStringList{"|1|1"});
}

TEST_F(DialogoSeries, SiNoSePuedeGrabarLoDiceYConservaLaListaAnterior) {
    anade(QStringLiteral("ROTA"));
    {
        db::Base v = ventas();
        // The trigger makes only the insert of ROTA fail, so the save breaks partway, after it has
        // begun to work on the table.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("CREATE TRIGGER rota BEFORE INSERT ON Series WHEN NEW.Serie = 'ROTA' "
                                             "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")));
    }
    acepta();
    ASSERT_EQ(entorno::dialogos().de(ui::Clase::Mensaje).size(), 1u);
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Mensaje).front().texto.startsWith(
        QStringLiteral("No se pudo grabar la lista de series")));
    EXPECT_TRUE(abierta());
    EXPECT_EQ(enLista(), (QStringList{"", "ROTA"}));
    // The old row is still there, so a failed save is undone as a whole. The dialog keeps its
    // list, ready for another try.
    EXPECT_EQ(filasSeries(), QStringList{"|1|1"});
}

TEST_F(DialogoSeries, UnaListaQueNoSePudoLeerNoSeMuestraNiSeGraba) {
    anade(QStringLiteral("A"), true, false);
    acepta();
    const QStringList guardadas = filasSeries();
    ASSERT_EQ(guardadas, (QStringList{"|0|1", "A|1|0"}));
    db::Base::fijaEsperaPorDefecto(200);
    {
        // Holds the file only while the dialog is opened again; the block releases it so that the
        // table can be read at the end.
        prueba::OtroPuestoExclusivo otro(QStringLiteral("Ventas.mdb"));
        documentos::abreSeries();
    }
    db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("No se pudo leer la lista de series de Ventas.mdb.\n") +
                                             ui::kNoSeAbre));
    QApplication::processEvents();
    for (QWidget* v : QApplication::allWidgets())
        if (auto* otra = qobject_cast<frmSeries*>(v); otra && otra->isVisible()) {
            ADD_FAILURE() << "the dialog shows a list it could not read";
            // If a dialog did show, F6 is pressed in it on purpose, so that the last check also
            // tells whether saving would have overwritten the stored series.
            QTest::keyClick(otra->findChild<QLineEdit*>(QStringLiteral("txtSerie")), Qt::Key_F6);
        }
    EXPECT_EQ(filasSeries(), guardadas);
}

TEST_F(DialogoSeries, EntrarDeNuevoDescartaLoNoGrabado) {
    anade(QStringLiteral("A"));
    // Reads the table again, where A never arrived, so only the blank series is left.
    w->Entrar();
    EXPECT_EQ(enLista(), QStringList{""});
}

}  // namespace
