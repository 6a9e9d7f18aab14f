// The statistics on small golden folders: the document and article sales
// statistics (each header with its own lines by number and series, the
// link rules, filters bound), the appliances, repairs and labour hours
// (orders, totals as the grids show them), and the years a period does not
// touch never opened.

#include "tests/reports/estadisticas_prueba.h"

#include "reports/estadisticas/estadisticas_documentos.h"
#include "reports/estadisticas/estadisticas_taller.h"

#include <QFile>

namespace {

using estadisticas::Periodo;

const Periodo kCruce{QDate(2025, 12, 15), QDate(2026, 1, 15)};

class Estadisticas : public prueba::Estadisticas {
protected:
    static QStringList filas(const estadisticas::Documentos& d) {
        QStringList r;
        for (const estadisticas::Articulo& a : d.acumulados.articulos())
            r << a.codigo + u'|' + a.concepto + u'|' + QString::number(a.unidades) + u'|' + QString::number(a.importe1) +
                     u'|' + a.marca;
        return r;
    }
    static QStringList obras(const estadisticas::Documentos& d) {
        QStringList r;
        for (const estadisticas::ManoObra& m : d.acumulados.manoObra())
            r << m.nombre + u'|' + QString::number(m.horas) + u'|' + QString::number(m.importe);
        return r;
    }
};

TEST_F(Estadisticas, Documentos_NumeroYSerie_CruceDeAno_Bordes) {
    // Two invoices numbered 1, in the blank series and in "B"; each counts
    // its own lines only. The ends of the period count, the day after not.
    cabecera({"Fact", 1, "2025-12-15"});
    linea("2025.mdb", "Fact", 1, "", "A", "2", "Motor", "20");
    cabecera({"Fact", 1, "2025-12-20", "Cliente", {}, "B"});
    linea("2025.mdb", "Fact", 1, "B", "A", "1", "Motor", "10");
    obra("2025.mdb", "Fact", 1, "B", "Visita", 1.5, 30.0);
    cabecera({"Fact", 2, "2026-01-15"});
    linea("2026.mdb", "Fact", 2, "", "C", "0,5", "Cable", "4");
    cabecera({"Fact", 3, "2026-01-16"});
    linea("2026.mdb", "Fact", 3, "", "C", "9", "Cable", "99");
    const estadisticas::Documentos d = estadisticas::documentos({"Fact", "", "", kCruce});
    ASSERT_TRUE(d.resultado) << d.resultado.completo().toStdString();
    EXPECT_EQ(filas(d), (QStringList{"A|Motor|3|30|", "C|Cable|0.5|4|"}));
    EXPECT_EQ(obras(d), (QStringList{"Visita|1.5|30"}));
    const estadisticas::Totales t = estadisticas::totales(d.acumulados, QStringLiteral("1"));
    EXPECT_EQ(t.textoUnidades(), QStringLiteral("3.5"));
    EXPECT_EQ(t.textoTotal(), QStringLiteral("64.00"));
    EXPECT_EQ(t.textoHoras(), QStringLiteral("1.5"));

    // A start after the end: nothing, no message.
    const estadisticas::Documentos vacio = estadisticas::documentos({"Fact", "", "", {kCruce.hasta, kCruce.desde}});
    EXPECT_TRUE(vacio.resultado);
    EXPECT_TRUE(vacio.acumulados.articulos().isEmpty());
}

TEST_F(Estadisticas, Documentos_SinFacturar_YNombreConApostrofo) {
    const struct {
        qint64 numero;
        QVariant envio;
    } albs[] = {{1, QVariant()}, {2, QString("")}, {3, QStringLiteral("Alb3")}, {4, QStringLiteral("fact12")},
                {5, QStringLiteral("FACT3")}};
    for (const auto& a : albs) {
        cabecera({"Alb", a.numero, "2026-05-02", QStringLiteral("O'Neil"), a.envio});
        linea("2026.mdb", "Alb", a.numero, "", QStringLiteral("X%1").arg(a.numero), "1", "L", "1");
    }
    cabecera({"Alb", 6, "2026-05-02", QStringLiteral("Otro")});
    linea("2026.mdb", "Alb", 6, "", "X6", "1", "L", "1");
    const Periodo mayo{QDate(2026, 5, 1), QDate(2026, 5, 10)};
    const estadisticas::Documentos sin = estadisticas::documentos({"Alb", "F", QStringLiteral("O'Neil"), mayo});
    QStringList codigos;
    for (const estadisticas::Articulo& a : sin.acumulados.articulos())
        codigos << a.codigo;
    EXPECT_EQ(codigos, (QStringList{"X1", "X2", "X3"}));
    EXPECT_EQ(estadisticas::documentos({"Alb", "", "", mayo}).acumulados.articulos().size(), 6);
}

TEST_F(Estadisticas, ArticulosVendidos_EnlacesFiltrosYReferencias) {
    articuloFicha("M1", "Motor", QStringLiteral("Bosch"), QStringLiteral("REF-9"));
    articuloFicha("T1", "Tuerca", QStringLiteral("Fix"));
    // A delivery note passed into an invoice counts as the invoice; an
    // invoice collected by a receipt counts; a ticket passed on does not.
    cabecera({"Alb", 1, "2026-05-03", "Ana", QStringLiteral("Fact1"), "", QStringLiteral("Luis")});
    linea("2026.mdb", "Alb", 1, "", "M1", "1", "Motor", "10");
    cabecera({"Fact", 1, "2026-05-04", "Ana", QStringLiteral("Rec1"), "", QStringLiteral("Luis")});
    linea("2026.mdb", "Fact", 1, "", "M1", "1", "Motor", "10");
    linea("2026.mdb", "Fact", 1, "", "M1", "2", "Motor grande", "30");
    obra("2026.mdb", "Fact", 1, "", "Montaje", 2.0, 40.0);
    cabecera({"Ticket", 1, "2026-05-05", "Ana", QStringLiteral("Fact9")});
    linea("2026.mdb", "Ticket", 1, "", "T1", "5", "Tuerca", "5");
    cabecera({"Ticket", 2, "2026-05-05", "Pepe", QVariant(), "", QStringLiteral("Eva")});
    linea("2026.mdb", "Ticket", 2, "", "T1", "3", "Tuerca", "3");
    linea("2026.mdb", "Ticket", 2, "", "REF-9", "1", "Motor por referencia", "12");
    const Periodo mayo{QDate(2026, 5, 1), QDate(2026, 5, 10)};

    estadisticas::FiltrosVentas f;
    f.periodo = mayo;
    const estadisticas::Documentos todo = estadisticas::articulosVendidos(f);
    ASSERT_TRUE(todo.resultado) << todo.resultado.completo().toStdString();
    // Kinds in their order (tickets first); the reference gets its article's brand.
    EXPECT_EQ(filas(todo), (QStringList{"T1|Tuerca|3|3|Fix", "REF-9|Motor por referencia|1|12|Bosch",
                                        "M1|Motor|1|10|Bosch", "M1|Motor grande|2|30|Bosch"}));

    // A brand filter (part, case aside): the reference line no longer
    // counts; labour ignores article filters.
    f.marca = QStringLiteral("osc");
    const estadisticas::Documentos bosch = estadisticas::articulosVendidos(f);
    EXPECT_EQ(filas(bosch), (QStringList{"M1|Motor|1|10|Bosch", "M1|Motor grande|2|30|Bosch"}));
    EXPECT_EQ(obras(bosch), (QStringList{"Montaje|2|40"}));

    // Codes meet their article case aside, beyond ASCII too.
    articuloFicha(QStringLiteral("ÑA-1"), QStringLiteral("Caña"), QStringLiteral("Peña"));
    cabecera({"Fact", 2, "2026-05-06", "Ana"});
    linea("2026.mdb", "Fact", 2, "", QStringLiteral("ña-1"), "2", QStringLiteral("Caña"), "8");
    linea("2026.mdb", "Fact", 2, "", "m1", "1", "Motor", "10");
    f.marca = QString();
    EXPECT_EQ(filas(estadisticas::articulosVendidos(f)).mid(2),
              (QStringList{"M1|Motor|1|10|Bosch", "M1|Motor grande|2|30|Bosch", QStringLiteral("ña-1|Caña|2|8|Peña"),
                           "m1|Motor|1|10|Bosch"}));
    f.marca = QStringLiteral("PEÑ");
    EXPECT_EQ(filas(estadisticas::articulosVendidos(f)), (QStringList{QStringLiteral("ña-1|Caña|2|8|Peña")}));

    // The seller is the document's technician.
    estadisticas::FiltrosVentas eva;
    eva.periodo = mayo;
    eva.dependiente = QStringLiteral("Eva");
    EXPECT_EQ(estadisticas::articulosVendidos(eva).acumulados.articulos().size(), 2);
}

TEST_F(Estadisticas, AnosQueNoToca_NoSeAbren_UnoIlegibleSeNombra) {
    cabecera({"Fact", 1, "2026-05-02"});
    linea("2026.mdb", "Fact", 1, "", "A", "1", "Motor", "10");
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("2024.mdb"), QByteArray(4096, 'x')));
    const Periodo mayo{QDate(2026, 5, 1), QDate(2026, 5, 10)};
    EXPECT_TRUE(estadisticas::documentos({"Fact", "", "", mayo}).resultado);
    const estadisticas::Documentos d = estadisticas::documentos({"Fact", "", "", {QDate(2024, 1, 1), mayo.hasta}});
    EXPECT_FALSE(d.resultado);
    EXPECT_TRUE(d.resultado.completo().contains(QStringLiteral("2024.mdb"))) << d.resultado.completo().toStdString();
    EXPECT_TRUE(d.acumulados.articulos().isEmpty());
}

