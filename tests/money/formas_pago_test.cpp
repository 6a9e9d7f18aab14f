// The payment methods: the two lookups, the commission as typed, the list's
// entry rules and the accept as one unit of work.

#include "tests/money/caja_prueba.h"

#include "money/caja/cierre.h"
#include "money/caja/formas_pago.h"

namespace {

using formasPago::FormaPago;

class FormasPago : public prueba::Caja {};

TEST(DevuelveBanco, PorTextoDePago) {
    const QList<FormaPago> m = {{"Efectivo", "Caja", 0}, {"Tarjeta", "Tarjeta", 0}, {"O'Brien", "Banco Norte", 1.5},
                                {"efectivo", "Otro", 0}};
    struct Caso {
        const char* texto;
        const char* banco;
    } casos[] = {
        {"1Efectivo", "Caja"},      // paid flag and name
        {"0Tarjeta", "Tarjeta"},    // unpaid: the bank all the same
        {"Efectivo", "Caja"},       // bare name
        {"1EFECTIVO", "Caja"},      // case aside, the first in stored order
        {"XEfectivo", "Caja"},      // no such name: once more without the first character
        {"1Vale", ""},              // no method
        {"1Mixta", ""},
        {"1", ""},                  // flag alone: no name, no second try
        {"", ""},
        {"1O'Brien", "Banco Norte"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(formasPago::Devuelve_Banco(m, QString::fromUtf8(c.texto)), QString::fromUtf8(c.banco)) << c.texto;
}

TEST(DevuelveFPago, PrimeroDelBanco) {
    const QList<FormaPago> m = {{"Efectivo", "Caja", 0}, {"Visa", "Banco Norte", 2}, {"Master", "Banco Norte", 3}};
    EXPECT_EQ(formasPago::Devuelve_FPago(m, "Caja"), "Efectivo");
    EXPECT_EQ(formasPago::Devuelve_FPago(m, "banco norte"), "Visa");
    EXPECT_EQ(formasPago::Devuelve_FPago(m, "Nadie"), "");
}

TEST(Comision, ComoSeTeclea) {
    struct Caso {
        const char* texto;
        std::optional<double> valor;
    } casos[] = {{"2,5", 2.5}, {"2.5", 2.5}, {"1,5", 1.5}, {"", 0.0}, {"  ", 0.0}, {"-1", -1.0},
                 {"3%", std::nullopt}, {"abc", std::nullopt}, {"1e999", std::nullopt}};
    for (const Caso& c : casos)
        EXPECT_EQ(formasPago::leeComision(QString::fromUtf8(c.texto)), c.valor) << c.texto;
    EXPECT_EQ(formasPago::textoComision(2.5), "2.5");
    EXPECT_EQ(formasPago::textoComision(0), "0");
}

TEST(ListaFormasPago, EntradaOrdenDuplicadosYCaja) {
    formasPago::Lista l({{"Efectivo", "Caja", 0}, {"Tarjeta", "Tarjeta", 0}, {"Caja", "Caja", 0}});
    // Placed before the first name that sorts after it (by character code).
    EXPECT_TRUE(l.introduce({"Giro", "Banco Norte", "1,5"}).ok);
    EXPECT_EQ(l.filas().at(1), (FormaPago{"Giro", "Banco Norte", 1.5}));
    // The duplicate test covers the whole list, case aside ("Caja" stands
    // last, after names that sort after it).
    const auto dup = l.introduce({"caja", "X", ""});
    EXPECT_FALSE(dup.ok);
    EXPECT_EQ(dup.mensaje, "Ya existe una forma de pago similar.");
    EXPECT_EQ(dup.foco, formasPago::Campo::Nombre);
    EXPECT_EQ(l.introduce({"", "Caja", ""}).mensaje, "El nombre de la tarjeta de pago es obligatorio.");
    EXPECT_EQ(l.introduce({"Vale", "Caja", "mucho"}).mensaje, "La comisión introducida no es válida.");
    EXPECT_EQ(l.filas().size(), 4);

    EXPECT_EQ(l.puedeTocar(3).mensaje, "La forma seleccionada no puede ser modificada ni eliminada.");
    EXPECT_TRUE(l.puedeTocar(0).ok);  // "Efectivo" pays into Caja but is a method like any other

    // A row chosen for editing is replaced by the line, at its name's place.
    const formasPago::Linea e = l.elige(0);
    EXPECT_EQ(e.nombre, "Efectivo");
    EXPECT_EQ(e.comision, "");
    EXPECT_TRUE(l.introduce({"Efectivo", "Caja", "1"}).ok);
    EXPECT_EQ(l.filas().at(0), (FormaPago{"Efectivo", "Caja", 1}));
    EXPECT_EQ(l.filas().size(), 4);

    // A deletion forgets the choice: entering the line then takes out no row.
    (void)l.elige(2);
    l.elimina(0);
    EXPECT_EQ(l.editada(), -1);
    EXPECT_TRUE(l.introduce({"Bizum", "Banco Norte", ""}).ok);
    QStringList nombres;
    for (const FormaPago& f : l.filas())
        nombres.append(f.Nombre);
    EXPECT_EQ(nombres, (QStringList{"Bizum", "Giro", "Tarjeta", "Caja"}));
}

TEST_F(FormasPago, AceptarReescribeLaTablaEnSuOrdenYLasBusquedasLaLeen) {
    const QList<FormaPago> lista = {{"O'Brien", "Banco Norte", 2.5}, {"Efectivo", "Caja", 0}};
    ASSERT_TRUE(formasPago::guarda(lista));
    EXPECT_EQ(formasPago::lee(), lista);
    EXPECT_EQ(formasPago::Devuelve_Banco("1O'Brien"), "Banco Norte");
    EXPECT_EQ(formasPago::Devuelve_FPago("Caja"), "Efectivo");
}

TEST_F(FormasPago, UnAceptarQueFallaDejaLaTablaComoEstaba) {
    const QList<FormaPago> antes = formasPago::lee();
    {
        Bloqueo otroPuesto;
        const db::Resultado r = formasPago::guarda({{"Nueva", "Caja", 1}});
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.texto.contains(QStringLiteral("ocupada"))) << r.texto.toStdString();
    }
    EXPECT_EQ(formasPago::lee(), antes);
}

}  // namespace

namespace {

QStringList arqueo(const QDate& dia) {
    QStringList r;
    for (const cierre::FilaArqueo& f : cierre::saldosActuales(dia).filas)
        r << f.banco + u'|' + f.saldo;
    return r;
}

// Giving a payment method another bank moves the money of every document
// paid that way: the balances cached for the banks it leaves and reaches
// are forgotten in the same save; the others stay.
TEST_F(FormasPago, OtroBancoParaUnaFormaDePagoOlvidaLosSaldosDeAmbos) {
    bancos({"Caja", "Tarjeta", "Banco Norte"});
    cabecera("Fact", 1, "2026-03-02", "1Tarjeta", 40);
    cabecera("Fact", 2, "2026-03-03", "1Efectivo", 10);
    EXPECT_EQ(arqueo(QDate(2026, 5, 10)), (QStringList{"Caja|10.00", "Banco Norte|0.00", "Tarjeta|40.00"}));
    ASSERT_FALSE(saldosGuardados(2026).isEmpty());  // the balances are cached now

    ASSERT_TRUE(formasPago::guarda({{"Efectivo", "Caja", 0}, {"Tarjeta", "Banco Norte", 0}}));
    for (const QString& fila : saldosGuardados(2026))
        EXPECT_TRUE(fila.endsWith("|Caja")) << fila.toStdString();
    EXPECT_EQ(arqueo(QDate(2026, 5, 10)), (QStringList{"Caja|10.00", "Banco Norte|40.00", "Tarjeta|0.00"}));

    EXPECT_EQ(formasPago::bancosMovidos({{"Efectivo", "Caja", 0}, {"Visa", "Tarjeta", 1}},
                                        {{"efectivo", "caja", 2}, {"Bizum", "Banco Norte", 0}}),
              (QStringList{"Tarjeta", "Banco Norte"}));
}

}  // namespace
