/*
 * Copies databases between the data folder and a backup folder, one step at a time, and checks the
 * windows that prepare such a step. A step is a mode, a phase and a year: the windows leave it in
 * a shared state and call a hook to show the folder chooser, and Paso_Copia carries it out. State
 * and hook outlive a test, so the fixture resets them.
 */
#include "tests/core/datos_prueba.h"

#include "core/datos/copia_bases.h"
#include "core/principal/frmCopia.h"
#include "core/principal/frmRestaura.h"
#include "platform/ui/dialogos_guion.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

using prueba::CarpetaDatos;
using ui::Clase;
using ui::Icono;

class CopiaBases : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        copias = prueba::ruta(QStringLiteral("Copias"));
        QDir().mkpath(copias);
        // Both calls return a reference to shared data, so values left by an earlier test would
        // otherwise be seen here.
        copiaBases::estadoDir() = {};
        copiaBases::muestraDir() = nullptr;
    }
    void TearDown() override {
        // The last test installs a lambda that refers to its own local counter, which is gone by
        // now; a later call through it would write to dead memory.
        copiaBases::muestraDir() = nullptr;
        CarpetaDatos::TearDown();
    }
    QString copias;
};

// A failed ASSERT leaves only this helper, and the calling test goes on.
void escribeCopiaBases(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

// A file that cannot be opened gives the same empty result as an empty one, so compare with bytes
// that are not empty.
QByteArray leeCopiaBases(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(CopiaBases, PasoDeCopia_CadaModoYFase) {
    struct Caso {
        int modo, fase;
        const char* fichero;  // the database the step works on
        bool haciaFuera;
        const char* mensaje;
    };
    // Mode 1 copies out to the backup folder and mode 2 brings back; phase 1 takes Ventas.mdb and
    // phase 2 the file named after the year.
    const Caso casos[] = {
        {1, 1, "Ventas.mdb", true, "La base actual fue grabada con éxito."},
        {1, 2, "2015.mdb", true, "El año seleccionado fue grabado con éxito."},
        {2, 1, "Ventas.mdb", false, "La base fue restaurada con éxito."},
        {2, 2, "2015.mdb", false, "El año fue restaurado con éxito."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero);
        const QString nombre = QString::fromLatin1(c.fichero);
        const QString enDatos = prueba::ruta(nombre);
        const QString enCopias = QDir(copias).filePath(nombre);
        escribeCopiaBases(c.haciaFuera ? enDatos : enCopias, "nuevo");
        // The file to be replaced exists and is longer than the new one, so a copy that wrote over
        // it without cutting it would leave old bytes at the end.
        escribeCopiaBases(c.haciaFuera ? enCopias : enDatos, "viejo y más largo");
        EXPECT_EQ(copiaBases::Paso_Copia({c.modo, c.fase, 2015}, QStringLiteral("C:"), copias), QString());
        EXPECT_EQ(leeCopiaBases(c.haciaFuera ? enCopias : enDatos), QByteArray("nuevo"));
        auto& d = entorno::dialogos();
        ASSERT_EQ(d.llamadas().size(), 1u);
        EXPECT_EQ(d.llamadas()[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(d.llamadas()[0].icono, Icono::Informacion);
        d.reinicia();
    }
}

TEST_F(CopiaBases, PasoDeCopia_SoloElegirCarpetaYFallos) {
    // Mode 3 copies nothing and returns the chosen folder ending in a slash. The root already ends
    // in one and must not become two.
    EXPECT_EQ(copiaBases::Paso_Copia({3, 0, 0}, QStringLiteral("C:"), copias), copias + u'/');
    EXPECT_EQ(copiaBases::Paso_Copia({3, 0, 0}, QStringLiteral("a:"), QStringLiteral("/")), QStringLiteral("/"));

    copiaBases::Paso_Copia({2, 2, 2014}, QStringLiteral("C:"), copias);  // no 2014.mdb in the folder
    auto& d = entorno::dialogos();
    ASSERT_EQ(d.llamadas().size(), 1u);
    EXPECT_EQ(d.llamadas()[0].icono, Icono::Error);
    // The failed restore must not leave an empty 2014.mdb among the data.
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("2014.mdb"))));
}

TEST_F(CopiaBases, AnoDeLaCaja) {
    // The leading number counts and the rest is dropped, so 20x gives 20. Halves go to the even
    // number: 2015.5 gives 2016, but 2014.5 gives 2014.
    const std::pair<const char*, int> casos[] = {{"2015", 2015}, {"", 0}, {"abc", 0}, {" 2015 ", 2015},
                                                 {"2015.5", 2016}, {"2014.5", 2014}, {"20x", 20}};
    for (const auto& [texto, ano] : casos)
        EXPECT_EQ(copiaBases::anoDeCaja(QString::fromLatin1(texto)), ano) << texto;
}

TEST_F(CopiaBases, LosAvisosDeAnoDejanSusValoresYMuestranLaCarpeta) {
    int mostrada = 0;
    // Stands in for showing the folder chooser, so the test can count how often a window asks for
    // it.
    copiaBases::muestraDir() = [&] { ++mostrada; };
    {
        frmCopia w;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Copia Seguridad"));
        EXPECT_EQ(w.Text2()->text(), QString::number(QDate::currentDate().year()));
        w.Text2()->setText(QStringLiteral("2015"));
        w.Aceptar();
        EXPECT_EQ(copiaBases::estadoDir().iModo, 1);
        // A typed year selects phase 2, the file of that year.
        EXPECT_EQ(copiaBases::estadoDir().iFase, 2);
        EXPECT_EQ(copiaBases::estadoDir().iAno, 2015);
    }
    {
        frmRestaura w;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Restaurar Copia"));
        w.Text2()->clear();
        w.Aceptar();
        EXPECT_EQ(copiaBases::estadoDir().iModo, 2);
        // An empty box becomes year 0, and the chooser is still asked for, as the count of 2 below
        // shows.
        EXPECT_EQ(copiaBases::estadoDir().iAno, 0);
    }
    EXPECT_EQ(mostrada, 2);
    {
        frmCopia w;
        w.Cancelar();
        // Cancelling leaves the count as it was: the chooser is not asked for.
        EXPECT_EQ(mostrada, 2);
    }
}

}  // namespace
