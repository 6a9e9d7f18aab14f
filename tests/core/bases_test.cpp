#include "tests/core/datos_prueba.h"

#include "core/datos/actualiza.h"
#include "core/datos/paso_series.h"
#include "tests/common/modos_prueba.h"

#include <QFile>

#include <algorithm>

namespace {

using prueba::CarpetaDatos;

class Bases : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        prueba::copiaPlantilla();
        plantilla = prueba::huella(QStringLiteral("Blanco.mdb"));
    }
    QByteArray plantilla;
};

// Whatever made it, a year database has at once all that documents, money,
// series, material and appointments need; and the template stays as shipped.
TEST_F(Bases, CadaCreadorDeAno_DaElEsquemaCompleto) {
    Basico::fijaHoy(QDate(2026, 3, 2));
    struct Caso {
        const char* quien;
        std::function<bool()> crea;
        const char* fichero;
    };
    const Caso casos[] = {
        {"older set, this year", [] { return Basico::Crea_Base_Ano_Antigua(); }, "2026.mdb"},
        {"current set, this year", [] { return Basico::Crea_Base_Ano(2026); }, "2026.mdb"},
        {"current set, before 2000", [] { return Basico::Crea_Base_Ano(1999); }, "1999.mdb"},
        {"current set, a later year", [] { return Basico::Crea_Base_Ano(2031); }, "2031.mdb"},
    };
    for (const Caso& c : casos) {
        QFile::remove(prueba::ruta(QString::fromUtf8(c.fichero)));
        ASSERT_TRUE(c.crea()) << c.quien;
        db::Base b = prueba::abre(QString::fromUtf8(c.fichero));
        ASSERT_TRUE(b.estaAbierta()) << c.quien;
        EXPECT_EQ(prueba::faltan(b, prueba::esquemaCompletoAno()), QStringList()) << c.quien;
        EXPECT_TRUE(esquema::esTextoLargo(b, QStringLiteral("ObraFact"), QStringLiteral("Nombre"))) << c.quien;
        EXPECT_EQ(prueba::huella(QStringLiteral("Blanco.mdb")), plantilla) << c.quien;
    }
    // Nothing but the databases asked for: no scratch file stays behind.
    EXPECT_EQ(prueba::ficheros(), (QStringList{"1999.mdb", "2026.mdb", "2031.mdb", "Blanco.mdb"}));
}

TEST_F(Bases, Creadores_NuncaSustituyenUnFicheroQueExiste) {
    // Another station made this year's database a moment ago.
    prueba::creaBase(QStringLiteral("2026.MDB"), {{QStringLiteral("Suya"), {{QStringLiteral("X"), db::TipoJet::Long}}}});
    Basico::fijaHoy(QDate(2026, 1, 1));
    const QByteArray suya = prueba::huella(QStringLiteral("2026.MDB"));
    QString error;
    EXPECT_FALSE(Basico::Crea_Base_Ano_Antigua(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("Ya existe"))) << error.toStdString();
    EXPECT_FALSE(Basico::Crea_Base_Ano(2026));
    EXPECT_EQ(prueba::huella(QStringLiteral("2026.MDB")), suya);
    EXPECT_EQ(prueba::ficheros(), (QStringList{"2026.MDB", "Blanco.mdb"}));
}

