/*
 * Runs the upgrade steps for technicians' material, price levels and till prices against small
 * databases made in the data folder, then opens the files again to see what changed. Steps are
 * often run twice, with rows written in between, to show that a second run keeps existing data.
 * The years a step reaches depend on the fixed date of the fixture. The tax rule for till prices
 * comes either as an argument or from a source function shared by the whole program, which the
 * fixture clears before and after a test.
 */
#include "tests/core/datos_prueba.h"

#include "masters/comun/actualiza_maestros.h"
#include "platform/vb/formato.h"
#include "platform/vb/numeros.h"

#include <QFile>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>
#include <sqlite3.h>

namespace {

using prueba::CarpetaDatos;

class Maestros : public CarpetaDatos {
protected:
    // Today is fixed because the steps count years from it: 2016 makes 2026 the last year ahead
    // and 1916 the oldest one back. Ventas.mdb gets only the base tables, without the till price
    // columns, so the steps have something to add.
    void SetUp() override {
        CarpetaDatos::SetUp();
        Basico::fijaHoy(QDate(2016, 6, 1));
        maestros::fijaFuentePrecioTicket({});
        prueba::creaBase(QStringLiteral("Ventas.mdb"), esquema::ventasBase());
    }
    // The source set by a test is dropped here, or the next user of the step would compute with
    // its taxes.
    void TearDown() override {
        maestros::fijaFuentePrecioTicket({});
        CarpetaDatos::TearDown();
    }
};

// Files from 1900 to 2026 get the table, and 2027, eleven years after the fixed date, does not.
// The years between with no file must still have none at the end, which the list of files
// confirms.
TEST_F(Maestros, Material_TablasDondeFaltanSinCrearAnos) {
    for (const char* f : {"2014.mdb", "2016.mdb", "2026.mdb", "2027.mdb", "1900.mdb"})
        prueba::creaBase(QString::fromUtf8(f), {esquema::tabla(QStringLiteral("GralFact"), QStringLiteral("Numero Long"))});
    maestros::Actualiza_Material_Tecnicos();
    {
        // One row goes into each new table, so a second run that made the tables again would show
        // as a count of 0. The block closes both connections before that run.
        db::Base b = prueba::abre(QStringLiteral("2014.mdb"));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Mat_Usado (Vendedor, Uds) VALUES ('Ana', 3)")));
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Mat_Tecn (Vendedor, Uds) VALUES ('Ana', 2.5)")));
    }
    maestros::Actualiza_Material_Tecnicos();

    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    EXPECT_EQ(prueba::faltan(v, {esquema::ventasMaterial().first().tabla}), QStringList());
    EXPECT_EQ(prueba::cuenta(v, QStringLiteral("Mat_Tecn")), 1);
    struct Caso {
        const char* fichero;
        bool conTabla;
    };
    for (const Caso& c : {Caso{"1900.mdb", true}, Caso{"2014.mdb", true}, Caso{"2016.mdb", true},
                          Caso{"2026.mdb", true}, Caso{"2027.mdb", false}}) {
        db::Base b = prueba::abre(QString::fromUtf8(c.fichero));
        EXPECT_EQ(b.existeTabla(QStringLiteral("Mat_Usado")), c.conTabla) << c.fichero;
    }
    db::Base b14 = prueba::abre(QStringLiteral("2014.mdb"));
    EXPECT_EQ(prueba::cuenta(b14, QStringLiteral("Mat_Usado")), 1);
    // The loop reaches ten years ahead but makes no file on its way.
    EXPECT_EQ(prueba::ficheros(),
              (QStringList{"1900.mdb", "2014.mdb", "2016.mdb", "2026.mdb", "2027.mdb", "Ventas.mdb"}));
}

// A hundred years back from 2016 is 1916, so that file gets the column and 1915 is left as it was.
// NivelesP.mdb is made by the first run only.
TEST_F(Maestros, NivelesDePrecios_BaseUnaVezYColumnasDeLosUltimosCienAnos) {
    for (const char* f : {"1915.mdb", "1916.mdb", "1999.mdb", "2016.mdb"})
        prueba::creaBase(QString::fromUtf8(f), esquema::anoAntiguo());
    maestros::Actualiza_Nivel_Precios();
    {
        db::Base n = prueba::abre(QStringLiteral("NivelesP.mdb"));
        ASSERT_TRUE(n.estaAbierta());
        EXPECT_EQ(prueba::faltan(n, {esquema::nivelesP()}), QStringList());
        EXPECT_TRUE(n.ejecuta(QStringLiteral("INSERT INTO NivelesP (CInt, Nivel, PBase, PBaseImp) VALUES (7, 2, 3.5, 4.2)")));
    }
    // Taken after the row was written and its connection closed, so the two fingerprints can
    // differ only by what the second run does to the file.
    const QByteArray niveles = prueba::huella(QStringLiteral("NivelesP.mdb"));
    maestros::Actualiza_Nivel_Precios();
    EXPECT_EQ(prueba::huella(QStringLiteral("NivelesP.mdb")), niveles);

    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    EXPECT_TRUE(prueba::tieneColumna(v, QStringLiteral("Arts"), QStringLiteral("NivelPrec")));
    EXPECT_TRUE(prueba::tieneColumna(v, QStringLiteral("Clientes"), QStringLiteral("NivelPrec")));
    for (const auto& [fichero, con] : {std::pair{"1915.mdb", false}, {"1916.mdb", true}, {"1999.mdb", true},
                                       {"2016.mdb", true}}) {
        db::Base b = prueba::abre(QString::fromUtf8(fichero));
        for (const QString& k : esquema::tiposAntiguos())
            EXPECT_EQ(prueba::tieneColumna(b, QStringLiteral("Gral") + k, QStringLiteral("NivelPrec")), con)
                << fichero << " " << k.toStdString();
    }
}

TEST_F(Maestros, NivelesDePrecios_UnaBaseQueYaExisteNoSeToca) {
    // The name differs in case from the one the step uses. The search for an existing file must
    // ignore case, or a second base would appear beside this one. It has no tables, and the step
    // must not add them either.
    prueba::creaBase(QStringLiteral("nivelesp.MDB"), {});
    const QByteArray antes = prueba::huella(QStringLiteral("nivelesp.MDB"));
    maestros::Actualiza_Nivel_Precios();
    EXPECT_EQ(prueba::huella(QStringLiteral("nivelesp.MDB")), antes);
    EXPECT_FALSE(QFileInfo::exists(prueba::ruta(QStringLiteral("NivelesP.mdb"))));
}

TEST_F(Maestros, PrecioDeTicket_ConImpuestosYRedondeado) {
    struct Caso {
        double precio;
        maestros::ReglaPrecioTicket regla;
        double ticket;
    };
    // In the first case the taxes add up to 26.2 percent, so 10 becomes 12.62. With no decimals,
    // 19.99 plus 21 percent is 24.1879 and ends as 24.
    const Caso casos[] = {
        {10, {21, 5.2f, 2}, 12.62},
        {10, {0, 0, 2}, 10},
        {10.005, {0, 0, 2}, 10.01},   // rounded as the price formatter writes it
        {1.2345, {0, 0, 3}, 1.235},
        {19.99, {21, 0, 0}, 24},
        {0, {21, 5.2f, 2}, 0},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(maestros::precioTicket(c.precio, c.regla), c.ticket) << c.precio;
}

// The till price is the price with taxes as a Single written with the
// rule's decimals and read back, to the bit: Single halves (2.675f shows
// 2.675 and rounds up), negative halves, large prices, no decimals or a
// negative count, and prices past a Single's range.
TEST_F(Maestros, PrecioDeTicket_ElTextoDelSingleLeido) {
    // The reference calculation, done through text. The sum is made in double and narrowed to a
    // Single only at the end; narrowing earlier could change the digit that decides the rounding.
    const auto porTexto = [](double precio, const maestros::ReglaPrecioTicket& r) {
        const float conImpuestos = float(precio * (r.tipo1 + r.tipo2) * 0.01 + precio);
        // Two decimals give the pattern "0.00". Zero and negative counts both give "0", so -1
        // behaves like no decimals.
        const QString patron = r.decimales > 0 ? QStringLiteral("0.") + QString(r.decimales, u'0') : QStringLiteral("0");
        // FormatPunto is used because Val takes only a point as the decimal mark, and a comma
        // would cut the number short.
        return vb::Val(vb::FormatPunto(conImpuestos, patron));
    };
    // Picked for the limits of a Single: 16777217 is the first whole number it can't hold, 1e39 is
    // past its range, and 3.4e38 fits until 21 percent is added. The negative zero is there for
    // its sign.
    std::vector<double> precios = {0,        -0.0,      2.675,   -2.675, 1.005,  -1.005, 0.125,  0.005,
                                   10.005,   1.2345,    19.99,   8552889.76, -35638391.95, 1e7 + 0.5, 123456.785,
                                   16777217, 1e15,      -1e15,   1e38,   -1e39,  1e39,   3.4e38, 1e-9};
    // The seed is fixed, so each run tries the same 4000 prices and a failure can be repeated. The
    // multiplication is meant to wrap, which unsigned numbers do without error.
    std::uint64_t semilla = 0x2545F4914F6CDD1DULL;
    for (int i = 0; i < 4000; ++i) {
        semilla = semilla * 6364136223846793005ULL + 1442695040888963407ULL;
        const int decimales = 1 + int(semilla % 4);
        // Each price lies half a unit past its last decimal, where rounding is most delicate: 267
        // with two decimals gives 267.5 / 100 = 2.675.
        const double mitad = (double((semilla >> 20) % 1000000) + 0.5) / std::pow(10.0, decimales);
        precios.push_back(i % 2 ? -mitad : mitad);
    }
    const maestros::ReglaPrecioTicket reglas[] = {{0, 0, 2}, {21, 0, 2}, {21, 5.2f, 2}, {10, 0, 0},
                                                 {4, 0.5f, 3}, {21, 0, -1}, {0, 0, 4}, {7.5f, 1.4f, 1}};
    for (const double p : precios)
        for (const maestros::ReglaPrecioTicket& r : reglas) {
            const double a = maestros::precioTicket(p, r), b = porTexto(p, r);
            // The bits are compared because == would take 0.0 and -0.0 as equal, and a comparison
            // with tolerance would let a difference in the last digit pass.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b))
                << p << " " << r.tipo1 << "+" << r.tipo2 << " " << r.decimales << ": " << a << " / " << b;
        }
}

TEST_F(Maestros, PreciosDeTicket_SoloArticulosSinNinguno) {
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        // The columns are added by hand so that article B can have a till price before the step
        // runs.
        EXPECT_TRUE(v.ejecuta(QStringLiteral("ALTER TABLE Arts ADD COLUMN PVPTickets1 FLOAT")));
        EXPECT_TRUE(v.ejecuta(QStringLiteral("ALTER TABLE Arts ADD COLUMN PVPTickets2 FLOAT")));
        const QString sql =
            QStringLiteral("INSERT INTO Arts (CBarras, PVPMon1, PVPMon2, PVPTickets1, PVPTickets2) VALUES (?, ?, ?, ?, ?)");
        EXPECT_TRUE(v.ejecuta(sql, {QStringLiteral("A"), 10.0, 10.0, QVariant(), QVariant()}));
        EXPECT_TRUE(v.ejecuta(sql, {QStringLiteral("B"), 10.0, 10.0, QVariant(), 99.0}));  // one set: left alone
        // C has no first price, so its first till price must stay Null and not become 0, while the
        // second is still worked out.
        EXPECT_TRUE(v.ejecuta(sql, {QStringLiteral("C"), QVariant(), 20.0, QVariant(), QVariant()}));
    }
    maestros::Actualiza_PVP_Tickets({21, 5.2f, 2});
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    const QString sql = QStringLiteral("SELECT CBarras || ':' || IFNULL(PVPTickets1, '-') || '/' || IFNULL(PVPTickets2, '-') "
                                       "FROM Arts ORDER BY CBarras");
    // A is 10 plus 26.2 percent, and C's second price is 20 * 1.262 = 25.24. B keeps its 99 and
    // its missing first price is not filled.
    const QStringList despues = {"A:12.62/12.62", "B:-/99.0", "C:-/25.24"};
    EXPECT_EQ(prueba::textos(v, sql), despues);

    // Once filled, a change of price or taxes does not fill again.
    EXPECT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET PVPMon1 = 50")));
    maestros::Actualiza_PVP_Tickets({16, 4, 2});
    EXPECT_EQ(prueba::textos(v, sql), despues);
}

// Every login looks for the articles without till prices through a
// partial index that the upgrade makes and any SQLite keeps: one that
// another tool adds later gets its prices at the next login, and the login
// reads those rows alone, not the whole table.
TEST_F(Maestros, PreciosDeTicket_LosQueFaltanPorUnIndiceQueCualquierSqliteMantiene) {
    (void)esquema::Actualiza();
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        // The till price columns are not named, so both stay Null and the article counts as one
        // still to be filled.
        EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CBarras, PVPMon1, PVPMon2) VALUES ('A', 10, 10)")));
    }
    maestros::Actualiza_PVP_Tickets({21, 5.2f, 2});
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        // SQLite uses a partial index only when the query's condition implies that of the index,
        // so the condition comes from the shared constant. A different wording could fall back to
        // reading the whole table.
        const QString pasos = prueba::plan(v, QStringLiteral("SELECT rowid, PVPMon1, PVPMon2 FROM Arts WHERE ") +
                                                  esquema::kSinPreciosTicket + QStringLiteral(" ORDER BY rowid"));
        EXPECT_TRUE(pasos.contains(QStringLiteral("USING INDEX ix_Arts_sin_precios_ticket"))) << qPrintable(pasos);
    }
    // Another tool's writes, on a bare connection.
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(prueba::ruta(QStringLiteral("Ventas.mdb"))).constData(), &otra,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // This connection has none of the functions a program can register on its own. An index that
    // needed one would make the insert fail here.
    EXPECT_EQ(sqlite3_exec(otra, "INSERT INTO Arts (CBarras, PVPMon1, PVPMon2) VALUES ('B', 20, 20)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    QString integridad;
    // The check answers with the single row "ok" when tables and indexes agree, and with one row
    // for each problem otherwise. All the rows are joined, so any problem makes the text differ.
    EXPECT_EQ(sqlite3_exec(
                  otra, "PRAGMA integrity_check",
                  [](void* destino, int, char** valores, char**) {
                      *static_cast<QString*>(destino) += QString::fromUtf8(valores[0]);
                      // Any other value would stop the query and make sqlite3_exec return an
                      // error.
                      return 0;
                  },
                  &integridad, nullptr),
              SQLITE_OK);
    EXPECT_EQ(integridad, QStringLiteral("ok"));
    sqlite3_close(otra);
    // Only B is waiting now: it gets 20 * 1.262 = 25.24, and A keeps the prices of the first run.
    maestros::Actualiza_PVP_Tickets({21, 5.2f, 2});
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT CBarras || ':' || PVPTickets1 || '/' || PVPTickets2 FROM Arts "
                                               "ORDER BY CBarras")),
              (QStringList{"A:12.62/12.62", "B:25.24/25.24"}));
}

