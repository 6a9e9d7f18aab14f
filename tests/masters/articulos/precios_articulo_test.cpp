// The card's arithmetic: conversions with and without taxes, the
// calculator's rules and its settings file, the hand-back price and total.

#include "tests/masters/articulos_prueba.h"

#include "masters/articulos/calculadora_precios.h"
#include "masters/articulos/frmCPrecios.h"
#include "masters/articulos/precios_articulo.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos_guion.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace precios;

// Checks the price arithmetic behind the article card at three levels: the free functions that add
// or take off taxes, the calculator that applies one of four rules to a set of four boxes, and the
// price and total handed back to a document line. Amounts travel as text, so the expected values
// fix the rounding and the number of decimals as well as the figure. The calculator dialog takes
// its rule and percentage from a two-line settings file when it is built and writes them back on
// accepting, so a test must write that file before it creates the dialog.
class Precios : public prueba::Articulos {};

TEST_F(Precios, ConversionesConYSinImpuestos) {
    EXPECT_EQ(pvpConImpuestos(QStringLiteral("100"), 21), QStringLiteral("121.00"));
    EXPECT_EQ(pvpSinImpuestos(QStringLiteral("121"), 21), QStringLiteral("100.00"));
    EXPECT_EQ(pucConImpuestos(QStringLiteral("10"), 21), QStringLiteral("12.10"));
    EXPECT_EQ(pucSinImpuestos(QStringLiteral("12.10"), 21), QStringLiteral("10.00"));
    // A decimal comma is accepted in the box, but the result is written with a point. An empty box
    // or one with no number, as in the next two checks, counts as zero and does not fail.
    EXPECT_EQ(pvpConImpuestos(QStringLiteral("12,5"), 0), QStringLiteral("12.50"));
    EXPECT_EQ(pvpConImpuestos(QString(), 21), QStringLiteral("0.00"));
    EXPECT_EQ(pucConImpuestos(QStringLiteral("abc"), 21), QStringLiteral("0.00"));
    // The number of decimals governs the sale price only: 10.555 with 21 % is 12.77155, which
    // gives 12.772 as a sale price and 12.77 as a purchase price.
    decimales(3);
    EXPECT_EQ(pvpConImpuestos(QStringLiteral("10.555"), 21), QStringLiteral("12.772"));
    EXPECT_EQ(pucConImpuestos(QStringLiteral("10.555"), 21), QStringLiteral("12.77"));  // always two
}

// The sale price worked back from the price with taxes is a Single written
// with its own digits, as the price with taxes is: halves a Single holds
// just below the half, negative halves, large prices whose cents a Single
// cannot hold, 0 to 3 decimals. At 0 % either box shows what the other
// does.
TEST_F(Precios, SinImpuestosComoUnSingle) {
    struct Caso {
        double conImpuestos;
        double r;
        int decimales;
        const char* sinImpuestos;
    };
    // Rounding starts from the seven digits a Single is written with, and halves go away from
    // zero. 3.23675 without 21 % is 2.675, so 2.68, although the Single itself lies just under the
    // half. 123456.785 is first written 123456.8, hence 123456.80; 16777217 becomes 16777220.
    // 2.8622 without 7 % is 2.674953, below the half, so 2.67.
    const Caso casos[] = {
        {2.675, 0, 2, "2.68"},          {-2.675, 0, 2, "-2.68"},        {1.005, 0, 2, "1.01"},
        {-1.005, 0, 2, "-1.01"},        {10.285, 0, 2, "10.29"},        {3.23675, 21, 2, "2.68"},
        {123456.785, 0, 2, "123456.80"}, {-123456.785, 0, 2, "-123456.80"}, {8552889.76, 0, 2, "8552890.00"},
        {1.0005, 0, 3, "1.001"},        {0.35, 0, 1, "0.4"},            {16777217, 0, 0, "16777220"},
        {121, 21, 2, "100.00"},         {107, 7, 2, "100.00"},          {2.8622, 7, 2, "2.67"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.conImpuestos << " " << c.r << "% " << c.decimales);
        decimales(c.decimales);
        // Fifteen digits keep 8552889.76 whole; the default six would turn it into an exponent and
        // lose the cents before the function under test saw them.
        const QString caja = QString::number(c.conImpuestos, 'g', 15);
        EXPECT_EQ(pvpSinImpuestos(caja, c.r), QString::fromLatin1(c.sinImpuestos));
        if (c.r == 0)
            EXPECT_EQ(pvpConImpuestos(caja, 0), QString::fromLatin1(c.sinImpuestos)) << "both boxes alike at 0 %";
    }
}

