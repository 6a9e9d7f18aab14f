// The text ticket against golden files, byte for byte: the column widths
// at 32 and 25 characters, the port records with margin and the default
// series' initialisation bytes, Windows-1252 text, the breakdown, no
// tendered lines for 0, the client block; and the printer channel.

#include "documents/tickets/texto_ticket.h"
#include "documents/tickets/codigos_ticket.h"
#include "core/basico/estado.h"
#include "tests/documents/tickets_prueba.h"

#include <gtest/gtest.h>

#include "platform/printer/impresora_actual.h"

#include <QDir>
#include <QFile>

namespace {

using namespace tickets;
using documentos::Documento;
using documentos::LineaArticulo;

using prueba::comparaConDorado;

// The figures go in as ready text, so nothing is calculated here: a test must pass a total that
// already agrees with its units, price and discount. An article without a serial number leaves
// serie empty.
LineaArticulo linea(const char* codigo, const char* concepto, const char* unidades, const char* precio,
                    const char* dto, const char* total, const char* serie = "") {
    LineaArticulo l;
    l.codigo = QString::fromUtf8(codigo);
    l.concepto = QString::fromUtf8(concepto);
    l.unidades = QString::fromUtf8(unidades);
    l.precio = QString::fromUtf8(precio);
    l.descuento = QString::fromUtf8(dto);
    l.total = QString::fromUtf8(total);
    l.serie = QString::fromUtf8(serie);
    return l;
}

// The base fixture's SetUp runs first; then the working currency and tax 1 are set in the Basico
// globals, because the breakdown takes its rate and name from there.
class TextoTicket : public prueba::Tickets {
protected:
    void SetUp() override {
        Tickets::SetUp();
        Basico::Moneda_Trabajo = QStringLiteral("1");
        Basico::Nombres_Impuestos[1] = QStringLiteral("IVA");
        Basico::Tipos_Impuestos[1] = 21;
    }
    // The figures agree with each other: 1 x 10.00 is 10.00, 2 x 20.00 less 10 % is 36.00, and
    // both make 46.00. The third line has a concept alone, to cover an article without code, units
    // or amount.
    static Documento venta() {
        Documento d;
        d.tipo = documentos::Tipo::Ticket;
        d.numero = 17;
        d.fecha = QStringLiteral("10/05/2026");
        d.tercero.Nombre = QStringLiteral("VENTAS CONTADO");
        d.porcIva = 21;
        d.lineas = {linea("P1", "Plancha de vapor", "1", "10.00", "", "10.00"),
                    linea("S1", "Secador de pelo profesional", "2", "20.00", "10", "36.00", "SN-123"),
                    linea("", "Portes", "", "", "", "")};
        d.totales.textoTotal = QStringLiteral("46.00");
        return d;
    }
    // Reads the series' settings from the files on every call, so a test can rewrite a file
    // between two calls and see the effect. The answer is UTF-8, as the golden text files are; the
    // Windows-1252 bytes appear only on the way to the port. A ticket that is not composed fails
    // the expectation and gives an empty array.
    static QByteArray texto(const Documento& d, const FigurasVenta& f = {}) {
        const AjustesSerie a = AjustesSerie::lee(d.serie);
        const std::optional<TicketTexto> t = componeTicket(d, f, a, clienteDe(d, a));
        EXPECT_TRUE(t);
        return t ? t->texto.toUtf8() : QByteArray();
    }
};

TEST_F(TextoTicket, A32Caracteres) {
    ajustes("", lineasConImpresora({{3, "32"}}));
    // The split below works on decoded text, since a width counts characters and "ó" takes two
    // bytes in UTF-8.
    comparaConDorado(texto(venta(), {20, QStringLiteral("46.00"), QString()}), "c32.txt");
    // The widths: caption line 32, a line 16 + 8 + 8, the discount 25 + 7.
    const QStringList l = QString::fromUtf8(texto(venta())).split(QStringLiteral("\r\n"));
    // The caption fills the width exactly: 15 for the description, a bar, 8 for the quantity, a
    // bar and 7 for the amount make 32.
    const qsizetype i = l.indexOf(QStringLiteral("Descripción    |Cantidad|Importe"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(l.at(i + 1).size(), 32);
    // Two article lines follow the caption, so the discount of the second is at i + 3: 10 % of 2 x
    // 20.00 is 4.00, printed as a negative figure.
    EXPECT_EQ(l.at(i + 3), QStringLiteral("Dto. 10%:                  -4.00"));
}

// The ticket reads its own series' settings, whatever series another
// service (the display, the default client, the drawer) was asked before.
TEST_F(TextoTicket, LosConceptosSonLosDeLaSerieDelDocumento) {
    ajustes("A", lineasConImpresora({{3, "32"}}));
    ajustes("B", lineasConImpresora({{3, "32"}}));
    // The file name carries the series, so only A changes its concept type and B keeps the one it
    // had.
    entorno::escribe("ConfConcA.ini", "2\r\n");  // code and concept across, figures below
    Documento d = venta();
    d.serie = QStringLiteral("A");
    const QByteArray propio = texto(d);
    EXPECT_TRUE(propio.contains("\r\nP1 Plancha de vapor\r\n")) << propio.toStdString();
    (void)AjustesSerie::leeFicheros(QStringLiteral("B")).cliente;
    (void)AjustesSerie::leeFicheros(QStringLiteral("B")).caracteresVisor();
    (void)AjustesSerie::leeFicheros(QStringLiteral("B")).codigoCajon();
    // The settings of A are read again here, so equal bytes show that asking for B's client,
    // display and drawer in between left nothing behind that A's ticket picks up.
    EXPECT_EQ(texto(d), propio);
    d.serie = QStringLiteral("B");
    EXPECT_FALSE(texto(d).contains("P1 Plancha")) << "B prints concepts only";
}

TEST_F(TextoTicket, A25CaracteresElRotuloSeCorta) {
    ajustes("", lineasConImpresora({{3, "25"}}));
    const QByteArray t = texto(venta());
    comparaConDorado(t, "c25.txt");
    // The description loses its last four letters, while the quantity and amount captions stay
    // whole: the narrower width is taken from the description alone.
    EXPECT_TRUE(t.contains("\r\nDescrip|Cantidad|Importe\r\n"));
}

TEST_F(TextoTicket, AlPuertoConMargenYElInicioDeLaSeriePorDefecto) {
    // The document below has no series, and B is the one whose first flag is 1. The initialisation
    // bytes must come from B, although the margin comes from the document's own file.
    fijaSeries({"|0|0", "B|1|0"});
    puertosFifo({"LPT1"});
    ajustes("", lineasConImpresora({{3, "32"}}));
    // The setting is written as an expression, and the text behind the semicolon is a remark: only
    // the bytes 27 and "@" reach the port.
    codigos("B", "chr(27) + \"@\"; (Epson)", kSinCorte, kSinVisor);
    // The second line of the file is the left margin, here two blanks.
    entorno::escribe("CarTicket.ini", "25\r\n2\r\n");
    Documento d = venta();
    const AjustesSerie ajustes = AjustesSerie::lee(d.serie);
    const std::optional<TicketTexto> t =
        componeTicket(d, {20, QStringLiteral("46.00"), QStringLiteral("0.00")}, ajustes, clienteDe(d, ajustes));
    ASSERT_TRUE(t);
    // The composed text carries neither margin nor initialisation bytes; both are added here, on
    // the way to the port.
    const puertos::Resultado r = Imprime_LPT1(t->texto, QStringLiteral("LPT1 (Paralelo 1)"), ajustes);
    ASSERT_TRUE(r) << r.motivo.toStdString();
    const QByteArray b = recibido("LPT1");
    comparaConDorado(b, "margen2.bin");
    // The margin goes in front of the initialisation bytes, and these only into the first record:
    // the second line has its two blanks and then its text.
    EXPECT_TRUE(b.startsWith("  \x1b@M I   E M P R E S A\r\n  C.I.F."));
    // The text ends in a line break, so the empty piece behind it becomes a last record holding
    // the margin alone.
    EXPECT_TRUE(b.endsWith("\r\n  \r\n"));
    EXPECT_TRUE(b.contains("  N\xba: SN-123\r\n"));         // "º" one byte
    EXPECT_TRUE(b.contains("  Devoluci\xf3n:"));             // "ó" one byte
}

TEST_F(TextoTicket, ConDesglose) {
    ajustes("", lineasConImpresora({{3, "32"}}));
    Documento d = venta();
    d.Desglose = 1;
    const QByteArray t = texto(d);
    comparaConDorado(t, "desglose.txt");
    // The total includes the tax: 46.00 / 1.21 is 38.0165, printed as 38.02, and the tax is the
    // rest, 7.98, so both lines add up to the total.
    EXPECT_TRUE(t.contains("\r\nBASE:                      38.02\r\nIVA (21 %):                 7.98\r\n"));
}

TEST_F(TextoTicket, SinEntregadoNiClienteNiMensaje) {
    ajustes("", lineasConImpresora({{3, "32"}}));
    Documento d = venta();
    // Without a name there is no client to look for, and texto passes empty sale figures, so the
    // tendered amount is 0 and neither it nor the change gets a line.
    d.tercero.Nombre.clear();
    const QByteArray t = texto(d);
    comparaConDorado(t, "entregado0.txt");
    EXPECT_FALSE(t.contains("Entregado"));
    EXPECT_FALSE(t.contains("Devoluci"));
}

TEST_F(TextoTicket, ElBloqueDelCliente) {
    ajustes("", lineasConImpresora({{3, "20"}}));
    {
        // The inner block ends the life of v before any ticket is composed.
        db::Base v = ventas();
        // The name and street are bound as parameters, so the apostrophe and accents need no
        // quoting in the statement. The lookup by name has to cope with the same apostrophe.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, Dni, Calle, CPostal, Población, "
                                             "Provincia) VALUES (1, ?, '12345678Z', ?, '28001', 'Madrid', 'Madrid')"),
                              {QStringLiteral("O'Brien Electrodomésticos S.L."),
                               QStringLiteral("Calle de Alcalá, 123, 4º B")}))
            << v.ultimoError().toStdString();
    }
    Documento d = venta();
    // The document carries the name only; the tax number, street and town on the ticket have to
    // come from the table.
    d.tercero.Nombre = QStringLiteral("O'Brien Electrodomésticos S.L.");
    // The default series prints the client's data only when its setting says so.
    entorno::escribe("Cliente_Def.ini", "VENTAS CONTADO\r\n0\r\n");
    // With the setting at 0 the name still prints, cut at exactly 20 characters without regard for
    // words: "O'Brien Electrodomés" and then "ticos S.L.".
    EXPECT_TRUE(texto(d).contains("\r\nO'Brien Electrodomés\r\nticos S.L.\r\n\r\nDe|"));
    entorno::escribe("Cliente_Def.ini", "VENTAS CONTADO\r\n1\r\n");
    const QByteArray t = texto(d);
    comparaConDorado(t, "cliente.txt");
    EXPECT_FALSE(t.contains("Madrid\r\nMadrid")) << "no province equal to the town";
    // Each field wraps by itself at 20 characters, so the street breaks right after "123" and its
    // comma opens the next line.
    EXPECT_TRUE(t.contains("O'Brien Electrodomés\r\nticos S.L.\r\n12345678Z\r\nCalle de Alcalá, 123\r\n, 4º B\r\n28001 Madrid\r\n\r\n"));
}

