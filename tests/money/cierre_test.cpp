// The till closing's rows and totals, the current balances, and the cache:
// every write dated on or before a cached day drops the rows after it.

#include "tests/money/caja_prueba.h"

#include "documents/almacen/almacen_documento.h"
#include "money/caja/cierre.h"
#include "money/caja/movimientos.h"
#include "money/caja/saldos.h"

#include <QRandomGenerator>

namespace {

class Cierre : public prueba::Caja {
protected:
    // Keeps the order in which the closing lists its rows, so comparing with a fixed list checks
    // the order too.
    static QStringList conceptos(const cierre::Cierre& c) {
        QStringList r;
        for (const cierre::FilaCobro& f : c.cobros)
            r.append(f.concepto + u'|' + f.cliente + u'|' + f.fpago + u'|' + f.importe);
        return r;
    }
    // Points into c.saldos, so the closing must outlive the result. An unknown bank gives null,
    // and callers use the pointer unchecked: ask for banks the test has set.
    static const cierre::FilaSaldo* banco(const cierre::Cierre& c, const QString& nombre) {
        for (const cierre::FilaSaldo& f : c.saldos)
            if (f.banco == nombre)
                return &f;
        return nullptr;
    }
};

// The first character of Pago tells paid (1) from unpaid (0), and the rest names the method. A
// document with maturities does not enter by its header; its collections enter as partial ones.
TEST_F(Cierre, QueEntraEnCobros) {
    const QString d = "2026-05-10";
    cabecera("Fact", 1, d, "1Efectivo", 50, "", QVariant(), "Ana");
    cabecera("Fact", 2, d, "0Efectivo", 70);                 // unpaid
    cabecera("Fact", 15, d, "1Efectivo", 90, "", QVariant(), "Berta");  // with maturities
    vencimiento(2026, 15, "Fact", QString(""), "20260601");
    cobro(2026, 15, "Fact", "20260510", "Caja", 30);
    cabecera("Alb", 3, d, "1Efectivo", 11, "", "Fact9");     // passed into an invoice
    // An Envio that names something other than an invoice does not keep the note out: number 4 is
    // listed.
    cabecera("Alb", 4, d, "1Efectivo", 12, "", "Rec2");
    // Unlike invoice 15, this note has no collection, so it leaves no row at all.
    cabecera("Alb", 5, d, "1Efectivo", 13);                  // with maturities
    vencimiento(2026, 5, "Alb", QString(""), "20260601");
    cabecera("Ticket", 6, d, "0Vale", 14);                   // every ticket
    cobro(2026, 40, "Compras", "20260510", "Caja", 100, -1); // a payment to a supplier
    cabecera("Compras", 40, d, "0", 100, "", QVariant(), "Proveedor S.L.");
    // The amount still counts, in a row with no concept or client. The method shown is Efectivo
    // because SetUp ties it to the bank Caja.
    cobro(2026, 41, "Raro; DROP TABLE Cobros", "20260510", "Caja", 1);  // unknown kind: no client looked up
    // The day is in 2026 but the row sits in the 2025 file, so the closing has to look beyond the
    // file of its own year, and find Carla there.
    cobro(2025, 7, "Alb", "20260510", "Tarjeta", 5);         // an older year's file
    cabecera("Alb", 7, "2025-12-01", "0", 5, "", QVariant(), "Carla");
    const cierre::Cierre c = cierre::calcula(QDate(2026, 5, 10));
    ASSERT_TRUE(c.resultado) << c.resultado.completo().toStdString();
    EXPECT_EQ(conceptos(c), (QStringList{
                                "Factura nº: 1|Ana|Efectivo|50.00",
                                "Albarán nº: 4|Cliente|Efectivo|12.00",
                                "Ticket nº: 6|Cliente|Vale|14.00",
                                "Cobro parcial alb.7|Carla|Tarjeta|5.00",
                                "Cobro parcial fact.15|Berta|Efectivo|30.00",
                                "Pago factura nº:40|Proveedor S.L.|Efectivo|-100.00",
                                "||Efectivo|1.00",
                            }));
    // 50 + 12 + 14 + 5 + 30 - 100 + 1 = 12.
    EXPECT_EQ(c.totalCobros, "12.00");
}

TEST_F(Cierre, LosTotalesSumanLoMostrado) {
    // Each ticket of 0.333 shows as 0.33, so the total of what is shown is 0.99, while the
    // unrounded sum would show as 1.00.
    for (int n = 1; n <= 3; ++n)
        cabecera("Ticket", n, "2026-05-10", "1", 0.333);
    movimiento("20260510", "Caja", -5, 1, 1, "Salida negativa");
    movimiento("20260510", "Caja", 12.5, 1, 2);
    movimiento("20260510", "Caja", 12.5, 0, 3);
    const cierre::Cierre c = cierre::calcula(QDate(2026, 5, 10));
    EXPECT_EQ(c.totalCobros, "0.99");
    ASSERT_EQ(c.movimientos.size(), 3);
    EXPECT_EQ(c.movimientos.at(0).importe, "5.00");   // minus the amount, never "--5.00"
    EXPECT_EQ(c.movimientos.at(1).importe, "-12.50");
    EXPECT_TRUE(c.movimientos.at(1).salida);
    EXPECT_EQ(c.movimientos.at(2).importe, "12.50");
    // 5.00 - 12.50 + 12.50 = 5.00.
    EXPECT_EQ(c.totalMovimientos, "5.00");
    // The balances count the same money: 0.999 of tickets and +5.
    EXPECT_EQ(banco(c, "Caja")->dia, "6.00");
}

TEST_F(Cierre, CientoCincuentaMasCincuentaMenosVeinte) {
    metodos({{"Efectivo", "Caja", 0}, {"Tarjeta", "Tarjeta", 1.5}});
    bancos({"Tarjeta", "Caja", "Banco Norte"});
    // A cached row holds the opening balance of its own day, so Caja starts the 10th with 150.
    ejecuta(2026, "INSERT INTO Saldo (Fecha, Saldo, Banco) VALUES ('20260510', 150, 'Caja')", {});
    cabecera("Fact", 1, "2026-05-10", "1Efectivo", 50);
    cabecera("Fact", 2, "2026-05-10", "1Tarjeta", 200);
    movimiento("20260510", "Caja", 20, 1);
    const cierre::Cierre c = cierre::calcula(QDate(2026, 5, 10));
    ASSERT_EQ(c.saldos.size(), 3);
    EXPECT_EQ(c.saldos.at(0).banco, "Tarjeta");  // Bancos in stored order
    const cierre::FilaSaldo* caja = banco(c, "Caja");
    EXPECT_EQ(caja->inicio, "150.00");
    // 50 collected less the 20 taken out; 150 + 30 then closes at 180.
    EXPECT_EQ(caja->dia, "30.00");
    // A method without commission leaves the text empty, not 0.00.
    EXPECT_EQ(caja->comision, "");
    EXPECT_EQ(caja->cierre, "180.00");
    const cierre::FilaSaldo* tarjeta = banco(c, "Tarjeta");
    // 1.5 percent of 200 is 3, taken off the day's close: 200 - 3 = 197.
    EXPECT_EQ(tarjeta->comision, "3.00");
    EXPECT_EQ(tarjeta->cierre, "197.00");
    // 180 + 197, and nothing from Banco Norte.
    EXPECT_EQ(c.totalSaldos, "377.00");

    const cierre::Arqueo a = cierre::saldosActuales(QDate(2026, 5, 10));
    ASSERT_TRUE(a.resultado);
    QStringList filas;
    for (const cierre::FilaArqueo& f : a.filas)
        filas.append(f.banco + u'|' + f.saldo);
    // Each close plus its commission; Caja first, then by name.
    EXPECT_EQ(filas, (QStringList{"Caja|180.00", "Banco Norte|0.00", "Tarjeta|200.00"}));
}

TEST_F(Cierre, SaldosActualesCajaUnaVezYCajaMinusculaAparte) {
    bancos({"Tarjeta", "Caja", "caja", "Banco Norte"});
    db::Base v = ventas();
    // A bank without a name must not appear in the list.
    ASSERT_TRUE(v.ejecuta("INSERT INTO Bancos (Nombre) VALUES (NULL)"));
    const cierre::Arqueo a = cierre::saldosActuales(QDate(2026, 5, 10));
    QStringList nombres;
    for (const cierre::FilaArqueo& f : a.filas)
        nombres.append(f.banco);
    // Names sort without regard to case: by character code, Tarjeta would come before caja.
    EXPECT_EQ(nombres, (QStringList{"Caja", "Banco Norte", "caja", "Tarjeta"}));
}

TEST_F(Cierre, GuardarOBorrarConFechaAnteriorAnulaLosSaldosPosteriores) {
    // The three rows lie around the document's day, 10 December: one before it, one after it in
    // the same file, and one in the next year's file.
    ejecuta(2025, "INSERT INTO Saldo (Fecha, Saldo, Banco) VALUES ('20251201', 1, 'Caja')", {});
    ejecuta(2025, "INSERT INTO Saldo (Fecha, Saldo, Banco) VALUES ('20251215', 2, 'Caja')", {});
    ejecuta(2026, "INSERT INTO Saldo (Fecha, Saldo, Banco) VALUES ('20260301', 3, 'Caja')", {});
    // A document saved on 10/12/2025 drops the rows after that day, in its
    // year's file and in every later one.
    documentos::Documento doc = documento(documentos::Tipo::Fact, 0, {}, QString(""), "10/12/2025");
    doc.formaPago = "Efectivo";
    doc.cobrado = true;
    // Number -1 saves a new document; the number it was given comes back in g.numero.
    const almacen::Guardado g = almacen::guarda(doc, {-1, 2025});
    ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
    EXPECT_EQ(saldosGuardados(2025), QStringList{"20251201|1|Caja"});
    EXPECT_TRUE(saldosGuardados(2026).isEmpty());

    // Its later save with a collection dated earlier than the document.
    ejecuta(2025, "INSERT INTO Saldo (Fecha, Saldo, Banco) VALUES ('20251215', 2, 'Caja')", {});
    // The earliest day now rules. 5 November comes before 1 December, so the row that outlived the
    // first save goes too.
    doc.calendario.cobros = {{"05/11/2025", "Caja", 5}};
    ASSERT_TRUE(almacen::guarda(doc, {g.numero, 2025}).resultado);
    EXPECT_TRUE(saldosGuardados(2025).isEmpty());

    // Deleting it drops what was cached after its earliest day.
    ejecuta(2025, "INSERT INTO Saldo (Fecha, Saldo, Banco) VALUES ('20251101', 1, 'Caja')", {});
    // The two rows stand on either side of the 5 November collection: the 1st must stay and the
    // 6th must go.
    ejecuta(2025, "INSERT INTO Saldo (Fecha, Saldo, Banco) VALUES ('20251106', 2, 'Caja')", {});
    ASSERT_TRUE(almacen::elimina(documentos::Tipo::Fact, 1, 2025, QString(""), g.numero).resultado);
    EXPECT_EQ(saldosGuardados(2025), QStringList{"20251101|1|Caja"});
}

// Over a generated month, each day's opening is the day before's close plus
// its commission; a back-dated movement moves every later opening.
TEST_F(Cierre, UnMesGenerado) {
    metodos({{"Efectivo", "Caja", 0}, {"Visa", "Tarjeta", 1.5}});
    // The fixed seed repeats the same month on each run, so a failure can be reproduced.
    QRandomGenerator azar(35);
    for (int d = 1; d <= 28; ++d) {
        const QDate dia(2026, 2, d);
        const QString iso = dia.toString("yyyy-MM-dd");
        for (int n = 0; n < 3; ++n) {
            // Ten numbers per day keep them unique: day 28 ends at 282, well below the 901 to 928
            // used by the collections, which therefore belong to no generated invoice.
            const qint64 numero = d * 10 + n;
            cabecera("Fact", numero, iso, azar.bounded(2) ? "1Efectivo" : "1Visa", azar.bounded(10000) / 100.0);
            cabecera("Ticket", numero, iso, "1", azar.bounded(5000) / 100.0);
        }
        // Collections fall two days after the loop's day; those of the 27th and 28th land in
        // March, outside the closings compared.
        cobro(2026, 900 + d, "Fact", dia.addDays(2).toString("yyyyMMdd"), azar.bounded(2) ? "Caja" : "Tarjeta",
              azar.bounded(3000) / 100.0);
        movimiento(dia.toString("yyyyMMdd"), "Caja", azar.bounded(2000) / 100.0, int(azar.bounded(2)));
    }
    QList<cierre::Cierre> dias;
    for (int d = 1; d <= 28; ++d)
        dias.append(cierre::calcula(QDate(2026, 2, d)));
    // Index d is day d + 1, so this compares days 2 to 28 with the day before.
    for (int d = 1; d < 28; ++d)
        for (int b = 0; b < dias.at(d).saldos.size(); ++b) {
            const cierre::FilaSaldo& ayer = dias.at(d - 1).saldos.at(b);
            const cierre::FilaSaldo& hoy = dias.at(d).saldos.at(b);
            // The texts are rounded to cents, so sums may differ by one cent; 0.011 allows that
            // cent plus floating-point noise. The commission is added back because it lowers its
            // own day's close but not the next opening.
            EXPECT_NEAR(hoy.inicio.toDouble(), ayer.cierre.toDouble() + ayer.comision.toDouble(), 0.011)
                << "día " << d + 1 << ' ' << hoy.banco.toStdString();
        }
    const QString antes = cierre::calcula(QDate(2026, 2, 20)).saldos.at(0).inicio;
    // The closings of the whole month have already run. If balances cached after the 5th survived
    // this save, the opening of the 20th would not drop by 10.
    ASSERT_TRUE(movimientos::guarda({-1, 1, "20260205", "Atrasado", 10, 1, "Caja"}, 0).resultado);
    const cierre::Cierre despues = cierre::calcula(QDate(2026, 2, 20));
    EXPECT_NEAR(despues.saldos.at(0).inicio.toDouble(), antes.toDouble() - 10, 0.011);
    EXPECT_EQ(despues.saldos.at(0).banco, "Caja");
}

}  // namespace

