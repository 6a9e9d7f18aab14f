// The login's steps without its window: the users read, the data folder
// fixed and the password check.

#include "tests/core/arranque_prueba.h"

#include "core/principal/acceso.h"
#include "core/datos/rutas.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Each test starts with a Ventas.mdb in the data folder already brought up to the current schema,
// so the user table is there to fill or drop.
class AccesoPasos : public prueba::Arranque {
protected:
    void SetUp() override {
        Arranque::SetUp();
        // The file has to exist before the upgrade runs, since esquema::Actualiza creates nothing
        // when Ventas.mdb is missing.
        ASSERT_TRUE(Basico::aseguraVentas());
        esquema::Actualiza();
    }
    // A failed ASSERT in here returns from this helper only; the calling test carries on.
    void ejecuta(const QString& sql) {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(v.ejecuta(sql));
    }
};

TEST_F(AccesoPasos, LosUsuariosEnElOrdenDeLaTablaSinLosNulos) {
    const struct {
        const char* que;
        const char* sql;  // run on the fresh table; nullptr for none
        QStringList nombres;
        bool leida;
    } casos[] = {
        {"no users", nullptr, {}, true},
        {"names and a Null", "INSERT INTO Vendedores (Nombre) VALUES ('Luis'), (NULL), ('O''Neill'), ('Ana')",
         {QStringLiteral("Luis"), QStringLiteral("O'Neill"), QStringLiteral("Ana")}, true},
        {"no table", "DROP TABLE Vendedores", {}, false},
    };
    for (const auto& c : casos) {
        // Every case starts from a new file; otherwise its rows would add to those of the case
        // before.
        ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("Ventas.mdb")))) << c.que;
        ASSERT_TRUE(Basico::aseguraVentas()) << c.que;
        esquema::Actualiza();
        if (c.sql)
            ejecuta(QString::fromUtf8(c.sql));
        const acceso::Usuarios u = acceso::Lee_Usuarios();
        EXPECT_EQ(u.nombres, c.nombres) << c.que;
        EXPECT_EQ(u.resultado.ok, c.leida) << c.que;
        // An empty list alone does not mean there are no users: the dropped table also gives one,
        // but its read failed, so sinUsuarios() must be false there.
        EXPECT_EQ(u.sinUsuarios(), c.leida && c.nombres.isEmpty()) << c.que;
        if (!c.leida) {
            EXPECT_TRUE(u.resultado.texto.startsWith(QStringLiteral("No se pudo leer la lista de usuarios")))
                << u.resultado.texto.toStdString();
        }
    }
}

TEST_F(AccesoPasos, LaCarpetaDeDatosPasaASerLaActualSoloConElPrograma) {
    // The order matters: the second turn deletes the program file and nothing puts it back.
    for (const bool programa : {true, false}) {
        if (!programa)
            QFile::remove(prueba::ruta(arranque::kFicheroPrograma));
        // Without this reset the second turn would begin in the folder the first one set, and
        // could not show that a failure leaves the current folder alone.
        QDir::setCurrent(QDir::tempPath());
        const db::Resultado r = acceso::Fija_Carpeta_Datos();
        EXPECT_EQ(r.ok, programa);
        EXPECT_EQ(r.texto, programa ? QString() : arranque::kSinServidor);
        // Canonical paths, because the temporary folder may be reached through a symbolic link.
        EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
                  QFileInfo(programa ? entorno::carpetaPrueba() : QDir::tempPath()).canonicalFilePath());
    }
    // Showing the message is the window's job.
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

TEST_F(AccesoPasos, UnAccesoRechazadoNoCambiaNadaYBorraSystemMdb) {
    int sesiones = 0;
    arranque::enganches().iniciaSesion = [&](const QString&, const QString&) { ++sesiones; };
    arranque::enganches().compruebaAcceso = [](const QString& nombre, const QString& tecleado) {
        return arranque::Acceso{nombre == QStringLiteral("Ana") && tecleado == QStringLiteral("bien"),
                                QStringLiteral("0111111111")};
    };
    // One wrong part each: the right password without a name, then a known name with a wrong
    // password.
    for (const auto& [nombre, tecleado] : {std::pair{QString(), QStringLiteral("bien")},
                                           std::pair{QStringLiteral("Ana"), QStringLiteral("mal")}}) {
        // Written again for each attempt, as the refusal before has deleted it.
        prueba::escribeFichero(QStringLiteral("System.mdb"), "x");
        const db::Resultado r = acceso::Valida(nombre, tecleado);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.texto, arranque::kPasswordNoValido);
        EXPECT_FALSE(Basico::existeEnDatos(QStringLiteral("System.mdb")));
        EXPECT_TRUE(Basico::Usuario_Actual.isEmpty());
        EXPECT_EQ(sesiones, 0);
        EXPECT_FALSE(principal().isVisible());
    }
    primerArranqueHecho();
    EXPECT_TRUE(acceso::Valida(QStringLiteral("Ana"), QStringLiteral("bien")).ok);
    EXPECT_EQ(Basico::Usuario_Actual, QStringLiteral("Ana"));
    EXPECT_EQ(Basico::Perfil_Actual, QStringLiteral("0111111111"));
    // The counter stayed at 0 through both refusals, so this 1 comes from the accepted login
    // alone.
    EXPECT_EQ(sesiones, 1);
    EXPECT_TRUE(principal().isVisible());
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Mensaje).empty());
}

}  // namespace