TEST_F(Precios, ReglasDeLaCalculadora) {
    // The order is purchase price without and with taxes, then sale price without and with taxes,
    // here at 21 %.
    const Cajas cajas{QStringLiteral("10"), QStringLiteral("12.10"), QStringLiteral("100"), QStringLiteral("121")};
    const struct {
        int regla;
        double porcentaje;
        Cajas resultado;
    } casos[] = {
        {1, 10, {"10", "12.10", "110.00", "133.10"}},
        {2, 10, {"11.00", "13.31", "100", "121"}},
        {3, -10, {"9.00", "10.89", "90.00", "108.90"}},
        {4, 30, {"10", "12.10", "13.00", "15.73"}},
        {4, 0, {"10", "12.10", "10.00", "12.10"}},
        {1, 0, {"10", "12.10", "100.00", "121.00"}},
    };
    for (const auto& c : casos) {
        const calculadora::Regla r{c.regla, c.porcentaje};
        EXPECT_EQ(ActualizaPrecios(r.corrector(), r.opcion(), r.porcentaje, cajas), c.resultado)
            << c.regla << " " << c.porcentaje;
    }
    EXPECT_EQ(ActualizaPrecios(2, 1, 10, cajas), cajas);  // no such rule
    EXPECT_EQ(ActualizaPrecios(1, 1, 10, {QString(), QString(), QString(), QString()}).pvp, QStringLiteral("0.00"));
}

TEST_F(Precios, FicheroDeLaCalculadora) {
    // With no settings file yet, loading reports failure and the dialog falls back to the margin
    // rule.
    EXPECT_FALSE(calculadora::carga());
    {
        frmCPrecios w;
        EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("opMargen"))->isChecked());
    }
    // The first line is the rule number, the second its percentage; rule 2 selects the purchase
    // option and fills that option's box.
    ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(calculadora::kFichero), QStringLiteral("2\r\n12.5\r\n")));
    frmCPrecios w;
    EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("opCompra"))->isChecked());
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("txtCompra"))->text(), QStringLiteral("12.5"));
    w.findChild<QLineEdit*>(QStringLiteral("txtCompra"))->setText(QStringLiteral("10,5"));  // a comma counts
    w.Acepta();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The comma typed above is saved as a point, with two decimals, so the file reads the same way
    // next time.
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(calculadora::kFichero)), QStringLiteral("2\r\n10.50\r\n"));
    const calculadora::Regla r = w.regla();
    EXPECT_EQ(r.numero, 2);
    // The percentage passes through single precision, so the expected value does too.
    EXPECT_DOUBLE_EQ(r.porcentaje, double(10.5f));

    // A first line of 5 leaves rule 4 and every box empty.
    ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(calculadora::kFichero), QStringLiteral("5\r\n3\r\n")));
    frmCPrecios x;
    EXPECT_TRUE(x.findChild<QRadioButton*>(QStringLiteral("opMargen"))->isChecked());
    EXPECT_EQ(x.findChild<QLineEdit*>(QStringLiteral("txtMargen"))->text(), QString());
}

