// The document kinds, the document value type and the document window's
// arithmetic: line totals, prices worked back, prices without taxes, the
// price of an article per kind, currency and level, the stock label, the
// totals, the grid widths and the bottom panel's places.

#include "documents/documento/calculos_documento.h"
#include "documents/documento/disposicion_documento.h"
#include "documents/ventana/estado_universal.h"
#include "masters/comun/monedas.h"
#include "platform/vb/numeros.h"
#include "tests/documents/diseno_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace documentos;

// Fixture for the tests of the document's arithmetic. The functions under test get a currency code
// and look up its decimals themselves, so the results depend on saved currency settings as well as
// on arguments. Each test therefore starts and ends with Basico's shared state reset and the
// remembered currency settings dropped; otherwise decimals saved by one test would change the
// texts expected by the next.
class Documento : public prueba::Disenos {
protected:
    // The base set-up runs first, and the resets after it, so nothing it leaves in the shared
    // state reaches the test.
    void SetUp() override {
        prueba::Disenos::SetUp();
        Basico::reiniciaEstado();
        monedas::olvida();
    }
    // Mirror of SetUp: the shared state is dropped while the base fixture is still up, and the
    // base goes last.
    void TearDown() override {
        Basico::reiniciaEstado();
        monedas::olvida();
        prueba::Disenos::TearDown();
    }
    // Article-price and totals decimals of both currencies.
    static void decimales(int articulo1, int articulo2, int totales1, int totales2) {
        // Saves settings that differ from the defaults only where a test needs it: both currencies
        // are called Euro and exchange at 1, so just the decimals can alter a result.
        monedas::AjustesMonedas m;
        m.nombre1 = m.nombre2 = QStringLiteral("Euro");
        m.trabajo = QStringLiteral("1");
        m.cambio = 1;
        m.decimalesArticulo1 = articulo1;
        m.decimalesArticulo2 = articulo2;
        m.decimalesTotales1 = totales1;
        m.decimalesTotales2 = totales2;
        // A failed ASSERT leaves this helper only; the calling test goes on and its own
        // expectations then fail. The settings are forgotten after the save so that the next
        // calculation reads the new decimals.
        ASSERT_TRUE(m.guarda());
        monedas::olvida();
    }
};

// The table lists the kinds in the order of kTipos and is compared with it index by index, so a
// new or moved kind has to be entered here at the same place.
TEST_F(Documento, LosOchoTiposConSuTituloLadoSignoYFichero) {
    struct Caso {
        const char* codigo;
        const char* titulo;
        bool compra;
        // Three values occur: 0 for quotes and orders, 1 for the other sales kinds and -1 for
        // purchase delivery notes and invoices. An order is thus on the purchase side and still
        // has 0, so the sign cannot be worked out from the side.
        int signo;
    };
    const Caso casos[] = {
        {"Pres", "Presupuestos", false, 0},          {"Reps", "Reparaciones", false, 1},
        {"Alb", "Albaranes", false, 1},              {"Ticket", "Tickets", false, 1},
        {"Fact", "Facturas", false, 1},              {"Ped", "Pedidos", true, 0},
        {"ACompra", "Albaranes de Compra", true, -1}, {"Compras", "Facturas de Compra", true, -1},
    };
    // Fatal on purpose: the loop indexes kTipos with the positions of this table and would run
    // past its end if the sizes differed.
    ASSERT_EQ(std::size(casos), std::size(kTipos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.codigo);
        const Tipo t = kTipos[i];
        EXPECT_EQ(codigo(t), QLatin1String(c.codigo));
        // Code to kind and kind to code must be inverse of each other, which the two checks
        // together prove for every kind.
        EXPECT_EQ(tipoDeCodigo(QLatin1String(c.codigo)), t);
        EXPECT_EQ(titulo(t), QString::fromUtf8(c.titulo));
        EXPECT_EQ(Devuelve_Titulo_Documento(QLatin1String(c.codigo)), QString::fromUtf8(c.titulo));
        EXPECT_EQ(EsCompra(QLatin1String(c.codigo)), c.compra);
        EXPECT_EQ(lado(t), c.compra ? Lado::Compra : Lado::Venta);
        EXPECT_EQ(signoMenus(t), c.signo);
        EXPECT_EQ(ficheroDiseno(t), QStringLiteral("ConfImp") + QLatin1String(c.codigo) + QStringLiteral(".ini"));
        EXPECT_FALSE(diseno::tituloImpreso(ficheroDiseno(t)).isEmpty()) << "its layout's printed name";
    }
    // Any other text: no kind, no title, the purchase side.
    for (const char* otro : {"", "fact", "Recibo"}) {
        SCOPED_TRACE(otro);
        // The code is matched with its capitals, so "fact" is not "Fact". The answer is an
        // optional without a value, not a default kind.
        EXPECT_FALSE(tipoDeCodigo(QLatin1String(otro)));
        EXPECT_EQ(Devuelve_Titulo_Documento(QLatin1String(otro)), QString());
        // EsCompra answers true for a text that is no kind at all, so a true answer alone does not
        // prove that the code belongs to a purchase kind.
        EXPECT_TRUE(EsCompra(QLatin1String(otro)));
    }
}

