// Grouping invoices into a receipt: which invoices are pending, the sum,
// the concept, one payer only, and a concept that would not fit.

#include "tests/money/recibos_prueba.h"

#include "money/recibos/agrupa_recibos.h"
#include "platform/vb/tecleado.h"

namespace {

// Checks the step from stored invoices to the data of a single receipt. The first test writes
// invoice headers through the fixture and reads them back with pendientes, which filters by year
// and name; the other two hand agrupa lists built in memory. agrupa reports a refusal as text in
// its error field, and an empty error means that the data can be used.
class AgrupaRecibos : public prueba::Recibos {
protected:
    static QStringList numeros(const recibos::Pendientes& p) {
        QStringList r;
        for (const recibos::FacturaPendiente& f : p.facturas)
            r.append(f.numero);
        return r;
    }
};

TEST_F(AgrupaRecibos, SoloLasNuncaPasadas) {
    factura(1, "Ana López", 10.10);
    // An empty string in the last argument rules an invoice out just as a text does: only 1 and 4,
    // written without that argument, are pending.
    factura(2, "Ana López", 5, QString(""));
    factura(3, "Ana López", 5, QStringLiteral("Fact12"));
    factura(4, "O'Brien", 20.20);
    EXPECT_EQ(numeros(recibos::pendientes(2026, QString())), (QStringList{"1", "4"}));
    EXPECT_EQ(numeros(recibos::pendientes(2026, "ana lópez")), QStringList{"1"}) << "the name case aside";
    const recibos::Pendientes p = recibos::pendientes(2026, "O'Brien");
    ASSERT_EQ(p.facturas.size(), 1);
    EXPECT_EQ(p.facturas.first(), (recibos::FacturaPendiente{"4", "02/05/2026", "O'Brien", "20.20"}));
    Basico::Moneda_Trabajo = "2";
    // The total follows the working currency at the time of the call: the same invoice read 20.20
    // before the switch.
    EXPECT_EQ(recibos::pendientes(2026, "O'Brien").facturas.first().total, "10.10");
    EXPECT_FALSE(recibos::pendientes(2024, QString()).hayBase);
}

TEST_F(AgrupaRecibos, SumaConceptoYUnSoloPagador) {
    cliente("Ana López", "Transferencia ES12");
    const recibos::FacturaPendiente a{"12", "", "Ana López", "10.10"}, b{"15", "", "Ana López", "20.20"},
        c{"20", "", "ANA LÓPEZ", "0.01"}, otro{"21", "", "Luis", "1.00"};
    const recibos::Agrupacion g = recibos::agrupa({a, b, c}, "30/06/2026");
    ASSERT_TRUE(g.error.isEmpty()) << g.error.toStdString();
    EXPECT_EQ(g.datos.concepto, "Facturas Nº: 12, 15, 20");
    EXPECT_DOUBLE_EQ(g.datos.importe, 30.31);
    // The sum must print as 30.3, with no residue of adding decimals in binary.
    EXPECT_EQ(vb::NumeroPlano(recibos::agrupa({a, b}, "").datos.importe), "30.3");
    // The three names differ only in case and pass as one payer; the spelling expected is that of
    // c, the last.
    EXPECT_EQ(g.datos.pagador, "ANA LÓPEZ");
    EXPECT_EQ(g.datos.cuenta, "Transferencia ES12");
    EXPECT_EQ(g.datos.vencimiento, "30/06/2026");
    const recibos::Agrupacion dos = recibos::agrupa({a, otro}, "");
    EXPECT_EQ(dos.error, "Las facturas elegidas son de varios clientes (Ana López y Luis): un recibo ha de ser de un "
                         "solo pagador.");
    // An empty selection is no error: it gives the bare prefix and zero.
    const recibos::Agrupacion nada = recibos::agrupa({}, "");
    EXPECT_TRUE(nada.error.isEmpty());
    EXPECT_EQ(nada.datos.concepto, "Facturas Nº: ");
    EXPECT_EQ(nada.datos.importe, 0);
}

TEST_F(AgrupaRecibos, ElConceptoHaDeCaber) {
    // "Facturas Nº: " is 13 characters; each number of 6 digits takes 8 with its ", ".
    QList<recibos::FacturaPendiente> muchas;
    for (int i = 0; i < 32; ++i)
        muchas.append({QString::number(100000 + i), "", "Ana", "1"});
    const recibos::Agrupacion caben = recibos::agrupa(muchas.mid(0, 30), "");  // 13 + 30 x 8 - 2 = 251
    EXPECT_TRUE(caben.error.isEmpty());
    EXPECT_EQ(caben.datos.concepto.size(), 251);
    // All 32 would take 13 + 32 x 8 - 2 = 267 characters and 31 would take 259, so 30 is the most
    // that fits.
    EXPECT_EQ(recibos::agrupa(muchas, "").error,
              "El concepto de 32 facturas pasaría de 255 caracteres, que es lo que admite el recibo; en un recibo "
              "caben 30 de estas facturas.");
}

}  // namespace