TEST_F(TextoTicket, EnUnaImpresoraDelSistema) {
    impresora().grabacion().fijaImpresoras({"Otra", "TM-T20"}, "Otra");
    // Keys 1 and 2 send the ticket to a printer of the system and name it; componeTicket hands
    // that name on in t->impresora.
    ajustes("", lineasConImpresora({{1, "1"}, {2, "TM-T20"}, {3, "32"}}));
    entorno::escribe("CarTicket.ini", "25\r\n1\r\n");
    (void)impresion::impresora().eligeImpresora("Otra");
    const AjustesSerie a = AjustesSerie::lee(QString());
    const std::optional<TicketTexto> t = componeTicket(venta(), {}, a, clienteDe(venta(), a));
    ASSERT_TRUE(t);
    ASSERT_TRUE(Imprime_Printer_Windows(t->texto, t->impresora, AjustesSerie::lee(QString())));
    const QString volcado = impresora().volcado().join(u'\n');
    EXPECT_TRUE(volcado.contains(QStringLiteral("TM-T20"))) << volcado.toStdString();
    EXPECT_TRUE(volcado.contains(QStringLiteral("Courier New"))) << volcado.toStdString();
    // The blank in front is the margin of 1 written to CarTicket.ini above.
    EXPECT_TRUE(volcado.contains(QStringLiteral(" M I   E M P R E S A"))) << volcado.toStdString();
    // Printing on TM-T20 must leave the printer chosen before it selected.
    EXPECT_EQ(impresion::impresora().DeviceName(), QStringLiteral("Otra"));
}

