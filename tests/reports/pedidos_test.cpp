// The automatic purchase order: the quantity rule and the row marks, the
// three list kinds, Tipo_Peds.ini, the editor's reading of a quantity, the
// checks before an order is made, and the order itself, built as the
// document window builds one typed by hand and saved without moving stock.

#include "tests/reports/existencias_prueba.h"

#include "documents/documento/busqueda_articulo.h"
#include "documents/documento/calculos_documento.h"
#include "documents/documento/lineas_documento.h"
#include "documents/numeracion/series.h"
#include "reports/existencias/pedidos.h"

namespace {

using pedidos::Marca;
using pedidos::Tipo;

// Adds one supplier with its address to the shared fixture, so that a test can list that
// supplier's articles and also have an order take over the supplier's data.
class Pedidos : public prueba::Existencias {
protected:
    void SetUp() override {
        prueba::Existencias::SetUp();
        db::Base v = ventas();
        // The values are bound rather than pasted into the SQL, so the apostrophe in O'Hara needs
        // no escaping; the tests then pass the same name through the list, the checks and the
        // order.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Proveedores (Proveedor, Calle, Provincia) VALUES (?, ?, ?)"),
                              {QStringLiteral("Suministros O'Hara"), QStringLiteral("Calle Mayor 1"),
                               QStringLiteral("Lugo")}))
            << v.ultimoError().toStdString();
    }
    // Flattens a list to "code:quantity" strings in list order, so one comparison covers which
    // articles were picked, how they are sorted and what is proposed for each.
    static QStringList codigos(const pedidos::Lista& l) {
        QStringList t;
        for (const pedidos::Linea& x : l.lineas)
            t << x.codigo + u':' + x.pedir;
        return t;
    }
};

// The quantity is the maximum less the stock, written with a decimal comma: 10 - 2.5 gives "7,5",
// and a stock of -3 with maximum 0 gives "3". It is "?" when either value is empty or the
// difference is not above zero. The mark is Rojo below the minimum, Naranja from the minimum up to
// just under the maximum, and Normal otherwise or with empty stock.
TEST(PedidosRegla, CantidadYMarca) {
    using O = std::optional<double>;
    // Quantity and mark are independent: stock 2 with minimum 5 and no maximum is still Rojo
    // though its quantity is "?", and so is 6 with minimum 8 and maximum 5.
    const struct {
        O existencias, minimas, maximas;
        const char* pedir;
        Marca marca;
    } casos[] = {
        {2, 5, 10, "8", Marca::Rojo},      {6, 5, 10, "4", Marca::Naranja},  {10, 5, 10, "?", Marca::Normal},
        {12, 5, 10, "?", Marca::Normal},   {0, 0, 0, "?", Marca::Normal},    {-3, 0, 0, "3", Marca::Rojo},
        {-2, 5, 10, "12", Marca::Rojo},    {2, 5, O(), "?", Marca::Rojo},    {O(), 5, 10, "?", Marca::Normal},
        {6, 8, 5, "?", Marca::Rojo},       {2.5, 0, 10, "7,5", Marca::Naranja}, {5, 5, 10, "5", Marca::Naranja},
    };
    for (const auto& c : casos) {
        // The -99 only labels an empty stock in the failure message; it takes no part in the rule.
        EXPECT_EQ(pedidos::cantidadPedir(c.existencias, c.maximas), QString::fromLatin1(c.pedir))
            << c.existencias.value_or(-99);
        EXPECT_EQ(pedidos::marca(c.existencias, c.minimas, c.maximas), c.marca) << c.existencias.value_or(-99);
    }
}

TEST(PedidosRegla, CantidadTecleada) {
    // An empty optional means the text is rejected, which differs from an empty text, read as "0".
    // A point comes back as a comma, a negative number passes, and trailing words reject the whole
    // text instead of being cut off.
    const struct {
        const char* texto;
        std::optional<QString> leida;
    } casos[] = {{"2,5", "2,5"}, {"2.5", "2,5"}, {"12", "12"}, {"", "0"}, {"0", "0"}, {"-1", "-1"},
                 {"abc", std::nullopt}, {"12 uds", std::nullopt}};
    for (const auto& c : casos)
        EXPECT_EQ(pedidos::leeCantidad(QString::fromUtf8(c.texto)), c.leida) << c.texto;
}

