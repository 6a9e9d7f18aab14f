// The user manual the build makes beside the programs: a PDF whose text
// covers what a shop's user needs.

#include "tests/documents/pdf_prueba.h"

#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(Manual, ElPdfDelManualTieneCadaCapitulo) {
    const QString ruta = QStringLiteral(OSTREVANE_BINARY_DIR "/Manual.pdf");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString texto = prueba::textoDePdf(pdftotext, ruta, "OSTREVANE_PDF_MANUAL");
    for (const char* t : {"Manual del usuario", "carpeta de datos", "Los documentos", "cajón", "Recibos",
                          "Etiquetas", "Vertula", "Copias de seguridad", "Varios puestos"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}

}  // namespace