// Counts beyond what the printer dialog's boxes take (a width, a margin and
// a feed of 2000000000, 1000000 or 256) are not used: each reads as its
// default, the print says which file and line holds it, and nothing is
// sent to the printer.
TEST_F(TextoTicket, CuentasDesmedidasDeLosFicherosNoSeUsan) {
    creaTicket(QString());  // the files the program writes for a series
    ASSERT_EQ(AjustesSerie::leeFicheros(QString()).margen, 3);
    puertosFifo({"LPT1"});
    for (const char* cuenta : {"2000000000", "1000000", "256"}) {
        SCOPED_TRACE(cuenta);
        ajustes("", lineasConImpresora({{3, cuenta}, {7, cuenta}}));
        entorno::escribe("CarTicket.ini", QByteArray("25\r\n") + cuenta + "\r\n");
        // The display's characters follow the "^" on the third line of this file.
        entorno::escribe("CodTicket.ini", QByteArray("\r\nSin corte de papel\r\nCOM1 (Serie 1)^") + cuenta + "\r\n");
        const AjustesSerie s = AjustesSerie::leeFicheros(QString());
        EXPECT_EQ(s.caracteres, 0);
        EXPECT_EQ(s.margen, kMargenDefecto);
        // The display's width is held at the bound instead of going back to a default, and the
        // warnings below do not mention it.
        EXPECT_EQ(s.caracteresVisor(), kMaximoCuenta);
        ASSERT_TRUE(s.ajustes);
        EXPECT_EQ(s.ajustes->Lineas_Finales, 0);
        EXPECT_EQ(s.ajustes->ultimaLinea, 0);
        const QString c = QString::fromUtf8(cuenta);
        // There is one warning for each file, not for each line: the two bad lines of
        // ConfImpTicket.ini share an entry, joined by a line break. A width must be at least 1,
        // while the feed and the margin may be negative.
        EXPECT_EQ(s.avisos,
                  QStringList({QStringLiteral("El fichero ConfImpTicket.ini, línea 20 (caracteres por línea): «%1» ha de "
                                              "estar entre 1 y 255.\nEl fichero ConfImpTicket.ini, línea 24 (líneas "
                                              "en blanco tras el ticket): «%1» ha de estar entre -255 y 255.")
                                   .arg(c),
                               QStringLiteral("El fichero CarTicket.ini, línea 2 (margen izquierdo): «%1» ha de estar "
                                              "entre -255 y 255.")
                                   .arg(c)}));
        prueba::TemporizadorPrueba reloj;
        // The previous timer is put back before the checks, because reloj lives for one round of
        // the loop only and a pointer to it must not stay installed.
        Temporizador* antes = instalaTemporizador(&reloj);
        const puertos::Resultado r = Imprimir_Ticket(venta(), FigurasVenta{});
        reloj.dispara();
        instalaTemporizador(antes);
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.motivo.contains(QStringLiteral("CarTicket.ini, línea 2 (margen izquierdo)"))) << r.motivo.toStdString();
        EXPECT_EQ(recibido("LPT1"), QByteArray()) << "nothing printed";
    }
    // Below the bound, and negative margins, read as they are.
    EXPECT_EQ(cuentaLeida(" 255 "), 255);
    EXPECT_EQ(cuentaLeida("-3"), -3);
    EXPECT_EQ(cuentaLeida("-2000000000"), -kMaximoCuenta);
    // A number too large even for 64 bits stops at the bound too, while text that is no number
    // reads as 0.
    EXPECT_EQ(cuentaLeida("99999999999999999999"), kMaximoCuenta);
    EXPECT_EQ(cuentaLeida("x"), 0);
}