TEST_F(Pedidos, TiposDeLista) {
    articuloCompleto("A2", "Correa", "Suministros O'Hara", 2.0, 5.0, 10.0);
    articuloCompleto("A1", "Junta", "Suministros O'Hara", 6.0, 5.0, 10.0);
    articuloCompleto("A3", "Motor", "Suministros O'Hara", 12.0, 5.0, 10.0);
    articuloCompleto("B1", "Tuerca", "Otro", 1.0, 5.0, 10.0);
    const struct {
        const char* proveedor;
        Tipo tipo;
        QStringList lineas;
    } casos[] = {
        {"Todos", Tipo::BajoMinimos, {"B1:9", "A2:8"}},
        {"", Tipo::BajoMaximos, {"B1:9", "A1:4", "A2:8"}},
        {"Suministros O'Hara", Tipo::Todos, {"A1:4", "A2:8", "A3:?"}},
        {"Suministros O'Hara", Tipo::BajoMinimos, {"A2:8"}},
        {"TODOS", Tipo::Todos, {}},
    };
    for (const auto& c : casos) {
        const pedidos::Lista l = pedidos::lista(QString::fromUtf8(c.proveedor), c.tipo);
        ASSERT_TRUE(l.resultado);
        EXPECT_EQ(codigos(l), c.lineas) << c.proveedor << int(c.tipo);
    }
    const pedidos::Lista l = pedidos::lista(QStringLiteral("Todos"), Tipo::Todos);
    ASSERT_EQ(l.lineas.size(), 4);
    // With all four listed the order is B1, A1, A2, A3, so index 1 is A1: its stock of 6 lies
    // between 5 and 10.
    EXPECT_EQ(l.lineas[1].marca, Marca::Naranja);  // A1
    EXPECT_EQ(l.lineas[1].existencias, QStringLiteral("6"));
}

// Stock just at the minimum is not below it, and stock at the maximum not
// below the maximum: only what is strictly below is listed.
TEST_F(Pedidos, ElLimiteExactoNoEntraEnLaLista) {
    articuloCompleto("M1", "En el mínimo", "Suministros O'Hara", 5.0, 5.0, 10.0);
    articuloCompleto("M2", "Bajo el mínimo", "Suministros O'Hara", 4.5, 5.0, 10.0);
    articuloCompleto("X1", "En el máximo", "Suministros O'Hara", 10.0, 5.0, 10.0);
    articuloCompleto("X2", "Bajo el máximo", "Suministros O'Hara", 9.5, 5.0, 10.0);
    // M2 is in both lists because 4.5 is under the minimum and the maximum alike. M1 enters only
    // the second, with 10 - 5 = 5, and X1 enters neither.
    const struct {
        Tipo tipo;
        QStringList lineas;
    } casos[] = {
        {Tipo::BajoMinimos, {"M2:5,5"}},
        {Tipo::BajoMaximos, {"M1:5", "M2:5,5", "X2:0,5"}},
    };
    for (const auto& c : casos) {
        const pedidos::Lista l = pedidos::lista(QStringLiteral("Suministros O'Hara"), c.tipo);
        ASSERT_TRUE(l.resultado);
        EXPECT_EQ(codigos(l), c.lineas) << int(c.tipo);
    }
}

TEST_F(Pedidos, TipoGuardado) {
    EXPECT_EQ(pedidos::leeTipo(), Tipo::BajoMinimos);  // no file
    // Surrounding blanks and line ends are ignored and a fraction is rounded, so "1.6" reads as 2
    // and not 1. A number out of range or a text falls back to the same type as a missing file.
    const struct {
        const char* contenido;
        Tipo tipo;
    } casos[] = {{"1", Tipo::BajoMaximos}, {" 2 \r\n", Tipo::Todos}, {"1.6", Tipo::Todos},
                 {"7", Tipo::BajoMinimos}, {"-1", Tipo::BajoMinimos}, {"x", Tipo::BajoMinimos}};
    for (const auto& c : casos) {
        entorno::escribe(pedidos::kFichero, c.contenido);
        EXPECT_EQ(pedidos::leeTipo(), c.tipo) << c.contenido;
    }
    // The loop left "x" in the file, which reads as BajoMinimos, so BajoMaximos below can only
    // come from this save.
    ASSERT_TRUE(pedidos::guardaTipo(Tipo::BajoMaximos));
    EXPECT_EQ(pedidos::leeTipo(), Tipo::BajoMaximos);
}