// The file appears under its name only when complete, and never over one
// that another station made in the meantime.
TEST_F(Bases, CreacionAMedias_NoDejaNadaNiPisaLoAjeno) {
    QString error;
    const QString plantillaRuta = prueba::ruta(QStringLiteral("Blanco.mdb"));
    EXPECT_FALSE(Basico::creaBaseNueva(QStringLiteral("2026.mdb"), plantillaRuta, [](db::Base& b) {
        EXPECT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE A (X INT)")));
        return false;  // a creation statement failed
    }));
    EXPECT_EQ(prueba::ficheros(), QStringList{"Blanco.mdb"});

    EXPECT_FALSE(Basico::creaBaseNueva(
        QStringLiteral("2026.mdb"), plantillaRuta,
        [](db::Base& b) {
            EXPECT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE Mia (X INT)")));
            QFile otra(prueba::ruta(QStringLiteral("2026.mdb")));  // the other station is quicker
            otra.open(QIODevice::WriteOnly);
            otra.write("suya");
            return true;
        },
        &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Ya existe"))) << error.toStdString();
    QFile otra(prueba::ruta(QStringLiteral("2026.mdb")));
    ASSERT_TRUE(otra.open(QIODevice::ReadOnly));
    EXPECT_EQ(otra.readAll(), QByteArray("suya"));
    EXPECT_EQ(prueba::ficheros(), (QStringList{"2026.mdb", "Blanco.mdb"}));
}

// Scratch files of creations and checked copies cut short (a power cut, a
// killed program during its shutdown copy or a restore) go at the next
// start once abandoned; one written lately may be another station creating
// a database or copying right now and stays, as does any other file.
TEST_F(Bases, CreacionesInterrumpidas_SeBorranAlArrancarSiEstanAbandonadas) {
    struct Caso {
        const char* nombre;
        int minutos;  // since last written
        bool queda;
    };
    const Caso casos[] = {
        {".nueva-a1B2c3.tmp", 24 * 60, false},
        {".nueva-a1B2c3.tmp-journal", 24 * 60, false},
        {".nueva-d4E5f6.tmp", Basico::kMinutosProvisionalAbandonado + 1, false},
        {".nueva-g7H8i9.tmp", 1, true},          // another station's creation
        {".nueva-g7H8i9.tmp-journal", 1, true},
        {".copia-Qw3rTy.tmp", 24 * 60, false},   // a shutdown copy killed
        {".copia-Qw3rTy.tmp-journal", 24 * 60, false},
        {".copia-0a1b2c.tmp", Basico::kMinutosProvisionalAbandonado + 1, false},  // a restore cut off
        {".copia-Zx9Cv8.tmp", 1, true},          // another station's copy
        {".copia-de-la-tienda.txt", 24 * 60, true},  // not our name
        {"nota.tmp", 24 * 60, true},             // not ours
        {"2025.mdb", 24 * 60, true},
    };
    QStringList quedan = {"Blanco.mdb"};
    for (const Caso& c : casos) {
        const QString n = QString::fromUtf8(c.nombre);
        ASSERT_TRUE(prueba::escribeFichero(n, "x")) << c.nombre;
        ASSERT_TRUE(prueba::envejece(n, c.minutos)) << c.nombre;
        if (c.queda)
            quedan.append(n);
    }
    EXPECT_TRUE(Basico::aseguraVentas());
    quedan.append(QStringLiteral("Ventas.mdb"));
    QStringList hay = prueba::ficheros();
    std::sort(quedan.begin(), quedan.end());
    std::sort(hay.begin(), hay.end());
    EXPECT_EQ(hay, quedan);
}

TEST_F(Bases, SinPlantilla_SeHaceDeNuevo_YSiNoSePuedeNoSeCreaNada) {
    QFile::remove(prueba::ruta(QStringLiteral("Blanco.mdb")));
    {
        const prueba::SoloLectura protegida(entorno::carpetaPrueba());
        if (!protegida.hecho())
            GTEST_SKIP() << "this file system cannot make a folder read-only for this account";
        QString error;
        EXPECT_FALSE(Basico::Crea_Base_Ano(2026, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("Blanco.mdb"))) << error.toStdString();
        EXPECT_FALSE(Basico::Crea_Aparatos());
        EXPECT_FALSE(Basico::Crea_CPostal());
    }
    EXPECT_TRUE(prueba::ficheros().isEmpty());

    QString error;
    EXPECT_TRUE(Basico::Crea_Base_Ano(2026, &error)) << error.toStdString();
    EXPECT_EQ(prueba::ficheros(), (QStringList{"2026.mdb", "Blanco.mdb"}));
    db::Base plantilla = prueba::abre(QStringLiteral("Blanco.mdb"));
    EXPECT_TRUE(plantilla.tablas().isEmpty());
}

TEST_F(Bases, BasesPequenas) {
    ASSERT_TRUE(Basico::Crea_CPostal());
    ASSERT_TRUE(Basico::Crea_Aparatos());
    db::Base cp = prueba::abre(QStringLiteral("CPostal.mdb"));
    EXPECT_EQ(prueba::faltan(cp, {esquema::cpostal()}), QStringList());
    // The postal code is text: leading zeros stay.
    EXPECT_TRUE(cp.ejecuta(QStringLiteral("INSERT INTO CPostal (Codigo, Población, Provincia) VALUES (?, ?, ?)"),
               {QStringLiteral("08001"), QStringLiteral("Barcelona"), QStringLiteral("Barcelona")}));
    EXPECT_EQ(cp.consultaValor(QStringLiteral("SELECT Población FROM CPostal WHERE Codigo = '08001'")).toString(),
              QStringLiteral("Barcelona"));
    db::Base ap = prueba::abre(QStringLiteral("Aparatos.mdb"));
    QList<db::Tabla> completo = {esquema::aparatos()};
    prueba::anade(completo, esquema::aparatosActualiza());
    prueba::anade(completo, esquema::aparatosGarantia());
    EXPECT_EQ(prueba::faltan(ap, completo), QStringList());
}

// Made in a private scratch file, a new database still gets what a new file
// of the folder gets, so a second account sharing it can log in.
TEST_F(Bases, CreadasConElModoDeUnFicheroNuevo) {
    for (const auto& [mascara, esperado] : {std::pair<mode_t, mode_t>{002, 0664}, {022, 0644}}) {
        SCOPED_TRACE(mascara);
        const prueba::ConUmask umask(mascara);
        QFile::remove(prueba::ruta(QStringLiteral("Aparatos.mdb")));
        QFile::remove(prueba::ruta(QStringLiteral("2026.mdb")));
        QString error;
        ASSERT_TRUE(Basico::Crea_Aparatos(&error)) << error.toStdString();
        ASSERT_TRUE(Basico::Crea_Base_Ano(2026, &error)) << error.toStdString();
        EXPECT_EQ(prueba::modo(prueba::ruta(QStringLiteral("Aparatos.mdb"))), esperado);
        EXPECT_EQ(prueba::modo(prueba::ruta(QStringLiteral("2026.mdb"))), esperado);
    }
}

TEST_F(Bases, PrimerAno_Siempre1900) {
    EXPECT_EQ(Basico::Primer_Ano(), 1900);
    EXPECT_EQ(Basico::nombreBaseAno(2016), QStringLiteral("2016.mdb"));
    EXPECT_EQ(Basico::nombreBaseAno(999), QStringLiteral("0999.mdb"));
}

TEST_F(Bases, RecorridoDeAnos_SoloLosQueExisten) {
    for (const char* f : {"2003.mdb", "2005.MDB", "1899.mdb", "12003.mdb", "2004.mdb.bak"})
        prueba::creaBase(QString::fromUtf8(f), {});
    QList<int> vistos;
    Basico::recorreAnos(1900, 2010, [&](int ano, db::Base& b) {
        EXPECT_TRUE(b.estaAbierta());
        vistos.append(ano);
    });
    EXPECT_EQ(vistos, (QList<int>{2003, 2005}));
    EXPECT_EQ(Basico::anosConBase(2004, 2004), QList<int>());
}

TEST_F(Bases, MaestraDeUnaInstalacionNueva) {
    ASSERT_TRUE(Basico::aseguraVentas());
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    EXPECT_EQ(prueba::faltan(v, esquema::ventasBase()), QStringList());
    // Only the base tables: the rest comes with the login upgrade.
    EXPECT_FALSE(v.existeTabla(QStringLiteral("Series")));
    EXPECT_FALSE(prueba::tieneColumna(v, QStringLiteral("Arts"), QStringLiteral("Referencia")));
    // Column names with blanks and accents work.
    EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Población, \"Datos Bancarios\") VALUES (?, ?, ?)"),
                          {QStringLiteral("0007"), QStringLiteral("Logroño"), QStringLiteral("Efectivo")}));
    EXPECT_EQ(v.consultaValor(QStringLiteral("SELECT Codigo FROM Clientes")).toString(), QStringLiteral("0007"));
}

TEST_F(Bases, MaestraQueFalta_SeRecuperaDeSuCopia) {
    prueba::creaBase(QStringLiteral("origen.mdb"), {{QStringLiteral("Arts"), {{QStringLiteral("CInt"), db::TipoJet::Long}}}});
    ASSERT_TRUE(QFile::rename(prueba::ruta(QStringLiteral("origen.mdb")), prueba::ruta(QStringLiteral("dll.vrq"))));
    const QByteArray copia = prueba::huella(QStringLiteral("dll.vrq"));
    ASSERT_TRUE(Basico::aseguraVentas());
    EXPECT_EQ(prueba::huella(QStringLiteral("Ventas.mdb")), copia);
    // An existing master database is never touched.
    ASSERT_TRUE(Basico::aseguraVentas());
    EXPECT_EQ(prueba::huella(QStringLiteral("Ventas.mdb")), copia);
}

}  // namespace