namespace {

// Before the currencies are read (Moneda_Trabajo empty) the closing reads
// the same total column as every other reader and the formatters: the one
// rule says currency 2 for any text but "1".
TEST_F(Cierre, SinMonedaDeTrabajoLeeLaColumnaDeLaReglaComun) {
    cabecera("Fact", 1, "2026-05-10", "1Efectivo", 50, "", QVariant(), "Ana");  // 25 in currency 2
    // Moneda_Trabajo is shared by the whole program, so each round sets it before calculating; the
    // last one leaves it at 1.
    for (const char* moneda : {"", "2", "1"}) {
        SCOPED_TRACE(moneda);
        Basico::Moneda_Trabajo = QString::fromLatin1(moneda);
        const cierre::Cierre c = cierre::calcula(QDate(2026, 5, 10));
        ASSERT_TRUE(c.resultado) << c.resultado.completo().toStdString();
        // The expected amount comes from esMoneda1 itself, so the fixed checks after the loop are
        // what pin the rule.
        const QString esperado = Basico::esMoneda1(Basico::Moneda_Trabajo) ? "50.00" : "25.00";
        EXPECT_EQ(conceptos(c), QStringList{"Factura nº: 1|Ana|Efectivo|" + esperado});
        EXPECT_EQ(Basico::columnaDeTrabajo("TotalMon"), Basico::esMoneda1(moneda) ? "TotalMon1" : "TotalMon2");
    }
    EXPECT_FALSE(Basico::esMoneda1(""));
    EXPECT_FALSE(Basico::esMoneda1("2"));
    EXPECT_TRUE(Basico::esMoneda1("1"));
}

}  // namespace
