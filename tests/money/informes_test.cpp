// The profits, taxes and third parties reports on golden folders: the sums
// as shown (in double, both sides), the days at both ends, two year files,
// a missing one passed over and an unreadable one stopping the report with
// its name; the taxes' series, names bound, both sides as stored whatever
// the working currency; the bounds of the third parties, whole years and
// dated ranges, two years giving two rows a party.

#include "tests/money/informes_prueba.h"

#include "money/informes/beneficios.h"
#include "money/informes/impuestos_periodo.h"
#include "money/informes/terceros.h"
#include "platform/vb/numeros.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

using informes::Periodo;

const Periodo kMayo{QDate(2026, 5, 1), QDate(2026, 5, 10)};

QStringList filas(const QList<informes::Fila>& lista) {
    QStringList r;
    for (const informes::Fila& f : lista)
        r << f.join(u'|');
    return r;
}

class Informes : public prueba::Informes {
protected:
    // A year file that exists but is no database.
    static void estropea(int ano) {
        QFile f(Basico::Ruta_Fichero(QString::number(ano) + QStringLiteral(".mdb")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
};

TEST_F(Informes, Beneficios_SumasComoSeMuestran) {
    factura({1, "2026-05-01", "Ana", 100.0});
    factura({2, "2026-05-10", "Bea", 50.25});
    factura({3, "2026-04-30", "Ana", 7.0});  // a day before
    factura({4, "2026-05-11", "Ana", 7.0});  // a day after
    factura({5, "2026-05-05", "Sin total", 9.0, {}, {}, QString(""), QVariant(), 1.0});  // no TotalMon1: no base
    factura({6, "2026-05-06", QVariant(), QVariant()});  // no base, no client
    compra({1, "2026-05-02", "Prov", 80.0});
    compra({2, "2026-05-03", "Prov", QVariant()});
    const informes::Beneficios b = informes::beneficios(kMayo);
    ASSERT_TRUE(b.resultado) << b.resultado.completo().toStdString();
    EXPECT_EQ(filas(b.ventas), (QStringList{"1|01/05/2026|Ana|100.00", "2|10/05/2026|Bea|50.25",
                                            "5|05/05/2026|Sin total|", "6|06/05/2026||", "|||"}));
    EXPECT_EQ(filas(b.compras), (QStringList{"1|02/05/2026|Prov|80.00", "2|03/05/2026|Prov|", "|||"}));
    EXPECT_EQ(b.baseVentas, "150.25");
    EXPECT_EQ(b.baseCompras, "80.00");
    EXPECT_EQ(b.beneficio, "70.25");
    EXPECT_EQ(b.rotulo, "Beneficio(150.25 - 80.00):");
}

TEST(FechaDeInforme, ComoLaGuardaLaBase) {
    const struct {
        QVariant guardada;
        const char* mostrada;
    } casos[] = {
        {QStringLiteral("2026-05-02 00:00:00"), "02/05/2026"},
        {QStringLiteral("2026-05-02"), "02/05/2026"},
        {QStringLiteral("2026-05-02 09:05:00"), "02/05/2026 9:05:00"},
        {QStringLiteral("2026-05-02T09:05:00"), "02/05/2026 9:05:00"},
        {QStringLiteral("2026-02-30 00:00:00"), "2026-02-30 00:00:00"},  // no date: as it is
        {QVariant(), ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(informes::textoFecha(c.guardada), QString::fromUtf8(c.mostrada)) << c.guardada.toString().toStdString();
}

// A report reads its columns from the row the database hands over: each
// stored form gives the text the value itself gives (the date as
// textoFecha of the value, the other columns as the database's own text).
TEST(ColumnasDeInforme, DeLaFilaComoDelValor) {
    const QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    db::Base b = db::Base::crea(carpeta.filePath(QStringLiteral("filas.mdb")));
    ASSERT_TRUE(b.estaAbierta());
    ASSERT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE t (v)")));
    const QVariant valores[] = {
        QStringLiteral("2026-05-02 00:00:00"), QStringLiteral("2026-05-02"), QStringLiteral("2026-05-02 09:05:00"),
        QStringLiteral("2026-05-02T09:05:00"), QStringLiteral("2026-02-30 00:00:00"), QStringLiteral("0099-12-31 00:00:00"),
        QStringLiteral("2026-5-2 00:00:00"),   QStringLiteral("mañana"),              QString(""),
        QVariant(),                            qlonglong(0),                           qlonglong(-42),
        qlonglong(9007199254740993LL),         std::numeric_limits<qlonglong>::min(),  46143.5,
        2.5,                                   -0.0,                                   1e300,
        QByteArray("2026-05-02 00:00:00"),    QStringLiteral("2026-05-02 00:00:00"), QStringLiteral("2026-05-02 00:00:00"),
        QStringLiteral("2026-05-03 00:00:00"), qlonglong(20260503),                   QStringLiteral("2026-05-03 00:00:00"),
        QStringLiteral("2026-05-03 10:00:00"), QStringLiteral("2026-05-03 10:00:00"), QVariant(),
        QStringLiteral("2026-05-03 10:00:00"),
    };
    for (const QVariant& v : valores)
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {v}));
    int leidas = 0;
    informes::FechasDeColumna fechas(0);
    ASSERT_TRUE(b.paraCada(QStringLiteral("SELECT v FROM t ORDER BY rowid"), {}, [&](const db::Cursor& c) {
        // Read as a report reads them first: the value's kind is the
        // database's until a column is read as text.
        const QString fecha = informes::textoFecha(c, 0);
        EXPECT_EQ(fechas.texto(c), fecha) << "row after row as each alone";
        const QString texto = informes::textoDe(c, 0);
        const QVariant valor = c.valor(0);
        const QString esperada = c.esNulo(0) ? QString() : c.texto(0);
        SCOPED_TRACE(esperada.toStdString());
        EXPECT_EQ(fecha, informes::textoFecha(valor));
        EXPECT_EQ(texto, esperada);
        ++leidas;
    }));
    EXPECT_EQ(leidas, int(std::size(valores)));
}

// The sums add the amounts as shown: the number importe() gives beside its
// text is the text read back by Val, to the bit (sign of zero included),
// for halves, negative halves, large amounts and single precision amounts.
TEST_F(Informes, ImporteMostrado_EsElTextoLeido) {
    const int decimales = informes::decimalesImporte();
    const auto igual = [&](double x) {
        double mostrado = 0, mostradoFijo = 0;
        const QString t = informes::importe(x, &mostrado);
        EXPECT_EQ(informes::importe(x, decimales, &mostradoFijo), t);
        const double leido = vb::Val(t);
        EXPECT_EQ(std::bit_cast<quint64>(mostrado), std::bit_cast<quint64>(leido)) << t.toStdString();
        EXPECT_EQ(std::bit_cast<quint64>(mostradoFijo), std::bit_cast<quint64>(leido)) << t.toStdString();
    };
    const double importes[] = {0.005,  0.015,  0.025,  1.005,     2.675,          -2.675,         -0.005,
                               -1.005, 123456.785,     -123456.785, 1e15 + 0.5,   -1e15 - 0.5,    4503599627370495.5,
                               1e17,   -1e17,  1e22,   0.0,       -0.0,           1e-9,           -1e-9,
                               double(0.1f),    double(1.1f),      double(2.675f), double(-2.675f), double(16777217.0f),
                               double(123456.789f), 8552889.76, -35638391.95};
    for (double x : importes)
        igual(x);
    // Amounts of every size, cents and beyond.
    quint64 semilla = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 20000; ++i) {
        semilla = semilla * 6364136223846793005ULL + 1442695040888963407ULL;
        const double escala = std::pow(10.0, double(semilla % 19) - 3);
        const double x = (double((semilla >> 11) % 2000001) - 1000000.0) / 1000.0 * escala;
        igual(x);
        igual(double(float(x)));
    }
}

TEST_F(Informes, Beneficios_VaciosNegativosYTresMilesimas) {
    // A start after the end; a range without year files.
    for (const Periodo& p : {Periodo{kMayo.hasta, kMayo.desde}, Periodo{QDate(2030, 1, 1), QDate(2031, 1, 1)}}) {
        const informes::Beneficios b = informes::beneficios(p);
        EXPECT_TRUE(b.resultado);
        EXPECT_EQ(filas(b.ventas), QStringList{"|||"});
        EXPECT_EQ(filas(b.compras), QStringList{"|||"});
        EXPECT_EQ(b.beneficio, "0.00");
        EXPECT_EQ(b.rotulo, "Beneficio(0.00 - 0.00):");
    }
    // Three of 0.004 show 0.00 each and add 0.00 on both sides; purchases
    // beyond the sales give a negative profit.
    for (int n = 1; n <= 3; ++n) {
        factura({n, "2026-05-02", "Ana", 0.004});
        compra({n, "2026-05-02", "Prov", 0.004});
    }
    compra({4, "2026-05-02", "Prov", 12.5});
    const informes::Beneficios b = informes::beneficios(kMayo);
    EXPECT_EQ(b.ventas.first().at(3), "0.00");
    EXPECT_EQ(b.baseVentas, "0.00");
    EXPECT_EQ(b.baseCompras, "12.50");
    EXPECT_EQ(b.beneficio, "-12.50");
}

TEST_F(Informes, Beneficios_DosAnos_UnoQueFaltaYUnoIlegible) {
    factura({9, "2025-12-20", "Ana", 10.0});
    factura({1, "2026-01-10", "Bea", 20.0});
    const Periodo p{QDate(2025, 12, 15), QDate(2026, 1, 15)};
    informes::Beneficios b = informes::beneficios(p);
    EXPECT_EQ(filas(b.ventas), (QStringList{"9|20/12/2025|Ana|10.00", "1|10/01/2026|Bea|20.00", "|||"}));
    EXPECT_EQ(b.baseVentas, "30.00");
    ASSERT_TRUE(QFile::remove(Basico::Ruta_Fichero(QStringLiteral("2025.mdb"))));
    b = informes::beneficios(p);
    EXPECT_TRUE(b.resultado);
    EXPECT_EQ(b.baseVentas, "20.00");
    estropea(2025);
    b = informes::beneficios(p);
    EXPECT_FALSE(b.resultado);
    EXPECT_TRUE(b.resultado.completo().contains(QStringLiteral("2025.mdb"))) << b.resultado.completo().toStdString();
    EXPECT_EQ(filas(b.ventas), QStringList{"|||"});
    EXPECT_EQ(b.baseVentas, "0.00");
}

QStringList lado(const informes::LadoImpuestos& l) {
    return filas(l.filas) << (l.base + u'|' + l.impuesto1 + u'|' + l.impuesto2 + u'|' + l.total);
}

TEST_F(Informes, Impuestos_TasasSeriesYNombres) {
    factura({1, "2026-05-02", "Ana", 100.0, 21.0, 5.2, QString(""), 1.0, 1.0, "12345678Z", "Calle Mayor 1", "28001",
             "Madrid"});
    factura({2, "2026-05-03", "Ana", 100.0, QVariant(), 5.2});
    factura({3, "2026-05-04", "O'Brien", QVariant(), 21.0, 0.0, QString(""), 1.0, 1.0, {}, {}, "28002"});
    factura({4, "2026-05-04", "Ana", 100.0, 21.0, 0.0, QVariant()});   // no series: never listed
    factura({5, "2026-05-04", "Ana", 100.0, 21.0, 0.0, QString("B")});  // another series
    factura({6, "2026-05-11", "Ana", 100.0, 21.0, 0.0});               // after the end
    compra({1, "2026-05-10", "Prov", 100.0, 21.0, 5.2, QString("B"), 1.0, 1.0, "B1", QVariant(), QVariant(), "Lugo"});
    informes::FiltrosImpuestos f;
    f.periodo = kMayo;
    informes::Impuestos r = informes::impuestos(f);
    ASSERT_TRUE(r.resultado) << r.resultado.completo().toStdString();
    EXPECT_EQ(lado(r.facturas),
              (QStringList{"1|02/05/2026|100.00|21.00|5.20|126.20|Ana|12345678Z|Calle Mayor 1-28001-Madrid",
                           "2|03/05/2026|100.00||5.20|105.20|Ana||", "3|04/05/2026||||0.00|O'Brien||-28002",
                           "|||||0.00|||", "200.00|21.00|10.40|231.40"}));
    EXPECT_EQ(lado(r.compras), (QStringList{"1|10/05/2026|100.00|21.00|5.20|126.20|Prov|B1|-Lugo",
                                            "|||||0.00|||", "100.00|21.00|5.20|126.20"}));
    // One client, with a quote in the name; the purchases keep every supplier.
    f.cliente = QStringLiteral("o'brien");
    r = informes::impuestos(f);
    EXPECT_EQ(r.facturas.filas.size(), 2);
    EXPECT_EQ(r.facturas.filas.first().at(6), "O'Brien");
    EXPECT_EQ(r.compras.filas.size(), 2);
    f.cliente = QStringLiteral("Nadie");
    f.proveedor = QStringLiteral("Nadie");
    r = informes::impuestos(f);
    EXPECT_EQ(lado(r.facturas), (QStringList{"|||||0.00|||", "0.00|0.00|0.00|0.00"}));
    EXPECT_EQ(r.compras.filas.size(), 1);
    // Series B: its invoice alone; purchases are of every series.
    f = {};
    f.serie = QStringLiteral("b");
    f.periodo = kMayo;
    r = informes::impuestos(f);
    EXPECT_EQ(filas(r.facturas.filas).first(), "5|04/05/2026|100.00|21.00|0.00|121.00|Ana||");
    EXPECT_EQ(r.compras.filas.size(), 2);
}

TEST_F(Informes, Impuestos_AmbosLadosComoSeGuardan_YSumasDeLoMostrado) {
    // Working currency 1 with a rate of 2: the base stays as stored on both sides.
    ASSERT_EQ(Basico::Moneda_Trabajo, QStringLiteral("1"));
    ASSERT_EQ(Basico::Cambio_Monedas, 2);
    factura({1, "2026-05-02", "Ana", 100.0, 21.0, 5.2});
    compra({1, "2026-05-02", "Prov", 100.0, 21.0, 5.2});
    // Three of 0.005 at 50 % show 0.01 base and 0.00 tax each.
    for (int n = 2; n <= 4; ++n)
        factura({n, "2026-05-03", "Ana", 0.005, 50.0, 0.0});
    informes::FiltrosImpuestos f;
    f.periodo = kMayo;
    const informes::Impuestos r = informes::impuestos(f);
    EXPECT_EQ(filas(r.facturas.filas).first(), "1|02/05/2026|100.00|21.00|5.20|126.20|Ana||");
    EXPECT_EQ(filas(r.compras.filas).first(), "1|02/05/2026|100.00|21.00|5.20|126.20|Prov||");
    EXPECT_EQ(r.facturas.filas.at(1).at(2), "0.01");
    EXPECT_EQ(r.facturas.base, "100.03");
    EXPECT_EQ(r.facturas.impuesto1, "21.00");
    EXPECT_EQ(r.facturas.total, "126.23");
}

// Amounts of exactly zero, of either sign, show "0.00" and add nothing; one
// that only rounds to zero keeps its sign ("-0.00"), as the text it reads.
TEST_F(Informes, Impuestos_CerosConYSinSigno) {
    factura({1, "2026-05-02", "Ana", -10.0, 21.0, 0.0});   // a credit: -0 of surcharge
    factura({2, "2026-05-03", "Ana", 0.0, 21.0, 5.2});     // nothing taxed
    factura({3, "2026-05-04", "Ana", -0.004, 21.0, 0.0});  // rounds to zero below it
    informes::FiltrosImpuestos f;
    f.periodo = kMayo;
    const informes::Impuestos r = informes::impuestos(f);
    EXPECT_EQ(lado(r.facturas), (QStringList{"1|02/05/2026|-10.00|-2.10|0.00|-12.10|Ana||",
                                             "2|03/05/2026|0.00|0.00|0.00|0.00|Ana||",
                                             "3|04/05/2026|-0.00|-0.00|0.00|0.00|Ana||", "|||||0.00|||",
                                             "-10.00|-2.10|0.00|-12.10"}));
}

// The address joins each part's stored text, whatever was bound to it (the
// text columns keep a number as the text SQLite writes), Null parts left out.
TEST_F(Informes, Impuestos_DomicilioDeCadaTipoDeValor) {
    factura({1, "2026-05-02", "Ana", 1.0, 0.0, 0.0, QString(""), 1.0, 1.0, {}, "Sol 2", qlonglong(28003), "Ávila"});
    factura({2, "2026-05-03", "Ana", 1.0, 0.0, 0.0, QString(""), 1.0, 1.0, {}, 12.0, "28004", QVariant()});
    factura({3, "2026-05-04", "Ana", 1.0, 0.0, 0.0, QString(""), 1.0, 1.0, {}, "", QVariant(), ""});
    factura({4, "2026-05-05", "Ana", 1.0, 0.0, 0.0, QString(""), 1.0, 1.0, {}, "Mar 3", QVariant(),
             QByteArray("Lugo")});  // bytes another tool stored
    informes::FiltrosImpuestos f;
    f.periodo = kMayo;
    const informes::Impuestos r = informes::impuestos(f);
    ASSERT_EQ(r.facturas.filas.size(), 5);
    EXPECT_EQ(r.facturas.filas.at(0).at(8), QStringLiteral("Sol 2-28003-Ávila"));
    EXPECT_EQ(r.facturas.filas.at(1).at(8), QStringLiteral("12.0-28004"));
    EXPECT_EQ(r.facturas.filas.at(2).at(8), QStringLiteral("-"));
    EXPECT_EQ(r.facturas.filas.at(3).at(8), QStringLiteral("Mar 3-Lugo"));
}

TEST_F(Informes, Impuestos_ListasYNombresDeLosTitulos) {
    db::Base v = ventas();
    ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Series")));
    for (const auto& [serie, defecto] : {std::pair{"B", 1}, std::pair{"A", 1}, std::pair{"C", 0}})
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Series (Serie, Defecto) VALUES (?, ?)"),
                              {QString::fromLatin1(serie), defecto}));
    cliente(QStringLiteral("Bea"), "2");
    cliente(QVariant(), "3");
    cliente(QStringLiteral("Ana"), "1");
    proveedor(QStringLiteral("Prov"), "P");
    const informes::ListasImpuestos l = informes::listasImpuestos();
    EXPECT_EQ(l.clientes, (QStringList{"Ana", "Bea"}));
    EXPECT_EQ(l.proveedores, QStringList{"Prov"});
    EXPECT_EQ(l.series, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(l.serieDefecto, 1);  // the last default in order
    // The titles read orvi.ini; the program's taxes stay.
    impuestos("IGIC\r\n7\r\nRecargo\r\n1,4\r\n15\r\n");
    const auto nombres = Basico::Nombres_Impuestos_Fichero();
    EXPECT_EQ(nombres[1], "IGIC");
    EXPECT_EQ(nombres[2], "Recargo");
    EXPECT_EQ(Basico::Nombres_Impuestos[1], "IVA");
    EXPECT_EQ(Basico::Tipos_Impuestos[1], 21);
    ASSERT_TRUE(QFile::remove(Basico::Ruta_Fichero(Basico::kFicheroImpuestos)));
    EXPECT_EQ(Basico::Nombres_Impuestos_Fichero()[2], "R.E.");
}

QStringList lista347(const informes::FiltrosTerceros& f) {
    const informes::Terceros t = informes::terceros(f);
    EXPECT_TRUE(t.resultado) << t.resultado.completo().toStdString();
    return filas(t.filas);
}

TEST_F(Informes, Terceros_LimitesYLecturaDeImportes) {
    cliente(QStringLiteral("Bea"), "C2");
    cliente(QStringLiteral("Ana"), "C1");
    cliente(QStringLiteral("Carlos"), QVariant());  // no code
    cliente(QStringLiteral("Dani"), "C4");
    cliente(QStringLiteral("Eva"), "C5");
    cliente(QStringLiteral("O'Neill"), "C6");
    factura({1, "2026-02-01", "Ana", 3000.0});
    factura({2, "2026-03-01", "ana", 6.0});  // the name as names compare
    factura({3, "2026-02-01", "Bea", 4520.75});
    factura({4, "2026-02-01", "Carlos", 0.40});
    factura({5, "2026-02-01", "Dani", -50.0});
    factura({6, "2026-02-01", "Eva", 3.0});
    factura({7, "2026-02-01", "Eva", -3.0});  // total 0: never
    factura({8, "2026-02-01", "O'Neill", 3006.0});
    informes::FiltrosTerceros f;
    f.minimo = QStringLiteral("3006");
    f.periodo = {QDate(2026, 1, 1), QDate(2026, 12, 31)};
    EXPECT_EQ(lista347(f), (QStringList{"C1|Ana|3006.00", "C2|Bea|4520.75", "C6|O'Neill|3006.00"}));
    f.maximo = QStringLiteral("3006");
    EXPECT_EQ(lista347(f), (QStringList{"C1|Ana|3006.00", "C6|O'Neill|3006.00"}));
    f.minimo.clear();
    f.maximo.clear();
    EXPECT_EQ(lista347(f), (QStringList{"C1|Ana|3006.00", "C2|Bea|4520.75", "|Carlos|0.40", "C4|Dani|-50.00",
                                        "C6|O'Neill|3006.00"}));
    f.minimo = QStringLiteral("3.006");  // three point zero zero six
    EXPECT_EQ(lista347(f).size(), 3);
    f.minimo = QStringLiteral("3006,50");  // reads 3006
    EXPECT_EQ(lista347(f).size(), 3);
    f.minimo = QStringLiteral("mucho");  // no number: no bound
    EXPECT_EQ(lista347(f).size(), 5);
}

// A party is matched to its invoices by its name folded: the list's key
// column, or the name itself where another tool left that key empty (if the
// opening has not mended it), so accents and case match alike either way;
// the rows in the list's order.
TEST_F(Informes, Terceros_NombresConAcentosYClavesSinRehacer) {
    cliente(QStringLiteral("Zoe"), "C8");
    cliente(QStringLiteral("Ángel"), "C7");
    cliente(QStringLiteral("Íñigo"), "C9");
    cliente(QStringLiteral("Ángel"), "C10");  // the same name: the first one's code
    {
        // As another tool leaves a key (without our connection's triggers):
        // empty until it is mended.
        sqlite3* otra = nullptr;
        ASSERT_EQ(sqlite3_open(Basico::Ruta_Fichero(QStringLiteral("Ventas.mdb")).toUtf8().constData(), &otra), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(otra, "UPDATE Clientes SET Nombre_clave = NULL WHERE Codigo IN ('C8', 'C9')", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(otra);
    }
    factura({1, "2026-02-01", "ÁNGEL", 4000.0});
    factura({2, "2026-02-01", "zoe", 3500.0});
    factura({3, "2026-02-01", "ÍÑIGO", 3006.0});
    factura({4, "2026-02-01", "Angel", 9000.0});  // no accent: another name
    informes::FiltrosTerceros f;
    f.minimo = QStringLiteral("3006");
    f.periodo = {QDate(2026, 1, 1), QDate(2026, 12, 31)};
    EXPECT_EQ(lista347(f), (QStringList{"C7|Ángel|4000.00", "C7|Ángel|4000.00", "C9|Íñigo|3006.00", "C8|Zoe|3500.00"}));
}

TEST_F(Informes, Terceros_AnosEnterosYPeriodoConFechas) {
    cliente(QStringLiteral("Ana"), "C1");
    cliente(QStringLiteral("Ana"), "C9");  // the same name: its rows, the first code
    proveedor(QStringLiteral("Prov"), "P1");
    factura({1, "2025-03-01", "Ana", 10.0});
    factura({1, "2026-06-30", "Ana", 20.0});
    factura({2, "2026-07-01", "Ana", 40.0});
    factura({3, "", "Ana", 1.0, {}, {}, QString(""), 1.0, 1.0, {}, {}, {}, {}, 2026});  // no date
    compra({1, "2026-02-01", "Prov", 5.0});
    informes::FiltrosTerceros f;
    // Whole years over two files: a row a party and year, years ascending.
    f.periodo = {QDate(2025, 1, 1), QDate(2026, 12, 31)};
    EXPECT_EQ(lista347(f),
              (QStringList{"C1|Ana|10.00", "C1|Ana|61.00", "C1|Ana|10.00", "C1|Ana|61.00"}));
    // A half year: 30/06 counts, 01/07 does not, the undated one does.
    f.periodo = {QDate(2026, 1, 1), QDate(2026, 6, 30)};
    EXPECT_EQ(lista347(f), (QStringList{"C1|Ana|21.00", "C1|Ana|21.00"}));
    // Nothing: a start year after the end year, a start after the end.
    f.periodo = {QDate(2027, 1, 1), QDate(2026, 12, 31)};
    EXPECT_TRUE(lista347(f).isEmpty());
    f.periodo = {QDate(2026, 6, 1), QDate(2026, 5, 1)};
    EXPECT_EQ(lista347(f), (QStringList{"C1|Ana|1.00", "C1|Ana|1.00"}));  // only the undated one
    f.compras = true;
    f.periodo = {QDate(2026, 1, 1), QDate(2026, 12, 31)};
    EXPECT_EQ(lista347(f), QStringList{"P1|Prov|5.00"});
    // A year file that cannot be read stops the list, naming it.
    estropea(2025);
    f.periodo = {QDate(2025, 1, 1), QDate(2026, 12, 31)};
    const informes::Terceros t = informes::terceros(f);
    EXPECT_FALSE(t.resultado);
    EXPECT_TRUE(t.resultado.completo().contains(QStringLiteral("2025.mdb")));
    EXPECT_TRUE(t.filas.isEmpty());
}

}  // namespace
