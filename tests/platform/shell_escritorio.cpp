// Shell: the desktop's text editor and calculator, looked for in folders of
// our own instead of this machine's.

#include "platform/shell/escritorio.h"
#include "platform/shell/lanzador_grabacion.h"
#include "tests/common/entorno_prueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Checks how a text editor and a calculator are found and started, using two folders made inside
// the test folder: bin for programs and apps for .desktop entries. Tests fill them through
// programa and aplicacion, and entornoFalso gathers them into the shell::Entorno that the search
// functions take. The last test calls the functions that take no Entorno, so it narrows the PATH
// of the process itself and records what would be started.
struct EscritorioFalso : ::testing::Test {
    QString bin, apps;
    QString mimeTexto;  // what the fake desktop answers for text/plain

    void SetUp() override {
        bin = entorno::ruta(QStringLiteral("bin"));
        apps = entorno::ruta(QStringLiteral("applications"));
        QDir().mkpath(bin);
        QDir().mkpath(apps);
    }
    // Returns the full path, which is what the searches are expected to find. With ejecutable
    // false the file exists under the right name but lacks the permission to run.
    QString programa(const QString& nombre, bool ejecutable = true) {
        const QString ruta = QDir(bin).filePath(nombre);
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | (ejecutable ? QFile::ExeOwner : QFile::Permissions()));
        return ruta;
    }
    // The entry is on disk when this returns, because the destructor of f closes the file.
    void aplicacion(const QString& id, const QString& cuerpo) {
        QFile f(QDir(apps).filePath(id));
        f.open(QIODevice::WriteOnly);
        f.write(cuerpo.toUtf8());
    }
    shell::Entorno entornoFalso() const {
        shell::Entorno e;
        // The relative folder comes first, so every search has to get past it to reach bin.
        e.path = QStringLiteral("relativa:") + bin;
        e.aplicaciones = {apps};
        // Reads mimeTexto when it is called, not when the Entorno is made. It holds this, so the
        // Entorno must not outlive the fixture.
        e.programaPorDefecto = [this](const QString& tipo) {
            return tipo == QLatin1String("text/plain") ? mimeTexto : QString();
        };
        return e;
    }
};

TEST_F(EscritorioFalso, BuscaEnPath_SoloEjecutablesDeCarpetasAbsolutas) {
    // kate comes first in the list searched below but cannot be run, so the answer has to be
    // mousepad.
    programa(QStringLiteral("kate"), false);
    const QString mousepad = programa(QStringLiteral("mousepad"));
    EXPECT_EQ(shell::buscaEnPath({QStringLiteral("kate"), QStringLiteral("mousepad")}, bin), mousepad);
    EXPECT_EQ(shell::buscaEnPath({QStringLiteral("mousepad")}, QStringLiteral("bin")), QString());
    EXPECT_EQ(shell::buscaEnPath({QStringLiteral("mousepad")}, QString()), QString());
}

TEST_F(EscritorioFalso, Calculadora_LaPrimeraDeLaListaQueHaya) {
    EXPECT_FALSE(shell::buscaCalculadora(entornoFalso()));
    const QString xcalc = programa(QStringLiteral("xcalc"));
    EXPECT_EQ(shell::buscaCalculadora(entornoFalso()), (shell::Orden{xcalc, {}, {}}));
    // Added after xcalc and yet preferred: the order of the known list decides, not which program
    // was there first.
    const QString galculator = programa(QStringLiteral("galculator"));
    EXPECT_EQ(shell::buscaCalculadora(entornoFalso()), (shell::Orden{galculator, {}, {}}));
}

