// The mass price update and the re-rounding of stored prices, as plain
// logic: the rule table, the conditions, the decimals of the currency, one
// unit of work, and the till-price source of the login step.

#include "tests/masters/precios_prueba.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "masters/articulos/actualizacion_precios.h"
#include "masters/articulos/articulo.h"
#include "masters/articulos/precios_articulo.h"
#include "masters/articulos/revision_precios.h"
#include "platform/vb/numeros.h"

namespace {

using precios::Regla;

class ActualizacionPrecios : public prueba::Precios {
protected:
    void SetUp() override {
        Precios::SetUp();
        anadePrecios({
            {1, "Ferrotec", "Tornillería", "Norte S.L.", 10, 6},
            {2, "Iberherr", "Tornillería", "Norte S.L.", 20, 12},
            {3, "Ferrotec", "Pintura", "Levante S.A.", 0, 5},
            {4, "O'Neill", "Pintura", "Levante S.A.", 40, 30},
        });
        anadeNivel(1, 2, 3.14159, 3.80133);
    }
    static precios::Resultado aplica(const precios::Actualizacion& a) {
        return precios::aplica(a, precios::DecimalesPrecios::vigentes(Basico::Moneda_Trabajo));
    }
    static precios::Actualizacion todos(Regla regla, const char* porcentaje) {
        precios::Actualizacion a;
        a.regla = regla;
        a.porcentaje = QString::fromUtf8(porcentaje);
        return a;
    }
};

TEST(PorcentajeYFactor, LaTablaDeReglas) {
    struct Caso {
        const char* texto;
        std::optional<double> factor;
    };
    const Caso casos[] = {
        {"10", 1.1},      {"-10", 0.9},   {"12.5", 1.125}, {"12,5", 1.125},
        {"10,5", 1.105},  {" 30 ", 1.3},  {"0", 1.0},      {"-100", 0.0},
        {"", std::nullopt}, {"diez", std::nullopt}, {"  ", std::nullopt},
    };
    for (const Caso& c : casos) {
        const std::optional<double> p = precios::porcentaje(QString::fromUtf8(c.texto));
        const std::optional<double> f = p ? precios::factor(*p) : std::nullopt;
        EXPECT_EQ(f.has_value(), c.factor.has_value()) << c.texto;
        if (f && c.factor)
            EXPECT_DOUBLE_EQ(*f, *c.factor) << c.texto;
    }
    EXPECT_TRUE(precios::factor(1e38).has_value());
    EXPECT_FALSE(precios::factor(1e41).has_value());  // does not fit a Single
}

TEST(ValidaActualizacion, ElPrimerFalloYSuCaja) {
    struct Caso {
        const char* nombre;
        precios::Actualizacion a;
        QString texto;
        precios::Campo foco;
    };
    precios::Actualizacion ninguna;
    ninguna.todos = false;
    ninguna.porcentaje = QStringLiteral("10");
    precios::Actualizacion marca = ninguna;
    marca.porMarca = true;
    precios::Actualizacion familia = ninguna;
    familia.porFamilia = true;
    precios::Actualizacion proveedor = ninguna;
    proveedor.porProveedor = true;
    proveedor.proveedor = QStringLiteral("Norte");
    proveedor.porcentaje.clear();
    precios::Actualizacion bien = proveedor;
    bien.porcentaje = QStringLiteral("10,5");
    const Caso casos[] = {
        {"sin condición", ninguna, precios::kSinCondicion, precios::Campo::Ninguno},
        {"marca vacía", marca, precios::kSinMarca, precios::Campo::Marca},
        {"familia vacía", familia, precios::kSinFamilia, precios::Campo::Familia},
        {"sin porcentaje", proveedor, precios::kPorcentajeIncorrecto, precios::Campo::Porcentaje},
    };
    for (const Caso& c : casos) {
        const std::optional<precios::Fallo> f = precios::valida(c.a);
        ASSERT_TRUE(f.has_value()) << c.nombre;
        EXPECT_EQ(f->texto, c.texto) << c.nombre;
        EXPECT_EQ(f->foco, c.foco) << c.nombre;
    }
    EXPECT_FALSE(precios::valida(bien).has_value());
}

TEST_F(ActualizacionPrecios, DiezPorCientoALaMarca_SoloSusPreciosDeVenta) {
    precios::Actualizacion a = todos(Regla::PVP, "10");
    a.todos = false;
    a.porMarca = true;
    a.marca = QStringLiteral("ferrotec");  // compared as Jet does, case aside
    const precios::Resultado r = aplica(a);
    ASSERT_TRUE(r.resultado.ok) << r.resultado.completo().toStdString();
    EXPECT_EQ(r.cambiados, 1);  // article 3 has a sale price of 0
    EXPECT_EQ(precios(), (QStringList{"1:11/11/6/6/6/6/11", "2:20/20/12/12/12/12/99", "3:0/0/5/5/5/5/99",
                                      "4:40/40/30/30/30/30/99"}));
    EXPECT_EQ(niveles(), QStringList{"3.14/3.8"});  // rounded, never multiplied
}

TEST_F(ActualizacionPrecios, LasCuatroReglas) {
    struct Caso {
        Regla regla;
        const char* porcentaje;
        QString articulo1;
    };
    const Caso casos[] = {
        {Regla::PVP, "-10", "1:9/9/6/6/6/6/9"},
        {Regla::Compra, "10,5", "1:10/10/6.63/6.63/6.63/6.63/9"},
        {Regla::PVPCompra, "50", "1:15/15/9/9/9/9/15"},
        {Regla::Margen, "30", "1:7.8/7.8/6/6/6/6/7.8"},
        {Regla::Compra, "-100", "1:10/10/0/0/0/0/7.8"},
    };
    for (const Caso& c : casos) {
        {
            db::Base v = ventas();
            ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET PVPMon1 = 10, PVPMon2 = 10, PUCMon1 = 6, PUCMon2 = 6, "
                                                 "PUCMon1Iva = 6, PUCMon2Iva = 6 WHERE CInt = 1")));
        }
        const precios::Resultado r = aplica(todos(c.regla, c.porcentaje));
        ASSERT_TRUE(r.resultado.ok) << c.porcentaje;
        EXPECT_EQ(precios().first(), c.articulo1) << c.porcentaje;
    }
}

