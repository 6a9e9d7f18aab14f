// The generated data folder the benchmarks measure on holds documents as the
// program stores them: a year's bases are its lines' totals, its totals the
// bases plus tax at the stored rates, and a generated document loads back
// as the document it was made from. The whole folder (llenaCarpeta) is what
// the program's first start and a year of use leave: tax settings, till
// prices, two series, repair orders with labour and technicians, and the
// counters at the highest numbers used.

#include "bench/generador.h"
#include "bench/generador_caja.h"

#include "tests/common/entorno_prueba.h"
#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "core/datos/esquema_catalogo.h"
#include "core/datos/filas_contadores.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/numeracion/contadores.h"
#include "documents/numeracion/series.h"
#include "masters/comun/actualiza_maestros.h"
#include "masters/comun/monedas.h"
#include "money/deudas/deudas.h"
#include "platform/db/base.h"
#include "platform/db/transaccion.h"
#include "platform/files/ficheros.h"
#include "reports/estadisticas/estadisticas_taller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <string>

namespace {

// Generates small data folders and reads them back, both with SQL on the stored tables and through
// the program's own loaders. The first fixture fills the folder piece by piece and serves the
// checks on documents, suppliers and debts; the second runs llenaCarpeta once and serves those
// that need the parts to agree, such as counters, series and till prices. Expected documents are
// not kept from the fill: the tests call the generators again, so the same arguments must give the
// same document. Common data live in Ventas.mdb and documents in one file per year.
constexpr int kArticulos = 60;
constexpr int kClientes = 25;
constexpr int kProveedores = 12;
// Invoices in each year's file. With 40, the numbers 10, 20, 30 and 40 carry the surcharge, and
// eight numbers (2, 7, up to 37) fall in the fifth that the debts test looks at.
constexpr int kFacturas = 40;
// Below ten, so no purchase reaches a number that carries the surcharge.
constexpr int kCompras = 9;
// Must agree with anos(), which lists its two years by hand, and with the doubled totals in
// tamano().
constexpr int kAnos = 2;

// A folder of kAnos years filled as `ostrevane-bench datos` fills one.
class GeneradorDatos : public ::testing::Test {
protected:
    // The folder is prepared before any base is opened. A fatal failure here keeps the test body
    // from running on a half-filled folder.
    void SetUp() override {
        generador::usaCarpeta(entorno::carpetaPrueba());
        QString fallo;
        ASSERT_TRUE(generador::preparaCarpeta(kAnos, &fallo)) << qPrintable(fallo);
        monedas::Establece_Valores();
        {
            // The inner block closes Ventas.mdb before the year files are opened. A failed ASSERT
            // leaves it before the commit is reached.
            db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
            db::Transaccion tr(ventas);
            ASSERT_TRUE(generador::llenaArticulos(ventas, kArticulos, &fallo)) << qPrintable(fallo);
            ASSERT_TRUE(generador::llenaClientes(ventas, kClientes, &fallo)) << qPrintable(fallo);
            ASSERT_TRUE(generador::llenaProveedores(ventas, kProveedores, &fallo)) << qPrintable(fallo);
            ASSERT_TRUE(tr.commit());
        }
        for (int ano : anos()) {
            const QDate hasta(ano, 12, 31);
            db::Base base = Basico::abreBase(Basico::nombreBaseAno(ano));
            db::Transaccion tr(base);
            // llenaDocumentos takes a count and a function that makes document n. A test can call
            // the same generator with the same arguments to get the document it expects to find
            // stored.
            ASSERT_TRUE(generador::llenaDocumentos(
                base, kFacturas,
                [&](int n) { return generador::facturaDelAno(ano, n, kFacturas, hasta, kClientes, kArticulos); },
                &fallo))
                << qPrintable(fallo);
            ASSERT_TRUE(generador::llenaDocumentos(
                base, kCompras,
                [&](int n) { return generador::compraDelAno(ano, n, kCompras, hasta, kProveedores, kArticulos); },
                &fallo))
                << qPrintable(fallo);
            ASSERT_TRUE(tr.commit());
        }
    }