TEST_F(Estadisticas, Aparatos_OrdenTotalesYFiltros) {
    const struct {
        qint64 numero;
        const char* dia;
        QVariant importe;
        const char* tecnico;
    } reps[] = {{4, "2025-12-20", 10.0, "Ana"},
                {7, "2026-01-02", QVariant(), "ana"},
                {9, "2026-01-02", 5.5, "Luis"},
                {8, "2026-01-03", 2.0, "Ana"}};
    for (const auto& r : reps)
        cabecera({"Reps", r.numero, r.dia, "Cliente", {}, "", QString::fromUtf8(r.tecnico), r.importe});
    {
        db::Base b = deAno(2026);
        ASSERT_TRUE(b.ejecuta(QStringLiteral("UPDATE GralReps SET Tipo = 'Horno', Modelo = 'H1' WHERE Numero = 9")));
    }
    const estadisticas::Aparatos a = estadisticas::aparatos({"", "", kCruce});
    ASSERT_TRUE(a.resultado);
    QStringList orden;
    for (const estadisticas::FilaAparato& f : a.filas)
        orden << QString::number(f.numero) + u'|' + f.fecha + u'|' + f.aparato + u'|' + f.importe;
    // Newest day first; within a day the higher number.
    EXPECT_EQ(orden, (QStringList{"8|03/01/2026| / |2.00", "9|02/01/2026|Horno / H1|5.50", "7|02/01/2026| / |",
                                  "4|20/12/2025| / |10.00"}));
    EXPECT_EQ(a.textoCantidad(), QStringLiteral("4"));  // the order without an amount counts
    EXPECT_EQ(a.textoTotal(), QStringLiteral("17.50"));
    EXPECT_EQ(estadisticas::aparatos({"ANA", "", kCruce}).filas.size(), 3);  // case aside
    // A box without a date: from the first year, up to today.
    const Periodo p = estadisticas::periodoAparatos(QString(), QStringLiteral("31/02/2026"));
    EXPECT_EQ(p.hasta, QDate(2026, 5, 10));
    EXPECT_EQ(p.desde.month(), 1);
}

