// Shell: starting programs by absolute path and opening documents.

#include "platform/shell/lanzador_grabacion.h"
#include "platform/shell/programas.h"
#include "tests/common/entorno_prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A file of the test folder, executable or not.
QString creaFichero(const QString& nombre, const QByteArray& contenido, bool ejecutable) {
    const QString ruta = entorno::ruta(nombre);
    // A name may carry folders, as bin/copia does, and opening a file does not create them.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    // Closing writes out what QFile still buffers; until then a program started from this path
    // could find it empty.
    f.close();
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (ejecutable)
        p |= QFile::ExeOwner;
    f.setPermissions(p);
    return ruta;
}

TEST(ShellProgramas, ArrancarSinRutaCompletaOUnoQueNoEsPrograma_FallaSinArrancarNada) {
    shell::LanzadorGrabacion::Con grabacion;
    creaFichero(QStringLiteral("vertula"), "#!/bin/sh\n", true);
    const QString texto = creaFichero(QStringLiteral("notas.txt"), "hola", false);
    QDir().mkdir(entorno::ruta(QStringLiteral("carpeta")));
    // Each case fails on a different point: empty, relative, missing, without permission to run,
    // and a folder. The folder does carry the execute bit, so looking at permissions alone would
    // let it through.
    const QString casos[] = {
        QString(),
        QStringLiteral("vertula"),  // exists in the current folder, but is relative
        QStringLiteral("./vertula"),
        QStringLiteral("/no/existe/vertula"),
        texto,
        entorno::ruta(QStringLiteral("carpeta")),
    };
    for (const QString& programa : casos) {
        SCOPED_TRACE(programa.toStdString());
        QString error;
        EXPECT_FALSE(shell::arrancaPrograma(programa, {}, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // Checked once for all the cases: not one of them may have reached the launcher.
    EXPECT_TRUE(grabacion->arrancados().empty());
}

TEST(ShellProgramas, Arrancar_DaAlLanzadorLaRutaCompletaYLosArgumentosTalCual) {
    shell::LanzadorGrabacion::Con grabacion;
    const QString programa = creaFichero(QStringLiteral("bin/copia"), "#!/bin/sh\n", true);
    // Spaces, a semicolon and a dollar sign are what a shell would split or expand; they have to
    // come out as they went in.
    const QStringList argumentos = {QStringLiteral("con espacios"), QStringLiteral("a;b"), QStringLiteral("$HOME")};
    // A path written with "." and ".." reaches the launcher cleaned.
    const QString escrita = entorno::carpetaPrueba() + QStringLiteral("/bin/./../bin/copia");
    ASSERT_TRUE(shell::arrancaPrograma(escrita, argumentos, nullptr, entorno::carpetaPrueba()));
    ASSERT_EQ(grabacion->arrancados().size(), 1u);
    EXPECT_EQ(grabacion->arrancados()[0], (shell::Orden{programa, argumentos, entorno::carpetaPrueba()}));

    // When the start fails, the caller hears of it and can run its fallback.
    grabacion->fijaRespuesta(false, true);
    QString error;
    EXPECT_FALSE(shell::arrancaPrograma(programa, {}, &error));
    // The program itself is valid this time, so the message has to come from the launcher's
    // refusal.
    EXPECT_FALSE(error.isEmpty());
}

TEST(ShellProgramas, CarpetaDelPrograma_EsLaDelEjecutable) {
    shell::LanzadorGrabacion::Con grabacion;
    // The running test binary is the one program sure to be in its own folder, so its name serves
    // for the start below.
    const QFileInfo ejecutable(QCoreApplication::applicationFilePath());
    EXPECT_EQ(shell::carpetaPrograma(), ejecutable.absolutePath());
    ASSERT_TRUE(shell::arrancaDeCarpetaPrograma(ejecutable.fileName(), {QStringLiteral("x")}));
    ASSERT_EQ(grabacion->arrancados().size(), 1u);
    EXPECT_EQ(grabacion->arrancados()[0].programa, ejecutable.absoluteFilePath());

    // Only a plain file name is taken: an empty one, one that climbs, one with a subfolder and one
    // with a backslash are all refused.
    for (const char* nombre : {"", "..", "../bin/vertula", "sub/vertula", "x\\vertula"}) {
        SCOPED_TRACE(nombre);
        EXPECT_FALSE(shell::arrancaDeCarpetaPrograma(QString::fromUtf8(nombre)));
    }
    EXPECT_EQ(grabacion->arrancados().size(), 1u);
}

TEST(ShellProgramas, EstaDentroDe) {
    const QString datos = entorno::ruta(QStringLiteral("Datos"));
    QDir().mkpath(datos + QStringLiteral("/sub"));
    QDir().mkpath(entorno::ruta(QStringLiteral("Datos2")));
    QDir().mkpath(entorno::ruta(QStringLiteral("otra")));
    // The link lies in otra but leads to Datos/sub, so the path otra/enlace/x looks outside as
    // written and is inside once resolved.
    QFile::link(datos + QStringLiteral("/sub"), entorno::ruta(QStringLiteral("otra/enlace")));
    // The folder counts as inside itself. With the ".." steps taken, Datos/sub/../../otra/x is
    // otra/x, so comparing only the start of the text would get it wrong.
    struct Caso {
        QString ruta;
        bool dentro;
    } casos[] = {
        {datos, true},
        {datos + QStringLiteral("/"), true},
        {datos + QStringLiteral("/sub/Copia"), true},  // need not exist
        {datos + QStringLiteral("/sub/../../otra/x"), false},
        {entorno::ruta(QStringLiteral("Datos2/x")), false},  // a name that only starts alike
        {entorno::ruta(QStringLiteral("otra/enlace/x")), true},  // through a link
        {entorno::carpetaPrueba(), false},
        {QString(), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta.toStdString());
        EXPECT_EQ(shell::estaDentroDe(c.ruta, datos), c.dentro);
    }
}

TEST(ShellProgramas, AbrirDocumentoODireccion) {
    shell::LanzadorGrabacion::Con grabacion;
    const QString manual = creaFichero(QStringLiteral("Manual.pdf"), "%PDF", false);
    struct Caso {
        QString documento;
        QUrl esperada;  // empty: refused
    } casos[] = {
        {manual, QUrl::fromLocalFile(manual)},
        {QStringLiteral("Manual.pdf"), QUrl::fromLocalFile(manual)},  // from the current folder
        {QStringLiteral("https://www.ostrevane.es/ayuda"), QUrl(QStringLiteral("https://www.ostrevane.es/ayuda"))},
        {QStringLiteral("www.ostrevane.es"), QUrl(QStringLiteral("http://www.ostrevane.es"))},
        {QStringLiteral("mailto:tienda@ostrevane.es"), QUrl(QStringLiteral("mailto:tienda@ostrevane.es"))},
        {QStringLiteral("NoEsta.pdf"), QUrl()},
        {QString(), QUrl()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento.toStdString());
        // The recorder gathers the openings of every case, so each one is judged by what it adds
        // to the count.
        const size_t antes = grabacion->abiertos().size();
        QString error;
        const bool abierto = shell::abreDocumento(c.documento, &error);
        EXPECT_EQ(abierto, !c.esperada.isEmpty());
        if (abierto) {
            // Has to be an ASSERT: back() on an empty list is undefined.
            ASSERT_EQ(grabacion->abiertos().size(), antes + 1);
            EXPECT_EQ(grabacion->abiertos().back(), c.esperada);
        } else {
            EXPECT_EQ(grabacion->abiertos().size(), antes);
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

// The real launcher, on a program of our own that writes down its arguments:
// they must arrive one by one, untouched by any shell.
TEST(ShellProgramas, LanzadorDelSistema_PasaLosArgumentosSinShell) {
    const QString salida = entorno::ruta(QStringLiteral("argumentos.txt"));
    // The script writes to a .tmp file and renames it at the end, so once salida exists it is
    // complete and the wait below cannot read half of it.
    const QString programa = creaFichero(
        QStringLiteral("apunta"),
        QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"%1.tmp\"\nmv \"%1.tmp\" \"%1\"\n")
            .arg(salida)
            .toUtf8(),
        true);
    // Run through a shell, the second argument would create a file named roto in the working
    // folder, and the third would turn into the home folder.
    const QStringList argumentos = {QStringLiteral("dos palabras"), QStringLiteral("a;touch roto"),
                                    QStringLiteral("$HOME"), QStringLiteral("ñandú")};
    shell::LanzadorSistema real;
    QString error;
    ASSERT_TRUE(real.arranca(shell::Orden{programa, argumentos, entorno::carpetaPrueba()}, &error))
        << error.toStdString();
    QElapsedTimer reloj;
    reloj.start();
    // The program runs on its own after arranca returns, so its result is polled every 20 ms for
    // up to 10 seconds. If it never comes, opening the file below fails the test.
    while (!QFileInfo::exists(salida) && reloj.elapsed() < 10000)
        QThread::msleep(20);
    QFile f(salida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The script ends every argument with a line feed, the last one included, hence the extra one
    // after the join.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), argumentos.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_FALSE(QFileInfo::exists(entorno::ruta(QStringLiteral("roto"))));

    // Called on the launcher directly, without the checks of arrancaPrograma, so the launcher
    // itself must report a missing program.
    EXPECT_FALSE(real.arranca(shell::Orden{entorno::ruta(QStringLiteral("no-existe")), {}, {}}, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