TEST_F(Documento, ElEstadoDeLaVentanaAbreYVaciaElDocumento) {
    EstadoUniversal e;
    // Starts the window for one kind and year: no document is open, which is written as -1, and
    // the corrector is -1 both in the window and in the document it holds.
    e.preparaMenu(Tipo::Compras, 2026);
    EXPECT_EQ(e.ID_Actual, -1);
    EXPECT_EQ(e.Nombre_Form, QString("Compras"));
    EXPECT_EQ(e.Corrector, -1);
    EXPECT_EQ(e.documento.Corrector, -1);
    EXPECT_EQ(e.documento.ano, 2026);

    // A reference into the window's state, so the clearing calls made on e show through d. The
    // type is qualified because the fixture's own name hides documentos::Documento inside these
    // tests.
    documentos::Documento& d = e.documento;
    d.serie = QStringLiteral("B");
    d.porcIva = 21;
    // Filled by position: the third text is the street and the fifth the second telephone, the two
    // fields followed below besides the name.
    d.tercero = {"Ana", "1X", "Mayor 1", "900", "901", "600", "Lugo", "Lugo", "27001"};
    d.lineas = {{"A", "Uno", "1", "2.00", "", "2.00", "", true}};
    d.reparacion.NSerie = QStringLiteral("SN1");
    d.reparacion.RMA = QStringLiteral("7");
    d.reparacion.Tecnico = QStringLiteral("Luis");
    d.NivelPrec = 3;
    d.boImpreso = true;
    e.Cliente_Entrada = QStringLiteral("Ana");

    // Before every display: the party's address, the lines and the
    // appliance; its telephones, the RMA and the rest stay.
    e.Nuevo_Documento();
    EXPECT_EQ(d.tercero.Nombre, QString());
    EXPECT_EQ(d.tercero.Calle, QString());
    EXPECT_EQ(d.tercero.Tfno2, QString("901"));
    EXPECT_TRUE(d.lineas.isEmpty());
    EXPECT_EQ(d.reparacion.NSerie, QString());
    EXPECT_EQ(d.reparacion.RMA, QString("7"));
    EXPECT_EQ(d.NivelPrec, 3);

    // Set before the call, because vaciaParaNuevo takes the technician from the current user;
    // "Luis" must give way to "Marta".
    Basico::Usuario_Actual = QStringLiteral("Marta");
    // The fuller clearing, for a new document. It also empties what Nuevo_Documento leaves alone:
    // telephones, RMA, printed flag and entered client. The price level goes back to 1, not 0.
    e.vaciaParaNuevo();
    EXPECT_EQ(d.tercero.Tfno2, QString());
    EXPECT_EQ(d.reparacion.RMA, QString());
    EXPECT_EQ(d.reparacion.Tecnico, QString("Marta"));
    EXPECT_EQ(d.NivelPrec, 1);
    EXPECT_FALSE(d.boImpreso);
    EXPECT_EQ(e.Cliente_Entrada, QString());
    // Kind, series and tax rate belong to the window's session and not to one document, so they
    // survive both clearings.
    EXPECT_EQ(d.tipo, Tipo::Compras);
    EXPECT_EQ(d.serie, QString("B"));
    EXPECT_DOUBLE_EQ(d.porcIva, 21);
}

