// What identifies a database file's state is read without dropping any lock
// this process holds on the file: closing a second descriptor of a file
// would drop them all, a connection's write lock among them.

#include "platform/db/escrituras_propias.h"
#include "tests/platform/db_ayuda.h"

#include <QProcess>

namespace {

// Whether another program could begin writing into `ruta` now.
bool otroPuedeEscribir(const QString& ruta) {
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {ruta, QStringLiteral("BEGIN IMMEDIATE; COMMIT;")});
    EXPECT_TRUE(shell.waitForFinished(10000));
    return shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

TEST(DbMarcaFichero, LeerLaMarcaNoSueltaElBloqueoDeEscrituraDelProceso) {
    const QString ruta = entorno::ruta(QStringLiteral("Marca.mdb"));
    db::Base b = prueba_db::nueva(QStringLiteral("Marca.mdb"));
    ASSERT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE t (x)")));
    const std::optional<db::MarcaFichero> antes = db::marcaFichero(ruta);
    ASSERT_TRUE(antes);
    ASSERT_TRUE(otroPuedeEscribir(ruta));

    ASSERT_TRUE(b.ejecuta(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO t VALUES (1)")));
    // Read again and again, as every open and every commit of ours does.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(db::marcaFichero(ruta), antes);
    EXPECT_FALSE(otroPuedeEscribir(ruta)) << "our write lock was dropped";
    ASSERT_TRUE(b.ejecuta(QStringLiteral("COMMIT")));

    const std::optional<db::MarcaFichero> despues = db::marcaFichero(ruta);
    ASSERT_TRUE(despues);
    EXPECT_TRUE(db::mismoFichero(*despues, *antes));
    EXPECT_EQ(despues->contador, antes->contador + 1);
}

}  // namespace
