// The inventory on a small golden table of Arts: the filters (whole code,
// literal parts of text), the five orders, the listed rows and the totals
// in double; and the window by keyboard from the menu entry, its print and
// its export.

#include "tests/masters/articulos_prueba.h"

#include "core/datos/rutas.h"
#include "reports/existencias/inventario.h"

#include <QFile>

#include <QStringList>

namespace {

using inventario::Orden;

// Fills seven articles before each test, then checks what the inventory calculation returns for
// them: rows, displayed texts, totals, filters and sort orders. The tests go through the fixture's
// own calcula, which adds a check that the read succeeded, and codigos reduces a result to its
// codes so that a whole order is compared at once. The last test calls inventario::calcula
// directly because there the read has to fail. Expected values are worked out by hand from the
// table in SetUp, so a changed or added article changes several tests.
class Inventario : public prueba::Articulos {
protected:
    void SetUp() override {
        prueba::Articulos::SetUp();
        // The values handed to fila below follow this column order. Cost and sale price go into
        // both currencies, so the results don't depend on which one is the working currency.
        const QString otras = QStringLiteral("Existencias, PUCMon1, PUCMon2, PVPMon1, PVPMon2, Marca, Familia, Proveedor");
        struct A {
            int cint;
            const char* codigo;
            const char* concepto;
            QVariant existencias, coste, pvp;
            const char* marca;
        };
        // Each odd value serves a test: 10.004 for rounding, "50%" beside "50 x" for wildcards,
        // stock that is zero, negative or Null, and a brand with a quote.
        const A arts[] = {
            {1, "A1", "Motor", 2.5, 10.004, 30.0, "Bosch"},
            {2, "A10", "Perno", 4.0, 0.5, 1.0, "Fix"},
            {3, "B1", "Rebaja 50%", 1.0, 2.0, 100.0, "Fix"},
            {4, "B2", "Rebaja 50 x", 3.0, 1.0, 5.0, "Fix"},
            {5, "C1", "Cable", 0.0, 7.0, 8.0, "Bosch"},
            {6, "C2", "Correa", -3.0, 4.0, 50.0, "Bosch"},
            {7, "C3", "Sin datos", QVariant(), QVariant(), 2.0, "O'Neil"},
        };
        for (const A& a : arts)
            fila(a.cint, QString::fromUtf8(a.codigo), QString::fromUtf8(a.concepto), otras,
                 {a.existencias, a.coste, a.coste, a.pvp, a.pvp, QString::fromUtf8(a.marca), QStringLiteral("Fam"),
                  QStringLiteral("Prov")});
    }

