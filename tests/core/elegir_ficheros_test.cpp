// The file and folder choosers: what their lists show and what they answer.

#include "core/datos/ConfGralEstado.h"
#include "core/dialogos/frmDir.h"
#include "core/dialogos/frmFileOpen.h"
#include "core/dialogos/frmRuta2.h"
#include "platform/ui/lista_carpetas.h"
#include "platform/ui/lista_ficheros.h"
#include "platform/ui/lista_unidades.h"
#include "platform/files/unidades.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/core/datos_prueba.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Gives each test a Datos folder with one subfolder, four visible files and one hidden file. Tests
// that expect four names in a list rely on that count, so a file added in SetUp changes them too.
class ElegirFicheros : public prueba::CarpetaDatos {
protected:
    void SetUp() override {
        prueba::CarpetaDatos::SetUp();
        // The state in unidades outlives a test, so it is cleared here and again in TearDown.
        // Otherwise the folder one test leaves current on a drive could decide where the next
        // test's chooser opens.
        unidades::olvida();
        QDir(entorno::carpetaPrueba()).mkpath(QStringLiteral("Datos/sub"));
        for (const char* f : {"Datos/informe.csv", "Datos/fondo.bmp", "Datos/OTRO.BMP", "Datos/nota.txt",
                              "Datos/.oculto.bmp"})
            creaFichero(QString::fromUtf8(f));
    }
    void TearDown() override {
        unidades::olvida();
        prueba::CarpetaDatos::TearDown();
    }
    static void creaFichero(const QString& nombre) {
        QFile f(prueba::ruta(nombre));
        // Opening for writing is enough to create an empty file, and the QFile destructor closes
        // it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    static QString programa() { return confGralEstado().carpetaPrograma(); }
    static QString datos() { return prueba::ruta(QStringLiteral("Datos")); }
    static QStringList textos(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // Finds the first entry whose text ends with the given one and sends a real mouse click to its
    // centre. The click goes to the viewport, because that is the widget in which an item view
    // receives mouse events.
    static void clicEn(QListWidget* l, const QString& texto) {
        const auto items = l->findItems(texto, Qt::MatchEndsWith);
        ASSERT_FALSE(items.isEmpty()) << texto.toStdString();
        const QRect r = l->visualItemRect(items.front());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
};

// Exactly one slash must stand between folder and name, whichever side brings it: "/Datos/" with
// "informe.csv" and "/Datos" with "/otro.csv" both join with a single slash, and the root adds
// none of its own.
TEST(Unidades, UnirCarpetaYNombreSinBarrasDobles) {
    struct Caso {
        const char* carpeta;
        const char* nombre;
        const char* ruta;
    } casos[] = {{"/", "x.csv", "/x.csv"},
                 {"/Datos", "informe.csv", "/Datos/informe.csv"},
                 {"/Datos/", "informe.csv", "/Datos/informe.csv"},
                 {"/Datos", "/otro.csv", "/Datos/otro.csv"},
                 {"/", "fondo.bmp", "/fondo.bmp"}};
    for (const Caso& c : casos)
        EXPECT_EQ(unidades::uneFichero(QString::fromUtf8(c.carpeta), QString::fromUtf8(c.nombre)),
                  QString::fromUtf8(c.ruta));
}

TEST(Unidades, LaUnidadDeUnaCarpetaEsLaMasLargaQueLaContiene) {
    const QStringList todas = {QStringLiteral("/"), QStringLiteral("/media/usb"), QStringLiteral("/media/usb2")};
    EXPECT_EQ(unidades::de(QStringLiteral("/home/x"), todas), QStringLiteral("/"));
    EXPECT_EQ(unidades::de(QStringLiteral("/media/usb/a"), todas), QStringLiteral("/media/usb"));
    EXPECT_EQ(unidades::de(QStringLiteral("/media/usb2"), todas), QStringLiteral("/media/usb2"));
    // The text "/media/usb20" begins with "/media/usb2" but is not inside it, so comparing bare
    // prefixes would be wrong: whole path components count, and the answer falls back to "/".
    EXPECT_EQ(unidades::de(QStringLiteral("/media/usb20"), todas), QStringLiteral("/"));
    EXPECT_EQ(unidades::lista().front(), QStringLiteral("/"));
}

TEST_F(ElegirFicheros, LaListaDeCarpetasMuestraLaCadenaYLasSubcarpetas) {
    const QString base = datos();
    const QList<unidades::Carpeta> c = unidades::carpetasDe(base, {QStringLiteral("/")});
    ASSERT_GE(c.size(), 3);
    EXPECT_EQ(c.front().ruta, QStringLiteral("/"));
    // The list runs from the drive down to the open folder and then to its subfolders. Datos has
    // just one subfolder, so the open folder is next to last and "sub" is last, one level deeper.
    EXPECT_EQ(c[c.size() - 2].ruta, base);
    EXPECT_TRUE(c[c.size() - 2].abierta);
    EXPECT_EQ(c.back().ruta, base + QStringLiteral("/sub"));
    EXPECT_FALSE(c.back().abierta);
    EXPECT_EQ(c.back().nivel, c[c.size() - 2].nivel + 1);
}

TEST_F(ElegirFicheros, ElPatronDeFicherosSinDistinguirMayusculasNiOcultos) {
    // The order ignores case as well as the match does: in plain character order "OTRO.BMP" would
    // come before "fondo.bmp".
    EXPECT_EQ(unidades::ficherosDe(datos(), QStringLiteral("*.bmp")),
              (QStringList{QStringLiteral("fondo.bmp"), QStringLiteral("OTRO.BMP")}));
    // An empty pattern lists every visible file, four of the five created, since the hidden one is
    // left out.
    EXPECT_EQ(unidades::ficherosDe(datos(), QString()).size(), 4);
}

TEST_F(ElegirFicheros, AdjuntosClicEnUnFicheroYAceptar) {
    // The script is queued before the call that opens the window. It runs while Devuelve_Fichero
    // is waiting for its dialog, plays the user, and its return value becomes the dialog's answer.
    entorno::dialogos().respondeCon([this] {
        frmFileOpen& w = ui::ventana<frmFileOpen>();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Adjuntos"));
        EXPECT_EQ(w.Dir1()->ruta(), programa());
        clicEn(w.Dir1(), QStringLiteral("Datos"));
        EXPECT_EQ(w.Dir1()->ruta(), datos());
        EXPECT_EQ(textos(w.File1()).size(), 4);
        EXPECT_TRUE(w.txtFile()->text().isEmpty());
        clicEn(w.File1(), QStringLiteral("informe.csv"));
        EXPECT_EQ(w.txtFile()->text(), QStringLiteral("informe.csv"));
        w.Command1()->click();
        return w.respuesta();
    });
    EXPECT_EQ(frmFileOpen::Devuelve_Fichero(programa()), datos() + QStringLiteral("/informe.csv"));
}

TEST_F(ElegirFicheros, AdjuntosOtroNombreEscrito) {
    entorno::dialogos().respondeCon([this] {
        frmFileOpen& w = ui::ventana<frmFileOpen>();
        w.Dir1()->fijaRuta(datos());
        clicEn(w.File1(), QStringLiteral("informe.csv"));
        // The typed name takes the place of the clicked one, while the folder still comes from
        // Dir1. F6 accepts like the button does, and the file need not exist: otro.csv is never
        // created.
        w.txtFile()->setText(QStringLiteral("otro.csv"));
        w.show();
        QTest::keyClick(w.txtFile(), Qt::Key_F6);
        return w.respuesta();
    });
    EXPECT_EQ(frmFileOpen::Devuelve_Fichero(programa()), datos() + QStringLiteral("/otro.csv"));
}

TEST_F(ElegirFicheros, AdjuntosEnLaRaiz) {
    entorno::dialogos().respondeCon([] {
        frmFileOpen& w = ui::ventana<frmFileOpen>();
        w.Dir1()->fijaRuta(QStringLiteral("/"));
        w.txtFile()->setText(QStringLiteral("x.csv"));
        w.Acepta();
        return w.respuesta();
    });
    EXPECT_EQ(frmFileOpen::Devuelve_Fichero(QString()), QStringLiteral("/x.csv"));
}

TEST_F(ElegirFicheros, AdjuntosEnterSinNombreAvisaYEscDevuelveVacio) {
    entorno::dialogos().respondeCon([] {
        frmFileOpen& w = ui::ventana<frmFileOpen>();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.txtFile(), Qt::Key_Return);
        // Enter with an empty name warns and leaves the window open, so the user can go on. Esc is
        // what closes it, and the caller then gets an empty string.
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("El nombre del fichero es obligatorio.")));
        QTest::keyClick(w.txtFile(), Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        return w.respuesta();
    });
    EXPECT_EQ(frmFileOpen::Devuelve_Fichero(programa()), QString());
    const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Atención"));
    EXPECT_EQ(mensajes[0].icono, ui::Icono::Aviso);
}

TEST_F(ElegirFicheros, DespuesDeAdjuntosLaCarpetaDelProgramaVuelveASerLaActual) {
    entorno::dialogos().respondeCon([this] {
        frmFileOpen& w = ui::ventana<frmFileOpen>();
        // Opened on the folder it was given.
        EXPECT_EQ(w.Dir1()->ruta(), datos());
        clicEn(w.Dir1(), QStringLiteral("sub"));
        return w.respuesta();
    });
    // Two notions of current folder are told apart here: the one unidades keeps for each drive,
    // which must return to the program folder after browsing, and the process's own, which must
    // not change at all.
    const QString cwd = QDir::currentPath();
    frmFileOpen::Devuelve_Fichero(datos());
    EXPECT_EQ(unidades::carpetaActual(unidades::de(programa())), programa());
    // The data folder, current for the settings read by bare name, stays.
    EXPECT_EQ(QDir::currentPath(), cwd);
}

// Cancels in two ways, with the window's button after moving to "/" and with a null answer from
// the dialog. Both must give the program folder and not the folder last browsed.
TEST_F(ElegirFicheros, DirCanceladoDevuelveLaCarpetaDelPrograma) {
    entorno::dialogos().respondeCon([] {
        frmDir& w = ui::ventana<frmDir>();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Selección de Directorio"));
        w.Dir1()->fijaRuta(QStringLiteral("/"));
        w.Command7()->click();
        return w.respuesta();
    });
    EXPECT_EQ(frmDir::Selecciona_Ruta(), programa());
    entorno::dialogos().responde(QVariant());
    EXPECT_EQ(frmDir::Selecciona_Ruta(), programa());
}

TEST_F(ElegirFicheros, DirAceptadoEnLaRaizDevuelveLaBarra) {
    entorno::dialogos().respondeCon([] {
        frmDir& w = ui::ventana<frmDir>();
        w.show();
        w.Dir1()->fijaRuta(QStringLiteral("/"));
        QTest::keyClick(w.Dir1(), Qt::Key_Return);
        return w.respuesta();
    });
    EXPECT_EQ(frmDir::Selecciona_Ruta(), QStringLiteral("/"));
    EXPECT_EQ(frmDir::estado().Ruta, QStringLiteral("/"));
}

// Muestra differs from Selecciona_Ruta on cancel: it gives back the path already in the state and
// not the program folder.
TEST_F(ElegirFicheros, DirMostradoDirectamenteCanceladoConservaLaRuta) {
    frmDir::estado().Ruta = QStringLiteral("/srv/datos");
    entorno::dialogos().responde(QVariant());
    EXPECT_EQ(frmDir::Muestra(), QStringLiteral("/srv/datos"));
    entorno::dialogos().respondeCon([this] {
        frmDir& w = ui::ventana<frmDir>();
        clicEn(w.Dir1(), QStringLiteral("Datos"));
        w.cmdOk()->click();
        return w.respuesta();
    });
    EXPECT_EQ(frmDir::Muestra(), datos());
}

TEST_F(ElegirFicheros, SeleccionDeArchivoConPatronYSinFicheroElegido) {
    entorno::dialogos().respondeCon([this] {
        frmRuta2& w = ui::ventana<frmRuta2>();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Selección de Archivo"));
        clicEn(w.Dir1(), QStringLiteral("Datos"));
        EXPECT_EQ(textos(w.File1()), (QStringList{QStringLiteral("fondo.bmp"), QStringLiteral("OTRO.BMP")}));
        // Accepting with no file selected must only warn and keep the window open, because the
        // rest of the script goes on using it. The later double click on item 0, fondo.bmp, is
        // what accepts.
        w.cmdOk()->click();
        EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Ha de seleccionar un archivo.")));
        const QRect r = w.File1()->visualItemRect(w.File1()->item(0));
        QTest::mouseClick(w.File1()->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(w.File1()->viewport(), Qt::LeftButton, {}, r.center());
        return w.respuesta();
    });
    EXPECT_EQ(frmRuta2::Elige(QStringLiteral("*.bmp")), datos() + QStringLiteral("/fondo.bmp"));
    EXPECT_EQ(frmRuta2::estado().Ruta, datos() + QStringLiteral("/fondo.bmp"));
    const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Ostrevane"));
    EXPECT_EQ(mensajes[0].icono, ui::Icono::Ninguno);
}

// Cancelling after an earlier success must clear the stored path, or a caller reading the state
// would take the previous file for a new choice.
TEST_F(ElegirFicheros, SeleccionDeArchivoAceptadaYLuegoCanceladaQuedaVacia) {
    entorno::dialogos().responde(QStringLiteral("/x/fondo.bmp"));
    EXPECT_EQ(frmRuta2::Elige(), QStringLiteral("/x/fondo.bmp"));
    entorno::dialogos().respondeCon([] {
        frmRuta2& w = ui::ventana<frmRuta2>();
        // It opens on the folder the last chooser left on this drive.
        w.show();
        QTest::keyClick(w.Dir1(), Qt::Key_Escape);
        return w.respuesta();
    });
    EXPECT_EQ(frmRuta2::Elige(), QString());
    EXPECT_TRUE(frmRuta2::estado().Ruta.isEmpty());
}

TEST_F(ElegirFicheros, ElegirOtraUnidadLlevaASuCarpetaActual) {
    entorno::dialogos().respondeCon([this] {
        frmDir& w = ui::ventana<frmDir>();
        clicEn(w.Dir1(), QStringLiteral("Datos"));
        // Back to "/" through the drive list: the drive's current folder is
        // the one just left.
        const int i = w.Drive1()->findText(unidades::de(datos()));
        EXPECT_GE(i, 0);
        w.Drive1()->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only when the user picks an
        // entry, so the signal is emitted by hand to reach the window's handler.
        emit w.Drive1()->activated(i);
        EXPECT_EQ(w.Dir1()->ruta(), datos());
        // A null answer stands for a cancel. The test is about where Dir1 goes, so the result of
        // Selecciona_Ruta is not looked at.
        return QVariant();
    });
    frmDir::Selecciona_Ruta();
}

}  // namespace
