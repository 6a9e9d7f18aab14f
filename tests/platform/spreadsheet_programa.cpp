// The desktop's spreadsheet program: whether there is one, and opening a
// workbook with it, through replacements that start nothing.

#include "platform/spreadsheet/libro.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "tests/common/entorno_prueba.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Puts the real question and opener back after each test.
struct ProgramaHojas : ::testing::Test {
    void TearDown() override {
        hoja::instalaSonda({});
        // The last test installs an opener that holds its own local variables by reference, so it
        // must be gone before another test runs. TearDown also runs after a failed ASSERT.
        hoja::instalaAbridor({});
    }
};

TEST_F(ProgramaHojas, HayPrograma_SiElEscritorioTieneUnoParaXlsx) {
    hoja::instalaSonda([] { return QStringLiteral("libreoffice-calc.desktop"); });
    EXPECT_TRUE(hoja::hayProgramaHojas());
    EXPECT_EQ(hoja::programaHojas(), QStringLiteral("libreoffice-calc.desktop"));
    // instalaSonda hands back the probe it replaces, which the last line calls to prove it. The
    // answer must change at once, so nothing may be remembered from the first probe.
    hoja::Sonda anterior = hoja::instalaSonda([] { return QString(); });
    EXPECT_FALSE(hoja::hayProgramaHojas());
    EXPECT_EQ(anterior(), QStringLiteral("libreoffice-calc.desktop"));
}

TEST_F(ProgramaHojas, SinXdgMime_NoHayPrograma) {
    const QByteArray pathAntes = qgetenv("PATH");
    // With only the test's folder in PATH no xdg-mime can be found there. PATH is put back before
    // the check, so later tests find their programs.
    qputenv("PATH", entorno::carpetaPrueba().toLocal8Bit());
    const QString respuesta = hoja::sondaXdgMime();
    qputenv("PATH", pathAntes);
    EXPECT_EQ(respuesta, QString());
}

TEST_F(ProgramaHojas, AbreLibro_SoloUnoQueExisteYConSuRutaCompleta) {
    QStringList abiertos;
    bool responde = true;
    hoja::instalaAbridor([&](const QString& ruta, QString* error) {
        abiertos << ruta;
        if (!responde && error)
            *error = QStringLiteral("no se abrió");
        return responde;
    });
    ASSERT_TRUE(hoja::escribeLibro(entorno::ruta(QStringLiteral("e.xlsx")), {{"x"}}));

    QString error;
    // A missing file is refused before the opener is called.
    EXPECT_FALSE(hoja::abreLibro(QStringLiteral("no-existe.xlsx"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(abiertos.isEmpty());

    EXPECT_TRUE(hoja::abreLibro(QStringLiteral("e.xlsx"), &error));
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_EQ(abiertos[0], QFileInfo(entorno::ruta(QStringLiteral("e.xlsx"))).absoluteFilePath());

    responde = false;
    // Cleared so that the text compared below can only come from the opener.
    error.clear();
    EXPECT_FALSE(hoja::abreLibro(QStringLiteral("e.xlsx"), &error));
    EXPECT_EQ(error, QStringLiteral("no se abrió"));
}

}  // namespace
