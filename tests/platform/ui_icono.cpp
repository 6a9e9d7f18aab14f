// The programs' own icons: shipped pictures set once for the application,
// and the desktop entries that start each program from its folder.

#include "platform/ui/icono.h"
#include "tests/common/entorno_prueba.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Two independent tests share this code. The first loads each program's picture through
// ui::rutaIcono and compares it with the icon that ui::fijaIconoPrograma leaves in QApplication.
// That icon belongs to the whole process, so the earlier one is kept and put back before the
// failing call is tried. The second runs scripts/escritorio.sh as a separate process and reads the
// .desktop files it leaves.
TEST(Icono, CadaProgramaTieneElSuyoParaTodaLaAplicacion) {
    const QString share = entorno::fuente(QStringLiteral("share"));
    const QIcon antes = QApplication::windowIcon();
    for (const char* programa : {"ostrevane", "vertula"}) {
        SCOPED_TRACE(programa);
        const QImage dibujo(ui::rutaIcono(share, QString::fromLatin1(programa)));
        ASSERT_FALSE(dibujo.isNull());
        EXPECT_EQ(dibujo.size(), QSize(256, 256));
        EXPECT_TRUE(dibujo.hasAlphaChannel());
        ASSERT_TRUE(ui::fijaIconoPrograma(share, QString::fromLatin1(programa)));
        // QImage's comparison also takes the pixel format into account, so both sides are
        // converted to the same one first.
        EXPECT_EQ(QApplication::windowIcon().pixmap(256).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  dibujo.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // Without its picture the program keeps Qt's.
    QApplication::setWindowIcon(antes);
    EXPECT_FALSE(ui::fijaIconoPrograma(entorno::carpetaPrueba(), QStringLiteral("ostrevane")));
    // Copies of a QIcon share their cache key, so equal keys show that the failed call left the
    // icon alone.
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), antes.cacheKey());
}

// run.sh puts both programs in the user's menu: each entry starts its
// program from the program folder, a folder with blanks in its name too.
TEST(Icono, LasEntradasDelEscritorioArrancanDesdeLaCarpetaDelPrograma) {
    const QString programa = entorno::ruta(QStringLiteral("Mi tienda"));
    ASSERT_TRUE(QDir().mkpath(programa));
    const QString datos = entorno::ruta(QStringLiteral("datos"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The entries land under the test's own folder instead of the menu of whoever runs the tests.
    env.insert(QStringLiteral("XDG_DATA_HOME"), datos);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), {entorno::fuente(QStringLiteral("scripts/escritorio.sh")), programa});
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    struct Caso {
        const char* fichero;
        const char* nombre;
    } casos[] = {{"ostrevane", "Ostrevane"}, {"vertula", "Vertula"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero);
        QFile f(datos + QStringLiteral("/applications/") + QString::fromLatin1(c.fichero) + QStringLiteral(".desktop"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lineas = QString::fromUtf8(f.readAll()).split(u'\n');
        EXPECT_EQ(lineas.value(0), QStringLiteral("[Desktop Entry]"));
        // Takes the first line that starts with the key and '='. The '=' keeps a longer key with
        // the same beginning from matching; a missing key gives an empty string, which fails the
        // comparison.
        const auto valor = [&](const QString& clave) {
            for (const QString& l : lineas)
                if (l.startsWith(clave + u'='))
                    return l.mid(clave.size() + 1);
            return QString();
        };
        EXPECT_EQ(valor(QStringLiteral("Type")), QStringLiteral("Application"));
        EXPECT_EQ(valor(QStringLiteral("Name")), QString::fromLatin1(c.nombre));
        // Exec is a command line, so the blank in "Mi tienda" needs the quotes; Path is a plain
        // value and carries none.
        EXPECT_EQ(valor(QStringLiteral("Exec")), u'"' + programa + u'/' + QString::fromLatin1(c.fichero) + u'"');
        EXPECT_EQ(valor(QStringLiteral("Path")), programa);
        EXPECT_EQ(valor(QStringLiteral("Icon")), ui::rutaIcono(programa, QString::fromLatin1(c.fichero)));
    }
}

}  // namespace
