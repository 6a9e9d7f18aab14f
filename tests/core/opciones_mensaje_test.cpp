// The three-choice dialog and the message window.

#include "core/principal/MDIPrinc.h"
#include "core/dialogos/frmMensaje.h"
#include "core/dialogos/frmOpciones.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/common/entorno_prueba.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kMaterial = QStringLiteral("Con el material seleccionado, ¿qué desea hacer?");

frmOpciones& opciones() { return ui::ventana<frmOpciones>(); }

// The lambda given to respondeCon stands in for the user: it runs while Entrar has the dialog
// open, and the value it returns becomes Entrar's result. Here the empty third caption hides
// button 3, and the click on button 2 gives 2.
TEST(frmOpcionesDialogo, DosOpcionesDejanVacioElHuecoIzquierdo) {
    entorno::dialogos().respondeCon([] {
        frmOpciones& w = opciones();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Atención"));
        EXPECT_EQ(w.Label1()->text(), kMaterial);
        EXPECT_TRUE(w.Command(1)->isVisible());
        EXPECT_TRUE(w.Command(2)->isVisible());
        EXPECT_FALSE(w.Command(3)->isVisible());
        // Right to left in argument order; the hidden one keeps its place.
        EXPECT_GT(w.Command(1)->x(), w.Command(2)->x());
        EXPECT_GT(w.Command(2)->x(), w.Command(3)->x());
        // Line breaks and blanks are stripped first, so the check holds wherever the caption is
        // wrapped.
        EXPECT_EQ(w.Command(2)->text().remove(u'\n').remove(u' '), QStringLiteral("Indicarmaterialusado"));
        // No close and no Esc.
        w.close();
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        // With close and Esc refused, the button press is what ends the dialog, so respuesta is
        // read after it.
        w.Command(2)->click();
        EXPECT_FALSE(w.isVisible());
        return w.respuesta();
    });
    EXPECT_EQ(frmOpciones::Entrar(kMaterial, QStringLiteral("Devolver"), QStringLiteral("Indicar material usado"),
                                  QString()),
              2);
}

TEST(frmOpcionesDialogo, ElNumeroSigueElOrdenDeLosArgumentos) {
    // 2 is covered by the test above. 3 has to come last, because the checks after the loop expect
    // it to be the last number pressed.
    for (int n : {1, 3}) {
        entorno::dialogos().respondeCon([n] {
            opciones().Command(n)->click();
            return opciones().respuesta();
        });
        EXPECT_EQ(frmOpciones::Entrar(QStringLiteral("¿?"), QStringLiteral("Uno"), QStringLiteral("Dos"),
                                      QStringLiteral("Tres")),
                  n);
    }
    // The last number pressed stays from one opening to the next.
    EXPECT_EQ(frmOpciones::estado().iOpcion, 3);
    // An empty answer ends the dialog with no button pressed. Entrar then returns the iOpcion left
    // by the loop, 3, although this call offers only the first choice.
    entorno::dialogos().responde(QVariant());
    EXPECT_EQ(frmOpciones::Entrar(QStringLiteral("¿?"), QStringLiteral("Uno"), QString(), QString()), 3);
}

class frmMensajeVentana : public ::testing::Test {
protected:
    // GoogleTest runs this even when an ASSERT has cut the test short.
    void TearDown() override { destruyePrincipal(); }
};

TEST_F(frmMensajeVentana, ImprimirDosVecesSonDosTrabajosConTodoElTexto) {
    impresion::ImpresoraDePrueba prueba;
    QStringList lineas;
    for (int i = 1; i <= 80; ++i)
        lineas << QStringLiteral("Artículo A%1 no dado de alta").arg(i);
    const QString texto = lineas.join(u'\n');
    entorno::dialogos().respondeCon([texto] {
        frmMensaje& w = ui::ventana<frmMensaje>();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Error"));
        EXPECT_EQ(w.txtMensaje()->toPlainText(), texto);
        w.Command26()->click();
        w.Command26()->click();
        w.cmdOk()->click();
        return QVariant();
    });
    frmMensaje::Muestra(texto);
    const auto& docs = prueba.grabacion().documentos();
    ASSERT_EQ(docs.size(), 2u);
    for (const impresion::Documento& d : docs) {
        QStringList impresas;
        for (const impresion::Pagina& p : d.paginas)
            for (const impresion::Operacion& o : p.operaciones)
                if (o.tipo == impresion::TipoOperacion::Texto)
                    impresas << o.texto;
        // The text operations of all pages are joined in page order, so the 80 lines compare equal
        // however they are spread over pages. A line lost, repeated or broken in two would fail,
        // and so would a printed heading.
        EXPECT_EQ(impresas, lineas);
    }
}

}  // namespace