TEST_F(Documento, ManoDeObraYCalendarioPasanABasicoYVuelven) {
    documentos::Documento d;
    // In the first row 1.5 × 20 = 30, less 10 %, gives 27. The total travels as stored text-free
    // data, so the round trip has to bring back 27 itself.
    d.manoObra = {{"Revisión", "Ana", 1.5, 20, 10, 27}, {"Montaje", "Luis", 1, 30, 0, 30}};
    d.calendario.vencimientos = {{"01/02/2026", 60}, {"01/03/2026", 40}};
    d.calendario.cobros = {{"15/01/2026", "Caja", 25.5}};
    // Copies the labour rows and the payment calendar into Basico's shared arrays, each with its
    // own count.
    d.publicaEnBasico();
    EXPECT_EQ(Basico::Num_Lineas_Obra, 2);
    // The shared arrays are read from 1, while the document's lists start at 0: the second labour
    // row is Lineas_Obra[2], and the first due amount Importes_Venc[1].
    EXPECT_EQ(Basico::Lineas_Obra[2].Nombre, QString("Montaje"));
    EXPECT_EQ(Basico::Num_Venc, 2);
    EXPECT_DOUBLE_EQ(Basico::Importes_Venc[1], 60);
    EXPECT_EQ(Basico::Num_Cobros, 1);
    EXPECT_EQ(Basico::Bancos_Cobro[1], QString("Caja"));

    // A fresh document, so whatever it holds after the call can only have come from the shared
    // state.
    documentos::Documento vuelta;
    vuelta.recogeDeBasico();
    ASSERT_EQ(vuelta.manoObra.size(), 2);
    EXPECT_DOUBLE_EQ(vuelta.manoObra[0].Total, 27);
    EXPECT_EQ(vuelta.calendario, d.calendario);

    // A count beyond its arrays reads only what they hold.
    Basico::Num_Cobros = 5;
    // Collecting replaces the lists: this is the second call on the same document, and there is
    // still one collection and not two.
    vuelta.recogeDeBasico();
    EXPECT_EQ(vuelta.calendario.cobros.size(), 1);
    documentos::Documento vacio;
    // Publishing an empty document sets the three counts to 0, so the rows of the document
    // published before are no longer counted.
    vacio.publicaEnBasico();
    EXPECT_EQ(Basico::Num_Lineas_Obra, 0);
    EXPECT_EQ(Basico::Num_Venc, 0);
    EXPECT_EQ(Basico::Num_Cobros, 0);
}

TEST_F(Documento, TotalDeLineaYPrecioDesdeElTotal) {
    const QString m = QStringLiteral("1");
    struct Caso {
        const char *uds, *precio, *dto, *total;
    };
    // Total = units × price, less the discount percentage: 2 × 10 = 20, less 10 %, is 18.00. A
    // decimal comma is read like a point, text that is no number counts as 0, and negative units
    // give a negative total.
    for (const Caso& c : {Caso{"2", "10", "10", "18.00"}, Caso{"2,5", "10", "", "25.00"},
                          Caso{"3", "", "", "0.00"}, Caso{"1", "12,5", "0", "12.50"},
                          Caso{"abc", "x", "", "0.00"}, Caso{"-1", "20", "", "-20.00"}}) {
        SCOPED_TRACE(c.uds);
        EXPECT_EQ(Calcula_Total_Linea(QLatin1String(c.uds), QLatin1String(c.precio), QLatin1String(c.dto), m),
                  QLatin1String(c.total));
    }
    // Empty units: the total box keeps its text.
    EXPECT_FALSE(Calcula_Total_Linea(QString(), QStringLiteral("10"), QString(), m));

    // The reverse way: total / (units × (1 - discount / 100)). 50 / 4 = 12.50, and 25 / (2 × 0.5)
    // = 25.00. No units, zero units or a 100 % discount would make the divisor 0, and the price is
    // then 0.00.
    for (const Caso& c : {Caso{"4", "12.50", "", "50"}, Caso{"0", "0.00", "", "50"}, Caso{"", "0.00", "", "50"},
                          Caso{"2", "0.00", "100", "50"}, Caso{"2", "25.00", "50", "25"},
                          Caso{"4", "0.00", "", "x"}}) {
        SCOPED_TRACE(std::string(c.uds) + "/" + c.dto);
        EXPECT_EQ(Calcula_Precio(QLatin1String(c.total), QLatin1String(c.uds), QLatin1String(c.dto), m),
                  QLatin1String(c.precio));
    }
    // An empty total gives no value at all, unlike the unreadable "x" above, which gives 0.00.
    EXPECT_FALSE(Calcula_Precio(QString(), QStringLiteral("4"), QString(), m));

    // The article-price decimals of the currency given.
    decimales(3, 0, 2, 2);
    // 3 × 0.3333 = 0.9999. Currency 1 now has three article decimals and shows 1.000; currency 2
    // has none and shows 1.
    EXPECT_EQ(Calcula_Total_Linea(QStringLiteral("3"), QStringLiteral("0.3333"), QString(), m), QString("1.000"));
    EXPECT_EQ(Calcula_Total_Linea(QStringLiteral("3"), QStringLiteral("0.3333"), QString(), QStringLiteral("2")),
              QString("1"));
}

