// The faces the layouts name are drawn with their Debian faces, on screen
// and on paper, and those take the room the layouts were made for. This test
// is about the machine: without the packages of scripts/dependencias.sh a
// name falls back to a wider face, and it fails, saying what to install.

#include "platform/printer/pintor_qt.h"
#include "platform/ui/caras.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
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

TEST(Caras, UnNombreSinCaraPropiaSeQuedaComoEs) {
    EXPECT_EQ(ui::caraDe(QStringLiteral("Nadie Sans")), nullptr);
    EXPECT_EQ(ui::familiasDe(QStringLiteral("Nadie Sans")), QStringList{QStringLiteral("Nadie Sans")});
    EXPECT_EQ(ui::familiasDe(QStringLiteral("calibri")), (QStringList{QStringLiteral("calibri"), QStringLiteral("Carlito")}));
    EXPECT_EQ(impresion::sustitutoFuente(QStringLiteral("Tahoma")), QString());
    EXPECT_EQ(impresion::sustitutoFuente(QStringLiteral("arial")), QStringLiteral("Liberation Sans"));
}