TEST(RegistrosPuerto, MargenInicioYLineasVacias) {
    // First case traced: the text splits into "A", "B" and an empty end, each gets two blanks and
    // a line break, and the initialisation bytes follow the first margin. A margin of -3 adds
    // nothing, and a long line is not wrapped here.
    struct Caso {
        const char* texto;
        int margen;
        QByteArray inicio, bytes;
    } casos[] = {
        {"A\r\nB\r\n", 2, "\x1b@", "  \x1b@A\r\n  B\r\n  \r\n"},
        {"A\r\n\r\nB\r\n", 0, "", "A\r\n\r\nB\r\n\r\n"},
        {"A\r\n", -3, "", "A\r\n\r\n"},
        {"Línea larga que no se corta\r\n", 1, "", " L\xednea larga que no se corta\r\n \r\n"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(registrosPuerto(QString::fromUtf8(c.texto), c.margen, c.inicio), c.bytes) << c.texto;
}

}  // namespace

namespace {

// The concept types 0 and 1 of ConfConc: concept, units and amount on one
// line; or the concept across the ticket (no code) and the figures below.
TEST_F(TextoTicket, LosTiposDeConcepto) {
    ajustes("", lineasConImpresora({{3, "32"}}));
    const struct {
        const char* conf;
        const char* dorado;
    } casos[] = {{"0\r\n", "conceptos_tipo0.txt"}, {"1\r\n", "conceptos_tipo1.txt"}};
    // The golden file depends on ConfConc.ini alone, as every other setting stays the same between
    // the two rounds.
    for (const auto& c : casos) {
        entorno::escribe("ConfConc.ini", c.conf);
        const QByteArray t = texto(venta());
        comparaConDorado(t, c.dorado);
        EXPECT_FALSE(t.contains("P1 Plancha")) << c.dorado << ": the code prints with type 2 only";
    }
    // Written again so that this check does not rest on which case the loop ran last.
    entorno::escribe("ConfConc.ini", "1\r\n");
    EXPECT_TRUE(texto(venta()).contains("\r\nPlancha de vapor\r\n"));
}

// A name no client has prints its name lines only; a client file that
// cannot be read prints no client lines at all, nor the blank line after
// them, in the text ticket as in the graphic one.
TEST_F(TextoTicket, ElClienteDesconocidoOIlegible) {
    ajustes("", lineasConImpresora({{3, "20"}}));
    entorno::escribe("Cliente_Def.ini", "VENTAS CONTADO\r\n1\r\n");
    Documento d = venta();
    d.tercero.Nombre = QStringLiteral("Cliente que no está en el fichero");
    const QByteArray desconocido = texto(d);
    comparaConDorado(desconocido, "cliente_desconocido.txt");
    // The first 20 characters end in a blank, which stays on the line: the cut does not trim.
    EXPECT_TRUE(desconocido.contains("\r\nCliente que no está \r\nen el fichero\r\n\r\nDe")) << desconocido.toStdString();
    {
        db::Base v = ventas();
        // Without its table the query itself fails, which is a different result from a query that
        // finds nobody.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("ALTER TABLE Clientes RENAME TO ClientesAparte")));
    }
    const AjustesSerie a = AjustesSerie::lee(d.serie);
    const ClienteTicket c = clienteDe(d, a);
    // This flag keeps the two results apart: a failed read drops even the name that the document
    // carries.
    EXPECT_FALSE(c.leido);
    const QByteArray ilegible = texto(d);
    comparaConDorado(ilegible, "cliente_ilegible.txt");
    EXPECT_FALSE(ilegible.contains("Cliente que")) << ilegible.toStdString();
    EXPECT_TRUE(ilegible.contains("; \r\n\r\nDe")) << "the caption line follows the date's blank line";
}

}  // namespace
