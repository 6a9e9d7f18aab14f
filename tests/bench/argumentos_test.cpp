// The benchmark program resolves a relative data folder once, before the
// run moves the current folder, and a run that read nothing fails.

#include "bench/generador_argumentos.h"
#include "tests/common/entorno_prueba.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(ArgumentosBench, LaCarpetaRelativaSeResuelveUnaVezAlEmpezar) {
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(entorno::carpetaPrueba()));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("datos_bench")));
    const QString esperada = QDir(entorno::carpetaPrueba()).absoluteFilePath(QStringLiteral("datos_bench"));
    const QStringList args =
        bench::conCarpetaAbsoluta(QStringLiteral("DIR [--ano Y]: ..."), {"./datos_bench/", "--ano", "2025"});
    // The run then moves elsewhere, as the program's start does.
    ASSERT_TRUE(QDir::setCurrent(esperada));
    EXPECT_EQ(args, (QStringList{esperada, "--ano", "2025"}));
    EXPECT_TRUE(QDir(args.first()).exists(QStringLiteral("../datos_bench")));
    // No folder to resolve: the options, or a subcommand without DIR.
    EXPECT_EQ(bench::conCarpetaAbsoluta(QStringLiteral("DIR [--veces 5]"), {"--veces", "3"}),
              (QStringList{"--veces", "3"}));
    EXPECT_EQ(bench::conCarpetaAbsoluta(QStringLiteral("[--filas 100000]"), {"x"}), QStringList{"x"});
    QDir::setCurrent(antes);
}

TEST(ArgumentosBench, SinFilasEsUnFallo) {
    EXPECT_TRUE(bench::sinFilas(QStringLiteral("beneficios_ano"), 0));
    EXPECT_FALSE(bench::sinFilas(QStringLiteral("beneficios_ano"), 12));
}

}  // namespace
