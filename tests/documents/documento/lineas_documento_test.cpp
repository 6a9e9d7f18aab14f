// The lines the entry row makes, enters, edits and deletes, and the
// purchase-price review.

#include "documents/documento/lineas_documento.h"
#include "masters/comun/monedas.h"
#include "tests/core/datos_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace documentos;

// Fixture for the list functions behind the entry row: one builds a line from the typed boxes,
// others enter or delete it by row number, and the last decides whether a purchase price needs a
// question. The currency settings are forgotten after each test, because the building and the
// price comparison depend on their decimals.
class LineasDocumento : public prueba::CarpetaEstado {
protected:
    void TearDown() override {
        monedas::olvida();
        prueba::CarpetaEstado::TearDown();
    }
    // A line told apart by its concept alone, enough to follow its place in the list.
    static LineaArticulo linea(const QString& concepto) {
        LineaArticulo l;
        l.concepto = concepto;
        return l;
    }
    static QStringList conceptos(const QList<LineaArticulo>& l) {
        QStringList r;
        for (const LineaArticulo& x : l)
            r << x.concepto;
        return r;
    }
};

TEST_F(LineasDocumento, LaLineaDeLaFilaDeEntrada) {
    const QString m = QStringLiteral("1");
    // Price and total are rewritten with the currency's decimals; units, discount and the other
    // texts pass as typed.
    LineaArticulo l = lineaDeEntrada({"P1", "Plancha", "2", "10", "10", "18", "SN", true}, m);
    EXPECT_EQ(l, (LineaArticulo{"P1", "Plancha", "2", "10.00", "10", "18.00", "SN", true}));
    // Typed with a decimal comma.
    l = lineaDeEntrada({"P1", "Plancha", "2,5", "12,5", "", "31,25", "", false}, m);
    EXPECT_EQ(l.precio, QString("12.50"));
    EXPECT_EQ(l.total, QString("31.25"));
    // A text line: no price, the total box as it was.
    l = lineaDeEntrada({"", "Portes", "", "7", "", "5", "", false}, m);
    // The typed price 7 is dropped. The last field is not the reason, as it is false in the priced
    // line above too.
    EXPECT_EQ(l.precio, QString());
    EXPECT_EQ(l.total, QString("5"));
}

TEST_F(LineasDocumento, IntroducirEditarYBorrar) {
    QList<LineaArticulo> l;
    int esperada = 0;
    // Row -1 means no line is being edited: each call appends and answers the new line's index, 0
    // to 4.
    for (const char* c : {"a", "b", "c", "d", "e"})
        EXPECT_EQ(introduceLinea(l, -1, linea(QLatin1String(c))), esperada++);
    // Editing line 3 keeps its place.
    EXPECT_EQ(introduceLinea(l, 2, linea("C")), 2);
    EXPECT_EQ(conceptos(l), (QStringList{"a", "b", "C", "d", "e"}));
    // A row that is no line appends.
    EXPECT_EQ(introduceLinea(l, 9, linea("f")), 5);
    // Deleting row 1 moves the later lines up, so row numbers held from before no longer fit.
    EXPECT_TRUE(borraLinea(l, 1));
    EXPECT_EQ(conceptos(l), (QStringList{"a", "C", "d", "e", "f"}));
    // Five lines are left, so 5 is one past the end; it is refused like -1.
    EXPECT_FALSE(borraLinea(l, 5));
    EXPECT_FALSE(borraLinea(l, -1));
    QList<LineaArticulo> una{linea("x")};
    EXPECT_TRUE(borraLinea(una, 0));
    EXPECT_TRUE(una.isEmpty());
}

TEST_F(LineasDocumento, RevisionDelPrecioDeCompra) {
    const QString m = QStringLiteral("1");
    struct Caso {
        Tipo tipo;
        const char *precio, *codigo;
        double compra;
        bool pregunta;
    };
    // The question needs a purchase invoice or delivery note, an article code, a price other than
    // 0 and a difference that survives rounding: 5,001 becomes 5.00 and equals 5. An order asks
    // nothing although it is on the purchase side. A stored price of 0 still asks.
    const Caso casos[] = {
        {Tipo::Compras, "6", "P1", 5, true},     {Tipo::ACompra, "6", "P1", 5, true},
        {Tipo::Compras, "5", "P1", 5, false},    {Tipo::Compras, "5,001", "P1", 5, false},
        {Tipo::Compras, "0", "P1", 5, false},    {Tipo::Compras, "6", "", 5, false},
        {Tipo::Compras, "6", "NADA", 0, true},   {Tipo::Ped, "6", "P1", 5, false},
        {Tipo::Fact, "6", "P1", 5, false},       {Tipo::Ticket, "6", "P1", 5, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(codigo(c.tipo).toStdString() + " " + c.precio + " " + c.codigo);
        EXPECT_EQ(revisaPrecioCompra(c.tipo, QLatin1String(c.precio), QLatin1String(c.codigo), c.compra, m), c.pregunta);
    }
}

}  // namespace
