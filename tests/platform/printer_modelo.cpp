// The printer object's model on the recording backend: position after text,
// scale modes, fixed metrics, drawing operations, pages and refused values.

#include "platform/printer/colores.h"
#include "platform/printer/dispositivo_grabacion.h"
#include "platform/printer/impresora.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/common/entorno_prueba.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>

using namespace impresion;

namespace {

// Drives one Impresora on a recording device and checks both sides of each call: the state the
// caller reads back, and the operation stored in the page. Drawing adds operations to the document
// in progress, which ops() reads; EndDoc passes that document to the device, where rec() finds it,
// and leaves the printer on a fresh page 1. Recorded coordinates are in twips whatever scale the
// caller uses. Each test gets a new printer, so fonts, colours and pages do not leak from one to
// another.
class ImpresoraGrabada : public ::testing::Test {
protected:
    // The expected numbers below rest on this font. A failed ASSERT here makes the framework skip
    // the test body, so a missing font does not show up as many wrong positions.
    void SetUp() override {
        ASSERT_TRUE(imp->setFontName(QStringLiteral("Courier New")));
        ASSERT_TRUE(imp->setFontSize(10));  // 120 twips a character, 240 a line
    }
    // Reads the live document, so it must be called before EndDoc or KillDoc closes it. at()
    // throws if the page does not exist.
    const std::vector<Operacion>& ops(size_t pagina = 0) const {
        return imp->documentoEnCurso().paginas.at(pagina).operaciones;
    }
    // The device side of the same printer: delivered documents and simulated failures. The printer
    // owns it.
    DispositivoGrabacion& rec() { return *imp->grabacion(); }

    std::unique_ptr<Impresora> imp = Impresora::deGrabacion();
};

// Uses EXPECT, so one wrong field does not hide the others; the text is added to the message to
// tell which operation failed. Coordinates are in twips.
void esperaTexto(const Operacion& op, const QString& texto, double x, double y) {
    EXPECT_EQ(op.tipo, TipoOperacion::Texto);
    EXPECT_EQ(op.texto, texto);
    EXPECT_DOUBLE_EQ(op.x, x) << texto.toStdString();
    EXPECT_DOUBLE_EQ(op.y, y) << texto.toStdString();
}

TEST_F(ImpresoraGrabada, PrintDrawsAtThePositionAndGoesToTheStartOfTheNextLine) {
    imp->setCurrentX(1000);
    imp->setCurrentY(300);
    imp->Print(QStringLiteral("Hola"));
    EXPECT_DOUBLE_EQ(imp->CurrentX(), 0);
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 540);

    // The old `Print x;` stays on the line, one text after the other.
    imp->PrintSeguido(QStringLiteral("AB"));
    // Two characters of 120 twips. "C" then starts at 240 and "D" at 360, all on the line at 540,
    // until Print ends the line.
    EXPECT_DOUBLE_EQ(imp->CurrentX(), 240);
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 540);
    imp->PrintSeguido(QStringLiteral("C"));
    imp->Print(QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(imp->CurrentX(), 0);
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 780);

    // An empty line moves down and draws nothing.
    imp->Print();
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 1020);

    // Five calls printed or stayed on the line and one of them was empty, so four texts are
    // recorded.
    ASSERT_EQ(ops().size(), 4u);
    esperaTexto(ops()[0], QStringLiteral("Hola"), 1000, 300);
    EXPECT_DOUBLE_EQ(ops()[0].ancho, 480);
    EXPECT_DOUBLE_EQ(ops()[0].alto, 240);
    esperaTexto(ops()[1], QStringLiteral("AB"), 0, 540);
    esperaTexto(ops()[2], QStringLiteral("C"), 240, 540);
    esperaTexto(ops()[3], QStringLiteral("D"), 360, 540);
}

