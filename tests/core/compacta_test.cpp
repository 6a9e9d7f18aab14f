#include "tests/core/datos_prueba.h"

#include "core/datos/compacta.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/db/transaccion.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/common/modos_prueba.h"

#include <QFile>
#include <QThread>
#include <QTimer>

#include <thread>

namespace {

using prueba::CarpetaDatos;

class Compacta : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        Basico::fijaHoy(QDate(2026, 5, 4));
        for (const char* f : {"Ventas.mdb", "CPostal.mdb", "Aparatos.mdb", "2026.mdb"})
            llena(QString::fromUtf8(f));
    }
    // A table with rows, half of them deleted: space to give back.
    void llena(const QString& nombre) {
        prueba::creaBase(nombre, {esquema::tabla(QStringLiteral("Filas"), QStringLiteral("N Long, Texto Memo"))});
        db::Base b = prueba::abre(nombre);
        db::Transaccion t(b);
        for (int i = 0; i < 400; ++i)
            EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Filas (N, Texto) VALUES (?, ?)"), {i, QString(500, u'x')}));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("DELETE FROM Filas WHERE N % 2 = 0")));
        EXPECT_TRUE(t.commit());
    }
    QStringList filas(const QString& nombre) {
        db::Base b = prueba::abre(nombre);
        return prueba::textos(b, QStringLiteral("SELECT N FROM Filas ORDER BY N"));
    }
    qint64 tamano(const QString& nombre) { return QFileInfo(prueba::ruta(nombre)).size(); }

    const QStringList bases = {"Ventas.mdb", "CPostal.mdb", "Aparatos.mdb", "2026.mdb"};
};

const QString kExito = QString::fromUtf8(Basico::kCompactadasConExito);

TEST_F(Compacta, CuatroBases_MasPequenasConTodasSusFilas) {
    QMap<QString, QStringList> antes;
    QMap<QString, qint64> tamanos;
    for (const QString& b : bases) {
        antes[b] = filas(b);
        tamanos[b] = tamano(b);
    }
    // Scratch copies of compactions cut short: this run's own naming, and
    // an abandoned one of older runs.
    QFile::copy(prueba::ruta(QStringLiteral("Ventas.mdb")), prueba::ruta(QStringLiteral("Puente.mdb")));
    ASSERT_TRUE(prueba::envejece(QStringLiteral("Puente.mdb"), 24 * 60));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("Ventas.mdb.compacta-0badf00d.tmp"), "x"));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("Aparatos.mdb.compacta-0badf00d.tmp-journal"), "x"));
    Basico::Compacta_Bases();

    for (const QString& b : bases) {
        EXPECT_EQ(filas(b), antes[b]) << b.toStdString();
        EXPECT_LT(tamano(b), tamanos[b]) << b.toStdString();
    }
    EXPECT_EQ(antes[QStringLiteral("Ventas.mdb")].size(), 200);
    auto& d = entorno::dialogos();
    ASSERT_EQ(d.llamadas().size(), 1u);
    EXPECT_EQ(d.llamadas()[0].texto, kExito);
    EXPECT_EQ(d.llamadas()[0].icono, ui::Icono::Informacion);
    EXPECT_EQ(d.llamadas()[0].titulo, QStringLiteral("Atención"));
    // No scratch file, old or new, stays behind.
    EXPECT_EQ(prueba::ficheros(), (QStringList{"2026.mdb", "Aparatos.mdb", "CPostal.mdb", "Ventas.mdb"}));
}

// The compacted copy takes the place of the old file with its mode and
// group, whatever the umask of the account that compacts.
TEST_F(Compacta, GuardaElModoYElGrupoDeCadaBase) {
    const prueba::ConUmask umask(022);
    const QString ruta = prueba::ruta(QStringLiteral("Ventas.mdb"));
    const gid_t grupo = prueba::comparte(ruta, 0664);
    const qint64 antes = tamano(QStringLiteral("Ventas.mdb"));
    QString error;
    ASSERT_TRUE(Basico::Compacta_Base(QStringLiteral("Ventas.mdb"), &error)) << error.toStdString();
    EXPECT_LT(tamano(QStringLiteral("Ventas.mdb")), antes);  // it is the new copy
    EXPECT_EQ(prueba::modo(ruta), 0664u);
    EXPECT_EQ(prueba::grupo(ruta), grupo);
    if (!prueba::otroGrupo())
        GTEST_SKIP() << "no other group to give the file";
    EXPECT_NE(grupo, getegid());
}

TEST_F(Compacta, AnoSinBase_LasOtrasTresSeCompactan) {
    QFile::remove(prueba::ruta(QStringLiteral("2026.mdb")));
    const qint64 antes = tamano(QStringLiteral("Ventas.mdb"));
    Basico::Compacta_Bases();
    EXPECT_LT(tamano(QStringLiteral("Ventas.mdb")), antes);
    EXPECT_TRUE(entorno::dialogos().seMostro(kExito));
    EXPECT_FALSE(Basico::existeEnDatos(QStringLiteral("2026.mdb")));
}