// A rule outside 1 to 4, a percentage beyond single precision: named with
// their line when the calculator opens, which selects rule 4 with its box
// empty (a bad percentage reads 0).
TEST_F(Precios, UnaReglaOPorcentajeFueraDeIntervaloSeDicen) {
    const struct {
        const char* texto;
        const char* opcion;
        const char* caja;
        const char* margen;
        const char* aviso;
    } casos[] = {
        {"5\r\n3\r\n", "opMargen", "txtMargen", "",
         "El fichero CPrecios.ini, línea 1 (Regla): «5» ha de estar entre 1 y 4."},
        {"1\r\n1e39\r\n", "opPVP", "txtPVP", "0",
         "El fichero CPrecios.ini, línea 2 (Porcentaje): «1e39» ha de estar entre -3.40282346638529E+38 y "
         "3.40282346638529E+38."},
        {"3\r\n7.25\r\n", "opPVPCompra", "txtPVPCompra", "7.25", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(calculadora::kFichero), QString::fromUtf8(c.texto)));
        // Clears the messages of the previous case, so that the texts compared below come from
        // this opening alone.
        entorno::dialogos().reinicia();
        frmCPrecios w;
        EXPECT_TRUE(w.findChild<QRadioButton*>(QString::fromLatin1(c.opcion))->isChecked());
        EXPECT_EQ(w.findChild<QLineEdit*>(QString::fromLatin1(c.caja))->text(), QString::fromUtf8(c.margen));
        EXPECT_EQ(entorno::dialogos().textos().join(u'|'), QString::fromUtf8(c.aviso));
    }
}

TEST_F(Precios, UnPorcentajeQueNoEsUnNumeroNoSeGuarda) {
    ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(calculadora::kFichero), QStringLiteral("2\r\n12.5\r\n")));
    frmCPrecios w;
    entorno::dialogos().reinicia();
    w.findChild<QLineEdit*>(QStringLiteral("txtCompra"))->setText(QStringLiteral("10x"));
    // Accepting stops at the bad number: the dialog is not accepted and the file keeps its earlier
    // 12.5, not a 10 read from the start of "10x".
    w.Acepta();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(entorno::dialogos().textos(),
              QStringList{"El valor de «Incrementar el precio de compra en un» no es un número válido."});
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(calculadora::kFichero)), QStringLiteral("2\r\n12.5\r\n"));
}

TEST_F(Precios, PrecioYTotalDeLaLinea) {
    const Cajas c{QStringLiteral("2"), QStringLiteral("2.42"), QStringLiteral("2.5"), QStringLiteral("3.03")};
    // The document kind picks the box: these three take the purchase price without taxes, Ticket
    // the sale price with taxes, and Fact and Reps the sale price without them.
    EXPECT_DOUBLE_EQ(precioParaLinea(QStringLiteral("Ped"), c), 2);
    EXPECT_DOUBLE_EQ(precioParaLinea(QStringLiteral("ACompra"), c), 2);
    EXPECT_DOUBLE_EQ(precioParaLinea(QStringLiteral("Compras"), c), 2);
    EXPECT_DOUBLE_EQ(precioParaLinea(QStringLiteral("Ticket"), c), 3.03);
    EXPECT_DOUBLE_EQ(precioParaLinea(QStringLiteral("Fact"), c), 2.5);
    EXPECT_DOUBLE_EQ(precioParaLinea(QStringLiteral("Reps"), c), 2.5);
    EXPECT_EQ(totalLinea(3, 2.5, 0), QStringLiteral("7.50"));
    // The third argument is a percentage taken off the line: 3 by 2.5 is 7.50, less 10 % is 6.75.
    EXPECT_EQ(totalLinea(3, 2.5, 10), QStringLiteral("6.75"));
    EXPECT_EQ(sinImpuestosTicket(QStringLiteral("12.10"), 21, 0), QStringLiteral("10.00"));
    // The two rates are added before dividing: 12.6 / 1.26 is 10.00, whereas taking them off one
    // after the other would give 9.92.
    EXPECT_EQ(sinImpuestosTicket(QStringLiteral("12.6"), 21, 5), QStringLiteral("10.00"));
}

}  // namespace
