// Cash and banks in a folder made by the program's first start, acted on
// through the windows as a shop would: nothing seeded by hand.

#include "tests/core/primer_inicio_prueba.h"

#include "core/datos/aperturas.h"
#include "masters/tecnicos/perfiles.h"
#include "money/caja/aperturas_caja.h"
#include "money/caja/frmMovimientos.h"
#include "money/caja/movimientos.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/teclas.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class EscenarioCaja : public prueba::PrimerInicio {
protected:
    void SetUp() override {
        prueba::PrimerInicio::SetUp();
        frmVendedores::iniciaSinUsuarios();
        aperturasCaja::registraAperturasCaja();
    }
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        frmVendedores::reiniciaSesion();
        prueba::PrimerInicio::TearDown();
    }
    static ui::DialogosGuion& guion() { return entorno::dialogos(); }
    static QWidget* foco() { return QApplication::focusWidget(); }
    static void tecla(Qt::Key k) { QTest::keyClick(foco(), k); }
    // Esc, and the event loop's turn that ends the closed window.
    static void cierra() {
        tecla(Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "Movimientos" opened from the menu.
    static frmMovimientos& abreMovimientos() {
        EXPECT_TRUE(aperturas::abre(QStringLiteral("mnuMovs")));
        frmMovimientos& mv = ui::ventana<frmMovimientos>();
        mv.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mv));
        return mv;
    }
    // An entry typed and saved with F6.
    static frmMovimientos& guardaMovimiento(const QString& concepto, const QString& importe) {
        frmMovimientos& mv = abreMovimientos();
        QTest::keyClicks(foco(), concepto);
        tecla(Qt::Key_Return);
        QTest::keyClicks(foco(), importe);
        EXPECT_TRUE(ui::teclaDeAcceso(&mv, Qt::Key_E));  // "&Entrada"
        mv.findChild<QLineEdit*>(QStringLiteral("txtImporte"))->setFocus();
        tecla(Qt::Key_F6);
        return mv;
    }
    static QString numero(frmMovimientos& mv) { return mv.findChild<QLineEdit*>(QStringLiteral("txtNumero"))->text(); }
};

TEST_F(EscenarioCaja, DosMovimientosEnUnaCarpetaNuevaTomanUnoYDos) {
    frmMovimientos& mv = guardaMovimiento(QStringLiteral("Fondo de caja"), QStringLiteral("50"));
    EXPECT_TRUE(guion().textos().isEmpty()) << guion().textos().join(" | ").toStdString();
    EXPECT_EQ(numero(mv), "2");
    cierra();

    // Opened again: the counter read afresh proposes 2, and a new movement.
    frmMovimientos& otra = abreMovimientos();
    EXPECT_EQ(numero(otra), "2");
    EXPECT_TRUE(otra.findChild<QPlainTextEdit*>(QStringLiteral("txtConcepto"))->toPlainText().isEmpty());
    cierra();
    EXPECT_EQ(numero(guardaMovimiento(QStringLiteral("Cambio"), QStringLiteral("20"))), "3");

    // Both stored, neither replaced; one counter row, at 2.
    const auto primero = movimientos::carga(2026, 1), segundo = movimientos::carga(2026, 2);
    ASSERT_TRUE(primero && segundo);
    EXPECT_EQ(primero->Numero, 1);
    EXPECT_EQ(primero->Concepto, "Fondo de caja");
    EXPECT_EQ(segundo->Numero, 2);
    EXPECT_EQ(segundo->Concepto, "Cambio");
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    const db::Filas filas = v.consulta(QStringLiteral("SELECT Contador FROM Contadores WHERE Nombre_Form = 'Movs'"));
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas.first().entero(QStringLiteral("Contador")), 2);
}

// A backup of Ventas.mdb alone taken back: its "Movs" counter stands below
// the movements the year file keeps.
class EscenarioCajaRestaurada : public EscenarioCaja {
protected:
    void SetUp() override {
        EscenarioCaja::SetUp();
        const QString ventas = prueba::ruta(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(QFile::copy(ventas, ventas + QStringLiteral(".copia")));
        for (const char* c : {"Fondo de caja", "Cambio", "Compra de sellos"}) {
            (void)guardaMovimiento(QString::fromUtf8(c), QStringLiteral("10"));
            cierra();
        }
        ASSERT_TRUE(QFile::remove(ventas));
        ASSERT_TRUE(QFile::rename(ventas + QStringLiteral(".copia"), ventas));
        ASSERT_EQ(movimientos::ultimoNumero(), 0);
    }
    static void sigueSiendoElPrimero() {
        const auto primero = movimientos::buscaPorNumero(2026, 1);
        ASSERT_TRUE(primero);
        EXPECT_EQ(primero->Concepto, "Fondo de caja");
    }
};

TEST_F(EscenarioCajaRestaurada, UnMovimientoNuevoProponeElSiguienteLibreYNuncaAbreUnoGuardado) {
    frmMovimientos& mv = abreMovimientos();
    EXPECT_EQ(numero(mv), "4") << "1 to 3 are stored";
    EXPECT_FALSE(mv.findChild<QPushButton*>(QStringLiteral("Command1"))->isVisible()) << "a new movement";
    // Leaving the number box shows the number's movement: a new one.
    mv.findChild<QLineEdit*>(QStringLiteral("txtNumero"))->setFocus();
    tecla(Qt::Key_Tab);
    EXPECT_TRUE(mv.findChild<QPlainTextEdit*>(QStringLiteral("txtConcepto"))->toPlainText().isEmpty());
    cierra();
    EXPECT_EQ(numero(guardaMovimiento(QStringLiteral("Taxi"), QStringLiteral("12"))), "5");
    sigueSiendoElPrimero();
    const auto nuevo = movimientos::buscaPorNumero(2026, 4);
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(nuevo->Concepto, "Taxi");
}

TEST_F(EscenarioCajaRestaurada, ElInicioSubeElContadorAlMayorMovimientoGuardado) {
    const esquema::InformeActualizacion informe = esquema::Actualiza();
    EXPECT_EQ(informe.avisos, QStringList());
    EXPECT_EQ(movimientos::ultimoNumero(), 3);
    // Once raised, a start reads and writes nothing more.
    EXPECT_EQ(esquema::Actualiza().avisos, QStringList());
    EXPECT_EQ(movimientos::ultimoNumero(), 3);
    sigueSiendoElPrimero();
}

}  // namespace