TEST_F(ActualizacionPrecios, SinPrecioSoloBajoElMargen_YNadaCambiadoSeDice) {
    // Ticked, then greyed by another rule: it no longer restricts.
    precios::Actualizacion a = todos(Regla::PVP, "10");
    a.soloSinPrecio = true;
    precios::Resultado r = aplica(a);
    ASSERT_TRUE(r.resultado.ok);
    EXPECT_EQ(r.cambiados, 3);
    // Under the margin rule only the article without a sale price changes.
    a.regla = Regla::Margen;
    a.porcentaje = QStringLiteral("20");
    r = aplica(a);
    ASSERT_TRUE(r.resultado.ok);
    EXPECT_EQ(r.cambiados, 1);
    EXPECT_EQ(precios().at(2), QStringLiteral("3:6/6/5/5/5/5/6"));
    // Again: nothing is left without a price, nothing changes.
    r = aplica(a);
    ASSERT_TRUE(r.resultado.ok);
    EXPECT_EQ(r.cambiados, 0);
}

TEST_F(ActualizacionPrecios, MarcaConApostrofoYCondicionesJuntas) {
    precios::Actualizacion a = todos(Regla::PVP, "100");
    a.todos = false;
    a.porMarca = true;
    a.marca = QStringLiteral("O'Neill");
    a.porFamilia = true;
    a.familia = QStringLiteral("Pintura");
    a.porProveedor = true;
    a.proveedor = QStringLiteral("Levante S.A.");
    const precios::Resultado r = aplica(a);
    ASSERT_TRUE(r.resultado.ok);
    EXPECT_EQ(r.cambiados, 1);
    EXPECT_EQ(precios().at(3), QStringLiteral("4:80/80/30/30/30/30/80"));
}

