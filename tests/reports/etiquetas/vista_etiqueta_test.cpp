// The designer's preview and the old canvas form of the barcode.

#include "reports/etiquetas/frmEtiquetas.h"
#include "reports/etiquetas/vista_etiqueta.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(VistaEtiqueta, UnaEscalaParaLosDosEjes) {
    const struct {
        double ancho, alto;
        double vistaAncho, vistaAlto;
    } casos[] = {{100, 50, 3735, 1867.5}, {50, 100, 1507.5, 3015}, {70, 37, 3735, 1974.214}};
    for (const auto& c : casos) {
        const std::optional<vistaEtiqueta::Escala> e = vistaEtiqueta::escala(c.ancho, c.alto);
        ASSERT_TRUE(e);
        EXPECT_NEAR(e->tamano.width(), c.vistaAncho, 1e-3) << c.ancho;
        EXPECT_NEAR(e->tamano.height(), c.vistaAlto, 1e-3) << c.ancho;
    }
    // 10 mm down and across on a 100 × 50 label: 373.5 twips both ways.
    const vistaEtiqueta::Escala e = *vistaEtiqueta::escala(100, 50);
    EXPECT_NEAR(e.situa(10, 10).x(), 373.5, 1e-9);
    EXPECT_NEAR(e.situa(10, 10).y(), 373.5, 1e-9);
    EXPECT_FALSE(vistaEtiqueta::escala(0, 0));
}

TEST(DrawBarcode, AnchoSegunLaAlturaDelLienzo_YElPortapapeles) {
    const struct {
        int alto;
        int estrecho;
    } casos[] = {{56, 1}, {60, 2}, {100, 2}, {140, 4}, {20, 1}};
    for (const auto& c : casos) {
        QImage lienzo(10, c.alto, QImage::Format_RGB32);
        frmEtiquetas::DrawBarcode(QStringLiteral("123"), lienzo);
        EXPECT_EQ(lienzo.width(), 67 * c.estrecho) << c.alto;
        EXPECT_EQ(lienzo.height(), c.alto);
    }
    QImage lienzo(10, 56, QImage::Format_RGB32);
    frmEtiquetas::DrawBarcode(QStringLiteral("abc"), lienzo);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), lienzo.size());
    // The first bar: the start character's narrow bar after one white module.
    EXPECT_EQ(lienzo.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(lienzo.pixel(1, 0), qRgb(0, 0, 0));
    // A refused text draws nothing.
    QImage otro(10, 56, QImage::Format_RGB32);
    otro.fill(Qt::green);
    frmEtiquetas::DrawBarcode(QStringLiteral("A*B"), otro);
    EXPECT_EQ(otro.width(), 10);
    EXPECT_EQ(otro.pixel(0, 0), QColor(Qt::green).rgb());
}

}  // namespace