TEST_F(ImpresoraGrabada, LineBreaksInsideTheTextStartNewLinesAtTheLeftEdge) {
    imp->setCurrentX(500);
    // CR LF counts as one break, and a lone LF or CR as one each. Only the first piece starts at
    // 500; the others go back to 0.
    imp->Print(QStringLiteral("Uno\r\nDos\nTres\rCuatro"));
    ASSERT_EQ(ops().size(), 4u);
    esperaTexto(ops()[0], QStringLiteral("Uno"), 500, 0);
    esperaTexto(ops()[1], QStringLiteral("Dos"), 0, 240);
    esperaTexto(ops()[2], QStringLiteral("Tres"), 0, 480);
    esperaTexto(ops()[3], QStringLiteral("Cuatro"), 0, 720);
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 960);

    // Staying on the line applies to the last line only.
    imp->PrintSeguido(QStringLiteral("A\r\nBC"));
    // Index 4 is the "A" at 960, which ended its line in the normal way; only "BC" leaves the
    // position after itself, at 2 x 120.
    esperaTexto(ops()[5], QStringLiteral("BC"), 0, 1200);
    EXPECT_DOUBLE_EQ(imp->CurrentX(), 240);
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 1200);

    // A text ending in a line break leaves one empty line after it.
    imp->Print();
    imp->Print(QStringLiteral("Z\r\n"));
    // "Z" uses the line at 1440 and the empty piece after the break uses another, so the position
    // ends at 1920.
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 1440 + 480);
}

// One row of the metrics table; ancho and alto are the expected size in twips.
struct CasoMedida {
    const char* fuente;
    double tamano;
    bool negrita;
    const char* texto;
    double ancho;
    double alto;
};

TEST_F(ImpresoraGrabada, TextMetricsAreTheDocumentedFixedOnes) {
    // The fixed widths are 12 twips a point for the Courier New and Liberation Mono rows and 10
    // for the others, with 24 a point for height. Five letters of Times New Roman at 12 points
    // give 5 x 120 = 600. With several lines the width is that of the longest, 4 x 120 = 480, and
    // the heights add up.
    const CasoMedida casos[] = {
        {"Courier New", 10, false, "ABC", 360, 240},
        {"courier new", 10, false, "A B", 360, 240},  // blanks count; family case does not
        {"Liberation Mono", 12, false, "AB", 288, 288},
        {"Arial", 10, false, "ABC", 300, 240},
        {"Arial", 10, true, "ABC", 300, 240},  // bold keeps the width
        {"Times New Roman", 12, false, "ñandú", 600, 288},
        {"Arial", 8, false, "", 0, 192},  // an empty text is one line high
        {"Courier New", 10, false, "A\r\nBCDE", 480, 480},
    };
    for (const CasoMedida& c : casos) {
        ASSERT_TRUE(imp->setFontName(QString::fromUtf8(c.fuente))) << c.fuente;
        imp->setFontSize(c.tamano);
        imp->setFontBold(c.negrita);
        // The literals are converted from UTF-8 so that "ñandú" measures as five characters, not
        // as its seven bytes.
        EXPECT_DOUBLE_EQ(imp->TextWidth(QString::fromUtf8(c.texto)), c.ancho) << c.fuente << " " << c.texto;
        EXPECT_DOUBLE_EQ(imp->TextHeight(QString::fromUtf8(c.texto)), c.alto) << c.fuente << " " << c.texto;
    }
}

