// A file's pages checked while the program goes on: no commit of ours into
// it before the verdict, none into any file after a damaged one, and the
// verdict heard once, on the event loop.

#include "platform/db/comprobacion_fondo.h"
#include "tests/platform/db_ayuda.h"

#include <QCoreApplication>
#include <QFile>
#include <vector>

namespace {

QByteArray leeBytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two tables, the second over many pages; when `danada`, bytes over the
// root page of the second, in place (the header and its counter as they were).
QString preparaBase(const QString& nombre, bool danada) {
    const QString ruta = entorno::ruta(nombre);
    qint64 raiz = 0;
    qint64 pagina = 0;
    {
        db::Base b = prueba_db::nueva(nombre);
        EXPECT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE a (x)")));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE b (y)")));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                             "INSERT INTO b SELECT zeroblob(500) FROM n")));
        raiz = b.consultaValor(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'b'")).toLongLong();
        pagina = b.consultaValor(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    if (danada) {
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.seek((raiz - 1) * pagina));
        EXPECT_EQ(f.write(QByteArray(pagina, '\x5a')), pagina);
    }
    return ruta;
}

TEST(DbComprobacionFondo, UnaEscrituraEsperaAlVeredicto_YSoloSeGrabaEnUnaBaseSana) {
    for (const bool danada : {false, true}) {
        SCOPED_TRACE(danada ? "damaged" : "sound");
        const QString nombre = danada ? QStringLiteral("Danada.mdb") : QStringLiteral("Sana.mdb");
        const QString ruta = preparaBase(nombre, danada);
        const QString otra = preparaBase(QStringLiteral("Otra") + nombre, false);
        const QByteArray antes = leeBytes(ruta);
        std::vector<db::Diagnostico> oidos;

        db::compruebaEnFondo(ruta, [&oidos](const db::Diagnostico& d) { oidos.push_back(d); });
        {
            db::Base b(ruta);
            ASSERT_TRUE(b.estaAbierta());
            EXPECT_EQ(b.ejecuta(QStringLiteral("INSERT INTO a VALUES (1)")), !danada) << b.ultimoError().toStdString();
            if (danada) {
                EXPECT_TRUE(b.ultimoError().contains(QStringLiteral("dañada"))) << b.ultimoError().toStdString();
                EXPECT_FALSE(b.ejecuta(QStringLiteral("INSERT INTO a VALUES (2)"))) << "for the rest of the run";
            }
        }
        EXPECT_EQ(db::estadoComprobacion(), danada ? db::EstadoComprobacion::Danada : db::EstadoComprobacion::Sana);
        if (danada) {
            EXPECT_EQ(leeBytes(ruta), antes);
        }
        // After a damaged verdict the program is ending: no other file is
        // written into either.
        {
            db::Base b(otra);
            EXPECT_EQ(b.ejecuta(QStringLiteral("INSERT INTO a VALUES (1)")), !danada) << b.ultimoError().toStdString();
        }

        EXPECT_TRUE(oidos.empty()) << "heard on the event loop, not inside the commit";
        ASSERT_TRUE(entorno::esperaHasta([&oidos] { return !oidos.empty(); }, 5000));
        QCoreApplication::processEvents();
        ASSERT_EQ(oidos.size(), 1u);
        EXPECT_EQ(oidos[0].sana(), !danada) << oidos[0].detalle.toStdString();
        EXPECT_TRUE(oidos[0].paginas || danada);
        db::olvidaComprobacion();
    }
}

TEST(DbComprobacionFondo, UnaComprobacionOlvidada_NoSeOyeNiGuardaElFichero) {
    const QString ruta = preparaBase(QStringLiteral("Danada.mdb"), true);
    bool oido = false;
    db::compruebaEnFondo(ruta, [&oido](const db::Diagnostico&) { oido = true; });
    db::olvidaComprobacion();
    QCoreApplication::processEvents();
    EXPECT_FALSE(oido);
    EXPECT_EQ(db::estadoComprobacion(), db::EstadoComprobacion::Ninguna);
    db::Base b(ruta);
    EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO a VALUES (1)"))) << b.ultimoError().toStdString();
}

}  // namespace
