// The Qt backend: a PDF file read back with poppler's tools, the PDF path
// asked when none was given, the preview through its hook, and font
// matching of the Windows families.

#include "platform/printer/dispositivo_qt.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/printer/impresora.h"
#include "platform/printer/pintor_qt.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/common/entorno_prueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace impresion;

namespace {

// Drives an Impresora over the Qt device and checks what reaches each destination: a PDF file, the
// preview or a printer. A printing test chooses the destination, prints, and then calls EndDoc,
// whose result tells success, a cancellation or a reason for failing. Dialogs get their answers
// before EndDoc, through the scripted dialog service, or are taken over by a HookVistaPrevia. PDF
// files are read back by running poppler's programs through ejecuta, which returns a null string
// when the program fails or takes over 30 seconds. Other tests measure text without printing.
QString ejecuta(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Puts the preview hook back when the test ends.
class HookVistaPrevia {
public:
    // Setting a hook returns the one it replaces, so a single call both installs h and saves what
    // the destructor puts back. The object has to live until EndDoc, where the preview is shown.
    explicit HookVistaPrevia(DispositivoQt::MostrarVistaPrevia h)
        : m_anterior(DispositivoQt::fijaMostrarVistaPrevia(std::move(h))) {}
    ~HookVistaPrevia() { DispositivoQt::fijaMostrarVistaPrevia(std::move(m_anterior)); }

private:
    DispositivoQt::MostrarVistaPrevia m_anterior;
};

// Leaves the second page open and the document unfinished: the caller adds what it needs and calls
// EndDoc.
void imprimeDosPaginas(Impresora& imp) {
    imp.setFontName(QStringLiteral("Courier New"));
    imp.setFontSize(12);
    imp.setCurrentX(1000);
    imp.setCurrentY(1000);
    imp.Print(QStringLiteral("Factura número 2024/17"));
    // CurrentY is read after Print, so the line is level at whatever height the text left behind.
    imp.Line(1000, imp.CurrentY(), 8000, imp.CurrentY());
    imp.setFontName(QStringLiteral("Arial"));
    imp.setFontBold(true);
    imp.Print(QStringLiteral("Total: 121,00"));
    imp.NewPage();
    // Set after NewPage and before anything is printed on the new page, so page 1 stays upright
    // and only page 2 lies on its side, as the sizes read by pdfinfo confirm.
    imp.setOrientation(Orientacion::Horizontal);
    imp.Print(QStringLiteral("Segunda página"));
}

TEST(ImpresoraQt, PdfFileHoldsThePrintedTextPageByPage) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    auto imp = qtDePrueba();
    const QString ruta = entorno::ruta(QStringLiteral("factura.pdf"));
    imp->usaFicheroPdf(ruta);
    imprimeDosPaginas(*imp);
    imp->NewPage();  // a trailing empty page is not a sheet
    ASSERT_TRUE(imp->EndDoc());
    ASSERT_TRUE(QFile::exists(ruta));

    // pdftotext ends each page with a form feed, so two pages split into three pieces. Should the
    // program fail, the empty output splits into just one, and the size check stops the test
    // before any index is used.
    const QStringList paginas = ejecuta(pdftotext, {ruta, QStringLiteral("-")}).split(QLatin1Char('\f'));
    ASSERT_EQ(paginas.size(), 3) << "two pages and what follows the last form feed";
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Factura número 2024/17"))) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Total: 121,00"))) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("Segunda página"))) << paginas[1].toStdString();
    EXPECT_TRUE(paginas[2].trimmed().isEmpty());

    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // pdfinfo is optional: without it the page sizes go unchecked, but the text checks above have
    // already run.
    if (!pdfinfo.isEmpty()) {
        const QString info = ejecuta(pdfinfo, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QStringLiteral("2"), ruta});
        // A4 is 210 by 297 mm, which at 72 points an inch is 595.28 by 841.89; the pattern takes
        // the height cut to 841 or rounded to 842.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +595(\\.\\d+)? x 84[12]"))))
            << info.toStdString();
        // The same sheet with its sides exchanged, from the Horizontal orientation of page 2.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +84[12](\\.\\d+)? x 595"))))
            << info.toStdString();
    }
}

