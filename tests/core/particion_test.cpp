/*
 * Splits files into numbered parts, joins them back and compares the bytes. Each test writes its
 * input into the fixture's data folder, calls Divide_Fichero or Une_Fichero, and reads the results
 * from that folder. Divide_Fichero returns the number of parts, and Une_Fichero needs that count
 * and the same part size to rebuild the file.
 */
#include "tests/core/datos_prueba.h"

#include "core/datos/particion.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

using prueba::CarpetaDatos;

class Particion_ : public CarpetaDatos {};

// The same length and seed give the same bytes, so a test can build its expected content again
// instead of keeping it. Another seed marks content that must not survive.
QByteArray bytesParticion(qsizetype n, quint32 semilla = 7) {
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator g(semilla);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(g.bounded(256));
    return b;
}

using entorno::escribe;
using entorno::lee;

qint64 tamano(const QString& nombre) {
    return QFileInfo(prueba::ruta(nombre)).size();
}

TEST_F(Particion_, PartesPorLongitud) {
    struct Caso {
        qsizetype longitud;
        int tamanoParte;
        QList<qint64> partes;
    };
    // A split makes longitud / tamanoParte full parts and one more with the remainder, even when
    // that is 0: 25 by 10 gives 10, 10 and 5.
    const Caso casos[] = {
        {0, 10, {0}},
        {9, 10, {9}},
        {10, 10, {10, 0}},         // a whole multiple ends with an empty part
        {20, 10, {10, 10, 0}},
        {25, 10, {10, 10, 5}},
        {2500000, Particion::kTamanoParte, {1000000, 1000000, 500000}},
        {1000000, Particion::kTamanoParte, {1000000, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.longitud);
        const QByteArray datos = bytesParticion(c.longitud);
        escribe(QStringLiteral("Ventas.mdb"), datos);
        EXPECT_EQ(Particion::Divide_Fichero(QStringLiteral("Ventas.mdb"), c.tamanoParte), c.partes.size());
        QByteArray unidas;
        // Part names count from 1, the list from 0. Parts of an earlier case may still be in the
        // folder, so only this case's count is read.
        for (int n = 1; n <= c.partes.size(); ++n) {
            EXPECT_EQ(tamano(Particion::nombreParte(n)), c.partes[n - 1]) << n;
            unidas += lee(Particion::nombreParte(n));
        }
        EXPECT_EQ(unidas, datos);
    }
}

TEST_F(Particion_, UnirDevuelveElFicheroByteAByte) {
    const QByteArray datos = bytesParticion(2500000);
    escribe(QStringLiteral("2015.mdb"), datos);
    ASSERT_EQ(Particion::Divide_Fichero(QStringLiteral("2015.mdb"), Particion::kTamanoParte), 3);
    QFile::remove(prueba::ruta(QStringLiteral("2015.mdb")));
    ASSERT_TRUE(Particion::Une_Fichero(QStringLiteral("2015.mdb"), 3, Particion::kTamanoParte));
    EXPECT_EQ(lee(QStringLiteral("2015.mdb")), datos);
}

TEST_F(Particion_, UnaParteViejaMasLargaNoDejaNadaDeSiYUnirSobreOtroMasLargoLoAjusta) {
    escribe(QStringLiteral("2.par"), bytesParticion(50, 1));  // from an earlier, longer copy
    escribe(QStringLiteral("Ventas.mdb"), bytesParticion(15));
    ASSERT_EQ(Particion::Divide_Fichero(QStringLiteral("Ventas.mdb"), 10), 2);
    // 15 bytes by 10 leave 5 for the second part, so the old 50 bytes must be cut off, not just
    // overwritten at the start.
    EXPECT_EQ(tamano(QStringLiteral("2.par")), 5);

    escribe(QStringLiteral("Ventas.mdb"), bytesParticion(100, 3));  // larger database in place
    ASSERT_TRUE(Particion::Une_Fichero(QStringLiteral("Ventas.mdb"), 2, 10));
    EXPECT_EQ(lee(QStringLiteral("Ventas.mdb")), bytesParticion(15));
}

TEST_F(Particion_, SoloLosPrimerosBytesDeCadaParteSalvoLaUltima) {
    escribe(QStringLiteral("1.par"), "abcdefXYZ");
    escribe(QStringLiteral("2.par"), "ghijklmnop");
    // Part 1 gives its first 6 bytes and loses XYZ; part 2 is the last, so all 10 of its bytes are
    // taken.
    ASSERT_TRUE(Particion::Une_Fichero(QStringLiteral("x.mdb"), 2, 6));
    EXPECT_EQ(lee(QStringLiteral("x.mdb")), QByteArray("abcdefghijklmnop"));
    // Below 1 counts as one part, taken whole.
    ASSERT_TRUE(Particion::Une_Fichero(QStringLiteral("x.mdb"), 0, 6));
    EXPECT_EQ(lee(QStringLiteral("x.mdb")), QByteArray("abcdefXYZ"));
}

TEST_F(Particion_, FallosDejanElFicheroComoEstaba) {
    QString error;
    EXPECT_EQ(Particion::Divide_Fichero(QStringLiteral("NoExiste.mdb"), 10, &error), 0);
    EXPECT_FALSE(error.isEmpty());

    escribe(QStringLiteral("Ventas.mdb"), "original");
    escribe(QStringLiteral("1.par"), "0123456789");
    // Emptied so that the next check can't pass on the message of the failed split.
    error.clear();
    EXPECT_FALSE(Particion::Une_Fichero(QStringLiteral("Ventas.mdb"), 3, 10, &error));  // no 2.par
    EXPECT_TRUE(error.contains(QStringLiteral("2.par"))) << error.toStdString();
    // Part 1 was there to be read, yet the target keeps its old content: a join that can't be
    // completed must not touch it.
    EXPECT_EQ(lee(QStringLiteral("Ventas.mdb")), QByteArray("original"));
}

}  // namespace
