// The bank balance computation: what counts in a bank's money, the opening
// balance through the Saldo cache, and the commission.

#include "tests/money/caja_prueba.h"

#include "money/caja/saldos.h"

namespace {

class Saldos : public prueba::Caja {
protected:
    static double dia(const QString& d, const QString& banco) {
        saldos::Calculo c;
        const double r = c.Suma_Movimientos_Dia(d, banco);
        EXPECT_TRUE(c.confirma());
        return r;
    }
    static double inicial(const QString& d, const QString& banco) {
        saldos::Calculo c;
        const double r = c.Saldo_Inicial(d, banco);
        EXPECT_TRUE(c.confirma()) << c.resultado().completo().toStdString();
        return r;
    }
};

TEST_F(Saldos, QueCuentaEnElDia) {
    metodos({{"Efectivo", "Caja", 0}, {"Tarjeta", "Tarjeta", 0}, {"Transferencia", "Banco Norte", 0}});
    const QString d = "2026-05-10";
    cabecera("Fact", 1, d, "1Efectivo", 100);         // counts in Caja
    cabecera("Fact", 2, d, "0Efectivo", 1000);        // unpaid
    cabecera("Fact", 3, d, "1", 1000);                // paid, no method: no bank
    cabecera("Fact", 4, d, "1Efectivo", 1000);        // has maturities: its collections count
    vencimiento(2026, 4, "Fact", QString(""), "20260601");
    cobro(2026, 4, "Fact", "20260510", "Caja", 30);
    cabecera("Fact", 5, d, "1Efectivo", 1000);        // no maturities but collections: only those count
    cobro(2026, 5, "Fact", "20260510", "caja", 7);    // the bank case aside
    cabecera("Fact", 6, d, "1Efectivo", 2);           // invoice 6 of series A has maturities, this one not
    vencimiento(2026, 6, "Fact", QString("A"), "20260601");
    cabecera("Fact", 7, d, "1Transferencia", 500);    // another bank
    cabecera("Alb", 1, d, "1Efectivo", 1000, "", "Fact12");  // passed into an invoice
    cabecera("Alb", 2, d, "1Efectivo", 40, "", "Rec3");      // into a receipt: counts
    cabecera("Alb", 3, d, "1Efectivo", 4, "", "Fa");
    cabecera("Ticket", 1, d, "1", 5);                 // the flag alone: Caja
    cabecera("Ticket", 2, d, "0Efectivo", 6);         // unpaid flag, still the method's bank
    cabecera("Ticket", 3, d, "1Mixta", 1000);         // no bank
    cabecera("Ticket", 4, d, QVariant(), 8);          // no payment text: Caja
    cobro(2026, 99, "Compras", "20260510", "Caja", 100, -1);  // a purchase paid: lowers
    movimiento("20260510", "Caja", 50, 1);            // exit
    movimiento("20260510", "CAJA", 20, 0);            // entry
    movimiento("20260510", "Caja", 1000, 2);          // neither: ignored
    cabecera("Fact", 8, "2026-05-11", "1Efectivo", 1000);  // another day
    // A collection of today for a document of an older year's file.
    cobro(2025, 50, "Fact", "20260510", "Caja", 9);

    const double caja = 100 + 30 + 7 + 2 + 40 + 4 + 5 + 6 + 8 - 100 - 50 + 20 + 9;
    EXPECT_DOUBLE_EQ(dia("20260510", "Caja"), caja);
    EXPECT_DOUBLE_EQ(dia("20260510", "caja"), caja);
    EXPECT_DOUBLE_EQ(dia("20260510", "Banco Norte"), 500);
    EXPECT_DOUBLE_EQ(dia("20260510", "Tarjeta"), 0);
    // The period sum holds the same rules: the day before and the day after.
    saldos::Calculo c;
    EXPECT_DOUBLE_EQ(c.Suma_Movimientos("20260509", "20260512", "Caja"), caja + 1000);
}

TEST_F(Saldos, PrimerCierreSumaDesdeElPrimerAnoConFicheroYGuardaLaFila) {
    // Year files 2021 to 2026 but none for 2022: the missing year is
    // skipped, the count starts on 1 January 2021.
    creaAno(2021);
    creaAno(2023);
    creaAno(2024);
    cabecera("Fact", 1, "2021-01-01", "1Efectivo", 10.004);
    cabecera("Fact", 1, "2024-03-14", "1Efectivo", 20);
    cabecera("Fact", 2, "2024-03-15", "1Efectivo", 1000);  // the day itself is not included
    movimiento("20230601", "Caja", 3, 1);
    cobro(2021, 7, "Fact", "20240301", "Caja", 5);   // collected three years after its document
    const double esperado = 10.004 + 20 - 3 + 5;
    EXPECT_NEAR(inicial("20240315", "Caja"), esperado, 1e-4);  // unrounded
    EXPECT_EQ(saldosGuardados(2024), QStringList{"20240315|32|Caja"});
    // Asked again for that day: the stored amount, nothing written.
    EXPECT_DOUBLE_EQ(inicial("20240315", "Caja"), 32);
    EXPECT_EQ(saldosGuardados(2024).size(), 1);
}

TEST_F(Saldos, DosDeEneroDesdeLaFilaDelTreintaYUnoDeDiciembre) {
    ejecuta(2025, "INSERT INTO Saldo (Fecha, Saldo, Banco) VALUES ('20251231', 100, 'Caja')", {});
    cabecera("Fact", 1, "2025-12-30", "1Efectivo", 1000);  // before the row: already in it
    cabecera("Fact", 2, "2025-12-31", "1Efectivo", 10);
    cabecera("Fact", 1, "2026-01-01", "1Efectivo", 1);
    cobro(2025, 3, "Fact", "20260101", "Caja", 4);          // in 2025's file, counted once
    EXPECT_DOUBLE_EQ(inicial("20260102", "Caja"), 115);
    EXPECT_EQ(saldosGuardados(2026), QStringList{"20260102|115|Caja"});
    EXPECT_EQ(saldosGuardados(2025), QStringList{"20251231|100|Caja"});
}

TEST_F(Saldos, SinNingunFicheroNiFilaEsCero) {
    EXPECT_DOUBLE_EQ(inicial("20190101", "Caja"), 0);
    EXPECT_FALSE(QFile::exists(prueba::ruta("2019.mdb")));
}

TEST_F(Saldos, ComisionesDosMasSeisSonOcho) {
    metodos({{"Visa", "Banco Norte", 2}, {"Master", "Banco Norte", 3}, {"Efectivo", "Caja", 0}});
    cabecera("Fact", 1, "2026-05-10", "1Visa", 100);
    cabecera("Fact", 2, "2026-05-10", "1master", 200);
    cabecera("Fact", 3, "2026-05-10", "0Visa", 1000);    // unpaid
    cabecera("Ticket", 1, "2026-05-10", "1Visa", 1000);  // tickets bear none
    cabecera("Fact", 4, "2026-05-11", "1Visa", 1000);    // another day
    saldos::Calculo c;
    EXPECT_DOUBLE_EQ(c.Suma_Comisiones("20260510", "Banco Norte"), 8);
    EXPECT_DOUBLE_EQ(c.Suma_Comisiones("20260510", "Caja"), 0);
}

}  // namespace