TEST_F(EscritorioFalso, Editor_ElDelEscritorioSiEsGraficoSinoUnoDeLaLista) {
    const QString editor = programa(QStringLiteral("editor-propio"));
    const QString mousepad = programa(QStringLiteral("mousepad"));
    // The entry holds four backslashes: the string rules of .desktop files halve them to two, and
    // the quoting of Exec to the one expected. %F is dropped, as there is no file to open, and %%
    // becomes a plain percent sign.
    aplicacion(QStringLiteral("propio.desktop"),
               QStringLiteral("[Desktop Entry]\nType=Application\nName=Propio\n"
                              "Exec=editor-propio --nueva-ventana \"dos \\\\\\\\ palabras\" %F %%\n"));
    aplicacion(QStringLiteral("vim.desktop"),
               QStringLiteral("[Desktop Entry]\nType=Application\nExec=vim %F\nTerminal=true\n"));
    // The entry is well formed, but its program is not in bin, so the search has to fall back to
    // the list.
    aplicacion(QStringLiteral("roto.desktop"),
               QStringLiteral("[Desktop Entry]\nType=Application\nExec=no-instalado %U\n"));
    aplicacion(QStringLiteral("oculto.desktop"),
               QStringLiteral("[Desktop Entry]\nType=Application\nExec=editor-propio\nHidden=true\n"));
    // Exec stands in the group of an action, while the main group has none; a reader that ignored
    // groups would wrongly take editor-propio.
    aplicacion(QStringLiteral("otro-grupo.desktop"),
               QStringLiteral("[Desktop Action Nueva]\nExec=editor-propio\n[Desktop Entry]\nType=Application\n"));

    struct Caso {
        const char* porDefecto;
        shell::Orden esperada;
    } casos[] = {
        {"propio.desktop", {editor, {QStringLiteral("--nueva-ventana"), QStringLiteral("dos \\ palabras"), "%"}, {}}},
        {"vim.desktop", {mousepad, {}, {}}},  // a terminal editor opens no window
        {"roto.desktop", {mousepad, {}, {}}},
        {"oculto.desktop", {mousepad, {}, {}}},
        {"otro-grupo.desktop", {mousepad, {}, {}}},
        {"no-existe.desktop", {mousepad, {}, {}}},
        {"", {mousepad, {}, {}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porDefecto);
        mimeTexto = QString::fromUtf8(c.porDefecto);
        EXPECT_EQ(shell::buscaEditorTexto(entornoFalso()), c.esperada);
    }

    // editor-propio is still in bin, but it is not one of the known editors and the default entry
    // no longer names it, so nothing is found.
    QFile::remove(mousepad);
    mimeTexto = QStringLiteral("vim.desktop");
    EXPECT_FALSE(shell::buscaEditorTexto(entornoFalso()));
}

TEST_F(EscritorioFalso, AbrirCalculadoraYEditor_ArrancanLoEncontradoOAvisanQueNoHay) {
    shell::LanzadorGrabacion::Con grabacion;
    const QByteArray pathAntes = qgetenv("PATH");
    // Still empty at this point, so the first two calls find nothing to start.
    qputenv("PATH", bin.toLocal8Bit());  // xdg-mime is not there either

    QString error;
    EXPECT_FALSE(shell::abreCalculadora(&error));
    EXPECT_EQ(error, QStringLiteral("No se encontró ninguna calculadora instalada."));
    EXPECT_FALSE(shell::abreEditorTexto(&error));
    EXPECT_TRUE(grabacion->arrancados().empty());

    const QString calculadora = programa(QStringLiteral("gnome-calculator"));
    const QString editor = programa(QStringLiteral("gedit"));
    EXPECT_TRUE(shell::abreCalculadora(&error));
    EXPECT_TRUE(shell::abreEditorTexto(&error));
    // Put back before the ASSERT below, which could leave the test early and pass the narrowed
    // PATH on to later ones.
    qputenv("PATH", pathAntes);

    ASSERT_EQ(grabacion->arrancados().size(), 2u);
    EXPECT_EQ(grabacion->arrancados()[0].programa, calculadora);
    EXPECT_EQ(grabacion->arrancados()[1].programa, editor);
    EXPECT_TRUE(grabacion->arrancados()[1].argumentos.isEmpty());
}

}  // namespace
