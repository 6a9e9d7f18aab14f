/*
 * Opens the utility entries of the main menu by their keys and checks what each one leaves behind.
 * registraUtilidades fills a process-wide table of openings, and abre runs the command stored
 * under a key. The tests then look at the visible windows, the calls noted by the scripted
 * dialogs, the programs and documents noted by the recording launcher, or the files in the data
 * folder. Dialog answers have to be queued before the command that shows the dialog runs.
 */
#include "tests/core/datos_prueba.h"

#include "core/datos/aperturas.h"
#include "core/principal/aperturas_utilidades.h"
#include "core/principal/arranque.h"
#include "core/principal/frmAsistente.h"
#include "core/principal/frmCon.h"
#include "platform/files/ficheros.h"
#include "platform/shell/lanzador_grabacion.h"
#include "platform/ui/dialogos_guion.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {

using prueba::CarpetaDatos;
using ui::Clase;

class AperturasUtilidades : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        Basico::carpetaDatos();
        // Emptied first, so that a key found later comes from this registration and not from an
        // earlier test.
        aperturas::borraTodo();
        aperturas::registraUtilidades();
    }
    void TearDown() override {
        aperturas::borraTodo();
        // registraUtilidades sets this hook and borraTodo is for the table, so the hook is cleared
        // apart; otherwise it would outlive the test.
        arranque::enganches().muestraFondo = nullptr;
        CarpetaDatos::TearDown();
    }
    // Searches the top-level widgets for a T or a class derived from it. Qt lists hidden windows
    // there too, hence the isVisible test.
    template <class T>
    bool visible() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<T*>(w) && w->isVisible())
                return true;
        return false;
    }
};

TEST_F(AperturasUtilidades, CadaEntradaTieneSuComando) {
    for (const char* clave : {"mnuImportExcel", "mnuExport", "mnuCopSeg", "mnuRestaura", "mnuProgSQl", "mnuNotas",
                              "mnuCont", "mnuBloc", "mnuCalc", "mnuContenido", "mnuAcercaDe", "mnuPantalla",
                              "inicio.asistente", "inicio.consejo"})
        EXPECT_TRUE(aperturas::existe(QString::fromLatin1(clave))) << clave;
    EXPECT_TRUE(bool(arranque::enganches().muestraFondo));
}

TEST_F(AperturasUtilidades, ElAsistenteYLosConsejosDelMenuSeMuestranSiempre) {
    // A 0 in each settings file turns off the showing at start-up; the menu entries have to ignore
    // it.
    ficheros::escribeTexto(prueba::ruta(QStringLiteral("Asistente.ini")), QStringLiteral("0\r\n"));
    ficheros::escribeTexto(prueba::ruta(QStringLiteral("confcon.txt")), QStringLiteral("0\r\n 1 \r\n 1 \r\n"));
    aperturas::abre(arranque::kAbreAsistente);
    // Checked before mnuExport, which leaves an assistant window open that would satisfy visible.
    EXPECT_FALSE(visible<frmAsistente>());
    aperturas::abre(QStringLiteral("mnuExport"));
    EXPECT_TRUE(visible<frmAsistente>());
    aperturas::abre(QStringLiteral("mnuContenido"));
    EXPECT_TRUE(visible<frmCon>());
}

