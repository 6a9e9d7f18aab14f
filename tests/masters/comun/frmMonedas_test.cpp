// The window "Monedas" as the user drives it.

#include "tests/core/cajas_prueba.h"
#include "tests/core/datos_prueba.h"

#include "core/basico/estado.h"
#include "masters/comun/frmMonedas.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos_guion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using prueba::caja;
using prueba::reescribe;
using monedas::kFicheroMonedas;

// Reads the file itself and not the module's remembered settings, so the tests see what was really
// written.
QString leeMonedasFrmMonedas() {
    return ficheros::leeTexto(prueba::ruta(kFicheroMonedas));
}

// The currency module remembers the settings it has read, beyond the life of a window. The fixture
// makes it forget them before and after each test, so no test formats with the decimals of
// another.
class VentanaMonedas : public prueba::CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        monedas::olvida();
    }
    void TearDown() override {
        // Runs before the base class takes its own state down, the reverse of the order in SetUp.
        monedas::olvida();
        CarpetaEstado::TearDown();
    }
    // The file has two currencies but the window has one set of boxes; they show the values of
    // currency 1.
    static QString cajas(QWidget& w) {
        return QStringList{caja(w, "txtNombre")->text(), caja(w, "txtSimbolo")->text(),
                           caja(w, "txtDecArticulos")->text(), caja(w, "txtDecTotales")->text()}
            .join(u'|');
    }
};

TEST_F(VentanaMonedas, MuestraLaMoneda1YGuardaConF6) {
    ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(kFicheroMonedas),
                                       QStringLiteral("Euro\r\nPeseta\r\n 1 \r\n 166.386 \r\n3\r\n0\r\n2.6\r\n0\r\n€\r\nPta\r\n")));
    // The globals are filled from the file before the window opens. The last checks need this, as
    // they prove that saving does not replace currencies already in use.
    monedas::Establece_Valores();
    frmMonedas w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Monedas"));
    EXPECT_EQ(cajas(w), QStringLiteral("Euro|€|3|3"));
    w.show();

    reescribe(caja(w, "txtNombre"), QStringLiteral("Dólar, USA"));
    reescribe(caja(w, "txtSimbolo"), QStringLiteral("$"));
    reescribe(caja(w, "txtDecArticulos"), QStringLiteral("a4"));  // only digits go in
    EXPECT_EQ(caja(w, "txtDecArticulos")->text(), QStringLiteral("4"));
    QTest::keyClick(caja(w, "txtDecTotales"), Qt::Key_F6);

    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The single currency is written twice, with working currency 2 and rate 1, so the old Peseta
    // and its 166.386 are gone. The comma in the name is kept, since a line is one value.
    EXPECT_EQ(leeMonedasFrmMonedas(),
              QStringLiteral("Dólar, USA\r\nDólar, USA\r\n 2 \r\n 1 \r\n4\r\n4\r\n3\r\n3\r\n$\r\n$\r\n"));
    // The formatters take the new decimals at once; the globals keep their
    // start-up values until the next start.
    EXPECT_EQ(frmMonedas::Formato_Moneda_Articulo(Basico::Moneda_Trabajo, 1), QStringLiteral("1.0000"));
    EXPECT_EQ(Basico::Moneda_Trabajo, QStringLiteral("1"));
    EXPECT_EQ(Basico::Nombre_Moneda1, QStringLiteral("Euro"));
}

// A decimals box reads the leading number of what was typed: a decimal
// sign ends it, it never joins the digits on either side.
TEST_F(VentanaMonedas, LosDecimalesTecleadosSeLeenPorSuNumeroInicial) {
    struct Caso {
        const char* tecleado;
        const char* caja;  // what the box holds
        int decimales;     // what is saved
    };
    // A comma cuts the number: "0,7" saves 0, where 0.7 would round to 1. A point is read as part
    // of it: "3.5" saves 4. The letter in "1a" does not enter the box, and an empty box saves 0.
    const Caso casos[] = {
        {"2,5", "2,5", 2}, {"3.5", "3.5", 4}, {"0,7", "0,7", 0}, {"4,", "4,", 4},
        {"12", "12", 12},  {"1a", "1", 1},    {"", "", 0},
    };
    for (const Caso& c : casos) {
        // From the second pass on the window loads what the previous pass saved; both boxes are
        // retyped, so this does not affect the result.
        frmMonedas w;
        w.show();
        reescribe(caja(w, "txtDecArticulos"), QString::fromUtf8(c.tecleado));
        reescribe(caja(w, "txtDecTotales"), QString::fromUtf8(c.tecleado));
        EXPECT_EQ(caja(w, "txtDecArticulos")->text(), QString::fromUtf8(c.caja)) << c.tecleado;
        QTest::keyClick(caja(w, "txtDecTotales"), Qt::Key_F6);
        monedas::AjustesMonedas guardado;
        ASSERT_TRUE(guardado.carga());
        // Checking currency 1 for articles and currency 2 for totals covers both boxes and both
        // copies with two comparisons.
        EXPECT_EQ(guardado.decimalesArticulo1, c.decimales) << c.tecleado;
        EXPECT_EQ(guardado.decimalesTotales2, c.decimales) << c.tecleado;
    }
}