TEST_F(ActualizacionPrecios, LosPreciosDeTicketSiguenALosDeVentaEnLaMismaUnidad) {
    {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET iva = 21 WHERE CInt IN (1, 2)")));
    }
    struct Caso {
        Regla regla;
        const char* porcentaje;
        QString tickets;  // "PVPTickets1/PVPTickets2" of articles 1 and 2
    };
    const Caso casos[] = {
        {Regla::PVP, "10", "13.31/13.31 26.62/26.62"},       // 11 and 22 plus 21 %
        {Regla::Compra, "10", "13.31/13.31 26.62/26.62"},    // sale prices untouched
        {Regla::Margen, "50", "10.89/10.89 21.78/21.78"},    // 9 and 18 plus 21 %
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porcentaje);
        {
            db::Base v = ventas();
            ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET PVPMon1 = 10 * CInt, PVPMon2 = 10 * CInt, "
                                                 "PUCMon1 = 6 * CInt, PUCMon2 = 6 * CInt WHERE CInt IN (1, 2)")));
        }
        precios::Actualizacion a = todos(c.regla, c.porcentaje);
        a.todos = false;
        a.porProveedor = true;
        a.proveedor = QStringLiteral("Norte S.L.");
        ASSERT_TRUE(aplica(a).resultado.ok);
        db::Base v = ventas();
        EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT PVPTickets1 || '/' || PVPTickets2 FROM Arts "
                                                  "WHERE CInt IN (1, 2) ORDER BY CInt"))
                      .join(u' '),
                  c.tickets);
        EXPECT_EQ(v.consultaValor(QStringLiteral("SELECT PVPTickets1 FROM Arts WHERE CInt = 4")).toDouble(), 99)
            << "another supplier's till price stays";
    }
}

TEST_F(ActualizacionPrecios, RedondeoConLosDecimalesDeLaMoneda) {
    escribeMonedas(3);
    {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET PUCMon1 = 3.14159, PUCMon1Iva = 3.14159, "
                                             "PVPMon2 = NULL WHERE CInt = 2")));
    }
    precios::Actualizacion a = todos(Regla::PVP, "0,05");
    a.todos = false;
    a.porMarca = true;
    a.marca = QStringLiteral("Ferrotec");
    ASSERT_TRUE(aplica(a).resultado.ok);
    // Another brand's prices are rounded too, with the third decimal kept;
    // the purchase price with taxes is not; Null stays Null. The till price
    // follows the sale price that changed (no tax rate on file: the same).
    EXPECT_EQ(precios().at(1), QStringLiteral("2:20/-/3.142/12/3.14159/12/99"));
    EXPECT_EQ(precios().at(0), QStringLiteral("1:10.005/10.005/6/6/6/6/10.005"));
    EXPECT_EQ(niveles(), QStringList{"3.142/3.801"});
}

