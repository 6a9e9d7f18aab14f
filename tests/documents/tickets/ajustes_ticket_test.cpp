// The ticket settings of a series: file names, the new file (copy of the
// blank series' one, or the defaults), a layout copy set aside, the
// multi-line texts, the margin, the display, the default client.

#include "documents/tickets/ajustes_ticket.h"
#include "platform/files/ficheros.h"
#include "platform/files/declaracion_ajustes.h"
#include "tests/documents/tickets_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>

namespace {

using namespace tickets;
using prueba::Tickets;

// Checks how the ini files of a series become one AjustesSerie value, and which calls may write
// them. leeFicheros and lee only read, falling back on defaults, while aseguraFicherosSerie
// creates or completes the files and Imprimir_Ticket relies on that step for a new series. The
// tests put bytes in the test folder, make the call and compare the value or the exact bytes left
// there, so line order and CRLF endings matter. A series name that can't be part of a file name,
// or a path held by something other than a regular file, stops the writing.
class Ajustes : public Tickets {};

TEST_F(Ajustes, NombresDeLaSerieEnBlancoYDeOtra) {
    struct Caso {
        QString raiz, serie, nombre;
    } casos[] = {
        {kConfImpTicket, "", "ConfImpTicket.ini"}, {kConfConc, "", "ConfConc.ini"},
        {kFuentesTicket, "", "Fuentes_Ticket.ini"}, {kCarTicket, "", "CarTicket.ini"},
        {kClienteDef, "", "Cliente_Def.ini"},      {kCodTicket, "", "CodTicket.ini"},
        {kConfImpTicket, "B", "ConfImpTicketB.ini"}, {kCodTicket, "B", "CodTicketB.ini"},
        {kConfImpTicket, "../x", ""},             {kConfImpTicket, "a/b", ""},
        {kCarTicket, "C:", ""},
    };
    // The series goes between the root and the extension, so B turns CodTicket.ini into
    // CodTicketB.ini. A series with a separator or a colon gives an empty name, which callers must
    // take as having no file.
    for (const Caso& c : casos)
        EXPECT_EQ(nombreFichero(c.raiz, c.serie), c.nombre) << c.raiz.toStdString() << c.serie.toStdString();
}

TEST_F(Ajustes, SinModeloNiImpresorasLasLineasPorDefecto) {
    creaTicket(QString());
    // No model and no printer are present here, so these values are the built-in defaults, with
    // the parallel port standing in for a printer.
    const auto a = AjustesSerie::leeFicheros("").ajustes;
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Opcion, 2);
    EXPECT_EQ(a->Impresora, QStringLiteral("LPT1 (Paralelo)"));
    EXPECT_EQ(a->Caracteres, 30);
    EXPECT_EQ(a->nombreEmpresa, QStringLiteral("M I   E M P R E S A"));
    EXPECT_EQ(a->lineasImpresora, 7);
    EXPECT_EQ(entorno::lee("CodTicket.ini"),
              QByteArray("chr(27) + chr(24) ; (Impresora estándar)\r\nSin corte de papel\r\nSin Visor\r\n"));
    // With printers installed: the first one.
    ASSERT_TRUE(ficheros::borra(entorno::ruta("ConfImpTicket.ini")));
    impresora().grabacion().fijaImpresoras({"TM-T20", "Otra"});
    // The settings file was removed just before because the printer is chosen when the file is
    // made; an existing one would keep its parallel port. Of the two installed, the first is
    // taken.
    aseguraFicherosSerie(QString());
    EXPECT_EQ(AjustesSerie::leeFicheros(QString()).impresora(), QStringLiteral("TM-T20"));
}

