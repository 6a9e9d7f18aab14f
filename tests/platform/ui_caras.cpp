// The faces the layouts name are drawn with their Debian faces, on screen
// and on paper, and those take the room the layouts were made for. This test
// is about the machine: without the packages of scripts/dependencias.sh a
// name falls back to a wider face, and it fails, saying what to install.

#include "platform/printer/pintor_qt.h"
#include "platform/ui/caras.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int kEm = 1000;  // pixels: widths read straight in thousandths of an em

QFont letra(const QString& familia, bool negrita) {
    QFont f(familia);
    f.setPixelSize(kEm);
    f.setBold(negrita);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double ancho(const QFont& f, const QString& texto) { return QFontMetricsF(f).horizontalAdvance(texto); }

// How much ink a text takes drawn at a window's size.
long long tinta(QFont f, const QString& texto) {
    f.setPointSize(12);
    QImage im(600, 40, QImage::Format_Grayscale8);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(4, 30, texto);
    p.end();
    long long n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (const uchar* l = im.constScanLine(y), *fin = l + im.width(); l < fin; ++l) n += 255 - *l;
    return n;
}

}  // namespace

TEST(Caras, CadaNombreSeDibujaConSuCaraYOcupaLoQueLaSuya) {
    const QString referencia = QStringLiteral("Utilidades Mínimas Stock Uds. %Dto 05/12/2026 1.234,56 €");
    for (const ui::Cara& c : ui::caras()) {
        SCOPED_TRACE(c.nombre.toStdString());
        ASSERT_TRUE(QFontDatabase::hasFamily(c.debian))
            << "Falta la letra \"" << c.debian.toStdString() << "\" (paquete " << c.paquete.toStdString()
            << "): ./scripts/dependencias.sh la instala";
        const QFont nombrada = letra(c.nombre, c.negrita);
        const QFont debian = letra(c.debian, c.negrita);
        EXPECT_EQ(QFontInfo(nombrada).family(), c.debian);
        EXPECT_DOUBLE_EQ(ancho(nombrada, referencia), ancho(debian, referencia));
        // The printer asks for the same face.
        impresion::Fuente impresa;
        impresa.nombre = c.nombre;
        EXPECT_EQ(QFontInfo(impresion::fuenteQt(impresa)).family(), c.debian);
        EXPECT_EQ(impresion::fuenteQt(impresa).bold(), c.negrita);
        // Its digits against the named face's own: the same for a twin, close
        // for the others.
        const double cifras = ancho(debian, QStringLiteral("0123456789")) / kEm;
        EXPECT_NEAR(cifras, c.anchoCifras, c.anchoCifras * (c.gemela ? 0.005 : 0.05));
    }
}

// A bold caption draws bold: more ink than the regular face, and wider
// where the face is proportional, in every face of the table (Wine's Tahoma Bold file holds the regular
// outlines: drawn as it comes, "bold" looked regular).
TEST(Caras, LaNegritaSeDibujaNegrita) {
    const QString texto = QStringLiteral("Ventas emitidas: 1.234,56");
    for (const ui::Cara& c : ui::caras()) {
        if (c.negrita) continue;
        SCOPED_TRACE(c.nombre.toStdString());
        QFont regular(c.nombre), negrita(c.nombre);
        negrita.setBold(true);
        EXPECT_GT(double(tinta(negrita, texto)), 1.25 * double(tinta(regular, texto)));
        if (!QFontInfo(regular).fixedPitch())  // a typewriter face keeps its widths in bold
            EXPECT_GT(ancho(letra(c.nombre, true), texto), ancho(letra(c.nombre, false), texto));
    }
    // Tahoma Bold keeps its own widths: its digits are 1304 units of 2048.
    EXPECT_NEAR(ancho(letra(QStringLiteral("Tahoma"), true), QStringLiteral("0123456789")) / kEm, 6.367, 0.03);
}

TEST(Caras, UnaCaraQueNoLoEsNoSeToca) {
    EXPECT_TRUE(ui::negritaSintetica(QByteArray("no es una letra")).isEmpty());
    QByteArray corta(12, '\0');
    corta[5] = char(200);  // 200 tables in 12 bytes
    EXPECT_TRUE(ui::negritaSintetica(corta).isEmpty());
}

TEST(Caras, UnNombreSinCaraPropiaSeQuedaComoEs) {
    EXPECT_EQ(ui::caraDe(QStringLiteral("Nadie Sans")), nullptr);
    EXPECT_EQ(ui::familiasDe(QStringLiteral("Nadie Sans")), QStringList{QStringLiteral("Nadie Sans")});
    EXPECT_EQ(ui::familiasDe(QStringLiteral("calibri")), (QStringList{QStringLiteral("calibri"), QStringLiteral("Carlito")}));
    EXPECT_EQ(impresion::sustitutoFuente(QStringLiteral("Tahoma")), QString());
    EXPECT_EQ(impresion::sustitutoFuente(QStringLiteral("arial")), QStringLiteral("Liberation Sans"));
}