TEST_F(ImpresoraGrabada, ScaleModesConvertPositionsAndMeasures) {
    struct Caso {
        Escala escala;
        double valor;  // the same inch in each scale
    };
    const Caso casos[] = {
        {Escala::Twips, 1440}, {Escala::Pulgadas, 1}, {Escala::Centimetros, 2.54},
        {Escala::Milimetros, 25.4}, {Escala::Puntos, 72},
    };
    for (const Caso& c : casos) {
        imp->setScaleMode(c.escala);
        imp->setCurrentX(c.valor);
        // Twice the value vertically, so that swapped axes would be noticed.
        imp->setCurrentY(2 * c.valor);
        // The printable width of upright A4 is 11186 twips; divided by 1440 it is inches, and
        // c.valor turns inches into the scale under test.
        EXPECT_NEAR(imp->ScaleWidth(), 11186.0 / 1440.0 * c.valor, 1e-9) << int(c.escala);
        // Twelve characters of 120 twips are exactly one inch.
        EXPECT_NEAR(imp->TextWidth(QStringLiteral("ABCDEFGHIJKL")), c.valor, 1e-9) << int(c.escala);
        // Changing the scale must keep the physical point. Reading back in twips shows that the
        // value was converted and not merely stored as a bare number.
        imp->setScaleMode(Escala::Twips);
        EXPECT_NEAR(imp->CurrentX(), 1440, 1e-9) << int(c.escala);
        EXPECT_NEAR(imp->CurrentY(), 2880, 1e-9) << int(c.escala);
    }

    // Drawing in centimetres is recorded in twips, and text moves down by
    // one line in the scale in use.
    imp->setScaleMode(Escala::Centimetros);
    imp->setCurrentY(1);
    imp->Print(QStringLiteral("x"));
    // The line height is 240 twips, about 0.42 cm, added to the starting 1 cm.
    EXPECT_NEAR(imp->CurrentY(), 1 + 240 / kTwipsPorCm, 1e-9);
    imp->Line(1, 2, 3, 2);
    const Operacion& l = ops().back();
    EXPECT_NEAR(l.x, kTwipsPorCm, 1e-9);
    EXPECT_NEAR(l.x2, 3 * kTwipsPorCm, 1e-9);
    EXPECT_NEAR(l.y, 2 * kTwipsPorCm, 1e-9);
    // The position is still read in centimetres here, unlike the recorded operation above.
    EXPECT_NEAR(imp->CurrentX(), 3, 1e-9);
}

TEST_F(ImpresoraGrabada, LinesAndBoxesRecordColoursFillAndMoveToTheirEnd) {
    imp->setForeColor(rgb(0, 0, 255));
    // No colour is given, so the blue ForeColor is used.
    ASSERT_TRUE(imp->Line(100, 200, 1100, 200));
    EXPECT_DOUBLE_EQ(imp->CurrentX(), 1100);
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 200);

    // Line -(x, y) starts where the last one ended.
    ASSERT_TRUE(imp->LineTo(1100, 900, rgb(255, 0, 0)));

    // B: outline, interior by FillStyle (transparent by default, then solid).
    imp->Line(0, 0, 1000, 500, std::nullopt, Trazo::Caja);
    // From here on boxes drawn with Trazo::Caja take this fill. The earlier box keeps the
    // transparent style it was recorded with.
    imp->setFillStyle(Relleno::Solido);
    imp->setFillColor(rgb(192, 192, 192));
    imp->Line(0, 0, 1000, 500, kNegro, Trazo::Caja);
    // BF: filled in the line's colour whatever FillStyle says.
    imp->Line(10, 20, 30, 40, rgb(0, 255, 0), Trazo::CajaLlena);
    EXPECT_DOUBLE_EQ(imp->CurrentX(), 30);
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 40);

    ASSERT_EQ(ops().size(), 5u);
    EXPECT_EQ(ops()[0].tipo, TipoOperacion::Linea);
    // Blue, not red: colours hold red in the lowest byte, so rgb(0, 0, 255) is 0xFF0000 and the
    // red below is 0x0000FF.
    EXPECT_EQ(ops()[0].color, 0xFF0000);
    EXPECT_EQ(ops()[1].x, 1100);
    EXPECT_EQ(ops()[1].y, 200);
    EXPECT_EQ(ops()[1].color, 0x0000FF);
    EXPECT_EQ(ops()[2].tipo, TipoOperacion::Caja);
    EXPECT_EQ(ops()[2].relleno, Relleno::Transparente);
    EXPECT_EQ(ops()[3].relleno, Relleno::Solido);
    EXPECT_EQ(ops()[3].colorRelleno, rgb(192, 192, 192));
    EXPECT_EQ(ops()[3].color, kNegro);
    EXPECT_EQ(ops()[4].tipo, TipoOperacion::CajaLlena);
    EXPECT_EQ(ops()[4].relleno, Relleno::Solido);
    // The grey FillColor is still set, but a filled box records the line's green as its fill.
    EXPECT_EQ(ops()[4].colorRelleno, rgb(0, 255, 0));
}

