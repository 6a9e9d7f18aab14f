// Control codes: formulas to bytes, the drawer and the cut on their ports
// (FIFOs here), a drawer on the ticket printer, the drawer at start.

#include "documents/tickets/codigos_ticket.h"
#include "tests/documents/tickets_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace tickets;
using prueba::Tickets;

// The values come as int so that a table can hold bytes above 127, such as 250 or 0xF1, without a
// narrowing error in the braces; the cast then keeps one byte of each. An empty list gives an
// empty array, which compares equal to QByteArray().
QByteArray bytes(std::initializer_list<int> b) {
    QByteArray r;
    for (int v : b)
        r.append(char(v));
    return r;
}

// A formula ends at its ";" or "//" remark. chr(0) has to survive as a real byte, so lengths
// matter and not terminators. chr(256) adds nothing instead of wrapping to 0, while the chr(1)
// after it still counts; chr() gives 0, and an unclosed "chr(7" gives no byte. A quoted ñ becomes
// the single byte 0xF1, not its two UTF-8 bytes.
TEST(Formulas, ABytes) {
    struct Caso {
        const char* formula;
        QByteArray bytes;
    } casos[] = {
        {"chr(27) + \"p\" + chr(0) + chr(25) + chr(250); (Epson TM)", bytes({27, 112, 0, 25, 250})},
        {"chr(27) + chr(112) + chr(0) + chr(60) + chr(240)        // generica", bytes({27, 112, 0, 60, 240})},
        {"chr(27) + chr(24) ; (Impresora estándar)", bytes({27, 24})},
        {"chr(27) + \"m\"; (Epson 1)", bytes({27, 109})},
        {"chr(28); (IBM SureOne 2)", bytes({28})},
        {"chr(256) + chr(1)", bytes({1})},
        {"chr()", bytes({0})},
        {"chr(7", bytes({})},
        {"\"A\"", bytes({65})},
        {"\"ñ\"", bytes({0xF1})},
        {"nada", bytes({})},
        {"", bytes({})},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Formula_A_Bytes(QString::fromUtf8(c.formula)), c.bytes) << c.formula;
}

class Codigos : public Tickets {};

// The cut as the print sends it: the series' files made, then read once.
puertos::Resultado cortaPapelDe(const QString& serie) {
    aseguraFicherosSerie(serie);
    return cortaPapel(AjustesSerie::leeFicheros(serie));
}

TEST_F(Codigos, CajonEnCom2) {
    puertosFifo({"COM2"});
    ajustes("", lineasConImpresora({{4, "chr(27) + \"p\" + chr(1) + chr(25) + chr(250); (Epson TM 2)"},
                                    {5, "COM2 (Serie 2)"}}));
    const puertos::Resultado r = abreCajonDe(QString());
    EXPECT_TRUE(r) << r.motivo.toStdString();
    // The formula makes five bytes and the port receives seven: CR LF follows the code on the
    // drawer's own port.
    EXPECT_EQ(recibido("COM2"), bytes({27, 112, 1, 25, 250, 13, 10}));
}

TEST_F(Codigos, CorteEnLpt1) {
    puertosFifo({"LPT1"});
    // Key 5 is the drawer's port, and the cut leaves through it too, so a cut code reaches LPT1
    // here although no drawer is tried.
    ajustes("B", lineasConImpresora({{5, "LPT1 (Paralelo 1)"}}));
    codigos("B", kInicioEstandar, "chr(29) + chr(86) + chr(1) + chr(0); (Impresora estándar 2)", kSinVisor);
    EXPECT_TRUE(cortaPapelDe("B"));
    EXPECT_EQ(recibido("LPT1"), bytes({29, 86, 1, 0, 13, 10}));
    // The start code is held as plain bytes; the CR LF seen above belongs to the sending.
    EXPECT_EQ(AjustesSerie::leeFicheros("B").inicializacion(), bytes({27, 24}));
    // Without a cut, nothing; with the drawer on the printer, nothing.
    codigos("B", "", kSinCorte, kSinVisor);
    // Having no cut counts as success, so a caller can't take it for a port that failed. Reading
    // the FIFO above emptied it, so the empty read below means that nothing new came.
    EXPECT_TRUE(cortaPapelDe("B"));
    EXPECT_EQ(recibido("LPT1"), QByteArray());
    EXPECT_EQ(AjustesSerie::leeFicheros("B").inicializacion(), QByteArray());
}

// A settings file that ends after its third printer line still loads: the drawer gets no code, its
// port reads "Impresora" and it does not open at start. Opening it then succeeds without queuing a
// job.
TEST_F(Codigos, LineasDeImpresoraHastaLaTercera) {
    ajustes("", lineasConImpresora({}, 3));
    EXPECT_EQ(AjustesSerie::leeFicheros(QString()).codigoCajon(), QByteArray());
    EXPECT_EQ(AjustesSerie::leeFicheros(QString()).puertoCajon(), QStringLiteral("Impresora"));
    EXPECT_FALSE(AjustesSerie::leeFicheros(QString()).abreCajonAlInicio());
    EXPECT_TRUE(abreCajonDe(QString()));
    EXPECT_TRUE(cola.trabajos.isEmpty());
}

