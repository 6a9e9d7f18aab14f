/*
 * Checks how the background picture is stored, found again, stretched and painted. Each test names
 * a bitmap inside its own data folder; the path goes in through Graba_Fondo or Fondo_De_Pantalla,
 * and arranque::rutaFondo() reads it back. The command paints on the area registered with
 * ui::fijaAreaMdi, so that call has to come first.
 */
#include "tests/core/datos_prueba.h"

#include "core/principal/arranque.h"
#include "core/dialogos/frmLogo.h"
#include "platform/files/ficheros.h"
#include "platform/ui/ventanas.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>

namespace {

using prueba::CarpetaDatos;

class Fondo : public CarpetaDatos {
protected:
    void TearDown() override {
        // The registered area is a local of the test body and is already destroyed here, so the
        // shared pointer is cleared before anything else can use it.
        ui::fijaAreaMdi(nullptr);
        CarpetaDatos::TearDown();
    }
    // A picture of two colours, left half red and right half blue.
    static QString dibujo(const QString& ruta, QSize tamano) {
        QImage imagen(tamano, QImage::Format_RGB32);
        imagen.fill(Qt::blue);
        for (int y = 0; y < tamano.height(); ++y)
            for (int x = 0; x < tamano.width() / 2; ++x)
                imagen.setPixelColor(x, y, Qt::red);
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        // BMP keeps the pixels exact, so the tests can compare pure red and blue. EXPECT is used
        // because ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(imagen.save(ruta, "BMP"));
        return ruta;
    }
};

TEST_F(Fondo, UnaRutaConComaSeLeeEntera) {
    const QString ruta = dibujo(prueba::ruta(QStringLiteral("Fotos, tienda/fondo.bmp")), {8, 8});
    ASSERT_TRUE(frmLogo::Graba_Fondo(ruta));
    EXPECT_EQ(arranque::rutaFondo(), ruta);
}

TEST_F(Fondo, ElDibujoSeEstiraSinRecortar) {
    const QString ruta = dibujo(prueba::ruta(QStringLiteral("ancho.bmp")), {200, 50});
    const QImage estirada = frmLogo::imagenEstirada(ruta, {100, 100});
    ASSERT_EQ(estirada.size(), QSize(100, 100));
    EXPECT_EQ(estirada.pixelColor(10, 50), QColor(Qt::red));
    EXPECT_EQ(estirada.pixelColor(90, 50), QColor(Qt::blue));
    // Keeping the proportions would turn 200 x 50 into 100 x 25 in the middle, and row 2 would lie
    // outside the picture.
    EXPECT_EQ(estirada.pixelColor(10, 2), QColor(Qt::red));  // top to bottom: no letter-box
    EXPECT_TRUE(frmLogo::imagenEstirada(prueba::ruta(QStringLiteral("no.bmp")), {10, 10}).isNull());
}

TEST_F(Fondo, ElComandoMuestraOQuitaElFondo) {
    QMdiArea area;
    area.resize(320, 200);
    area.show();
    ui::fijaAreaMdi(&area);
    const QString ruta = dibujo(prueba::ruta(QStringLiteral("fondo.bmp")), {40, 30});

    frmLogo::Fondo_De_Pantalla(ruta);
    EXPECT_EQ(arranque::rutaFondo(), ruta);
    // The brush holds the 40 x 30 picture already stretched to the viewport, not the original to
    // be tiled.
    EXPECT_EQ(area.background().textureImage().size(), area.viewport()->size());

    frmLogo::Fondo_De_Pantalla(QString());  // the chooser was cancelled
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("Fondo.ini"))));
    EXPECT_TRUE(area.background().textureImage().isNull());
    EXPECT_EQ(arranque::rutaFondo(), QString());

    // A picture deleted later: Fondo.ini still names it; nothing is shown.
    frmLogo::Fondo_De_Pantalla(prueba::ruta(QStringLiteral("borrado.bmp")));
    EXPECT_TRUE(QFile::exists(prueba::ruta(QStringLiteral("Fondo.ini"))));
    // A stored path counts only while its file exists; otherwise the result is the same empty
    // string as with no background.
    EXPECT_EQ(arranque::rutaFondo(), QString());
}

}  // namespace