    // Oldest first, so first() is last year: if the current year is 2025 this gives 2024 and 2025.
    static QList<int> anos() {
        const int actual = Basico::anoActual();
        return {actual - 1, actual};
    }
};

// Works on the stored columns with SQL alone, for both years and both kinds, so an error in the
// loader cannot hide one in the data.
TEST_F(GeneradorDatos, CadaAno_BasesSonSusLineasYTotalesLaBaseMasElImpuestoAlTipoGuardado) {
    for (int ano : anos()) {
        db::Base base = Basico::abreBase(Basico::nombreBaseAno(ano));
        for (const auto& [tipo, cuantos] : {std::pair{QStringLiteral("Fact"), kFacturas},
                                             std::pair{QStringLiteral("Compras"), kCompras}}) {
            SCOPED_TRACE(qPrintable(tipo + u' ' + QString::number(ano)));
            const QString gral = QStringLiteral("Gral") + tipo;
            const QString det = QStringLiteral("Det") + tipo;
            EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + gral).toInt(), cuantos);
            // The rate, not an amount: every generated document is at 21 %,
            // every tenth number with the surcharge too.
            EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + gral +
                                         QStringLiteral(" WHERE Iva <> 21 OR Retencion <> 0 OR "
                                                        "RecEq <> CASE WHEN Numero % 10 = 0 THEN 5.2 ELSE 0 END"))
                          .toInt(),
                      0);
            // The query above ties each rate to its number; this one fixes how many there are.
            // Integer division gives 40 / 10 = 4 invoices and 9 / 10 = 0 purchases, which holds
            // while numbers run from 1 without gaps.
            EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + gral +
                                         QStringLiteral(" WHERE RecEq = 5.2"))
                          .toInt(),
                      cuantos / 10);
            const double bases =
                base.consultaValor(QStringLiteral("SELECT SUM(Importe) FROM ") + gral).toDouble();
            const double lineas =
                base.consultaValor(QStringLiteral("SELECT SUM(CAST(TotalMon1 AS REAL)) FROM ") + det).toDouble();
            // Two empty tables would both sum to 0 and agree, so a real amount is required first.
            EXPECT_GT(bases, 0);
            // The margin covers only floating-point error in the sums. Nothing is rounded between
            // lines and base, so a difference of one cent fails.
            EXPECT_NEAR(bases, lineas, 1e-6);
            const double totales =
                base.consultaValor(QStringLiteral("SELECT SUM(TotalMon1) FROM ") + gral).toDouble();
            // A base of 100 at 21 % gives 121, and with the 5.2 surcharge 126.2. Half a cent of
            // rounding per document allows 0.20 over 40 invoices and 0.045 over 9 purchases.
            const double conImpuesto =
                base.consultaValor(QStringLiteral("SELECT SUM(Importe * (1 + (Iva + RecEq) / 100.0)) FROM ") + gral)
                    .toDouble();
            // Each document's tax is rounded to the cent.
            EXPECT_NEAR(totales, conImpuesto, 0.005 * cuantos + 1e-6);
            // With few documents the margin above is small but not zero; this makes sure that tax
            // was added at all.
            EXPECT_GT(totales, bases);
        }
    }
}

// Suppliers are in Ventas.mdb and purchases in the year file, so the test reads the purchases and
// looks each name up in the other base.
TEST_F(GeneradorDatos, LasComprasSonDeProveedoresDelFicheroConSuCodigoDeFactura) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    EXPECT_EQ(ventas.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Proveedores")).toInt(), kProveedores);
    // The names the articles give their suppliers are suppliers of the file.
    EXPECT_EQ(ventas.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Arts WHERE Proveedor NOT IN "
                                                  "(SELECT Proveedor FROM Proveedores)"))
                  .toInt(),
              0);
    db::Base ano = Basico::abreBase(Basico::nombreBaseAno(Basico::anoActual()));
    const db::Filas compras = ano.consulta(QStringLiteral("SELECT Cliente, CProv FROM GralCompras"));
    ASSERT_TRUE(compras.ok);
    ASSERT_EQ(compras.size(), kCompras);
    for (const db::Fila& c : compras) {
        EXPECT_FALSE(c.texto(QStringLiteral("CProv")).isEmpty());
        // A purchase keeps its supplier's name in the column Cliente. Exactly 1 is required, so a
        // name shared by two suppliers fails as well as an unknown one.
        EXPECT_EQ(ventas.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Proveedores WHERE Proveedor = ?"),
                                       {c.texto(QStringLiteral("Cliente"))})
                      .toInt(),
                  1);
    }
}