TEST(ImpresoraQt, PdfWithoutAPathAsksForOneAndACancelWritesNothing) {
    ui::DialogosGuion& guion = entorno::dialogos();
    auto imp = qtDePrueba();
    imp->usaFicheroPdf();

    // The answer has to be queued before EndDoc, which is where the path is asked for. It carries
    // no extension, and the file is expected as pedido.pdf.
    guion.responde(entorno::ruta(QStringLiteral("pedido")));
    imp->Print(QStringLiteral("Pedido"));
    ASSERT_TRUE(imp->EndDoc());
    EXPECT_TRUE(QFile::exists(entorno::ruta(QStringLiteral("pedido.pdf"))));
    ASSERT_EQ(guion.de(ui::Clase::FicheroGuardar).size(), 1u);
    EXPECT_EQ(guion.de(ui::Clase::FicheroGuardar)[0].titulo, QStringLiteral("Generar fichero PDF"));

    // A null string plays the user closing the file dialog without choosing.
    guion.responde(QString());
    imp->Print(QStringLiteral("Otro"));
    const FinImpresion fin = imp->EndDoc();
    // The result converts to false both for a failure and for a cancellation; cancelado is what
    // tells them apart. Either way the document must be closed, ready for the next one.
    EXPECT_FALSE(fin);
    EXPECT_TRUE(fin.cancelado) << "no file chosen: called off, nothing to tell";
    EXPECT_FALSE(imp->documentoAbierto());
}