TEST_F(ImpresoraGrabada, CirclesTakeRadiusAspectAndArcAngles) {
    struct Caso {
        double aspecto;
        double radioX, radioY;
    };
    // The given radius is always the longer one. Above 1 the aspect divides the horizontal radius,
    // 200 / 2 = 100; below 1 it multiplies the vertical one, 200 x 0.5 = 100.
    for (const Caso& c : {Caso{1.0, 200, 200}, Caso{0.5, 200, 100}, Caso{2.0, 100, 200}}) {
        ASSERT_TRUE(imp->Circle(500, 600, 200, std::nullopt, std::nullopt, std::nullopt, c.aspecto));
        EXPECT_DOUBLE_EQ(ops().back().radioX, c.radioX) << c.aspecto;
        EXPECT_DOUBLE_EQ(ops().back().radioY, c.radioY) << c.aspecto;
    }
    // The position ends at the centre.
    EXPECT_DOUBLE_EQ(imp->CurrentX(), 500);
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 600);

    imp->setFillStyle(Relleno::Solido);
    imp->setFillColor(rgb(200, 200, 200));
    ASSERT_TRUE(imp->Circle(1000, 1000, 150, 0xC0C0C0));
    EXPECT_EQ(ops().back().relleno, Relleno::Solido);
    EXPECT_EQ(ops().back().color, 0xC0C0C0);

    // The left half of a circle, as rounded caps are drawn.
    ASSERT_TRUE(imp->Circle(1000, 1000, 150, kNegro, 1.5708, 4.7124));
    EXPECT_EQ(ops().back().inicio, 1.5708);
    EXPECT_EQ(ops().back().fin, 4.7124);

    // Angles beyond a full turn, a negative radius or aspect are refused.
    const size_t antes = ops().size();
    // A full turn is about 6.2832, so 7.0 is out of range.
    EXPECT_FALSE(imp->Circle(0, 0, 100, kNegro, 7.0, 1.0));
    EXPECT_FALSE(imp->Circle(0, 0, -1));
    EXPECT_FALSE(imp->Circle(0, 0, 100, std::nullopt, std::nullopt, std::nullopt, 0));
    EXPECT_EQ(ops().size(), antes);
}