TEST_F(Documento, PreciosSinImpuestos) {
    // Each click divides the box's price again.
    EXPECT_EQ(Quita_Impuestos(QStringLiteral("121"), 21, 0), QString("100.00"));
    // The result of the line above goes in again: 100 / 1.21 = 82.644…, shown as 82.64. The
    // function cannot tell whether a price still contains taxes.
    EXPECT_EQ(Quita_Impuestos(QStringLiteral("100.00"), 21, 0), QString("82.64"));
    // Without taxes the value stays, yet the text is still rewritten with the currency's decimals.
    EXPECT_EQ(Quita_Impuestos(QStringLiteral("10"), 0, 0), QString("10.00"));
    EXPECT_EQ(Quita_Impuestos(QStringLiteral("12,10"), 21, 0), QString("10.00"));
    // Impossible division: the box keeps its price.
    EXPECT_FALSE(Quita_Impuestos(QStringLiteral("10"), -50, -50));

    struct Caso {
        double t1, t2;
        const char *precio, *total;
    };
    // Both rates are added before dividing: 12.10 / 1.21 = 10.00, and 12.10 / 1.262 = 9.587…,
    // shown as 9.59. With two units the totals are 20.00 and 19.18.
    for (const Caso& c : {Caso{21, 0, "10.00", "20.00"}, Caso{21, 5.2, "9.59", "19.18"}}) {
        SCOPED_TRACE(c.t2);
        // Built anew in each pass, because Convierte_En_Base changes the lines in place and a
        // second pass over them would divide twice.
        QList<LineaArticulo> l{{"A1", "Plancha", "2", "12.10", "0", "24.20", "", true},
                               {"", "Portes", "", "", "", "", "", false}};
        Convierte_En_Base(l, c.t1, c.t2);
        EXPECT_EQ(l[0].precio, QLatin1String(c.precio));
        EXPECT_EQ(l[0].total, QLatin1String(c.total));
        // A text line gets 0.00 in both.
        EXPECT_EQ(l[1].precio, QString("0.00"));
        EXPECT_EQ(l[1].total, QString("0.00"));
    }
    QList<LineaArticulo> l{{"A1", "Plancha", "2", "12.10", "0", "24.20", "", true}};
    // A rate of -100 makes the divisor 0; the line then keeps its price, as the single box does.
    Convierte_En_Base(l, -100, 0);
    EXPECT_EQ(l[0].precio, QString("12.10"));
}