TEST_F(Ajustes, UnaSerieNuevaCopiaElModeloConSusCodigos) {
    // The blank series is the model, so its files have to exist before those of B are made.
    ajustes("", lineasConImpresora({{1, "1"}, {2, "TM-T20"}}));
    codigos("", "chr(27) + \"@\"", "chr(29) + chr(86) + chr(1) + chr(0)", "COM1 (Serie 1)^20");
    // Reading makes nothing; the one explicit call makes the series' files.
    EXPECT_EQ(AjustesSerie::leeFicheros(QStringLiteral("B")).impresora(), QString());
    // Even with the model in place, reading B doesn't borrow its values: until the files are made,
    // B has no settings, no printer and no codes.
    EXPECT_FALSE(AjustesSerie::leeFicheros(QStringLiteral("B")).ajustes);
    EXPECT_EQ(AjustesSerie::leeFicheros(QStringLiteral("B")).codigos.Inicio, QString());
    EXPECT_FALSE(QFile::exists(entorno::ruta("ConfImpTicketB.ini")));
    EXPECT_FALSE(QFile::exists(entorno::ruta("CodTicketB.ini")));
    aseguraFicherosSerie(QStringLiteral("B"));
    EXPECT_EQ(AjustesSerie::leeFicheros(QStringLiteral("B")).impresora(), QStringLiteral("TM-T20"));
    // Whole files are compared, so the model has to be copied byte for byte and not rebuilt from
    // the values that were understood.
    EXPECT_EQ(entorno::lee("ConfImpTicketB.ini"), entorno::lee("ConfImpTicket.ini"));
    EXPECT_EQ(entorno::lee("CodTicketB.ini"), entorno::lee("CodTicket.ini"));
}

TEST_F(Ajustes, UnaCopiaDeDisenoSeApartaYCuentaComoQueFalta) {
    // This file has the settings' name but holds a layout. Reading must treat it as absent, with
    // no settings and 0 characters, instead of taking its lines for values.
    entorno::escribe("ConfImpTicket.ini", "[*1*]\r\n0\r\n[*2*]\r\n");
    EXPECT_EQ(AjustesSerie::leeFicheros(QString()).caracteres, 0);  // reads, creates nothing
    EXPECT_EQ(AjustesSerie::leeFicheros(QString()).impresora(), QString());
    EXPECT_FALSE(AjustesSerie::leeFicheros(QString()).ajustes);
    EXPECT_FALSE(QFile::exists(entorno::ruta("ConfImpTicketDiseno.ini")));
    // This call moves the layout to a name of its own with its bytes intact, and then writes a
    // default settings file in the freed place, so the width goes from 0 to 30.
    aseguraFicherosSerie(QString());
    EXPECT_EQ(entorno::lee("ConfImpTicketDiseno.ini"), QByteArray("[*1*]\r\n0\r\n[*2*]\r\n"));
    const auto a = AjustesSerie::leeFicheros("").ajustes;
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Impresora, QStringLiteral("LPT1 (Paralelo)"));
    EXPECT_EQ(AjustesSerie::leeFicheros(QString()).caracteres, 30);
}

TEST_F(Ajustes, UnaSerieQueNoPuedeSerNombreDeFicheroNoEscribeNada) {
    const QString serie = QStringLiteral("../fuera");
    EXPECT_EQ(AjustesSerie::leeFicheros(serie).impresora(), QString());
    EXPECT_FALSE(AjustesSerie::leeFicheros(serie).cliente);
    // The margin is 0 here and not the usual default of 3, which is kept for a valid series whose
    // file is missing.
    EXPECT_EQ(AjustesSerie::leeFicheros(serie).margen, 0);
    aseguraFicherosSerie(serie);
    EXPECT_FALSE(aseguraClienteDefecto(serie));
    // No ini file may appear under the test folder, whichever of the two calls above was asked to
    // make one.
    EXPECT_EQ(ficheros::listaFicheros(entorno::carpetaPrueba(), {"*.ini"}), QStringList{});
}

