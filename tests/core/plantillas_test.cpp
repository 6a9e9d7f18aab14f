// The test folders' database templates: made once by the code under test,
// then copied.

#include "tests/common/entorno_prueba.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using entorno::escribe;
using entorno::lee;

TEST(Plantillas, LaSegundaVezSeCopiaLoQueLaPrimeraHizoYNadaMas) {
    if (!qEnvironmentVariableIsEmpty("OSTREVANE_SIN_PLANTILLAS"))
        GTEST_SKIP() << "templates switched off";
    // A name of this run only, so an earlier run's template does not answer.
    const QString nombre = QStringLiteral("prueba-%1-%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(QDateTime::currentMSecsSinceEpoch());
    escribe(QStringLiteral("previo.txt"), "de la prueba");
    escribe(QStringLiteral("Cambiado.mdb"), "antes");
    int veces = 0;
    const auto hacer = [&veces] {
        ++veces;
        escribe(QStringLiteral("Nuevo.mdb"), "hecho");
        escribe(QStringLiteral("Cambiado.mdb"), "después");
    };
    ASSERT_TRUE(entorno::plantilla(nombre, hacer));
    EXPECT_EQ(veces, 1);
    const QDir hecha(QDir(entorno::carpetaPlantillas()).filePath(nombre));
    EXPECT_EQ(hecha.entryList(QDir::Files, QDir::Name), (QStringList{"Cambiado.mdb", "Nuevo.mdb"}));

    for (const char* f : {"previo.txt", "Cambiado.mdb", "Nuevo.mdb"})
        QFile::remove(entorno::ruta(QString::fromLatin1(f)));
    escribe(QStringLiteral("Cambiado.mdb"), "antes");
    ASSERT_TRUE(entorno::plantilla(nombre, hacer));
    EXPECT_EQ(veces, 1);  // not made again
    EXPECT_EQ(lee(QStringLiteral("Nuevo.mdb")), "hecho");
    EXPECT_EQ(lee(QStringLiteral("Cambiado.mdb")), QStringLiteral("después").toUtf8());
    EXPECT_FALSE(QFile::exists(entorno::ruta(QStringLiteral("previo.txt"))));
    // Nothing half made is left beside it.
    EXPECT_EQ(QDir(entorno::carpetaPlantillas()).entryList({nombre + QStringLiteral(".*")}, QDir::AllEntries),
              QStringList());
    QDir(hecha.path()).removeRecursively();
}

}  // namespace