// compruebaPedido returns an empty optional when the order may be made; otherwise it gives the
// message and, for a faulty line, its index.
TEST_F(Pedidos, ComprobacionesAntesDelPedido) {
    articuloCompleto("A1", "Junta", "Suministros O'Hara", 2.0, 5.0, 10.0);
    // Stock 12 is below the minimum of 15, so the article is listed, but it is above the maximum
    // of 10, so no quantity can be proposed.
    articuloCompleto("A2", "Motor", "Suministros O'Hara", 12.0, 15.0, 10.0);  // "?"
    const pedidos::Lista todos = pedidos::lista(QStringLiteral("Todos"), Tipo::BajoMinimos);
    pedidos::Lista suya = pedidos::lista(QStringLiteral("Suministros O'Hara"), Tipo::BajoMinimos);
    const pedidos::Lista vacia = pedidos::lista(QStringLiteral("Nadie"), Tipo::BajoMinimos);
    // The supplier is checked before the match with the list: this list belongs to O'Hara, yet the
    // message is the one for a missing supplier. Blanks and case are ignored here.
    EXPECT_EQ(pedidos::compruebaPedido(suya, QStringLiteral(" todos "))->texto, pedidos::kSinProveedor);
    EXPECT_EQ(pedidos::compruebaPedido(suya, QString())->texto, pedidos::kSinProveedor);
    EXPECT_EQ(pedidos::compruebaPedido(vacia, QStringLiteral("Nadie"))->texto, pedidos::kSinLineas);
    // A list built for every supplier, or for another, is no order for this one.
    EXPECT_TRUE(pedidos::compruebaPedido(todos, QStringLiteral("Suministros O'Hara"))->texto.contains("no es la del"));
    EXPECT_TRUE(pedidos::compruebaPedido(suya, QStringLiteral("Otro"))->texto.contains("no es la del"));
    // A line at "?" is named and pointed at.
    const auto r = pedidos::compruebaPedido(suya, QStringLiteral("Suministros O'Hara"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->linea, 1);
    EXPECT_TRUE(r->texto.contains("Motor")) << r->texto.toStdString();
    // Zero is an accepted quantity; only the unresolved "?" held the order back.
    suya.lineas[1].pedir = QStringLiteral("0");
    EXPECT_FALSE(pedidos::compruebaPedido(suya, QStringLiteral("Suministros O'Hara")));
}

TEST_F(Pedidos, PedidoComoTecleadoYGuardadoSinMoverExistencias) {
    articuloCompleto("A1", "Junta", "Suministros O'Hara", 2.0, 5.0, 10.0, 1.25);
    articuloCompleto("A2", "Correa", "Suministros O'Hara", 4.0, 5.0, 10.0, 3.0);
    pedidos::Lista l = pedidos::lista(QStringLiteral("Suministros O'Hara"), Tipo::BajoMinimos);
    ASSERT_EQ(l.lineas.size(), 2);
    // Replaces the proposed 8 of A1, while A2 keeps its 10 - 4 = 6. The order typed by hand below
    // must use these same two quantities.
    l.lineas[0].pedir = *pedidos::leeCantidad(QStringLiteral("2,5"));

    // The same order typed by hand: the lookups and line routines of the
    // document window, entry row by entry row.
    documentos::Documento mano = almacen::nuevo(documentos::Tipo::Ped, 0, series::serieDefecto());
    {
        db::Base v = ventas();
        mano.tercero.Nombre = QStringLiteral("Suministros O'Hara");
        // Only the name is set beforehand; the address and other details come from the supplier's
        // row, as the comparison with the automatic order relies on.
        ASSERT_TRUE(almacen::aplicaTercero(v, mano, true, mano.tercero));
        mano.clienteAplicado = mano.tercero.Nombre;
    }
    for (const auto& [codigo, uds] : {std::pair{"A1", "2,5"}, std::pair{"A2", "6"}}) {
        const auto relleno = documentos::Localiza_Articulo_Codigo({documentos::Tipo::Ped, "1", 1}, codigo);
        ASSERT_TRUE(relleno);
        documentos::FilaEntrada f;
        f.codigo = relleno->codigo;
        f.concepto = *relleno->concepto;
        f.precio = relleno->precio;
        f.unidades = uds;
        f.total = *documentos::Calcula_Total_Linea(f.unidades, f.precio, f.descuento, "1");
        documentos::introduceLinea(mano.lineas, -1, documentos::lineaDeEntrada(f, "1"));
    }
    // The totals derive from the lines, so they are worked out once both are in.
    mano.totales = documentos::Actualiza_Final(mano.lineas, mano.manoObra, mano.porcIva, mano.porcRecargo,
                                               mano.porcRetencion, "1");
    db::Base v = ventas();
    const documentos::Documento automatico = pedidos::construye(v, QStringLiteral("Suministros O'Hara"), l.lineas);
    EXPECT_EQ(automatico.lineas, mano.lineas);
    EXPECT_EQ(automatico.tercero, mano.tercero);
    EXPECT_EQ(automatico.totales, mano.totales);
    EXPECT_EQ(automatico.tercero.Calle, QStringLiteral("Calle Mayor 1"));
    // The exact product is 3.125, rounded up to two decimals and written with a point, unlike the
    // comma of the quantities.
    EXPECT_EQ(automatico.lineas[0].total, QStringLiteral("3.13"));  // 2.5 x 1.25
    EXPECT_EQ(automatico.fecha, QStringLiteral("10/05/2026"));
    EXPECT_EQ(automatico.Corrector, 0);

    const pedidos::Generado g = pedidos::genera(QStringLiteral("Suministros O'Hara"), l.lineas);
    ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
    EXPECT_EQ(g.ano, 2026);
    // The number is assigned while saving, so the stored rows are looked up by the one genera
    // returns.
    EXPECT_EQ(cuenta("GralPed", "Numero = ? AND Cliente = ?", {g.numero, "Suministros O'Hara"}), 1);
    EXPECT_EQ(valor("SELECT group_concat(Cantidad, '|') FROM DetPed WHERE Numero = ?", {g.numero}).toString(),
              QStringLiteral("2.5|6"));  // stored as a plain number
    EXPECT_EQ(existencias("A1").toDouble(), 2.0);
    EXPECT_EQ(existencias("A2").toDouble(), 4.0);
    // A second order takes the next number.
    const pedidos::Generado g2 = pedidos::genera(QStringLiteral("Suministros O'Hara"), l.lineas);
    ASSERT_TRUE(g2.resultado);
    EXPECT_GT(g2.numero, g.numero);
}

}  // namespace