TEST_F(ImpresoraGrabada, PicturesAreStretchedAndDoNotMoveThePosition) {
    QImage imagen(120, 60, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    // The natural size of a picture comes from its own resolution. This is a whole number of dots
    // per metre, 3780 for 3779.53, so the width comes out near 1799.8 instead of 1800; hence the
    // tolerance of 0.5 below.
    imagen.setDotsPerMeterX(qRound(96 / 0.0254));
    imagen.setDotsPerMeterY(qRound(96 / 0.0254));
    imp->setCurrentX(77);
    ASSERT_TRUE(imp->PaintPicture(imagen, 100, 200));
    EXPECT_NEAR(ops().back().ancho, 1800, 0.5);  // 120 px at 96 dpi
    EXPECT_NEAR(ops().back().alto, 900, 0.5);
    imp->setScaleMode(Escala::Centimetros);
    // With a size given, the resolution no longer counts: width and height are taken in the
    // current scale.
    ASSERT_TRUE(imp->PaintPicture(imagen, 1, 1, 4, 3));
    EXPECT_NEAR(ops().back().ancho, 4 * kTwipsPorCm, 1e-9);
    EXPECT_NEAR(ops().back().alto, 3 * kTwipsPorCm, 1e-9);
    // Back to twips first, since 77 was set in twips and CurrentX answers in the scale in use.
    imp->setScaleMode(Escala::Twips);
    EXPECT_DOUBLE_EQ(imp->CurrentX(), 77);
    EXPECT_FALSE(imp->PaintPicture(QImage(), 0, 0));
}

TEST_F(ImpresoraGrabada, NewPageResetsThePositionAndCountsPagesUntilEndDoc) {
    EXPECT_EQ(imp->Page(), 1);
    imp->setCurrentX(300);
    imp->Print(QStringLiteral("Primera"));
    // Leaves the position in the middle of a line, so that the zeros after NewPage prove a real
    // reset on both axes.
    imp->PrintSeguido(QStringLiteral("x"));
    imp->NewPage();
    EXPECT_EQ(imp->Page(), 2);
    EXPECT_DOUBLE_EQ(imp->CurrentX(), 0);
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 0);
    imp->Print(QStringLiteral("Segunda"));
    ASSERT_TRUE(imp->EndDoc());

    ASSERT_EQ(rec().documentos().size(), 1u);
    const Documento& d = rec().documentos()[0];
    ASSERT_EQ(d.paginas.size(), 2u);
    EXPECT_EQ(d.paginas[1].operaciones.at(0).texto, QStringLiteral("Segunda"));
    // EndDoc closes the document and returns to page 1 at the top, so the next Print opens a new
    // one.
    EXPECT_EQ(imp->Page(), 1);
    EXPECT_FALSE(imp->documentoAbierto());
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 0);

    // Nothing drawn: nothing sent. A killed job is never sent.
    EXPECT_TRUE(imp->EndDoc());
    imp->Print(QStringLiteral("Descartado"));
    imp->KillDoc();
    EXPECT_EQ(imp->Page(), 1);
    EXPECT_TRUE(imp->EndDoc());
    EXPECT_EQ(rec().documentos().size(), 1u);

    // A printer that fails makes EndDoc answer false, with its reason.
    rec().fallaEntregas(true, QStringLiteral("la impresora está apagada"));
    imp->Print(QStringLiteral("x"));
    // The result converts to bool for success, and keeps apart a failure with a reason from a run
    // that was cancelled.
    const FinImpresion fin = imp->EndDoc();
    EXPECT_FALSE(fin);
    EXPECT_FALSE(fin.cancelado);
    EXPECT_EQ(fin.motivo, QStringLiteral("la impresora está apagada"));
    // A failed delivery also closes the document, so its pages do not slip into the next run.
    EXPECT_FALSE(imp->documentoAbierto());
}

// The one end of a run that every printout uses: a failure is told with
// its reason, a run the user called off is not, and only a delivered one
// answers true.
TEST_F(ImpresoraGrabada, TerminaDocumentoDiceElFalloYSoloUnaEntregaCuenta) {
    // falla and motivo are what the device is told to do; entregado and mensajes are what the
    // caller and the user should get. A failure without a reason stands for a cancelled run and
    // shows no message.
    struct Caso {
        bool falla;
        QString motivo;
        bool entregado;
        QStringList mensajes;
    } casos[] = {
        {false, QString(), true, {}},
        {true, QStringLiteral("no se puede escribir el fichero /r.pdf"), false,
         {QStringLiteral("No se ha podido imprimir el recibo: no se puede escribir el fichero /r.pdf")}},
        {true, QString(), false, {}},  // called off
    };
    for (const Caso& c : casos) {
        // The dialog log is shared beyond this printer, so it is emptied each time; otherwise the
        // failure message of the second case would be counted in the third.
        entorno::dialogos().reinicia();
        rec().fallaEntregas(c.falla, c.motivo);
        imp->Print(QStringLiteral("Recibo"));
        // The second argument goes into the message after "No se ha podido imprimir", so it
        // carries its own article.
        EXPECT_EQ(terminaDocumento(*imp, QStringLiteral("el recibo")), c.entregado);
        QStringList mensajes;
        for (const auto& m : entorno::dialogos().de(ui::Clase::Mensaje))
            mensajes << m.texto;
        EXPECT_EQ(mensajes, c.mensajes);
        EXPECT_FALSE(imp->documentoAbierto());
    }
}