TEST_F(Ajustes, LasLineasDeUnTextoDeVariasLineas) {
    // CRLF ends a line and doesn't just separate two, so a text that finishes in one CRLF has no
    // extra empty line, while two give A and an empty line. An empty text has no lines at all. A
    // lone LF is dropped and joins its neighbours: A, LF, B reads as AB.
    struct Caso {
        QString texto;
        QStringList lineas;
    } casos[] = {
        {"A\r\n\r\nB", {"A", "", "B"}},
        {"A\r\n", {"A"}},
        {"A\r\n\r\n", {"A", ""}},
        {"", {}},
        {"Le atendió:^GRACIAS", {"Le atendió:^GRACIAS"}},
        {"A\nB", {"AB"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ficheros::lineasDeBloque(c.texto), c.lineas) << c.texto.toStdString();
    // Written as count and lines, read back the same.
    AjustesTicket a = AjustesTicket::porDefecto({});
    // The empty middle line is the hard part. The block is stored as its count, 3, followed by A,
    // an empty line and B, so the reader takes three lines and doesn't stop at the blank one.
    a.datosEmpresa = QStringLiteral("A\r\n\r\nB");
    a.mensaje = QStringLiteral("Le atendió:^GRACIAS");
    AjustesSerie serie = AjustesSerie::leeFicheros(QString());
    serie.ajustes = a;
    ASSERT_EQ(serie.graba(), std::nullopt);
    EXPECT_TRUE(entorno::lee("ConfImpTicket.ini").startsWith("M I   E M P R E S A\r\n3\r\nA\r\n\r\nB\r\n"));
    const auto b = AjustesSerie::leeFicheros("").ajustes;
    ASSERT_TRUE(b);
    EXPECT_EQ(b->datosEmpresa, a.datosEmpresa);
    EXPECT_EQ(b->mensaje, a.mensaje);
    // The caret splits the message: what comes before it is the attendant's caption, what follows
    // is the closing text. Without a caret the caption is empty and the whole message is the
    // closing text.
    EXPECT_EQ(resenaDependiente(b->mensaje), QStringLiteral("Le atendió:"));
    EXPECT_EQ(mensajeFinal(b->mensaje), QStringLiteral("GRACIAS"));
    EXPECT_EQ(resenaDependiente("GRACIAS"), QString());
    EXPECT_EQ(mensajeFinal("GRACIAS"), QStringLiteral("GRACIAS"));
}

TEST_F(Ajustes, ElMargen) {
    // The margin is the second line of CarTicket.ini; with no file it reads as 3.
    EXPECT_EQ(AjustesSerie::leeFicheros(QString()).margen, 3);
    EXPECT_FALSE(QFile::exists(entorno::ruta("CarTicket.ini"))) << "read, not made";
    aseguraFicherosSerie(QString());
    EXPECT_EQ(entorno::lee("CarTicket.ini"), QByteArray("25\r\n3\r\n"));
    entorno::escribe("CarTicket.ini", "40\r\n");
    // With the second line missing the margin still falls back to 3, and the read leaves the short
    // file as it was.
    EXPECT_EQ(AjustesSerie::leeFicheros(QString()).margen, 3);
    EXPECT_EQ(entorno::lee("CarTicket.ini"), QByteArray("40\r\n"));
    // An incomplete file is completed, not replaced: the 40 already there stays and only the
    // missing margin line is added.
    aseguraFicherosSerie(QString());
    EXPECT_EQ(entorno::lee("CarTicket.ini"), QByteArray("40\r\n3\r\n"));
    entorno::escribe("CarTicketB.ini", "25\r\n2\r\n");
    EXPECT_EQ(AjustesSerie::leeFicheros("B").margen, 2);
}

TEST_F(Ajustes, ElVisor) {
    ajustes("", lineasConImpresora({}));
    // The port is the part before the bracketed description and the width is the number after the
    // caret. So the first case gives COM2 and 40, and the third, without a caret, gives COM1 and
    // the default of 20. Both the text for no display and an empty line give an empty port, also
    // with a width of 20.
    struct Caso {
        const char* visor;
        const char* puerto;
        int ancho;
    } casos[] = {
        {"COM2 (Serie 2)^40", "COM2", 40},
        {"Sin Visor^20", "", 20},
        {"COM1 (Serie 1)", "COM1", 20},
        {"", "", 20},
    };
    for (const Caso& c : casos) {
        // Rewrites the codes file for the case at hand, so the two reads below see this display
        // line.
        codigos("", "", "", QString::fromUtf8(c.visor));
        EXPECT_EQ(AjustesSerie::leeFicheros(QString()).puertoVisor(), QString::fromUtf8(c.puerto)) << c.visor;
        EXPECT_EQ(AjustesSerie::leeFicheros(QString()).caracteresVisor(), c.ancho) << c.visor;
    }
}

TEST_F(Ajustes, ElClientePorDefectoYSusDatos) {
    // Without a file the default name is still returned but is not to be printed, so the two
    // values have to be read together.
    EXPECT_FALSE(AjustesSerie::leeFicheros("B").imprimeCliente);
    EXPECT_EQ(AjustesSerie::leeFicheros("B").cliente, QStringLiteral("VENTAS CONTADO"));
    EXPECT_FALSE(QFile::exists(entorno::ruta("Cliente_DefB.ini"))) << "read, not made";
    EXPECT_TRUE(aseguraClienteDefecto("B"));
    EXPECT_EQ(entorno::lee("Cliente_DefB.ini"), QByteArray("VENTAS CONTADO\r\n"));
    EXPECT_EQ(AjustesSerie::leeFicheros("B").cliente, QStringLiteral("VENTAS CONTADO"));
    // The file just made has the name line alone, and a missing second line counts as yes. It
    // takes an explicit 0 there, as in the next file, to keep the client off the ticket.
    EXPECT_TRUE(AjustesSerie::leeFicheros("B").imprimeCliente);
    entorno::escribe("Cliente_DefB.ini", "MOSTRADOR\r\n0\r\n");
    EXPECT_EQ(AjustesSerie::leeFicheros("B").cliente, QStringLiteral("MOSTRADOR"));
    EXPECT_FALSE(AjustesSerie::leeFicheros("B").imprimeCliente);
}

TEST_F(Ajustes, TipoDeConceptosYFuentes) {
    // No file means neither extended lines nor codes; 2 turns on both, and 1 gives extended lines
    // without the code.
    EXPECT_FALSE(AjustesSerie::leeFicheros("B").ampliado());
    entorno::escribe("ConfConcB.ini", "2\r\n");
    EXPECT_TRUE(AjustesSerie::leeFicheros("B").ampliado());
    EXPECT_TRUE(AjustesSerie::leeFicheros("B").conCodigo());
    EXPECT_FALSE(AjustesSerie::leeFicheros(QString()).ampliado()) << "each series its own";
    entorno::escribe("ConfConcB.ini", "1\r\n");
    EXPECT_TRUE(AjustesSerie::leeFicheros("B").ampliado());
    EXPECT_FALSE(AjustesSerie::leeFicheros("B").conCodigo());
    EXPECT_FALSE(AjustesSerie::leeFicheros("B").grafica);
    // The first line is the graphic switch, followed by 13 blocks of five lines, one for each
    // font. Blocks count from 1 and fill the element of the same index, so block 6 lands in
    // Letras_Ticket[6].
    QByteArray f = "1\r\n";
    for (int k = 1; k <= 13; ++k)
        f += k == 6 ? "1\r\n0\r\nArial\r\n8.5\r\n1\r\n" : "0\r\n0\r\nCourier New\r\n10\r\n0\r\n";
    entorno::escribe("Fuentes_TicketB.ini", f);
    EXPECT_TRUE(AjustesSerie::leeFicheros("B").grafica);
    const FuentesTicket leidas = AjustesSerie::leeFicheros("B").fuentes;
    EXPECT_EQ(leidas.Impresora_Grafica, 1);
    // The block's lines are 1, 0, Arial, 8.5 and 1, but the struct takes the name first and the
    // size last, with the three flags between them in file order.
    EXPECT_EQ(leidas.Letras_Ticket[6], (FuenteTicket{"Arial", true, false, true, 8.5}));
    // The values written for the other blocks match a default FuenteTicket, which is also what a
    // series without a file gets.
    EXPECT_EQ(leidas.Letras_Ticket[13], FuenteTicket{});
    EXPECT_EQ(AjustesSerie::leeFicheros("C").fuentes.Letras_Ticket[6], FuenteTicket{}) << "no file";
}

}  // namespace

namespace {

// The print of a ticket makes its series' files in one explicit step before
// it reads them: a new series prints with the defaults and keeps them.
TEST_F(Ajustes, UnTicketDeUnaSerieNuevaHaceSusFicheros) {
    impresora().grabacion().fijaImpresoras({"TM-T88"});
    prueba::TemporizadorPrueba reloj;
    // The test timer has to be in place before the print, so that work left to a timer runs when
    // dispara is called and not at some later moment.
    Temporizador* antes = instalaTemporizador(&reloj);
    documentos::Documento doc;
    doc.serie = QStringLiteral("N");
    const puertos::Resultado r = Imprimir_Ticket(doc, FigurasVenta{});
    reloj.dispara();
    // The previous timer goes back before reloj leaves scope; otherwise the installed pointer
    // would refer to a destroyed object.
    instalaTemporizador(antes);
    EXPECT_TRUE(r) << r.motivo.toStdString();
    EXPECT_EQ(impresora().grabacion().documentos().size(), 1u);
    // There is no blank series' file to copy here, so N gets the defaults with the one installed
    // printer.
    EXPECT_EQ(AjustesSerie::leeFicheros("N").ajustes->Impresora, QStringLiteral("TM-T88"));
    EXPECT_EQ(entorno::lee("CodTicketN.ini"),
              QByteArray("chr(27) + chr(24) ; (Impresora estándar)\r\nSin corte de papel\r\nSin Visor\r\n"));
    EXPECT_EQ(entorno::lee("CarTicketN.ini"), QByteArray("25\r\n3\r\n"));
}

}  // namespace

namespace {

// What a print reads of a series, in one value: each file's line as the
// getters read it, the defaults without the files, and nothing written.
TEST_F(Ajustes, LosAjustesDeUnaSerieSeLeenDeUnaVez) {
    // A series without files still gives a usable value: the settings are absent and the width is
    // 0, but the margin already has its default.
    const AjustesSerie vacia = AjustesSerie::lee(QStringLiteral("B"));
    EXPECT_FALSE(vacia.ajustes);
    EXPECT_EQ(vacia.caracteres, 0);
    EXPECT_EQ(vacia.margen, kMargenDefecto);
    EXPECT_EQ(vacia.tipoConceptos, 0);
    EXPECT_FALSE(vacia.grafica);
    EXPECT_EQ(vacia.impresora(), QString());
    EXPECT_EQ(vacia.codigos.Inicio, QString());
    EXPECT_EQ(ficheros::listaFicheros(entorno::carpetaPrueba(), {"*.ini"}), QStringList{}) << "nothing made";

    // Item 2 comes back as the printer and item 3 as the width of 40.
    ajustes("B", lineasConImpresora({{1, "1"}, {2, "TM-T88"}, {3, "40"}}));
    codigos("B", "chr(27) + \"@\"", kSinCorte, kSinVisor);
    entorno::escribe("CarTicketB.ini", "25\r\n5\r\n");
    entorno::escribe("ConfConcB.ini", "2\r\n");
    QByteArray f = "1\r\n";
    // Only block 3 differs from the default, so finding Arial at index 3 shows that the blocks
    // before it were counted correctly.
    for (int k = 1; k <= 13; ++k)
        f += k == 3 ? "1\r\n0\r\nArial\r\n9\r\n0\r\n" : "0\r\n0\r\nCourier New\r\n10\r\n0\r\n";
    entorno::escribe("Fuentes_TicketB.ini", f);
    const AjustesSerie b = AjustesSerie::lee(QStringLiteral("B"));
    ASSERT_TRUE(b.ajustes);
    EXPECT_EQ(b.serie, QStringLiteral("B"));
    // Each reader is compared with the other and then with the literal value, as two equal but
    // wrong answers would pass the first check alone.
    EXPECT_EQ(b.caracteres, AjustesSerie::leeFicheros("B").caracteres);
    EXPECT_EQ(b.caracteres, 40);
    EXPECT_EQ(b.impresora(), AjustesSerie::leeFicheros("B").impresora());
    EXPECT_EQ(b.impresora(), QStringLiteral("TM-T88"));
    EXPECT_EQ(b.margen, 5);
    EXPECT_TRUE(b.ampliado() && b.conCodigo());
    EXPECT_TRUE(b.grafica);
    EXPECT_EQ(b.fuentes.Letras_Ticket[3].Nombre, QStringLiteral("Arial"));
    EXPECT_EQ(b.codigos.Inicio, QStringLiteral("chr(27) + \"@\""));
    // Another series' files are not this one's.
    EXPECT_FALSE(AjustesSerie::lee(QString()).ajustes);
}

}  // namespace

namespace {

// A series' settings file or margin file that is a FIFO, a folder or a
// link to a device is not replaced by a default file: the print says which
// file it is and prints nothing.
TEST_F(Ajustes, UnFicheroQueNoEsNormalNoSeSustituye) {
    impresora().grabacion().fijaImpresoras({"TM-T88"});
    const QString carpeta = entorno::carpetaPrueba();
    // A series letter per case keeps the files of one round out of the next. A plain blocking open
    // of a FIFO with no writer would wait forever, so the kind of file must be known before it is
    // read.
    const struct {
        const char* fichero;
        std::function<bool(const QString&)> crea;
        const char* dice;
    } casos[] = {
        {"ConfImpTicketF.ini", [](const QString& r) { return ::mkfifo(QFile::encodeName(r).constData(), 0600) == 0; },
         "ConfImpTicketF.ini no es un fichero normal, es una tubería FIFO."},
        {"ConfImpTicketD.ini", [](const QString& r) { return QDir().mkpath(r); },
         "ConfImpTicketD.ini no es un fichero normal, es una carpeta."},
        {"CarTicketL.ini", [](const QString& r) { return QFile::link(QStringLiteral("/dev/null"), r); },
         "CarTicketL.ini no es un fichero normal, es un enlace a un dispositivo."},
    };
    for (const auto& c : casos) {
        const QString ruta = carpeta + u'/' + QString::fromUtf8(c.fichero);
        ASSERT_TRUE(c.crea(ruta)) << c.fichero;
        // The series is the last letter before the extension: ConfImpTicketF.ini loses its four
        // final characters and leaves F.
        const QString serie = QString::fromUtf8(c.fichero).chopped(4).right(1);
        prueba::TemporizadorPrueba reloj;
        Temporizador* antes = instalaTemporizador(&reloj);
        documentos::Documento doc;
        doc.serie = serie;
        // Clears what earlier rounds recorded, so the empty check below speaks for this print.
        impresora().grabacion().borra();
        const puertos::Resultado r = Imprimir_Ticket(doc, FigurasVenta{});
        reloj.dispara();
        instalaTemporizador(antes);
        // For a link, isFile looks at the target, and a device is no regular file; true here would
        // mean that a default file had taken the path.
        EXPECT_FALSE(QFileInfo(ruta).isFile()) << c.fichero << " was replaced";
        // exists follows a link, so isSymLink covers one whose target can't be found.
        EXPECT_TRUE(QFileInfo::exists(ruta) || QFileInfo(ruta).isSymLink()) << c.fichero;
        EXPECT_FALSE(r) << c.fichero;
        EXPECT_EQ(avisoImpresion(r),
                  QStringLiteral("No se ha podido imprimir el ticket: ") + QString::fromUtf8(c.dice));
        EXPECT_TRUE(impresora().grabacion().documentos().empty()) << c.fichero;
        // The same sentence as in the print's message, without its opening words, so the cause can
        // be shown before a print is tried.
        EXPECT_EQ(avisoFicheros(serie), QString::fromUtf8(c.dice)) << c.fichero;
        // Nor is any other file of the series made beside it.
        EXPECT_FALSE(aseguraClienteDefecto(serie)) << c.fichero;
        // Goes through the six file roots of the series, skipping the path the case itself
        // occupies. One bad file must stop the whole set, not just its own replacement.
        for (const QString& raiz : {kConfImpTicket, kCodTicket, kCarTicket, kFuentesTicket, kConfConc, kClienteDef}) {
            const QString otro = carpeta + u'/' + nombreFichero(raiz, serie);
            if (otro != ruta)
                EXPECT_FALSE(QFileInfo::exists(otro)) << c.fichero << ": " << otro.toStdString() << " was made";
        }
    }
}

}  // namespace
