// The main window's entries "&Series" and "C&ontadores" reach their windows
// through the openers this part registers.

#include "core/datos/aperturas.h"
#include "documents/numeracion/frmContadores.h"
#include "documents/numeracion/frmSeries.h"
#include "documents/numeracion/menu_numeracion.h"
#include "platform/ui/ventanas.h"
#include "tests/documents/numeracion_prueba.h"

#include <QApplication>

namespace {

// Checks that an entry's key opens a visible window of the expected class once the numbering
// openers are registered, and that the key is unknown before that.
class MenuNumeracion : public prueba::Numeracion {
protected:
    // Open windows and registered openers would outlast the test, so both go before the base
    // teardown; a window left behind could satisfy abierta in a later test.
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        prueba::Numeracion::TearDown();
    }

    // Returns the first visible top-level widget that casts to T, or null; a window built but not
    // shown doesn't count.
    template <class T>
    static T* abierta() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<T*>(w); v && v->isVisible())
                return v;
        return nullptr;
    }
};

TEST_F(MenuNumeracion, LasEntradasDelMenuAbrenSusVentanas) {
    EXPECT_FALSE(aperturas::existe(QStringLiteral("mnuseries")));
    documentos::registraAperturasNumeracion();
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuContadores")));
    EXPECT_NE(abierta<frmContadores>(), nullptr);
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuseries")));
    frmSeries* s = abierta<frmSeries>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Series de facturación"));
}

}  // namespace