TEST_F(GeneradorDatos, UnDocumentoGeneradoSeCargaComoElQueSeHizo) {
    const int ano = Basico::anoActual();
    const QDate hasta(ano, 12, 31);
    // Both documents are made again with the arguments SetUp used. Another count or last day could
    // produce a document different from the stored one.
    for (const auto& hecho : {generador::facturaDelAno(ano, 7, kFacturas, hasta, kClientes, kArticulos),
                              generador::compraDelAno(ano, 3, kCompras, hasta, kProveedores, kArticulos)}) {
        SCOPED_TRACE(qPrintable(documentos::codigo(hecho.tipo)));
        const almacen::Carga c = almacen::carga(hecho.tipo, 1, ano, QString(""), hecho.numero);
        // A read that worked and a document that was found are separate results. Both are fatal,
        // since the fields compared below mean nothing without them.
        ASSERT_TRUE(c.resultado);
        ASSERT_TRUE(c.encontrado);
        EXPECT_EQ(c.doc.fecha, hecho.fecha);
        EXPECT_EQ(c.doc.tercero.Nombre, hecho.tercero.Nombre);
        EXPECT_EQ(c.doc.codigoProveedor, hecho.codigoProveedor);
        EXPECT_EQ(c.doc.porcIva, hecho.porcIva);
        // Fatal because the loop indexes both lists with the same i, and a shorter loaded list
        // would be read past its end.
        ASSERT_EQ(c.doc.lineas.size(), hecho.lineas.size());
        for (qsizetype i = 0; i < hecho.lineas.size(); ++i) {
            EXPECT_EQ(c.doc.lineas[i].codigo, hecho.lineas[i].codigo);
            EXPECT_DOUBLE_EQ(c.doc.lineas[i].totalValor(), hecho.lineas[i].totalValor());
        }
        EXPECT_NEAR(c.doc.totales.total, hecho.totales.total, 1e-9);
    }
}