TEST_F(VentanaMonedas, EscCierraSinEscribir) {
    const QString texto = QStringLiteral("Euro\r\nEuro\r\n 2 \r\n 1 \r\n2\r\n2\r\n2\r\n2\r\n€\r\n€\r\n");
    ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(kFicheroMonedas), texto));
    frmMonedas w;
    w.show();
    reescribe(caja(w, "txtNombre"), QStringLiteral("Otra"));
    QTest::keyClick(caja(w, "txtNombre"), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    // The whole text is compared, so a rewrite with the same currency but another layout would
    // fail too.
    EXPECT_EQ(leeMonedasFrmMonedas(), texto);
}

TEST_F(VentanaMonedas, PrimerArranqueSinFichero) {
    // Without a file this leaves the names and symbols empty, so the Euro and the two decimals in
    // the boxes are the window's own offer.
    monedas::Establece_Valores();  // the start-up found nothing
    frmMonedas w;
    EXPECT_EQ(cajas(w), QStringLiteral("Euro|€|2|2"));
    w.show();
    w.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    EXPECT_EQ(leeMonedasFrmMonedas(), QStringLiteral("Euro\r\nEuro\r\n 2 \r\n 1 \r\n2\r\n2\r\n2\r\n2\r\n€\r\n€\r\n"));
    // Nothing held the currencies yet: they are set from what was saved.
    EXPECT_EQ(Basico::Nombre_Moneda1, QStringLiteral("Euro"));
    EXPECT_EQ(Basico::Simbolo_Moneda2, QStringLiteral("€"));
    // With one currency stored twice, the second copy is the working one, and the rate between
    // them is 1.
    EXPECT_EQ(Basico::Moneda_Trabajo, QStringLiteral("2"));
    EXPECT_EQ(Basico::Cambio_Monedas, 1.0);
}

TEST_F(VentanaMonedas, TextosDeLaVentana) {
    frmMonedas w;
    QStringList etiquetas;
    for (QLabel* l : w.findChildren<QLabel*>())
        etiquetas << l->text();
    // The texts hold accented letters, so they are converted from UTF-8 before the comparison.
    for (const char* t : {"Moneda:", "Nombre:", "Símbolo:", "decimales en artículos",
                          "decimales en totales de la factura", "AYUDA PARA FIJAR LOS DECIMALES."})
        EXPECT_TRUE(etiquetas.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblAyuda"))->text(),
              QStringLiteral("Decimales en artículos: número de decimales con los que desea trabajar por línea de "
                             "Factura o Documento.Decimales en totales de Factura: número de decimales con los que "
                             "desea trabajar en los totales finales de la Factura o Documento."));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(192, 192, 255));
}

TEST_F(VentanaMonedas, EntrarPorElServicioDeDialogos) {
    // The scripted answer accepts the window without any key being sent, and Entrar returns that
    // answer.
    entorno::dialogos().responde(true);
    EXPECT_TRUE(frmMonedas::Entrar());
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Monedas")));
}

// Decimals beyond what the boxes can write, or no number, read as 0; a rate
// beyond single precision as 0: each named with its line at the start and
// when the window opens, the rest read as ever.
TEST_F(VentanaMonedas, DecimalesOCambioFueraDeIntervaloSeDicen) {
    const struct {
        const char* fichero;
        const char* cajas;
        const char* aviso;
    } casos[] = {
        {"Euro\r\nEuro\r\n 2 \r\n 1 \r\n500\r\n3\r\n2\r\n2\r\n€\r\n€\r\n", "Euro|€|0|2",
         "El fichero money.jpg, línea 5 (Decimales en artículos 1): «500» ha de ser como mucho 100."},
        {"Euro\r\nEuro\r\n 2 \r\n 1e39 \r\n2\r\n2\r\nx\r\n2\r\n€\r\n€\r\n", "Euro|€|2|0",
         "El fichero money.jpg, línea 4 (Cambio): «1e39» ha de estar entre -3.40282346638529E+38 y "
         "3.40282346638529E+38.\n"
         "El fichero money.jpg, línea 7 (Decimales en totales 1): «x» no es un número."},
        {"Euro\r\nEuro\r\n 2 \r\n 1 \r\n100\r\n-3\r\n0.4\r\n2\r\n€\r\n€\r\n", "Euro|€|100|0", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fichero);
        ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(kFicheroMonedas), QString::fromUtf8(c.fichero)));
        // The file was written directly, so the settings remembered from the previous pass must be
        // dropped before the start-up reads it.
        monedas::olvida();
        entorno::dialogos().reinicia();
        frmMonedas::Establece_Valores();
        EXPECT_EQ(entorno::dialogos().textos().join(u'|'), QString::fromUtf8(c.aviso));
        // Emptied between the start and the window, so the second comparison sees just the message
        // of the window.
        entorno::dialogos().reinicia();
        frmMonedas w;
        EXPECT_EQ(cajas(w), QString::fromUtf8(c.cajas));
        EXPECT_EQ(entorno::dialogos().textos().join(u'|'), QString::fromUtf8(c.aviso));
    }
    EXPECT_EQ(Basico::Cambio_Monedas, 1.0f);
}

}  // namespace