// Failures: a database in use at another station, and a damaged file. Each
// is reported by name and left exactly as it was; the others are compacted.
TEST_F(Compacta, Fallos_SeAvisanYNoSePierdeNada) {
    QFile roto(prueba::ruta(QStringLiteral("CPostal.mdb")));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    roto.write(QByteArray(3000, 'j'));
    roto.close();
    const QByteArray huellaRoto = prueba::huella(QStringLiteral("CPostal.mdb"));
    const QStringList filasVentas = filas(QStringLiteral("Ventas.mdb"));
    const QByteArray huellaVentas = prueba::huella(QStringLiteral("Ventas.mdb"));
    const qint64 aparatos = tamano(QStringLiteral("Aparatos.mdb"));

    {
        db::Base otroPuesto = prueba::abre(QStringLiteral("Ventas.mdb"));
        db::Transaccion escribiendo(otroPuesto);
        EXPECT_TRUE(otroPuesto.ejecuta(QStringLiteral("INSERT INTO Filas (N) VALUES (-1)")));
        Basico::Compacta_Bases();
        EXPECT_TRUE(escribiendo.commit());
    }

    auto& d = entorno::dialogos();
    ASSERT_EQ(d.llamadas().size(), 1u);
    const ui::Llamada& aviso = d.llamadas()[0];
    EXPECT_FALSE(aviso.texto.contains(kExito));
    EXPECT_EQ(aviso.icono, ui::Icono::Error);
    EXPECT_TRUE(aviso.texto.contains(QStringLiteral("Ventas.mdb"))) << aviso.texto.toStdString();
    EXPECT_TRUE(aviso.texto.contains(QStringLiteral("CPostal.mdb"))) << aviso.texto.toStdString();
    EXPECT_FALSE(aviso.texto.contains(QStringLiteral("Aparatos.mdb")));

    EXPECT_EQ(prueba::huella(QStringLiteral("CPostal.mdb")), huellaRoto);
    EXPECT_NE(prueba::huella(QStringLiteral("Ventas.mdb")), huellaVentas);  // the other station's row went in
    EXPECT_EQ(filas(QStringLiteral("Ventas.mdb")), QStringList{"-1"} + filasVentas);
    EXPECT_LT(tamano(QStringLiteral("Aparatos.mdb")), aparatos);
    EXPECT_EQ(prueba::ficheros(), (QStringList{"2026.mdb", "Aparatos.mdb", "CPostal.mdb", "Ventas.mdb"}));
}

// Another station compacting at the same time: its scratch copy, of a
// database it holds locked, or under an older run's name and written just
// now, is left alone; this station's compaction still succeeds.
TEST_F(Compacta, OtroPuestoCompactando_NoSeLeBorraSuCopia) {
    db::Base otroPuesto = prueba::abre(QStringLiteral("Aparatos.mdb"));
    ASSERT_TRUE(otroPuesto.ejecuta(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
    ASSERT_TRUE(otroPuesto.ejecuta(QStringLiteral("BEGIN EXCLUSIVE")));
    const QStringList suyos = {"Aparatos.mdb.compacta-12345678.tmp", "Puente-9abcdef0.mdb"};
    for (const QString& f : suyos)
        ASSERT_TRUE(prueba::escribeFichero(f, "copia en curso"));

    QString error;
    EXPECT_TRUE(Basico::Compacta_Base(QStringLiteral("Ventas.mdb"), &error)) << error.toStdString();
    EXPECT_TRUE(Basico::Compacta_Base(QStringLiteral("2026.mdb"), &error)) << error.toStdString();
    EXPECT_FALSE(Basico::Compacta_Base(QStringLiteral("Aparatos.mdb"), &error));  // in use there
    for (const QString& f : suyos) {
        QFile copia(prueba::ruta(f));
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly)) << f.toStdString();
        EXPECT_EQ(copia.readAll(), QByteArray("copia en curso"));
    }
    EXPECT_EQ(filas(QStringLiteral("Ventas.mdb")).size(), 200);
}

TEST_F(Compacta, UnaBase_DiceQueFallo) {
    QString error;
    EXPECT_FALSE(Basico::Compacta_Base(QStringLiteral("NoEsta.mdb"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(Basico::Compacta_Base(QStringLiteral("ventas.MDB"), &error)) << error.toStdString();
    EXPECT_EQ(filas(QStringLiteral("Ventas.mdb")).size(), 200);
}

// Another station saves while this one compacts: its unit opens the old
// file and waits for the lock; once the compacted copy has taken the old
// file's name, the unit starts again on it, so the save is in the database
// afterwards (read with a fresh connection) instead of in the file replaced.
TEST_F(Compacta, UnaGrabacionDeOtroPuestoDuranteLaCompactacion_QuedaEnLaBase) {
    db::Resultado grabado = db::Resultado::fallo(QStringLiteral("no grabado"));
    std::thread otroPuesto;
    // Runs at the first pending events the compaction lets through: its copy
    // made, the lock held, the old file still under its name.
    QTimer::singleShot(0, [&] {
        otroPuesto = std::thread([&] {
            Basico::UnidadTrabajo u;
            if (!u.activa()) {
                grabado = u.inicio();
                return;
            }
            if (!u.base().ejecuta(QStringLiteral("INSERT INTO Filas (N, Texto) VALUES (-7, 'durante')"))) {
                grabado = db::Resultado::de(u.base());
                return;
            }
            grabado = u.confirma();
        });
        QThread::msleep(300);  // its unit is open and waiting for the lock by now
    });
    QString error;
    ASSERT_TRUE(Basico::Compacta_Base(QStringLiteral("Ventas.mdb"), &error)) << error.toStdString();
    ASSERT_TRUE(otroPuesto.joinable());
    otroPuesto.join();
    EXPECT_TRUE(grabado.ok) << grabado.completo().toStdString();
    const QStringList despues = filas(QStringLiteral("Ventas.mdb"));
    EXPECT_EQ(despues.size(), 201);
    EXPECT_EQ(despues.first(), QStringLiteral("-7"));
}

}  // namespace