// The re-rounding takes each level, purchase and sale price as a Single
// and writes it with the Single's own digits, as every till price: halves
// a Single reaches only on its 7 digits, negative halves, and large prices
// whose cents a Single cannot hold, with 0 to 3 decimals. The purchase
// prices with taxes are left as they are.
TEST_F(ActualizacionPrecios, RedondeoDeUnSingleConSusDigitos) {
    struct Caso {
        double guardado;
        int decimales;
        const char* redondeado;
    };
    const Caso casos[] = {
        {1.0049999, 2, "1.01"},    {-1.0049999, 2, "-1.01"},     {123456.785, 2, "123456.8"},
        {-123456.785, 2, "-123456.8"}, {8552889.76, 2, "8552890"}, {1.00049999, 3, "1.001"},
        {0.34999999, 1, "0.4"},    {2.4999999, 0, "3"},          {-2.4999999, 0, "-3"},
        {16777217, 0, "16777220"}, {3.14159, 2, "3.14"},         {2.675, 2, "2.68"},
        {200000.1, 2, "200000.1"}, {0.125, 2, "0.13"},           {10.005, 3, "10.005"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.guardado << " " << c.decimales);
        escribeMonedas(c.decimales);
        {
            db::Base v = ventas();
            ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET PVPMon1 = ?, PVPMon2 = ?, PUCMon1 = ?, "
                                                 "PUCMon2 = ?, PUCMon1Iva = ? WHERE CInt = 1"),
                                  {c.guardado, c.guardado, c.guardado, c.guardado, c.guardado}));
            db::Base n = prueba::abre(QStringLiteral("NivelesP.mdb"));
            ASSERT_TRUE(n.ejecuta(QStringLiteral("UPDATE NivelesP SET PBase = ?, PBaseImp = ?"), {c.guardado, c.guardado}));
        }
        ASSERT_TRUE(aplica(todos(Regla::PVP, "0")).resultado.ok);
        const double r = vb::Val(QString::fromLatin1(c.redondeado));
        db::Base v = ventas();
        const db::Filas f = v.consulta(
            QStringLiteral("SELECT PVPMon1, PVPMon2, PUCMon1, PUCMon2, PUCMon1Iva FROM Arts WHERE CInt = 1"));
        ASSERT_EQ(f.size(), 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f.first().valor(i).toDouble(), r) << i;
        EXPECT_EQ(f.first().valor(4).toDouble(), c.guardado) << "PUCMon1Iva";
        db::Base n = prueba::abre(QStringLiteral("NivelesP.mdb"));
        const db::Filas nv = n.consulta(QStringLiteral("SELECT PBase, PBaseImp FROM NivelesP"));
        ASSERT_EQ(nv.size(), 1);
        EXPECT_EQ(nv.first().valor(0).toDouble(), r) << "PBase";
        EXPECT_EQ(nv.first().valor(1).toDouble(), r) << "PBaseImp";
    }
}

TEST_F(ActualizacionPrecios, OtroPuestoConLaBase_NadaCambia) {
    const QStringList antes = precios();
    db::Base otro = ventas();
    otro.fijaEspera(0);
    ASSERT_TRUE(otro.ejecuta(QStringLiteral("BEGIN IMMEDIATE")));
    db::Base::fijaEsperaPorDefecto(50);
    const precios::Resultado r = aplica(todos(Regla::PVP, "10"));
    db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
    EXPECT_FALSE(r.resultado.ok);
    EXPECT_EQ(r.cambiados, 0);
    ASSERT_TRUE(otro.ejecuta(QStringLiteral("ROLLBACK")));
    EXPECT_EQ(precios(), antes);
    EXPECT_EQ(niveles(), QStringList{"3.14159/3.80133"});
}

TEST_F(ActualizacionPrecios, FactorDemasiadoGrande_NoSeEjecuta) {
    const QStringList antes = precios();
    const precios::Resultado r = aplica(todos(Regla::PVP, "1000000000000000000000000000000000000000000"));
    EXPECT_FALSE(r.resultado.ok);
    EXPECT_EQ(r.resultado.texto, precios::kFactorExcesivo);
    EXPECT_EQ(precios(), antes);
}

// One article gets one till price whichever path writes it: the card (the
// box it shows and what its save stores), the login's fill, and Vertula and
// the mass update (preciosTicket::precioTicket). The cases are those where
// a Single written with its own 7 digits and its binary value written with
// 15 round apart (halves that a Single holds just below the half, negative
// halves, large prices whose cents a Single cannot hold, every count of
// decimals), and a few where they always agreed.
class PrecioDeTicket : public prueba::Precios {};