TEST_F(ImpresoraGrabada, TextPastTheBottomStartsANewPage) {
    // 16118 twips of printable height hold 67 lines of 240.
    for (int i = 0; i < 68; ++i)
        imp->Print(QString::number(i));
    EXPECT_EQ(imp->Page(), 2);
    ASSERT_EQ(ops(0).size(), 67u);
    // The texts count from 0, so the 67th line reads "66".
    esperaTexto(ops(0).back(), QStringLiteral("66"), 0, 66 * 240);
    esperaTexto(ops(1).at(0), QStringLiteral("67"), 0, 0);
    EXPECT_DOUBLE_EQ(imp->CurrentY(), 240);

    // Drops both pages, so the second round starts again on an empty page 1.
    imp->KillDoc();
    imp->setSaltoAutomatico(false);
    for (int i = 0; i < 68; ++i)
        imp->Print(QString::number(i));
    EXPECT_EQ(imp->Page(), 1);
    // With automatic breaks off the same line is drawn at 16080 and simply runs over the bottom
    // edge.
    esperaTexto(ops(0).back(), QStringLiteral("67"), 0, 67 * 240);
}

TEST_F(ImpresoraGrabada, PaperSizeAndOrientationGiveThePageAndThePrintableArea) {
    struct Caso {
        Papel papel;
        Orientacion orientacion;
        double ancho, alto;
    };
    // Sizes are in twips as the page is held, so landscape swaps the two sides of the upright
    // sheet.
    const Caso casos[] = {
        {Papel::A4, Orientacion::Vertical, 11906, 16838},
        {Papel::A4, Orientacion::Horizontal, 16838, 11906},
        {Papel::A3, Orientacion::Vertical, 16838, 23811},
        {Papel::A5, Orientacion::Vertical, 8391, 11906},
        {Papel::Carta, Orientacion::Horizontal, 15840, 12240},
    };
    EXPECT_EQ(imp->PaperSize(), Papel::A4);
    EXPECT_EQ(imp->Orientation(), Orientacion::Vertical);
    for (const Caso& c : casos) {
        // Nothing is drawn in this loop, so the blank first page takes each new size and
        // orientation at once.
        imp->setPaperSize(c.papel);
        imp->setOrientation(c.orientacion);
        EXPECT_DOUBLE_EQ(imp->Width(), c.ancho);
        EXPECT_DOUBLE_EQ(imp->Height(), c.alto);
        // The margins are 360 twips on each side, 720 off each dimension.
        EXPECT_DOUBLE_EQ(imp->ScaleWidth(), c.ancho - 720);
        EXPECT_DOUBLE_EQ(imp->ScaleHeight(), c.alto - 720);
    }
}

TEST_F(ImpresoraGrabada, EachPageKeepsTheOrientationItStartedWith) {
    imp->setOrientation(Orientacion::Horizontal);  // nothing drawn yet: page 1 takes it
    imp->Print(QStringLiteral("uno"));
    imp->setOrientation(Orientacion::Vertical);  // page 1 holds output: from page 2 on
    imp->NewPage();
    imp->Print(QStringLiteral("dos"));
    const Documento& d = imp->documentoEnCurso();
    ASSERT_EQ(d.paginas.size(), 2u);
    EXPECT_EQ(d.paginas[0].orientacion, Orientacion::Horizontal);
    // The page stores its own size, already turned, and the later change to upright does not touch
    // it.
    EXPECT_EQ(d.paginas[0].tamano, QSizeF(16838, 11906));
    EXPECT_EQ(d.paginas[1].orientacion, Orientacion::Vertical);
}