TEST_F(AperturasUtilidades, AyudaAvisaDeSuFalloYLaImportacionLoIgnora) {
    shell::LanzadorGrabacion::Con grabacion;
    aperturas::abre(QStringLiteral("mnuCont"));  // no ayuda.html: told, nothing opened
    EXPECT_TRUE(grabacion->abiertos().empty());
    EXPECT_EQ(entorno::dialogos().textos(),
              QStringList{QStringLiteral("No existe el documento %1.").arg(prueba::ruta(QStringLiteral("ayuda.html")))});
    // Forgets the notice already checked, so the empty call list below speaks for the second
    // opening alone.
    entorno::dialogos().reinicia();
    ficheros::escribeTexto(prueba::ruta(QStringLiteral("ayuda.html")), QStringLiteral("<html></html>"));
    aperturas::abre(QStringLiteral("mnuCont"));
    ASSERT_EQ(grabacion->abiertos().size(), 1u);
    EXPECT_EQ(grabacion->abiertos()[0].toLocalFile(), prueba::ruta(QStringLiteral("ayuda.html")));
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());

    // A desktop with no program for the page.
    grabacion->fijaRespuesta(true, false);
    aperturas::abre(QStringLiteral("mnuCont"));
    ASSERT_EQ(entorno::dialogos().textos().size(), 1);
    EXPECT_TRUE(entorno::dialogos().textos()[0].startsWith(QStringLiteral("No se pudo abrir ")));
    entorno::dialogos().reinicia();

    aperturas::abre(QStringLiteral("mnuImportExcel"));  // vertula is not beside the test program
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

// The editor and the calculator of the menu, the button bar and the
// assistant: a desktop without them says so in Spanish; one with them
// starts them and says nothing.
TEST_F(AperturasUtilidades, BlocYCalculadoraAvisanSiNoHayPrograma) {
    const QByteArray path = qgetenv("PATH");
    const QString bin = prueba::ruta(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // With PATH reduced to an empty folder, the programs installed on the machine running the test
    // cannot be found.
    qputenv("PATH", bin.toLocal8Bit());
    shell::LanzadorGrabacion::Con grabacion;
    const struct {
        const char* clave;
        const char* aviso;
        const char* programa;
    } casos[] = {{"mnuBloc", "No se encontró ningún editor de textos instalado.", "gedit"},
                 {"mnuCalc", "No se encontró ninguna calculadora instalada.", "gnome-calculator"}};
    for (const auto& c : casos) {
        entorno::dialogos().reinicia();
        // The result is true even though no program starts and the user gets just the notice.
        EXPECT_TRUE(aperturas::abre(QString::fromLatin1(c.clave)));
        EXPECT_EQ(entorno::dialogos().textos(), QStringList{QString::fromUtf8(c.aviso)}) << c.clave;
        EXPECT_EQ(entorno::dialogos().de(Clase::Mensaje).size(), 1u) << c.clave;

        QFile f(QDir(bin).filePath(QString::fromLatin1(c.programa)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        entorno::dialogos().reinicia();
        aperturas::abre(QString::fromLatin1(c.clave));
        EXPECT_TRUE(entorno::dialogos().llamadas().empty()) << c.clave;
    }
    // Two cases, each opened twice: the opening without a program records no launch, the one with
    // it records one, so 2 in all.
    EXPECT_EQ(grabacion->arrancados().size(), 2u);
    qputenv("PATH", path);
}

TEST_F(AperturasUtilidades, AcercaDeYConsolaSonModales) {
    // One empty answer for each of the two modal windows opened below.
    entorno::dialogos().responde(QVariant());
    entorno::dialogos().responde(QVariant());
    aperturas::abre(QStringLiteral("mnuAcercaDe"));
    aperturas::abre(QStringLiteral("mnuProgSQl"));
    const auto modales = entorno::dialogos().de(Clase::Modal);
    ASSERT_EQ(modales.size(), 2u);
    EXPECT_EQ(modales[0].texto, QStringLiteral("frmAcercaDe"));
    EXPECT_EQ(modales[1].texto, QStringLiteral("frmSQL"));
}

TEST_F(AperturasUtilidades, FondoDePantallaConElSelectorDeArchivos) {
    ficheros::escribeTexto(prueba::ruta(QStringLiteral("Fondo.ini")), QStringLiteral("\"x.bmp\"\r\n"));
    entorno::dialogos().responde(QString());  // cancelled
    aperturas::abre(QStringLiteral("mnuPantalla"));
    // Cancelling the picker does not keep the earlier choice: the Fondo.ini naming x.bmp is
    // deleted.
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("Fondo.ini"))));
    EXPECT_EQ(entorno::dialogos().de(Clase::Modal)[0].texto, QStringLiteral("frmRuta2"));
}

}  // namespace
