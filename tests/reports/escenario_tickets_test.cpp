// The statistics and rankings of a shop whose folder the first start made,
// after two till sales in the ticket window (stored, as the window stores
// a ticket, with their amounts tax included and no rate of their own): every
// figure titled as a base takes a ticket line net of the first tax, every
// figure with taxes takes it as it is.

#include "tests/documents/tienda_prueba.h"

#include "masters/clientes/clientes.h"
#include "reports/estadisticas/estadisticas_documentos.h"
#include "reports/estadisticas/rentabilidad.h"

namespace {

const estadisticas::Periodo kMayo{QDate(2026, 5, 1), QDate(2026, 5, 10)};

class EscenarioTickets : public prueba::Tienda {
protected:
    void SetUp() override {
        Tienda::SetUp();
        articulo(QStringLiteral("TOS1"), QStringLiteral("Tostadora"), 56.25, 68.06, 40);
        articulo(QStringLiteral("PIL1"), QStringLiteral("Pilas"), 2.5, 3.03, 1);
        // The tickets' own client on file, as its card saves it.
        clientes::Cliente c;
        c.Codigo = QStringLiteral("1");
        c.Nombre = QStringLiteral("VENTAS CONTADO");
        ASSERT_TRUE(clientes::guarda(c, QString()).ok());
        vendeTicket({{"TOS1", "1"}, {"PIL1", "2"}}, QStringLiteral("80"), false);
        vendeTicket({{"TOS1", "1"}}, QStringLiteral("70"), false);
    }
    static QString formato(double v) { return monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, v); }
    // "concept|units|amount" of each entry, then the articles' total.
    static QStringList lista(const estadisticas::Documentos& d) {
        EXPECT_TRUE(d.resultado) << d.resultado.completo().toStdString();
        QStringList r;
        for (const estadisticas::Articulo& a : d.acumulados.articulos())
            r << a.concepto + u'|' + QString::number(a.unidades) + u'|' + formato(a.importe(Basico::Moneda_Trabajo));
        r << estadisticas::totales(d.acumulados, Basico::Moneda_Trabajo).textoArticulos();
        return r;
    }
};

TEST_F(EscenarioTickets, LosArticulosVendidosSumanLaBaseDeLosTickets) {
    // 68.06 / 1.21 = 56.25 twice; 6.06 / 1.21 = 5.01; 142.18 / 1.21 = 117.50.
    estadisticas::FiltrosVentas f;
    f.periodo = kMayo;
    EXPECT_EQ(lista(estadisticas::articulosVendidos(f)),
              (QStringList{"Tostadora|2|112.50", "Pilas|2|5.01", "117.50"}));
}

TEST_F(EscenarioTickets, LaEstadisticaDeTicketsSumaSuBase) {
    estadisticas::PeticionDocumentos p;
    p.tipo = QStringLiteral("Ticket");
    p.periodo = kMayo;
    EXPECT_EQ(lista(estadisticas::documentos(p)), (QStringList{"Tostadora|2|112.50", "Pilas|2|5.01", "117.50"}));
}

TEST_F(EscenarioTickets, ElVolumenDeVentasConBaseLaTomaSinImpuesto) {
    estadisticas::FiltrosVolumen f;
    f.periodo = kMayo;
    const struct {
        bool base;
        const char* total;
    } casos[] = {{false, "142.18"}, {true, "117.50"}};  // (74.12 + 68.06) / 1.21
    for (const auto& c : casos) {
        f.base = c.base;
        const estadisticas::Volumen v = estadisticas::volumen(f);
        ASSERT_TRUE(v.resultado) << v.resultado.completo().toStdString();
        ASSERT_EQ(v.filas.size(), 1) << c.base;
        EXPECT_EQ(v.filas.first().texto, QString::fromLatin1(c.total)) << c.base;
        EXPECT_EQ(v.textoTotal(), QString::fromLatin1(c.total)) << c.base;
    }
}

TEST_F(EscenarioTickets, LaRentabilidadConBaseLaTomaSinImpuesto) {
    // Costs 40 + 2 × 1 + 40 = 82 without tax, 99.22 with it.
    estadisticas::FiltrosRenta f;
    f.periodo = kMayo;
    const struct {
        bool base;
        double venta, coste;
    } casos[] = {{false, 142.18, 99.22}, {true, 142.18 / 1.21, 82}};
    for (const auto& c : casos) {
        f.base = c.base;
        const estadisticas::Rentabilidad r = estadisticas::rentabilidad(f);
        ASSERT_TRUE(r.resultado) << r.resultado.completo().toStdString();
        double venta = 0, coste = 0;
        for (const estadisticas::FilaRenta& x : r.filas) {
            venta += x.importe;
            coste += x.coste;
        }
        EXPECT_NEAR(venta, c.venta, 0.005) << c.base;
        EXPECT_NEAR(coste, c.coste, 0.005) << c.base;
    }
}

}  // namespace
