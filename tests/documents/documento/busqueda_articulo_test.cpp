// The entry row's lookups by code, supplier's reference and concept.

#include "documents/documento/busqueda_articulo.h"
#include "tests/masters/articulos_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace documentos;
using Clase = ResultadoConcepto::Clase;

// Checks how an entry row finds an article and what it fills in. A code lookup tries the article's
// code and the supplier's reference; a concept lookup also takes the code found earlier, which
// settles articles that share a concept. Document type and price level choose the price. The three
// articles of SetUp differ in stock, references and Null fields so that these paths separate.
class BusquedaArticulo : public prueba::Articulos {
protected:
    void SetUp() override {
        prueba::Articulos::SetUp();
        const QString otras = QStringLiteral("Referencia, PVPMon1, PVPTickets1, PUCMon1, CAlmacen, Existencias, "
                                             "E_Minimas, Especifica");
        // Stock 3 is under the minimum of 5 here, P3 is exactly at its minimum, and P2 is not
        // tracked, so its 7 must not show.
        fila(1, "P1", "Plancha", otras, {"REF-9", 10, 12.1, 6, 1, 3, 5, 1});
        fila(2, "P2", "Secador", otras, {QVariant(), 20, 24.2, QVariant(), 0, 7, 0, QVariant()});
        fila(3, "P3", "Secador", otras, {QVariant(), 30, 36.3, 15, 1, 5, 5, 0});
        db::Base n = niveles();
        // Gives P1 a level 3 price apart from its normal ones: 8 without taxes and 9.68 with them,
        // against 10 and 12.1.
        ASSERT_TRUE(n.ejecuta(QStringLiteral("INSERT INTO NivelesP (CInt, Nivel, PBase, PBaseImp) VALUES (1, 3, 8, 9.68)")));
    }
};

TEST_F(BusquedaArticulo, PorCodigoOReferencia) {
    // The code matches in lower case too, and the result carries it as stored, P1.
    std::optional<RellenoLinea> r = Localiza_Articulo_Codigo({Tipo::Fact, "1", 1}, QStringLiteral("p1"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->codigo, QString("P1"));
    EXPECT_EQ(r->concepto, QString("Plancha"));
    EXPECT_EQ(r->precio, QString("10.00"));
    EXPECT_EQ(r->stock, (EtiquetaStock{"3", ColorStock::Rojo}));
    EXPECT_TRUE(r->pideSerie);

    // The supplier's reference gives the article's code.
    r = Localiza_Articulo_Codigo({Tipo::Ticket, "1", 3}, QStringLiteral("REF-9"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->codigo, QString("P1"));
    EXPECT_EQ(r->precio, QString("9.68"));  // the level's price with taxes

    r = Localiza_Articulo_Codigo({Tipo::Compras, "1", 3}, QStringLiteral("P1"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->precio, QString("6.00"));  // purchase price, whatever the level
    r = Localiza_Articulo_Codigo({Tipo::Compras, "1", 1}, QStringLiteral("P2"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->precio, QString("0.00"));  // Null purchase price
    EXPECT_EQ(r->stock, EtiquetaStock{});   // untracked
    EXPECT_FALSE(r->pideSerie);
    r = Localiza_Articulo_Codigo({Tipo::Fact, "1", 1}, QStringLiteral("P3"));
    ASSERT_TRUE(r);
    // Stock equal to the minimum is still blue; 3 against 5 above was red.
    EXPECT_EQ(r->stock, (EtiquetaStock{"5", ColorStock::Azul}));

    // Blank text must not match the Null references of P2 and P3, and a quote is just a character
    // of the code.
    for (const char* nada : {"", "X'9", "   "}) {
        SCOPED_TRACE(nada);
        EXPECT_FALSE(Localiza_Articulo_Codigo({Tipo::Fact, "1", 1}, QLatin1String(nada)));
    }
}

TEST_F(BusquedaArticulo, PorConceptoConservaElCodigoEncontrado) {
    const ContextoPrecio c{Tipo::Fact, "1", 1};
    ResultadoConcepto r = Localiza_Articulo_Concepto(c, QStringLiteral("plancha"), QString());
    ASSERT_EQ(r.clase, Clase::Relleno);
    EXPECT_EQ(r.relleno.codigo, QString("P1"));
    EXPECT_FALSE(r.relleno.concepto);  // the typed text stays

    // Several share it: the locator chooses.
    EXPECT_EQ(Localiza_Articulo_Concepto(c, QStringLiteral("Secador"), QString()).clase, Clase::Varios);
    // The code found by a code lookup keeps its article.
    r = Localiza_Articulo_Concepto(c, QStringLiteral("Secador"), QStringLiteral("P3"));
    ASSERT_EQ(r.clase, Clase::Relleno);
    EXPECT_EQ(r.relleno.codigo, QString("P3"));
    EXPECT_EQ(r.relleno.precio, QString("30.00"));
    // A code of another article: the first with the concept replaces it.
    r = Localiza_Articulo_Concepto(c, QStringLiteral("Secador"), QStringLiteral("P1"));
    ASSERT_EQ(r.clase, Clase::Relleno);
    EXPECT_EQ(r.relleno.codigo, QString("P2"));

    EXPECT_EQ(Localiza_Articulo_Concepto(c, QString(), QString()).clase, Clase::Nada);
    // The earlier code is no fallback: P1 exists, but no article has this concept.
    EXPECT_EQ(Localiza_Articulo_Concepto(c, QStringLiteral("Portes"), QStringLiteral("P1")).clase, Clase::Nada);
    EXPECT_EQ(Localiza_Articulo_Concepto(c, QStringLiteral("' OR 1=1 --"), QString()).clase, Clase::Nada);
}

}  // namespace
