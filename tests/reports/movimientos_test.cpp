// The movements of one article on a small golden set of documents over
// five year files: which documents count (each movement once), the values
// of a line, the totals, the date order across a year end, the period's
// years only, and the date boxes' defaults.

#include "tests/reports/existencias_prueba.h"

#include "reports/existencias/movimientos.h"

#include <QFile>

namespace {

class Movimientos : public prueba::Existencias {
protected:
    static existencias::movimientos::Resultado calcula(const QString& concepto, const QDate& desde, const QDate& hasta) {
        existencias::movimientos::Resultado r = existencias::movimientos::calcula(concepto, desde, hasta);
        EXPECT_TRUE(r.resultado) << r.resultado.completo().toStdString();
        return r;
    }
    // "Rep 3 05/01/2026 Cliente" per row.
    static QStringList filas(const existencias::movimientos::Lista& l) {
        QStringList r;
        for (const existencias::movimientos::Movimiento& m : l.filas)
            r << QStringLiteral("%1 %2 %3 %4").arg(m.documento).arg(m.numero).arg(m.fecha.toString("dd/MM/yyyy"), m.cliente);
        return r;
    }
};

TEST_F(Movimientos, CadaMovimientoCuentaUnaVez) {
    const QString art = QStringLiteral("Motor 12\" O'Neil");
    // Sales side.
    documento("Reps", 1, "2026-02-01", art, "1", "10");                   // pending: counts
    documento("Reps", 2, "2026-02-02", art, "1", "10", "Fact10");          // passed: not
    documento("Fact", 10, "2026-02-03", art, "1", "10");                   // its invoice: counts
    documento("Alb", 3, "2026-02-04", art, "2", "20", "Fact11");           // carried into an invoice: counts
    documento("Fact", 11, "2026-02-05", art, "2", "20");                   // that invoice: not
    documento("Alb", 4, "2026-02-06", art, "1", "10", "Alb5");             // into another note: not
    documento("Alb", 5, "2026-02-07", art, "1", "10", "0");                // that note ("0" is pending): counts
    documento("Fact", 12, "2026-02-08", art, "1", "10", "Fact13");         // passed into an invoice: counts
    documento("Fact", 13, "2026-02-09", art, "1", "10");                   // made from an invoice: not
    documento("Fact", 14, "2026-02-10", QStringLiteral("Otro"), "1", "10");  // another article
    // Purchase side: the notes count whatever their link holds; an invoice
    // made from a note of its year or the three before does not.
    documento("ACompra", 1, "2023-03-01", art, "5", "50", "Compras20");
    documento("Compras", 20, "2026-03-02", art, "5", "50");
    documento("ACompra", 2, "2022-03-01", art, "4", "40", "Compras21");  // four years before
    documento("Compras", 21, "2026-03-03", art, "4", "40");              // counts
    documento("ACompra", 3, "2026-03-04", art, "3", "30", "Compras22");
    documento("Compras", 22, "2026-03-05", art, "3", "30");

    const existencias::movimientos::Resultado r = calcula(art, QDate(2026, 1, 1), QDate(2026, 12, 31));
    EXPECT_EQ(filas(r.salidas), (QStringList{"Rep 1 01/02/2026 Cliente", "Fac 10 03/02/2026 Cliente",
                                             "Alb 3 04/02/2026 Cliente", "Alb 5 07/02/2026 Cliente",
                                             "Fac 12 08/02/2026 Cliente"}));
    EXPECT_EQ(filas(r.entradas), (QStringList{"Fac 21 03/03/2026 Cliente", "Alb 3 04/03/2026 Cliente"}));
    // Over the years of the notes too, they count in theirs.
    const existencias::movimientos::Resultado todo = calcula(art, QDate(2022, 1, 1), QDate(2026, 12, 31));
    EXPECT_EQ(todo.entradas.filas.size(), 4);
    EXPECT_EQ(todo.entradas.textoCantidad(), QStringLiteral("16"));
}

TEST_F(Movimientos, ValoresTotalesYOrden) {
    const QString art = QStringLiteral("Bomba");
    cabecera("Alb", 7, "2025-12-20", QStringLiteral("Ana"), 21);
    linea("Alb", 2025, 7, art, "2", "100");
    cabecera("Alb", 1, "2026-01-15", QStringLiteral("Luis"), 10);
    linea("Alb", 2026, 1, art, "2,5", "10.004");  // a typed decimal comma
    cabecera("Fact", 1, "2026-01-05", QStringLiteral("Eva"), QVariant());  // no rate
    linea("Fact", 2026, 1, art, QVariant(), "abc");                        // no units, no number
    // Same number, other series: the line takes its own header's date.
    cabecera("Alb", 1, "2026-06-01", QStringLiteral("Otra serie"), 21, QVariant(), "B");
    // A line without header does not count.
    linea("Alb", 2026, 99, art, "1", "1");

    const existencias::movimientos::Resultado r = calcula(art, QDate(2025, 12, 15), QDate(2026, 1, 31));
    ASSERT_EQ(filas(r.salidas),
              (QStringList{"Alb 7 20/12/2025 Ana", "Fac 1 05/01/2026 Eva", "Alb 1 15/01/2026 Luis"}));
    const existencias::movimientos::Movimiento& m = r.salidas.filas[0];
    EXPECT_EQ(m.cantidad, 2);
    EXPECT_DOUBLE_EQ(m.base, 100);
    EXPECT_DOUBLE_EQ(m.iva, 21);
    EXPECT_DOUBLE_EQ(m.importe, 121);
    EXPECT_EQ(r.salidas.filas[1].cantidad, 0);
    EXPECT_EQ(r.salidas.filas[1].importe, 0);
    EXPECT_EQ(r.salidas.filas[2].cantidad, 2.5);
    EXPECT_DOUBLE_EQ(r.salidas.filas[2].iva, 1.00);
    EXPECT_DOUBLE_EQ(r.salidas.filas[2].importe, 11.00);
    EXPECT_EQ(r.salidas.textoCantidad(), QStringLiteral("4.5"));
    EXPECT_EQ(r.salidas.textoBase(), QStringLiteral("110.00"));
    EXPECT_EQ(r.salidas.textoIva(), QStringLiteral("22.00"));
    EXPECT_EQ(r.salidas.textoImporte(), QStringLiteral("132.00"));
    // Nothing counted: blank totals, not zero.
    EXPECT_TRUE(r.entradas.filas.isEmpty());
    EXPECT_EQ(r.entradas.textoCantidad(), QString());
    EXPECT_EQ(r.entradas.textoImporte(), QString());

    // The one row as the whole grid: its own values as totals.
    const existencias::movimientos::Resultado uno = calcula(art, QDate(2025, 12, 1), QDate(2025, 12, 31));
    EXPECT_EQ(uno.salidas.textoCantidad(), QStringLiteral("2"));
    EXPECT_EQ(uno.salidas.textoBase(), QStringLiteral("100.00"));
    EXPECT_EQ(uno.salidas.textoIva(), QStringLiteral("21.00"));
    EXPECT_EQ(uno.salidas.textoImporte(), QStringLiteral("121.00"));
    // A start after the end: empty.
    const existencias::movimientos::Resultado vacio = calcula(art, QDate(2026, 2, 1), QDate(2026, 1, 1));
    EXPECT_TRUE(vacio.salidas.filas.isEmpty());
    EXPECT_TRUE(vacio.entradas.filas.isEmpty());
}

TEST_F(Movimientos, SoloLosAnosDelPeriodo_UnoIlegibleLoNombra) {
    const QString art = QStringLiteral("Bomba");
    documento("Alb", 1, "2024-05-01", art, "1", "10");
    documento("Alb", 2, "2026-05-01", art, "1", "10");
    // 2025 is no database: a period of 2026 never reads it (nor do the
    // invoice links, there being no invoice)...
    ASSERT_TRUE(QFile::remove(prueba::ruta("2025.mdb")));
    entorno::escribe(QStringLiteral("2025.mdb"), QByteArray(4096, 'x'));
    EXPECT_EQ(calcula(art, QDate(2026, 1, 1), QDate(2026, 12, 31)).salidas.filas.size(), 1);
    // ...one that touches it stops, naming it, and shows nothing.
    const existencias::movimientos::Resultado r = existencias::movimientos::calcula(art, QDate(2024, 1, 1), QDate(2026, 12, 31));
    EXPECT_FALSE(r.resultado);
    EXPECT_TRUE(r.resultado.texto.contains(QStringLiteral("2025.mdb"))) << r.resultado.texto.toStdString();
    EXPECT_TRUE(r.salidas.filas.isEmpty());
    // A year without a file is passed over.
    ASSERT_TRUE(QFile::remove(prueba::ruta("2025.mdb")));
    EXPECT_EQ(calcula(art, QDate(2024, 1, 1), QDate(2026, 12, 31)).salidas.filas.size(), 2);
}

TEST_F(Movimientos, FechasPorDefecto) {
    EXPECT_EQ(existencias::movimientos::fechaInicial(QStringLiteral("31/02/2016")), QStringLiteral("01/05/2026"));
    EXPECT_EQ(existencias::movimientos::fechaFinal(QStringLiteral("31/02/2016")), QStringLiteral("10/05/2026"));
    EXPECT_EQ(existencias::movimientos::fechaFinal(QStringLiteral("")), QStringLiteral("10/05/2026"));
    EXPECT_EQ(existencias::movimientos::fechaInicial(QStringLiteral("15/12/2016")), QStringLiteral("15/12/2016"));
}

}  // namespace
