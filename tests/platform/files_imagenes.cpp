// Pictures named by settings are read from plain files only: a FIFO with
// no writer, a folder or a missing name give no picture, at once.

#include "platform/files/imagenes.h"
#include "tests/common/entorno_prueba.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(LeeImagen, SoloDeUnFicheroNormal) {
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(entorno::ruta(QStringLiteral("Logo.png"))));
    ASSERT_TRUE(logo.save(entorno::ruta(QStringLiteral("sin_extension")), "BMP"));
    entorno::escribe(QStringLiteral("texto.png"), "no es una imagen");
    ASSERT_EQ(::mkfifo(entorno::ruta(QStringLiteral("tubo.png")).toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(entorno::ruta(QStringLiteral("carpeta.png"))));
    struct Caso {
        const char* nombre;
        QSize tamano;  // empty: no picture
    } casos[] = {
        {"Logo.png", {8, 4}}, {"LOGO.PNG", {8, 4}},  // letter case aside
        {"sin_extension", {8, 4}}, {"texto.png", {}}, {"tubo.png", {}}, {"carpeta.png", {}}, {"no_hay.png", {}},
    };
    for (const Caso& c : casos) {
        const QImage imagen = ficheros::leeImagen(entorno::ruta(QString::fromLatin1(c.nombre)));
        EXPECT_EQ(imagen.isNull() ? QSize() : imagen.size(), c.tamano) << c.nombre;
    }
    EXPECT_TRUE(ficheros::leeImagen(QString()).isNull());
}

}  // namespace
