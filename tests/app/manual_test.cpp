// The user manual the build makes beside the programs: a PDF whose text
// covers what a shop's user needs, task by task, with the pictures of the
// windows it speaks of.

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

// Each task with its window: where the shop's own name and NIF go, the
// ticket printer and its ports, a repair's receipt, the closing; a page per
// task or more, and a picture of each window the text names.
TEST(Manual, EnseñaCadaTareaConLaImagenDeSuVentana) {
    const QString ruta = QStringLiteral(OSTREVANE_BINARY_DIR "/Manual.pdf");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    const QByteArray pdf = f.readAll();
    EXPECT_GE(pdf.count("/Subtype /Image"), 25);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString texto = prueba::textoDePdf(pdftotext, ruta, "OSTREVANE_PDF_MANUAL");
    EXPECT_GE(texto.count(u'\f'), 12);  // pdftotext ends each page with a form feed
    // A name may wrap at the end of a line.
    const QString seguido = texto.simplified();
    for (const char* t : {"NOMBRE DE SU EMPRESA", "Datos empresa (razón social, calle, c.postal ...):",
                          "Configuración Impresión de Tickets", "Configurar Impresora - Cajón - Visor", "Puertos.ini",
                          "Finalización de Venta", "Resguardo", "Pasar a", "Cierre de caja", "Deudas", "Agenda",
                          "Realizar copia seguridad", "Ruta Servidor"})
        EXPECT_TRUE(seguido.contains(QString::fromUtf8(t))) << t;
}

}  // namespace
