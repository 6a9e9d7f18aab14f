// The article cache follows Arts; the editor and calculator of the
// utilities start only the desktop's own programs.

#include "tests/core/datos_prueba.h"

#include "core/articulos.h"
#include "core/estado.h"
#include "core/utilidades.h"
#include "platform/shell/lanzador_grabacion.h"
#include "platform/ui/dialogos_guion.h"

#include <QFile>

namespace {

using prueba::CarpetaDatos;
using namespace Basico;

class CacheArticulos : public prueba::CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        ASSERT_TRUE(Crea_Ventas());
    }
    void articulo(const QVariant& codigo, const QVariant& concepto) {
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Arts (CBarras, Concepto) VALUES (?, ?)"), {codigo, concepto}));
    }
};

TEST_F(CacheArticulos, ArtsVacia_SoloElElementoCero) {
    Num_Articulos = 5;
    ASSERT_TRUE(Carga_Articulos());
    EXPECT_EQ(Num_Articulos, 0);
    EXPECT_EQ(Conceptos_Articulos.size(), 1);
    EXPECT_EQ(Codigos_Articulos.size(), 1);
}

TEST_F(CacheArticulos, DosListasOrdenadasCadaUnaPorSuCuenta) {
    const QString largo = QStringLiteral("123456789012345678901234567890");  // 30 characters
    articulo(QStringLiteral("B-200"), QStringLiteral("Tornillo"));
    articulo(largo, QStringLiteral("abrazadera"));
    articulo(QStringLiteral("A-100"), QStringLiteral("Tornillo"));
    articulo(db::nulo(), db::nulo());
    ASSERT_TRUE(Carga_Articulos());
    ASSERT_EQ(Num_Articulos, 4);
    // Concepts in concept order (Null as "", case aside as Jet sorts),
    // duplicates kept.
    EXPECT_EQ(Conceptos_Articulos.mid(1), (QList<QString>{"", "abrazadera", "Tornillo", "Tornillo"}));
    // Codes in code order, 25 characters each: the 30-character code cut.
    EXPECT_EQ(Codigos_Articulos.mid(1),
              (QList<QString>{QString(25, u' '), largo.left(25), QStringLiteral("A-100").leftJustified(25),
                              QStringLiteral("B-200").leftJustified(25)}));
    // What the code boxes show: the code without its trailing blanks.
    EXPECT_EQ(Codigos_Articulos[2].trimmed(), QStringLiteral("1234567890123456789012345"));

    // A new article is there after the next load (the article window closes).
    articulo(QStringLiteral("C-1"), QStringLiteral("Manguera"));
    ASSERT_TRUE(Carga_Articulos());
    EXPECT_EQ(Num_Articulos, 5);
    EXPECT_TRUE(Conceptos_Articulos.contains(QStringLiteral("Manguera")));
    EXPECT_TRUE(Codigos_Articulos.contains(QStringLiteral("C-1").leftJustified(25)));
}

TEST_F(CacheArticulos, SinVentasOSinArts_ConservaLoQueHabia) {
    articulo(QStringLiteral("A-1"), QStringLiteral("Junta"));
    ASSERT_TRUE(Carga_Articulos());
    {
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("DROP TABLE Arts")));
    }
    EXPECT_FALSE(Carga_Articulos());
    EXPECT_EQ(Num_Articulos, 1);
    EXPECT_EQ(Conceptos_Articulos.value(1), QStringLiteral("Junta"));
    QFile::remove(prueba::ruta(QStringLiteral("Ventas.mdb")));
    EXPECT_FALSE(Carga_Articulos());
    EXPECT_EQ(Num_Articulos, 1);
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("Ventas.mdb"))));
}

// A folder of programs standing in for this machine's PATH.
class UtilidadesEscritorio : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        m_path = qgetenv("PATH");
        ASSERT_TRUE(QDir().mkpath(prueba::ruta(QStringLiteral("bin"))));
        qputenv("PATH", prueba::ruta(QStringLiteral("bin")).toLocal8Bit());
        // What the old fallback would have started from the data folder.
        for (const char* bat : {"bloc_notas.bat", "calculadora.bat", "Notepad.Exe", "Calc.Exe"})
            programa(QString::fromUtf8(bat), entorno::carpetaPrueba());
    }
    void TearDown() override {
        qputenv("PATH", m_path);
        CarpetaDatos::TearDown();
    }
    static void programa(const QString& nombre, const QString& carpeta) {
        QFile f(QDir(carpeta).filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray m_path;
};

TEST_F(UtilidadesEscritorio, SinProgramasDelEscritorio_NoArrancaNadaDeLaCarpetaDeDatos) {
    shell::LanzadorGrabacion::Con grabacion;
    EXPECT_FALSE(Abre_Bloc_Notas());
    EXPECT_FALSE(Abre_Calculadora());
    EXPECT_TRUE(grabacion->arrancados().empty());
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());  // nothing is shown
}

TEST_F(UtilidadesEscritorio, EditorYCalculadoraDelEscritorio) {
    programa(QStringLiteral("gedit"), prueba::ruta(QStringLiteral("bin")));
    programa(QStringLiteral("gnome-calculator"), prueba::ruta(QStringLiteral("bin")));
    shell::LanzadorGrabacion::Con grabacion;
    EXPECT_TRUE(Abre_Bloc_Notas());
    EXPECT_TRUE(Abre_Calculadora());
    ASSERT_EQ(grabacion->arrancados().size(), 2u);
    EXPECT_EQ(grabacion->arrancados()[0].programa, prueba::ruta(QStringLiteral("bin/gedit")));
    EXPECT_EQ(grabacion->arrancados()[1].programa, prueba::ruta(QStringLiteral("bin/gnome-calculator")));
    Sin_Uso();
}

}  // namespace