// The money data give the debts benchmark something on either side: two
// halves per unpaid invoice of a fifth with a third collected, unpaid
// delivery notes, purchases in two halves and purchase delivery notes.
TEST_F(GeneradorDatos, ElDineroDejaDeudasDeClientesYAProveedores) {
    QString fallo;
    {
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(generador::llenaBancos(ventas, &fallo)) << qPrintable(fallo);
    }
    // Taken once, so that the fill and both debt calculations work with the same day.
    const QDate hoy = Basico::hoy();
    for (int ano : anos()) {
        db::Base base = Basico::abreBase(Basico::nombreBaseAno(ano));
        // The current year is filled only up to today, the day the debts are calculated for; last
        // year runs to its 31 December.
        ASSERT_TRUE(generador::llenaCaja(base, ano, ano == hoy.year() ? hoy : QDate(ano, 12, 31), &fallo))
            << qPrintable(fallo);
    }
    // The query below counts invoices whose due dates differ from the rule. It joins count and sum
    // into one text, so an invoice of 121 must give 2|121.0 on both sides; Pago GLOB '0*' picks
    // those whose Pago begins with 0.
    db::Base pasado = Basico::abreBase(Basico::nombreBaseAno(anos().first()));
    // Each unpaid invoice of that fifth owes its total in exactly two halves.
    EXPECT_EQ(pasado
                  .consultaValor(QStringLiteral(
                      "SELECT COUNT(*) FROM GralFact g WHERE g.Numero % 5 = 2 AND g.Pago GLOB '0*' AND "
                      "(SELECT COUNT(*) || '|' || round(SUM(Importe), 2) FROM Vencimientos v WHERE v.ID = g.Numero "
                      "AND v.Nombre_Form = 'Fact') <> '2|' || round(g.TotalMon1, 2)"))
                  .toInt(),
              0);
    // The first argument chooses the side: 1 for what clients owe, -1 further down for what is
    // owed to suppliers.
    const deudas::Deudas clientes = deudas::calculaDeudas(1, QString(), hoy);
    EXPECT_TRUE(clientes.resultado.ok) << qPrintable(clientes.resultado.completo());
    EXPECT_FALSE(clientes.vencimientos.isEmpty());
    // Pending delivery notes are recognised by a number ending in Alb, on the suppliers' side too.
    EXPECT_TRUE(std::any_of(clientes.documentos.cbegin(), clientes.documentos.cend(),
                            [](const deudas::DocumentoPendiente& d) { return d.numero.endsWith(u"Alb"); }));
    EXPECT_FALSE(clientes.deudores.isEmpty());
    const deudas::Deudas proveedores = deudas::calculaDeudas(-1, QString(), hoy);
    EXPECT_FALSE(proveedores.vencimientos.isEmpty());
    EXPECT_TRUE(std::any_of(proveedores.documentos.cbegin(), proveedores.documentos.cend(),
                            [](const deudas::DocumentoPendiente& d) { return d.numero.endsWith(u"Alb"); }));
    // A folder filled before is left as it is.
    const qlonglong filas = pasado.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Vencimientos")).toLongLong();
    // A second call has to report success and add nothing, so filling the same folder twice does
    // not double its debts. The row count of Vencimientos is the measure.
    ASSERT_TRUE(generador::llenaCaja(pasado, anos().first(), QDate(anos().first(), 12, 31), &fallo));
    EXPECT_EQ(pasado.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Vencimientos")).toLongLong(), filas);
}

// ---- The whole folder, as `ostrevane-bench datos` makes it -----------------

class CarpetaGenerada : public ::testing::Test {
protected:
    // The sizes are totals for the folder, not per year. 80 invoices over two years leave 40 in
    // each, and the 12 of series B leave 6.
    static generador::Tamano tamano() {
        generador::Tamano t;
        t.anos = kAnos;
        t.articulos = kArticulos;
        t.clientes = kClientes;
        t.facturas = 2 * kFacturas;
        t.facturasB = 12;
        t.proveedores = kProveedores;
        t.compras = 2 * kCompras;
        return t;
    }
    // llenaCarpeta does the preparing and filling that the other fixture does step by step. The
    // callback is left empty because the tests have no use for what it receives.
    void SetUp() override {
        generador::usaCarpeta(entorno::carpetaPrueba());
        QString fallo;
        ASSERT_TRUE(generador::llenaCarpeta(tamano(), [](const QString&, double) {}, &fallo)) << qPrintable(fallo);
    }
    // Opens a new connection at each call. The default year is evaluated per call, so it follows
    // the current year.
    static db::Base ano(int a = Basico::anoActual()) { return Basico::abreBase(Basico::nombreBaseAno(a)); }
};

TEST_F(CarpetaGenerada, LosImpuestosSonLosDelPrimerArranqueYLosArticulosTienenPrecioDeTicket) {
    ASSERT_TRUE(ficheros::existe(Basico::Ruta_Fichero(Basico::kFicheroImpuestos)));
    // The table is global and may still hold the values in use while the folder was filled.
    // Clearing it means that a 21 found below was read from the file.
    Basico::Tipos_Impuestos = {};
    Basico::Lee_Impuestos();
    EXPECT_EQ(Basico::Nombres_Impuestos[1], QStringLiteral("IVA"));
    EXPECT_DOUBLE_EQ(Basico::Tipos_Impuestos[1], 21);
    // The till price the login's step gives an article: its price with the
    // taxes in force.
    const std::optional<maestros::ReglaPrecioTicket> regla = maestros::reglaPrecioTicketVigente();
    // The rule is optional and is dereferenced for each article below, so its absence has to stop
    // the test.
    ASSERT_TRUE(regla);
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    const db::Filas arts = ventas.consulta(QStringLiteral("SELECT PVPMon1, PVPTickets1, PVPTickets2 FROM Arts"));
    ASSERT_EQ(arts.size(), kArticulos);
    for (const db::Fila& a : arts) {
        // Null means the article was given no till price, which is a different failure from a
        // wrong one and is checked before the value is read.
        ASSERT_FALSE(a.esNulo(QStringLiteral("PVPTickets1")));
        EXPECT_DOUBLE_EQ(a.real(QStringLiteral("PVPTickets1")),
                         maestros::precioTicket(a.real(QStringLiteral("PVPMon1")), *regla));
        EXPECT_DOUBLE_EQ(a.real(QStringLiteral("PVPTickets2")), a.real(QStringLiteral("PVPTickets1")));
        // Strictly greater, so the tax must be in the till price, and an article priced at 0 fails
        // too.
        EXPECT_GT(a.real(QStringLiteral("PVPTickets1")), a.real(QStringLiteral("PVPMon1")));
    }
}

// Pairs each counter key with the table of its documents. Counters are kept in Ventas.mdb, while
// the numbers come from this year's file only.
TEST_F(CarpetaGenerada, CadaContadorEstaEnElMayorNumeroDelAnoDeSuSerie) {
    db::Base a = ano();
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    int comprobados = 0;
    for (const auto& [clave, tabla] : {std::pair{"Fact", "GralFact"}, std::pair{"Ticket", "GralTicket"},
                                       std::pair{"Alb", "GralAlb"}, std::pair{"Reps", "GralReps"},
                                       std::pair{"Compras", "GralCompras"}, std::pair{"ACompra", "GralACompra"}}) {
        // Each series has its own numbering, so the maximum is taken per series and compared with
        // the counter of the same key and series.
        const db::Filas f = a.consulta(QStringLiteral("SELECT Serie, MAX(Numero) AS Mayor FROM %1 GROUP BY Serie")
                                           .arg(QString::fromLatin1(tabla)));
        ASSERT_TRUE(f.ok);
        ASSERT_FALSE(f.isEmpty()) << tabla;
        for (const db::Fila& fila : f) {
            SCOPED_TRACE(qPrintable(QString::fromLatin1(clave) + u' ' + fila.texto(QStringLiteral("Serie"))));
            EXPECT_GT(fila.real(QStringLiteral("Mayor")), 0);
            EXPECT_EQ(contadores::ultimoNumero(ventas, QString::fromLatin1(clave), fila.texto(QStringLiteral("Serie"))),
                      int(fila.real(QStringLiteral("Mayor"))));
            ++comprobados;
        }
    }
    // Six kinds in the blank series plus Fact in B make 7. The loop goes over the series it finds,
    // so without this count it would not notice that series B is missing.
    EXPECT_EQ(comprobados, 7) << "every kind in the blank series, invoices in series B too";
}

TEST_F(CarpetaGenerada, LosContadoresDeRecibosYMovimientosEstanEnSuMayorNumeroYNingunoPorDebajo) {
    db::Base a = ano();
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    for (const auto& [clave, tabla] : {std::pair{"Movs", "Movimientos"}, std::pair{"Recibos", "Recibos"}}) {
        SCOPED_TRACE(clave);
        // An empty table has no maximum; reading it as 0 makes it match a counter that nothing has
        // used.
        const qlonglong mayor =
            a.consultaValor(QStringLiteral("SELECT ifnull(MAX(Numero), 0) FROM %1").arg(QString::fromLatin1(tabla)))
                .toLongLong();
        EXPECT_EQ(contadores::ultimoNumero(ventas, QString::fromLatin1(clave), QString()), mayor);
    }
    // Equality alone would hold with 0 on both sides, so the folder must contain cash movements.
    EXPECT_GT(contadores::ultimoNumero(ventas, QStringLiteral("Movs"), QString()), 0);
    // What the login would raise: nothing.
    ASSERT_TRUE(Basico::adjuntaBase(ventas, Basico::nombreBaseAno(Basico::anoActual()), QStringLiteral("a")));
    // The year's file is attached under the name a, which lets rezagados compare its numbers with
    // the counters through one connection.
    EXPECT_EQ(filasContadores::rezagados(ventas, QStringLiteral("a")), QList<filasContadores::Rezagado>());
}

// Read from the rows themselves, not through a list of kinds: every counter
// row of Contadores is the highest number this year's file stores for its
// key and series, and every key and series stored has its row, so nothing
// a new document, receipt or cash movement proposes is already taken.
TEST_F(CarpetaGenerada, CadaFilaDeContadoresEsElMayorNumeroGuardadoDeSuClaveYSerie) {
    // Builds the name both maps use for a counter: Fact in series B becomes Fact|B, and a key
    // counted on its own drops its series and ends at the bar. If one side built it differently,
    // equal counters would not match.
    const auto identidad = [](const QString& clave, const QString& serie) {
        return (clave + u'|' + (filasContadores::porClaveSola(clave) ? QString() : serie)).toStdString();
    };
    std::map<std::string, qlonglong> contadores;
    {
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        const db::Filas filas = ventas.consulta(QStringLiteral(
            "SELECT Nombre_Form, ifnull(Serie, '') AS Serie, ifnull(Contador, 0) AS Contador FROM Contadores "
            "WHERE Especial IS NULL"));
        ASSERT_TRUE(filas.ok);
        for (const db::Fila& f : filas) {
            const std::string id = identidad(f.texto(QStringLiteral("Nombre_Form")), f.texto(QStringLiteral("Serie")));
            // Looked up before the assignment below, because a second row with the same name would
            // silently overwrite the first.
            EXPECT_EQ(contadores.count(id), 0u) << id << ": one row per counter";
            // A row at 0 is a counter nothing has used yet.
            if (const qlonglong n = f.entero(QStringLiteral("Contador")); n != 0)
                contadores[id] = n;
        }
    }
    // The kinds come from the schema's list, so a kind added there is checked without touching
    // this test. Receipts and movements are added by hand because their tables do not follow the
    // Gral naming.
    std::vector<std::pair<QString, QString>> fuentes;
    for (const QString& tipo : esquema::tiposActuales())
        fuentes.emplace_back(tipo, QStringLiteral("Gral") + tipo);
    fuentes.emplace_back(QStringLiteral("Recibos"), QStringLiteral("Recibos"));
    fuentes.emplace_back(QStringLiteral("Movs"), QStringLiteral("Movimientos"));
    std::map<std::string, qlonglong> guardados;
    db::Base a = ano();
    for (const auto& [clave, tabla] : fuentes) {
        // For a key counted on its own, a constant takes the place of the column, so the maximum
        // covers the whole table. GROUP BY 1 groups by that first result; an empty table then
        // yields no row, which matches leaving out the counters at 0.
        const QString serie =
            filasContadores::porClaveSola(clave) ? QStringLiteral("''") : QStringLiteral("ifnull(Serie, '')");
        const db::Filas f = a.consulta(QStringLiteral("SELECT %1 AS Serie, MAX(Numero) AS Mayor FROM %2 GROUP BY 1")
                                           .arg(serie, tabla));
        ASSERT_TRUE(f.ok) << qPrintable(tabla);
        for (const db::Fila& fila : f)
            guardados[identidad(clave, fila.texto(QStringLiteral("Serie")))] = fila.entero(QStringLiteral("Mayor"));
    }
    // Map equality needs the same names and the same numbers, so it catches a counter with no
    // documents behind it as well as documents with no counter.
    EXPECT_EQ(contadores, guardados);
    // Two empty maps would also be equal. The index operator adds a 0 for an absent name, so a
    // missing counter fails the check, and it runs after the comparison so that it cannot alter
    // it.
    for (const char* clave : {"Fact|", "Fact|B", "Movs|"})
        EXPECT_GT(guardados[clave], 0) << clave << ": the folder stores some";
}

TEST_F(CarpetaGenerada, LaCarpetaSoloTieneFicherosDeDatosYNingunPrograma) {
    const QDir carpeta(Basico::carpetaDatos());
    EXPECT_FALSE(carpeta.exists(QStringLiteral("ostrevane")))
        << "copied into a program folder, an empty file named as the program replaces it";
    EXPECT_FALSE(carpeta.exists(QStringLiteral("vertula")));
    // Only an ini file may be empty, whatever the case of its extension. Subfolders and hidden
    // files are not listed by this filter.
    for (const QFileInfo& f : carpeta.entryInfoList(QDir::Files))
        EXPECT_TRUE(f.size() > 0 || f.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0)
            << qPrintable(f.fileName());
}

TEST_F(CarpetaGenerada, HayDosSeriesYCadaAnoTieneFacturasDeLaSegundaComoLasGuardaElPrograma) {
    bool ok = false;
    const QList<series::Entrada> lista = series::leeSeries(&ok);
    ASSERT_TRUE(ok);
    // Fatal because the two entries are read by position below: the blank series first, as the
    // default, then B.
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].serie, QString(""));
    EXPECT_EQ(lista[0].defecto, 1);
    EXPECT_EQ(lista[1].serie, generador::kSerieB);
    EXPECT_EQ(series::serieDefecto(), QString(""));
    const int actual = Basico::anoActual();
    for (int a : {actual - 1, actual}) {
        db::Base b = ano(a);
        // Half of the 12 in tamano(). Both series share the same tables and can use the same
        // number, so the query further down matches lines by number and by series; otherwise
        // invoice 2 of B would also add up the lines of the blank series' invoice 2.
        EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM GralFact WHERE Serie = 'B'")).toInt(), 6);
        EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM GralFact WHERE Serie = ''")).toInt(), kFacturas);
        // The bases are the lines of each series' own invoice.
        EXPECT_EQ(b.consultaValor(QStringLiteral(
                                      "SELECT COUNT(*) FROM GralFact g WHERE g.Serie = 'B' AND abs(g.Importe - "
                                      "(SELECT SUM(CAST(d.TotalMon1 AS REAL)) FROM DetFact d WHERE d.Numero = g.Numero "
                                      "AND d.Serie = 'B')) > 1e-6"))
                      .toInt(),
                  0);
    }
    const QDate hasta = Basico::hoy();
    // The 6 is the number of B invoices in one year, not the folder's 12. Name and total are
    // compared with the stored invoice 2; the date is not.
    const documentos::Documento hecho = generador::facturaBDelAno(actual, 2, 6, hasta, kClientes, kArticulos);
    const almacen::Carga c = almacen::carga(hecho.tipo, 1, actual, generador::kSerieB, 2);
    ASSERT_TRUE(c.resultado);
    ASSERT_TRUE(c.encontrado);
    EXPECT_EQ(c.doc.tercero.Nombre, hecho.tercero.Nombre);
    EXPECT_NEAR(c.doc.totales.total, hecho.totales.total, 1e-9);
}

