// The recording backend as later printing tests use it: the dump of a page,
// the printer in force while a test lives, and the choice of printer and
// destination.

#include "platform/printer/colores.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"

#include <gtest/gtest.h>

using namespace impresion;

namespace {

// Draws through an Impresora whose device keeps what it receives in memory, then compares that
// recording with literal text, so position, font, colour or fill mistakes show up as a changed
// line. The first two tests reach the printer through impresora(), which answers the one owned by
// the innermost living ImpresoraDePrueba; the last two build their own Impresora around a
// DispositivoGrabacion. Drawing collects in an open document, and EndDoc hands it to the device as
// one entry. Settings such as copies and destination stay on the printer and carry into the next
// document.
TEST(ImpresoraVolcado, AShortPageDumpsAsStableTextLines) {
    ImpresoraDePrueba prueba;
    Impresora& imp = impresora();
    imp.setFontTransparent(true);
    imp.setFontName(QStringLiteral("Courier New"));
    imp.setFontBold(true);
    imp.setFontSize(10);

    // A title ending 500 twips from the right edge, a rule under it, a
    // shaded header cell and a rounded cap.
    const QString titulo = QStringLiteral("Ostrevane - Artículos - Pág. 1");
    // Right alignment comes from measuring first, so the font must already be set: 30 characters
    // of 120 twips make 3600, and 11186 - 3600 - 500 gives the 7086 in the dump.
    imp.setCurrentX(imp.ScaleWidth() - imp.TextWidth(titulo) - 500);
    imp.setCurrentY(imp.CurrentY() + 300);
    imp.Print(titulo);
    // Print has already moved down one line, from 300 to 540, so the rule lands just under the
    // title.
    imp.Line(300, imp.CurrentY(), imp.ScaleWidth() - 300, imp.CurrentY());
    imp.Print();
    imp.Line(400, 1000, 2400, 1336, kColorCaraBoton, Trazo::CajaLlena);
    imp.Line(400, 1000, 2400, 1336, std::nullopt, Trazo::Caja);
    // The font flag and ForeColor are read when the text is drawn; the title above keeps its bold
    // and black.
    imp.setFontBold(false);
    imp.setForeColor(rgb(255, 0, 0));
    imp.setCurrentX(475);
    imp.setCurrentY(1048);
    imp.Print(QStringLiteral("Código \"A\""));
    // FillStyle stays in force until changed, which is why it is turned back to transparent before
    // the arc; otherwise the arc would be recorded with a fill too.
    imp.setFillStyle(Relleno::Solido);
    imp.setFillColor(rgb(200, 200, 200));
    imp.Circle(400, 1168, 168, 0xC0C0C0);
    imp.setFillStyle(Relleno::Transparente);
    imp.Circle(400, 1168, 168, kNegro, 1.5708, 4.7124);
    imp.setDrawWidth(3);
    imp.setDrawStyle(EstiloTrazo::Guiones);
    // Circle left the position at its centre, so this line starts at 400,1168 without saying so.
    // It gives no colour and takes the red ForeColor.
    imp.LineTo(500, 1168);
    ASSERT_TRUE(imp.EndDoc());

    // The empty Print has no line here because it only moves the position. Bold, fill, width and
    // dash style are written only where they differ from the plain case, and quotes inside a text
    // are escaped.
    const QStringList esperado = {
        QStringLiteral("documento destino=impresora impresora=\"\" copias=1"),
        QStringLiteral("pagina 1 A4 vertical papel=11906x16838 margenes=360,360,360,360"),
        QStringLiteral("  texto 7086,300 \"Ostrevane - Artículos - Pág. 1\" fuente=\"Courier New\" 10 negrita color=#000000"),
        QStringLiteral("  linea 300,540 10886,540 color=#000000"),
        QStringLiteral("  cajallena 400,1000 2400,1336 color=#F0F0F0"),
        QStringLiteral("  caja 400,1000 2400,1336 color=#000000"),
        QStringLiteral("  texto 475,1048 \"Código \\\"A\\\"\" fuente=\"Courier New\" 10 color=#FF0000"),
        QStringLiteral("  circulo 400,1168 radio=168 color=#C0C0C0 relleno=solido #C8C8C8"),
        QStringLiteral("  arco 400,1168 radio=168 desde=1.5708 hasta=4.7124 color=#000000"),
        QStringLiteral("  linea 400,1168 500,1168 color=#FF0000 grosor=3 estilo=guiones"),
    };
    EXPECT_EQ(prueba.volcado(), esperado) << prueba.volcado().join(QLatin1Char('\n')).toStdString();
}

TEST(ImpresoraVolcado, PrinterInForceIsTheTestOneWhileItLives) {
    // The nested scopes matter: the inner object must be destroyed first for the outer printer to
    // come back into force.
    ImpresoraDePrueba exterior;
    EXPECT_EQ(&impresora(), &exterior.impresora());
    {
        ImpresoraDePrueba interior;
        EXPECT_EQ(&impresora(), &interior.impresora());
        impresora().Print(QStringLiteral("dentro"));
        EXPECT_TRUE(impresora().EndDoc());
        EXPECT_EQ(interior.grabacion().documentos().size(), 1u);
    }
    EXPECT_EQ(&impresora(), &exterior.impresora());
    // What was printed inside went to the inner recording alone.
    EXPECT_TRUE(exterior.grabacion().documentos().empty());
}

TEST(ImpresoraVolcado, PrinterChoiceAndDestinationTravelWithTheDocument) {
    auto dispositivo = std::make_unique<DispositivoGrabacion>();
    dispositivo->fijaImpresoras({QStringLiteral("HP LaserJet"), QStringLiteral("PDF Creator")});
    // This reference is taken before the move below and stays valid because imp then owns the same
    // device; it must not be used after imp is gone.
    DispositivoGrabacion& rec = *dispositivo;
    Impresora imp(std::move(dispositivo));

    // The default printer is current at start; a choice must match exactly.
    EXPECT_EQ(imp.DeviceName(), QStringLiteral("HP LaserJet"));
    EXPECT_EQ(imp.impresoras(), QStringList({QStringLiteral("HP LaserJet"), QStringLiteral("PDF Creator")}));
    EXPECT_FALSE(imp.eligeImpresora(QStringLiteral("pdf creator")));
    EXPECT_FALSE(imp.eligeImpresora(QStringLiteral("Otra")));
    EXPECT_EQ(imp.DeviceName(), QStringLiteral("HP LaserJet"));
    EXPECT_TRUE(imp.eligeImpresora(QStringLiteral("PDF Creator")));
    EXPECT_EQ(imp.DeviceName(), QStringLiteral("PDF Creator"));

    // Set once, yet all three headers below say copias=2: EndDoc does not reset the copies.
    imp.setCopies(2);
    imp.Print(QStringLiteral("papel"));
    EXPECT_TRUE(imp.EndDoc());
    // Changing the destination leaves the chosen printer alone, so the preview and PDF headers
    // still name PDF Creator.
    imp.usaVistaPrevia();
    imp.Print(QStringLiteral("vista"));
    EXPECT_TRUE(imp.EndDoc());
    imp.usaFicheroPdf(QStringLiteral("salida.pdf"));
    imp.Print(QStringLiteral("pdf"));
    EXPECT_TRUE(imp.EndDoc());
    // Choosing a printer again sends output back to paper.
    imp.eligeImpresora(QStringLiteral("HP LaserJet"));
    EXPECT_EQ(imp.destino(), Destino::Impresora);

    // Keeps the header line of each document and drops the page and text lines; the order is that
    // of the EndDoc calls.
    const QStringList cabeceras = rec.volcado().filter(QStringLiteral("documento "));
    EXPECT_EQ(cabeceras, QStringList({
                             QStringLiteral("documento destino=impresora impresora=\"PDF Creator\" copias=2"),
                             QStringLiteral("documento destino=vista-previa impresora=\"PDF Creator\" copias=2"),
                             QStringLiteral("documento destino=pdf impresora=\"PDF Creator\" copias=2 pdf=\"salida.pdf\""),
                         }));
}

TEST(ImpresoraVolcado, WithoutPrintersThereIsNoDeviceName) {
    // A recording device starts with no printers until fijaImpresoras gives it some, so there is
    // no default to name and nothing to choose.
    Impresora imp(std::make_unique<DispositivoGrabacion>());
    EXPECT_TRUE(imp.impresoras().isEmpty());
    EXPECT_TRUE(imp.DeviceName().isEmpty());
    EXPECT_FALSE(imp.eligeImpresora(QString()));
}

}  // namespace