TEST_F(Maestros, PreciosDeTicketAlEntrar_SinImpuestosConocidosSoloColumnas) {
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CBarras, PVPMon1, PVPMon2) VALUES ('A', 10, 10)")));
    }
    // SetUp cleared the source, so no tax rule is known. The columns are added but the price stays
    // Null: one worked out without taxes would remain, since a filled article is not filled again.
    maestros::Actualiza_PVP_Tickets();
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    EXPECT_TRUE(prueba::tieneColumna(v, QStringLiteral("Arts"), QStringLiteral("PVPTickets1")));
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT PVPTickets1 FROM Arts")), QStringList{"<Null>"});

    // Once a source exists, the same call fills the article that was left waiting: 10 plus 21
    // percent is 12.1.
    maestros::fijaFuentePrecioTicket([] { return maestros::ReglaPrecioTicket{21, 0, 2}; });
    maestros::Actualiza_PVP_Tickets();
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT PVPTickets1 FROM Arts")), QStringList{"12.1"});
}

TEST_F(Maestros, Registro_LlenaSusTresSitios) {
    maestros::registraActualizaciones();
    EXPECT_TRUE(esquema::pasoRegistrado(esquema::kPasoMaterialTecnicos));
    EXPECT_TRUE(esquema::pasoRegistrado(esquema::kPasoNivelPrecios));
    EXPECT_TRUE(esquema::pasoRegistrado(esquema::kPasoPreciosTicket));
    // The diary step must stay unregistered, so a call that filled more than its own three would
    // be noticed.
    EXPECT_FALSE(esquema::pasoRegistrado(esquema::kPasoAgenda));
}

}  // namespace