TEST_F(CarpetaGenerada, LasReparacionesLlevanManoDeObraDeSusTecnicosSinSerUsuarios) {
    const int actual = Basico::anoActual();
    db::Base b = ano(actual);
    // Without repairs the next query would count 0 and pass, so there must be at least one.
    ASSERT_GT(b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM GralReps")).toInt(), 0);
    // Counts repairs with a blank or null technician, or with no labour row by that same
    // technician; none may remain.
    EXPECT_EQ(b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM GralReps WHERE ifnull(Tecnico, '') = '' OR NOT "
                                             "EXISTS (SELECT 1 FROM ObraReps o WHERE o.Numero = GralReps.Numero "
                                             "AND o.Tecnico = GralReps.Tecnico)"))
                  .toInt(),
              0);
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    // The technicians appear by name in the repairs and their labour, with no row in Vendedores to
    // match.
    EXPECT_EQ(ventas.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Vendedores")).toInt(), 0)
        << "a folder with users asks for a login at every start";
    const documentos::Documento hecha =
        generador::reparacionDelAno(actual, 3, kFacturas, Basico::hoy(), kClientes, kArticulos);
    const almacen::Carga c = almacen::carga(documentos::Tipo::Reps, 1, actual, QString(""), 3);
    ASSERT_TRUE(c.encontrado);
    EXPECT_EQ(c.doc.reparacion.Tecnico, hecha.reparacion.Tecnico);
    // Sizes are compared before the first labour row is read by index. That row must belong to the
    // repair's own technician, with the hours the generator gave it.
    ASSERT_EQ(c.doc.manoObra.size(), hecha.manoObra.size());
    EXPECT_EQ(c.doc.manoObra[0].Tecnico, hecha.reparacion.Tecnico);
    EXPECT_DOUBLE_EQ(c.doc.manoObra[0].Horas, hecha.manoObra[0].Horas);
    EXPECT_NEAR(c.doc.totales.total, hecha.totales.total, 1e-9);
    // The hours statistics of the year have rows to read.
    const estadisticas::Horas h = estadisticas::horas(QString(), {QDate(actual, 1, 1), QDate(actual, 12, 31)});
    EXPECT_TRUE(h.resultado);
    EXPECT_FALSE(h.filas.isEmpty());
    // Rows whose hours were all 0 would still fill the list, so the total is checked too.
    EXPECT_GT(h.horas, 0);
}

}  // namespace
