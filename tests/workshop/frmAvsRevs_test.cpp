// The revision warning settings window and the commands that open it.

#include "tests/core/datos_prueba.h"

#include "core/datos/aperturas.h"
#include "platform/files/ficheros.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/aperturas_aparatos.h"
#include "workshop/aparatos/avisos_revisiones.h"
#include "workshop/aparatos/frmAvsRevs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Opens the warning settings through the menu command, changes the values and checks what is kept.
// Esc must close the window without creating the settings file, while F6 must save and close.
// Saved values are checked twice: through the functions that read the settings, and in a second
// window opened afterwards.
class VentanaAvisos : public prueba::CarpetaDatos {
protected:
    void TearDown() override {
        // The commands registered by abre() are cleared here, so they do not carry over to the
        // next test.
        aperturas::borraTodo();
        prueba::CarpetaDatos::TearDown();
    }
    static frmAvsRevs& abre() {
        aperturasAparatos::registraAperturasAparatos();
        EXPECT_TRUE(aperturas::abre(QStringLiteral("mnuConfAvsRevs")));
        frmAvsRevs& w = ui::ventana<frmAvsRevs>();
        w.activateWindow();
        // Key presses and focus depend on an active window, so the test waits for it before
        // typing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
};

TEST_F(VentanaAvisos, SinFicheroValoresDeDisenoYSalirNoGraba) {
    frmAvsRevs& w = abre();
    auto* dias = w.findChild<QLineEdit*>(QStringLiteral("txtDias"));
    auto* avisar = w.findChild<QCheckBox*>(QStringLiteral("chAvisar"));
    ASSERT_TRUE(dias && avisar);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Configuración avisos de revisiones"));
    EXPECT_EQ(dias->text(), QStringLiteral("30"));
    EXPECT_TRUE(avisar->isChecked());
    // Changes the value first, so that a save made by mistake on Esc would have something to
    // write.
    dias->setText(QStringLiteral("9"));
    QTest::keyClick(dias, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(ficheros::existe(prueba::ruta(avisosRevisiones::kFichero)));
}

TEST_F(VentanaAvisos, F6GrabaYLaVentanaVuelveConLoGrabado) {
    {
        frmAvsRevs& w = abre();
        auto* dias = w.findChild<QLineEdit*>(QStringLiteral("txtDias"));
        dias->setFocus();
        dias->setText(QStringLiteral("15"));
        w.findChild<QCheckBox*>(QStringLiteral("chAvisar"))->setChecked(false);
        QTest::keyClick(dias, Qt::Key_F6);
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(avisosRevisiones::Dias_Avisos(), 15);
    EXPECT_FALSE(avisosRevisiones::Avisar_Al_Inicio());
    // Carries out pending deferred deletions now. Otherwise the closed window could still exist
    // and be handed back with the values typed, and the check below would prove nothing about what
    // was saved.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmAvsRevs& x = abre();
    EXPECT_EQ(x.findChild<QLineEdit*>(QStringLiteral("txtDias"))->text(), QStringLiteral("15"));
    EXPECT_FALSE(x.findChild<QCheckBox*>(QStringLiteral("chAvisar"))->isChecked());
}

}  // namespace
