// The ribbon built in the main window: tabs, pages, buttons and the printer
// label, acted on as a user does.

#include "platform/printer/impresora_prueba.h"
#include "ribbon/cinta.h"
#include "ribbon/frmSelImpresora.h"
#include "core/principal/arranque.h"
#include "tests/core/principal_prueba.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace {

class Cinta : public prueba::Principal {
protected:
    cinta::Cinta& construye(int ancho = 1280) {
        w().resize(ancho, 900);
        w().contMenus()->show();
        w().show();
        cinta::Crea_Menu_Moderno(w());
        return *cinta::actual();
    }
    // Shown bands, and groups shown of another tab than `n`.
    static int bandas(cinta::Cinta& c) {
        int n = 0;
        for (int k = 1; k <= 9; ++k)
            n += c.pctMenu(k)->isVisible();
        return n;
    }
    static int gruposAjenos(cinta::Cinta& c, int n) {
        int r = 0;
        for (int g = 1; g <= 28; ++g)
            if (cinta::grupos()[size_t(g) - 1].pestana != n && (c.lblFrame(g)->isVisible() || c.lblFondo(g)->isVisible()))
                ++r;
        for (int b = 1; b <= 86; ++b)
            if (cinta::grupos()[size_t(cinta::botones()[size_t(b) - 1].grupo) - 1].pestana != n && c.pctBoton(b)->isVisible())
                ++r;
        return r;
    }
};

TEST_F(Cinta, UnaPaginaPorPestanaYNadaDeOtras) {
    cinta::Cinta& c = construye();
    EXPECT_EQ(bandas(c), 1);
    EXPECT_TRUE(c.pctMenu(1)->isVisible());
    EXPECT_EQ(c.lblMenu(9)->height(), cinta::aPixeles(525));
    for (const int n : {4, 4, 2, 9, 1}) {
        SCOPED_TRACE(n);
        QTest::mouseClick(c.lblMenu(n), Qt::LeftButton);
        EXPECT_EQ(bandas(c), 1);
        EXPECT_TRUE(c.pctMenu(n)->isVisible());
        EXPECT_EQ(gruposAjenos(c, n), 0);
    }
    // By keyboard: the focused tab label takes Enter.
    c.lblMenu(6)->setFocus();
    QTest::keyClick(c.lblMenu(6), Qt::Key_Return);
    EXPECT_TRUE(c.pctMenu(6)->isVisible());
    EXPECT_TRUE(c.pctBoton(61)->isVisible());  // "Listados", code 59
}

TEST_F(Cinta, UnBotonSinVentanaEstaGrisYUnoConVentanaLaAbre) {
    cinta::Cinta& c = construye();
    QAbstractButton* nueva = c.pctBoton(1);  // 1-0-1: a new repair
    EXPECT_EQ(nueva->property("Identificador_Boton").toString(), QStringLiteral("1-0-1"));
    EXPECT_FALSE(nueva->isEnabled());
    int abiertas = 0;
    aperturas::registra(QStringLiteral("mnuReps"), [&] { ++abiertas; });
    EXPECT_TRUE(nueva->isEnabled());  // checked again when openers change
    // Pressed and released outside: its normal picture, nothing runs.
    QTest::mousePress(nueva, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(nueva->isDown());
    QTest::mouseRelease(nueva, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_FALSE(nueva->isDown());
    EXPECT_EQ(abiertas, 0);
    QTest::mouseClick(nueva, Qt::LeftButton);
    EXPECT_EQ(abiertas, 1);
    nueva->setFocus();
    QTest::keyClick(nueva, Qt::Key_Space);
    EXPECT_EQ(abiertas, 2);
    EXPECT_EQ(nueva->accessibleName(), QStringLiteral("Nueva reparación"));
}

TEST_F(Cinta, UnPerfilSinDerechosVeInicioFicherosYAyuda) {
    Basico::Perfil_Actual = QStringLiteral("0000000000");
    cinta::Cinta& c = construye();
    std::vector<int> pestanas;
    for (int k = 1; k <= 9; ++k)
        if (!c.lblMenu(k)->isHidden())
            pestanas.push_back(k);
    EXPECT_EQ(pestanas, (std::vector<int>{1, 4, 9}));
    for (const int n : {1, 4}) {
        c.Selecciona_Pestana(n);
        for (int b = 1; b <= 86; ++b)
            EXPECT_FALSE(c.pctBoton(b)->isVisible()) << b;
    }
    c.Selecciona_Pestana(9);
    EXPECT_TRUE(c.lblFrame(28)->isVisible());
    EXPECT_TRUE(c.pctBoton(86)->isVisible());
}

TEST_F(Cinta, LaEtiquetaDeImpresoraAbreElSelector) {
    impresion::ImpresoraDePrueba prueba;
    prueba.grabacion().fijaImpresoras({QStringLiteral("Laser"), QStringLiteral("PDF")});
    w().Rellena_Impresoras();
    cinta::Cinta& c = construye();
    entorno::dialogos().responde(QStringLiteral("PDF"));
    QTest::mouseClick(c.lblImprimirPor(), Qt::LeftButton);
    EXPECT_EQ(c.lblImpresora()->text(), QStringLiteral("PDF"));
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Modal).size(), 1u);
}

// A window 1024 px wide, the narrowest the first start gives the ribbon
// (and one narrower, where even the twin face does not fit): the nine tabs,
// each caption whole in its label, end left of the exit picture, and a
// click on that picture asks whether to leave.
TEST_F(Cinta, A1024PuntosCabenLasNuevePestanasYLaSalida) {
    for (const int ancho : {1024, 860}) {
        SCOPED_TRACE(ancho);
        prueba::reiniciaPrincipal();
        arranque::fijaCiclo();
        cinta::Cinta& c = construye(ancho);
        ASSERT_EQ(w().contMenus()->width(), ancho);
        for (int k = 1; k <= 9; ++k) {
            SCOPED_TRACE(k);
            QLabel* l = c.lblMenu(k);
            EXPECT_TRUE(l->isVisible());
            const QString caption = l->text().trimmed();
            EXPECT_FALSE(caption.isEmpty());
            QFont negrita = l->font();
            negrita.setBold(true);  // as it shows when chosen
            EXPECT_LE(QFontMetrics(negrita).horizontalAdvance(caption), l->width() - 4);
            EXPECT_LE(l->geometry().right(), c.pctSalir()->geometry().left());
        }
        EXPECT_EQ(c.lblMenu(9)->text().trimmed(), QStringLiteral("Ayuda"));
        EXPECT_TRUE(c.pctSalir()->isVisible());
        EXPECT_LE(c.pctSalir()->geometry().right(), ancho + 3);
        // A click on the exit picture reaches it, not a tab under it.
        EXPECT_EQ(w().contMenus()->childAt(c.pctSalir()->geometry().center()), c.pctSalir());
        entorno::dialogos().reinicia();
        entorno::dialogos().responde(false);
        QTest::mouseClick(c.pctSalir(), Qt::LeftButton);
        ASSERT_EQ(entorno::dialogos().de(ui::Clase::Pregunta).size(), 1u);
        EXPECT_EQ(entorno::dialogos().de(ui::Clase::Pregunta)[0].texto,
                  QStringLiteral("¿Realmente desea salir de la aplicación?"));
        EXPECT_TRUE(w().isVisible());
    }
}

}  // namespace