TEST_F(ImpresoraGrabada, RefusedValuesChangeNothing) {
    // que names the case in failure messages; fija makes one call on the printer and passes on its
    // answer.
    struct Caso {
        const char* que;
        std::function<bool(Impresora&)> fija;
    };
    // The colour rows cover different refusals: 0x1000000 is one above white, and 0x800000FF has
    // the system colour bit but an index that is not known.
    const Caso casos[] = {
        {"unknown family", [](Impresora& i) { return i.setFontName(QStringLiteral("Fuente Inexistente")); }},
        {"empty family", [](Impresora& i) { return i.setFontName(QString()); }},
        {"size 0", [](Impresora& i) { return i.setFontSize(0); }},
        {"size too big", [](Impresora& i) { return i.setFontSize(3000); }},
        {"colour above white", [](Impresora& i) { return i.setForeColor(0x1000000); }},
        {"negative colour", [](Impresora& i) { return i.setForeColor(-5); }},
        {"unknown system colour", [](Impresora& i) { return i.setFillColor(0x800000FF); }},
        {"draw width 0", [](Impresora& i) { return i.setDrawWidth(0); }},
        {"no copies", [](Impresora& i) { return i.setCopies(0); }},
        {"line in a bad colour", [](Impresora& i) { return i.Line(0, 0, 10, 10, 0x7FFFFFFF); }},
    };
    for (const Caso& c : casos) {
        const Fuente antes = imp->fuente();
        EXPECT_FALSE(c.fija(*imp)) << c.que;
        EXPECT_EQ(imp->fuente(), antes) << c.que;
        // The checks compare with the starting values in every round, which works only because no
        // earlier case left a change behind.
        EXPECT_EQ(imp->ForeColor(), kNegro) << c.que;
        EXPECT_EQ(imp->FillColor(), kNegro) << c.que;
        EXPECT_EQ(imp->DrawWidth(), 1) << c.que;
        EXPECT_EQ(imp->Copies(), 1) << c.que;
        // The refused Line must not open a document either, or a later EndDoc would have something
        // to send.
        EXPECT_FALSE(imp->documentoAbierto()) << c.que;
    }
}

TEST_F(ImpresoraGrabada, ColoursArePackedRedGreenBlueAndSystemColoursResolve) {
    EXPECT_EQ(rgb(255, 0, 0), 255);
    EXPECT_EQ(rgb(0, 255, 0), 65280);
    EXPECT_EQ(rgb(0, 0, 255), 16711680);
    // The number and its text run in opposite orders: rgb(1, 2, 3) is 0x030201, while the text
    // puts red first.
    EXPECT_EQ(textoColor(rgb(1, 2, 3)), QStringLiteral("#010203"));

    // Button face, both as the unsigned value and as a negative 32-bit Long.
    ASSERT_TRUE(imp->setFillColor(kColorCaraBoton));
    // The system colour is resolved when set, so the getter answers the real colour and not the
    // code that was passed.
    EXPECT_EQ(imp->FillColor(), rgb(240, 240, 240));
    // As a signed 32-bit number this is -2147483633. It has the same bits as the unsigned code and
    // must give the same colour, while other negatives such as -5 are refused.
    ASSERT_TRUE(imp->setFillColor(qint32(0x8000000F)));
    EXPECT_EQ(imp->FillColor(), rgb(240, 240, 240));

    // Text takes ForeColor and whether its background is transparent.
    imp->setForeColor(rgb(128, 128, 128));
    imp->setFontTransparent(false);
    imp->Print(QStringLiteral("gris"));
    EXPECT_EQ(ops().back().color, rgb(128, 128, 128));
    EXPECT_FALSE(ops().back().transparente);
}

}  // namespace