TEST_F(PrecioDeTicket, UnSoloPrecioPorCualquierCamino) {
    struct Caso {
        double venta;
        float iva;
        int decimales;
        const char* ticket;
    };
    const Caso casos[] = {
        {8.5, 21, 2, "10.29"},        {878.5, 21, 2, "1062.99"},
        {2.5, 7, 2, "2.68"},          {-2.5, 7, 2, "-2.68"},        {2.675, 0, 2, "2.68"},
        {1.005, 0, 2, "1.01"},        {-1.005, 0, 2, "-1.01"},      {1234.565, 0, 2, "1234.57"},
        {123456.785, 0, 2, "123456.80"}, {300000.1, 0, 2, "300000.10"}, {-300000.1, 0, 2, "-300000.10"},
        {1.0005, 0, 3, "1.001"},      {0.35, 0, 1, "0.4"},          {16777217, 0, 0, "16777220"},
        {10, 21, 2, "12.10"},         {0.125, 0, 2, "0.13"},        {99999.995, 0, 2, "99999.99"},
        {162.5, 21, 0, "197"},        {8552889.76, 0, 2, "8552890.00"}, {0, 21, 2, "0.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.venta << " " << c.iva << "% " << c.decimales);
        escribeMonedas(c.decimales);
        const double ticket = vb::Val(QString::fromLatin1(c.ticket));
        EXPECT_EQ(preciosTicket::precioTicket(c.venta, c.iva, c.decimales), ticket) << "Vertula, mass update";
        EXPECT_EQ(maestros::precioTicket(c.venta, {c.iva, 0, c.decimales}), ticket) << "login's fill";
        const QString caja = precios::pvpConImpuestos(QString::number(c.venta, 'g', 15), c.iva);
        EXPECT_EQ(caja, QString::fromLatin1(c.ticket)) << "card's box";
        articulos::Articulo a;
        a.codigo = QStringLiteral("T%1").arg(&c - casos);
        a.concepto = a.codigo;
        a.pvp1 = a.pvp2 = c.venta;
        a.ticket1 = a.ticket2 = precios::valor(caja);
        ASSERT_TRUE(articulos::guarda(a, 1));
        db::Base v = ventas();
        EXPECT_EQ(v.consultaValor(QStringLiteral("SELECT PVPTickets1 FROM Arts WHERE CInt = ?"), {a.cint}).toDouble(),
                  ticket)
            << "card's save";
    }
}

// Vertula and the mass update round each till price with the decimals of
// its own currency.
TEST_F(PrecioDeTicket, CadaMonedaConSusDecimales) {
    anadePrecios({{1, "", "", "", 2.675, 0}, {2, "", "", "", 1.0005, 0}});
    db::Base v = ventas();
    ASSERT_TRUE(preciosTicket::ponPreciosTicket(v, {1, 2}, {2, 3}));
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT PVPTickets1 || '/' || PVPTickets2 FROM Arts ORDER BY CInt")),
              (QStringList{"2.68/2.675", "1.0/1.001"}));
}

class FuentePrecioTicket : public prueba::Precios {};

TEST_F(FuentePrecioTicket, ImpuestosDeOrviYDecimalesDeLaMonedaDeTrabajo) {
    EXPECT_FALSE(maestros::reglaPrecioTicketVigente().has_value());  // taxes not known yet
    ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(QStringLiteral("orvi.ini")),
                                       QStringLiteral("IVA\r\n21\r\nRE\r\n5,2\r\n0\r\n")));
    escribeMonedas(3);
    Basico::Tipos_Impuestos[1] = 21;
    Basico::Tipos_Impuestos[2] = 5.2;
    const std::optional<maestros::ReglaPrecioTicket> r = maestros::reglaPrecioTicketVigente();
    ASSERT_TRUE(r.has_value());
    EXPECT_FLOAT_EQ(r->tipo1, 21);
    EXPECT_FLOAT_EQ(r->tipo2, 5.2f);
    EXPECT_EQ(r->decimales, 3);
    // The login step with the registered source fills the till prices.
    {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, PVPMon1, PVPMon2) VALUES (7, 10, 10)")));
    }
    maestros::registraActualizaciones();
    Basico::registraPasoImpuestos();
    Basico::Tipos_Impuestos = {};
    esquema::ejecutaPaso(esquema::kPasoLeeImpuestos);
    esquema::ejecutaPaso(esquema::kPasoPreciosTicket);
    db::Base v = ventas();
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT PVPTickets1 FROM Arts WHERE CInt = 7")), QStringList{"12.62"});
    maestros::fijaFuentePrecioTicket({});
}

}  // namespace
