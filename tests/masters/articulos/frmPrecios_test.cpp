// "Actualización masiva de precios" as the user drives it.

#include "tests/masters/precios_prueba.h"

#include "core/datos/aperturas.h"
#include "masters/articulos/aperturas_localizador.h"
#include "masters/articulos/frmPrecios.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

namespace {

using precios::Regla;

// Works the bulk price update window as a user would, ticking boxes, typing a percentage and
// accepting, then checks the messages shown and the prices left in the database. The fixture seeds
// two articles that differ in brand, family and supplier, so a rise meant for one brand must leave
// the other row alone. The tests get their window from abre(), except the last, which goes through
// the registered menu opening.
class VentanaPrecios : public prueba::Precios {
protected:
    void SetUp() override {
        Precios::SetUp();
        anadePrecios({
            {1, "Ferrotec", "Tornillería", "Norte S.L.", 10, 6},
            {2, "Iberherr", "Pintura", "Levante S.A.", 20, 12},
        });
        db::Base v = ventas();
        // The empty brand here and the NULL supplier below must not reach the lists: three brands
        // inserted give two entries, two suppliers give one.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Marca (nombre) VALUES ('Iberherr'), ('Ferrotec'), ('')")));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Proveedores (Proveedor) VALUES ('Norte S.L.'), (NULL)")));
    }
    void TearDown() override {
        // Windows go first, while what the base fixture set up is still in place.
        ui::destruyeTodas();
        Precios::TearDown();
    }
    frmPrecios& abre() {
        frmPrecios::Entrar();
        return ui::ventana<frmPrecios>();
    }
};

TEST_F(VentanaPrecios, AlAbrir_ListasYControlesIniciales) {
    frmPrecios& w = abre();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Actualización masiva de precios"));
    ASSERT_EQ(w.cmbMarca()->count(), 2);
    // Ferrotec was inserted after Iberherr, so its first place shows that the list is sorted and
    // not in order of entry.
    EXPECT_EQ(w.cmbMarca()->itemText(0), QStringLiteral("Ferrotec"));
    EXPECT_EQ(w.cmbProveedor()->count(), 1);
    EXPECT_TRUE(w.chTodos()->isChecked());
    EXPECT_TRUE(w.opcion(Regla::PVP)->isChecked());
    EXPECT_FALSE(w.chNo()->isEnabled());
    // Linked controls.
    w.chMarca()->click();
    EXPECT_FALSE(w.chTodos()->isChecked());
    w.chTodos()->click();
    EXPECT_FALSE(w.chMarca()->isChecked());
    w.opcion(Regla::Margen)->click();
    EXPECT_TRUE(w.chNo()->isEnabled());
    w.chNo()->click();
    w.opcion(Regla::PVP)->click();
    EXPECT_FALSE(w.chNo()->isEnabled());
    EXPECT_TRUE(w.chNo()->isChecked());  // greyed, still ticked
}

TEST_F(VentanaPrecios, Validacion_MensajeYFoco) {
    frmPrecios& w = abre();
    // Everything is still ticked and no percentage typed, so the percentage is the only thing to
    // complain of.
    w.Acepta();
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{precios::kPorcentajeIncorrecto});
    w.chMarca()->click();
    w.porcentaje(Regla::PVP)->setText(QStringLiteral("10"));
    w.Acepta();
    EXPECT_EQ(entorno::dialogos().textos().last(), precios::kSinMarca);
    // A refused accept writes nothing: a 10 % rise would have turned the first 10 into 11.
    EXPECT_EQ(prueba::Precios::precios().first(), QStringLiteral("1:10/10/6/6/6/6/99"));
}

TEST_F(VentanaPrecios, DiezPorCientoAUnaMarca_ExitoYSeCierra) {
    QPointer<frmPrecios> w = &abre();
    w->chMarca()->click();
    w->cmbMarca()->setEditText(QStringLiteral("Ferrotec"));
    w->porcentaje(Regla::PVP)->setText(QStringLiteral("10,5"));
    w->teclaAceptar();  // F6
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{precios::kActualizados});
    // 10 raised by 10,5 % is 11.05, with the comma read as the decimal mark; article 2, of the
    // other brand, keeps its 20.
    EXPECT_EQ(prueba::Precios::precios(), (QStringList{"1:11.05/11.05/6/6/6/6/11.05", "2:20/20/12/12/12/12/99"}));
    // No event loop runs here, so the deferred delete of the closed window has to be delivered by
    // hand before the QPointer can read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(VentanaPrecios, NingunPrecioCambiado_LoDiceYSigueAbierta) {
    QPointer<frmPrecios> w = &abre();
    w->chMarca()->click();
    w->cmbMarca()->setEditText(QStringLiteral("Sin artículos"));
    w->porcentaje(Regla::PVP)->setText(QStringLiteral("10"));
    w->Acepta();
    EXPECT_EQ(entorno::dialogos().textos(), QStringList{precios::kNingunCambio});
    // The same flush as after a success: had the window closed itself, its pending delete would
    // run now and empty the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.isNull());
}

TEST_F(VentanaPrecios, SeAbreDesdeElMenu) {
    maestros::registraAperturasLocalizadorArticulos();
    ASSERT_TRUE(aperturas::abre(maestros::kAbreActualizacionPrecios));
    EXPECT_TRUE(ui::ventana<frmPrecios>().isVisible());
    // Openings are registered outside the fixture, whose TearDown does not clear them, so the test
    // removes its own.
    aperturas::borraTodo();
}

}  // namespace
