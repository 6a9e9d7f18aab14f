// The till's one counting rule: which bank an entry's money goes to, which
// year files hold a span's entries, and the closing and the current
// balances agreeing on days built through the storage in a folder made by
// the program's first start.

#include "tests/core/primer_inicio_prueba.h"

#include "documents/almacen/almacen_documento.h"
#include "masters/comun/monedas.h"
#include "masters/tecnicos/perfiles.h"
#include "money/caja/cierre.h"
#include "money/caja/movimientos.h"
#include "money/caja/recuento.h"

namespace {

using recuento::Origen;

TEST(Recuento, ElBancoDeCadaApunte) {
    const QList<formasPago::FormaPago> metodos = {{"Efectivo", "Caja", 0}, {"Tarjeta", "Banco Norte", 0}};
    struct Caso {
        Origen origen;
        const char* pago;
        const char* banco;
        bool cuenta;
    };
    const Caso casos[] = {
        {Origen::Factura, "1Efectivo", "Caja", true},
        {Origen::Factura, "1efectivo", "CAJA", true},     // case aside
        {Origen::Factura, "1Tarjeta", "Caja", false},
        {Origen::Factura, "1Tarjeta", "Banco Norte", true},
        {Origen::Factura, "1", "Caja", false},            // paid, no method: no bank
        {Origen::Albaran, "1Efectivo", "Caja", true},
        {Origen::Albaran, "", "Caja", false},
        {Origen::Ticket, "1", "Caja", true},              // the flag alone: the till
        {Origen::Ticket, "", "caja", true},
        {Origen::Ticket, "0Tarjeta", "Banco Norte", true},
        {Origen::Ticket, "1Vale", "Caja", false},         // a method FPago lacks
        {Origen::Cobro, "Banco Norte", "banco norte", true},
        {Origen::Cobro, "Caja", "Banco Norte", false},
        {Origen::Movimiento, "CAJA", "Caja", true},
        {Origen::Movimiento, "", "Caja", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(recuento::esDelBanco(metodos, c.origen, QString::fromUtf8(c.pago), QString::fromUtf8(c.banco)),
                  c.cuenta)
            << int(c.origen) << ' ' << c.pago << ' ' << c.banco;
}

TEST(Recuento, LosFicherosDeCadaAnoDelPeriodo) {
    // A span from 2024 to 2025: documents and movements in the files of its
    // years, collections in every older file too (they lie in their
    // document's year).
    for (const Origen o : recuento::kOrigenes) {
        const bool cobro = o == Origen::Cobro;
        EXPECT_EQ(recuento::enAno(o, 2020, 2024, 2025), cobro) << int(o);
        EXPECT_TRUE(recuento::enAno(o, 2024, 2024, 2025)) << int(o);
        EXPECT_TRUE(recuento::enAno(o, 2025, 2024, 2025)) << int(o);
        EXPECT_FALSE(recuento::enAno(o, 2026, 2024, 2025)) << int(o);
    }
}

class RecuentoCaja : public prueba::PrimerInicio {
protected:
    void SetUp() override {
        prueba::PrimerInicio::SetUp();
        monedas::Establece_Valores();
        frmVendedores::iniciaSinUsuarios();
    }
    void TearDown() override {
        frmVendedores::reiniciaSesion();
        prueba::PrimerInicio::TearDown();
    }

    static void guarda(documentos::Tipo tipo, const QString& fecha, const QString& formaPago, bool cobrado, double total,
                       const documentos::Calendario& calendario = {}) {
        documentos::Documento d;
        d.tipo = tipo;
        d.Corrector = documentos::signoMenus(tipo);
        d.fecha = fecha;
        d.tercero.Nombre = QStringLiteral("Cliente");
        d.clienteAplicado = d.tercero.Nombre;
        d.formaPago = formaPago;
        d.cobrado = cobrado;
        d.totales.total = total;
        d.calendario = calendario;
        const almacen::Guardado g = almacen::guarda(d, {-1, 2026});
        ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
    }
    static void movimiento(const QString& dia, double cantidad, int entrada) {
        // Numbered as the window proposes.
        const movimientos::Movimiento m{-1, movimientos::ultimoNumero() + 1, dia, QStringLiteral("Movimiento"),
                                        cantidad, entrada, QStringLiteral("Caja")};
        ASSERT_TRUE(movimientos::guarda(m, 0).resultado);
    }
    static double saldoActual(const cierre::Arqueo& a, const QString& banco) {
        for (const cierre::FilaArqueo& f : a.filas)
            if (f.banco == banco)
                return f.saldo.toDouble();
        ADD_FAILURE() << banco.toStdString();
        return 0;
    }
};

TEST_F(RecuentoCaja, ElCierreYLosSaldosActualesCuentanLoMismo) {
    using documentos::Tipo;
    // 9 May: a paid cash invoice, a ticket without a method, an entry.
    guarda(Tipo::Fact, "09/05/2026", "Efectivo", true, 100);
    guarda(Tipo::Ticket, "09/05/2026", "", true, 20);
    movimiento("20260509", 50, 0);
    // 10 May: what counts in each bank and what does not.
    guarda(Tipo::Fact, "10/05/2026", "Efectivo", true, 60);
    guarda(Tipo::Fact, "10/05/2026", "Tarjeta", true, 200);
    guarda(Tipo::Fact, "10/05/2026", "Efectivo", false, 999);  // not paid
    guarda(Tipo::Fact, "10/05/2026", "Efectivo", true, 300,     // through its collection
           {{{"30/05/2026", 200}}, {{"10/05/2026", "Caja", 100}}});
    guarda(Tipo::Alb, "10/05/2026", "Efectivo", true, 40);
    guarda(Tipo::Ticket, "10/05/2026", "Tarjeta", true, 15);
    guarda(Tipo::Ticket, "10/05/2026", "", false, 5);
    guarda(Tipo::Compras, "10/05/2026", "Efectivo", false, 70, {{}, {{"10/05/2026", "Caja", 70}}});
    movimiento("20260510", 25, 1);

    const cierre::Cierre ayer = cierre::calcula(QDate(2026, 5, 9));
    const cierre::Cierre hoy = cierre::calcula(QDate(2026, 5, 10));
    const cierre::Arqueo actuales = cierre::saldosActuales(QDate(2026, 5, 10));
    ASSERT_TRUE(ayer.resultado && hoy.resultado && actuales.resultado);

    EXPECT_EQ(hoy.totalCobros, "350.00");  // 60 + 200 + 40 + 15 + 5 + 100 - 70
    EXPECT_EQ(hoy.totalMovimientos, "-25.00");
    QStringList filas;
    for (const cierre::FilaSaldo& f : hoy.saldos)
        filas.append(f.banco + u'|' + f.inicio + u'|' + f.dia + u'|' + f.cierre);
    EXPECT_EQ(filas, (QStringList{"Caja|170.00|110.00|280.00", "Tarjeta|0.00|215.00|215.00"}));

    // Every row the closing lists goes to a bank of its balances...
    for (const cierre::Cierre* c : {&ayer, &hoy}) {
        double delDia = 0;
        for (const cierre::FilaSaldo& f : c->saldos)
            delDia += f.dia.toDouble();
        EXPECT_NEAR(delDia, c->totalCobros.toDouble() + c->totalMovimientos.toDouble(), 0.005);
    }
    // ...each day opens where the day before closed, and the current
    // balance is the day's close.
    ASSERT_EQ(ayer.saldos.size(), hoy.saldos.size());
    for (qsizetype i = 0; i < hoy.saldos.size(); ++i) {
        const cierre::FilaSaldo& f = hoy.saldos.at(i);
        EXPECT_EQ(f.inicio, ayer.saldos.at(i).cierre) << f.banco.toStdString();
        EXPECT_NEAR(saldoActual(actuales, f.banco), f.cierre.toDouble() + f.comision.toDouble(), 0.005)
            << f.banco.toStdString();
    }
}

}  // namespace