TEST_F(Estadisticas, Aparatos_CadaFormaDeFechaGuardada) {
    // The day of each order as the general reading of a date gives it: the
    // stored form with and without its time, the form with "T", a time that
    // does not exist (no day: it sorts last).
    const struct {
        qint64 numero;
        const char* fecha;
    } reps[] = {{1, "2026-01-05 13:45:07"}, {2, "2026-01-06"}, {3, "2026-01-07T08:00:00"}, {4, "2026-01-08 25:00:00"},
                {5, "2025-12-31 23:59:59"}};
    for (const auto& r : reps) {
        cabecera({"Reps", r.numero, "2026-01-01"});
        db::Base b = deAno(2026);
        ASSERT_TRUE(b.ejecuta(QStringLiteral("UPDATE GralReps SET Fecha = ? WHERE Numero = ?"),
                              {QString::fromLatin1(r.fecha), r.numero}));
    }
    QStringList dias;
    for (const estadisticas::FilaAparato& f : estadisticas::aparatos({"", "", kCruce}).filas)
        dias << QString::number(f.numero) + u'|' + f.dia + u'|' + f.fecha;
    EXPECT_EQ(dias, (QStringList{"3|20260107|07/01/2026", "2|20260106|06/01/2026", "1|20260105|05/01/2026",
                                 "5|20251231|31/12/2025", "4||//"}));
}