// Series B holds the opposite value in both halves, so a reading taken from B's file would fail
// twice.
TEST_F(Codigos, CajonAlEmpezarSeLeeDeLaSerieEnBlanco) {
    ajustes("", lineasConImpresora({{6, "1"}}));
    ajustes("B", lineasConImpresora({{6, "0"}}));
    EXPECT_TRUE(AjustesSerie::leeFicheros(QString()).abreCajonAlInicio());
    ajustes("", lineasConImpresora({{6, "0"}}));
    ajustes("B", lineasConImpresora({{6, "1"}}));
    EXPECT_FALSE(AjustesSerie::leeFicheros(QString()).abreCajonAlInicio());
}

TEST_F(Codigos, CajonEnLaImpresoraVaASuColaOASuPuerto) {
    // "Otra" comes first on purpose: a job sent to the first installed printer, and not to the one
    // named in key 2, would show.
    impresora().grabacion().fijaImpresoras({"Otra", "TM-T20"});
    ajustes("", lineasConImpresora({{1, "1"}, {2, "TM-T20"}}));
    EXPECT_TRUE(abreCajonDe(QString()));
    ASSERT_EQ(cola.trabajos.size(), 1);
    EXPECT_EQ(cola.trabajos.first().impresora, QStringLiteral("TM-T20"));
    // Through the printer the code goes bare, here and on LPT2 below, without the CR LF that the
    // drawer's own port gets.
    EXPECT_EQ(cola.trabajos.first().bytes, bytes({27, 112, 0, 60, 240}));
    // A printer on a port: the bytes on that port.
    puertosFifo({"LPT2"});
    ajustes("", lineasConImpresora({{1, "2"}, {2, "LPT2 (Paralelo 2)"}}));
    EXPECT_TRUE(abreCajonDe(QString()));
    EXPECT_EQ(recibido("LPT2"), bytes({27, 112, 0, 60, 240}));
    // "Sin apertura de cajón": nothing at all.
    ajustes("", lineasConImpresora({{1, "1"}, {2, "TM-T20"}, {4, kSinApertura}}));
    EXPECT_TRUE(abreCajonDe(QString()));
    // Still the one job from the first part.
    EXPECT_EQ(cola.trabajos.size(), 1);
}

// A new series starts without a drawer: with a page printer installed, its
// tickets may go to that printer, but the drawer key sends it nothing.
TEST_F(Codigos, UnaSerieNuevaNoTieneCajonHastaQueSeElige) {
    impresora().grabacion().fijaImpresoras({"PDF", "Laser"});
    for (const QString serie : {QString(), QStringLiteral("B")}) {
        SCOPED_TRACE(serie.toStdString());
        EXPECT_TRUE(abreCajonDe(serie));
        EXPECT_TRUE(cola.trabajos.isEmpty());
        EXPECT_TRUE(AjustesSerie::leeFicheros(serie).codigoCajon().isEmpty());
        // The test wrote no settings for either series, so these are the starting values: no
        // opening code, and the first of the installed printers.
        const auto a = AjustesSerie::leeFicheros(serie).ajustes;
        ASSERT_TRUE(a);
        EXPECT_EQ(a->Apertura, kSinApertura);
        EXPECT_EQ(a->Impresora, QStringLiteral("PDF"));
    }
    // Once chosen, the drawer opens.
    ajustes("", lineasConImpresora({{1, "1"}, {2, "PDF"}}));
    EXPECT_TRUE(abreCajonDe(QString()));
    EXPECT_EQ(cola.trabajos.size(), 1);
}

TEST_F(Codigos, UnPuertoDesconocidoOUnFicheroSeRechazan) {
    ajustes("", lineasConImpresora({{5, "Ventas.mdb"}}));
    const puertos::Resultado r = abreCajonDe(QString());
    EXPECT_FALSE(r);
    EXPECT_EQ(r.motivo, QStringLiteral("Puerto desconocido: Ventas.mdb"));
    const QByteArray antes = entorno::lee("Ventas.mdb");
    // Puertos.ini now points COM3 at a regular file. The opening must be refused, since sending
    // the code there would write drawer bytes into the database.
    entorno::escribe("Puertos.ini", ("\"COM3\",\"" + entorno::ruta("Ventas.mdb") + "\"\r\n").toUtf8());
    ajustes("", lineasConImpresora({{5, "COM3 (Serie 3)"}}));
    EXPECT_FALSE(abreCajonDe(QString()));
    EXPECT_EQ(entorno::lee("Ventas.mdb"), antes);
}

}  // namespace
