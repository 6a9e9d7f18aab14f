// The byte-exact copy of a database file: what it writes, and why it says
// it could not.

#include "platform/db/copia_bytes.h"
#include "platform/db/razon_sistema.h"
#include "tests/platform/db_ayuda.h"

#include <QBuffer>
#include <QFile>

#include <cerrno>
#include <gtest/gtest.h>

namespace {

// A database of a few megabytes: its copy takes more than one chunk.
QString baseDeCopia() {
    // Each call makes its file through prueba_db::nueva and returns only the path, since the local
    // base is destroyed on return. The tests then read the file by name.
    db::Base base = prueba_db::nueva(QStringLiteral("Copia.mdb"));
    EXPECT_TRUE(base.ejecuta(QStringLiteral("CREATE TABLE t (a TEXT)")));
    // 3000 rows of 600 random bytes in hex make 3000 x 1200 = 3,600,000 characters, well over the
    // 2 << 20 (2,097,152) bytes that the first test demands.
    EXPECT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                            "FROM n WHERE i < 3000) SELECT hex(randomblob(600)) FROM n")));
    return base.ruta();
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison
// needs a size check beside it.
QByteArray bytesDe(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DbCopiaBytes, EnUnFicheroOEnMemoria_LosMismosBytes) {
    const QString origen = baseDeCopia();
    const QByteArray esperados = bytesDe(origen);
    // Without this, two failed reads would compare equal, and a copy of one chunk would pass for a
    // long one.
    ASSERT_GT(esperados.size(), 2 << 20);

    QBuffer memoria;
    ASSERT_TRUE(memoria.open(QIODevice::WriteOnly));
    QString error;
    EXPECT_TRUE(db::copiaBytesBloqueada(origen, memoria, &error)) << error.toStdString();
    EXPECT_EQ(memoria.data(), esperados);

    const QString destino = entorno::ruta(QStringLiteral("copia.bin"));
    {
        // The block closes the file, which flushes Qt's buffer, before bytesDe reads it back.
        QFile fichero(destino);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        ASSERT_EQ(fichero.write("antes "), 6);  // what the caller wrote first stays first
        EXPECT_TRUE(db::copiaBytesBloqueada(origen, fichero, &error)) << error.toStdString();
        // The é takes two bytes in UTF-8, hence 9 for eight characters. The text lands right after
        // the copy, so the device must be left open and positioned at its end.
        ASSERT_EQ(fichero.write(" después"), 9);
    }
    EXPECT_EQ(bytesDe(destino), QByteArray("antes ") + esperados + QByteArray(" después"));
}

// /dev/full answers every write as a full disk does.
TEST(DbCopiaBytes, DiscoLleno_DiceQueNoQuedaEspacio) {
    const QString origen = baseDeCopia();
    QFile lleno(QStringLiteral("/dev/full"));
    ASSERT_TRUE(lleno.open(QIODevice::WriteOnly));
    QString error;
    // Starts at -1 so that the 0 expected below can only have been written by the call.
    int codigo = -1;
    EXPECT_FALSE(db::copiaBytesBloqueada(origen, lleno, &error, &codigo));
    // The code is 0 although the copy failed: the return value tells failure, and the cause is in
    // the text.
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(error.contains(QStringLiteral("no queda espacio en el disco"))) << error.toStdString();
    EXPECT_TRUE(error.contains(origen)) << error.toStdString();
}

TEST(DbCopiaBytes, CadaErrorDelSistemaPorSuCausa) {
    const struct {
        int codigo;
        const char* razon;
    } casos[] = {{ENOSPC, "no queda espacio en el disco"}, {EDQUOT, "se ha agotado la cuota de disco"},
                 {EIO, "error de lectura o escritura en el disco"}, {EROFS, "es de solo lectura"},
                 {EFBIG, "el fichero es demasiado grande para el disco"}, {EACCES, "permiso denegado"}};
    for (const auto& c : casos)
        EXPECT_EQ(db::razonSistema(c.codigo), QString::fromUtf8(c.razon)) << c.codigo;
}

}  // namespace