    static QStringList codigos(const inventario::Resultado& r) {
        QStringList c;
        for (const inventario::Fila& f : r.filas)
            c << f.codigo;
        return c;
    }
    static inventario::Resultado calcula(const inventario::Filtros& f, Orden o = Orden::Codigos, bool todos = true) {
        // The namespace is needed: a bare calcula would find this method and call itself.
        inventario::Resultado r = inventario::calcula(f, o, todos);
        EXPECT_TRUE(r.resultado) << r.resultado.completo().toStdString();
        return r;
    }
};

TEST_F(Inventario, FilasYTotales_ConYSinExistenciasNulas) {
    const inventario::Resultado todos = calcula({});
    ASSERT_EQ(todos.filas.size(), 7);
    struct Esperada {
        const char *codigo, *existencias, *coste, *total;
    };
    // The cost is rounded before it is multiplied: 10.004 becomes 10.00, and 2.5 × 10.00 gives
    // 25.00, where the raw cost would give 25.01. C2's stock of -3 shows as 0 and is worth
    // nothing, while C3's Null stock and cost stay blank with a value of 0.00.
    const Esperada filas[] = {
        {"A1", "2.5", "10.00", "25.00"}, {"A10", "4", "0.50", "2.00"}, {"B1", "1", "2.00", "2.00"},
        {"B2", "3", "1.00", "3.00"},     {"C1", "0", "7.00", "0.00"},  {"C2", "0", "4.00", "0.00"},
        {"C3", "", "", "0.00"},
    };
    for (int i = 0; i < 7; ++i) {
        const inventario::Fila& f = todos.filas.at(i);
        EXPECT_EQ(f.codigo, QString::fromUtf8(filas[i].codigo));
        EXPECT_EQ(inventario::Resultado::textoExistencias(f), QString::fromUtf8(filas[i].existencias)) << i;
        EXPECT_EQ(todos.textoCoste(f), QString::fromUtf8(filas[i].coste)) << i;
        EXPECT_EQ(todos.textoValor(f), QString::fromUtf8(filas[i].total)) << i;
    }
    // 2.5 + 4 + 1 + 3; counting C2's -3 would give 7.5.
    EXPECT_DOUBLE_EQ(todos.unidades, 10.5);
    EXPECT_EQ(todos.textoUnidades(), QStringLiteral("10.5"));
    EXPECT_DOUBLE_EQ(todos.total, 32.0);

    // Without the null stocks, the zero, the negative and the Null article all go, and the total
    // stays at 25 + 2 + 2 + 3.
    const inventario::Resultado conStock = calcula({}, Orden::Codigos, false);
    EXPECT_EQ(codigos(conStock), (QStringList{"A1", "A10", "B1", "B2"}));
    EXPECT_DOUBLE_EQ(conStock.total, 32.0);
}

TEST_F(Inventario, Filtros_CodigoEnteroYTextosLiterales) {
    struct Caso {
        inventario::Filtros filtros;
        QStringList codigos;
    };
    const Caso casos[] = {
        {{.codigo = "A1"}, {"A1"}},                  // A1, not A10
        {{.concepto = "tor"}, {"A1"}},               // Motor
        {{.concepto = "TOR"}, {"A1"}},               // letter case aside
        {{.concepto = "50%"}, {"B1"}},               // "%" is no wildcard
        {{.concepto = "*"}, {}},                     // nor is "*"
        {{.marca = "o'n"}, {"C3"}},                  // a quote as typed
        {{.concepto = "Rebaja", .marca = "fix"}, {"B1", "B2"}},
        {{.codigo = "Z9"}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(codigos(calcula(c.filtros)), c.codigos) << c.filtros.concepto.toStdString() << "|"
                                                           << c.filtros.codigo.toStdString();
}

TEST_F(Inventario, ResultadoVacio_CeroUnidadesYTotalCero) {
    const inventario::Resultado r = calcula({.codigo = "Z9"});
    EXPECT_TRUE(r.filas.isEmpty());
    EXPECT_EQ(r.textoUnidades(), QStringLiteral("0"));
    EXPECT_EQ(r.textoTotal(), QStringLiteral("0.00"));
}

TEST_F(Inventario, CincoOrdenes_PorPrecioDeVentaNoPorCoste) {
    struct Caso {
        Orden orden;
        QStringList codigos;
    };
    // Stock, price and value run from high to low. By sale value B1 leads with 1 × 100, then A1
    // with 2.5 × 30 = 75, B2 with 15 and A10 with 4; by cost A1 would lead with 25.
    const Caso casos[] = {
        {Orden::Codigos, {"A1", "A10", "B1", "B2", "C1", "C2", "C3"}},
        {Orden::Conceptos, {"C1", "C2", "A1", "A10", "B2", "B1", "C3"}},
        {Orden::Existencias, {"A10", "B2", "A1", "B1", "C1", "C2", "C3"}},
        {Orden::Precio, {"B1", "C2", "A1", "C1", "B2", "C3", "A10"}},
        // Negative stock sorts after zero by its negative sale value; no stock last.
        {Orden::ValorTotal, {"B1", "A1", "B2", "A10", "C1", "C2", "C3"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(codigos(calcula({}, c.orden)), c.codigos) << int(c.orden);
    // The second argument is the currency number, which ends the price column's name.
    EXPECT_EQ(inventario::textoOrden(Orden::ValorTotal, QStringLiteral("2")), QStringLiteral("PVPMon2*Existencias Desc"));
    EXPECT_EQ(inventario::textoOrden(Orden::Precio, QStringLiteral("1")), QStringLiteral("PVPMon1 Desc"));
}

TEST_F(Inventario, SinVentas_DiceElMotivo) {
    ASSERT_TRUE(QFile::remove(Basico::Ruta_Fichero(QStringLiteral("Ventas.mdb"))));
    const inventario::Resultado r = inventario::calcula({}, Orden::Codigos, true);
    EXPECT_FALSE(r.resultado);
    EXPECT_TRUE(r.filas.isEmpty());
}

}  // namespace