TEST_F(Estadisticas, Reparaciones_OrdenYTotalDeLoMostrado) {
    cabecera({"Reps", 3, "2025-12-16", "Cliente", {}, "", QStringLiteral("Ana"), 10.4});
    cabecera({"Reps", 5, "2025-12-18", "Cliente", {}, "", QStringLiteral("Luis"), 1.0});
    cabecera({"Reps", 1, "2026-01-10", "Cliente", {}, "", QStringLiteral("ana"), 10.4});
    cabecera({"Reps", 2, "2026-01-11", "Cliente", {}, "", QVariant(), 1.0});
    monedas::AjustesMonedas m = monedas::AjustesMonedas::deUnaMoneda(QStringLiteral("Euro"), QStringLiteral("€"), 0, 0);
    m.trabajo = QStringLiteral("1");
    ASSERT_TRUE(m.guarda());
    monedas::olvida();
    const estadisticas::Reparaciones todas = estadisticas::reparaciones(QString(), kCruce);
    QStringList numeros;
    for (const estadisticas::FilaReparacion& f : todas.filas)
        numeros << QString::number(f.numero);
    EXPECT_EQ(numeros, (QStringList{"5", "3", "2", "1"}));  // year after year, numbers descending
    const estadisticas::Reparaciones ana = estadisticas::reparaciones(QStringLiteral("Ana"), kCruce);
    ASSERT_EQ(ana.filas.size(), 2);
    EXPECT_EQ(ana.filas.at(0).base, QStringLiteral("10"));
    EXPECT_EQ(ana.filas.at(1).base, QStringLiteral("10"));
    EXPECT_EQ(ana.textoTotal(), QStringLiteral("20.00"));
    const estadisticas::Reparaciones vacio = estadisticas::reparaciones(QString(), {kCruce.hasta, kCruce.desde});
    EXPECT_EQ(vacio.textoCantidad(), QStringLiteral("0"));
    EXPECT_EQ(vacio.textoTotal(), QStringLiteral("0.00"));
}

TEST_F(Estadisticas, Horas_TecnicoDeLaLineaExacto_YSerie) {
    cabecera({"Reps", 1, "2026-05-02", "Cliente", {}, "", QStringLiteral("Luis")});
    cabecera({"Reps", 1, "2026-05-03", "Cliente", {}, "B", QStringLiteral("Luis")});
    obra("2026.mdb", "Reps", 1, "", "Revisión", 1.5, 15.0, QStringLiteral("Ana"));
    obra("2026.mdb", "Reps", 1, "", "Montaje", 2.0, 20.0, QStringLiteral("Ana"));
    obra("2026.mdb", "Reps", 1, "", "Limpieza", 1.0, 5.0, QStringLiteral("ana"));
    obra("2026.mdb", "Reps", 1, "B", "Otra serie", QVariant(), QVariant(), QVariant());
    const Periodo mayo{QDate(2026, 5, 1), QDate(2026, 5, 10)};
    const estadisticas::Horas ana = estadisticas::horas(QStringLiteral("Ana"), mayo);
    ASSERT_EQ(ana.filas.size(), 2);
    EXPECT_EQ(ana.filas.at(0).horas, QStringLiteral("1.5"));
    EXPECT_EQ(ana.textoHoras(), QStringLiteral("3.5"));
    EXPECT_EQ(ana.textoTotal(), QStringLiteral("35.00"));
    // All: each order lists only its own lines; Null hours show empty.
    const estadisticas::Horas todas = estadisticas::horas(QString(), mayo);
    ASSERT_EQ(todas.filas.size(), 4);
    EXPECT_EQ(todas.filas.at(3).horas, QString());
    EXPECT_EQ(todas.textoHoras(), QStringLiteral("4.5"));
}

}  // namespace
