// The debts of clients and to suppliers and the calendar of collections and
// payments, computed on year files written straight by the tests (today is
// 10/05/2026). A document is its year, kind, series and number.

#include "tests/money/caja_prueba.h"

#include "core/basico/conversiones.h"
#include "core/basico/impuestos.h"
#include "money/deudas/calendario_cobros.h"
#include "money/deudas/deudas.h"
#include "platform/vb/fechas.h"

#include <limits>

namespace {

class DeudasPrueba : public prueba::Caja {
protected:
    static void venc(int ano, qint64 id, const QString& kind, const QString& fecha, double importe,
                     const QVariant& serie = QString(""), int corrector = 1) {
        ejecuta(ano,
                QStringLiteral("INSERT INTO Vencimientos (ID, Corrector, Fecha, Importe, Nombre_Form, Serie) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {id, corrector, fecha, importe, kind, serie});
    }
    static QDate hoy() { return QDate(2026, 5, 10); }
    // "numero|nombre|posicion|fechaVenc|deuda" of every pending maturity.
    static QStringList vencimientos(const deudas::Deudas& d) {
        QStringList r;
        for (const deudas::VencimientoPendiente& v : d.vencimientos)
            r.append(QStringList{v.numero, v.nombre, QString::number(v.posicion), v.fechaVenc,
                                 Basico::Formato_Importe(v.deuda)}
                         .join(u'|'));
        return r;
    }
    static QStringList documentos(const deudas::Deudas& d) {
        QStringList r;
        for (const deudas::DocumentoPendiente& p : d.documentos)
            r.append(QStringList{p.numero, p.fecha, p.nombre, Basico::Formato_Importe(p.importe)}.join(u'|'));
        return r;
    }
    static QStringList deudores(const deudas::Deudas& d) {
        QStringList r;
        for (const deudas::Deudor& p : d.deudores)
            r.append(p.nombre + u'|' + Basico::Formato_Importe(p.importe));
        return r;
    }
    static QStringList filas(const deudas::CalendarioCobros& c) {
        QStringList r;
        for (const deudas::FilaCalendario& f : c.filas)
            r.append(QStringList{f.fecha, f.numero, f.nombre, Basico::Formato_Importe(f.importe),
                                 f.entregado ? Basico::Formato_Importe(*f.entregado) : QString(),
                                 Basico::Formato_Importe(f.restante)}
                         .join(u'|'));
        return r;
    }
    // An invoice of Lopez with maturities of 100 on 1 April and 1 May and
    // 100 on 1 June (not yet due), and `cobrado` collected (after today too).
    static void facturaTresPlazos(double cobrado) {
        cabecera("Fact", 1, "2026-03-01", QString("0Efectivo"), 300, "", QVariant(), "Lopez");
        venc(2026, 1, "Fact", "20260401", 100);
        venc(2026, 1, "Fact", "20260501", 100);
        venc(2026, 1, "Fact", "20260601", 100);
        if (cobrado > 0) {
            cobro(2026, 1, "Fact", "20260401", "Caja", cobrado - 10);
            cobro(2026, 1, "Fact", "20260701", "Caja", 10);
        }
    }
};

TEST_F(DeudasPrueba, SinFicherosDeAnoNadaSeDebe) {
    const deudas::Deudas d = deudas::calculaDeudas(1, QString(), QDate(1990, 6, 1));
    EXPECT_TRUE(d.resultado.ok);
    EXPECT_TRUE(d.vencimientos.isEmpty());
    EXPECT_TRUE(d.documentos.isEmpty());
    EXPECT_TRUE(d.deudores.isEmpty());
    EXPECT_EQ(Basico::Formato_Importe(d.total), QStringLiteral("0.00"));
}

TEST_F(DeudasPrueba, LoCobradoCubreLosVencidosPorOrden) {
    struct Caso {
        double cobrado;
        QStringList filas;
        QStringList deudores;
    } casos[] = {
        {0, {"1Fact|Lopez|1|01/04/2026|100.00", "1Fact|Lopez|2|01/05/2026|100.00"}, {"Lopez|200.00"}},
        {150, {"1Fact|Lopez|2|01/05/2026|50.00"}, {"Lopez|50.00"}},
        {100, {"1Fact|Lopez|2|01/05/2026|100.00"}, {"Lopez|100.00"}},
        {200, {}, {}},  // the June maturity is not yet due
        {250, {}, {}},
    };
    for (const Caso& c : casos) {
        ejecuta(2026, QStringLiteral("DELETE FROM Vencimientos"), {});
        ejecuta(2026, QStringLiteral("DELETE FROM Cobros"), {});
        ejecuta(2026, QStringLiteral("DELETE FROM GralFact"), {});
        facturaTresPlazos(c.cobrado);
        const deudas::Deudas d = deudas::calculaDeudas(1, QString(), hoy());
        EXPECT_EQ(vencimientos(d), c.filas) << c.cobrado;
        EXPECT_EQ(deudores(d), c.deudores) << c.cobrado;
        EXPECT_TRUE(d.documentos.isEmpty()) << "an invoice with maturities is not among the documents without them";
    }
}

TEST_F(DeudasPrueba, UnVencimientoDeHoyNoSeLista) {
    cabecera("Fact", 3, "2026-05-01", QString("0"), 50, "", QVariant(), "Ana");
    venc(2026, 3, "Fact", "20260510", 50);
    EXPECT_TRUE(deudas::calculaDeudas(1, QString(), hoy()).vencimientos.isEmpty());
    EXPECT_EQ(vencimientos(deudas::calculaDeudas(1, QString(), hoy().addDays(1))),
              QStringList{"3Fact|Ana|1|10/05/2026|50.00"});
}

TEST_F(DeudasPrueba, ProveedoresConSusTiposDeCompra) {
    cabecera("Compras", 125, "2026-02-01", QString("0"), 80, "", QVariant(), "Suministros");
    venc(2026, 125, "Compras", "20260301", 80, QString(""), -1);
    // A sale of the same number is on the other side.
    cabecera("Fact", 125, "2026-02-01", QString("0"), 80, "", QVariant(), "Lopez");
    venc(2026, 125, "Fact", "20260301", 80);
    const deudas::Deudas d = deudas::calculaDeudas(-1, QString(), hoy());
    EXPECT_EQ(vencimientos(d), QStringList{"125Compras|Suministros|1|01/03/2026|80.00"});
    EXPECT_EQ(d.vencimientos.value(0).fecha, QStringLiteral("01/02/2026"));
    EXPECT_EQ(deudores(d), QStringList{"Suministros|80.00"});
}

TEST_F(DeudasPrueba, CadaDocumentoConLoSuyo) {
    // Invoice 7 and delivery note 7 of one year; invoice 5 of series A and of the blank series.
    cabecera("Fact", 7, "2026-01-10", QString("0"), 100, "", QVariant(), "Lopez");
    venc(2026, 7, "Fact", "20260201", 100);
    cobro(2026, 7, "Fact", "20260201", "Caja", 100);
    cabecera("Alb", 7, "2026-01-10", QString("0"), 40, "", QVariant(), "Ana");
    venc(2026, 7, "Alb", "20260201", 40);
    cabecera("Fact", 5, "2026-01-10", QString("0"), 30, "A", QVariant(), "Ana");
    venc(2026, 5, "Fact", "20260301", 30, QString("A"));
    cobro(2026, 5, "Fact", "20260301", "Caja", 10, 1, QString("A"));
    cabecera("Fact", 5, "2026-01-12", QString("0"), 60, "", QVariant(), "Lopez");
    venc(2026, 5, "Fact", "20260301", 60, QVariant());  // a Null series is the blank one
    const deudas::Deudas d = deudas::calculaDeudas(1, QString(), hoy());
    EXPECT_EQ(vencimientos(d), (QStringList{"5Fact|Lopez|1|01/03/2026|60.00", "5Fact|Ana|1|01/03/2026|20.00",
                                            "7Alb|Ana|1|01/02/2026|40.00"}));
    EXPECT_EQ(deudores(d), (QStringList{"Ana|60.00", "Lopez|60.00"}));
    EXPECT_EQ(Basico::Formato_Importe(d.total), QStringLiteral("120.00"));
}

TEST_F(DeudasPrueba, DocumentosSinVencimientosPendientes) {
    creaAno(2023);
    cabecera("Fact", 12, "2023-03-15", QString("0"), 121, "", QVariant(), "Lopez");
    cobro(2023, 12, "Fact", "20230401", "Caja", 21);
    // The payment text: "1..." paid; "0..." unpaid; empty or Null not listed.
    cabecera("Fact", 20, "2026-01-05", QString("1Efectivo"), 10, "", QVariant(), "Lopez");
    cabecera("Fact", 21, "2026-01-06", QString("1"), 10, "", QVariant(), "Lopez");
    cabecera("Fact", 22, "2026-01-07", QString("0Tarjeta"), 10, "", QVariant(), "Lopez");
    cabecera("Fact", 23, "2026-01-08", QString(""), 10, "", QVariant(), "Lopez");
    cabecera("Fact", 24, "2026-01-09", QVariant(), 10, "", QVariant(), "Lopez");
    // Series A 5 and blank 6, each with its own collections; a sale 5 of the blank series collected elsewhere.
    cabecera("Fact", 5, "2026-02-01", QString("0"), 50, "A", QVariant(), "Ana");
    cabecera("Fact", 6, "2026-02-02", QString("0"), 70, "", QVariant(), "Ana");
    cobro(2026, 5, "Fact", "20260201", "Caja", 5, 1, QString("A"));
    cobro(2026, 5, "Fact", "20260201", "Caja", 1000, 1, QString(""));
    // Delivery notes: passed into an invoice, not listed; otherwise "7Alb".
    cabecera("Alb", 7, "2026-03-01", QString("0"), 30, "", QString(""), "Ana");
    cabecera("Alb", 8, "2026-03-02", QString("0"), 30, "", QString("Fact22"), "Ana");
    cabecera("Alb", 9, "2026-03-03", QString("0"), 30, "", QVariant(), "Ana");
    // With maturities it is not here.
    cabecera("Fact", 30, "2026-04-01", QString("0"), 99, "", QVariant(), "Ana");
    venc(2026, 30, "Fact", "20260601", 99);
    // Collections equal to the total: listed with 0.00.
    cabecera("Fact", 31, "2026-04-02", QString("0"), 15, "", QVariant(), "Ana");
    cobro(2026, 31, "Fact", "20260402", "Caja", 15);
    const deudas::Deudas d = deudas::calculaDeudas(1, QString(), hoy());
    EXPECT_EQ(documentos(d), (QStringList{"12Fact|15/03/2023|Lopez|100.00", "22Fact|07/01/2026|Lopez|10.00",
                                          "5Fact|01/02/2026|Ana|45.00", "6Fact|02/02/2026|Ana|70.00",
                                          "7Alb|01/03/2026|Ana|30.00", "9Alb|03/03/2026|Ana|30.00",
                                          "31Fact|02/04/2026|Ana|0.00"}));
    EXPECT_EQ(deudores(d), (QStringList{"Ana|175.00", "Lopez|110.00"}));
    EXPECT_EQ(Basico::Formato_Importe(d.total), QStringLiteral("285.00"));
    // The name filter is exact (a quote too, bound as a value).
    EXPECT_EQ(documentos(deudas::calculaDeudas(1, QStringLiteral("Lopez"), hoy())),
              (QStringList{"12Fact|15/03/2023|Lopez|100.00", "22Fact|07/01/2026|Lopez|10.00"}));
    EXPECT_TRUE(deudas::calculaDeudas(1, QStringLiteral("lopez"), hoy()).documentos.isEmpty());
    EXPECT_TRUE(deudas::calculaDeudas(1, QStringLiteral("Lopez' OR '1'='1"), hoy()).documentos.isEmpty());
    EXPECT_EQ(deudas::calculaDeudas(1, QStringLiteral("   "), hoy()).documentos.size(), 7);
}

// The documents without maturities come by day, those of one day in the
// order read, and one whose day cannot be read first, with no day shown.
TEST_F(DeudasPrueba, DocumentosSinVencimientosPorDia) {
    creaAno(2025);
    cabecera("Fact", 40, "2026-03-05", QString("0"), 10, "", QVariant(), "Eva");
    cabecera("Fact", 41, "2026-01-20", QString("0"), 20, "", QVariant(), "Eva");
    cabecera("Fact", 42, "2026-03-05", QString("0"), 30, "", QVariant(), "Eva");
    cabecera("Alb", 43, "2026-02-01", QString("0"), 40, "", QVariant(), "Eva");
    cabecera("Fact", 44, "2026-02-11", QString("0"), 50, "", QVariant(), "Eva");
    ejecuta(2026, QStringLiteral("UPDATE GralFact SET Fecha = ? WHERE Numero = 44"), {QStringLiteral("x")});
    cabecera("Fact", 45, "2025-12-31", QString("0"), 60, "", QVariant(), "Eva");
    EXPECT_EQ(documentos(deudas::calculaDeudas(1, QString(), hoy())),
              (QStringList{"44Fact||Eva|50.00", "45Fact|31/12/2025|Eva|60.00", "41Fact|20/01/2026|Eva|20.00",
                           "43Alb|01/02/2026|Eva|40.00", "40Fact|05/03/2026|Eva|10.00",
                           "42Fact|05/03/2026|Eva|30.00"}));
}

TEST_F(DeudasPrueba, LosDeudoresPorImporteYElTotalDeLoMostrado) {
    // Thirds of a euro: each debt is shown in cents, and the grand total
    // adds what is shown (3 x 33.33 + 50.00), not the unrounded sums (150.00).
    cabecera("Fact", 1, "2026-01-05", QString("0"), 100.0 / 3, "", QVariant(), "Berta");
    cabecera("Fact", 2, "2026-01-06", QString("0"), 100.0 / 3, "", QVariant(), "Ana");
    cabecera("Fact", 3, "2026-01-07", QString("0"), 100.0 / 3, "", QVariant(), "Carla");
    cabecera("Fact", 4, "2026-01-08", QString("0"), 50, "", QVariant(), "Dora");
    const deudas::Deudas d = deudas::calculaDeudas(1, QString(), hoy());
    EXPECT_EQ(deudores(d), (QStringList{"Dora|50.00", "Ana|33.33", "Berta|33.33", "Carla|33.33"}));
    EXPECT_EQ(Basico::Formato_Importe(d.total), QStringLiteral("149.99"));
}

TEST_F(DeudasPrueba, UnTipoDesconocidoNoLlegaAlSql) {
    venc(2026, 4, "Fact; DROP TABLE GralFact", "20260101", 10);
    const deudas::Deudas d = deudas::calculaDeudas(1, QString(), hoy());
    EXPECT_TRUE(d.resultado.ok) << d.resultado.completo().toStdString();
    // Listed without a name (the filter is empty), and added to no debtor.
    EXPECT_EQ(d.vencimientos.size(), 1);
    EXPECT_TRUE(d.deudores.isEmpty());
    EXPECT_TRUE(deAno(2026).existeTabla(QStringLiteral("GralFact")));
}

TEST_F(DeudasPrueba, UnSegundoCalculoEnCursoSeRechaza) {
    bool enCurso = false;
    {
        const deudas::Exclusivo primero(enCurso);
        EXPECT_TRUE(primero.concedido());
        const deudas::Exclusivo segundo(enCurso);
        EXPECT_FALSE(segundo.concedido());
    }
    EXPECT_FALSE(enCurso);
}

TEST_F(DeudasPrueba, CalendarioRepartoYLimites) {
    cabecera("Fact", 1, "2026-01-02", QString("0"), 200, "", QVariant(), "Lopez");
    venc(2026, 1, "Fact", "20260115", 100);
    venc(2026, 1, "Fact", "20260315", 100);
    cobro(2026, 1, "Fact", "20260120", "Caja", 100);
    const deudas::CalendarioCobros c = deudas::calculaCalendario(1, QDate(2026, 2, 1), QDate(2026, 12, 31), QString());
    EXPECT_EQ(filas(c), QStringList{"15/03/2026|1 Fact|Lopez|100.00|100.00|0.00"});
    // Both ends are included; nothing applied leaves Entregado empty.
    cabecera("Fact", 2, "2026-01-02", QString("0"), 30, "", QVariant(), "Ana");
    venc(2026, 2, "Fact", "20260201", 10);
    venc(2026, 2, "Fact", "20260301", 20);
    const deudas::CalendarioCobros d = deudas::calculaCalendario(1, QDate(2026, 2, 1), QDate(2026, 3, 1), QString());
    EXPECT_EQ(filas(d), (QStringList{"01/02/2026|2 Fact|Ana|10.00||10.00", "01/03/2026|2 Fact|Ana|20.00||20.00"}));
    EXPECT_EQ(Basico::Formato_Importe(d.importe), QStringLiteral("30.00"));
    EXPECT_EQ(Basico::Formato_Importe(d.entregado), QStringLiteral("0.00"));
    EXPECT_EQ(Basico::Formato_Importe(d.restante), QStringLiteral("30.00"));
    // A start after the end lists nothing.
    EXPECT_TRUE(deudas::calculaCalendario(1, QDate(2026, 4, 1), QDate(2026, 2, 1), QString()).filas.isEmpty());
}

TEST_F(DeudasPrueba, CalendarioPorDocumentoYNombreExacto) {
    // A December document's January maturity, kept in the year before.
    cabecera("Fact", 9, "2025-12-20", QString("0"), 50, "", QVariant(), "Lopez");
    venc(2025, 9, "Fact", "20260110", 50);
    // Invoice 7 and delivery note 7: each starts from its own collections.
    cabecera("Fact", 7, "2026-01-02", QString("0"), 40, "", QVariant(), "Lopez");
    venc(2026, 7, "Fact", "20260201", 40);
    cobro(2026, 7, "Fact", "20260201", "Caja", 40);
    cabecera("Alb", 7, "2026-01-02", QString("0"), 40, "", QVariant(), "Lopez ");
    venc(2026, 7, "Alb", "20260202", 40);
    const deudas::CalendarioCobros c = deudas::calculaCalendario(1, QDate(2026, 1, 1), QDate(2026, 12, 31), QString());
    EXPECT_EQ(filas(c), (QStringList{"10/01/2026|9 Fact|Lopez|50.00||50.00", "01/02/2026|7 Fact|Lopez|40.00|40.00|0.00",
                                     "02/02/2026|7 Alb|Lopez |40.00||40.00"}));
    EXPECT_EQ(filas(deudas::calculaCalendario(1, QDate(2026, 1, 1), QDate(2026, 12, 31), QStringLiteral("Lopez "))),
              QStringList{"02/02/2026|7 Alb|Lopez |40.00||40.00"});
    EXPECT_TRUE(deudas::calculaCalendario(1, QDate(2026, 1, 1), QDate(2026, 12, 31), QStringLiteral("lopez")).filas.isEmpty());
    // Supplier side: a purchase delivery note reads "7 Alb".
    cabecera("ACompra", 7, "2026-01-02", QString("0"), 40, "", QVariant(), "Suministros");
    venc(2026, 7, "ACompra", "20260301", 40, QString(""), -1);
    EXPECT_EQ(filas(deudas::calculaCalendario(-1, QDate(2026, 1, 1), QDate(2026, 12, 31), QString())),
              QStringList{"01/03/2026|7 Alb|Suministros|40.00||40.00"});
}

TEST_F(DeudasPrueba, CalendarioCompletaLasFechas) {
    struct Caso {
        const char* ini;
        const char* fin;
        QDate hoy;
        const char* iniEsperada;
        const char* finEsperada;
    } casos[] = {
        {"", "", QDate(2026, 5, 10), "01/01/2016", "31/12/2026"},
        {"1/2/26", "nada", QDate(2026, 12, 3), "1/2/26", "31/12/2027"},
        {"31/02/2026", "15/06/2026", QDate(2026, 5, 10), "01/01/2016", "15/06/2026"},
    };
    for (const Caso& k : casos) {
        const deudas::Fechas f = deudas::revisaFechas(QString::fromUtf8(k.ini), QString::fromUtf8(k.fin), k.hoy, 2016);
        EXPECT_EQ(f.inicial, QString::fromUtf8(k.iniEsperada)) << k.ini;
        EXPECT_EQ(f.final_, QString::fromUtf8(k.finEsperada)) << k.fin;
    }
}

// The reads that spare a text per row give what the text gives: the day of
// a cell as vb::CDateDia reads the cell's text, a repeated code as the
// cell's text (Null apart from empty, past the codes kept too), and a
// number with its kind as the two joined.
TEST_F(DeudasPrueba, LecturasDeCeldaComoSuTexto) {
    db::Base b = deAno(2026);
    ASSERT_TRUE(b.estaAbierta());
    QList<QVariant> valores{QStringLiteral("2026-03-05 00:00:00"), QStringLiteral("2026-03-05 10:20:30"),
                            QStringLiteral("2026-03-05"), QStringLiteral("2026-02-30 00:00:00"),
                            QStringLiteral("0099-01-01"), QStringLiteral("15/03/2023"), QStringLiteral("x"),
                            QStringLiteral("2026-03-05T10:20:30"), QStringLiteral("Año ñ"), QString(""),
                            QVariant(), qlonglong(20260305), 12.5, QByteArray("2026-03-05")};
    for (int i = 0; i < 20; ++i)  // more different codes than are kept
        valores.append(QStringLiteral("Serie%1").arg(i));
    deudas::TextosRepetidos repetidos;
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (const QVariant& v : std::as_const(valores))
            ASSERT_TRUE(b.paraCada(QStringLiteral("SELECT ?"), {v}, [&](const db::Cursor& c) {
                EXPECT_EQ(deudas::diaDe(c, 0), vb::CDateDia(c.texto(0))) << v.toString().toStdString();
                const QString t = repetidos.de(c.utf8(0));
                EXPECT_EQ(t, c.texto(0));
                EXPECT_EQ(t.isNull(), c.texto(0).isNull()) << v.toString().toStdString();
            }));
    for (qint64 n : {qint64(0), qint64(-5), qint64(125), std::numeric_limits<qint64>::max(),
                     std::numeric_limits<qint64>::min()})
        for (const QString& tipo : {QStringLiteral("Fact"), QString(), QStringLiteral("ACompra"), QStringLiteral("Añ")})
            EXPECT_EQ(Basico::Numero_Con(n, tipo), QString::number(n) + tipo);
}

}  // namespace