TEST_F(Documento, PrecioDelArticuloSegunTipoMonedaYNivel) {
    articulos::Articulo a;
    a.pvp1 = 10;
    a.pvp2 = 20;
    a.ticket1 = 12.1;
    a.ticket2 = 24.2;
    a.puc1 = 5.556;
    a.puc2 = 6;
    // Level 3 has one pair of prices for both currencies: 8 for ordinary sales documents and 9.68
    // for tickets.
    a.niveles.insert(3, {8, 9.68});
    // Different decimals per currency, so that the printed text shows which currency's setting was
    // used, even where the amount is the same.
    decimales(3, 2, 2, 2);
    struct Caso {
        Tipo tipo;
        const char* moneda;
        int nivel;
        const char* precio;
    };
    // Sales kinds take pvp, tickets their ticket price and purchase kinds puc, which ignores the
    // level. A level without prices (0, 2 or 4 here) falls back to the base price. Purchase prices
    // have two decimals even in currency 1, where three are set: 5.556 gives 5.56. An empty
    // currency code counts as currency 2.
    const Caso casos[] = {
        {Tipo::Fact, "1", 1, "10.000"},   {Tipo::Fact, "2", 1, "20.00"},    {Tipo::Alb, "1", 3, "8.000"},
        {Tipo::Pres, "2", 3, "8.00"},     {Tipo::Reps, "1", 2, "10.000"},   {Tipo::Ticket, "1", 1, "12.100"},
        {Tipo::Ticket, "2", 1, "24.20"},  {Tipo::Ticket, "2", 3, "9.68"},   {Tipo::Ticket, "2", 4, "24.20"},
        {Tipo::Compras, "1", 3, "5.56"},  {Tipo::ACompra, "2", 1, "6.00"},  {Tipo::Ped, "2", 3, "6.00"},
        {Tipo::Fact, "", 1, "20.00"},     {Tipo::Fact, "1", 0, "10.000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(codigo(c.tipo).toStdString()) + " " + c.moneda + " " + std::to_string(c.nivel));
        EXPECT_EQ(precioArticulo(c.tipo, QLatin1String(c.moneda), a, c.nivel), QLatin1String(c.precio));
    }
    // Null prices are 0.
    const articulos::Articulo vacio;
    EXPECT_EQ(precioArticulo(Tipo::Compras, QStringLiteral("1"), vacio, 1), QString("0.00"));
    EXPECT_EQ(precioArticulo(Tipo::Ticket, QStringLiteral("2"), vacio, 1), QString("0.00"));
    EXPECT_EQ(precioArticulo(Tipo::Fact, QStringLiteral("1"), vacio, 1), QString("0.000"));
}

TEST_F(Documento, EtiquetaDeStock) {
    struct Caso {
        bool control;
        // Optional, because a missing figure differs from 0: no minimum still gives a label.
        std::optional<double> existencias, minimas;
        EtiquetaStock etiqueta;
    };
    // Red needs stock below the minimum, so 5 of 5 is blue. Zero or unknown stock gives an empty
    // label even though the minimum is 5, and so does an article without stock control. Negative
    // stock is shown as it is.
    const Caso casos[] = {
        {true, 3, 5, {"3", ColorStock::Rojo}},      {true, 5, 5, {"5", ColorStock::Azul}},
        {true, 2.5, 0, {"2.5", ColorStock::Azul}},  {true, -3, std::nullopt, {"-3", ColorStock::Azul}},
        {true, 7, -1, {"7", ColorStock::Azul}},     {true, 0, 5, {}},
        {true, std::nullopt, 5, {}},                {false, 3, 5, {}},
    };
    for (const Caso& c : casos) {
        articulos::Articulo a;
        a.controlAlmacen = c.control;
        a.existencias = c.existencias;
        a.minimas = c.minimas;
        SCOPED_TRACE(c.etiqueta.texto.toStdString());
        EXPECT_EQ(etiquetaStock(a), c.etiqueta);
    }
}

TEST_F(Documento, Totales) {
    const QString m = QStringLiteral("1");
    const QList<LineaArticulo> cien{{"A", "Uno", "2", "50.00", "", "100.00", "", true}};
    // 100.00 + 21.00 + 5.20 - 15.00 = 111.20: the tax and the surcharge are added, the retention
    // is taken off, and all three are worked out on the base.
    Totales t = Actualiza_Final(cien, {}, 21, 5.2, 15, m);
    EXPECT_EQ(t.textoUnidades, QString("2"));
    EXPECT_EQ(t.textoBase, QString("100.00"));
    EXPECT_EQ(t.textoIva, QString("21.00"));
    EXPECT_EQ(t.textoRecargo, QString("5.20"));
    EXPECT_EQ(t.textoRetencion, QString("15.00"));
    EXPECT_EQ(t.textoTotal, QString("111.20"));
    EXPECT_DOUBLE_EQ(t.total, 111.2);

    // Empty document.
    t = Actualiza_Final({}, {}, 21, 0, 0, m);
    EXPECT_EQ(t.textoUnidades, QString("0"));
    EXPECT_EQ(t.textoBase, QString("0.00"));
    EXPECT_EQ(t.textoTotal, QString("0.00"));
    EXPECT_EQ(t.textoManoObra, QString("0.00"));

    // Labour alone, a return, a line without units whose typed total counts.
    const QList<Basico::Linea_Obra> obra{{"Revisión", "Ana", 1, 40, 0, 40}};
    const QList<LineaArticulo> varias{{"A", "Uno", "1", "30.00", "", "30.00", "", true},
                                      {"B", "Devolución", "-1", "10.00", "", "-10.00", "", true},
                                      {"", "Portes", "", "", "", "5", "", false}};
    // Base: 30 - 10 + 5 from the lines plus 40 of labour = 65; 10 % on it is 6.50. The units are 1
    // - 1 = 0, since a line without units adds none, although its total counts.
    t = Actualiza_Final(varias, obra, 10, 0, 0, m);
    EXPECT_EQ(t.textoUnidades, QString("0"));
    EXPECT_EQ(t.textoBase, QString("65.00"));
    EXPECT_EQ(t.textoIva, QString("6.50"));
    EXPECT_EQ(t.textoTotal, QString("71.50"));
    // Labour is shown apart, but it is already inside the base and must not be added to the total
    // again.
    EXPECT_EQ(t.textoManoObra, QString("40.00"));

    // The tax amounts enter the total rounded, the base unrounded.
    const QList<LineaArticulo> tercio{{"A", "Uno", "1", "0.333", "", "0.333", "", true}};
    t = Actualiza_Final(tercio, {}, 50, 50, 0, m);
    EXPECT_EQ(t.textoBase, QString("0.33"));
    EXPECT_EQ(t.textoIva, QString("0.17"));
    EXPECT_EQ(t.textoTotal, QString("0.67"));  // 0.333 + 0.17 + 0.17

    // 200 lines of 999999.99 to the cent.
    QList<LineaArticulo> grande(200, {"A", "Caro", "1", "999999.99", "", "999999.99", "", true});
    t = Actualiza_Final(grande, {}, 21, 0, 0, m);
    // The amounts are large enough to expose lost cents: 200 × 999999.99 = 199999998.00, and 21 %
    // of it is 41999999.58.
    EXPECT_EQ(t.textoUnidades, QString("200"));
    EXPECT_EQ(t.textoBase, QString("199999998.00"));
    EXPECT_EQ(t.textoIva, QString("41999999.58"));
    EXPECT_EQ(t.textoTotal, QString("241999997.58"));

    // The totals decimals of the currency given.
    decimales(2, 2, 0, 3);
    // The same document with no totals decimals in currency 1 and three in currency 2.
    t = Actualiza_Final(cien, {}, 21, 0, 0, m);
    EXPECT_EQ(t.textoTotal, QString("121"));
    t = Actualiza_Final(cien, {}, 21, 0, 0, QStringLiteral("2"));
    EXPECT_EQ(t.textoTotal, QString("121.000"));
    // The labour text does not follow the totals decimals: it has two here, where those are three.
    EXPECT_EQ(t.textoManoObra, QString("0.00"));
}

TEST_F(Documento, AnchosDeLaRejillaYLaFilaDeEntrada) {
    AnchosRejilla a;
    // All measures derive from the window's width: 12000 - 180 leaves a grid of 11820, and the
    // concept takes what the fixed parts leave, 5385.
    a.calcula(12000);
    EXPECT_EQ(a.anchoRejilla, 11820);
    EXPECT_EQ(a.anchoConcepto, 11820 - 6435);
    EXPECT_EQ(a.anchoSerie, a.anchoConcepto + 375);
    EXPECT_EQ(a.izquierdaLocalizador, 2100 + a.anchoConcepto);
    // The label is 615 narrower than concept and locator together, which leaves that width for the
    // stock figure before the units box.
    EXPECT_EQ(a.anchoEtiquetaConcepto, a.anchoConcepto + 375 - 615);
    EXPECT_EQ(a.izquierdaStock, 2100 + a.anchoEtiquetaConcepto);
    // From here each box starts where the one before ends, so the differences are the widths. The
    // chain runs from 7485 to the enter button at 11610.
    EXPECT_EQ(a.izquierdaUnidades, a.izquierdaLocalizador + 375);
    EXPECT_EQ(a.izquierdaPrecio, a.izquierdaUnidades + 615);
    EXPECT_EQ(a.izquierdaQuitaImpuestos, a.izquierdaPrecio + 1050);
    EXPECT_EQ(a.izquierdaDescuento, a.izquierdaQuitaImpuestos + 375);
    EXPECT_EQ(a.izquierdaTotal, a.izquierdaDescuento + 495);
    EXPECT_EQ(a.izquierdaIntroducir, a.izquierdaTotal + 1215);
    EXPECT_EQ(a.izquierdaIntroducir, 11610);
    EXPECT_EQ(a.izquierdaReparacion, 11820 - 2850 - 300);
    // Some columns cover two controls of the entry row: 5760 is the concept plus the 375 of the
    // locator, and 1425 the price box (1050) plus the tax button (375). The last column has no
    // width.
    const std::array<int, 8> columnas{300, 1755, a.anchoConcepto + 375, 615, 1425, 495, 1215, 0};
    EXPECT_EQ(a.columnas, columnas);
    int suma = 0;
    for (int c : a.columnas)
        suma += c;
    // The columns cover the grid but for the enter button's width.
    EXPECT_EQ(suma + 255, a.anchoRejilla);
}

TEST_F(Documento, PosicionesDelPanelDeTotales) {
    using F = FilaTotales;
    struct Caso {
        const char* nombre;
        int oculta;  // the flag set, 0-4; -1 none
        int manoObra;
        std::array<bool, 5> visible;
        std::array<int, 5> izquierda;  // of the rows shown
    };
    // The rows are packed against a fixed right end. Without the retention, the places to its left
    // move 1575 to the right (3063 becomes 4638) and the total stays at 9225. Without the total,
    // everything moves 1335.
    const Caso casos[] = {
        {"todas", -1, 1773, {true, true, true, true, true}, {3063, 4395, 6075, 7650, 9225}},
        {"sin retención", 3, 3348, {true, true, true, false, true}, {4638, 5970, 7650, 0, 9225}},
        {"sin total", 4, 3108, {true, true, true, true, false}, {4398, 5730, 7410, 8985, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new table for each case, since the flag set below would otherwise stay set in the next
        // one.
        diseno::LineasDiseno t = prueba::tablaCon(3, 2);
        for (int i = 0; i < 5; ++i) {
            // Row i has its hide flag at text 78 + 3 × i. The 3 and the 2 are the arguments given
            // to tablaCon and must change with them. The flags have to start at 0, so that a
            // hidden row is due to the case alone.
            ASSERT_EQ(vb::Val(t.texto(3 + 2 + 73 + 3 * i)), 0);
        }
        if (c.oculta >= 0) {
            ASSERT_TRUE(t.fija(3 + 2 + 73 + 3 * c.oculta, QStringLiteral("1")));
        }
        PanelFinales p;
        p.calcula(Tipo::Fact, t);
        EXPECT_TRUE(p.observaciones);
        EXPECT_EQ(p.izquierdaManoObra, c.manoObra);
        EXPECT_EQ(p.visible, c.visible);
        for (size_t i = 0; i < 5; ++i) {
            // A hidden row's place has no meaning; the 0 in the table only fills the gap.
            if (c.visible[i]) {
                EXPECT_EQ(p.izquierda[i], c.izquierda[i]) << i;
            }
        }
        EXPECT_EQ(p.fin, 10560);
    }
    // The amount boxes stand right of the "%" captions.
    PanelFinales p;
    p.calcula(Tipo::Alb, diseno::LineasDiseno());
    EXPECT_EQ(p.visible, (std::array<bool, 5>{true, true, true, true, true}));  // an empty table shows all
    // Only the rows with a "%" caption are moved, here by 360; the base and total boxes stand at
    // the row's own place.
    EXPECT_EQ(p.izquierdaImporte(F::Iva), 4395 + 360);
    EXPECT_EQ(p.izquierdaImporte(F::Base), 3063);
    EXPECT_EQ(p.izquierdaImporte(F::Total), 9225);

    // A ticket hides the base, the taxes, the remarks and the payment rows
    // and moves nothing.
    PanelFinales ticket;
    ticket.calcula(Tipo::Ticket, prueba::tablaCon(3, 2));
    EXPECT_FALSE(ticket.observaciones);
    EXPECT_EQ(ticket.visible, (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(ticket.izquierdaManoObra, 0);
}

}  // namespace