// A PDF that cannot be written is a failed run with its reason, never a
// run that went well; a FIFO is never opened (it would hold the program).
TEST(ImpresoraQt, UnPdfQueNoSePuedeEscribirFallaConSuMotivo) {
    const QString carpeta = entorno::ruta(QStringLiteral("solo_lectura"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // Read and enter permission but no write: the folder can be found and looked into, yet no file
    // can be created in it.
    ASSERT_TRUE(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool root = QFileInfo(carpeta).isWritable();  // root writes anywhere
    const QString fifo = entorno::ruta(QStringLiteral("tubo.pdf"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // Each path is paired with the exact reason expected, so a change in the wording of a message
    // has to be made here too.
    struct Caso {
        QString ruta;
        QString motivo;
    } casos[] = {
        {entorno::ruta(QStringLiteral("no/existe/recibo.pdf")),
         QStringLiteral("no existe la carpeta ") + entorno::ruta(QStringLiteral("no/existe"))},
        {fifo, fifo + QStringLiteral(" no es un fichero")},
        {entorno::ruta(QStringLiteral("carpeta.pdf")), entorno::ruta(QStringLiteral("carpeta.pdf")) + QStringLiteral(" no es un fichero")},
        {carpeta + QStringLiteral("/recibo.pdf"),
         QStringLiteral("no se puede escribir el fichero ") + carpeta + QStringLiteral("/recibo.pdf")},
    };
    // Gives a folder a name ending in .pdf, so that the path exists and has the right extension
    // but is no file. The table above only holds its name, so creating it here is in time.
    ASSERT_TRUE(QDir().mkpath(entorno::ruta(QStringLiteral("carpeta.pdf"))));
    for (const Caso& c : casos) {
        // For root the write would succeed and the expected reason would never come, so this one
        // case is passed over.
        if (root && c.ruta.startsWith(carpeta))
            continue;
        auto imp = Impresora::deQt();
        imp->usaFicheroPdf(c.ruta);
        imp->Print(QStringLiteral("Recibo"));
        const FinImpresion fin = imp->EndDoc();
        EXPECT_FALSE(fin) << c.ruta.toStdString();
        // A failure has to be told to the user, so it must not look like a cancellation, which is
        // kept quiet.
        EXPECT_FALSE(fin.cancelado);
        EXPECT_EQ(fin.motivo, c.motivo);
        EXPECT_FALSE(imp->documentoAbierto());
    }
    // The loop holds only EXPECT checks, so a failed case still reaches this line, which makes the
    // folder writable again.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ImpresoraQt, PreviewGoesThroughItsHookWithThePagesPainted) {
    int veces = 0;
    // Starts at -1, so a hook that never ran cannot be taken for a preview of no pages.
    int paginas = -1;
    HookVistaPrevia hook([&](QPrintPreviewDialog& dialogo) {
        ++veces;
        EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Vista Previa"));
        auto* vista = dialogo.findChild<QPrintPreviewWidget*>();
        // Inside the lambda, ASSERT leaves only the lambda. The test goes on, and paginas, still
        // -1, fails the last check.
        ASSERT_NE(vista, nullptr);
        // The hook never shows the dialog, so the pages are painted here on request before they
        // are counted.
        vista->updatePreview();
        paginas = vista->pageCount();
    });
    auto imp = qtDePrueba();
    imp->usaVistaPrevia();
    imprimeDosPaginas(*imp);
    // Opens a third page and leaves it empty; the preview must still count 2, just as the PDF
    // drops its trailing page.
    imp->NewPage();
    EXPECT_TRUE(imp->EndDoc());
    EXPECT_EQ(veces, 1);
    EXPECT_EQ(paginas, 2);
}

TEST(ImpresoraQt, PreviewKeepsToTheScreen) {
    // 900x1000 on a 768-high screen hid the page's lower part and totals.
    QSize tamano;
    QSize libre;
    // The sizes are copied out, so the checks after EndDoc do not depend on the dialog still
    // existing.
    HookVistaPrevia hook([&](QPrintPreviewDialog& dialogo) {
        tamano = dialogo.size();
        libre = dialogo.screen()->availableGeometry().size();
    });
    auto imp = qtDePrueba();
    imp->usaVistaPrevia();
    imp->Print(QStringLiteral("x"));
    EXPECT_TRUE(imp->EndDoc());
    ASSERT_TRUE(libre.isValid());
    // On a screen 1000 or more high an unlimited preview would fit as well, and the checks below
    // would prove nothing.
    ASSERT_LT(libre.height(), 1000) << "the test screen is taller than the preview";
    EXPECT_LE(tamano.width(), libre.width());
    EXPECT_LE(tamano.height(), libre.height());
}

TEST(ImpresoraQt, PreviewByDefaultIsAModalOfTheDialogService) {
    ui::DialogosGuion& guion = entorno::dialogos();
    // No HookVistaPrevia is installed here, so the preview goes to the dialog service, which needs
    // its answer beforehand. EndDoc counts as done with the answer 0.
    guion.responde(QVariant(0));
    auto imp = qtDePrueba();
    imp->usaVistaPrevia();
    imp->Print(QStringLiteral("x"));
    EXPECT_TRUE(imp->EndDoc());
    ASSERT_EQ(guion.de(ui::Clase::Modal).size(), 1u);
    EXPECT_EQ(guion.de(ui::Clase::Modal)[0].texto, QStringLiteral("Vista Previa"));
}

TEST(ImpresoraQt, WindowsFamiliesMatchMetricCompatibleFonts) {
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Mono")))
        GTEST_SKIP() << "fonts-liberation is not installed";
    auto imp = qtDePrueba();
    ASSERT_TRUE(imp->setFontName(QStringLiteral("Courier New")));
    ASSERT_TRUE(imp->setFontName(QStringLiteral("Times New Roman")));
    ASSERT_TRUE(imp->setFontName(QStringLiteral("Arial")));
    // An unknown family is refused and changes nothing: the font stays the last one accepted,
    // Arial.
    EXPECT_FALSE(imp->setFontName(QStringLiteral("Fuente Inexistente")));
    EXPECT_EQ(imp->FontName(), QStringLiteral("Arial"));

    // Courier New advances 0.6 em: 120 twips a character at 10 points.
    imp->setFontName(QStringLiteral("Courier New"));
    imp->setFontSize(10);
    // Ten characters of 0.6 em at 10 points, with 20 twips to the point: 10 x 0.6 x 200 = 1200.
    // The margin of 12 is one percent.
    EXPECT_NEAR(imp->TextWidth(QStringLiteral("0123456789")), 1200, 12);
    // The em alone is 200 twips at 10 points, and a line is taller than its em.
    EXPECT_GT(imp->TextHeight(), 200);

    // Widths scale with the size, in any scale mode.
    imp->setFontName(QStringLiteral("Arial"));
    // The size is still the 10 points set above, since changing the family keeps it.
    const double a10 = imp->TextWidth(QStringLiteral("Presupuesto número 12"));
    imp->setFontSize(20);
    EXPECT_NEAR(imp->TextWidth(QStringLiteral("Presupuesto número 12")), 2 * a10, a10 * 0.01);
    imp->setScaleMode(Escala::Centimetros);
    // TextWidth answers in the unit of the scale mode, so the 20-point width, about 2 * a10 twips,
    // is divided by the twips in a centimetre.
    EXPECT_NEAR(imp->TextWidth(QStringLiteral("Presupuesto número 12")), 2 * a10 / kTwipsPorCm, 0.01);
}

TEST(ImpresoraQt, KeptWidthsAreQtsOwnThroughManyTexts) {
    // More texts than a generation of kept widths holds, with some met again
    // and again among them: every answer is Qt's own measure.
    DispositivoQt d(QStringList{});
    Fuente f;
    f.nombre = QStringLiteral("Courier New");
    const QFontMetricsF qt(fuenteQt(f));
    const QString repetido = QStringLiteral("Importaciones Ebro S.L.");
    for (int i = 0; i < 20000; ++i) {
        // Every i gives a different text, and the number always fits its nine digits: the largest
        // is 19999 x 7919 = 158372081.
        const QString t = QStringLiteral("8400%1").arg(i * 7919, 9, 10, QLatin1Char('0'));
        ASSERT_DOUBLE_EQ(d.anchoTexto(f, t), qt.horizontalAdvance(t)) << i;
        // Asked for at 0, 97, 194 and so on, 207 times in all, with 97 new texts between one time
        // and the next.
        if (i % 97 == 0)
            ASSERT_DOUBLE_EQ(d.anchoTexto(f, repetido), qt.horizontalAdvance(repetido)) << i;
    }
    // The same text was measured in the regular face above; a width kept without regard to the
    // whole font would come back here.
    f.negrita = true;
    EXPECT_DOUBLE_EQ(d.anchoTexto(f, repetido), QFontMetricsF(fuenteQt(f)).horizontalAdvance(repetido));
}

TEST(ImpresoraQt, PaperNeedsAnInstalledPrinter) {
    auto imp = qtDePrueba();
    EXPECT_FALSE(imp->eligeImpresora(QStringLiteral("Impresora que no existe")));
    // The failed choice selects nothing, and no printer was chosen before it.
    EXPECT_TRUE(imp->DeviceName().isEmpty());
    imp->Print(QStringLiteral("x"));
    // Neither a PDF file nor the preview was asked for, so the document is bound for paper and
    // fails for want of a printer.
    const FinImpresion fin = imp->EndDoc();
    EXPECT_FALSE(fin);
    EXPECT_EQ(fin.motivo, QStringLiteral("no hay ninguna impresora instalada"));
}

// The fixed list of a test stands in for the machine's: a printer of it is
// chosen, but paper never reaches a queue of the same name.
TEST(ImpresoraQt, LaListaFijaDeUnaPruebaNoLlegaALasColas) {
    auto imp = qtDePrueba({QStringLiteral("PDF"), QStringLiteral("Laser")});
    EXPECT_EQ(imp->impresoras(), (QStringList{QStringLiteral("PDF"), QStringLiteral("Laser")}));
    // The first of the list is the printer in use until another is chosen.
    EXPECT_EQ(imp->DeviceName(), QStringLiteral("PDF"));
    EXPECT_TRUE(imp->eligeImpresora(QStringLiteral("Laser")));
    imp->Print(QStringLiteral("x"));
    EXPECT_FALSE(imp->EndDoc());
}

}  // namespace
