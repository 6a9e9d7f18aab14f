// The graphic ticket on the recording printer: where each part of the
// ticket lands (logo height, margins, right edges), what the client block,
// the totals, tendered and change, the message and the feed lines print,
// and the article table's three line types; a few tickets against golden
// dumps.

#include "documents/tickets/texto_ticket.h"
#include "documents/tickets/ticket_grafico.h"
#include "core/basico/estado.h"
#include "tests/documents/tickets_prueba.h"

#include <gtest/gtest.h>

#include "platform/printer/impresora_actual.h"

#include <QFile>
#include <QRegularExpression>
#include <QImage>

namespace {

using namespace tickets;
using documentos::Documento;
using documentos::LineaArticulo;

// Courier New 10 on the recording printer: 120 x 240 twips a character.
constexpr double kCar = 120;
// The height of one printed line, so the second line of a ticket without logo starts at 240.
constexpr double kAlto = 240;
// There are 1440 twips in an inch and 2.54 cm in an inch, so a centimetre is about 567 twips. The
// logo's measures are in centimetres and the recorded positions in twips.
constexpr double kTwipsCm = 1440 / 2.54;

using prueba::comparaConDorado;

// The figures are plain text and nothing is calculated here, so the total passed must already have
// the discount taken off.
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

// One text as the recording printer placed it. Figures aligned to the right are checked by fin,
// since their x moves with the padding in front.
struct Texto {
    double x, y, fin;  // twips; fin is the right edge
    QString t;
    bool negrita;
};

// Each test prints on the recording printer and then reads back what was drawn and where. The
// settings are files and Basico globals, so a test changes them before it calls imprime.
class TicketGrafico : public prueba::Tickets {
protected:
    void SetUp() override {
        Tickets::SetUp();
        Basico::Moneda_Trabajo = QStringLiteral("1");
        Basico::Nombres_Impuestos[1] = QStringLiteral("IVA");
        Basico::Tipos_Impuestos[1] = 21;
        Basico::Usuario_Actual = QStringLiteral("MARTA");
        // The printer selected here is deliberately not the one that imprime prints on, so that a
        // test can see whether the selection comes back.
        impresora().grabacion().fijaImpresoras({"Otra", "TM-T88"}, "Otra");
        (void)impresion::impresora().eligeImpresora("Otra");
        ajustes("", lineasConImpresora({{3, "32"}}));
        // The margin on the second line is 0, so texts start without blanks unless a test writes
        // another one.
        entorno::escribe("CarTicket.ini", "25\r\n0\r\n");
    }
    // The first concept has 35 characters, more than the 32 of the ticket, so it gets cut in each
    // concept type. The amounts agree: 10.00 plus 2 x 5.00 less 10 % is 19.00.
    static Documento venta() {
        Documento d;
        d.tipo = documentos::Tipo::Ticket;
        d.numero = 17;
        d.fecha = QStringLiteral("10/05/2026");
        d.tercero.Nombre = QStringLiteral("VENTAS CONTADO");
        d.porcIva = 21;
        d.lineas = {linea("P1", "Plancha de vapor con suela cerámica", "1", "10.00", "", "10.00"),
                    linea("S1", "Secador", "2", "5.00", "10", "9.00", "SN-123"),
                    linea("", "Portes", "", "", "", "")};
        d.totales.textoTotal = QStringLiteral("19.00");
        return d;
    }
    // Prints and answers the texts of the one job, in print order.
    std::vector<Texto> imprime(const Documento& d, const FigurasVenta& f = {}) {
        // The recording is emptied first because textos expects exactly one document; without this
        // a second print in the same test would fail.
        impresora().grabacion().borra();
        const AjustesSerie a = AjustesSerie::lee(d.serie);
        const puertos::Resultado r = Imprimir_Ticket_Grafico(d, f, a, clienteDe(d, a), QStringLiteral("TM-T88"));
        EXPECT_TRUE(r) << r.motivo.toStdString();
        return textos();
    }
    // Joins the pages of the document into one list in print order and leaves out whatever is not
    // text, such as the logo. With no document it answers an empty list, so a test should check
    // the size or an index before it reads an element.
    std::vector<Texto> textos() {
        std::vector<Texto> r;
        const auto& docs = impresora().grabacion().documentos();
        EXPECT_EQ(docs.size(), 1u);
        if (docs.empty())
            return r;
        for (const impresion::Pagina& p : docs.back().paginas)
            for (const impresion::Operacion& o : p.operaciones)
                if (o.tipo == impresion::TipoOperacion::Texto)
                    r.push_back({o.x, o.y, o.x + o.ancho, o.texto, o.fuente.negrita});
        return r;
    }
    // Drops the positions, to compare runs of lines as plain lists.
    static QStringList solo(const std::vector<Texto>& t) {
        QStringList r;
        for (const Texto& x : t)
            r << x.t;
        return r;
    }
    // The first text that is exactly s (or, trimmed, s).
    static const Texto* busca(const std::vector<Texto>& t, const QString& s) {
        // The pointer leads into the caller's list, so that list has to be kept in a variable
        // while the result is in use. With no match the answer is null.
        for (const Texto& x : t)
            if (x.t == s || x.t.trimmed() == s)
                return &x;
        return nullptr;
    }
    // Unlike busca this compares the whole text, blanks included, so a margin or a closing blank
    // has to be written in s. It answers -1 when nothing matches.
    static qsizetype indice(const std::vector<Texto>& t, const QString& s) {
        return solo(t).indexOf(s);
    }
};

TEST_F(TicketGrafico, SinLogoElBlancoArribaYElNombre) {
    const std::vector<Texto> t = imprime(venta());
    ASSERT_GE(t.size(), 3u);
    // Without a logo a blank line still prints at the top, which puts the company name one line
    // down, at 240.
    EXPECT_EQ(t[0].t, QStringLiteral(" "));
    EXPECT_EQ(t[0].y, 0);
    EXPECT_EQ(t[1].t, QStringLiteral("M I   E M P R E S A"));
    EXPECT_EQ(t[1].y, kAlto);
    EXPECT_EQ(impresion::impresora().DeviceName(), QStringLiteral("Otra")) << "the printer before comes back";
    EXPECT_EQ(impresora().grabacion().documentos().back().impresora, QStringLiteral("TM-T88"));
    EXPECT_EQ(impresion::impresora().ScaleMode(), impresion::Escala::Twips);
    comparaConDorado(impresora().volcado(), "grafico_tipo1.txt");
}

TEST_F(TicketGrafico, ElLogoYSuAltura) {
    // A missing picture: no picture, the text at the logo's height.
    entorno::escribe("LogoTicket.ini", "/no/existe.bmp\r\n0.5\r\n4\r\n1.5\r\n");
    std::vector<Texto> t = imprime(venta());
    EXPECT_EQ(t[0].t, QStringLiteral(" "));
    // The height applies even though the picture could not be loaded: 1.5 cm is about 850 twips,
    // and the first text starts there instead of at 0.
    EXPECT_NEAR(t[0].y, 1.5 * kTwipsCm, 0.01);
    EXPECT_FALSE(impresora().volcado().join(u'\n').contains(QStringLiteral("imagen")));
    // A picture that is there is drawn at its start, width and height.
    QImage img(8, 4, QImage::Format_RGB32);
    // The picture is 8 x 4 pixels, twice as wide as high, but the settings ask for 4 x 1.5 cm: the
    // size drawn follows the settings and not the picture's proportions.
    img.fill(Qt::black);
    ASSERT_TRUE(img.save(entorno::ruta("logo.bmp")));
    // The lines of the file are the path, the start from the left, the width and the height, the
    // last three in centimetres.
    entorno::escribe("LogoTicket.ini", (entorno::ruta("logo.bmp") + "\r\n0.5\r\n4\r\n1.5\r\n").toUtf8());
    t = imprime(venta());
    bool hayImagen = false;
    for (const impresion::Operacion& o : impresora().grabacion().documentos().back().paginas.front().operaciones)
        if (o.tipo == impresion::TipoOperacion::Imagen) {
            hayImagen = true;
            EXPECT_NEAR(o.x, 0.5 * kTwipsCm, 0.01);
            EXPECT_NEAR(o.ancho, 4 * kTwipsCm, 0.01);
            EXPECT_NEAR(o.alto, 1.5 * kTwipsCm, 0.01);
        }
    EXPECT_TRUE(hayImagen);
    EXPECT_NEAR(t[0].y, 1.5 * kTwipsCm, 0.01);
}

TEST_F(TicketGrafico, EmpresaNumeroYFecha) {
    QStringList l = lineasConImpresora({{3, "32"}});
    // The second entry counts the company's data lines and those lines follow it. With the count
    // at 0 they have to go too, or the entries behind them would be read from the wrong place.
    // Each removal moves the next one up, hence the same index three times.
    l[1] = "0";
    l.removeAt(2);
    l.removeAt(2);
    l.removeAt(2);
    ajustes("", l);
    fijaSeries({"|1|1"});
    const std::vector<Texto> t = imprime(venta());
    EXPECT_EQ(solo(t).mid(0, 3), (QStringList{" ", "M I   E M P R E S A", " "})) << "no data lines";
    // Caption in bold, the value behind it and a blank.
    const Texto* num = busca(t, QStringLiteral("N. Ticket:"));
    ASSERT_TRUE(num);
    EXPECT_TRUE(num->negrita);
    const Texto* valor = busca(t, QStringLiteral("17 "));
    ASSERT_TRUE(valor) << solo(t).join(u'|').toStdString();
    EXPECT_EQ(valor->t, QStringLiteral("17 "));  // number, blank, the (blank) series
    EXPECT_EQ(valor->y, num->y);
    // The caption has 10 characters and two blanks follow it, so the number starts at 12 x 120 =
    // 1440 twips, on the same line.
    EXPECT_EQ(valor->x, kCar * QStringLiteral("N. Ticket:  ").size());
    EXPECT_FALSE(valor->negrita);
    // The last flag of the series adds one more blank behind the date; with the flag at 0, below,
    // the line ends in a single one.
    EXPECT_GE(indice(t, QStringLiteral("10/05/2026;  ")), 0) << solo(t).join(u'|').toStdString();
    fijaSeries({"|1|0"});
    EXPECT_GE(indice(imprime(venta()), QStringLiteral("10/05/2026; ")), 0) << "the date line ends with \"; \"";
}

TEST_F(TicketGrafico, MargenDeLaSerie) {
    entorno::escribe("CarTicket.ini", "25\r\n2\r\n");
    std::vector<Texto> t = imprime(venta());
    // The margin is printed as blanks inside the text, so a comparison has to include them.
    EXPECT_EQ(t[1].t, QStringLiteral("  M I   E M P R E S A"));
    entorno::escribe("CarTicket.ini", "25\r\n-3\r\n");
    t = imprime(venta());
    EXPECT_EQ(t[1].t, QStringLiteral("M I   E M P R E S A")) << "a margin below 0 prints none";
}

TEST_F(TicketGrafico, ElBloqueDelCliente) {
    // The width of 12 is what each piece of the name is cut to; the three blanks in front come on
    // top of it.
    ajustes("", lineasConImpresora({{3, "12"}}));
    entorno::escribe("Cliente_Def.ini", "VENTAS CONTADO\r\n1\r\n");
    {
        db::Base v = ventas();
        // The street is NULL, to show that an empty field leaves no blank line behind.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, Dni, Calle, CPostal, Población, "
                                             "Provincia) VALUES (1, ?, '12345678Z', NULL, '28001', 'Madrid', 'Madrid')"),
                              {QStringLiteral("O'Brien Electrodomésticos")}));
    }
    Documento d = venta();
    d.tercero.Nombre = QStringLiteral("O'Brien Electrodomésticos");
    const QStringList s = solo(imprime(d));
    const qsizetype i = s.indexOf(QStringLiteral("   O'Brien Elec"));
    ASSERT_GE(i, 0) << s.join(u'|').toStdString();
    // The 25 characters of the name make pieces of 12, 12 and 1. The postcode and town are joined
    // by a hyphen, where the text ticket puts a blank.
    EXPECT_EQ(s.mid(i, 5), (QStringList{"   O'Brien Elec", "   trodoméstico", "   s", "   12345678Z",
                                        "   28001-Madrid"}))
        << s.join(u'|').toStdString();
    EXPECT_EQ(s.at(i + 5), QStringLiteral(" ")) << "no province equal to the town";
}

TEST_F(TicketGrafico, ElClienteConUnAnchoMenorQueUnCaracter) {
    impresion::Impresora& p = impresion::impresora();
    db::Base v = ventas();
    // The last argument is the width. At 0 no character would fit and the cutting could not
    // advance, so each line takes one character. No client is called ABC, which leaves the name as
    // the only thing to print.
    Imprime_Datos_Clientes_Grafico(buscaClienteTicket(v, QStringLiteral("ABC"), QStringLiteral("Ticket"), {}), 0);
    // The block is printed here without the rest of the ticket, so the test has to end the
    // document itself before it reads the texts.
    EXPECT_TRUE(p.EndDoc());
    EXPECT_EQ(solo(textos()), (QStringList{"   A", "   B", "   C"}));
}

// A client file that cannot be read prints no client block; a name no
// client has prints the name alone.
TEST_F(TicketGrafico, ElClienteDesconocidoOIlegible) {
    Documento d = venta();
    d.tercero.Nombre = QStringLiteral("Nadie");
    QStringList s = solo(imprime(d));
    EXPECT_TRUE(s.contains(QStringLiteral("   Nadie"))) << s.join(u'|').toStdString();
    {
        db::Base v = ventas();
        // Renaming the table makes the lookup fail, instead of merely finding nobody.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("ALTER TABLE Clientes RENAME TO ClientesAparte")));
    }
    // The print still has to succeed, as imprime checks: an unreadable client costs the ticket its
    // client block and nothing else.
    s = solo(imprime(d));
    EXPECT_FALSE(s.contains(QStringLiteral("   Nadie"))) << s.join(u'|').toStdString();
}

TEST_F(TicketGrafico, DesgloseALaDerecha) {
    Documento d = venta();
    d.Desglose = 1;
    d.lineas = {linea("P1", "Plancha", "1", "12.10", "", "12.10")};
    d.totales.textoTotal = QStringLiteral("12.10");
    const std::vector<Texto> t = imprime(d);
    // The right edge of the ticket is 32 x 120 = 3840 twips.
    const double borde = 32 * kCar;
    for (const char* cifra : {"10.00", "2.10", "12.10"}) {
        bool visto = false;
        // A figure of the totals is padded with blanks from the left edge, so its x is 0 and only
        // its end tells the alignment. The condition on x passes over figures that start in a
        // column of the article table. Here 12.10 / 1.21 gives 10.00 and a tax of 2.10.
        for (const Texto& x : t)
            if (x.t.trimmed() == QLatin1String(cifra) && x.x == 0) {
                visto = true;
                EXPECT_EQ(x.fin, borde) << cifra;
            }
        EXPECT_TRUE(visto) << cifra;
    }
    EXPECT_GE(indice(t, QStringLiteral("BASE (21%): ")), 0);
    EXPECT_GE(indice(t, QStringLiteral("IVA (21 %):")), 0);
    const qsizetype iva = indice(t, QStringLiteral("IVA (21 %):"));
    // The tax figure is the text right behind its caption, so the blank comes two places after it.
    EXPECT_EQ(t[iva + 2].t, QStringLiteral(" ")) << "a blank line before the total";
    comparaConDorado(impresora().volcado(), "grafico_desglose.txt");
}

// A ticket keeps no rate of its own (its header stores 0): both tickets
// break it down at the first tax in force and give the same figures.
TEST_F(TicketGrafico, ElDesgloseEsDelPrimerImpuesto) {
    // The rate changes in the global only, and the document gets 0 below, so a figure at 10 % can
    // come from nowhere else.
    Basico::Tipos_Impuestos[1] = 10;
    Documento d = venta();
    d.Desglose = 1;
    d.porcIva = 0;
    d.lineas = {linea("P1", "Plancha", "1", "11.00", "", "11.00")};
    d.totales.textoTotal = QStringLiteral("11.00");
    const std::vector<Texto> t = imprime(d);
    EXPECT_GE(indice(t, QStringLiteral("BASE (10%): ")), 0);
    EXPECT_GE(indice(t, QStringLiteral("IVA (10 %):")), 0);
    bool base = false;
    for (const Texto& x : t)
        base = base || x.t.trimmed() == QLatin1String("10.00");
    EXPECT_TRUE(base) << "11.00 at 10 % has a base of 10.00";
    const AjustesSerie a = AjustesSerie::lee(d.serie);
    // The same document and settings go through the text ticket, so a difference between the two
    // ways of printing shows here.
    const std::optional<TicketTexto> texto = componeTicket(d, {}, a, clienteDe(d, a));
    ASSERT_TRUE(texto.has_value());
    // The pattern accepts any number of blanks in front of the figures, since the widths are not
    // the subject here.
    EXPECT_TRUE(texto->texto.contains(QRegularExpression(QStringLiteral("BASE: +10\\.00\r\nIVA \\(10 %\\): +1\\.00\r\n"))))
        << texto->texto.toStdString();
}

TEST_F(TicketGrafico, EntregadoYCambio) {
    // Printed again: 0 in the working currency's format.
    std::vector<Texto> t = imprime(venta());
    // A caption and its figure are two texts, one after the other, so the figure is read at i + 1.
    // The check on i must come first, because indice answers -1 when the caption is absent.
    qsizetype i = indice(t, QStringLiteral("Entregado:"));
    ASSERT_GE(i, 0);
    EXPECT_FALSE(t[i].negrita) << "the tendered caption is not bold";
    EXPECT_EQ(t[i + 1].t.trimmed(), QStringLiteral("0.00"));
    i = indice(t, QStringLiteral("Devolución:"));
    ASSERT_GE(i, 0);
    EXPECT_TRUE(t[i].negrita);
    EXPECT_EQ(t[i + 1].t.trimmed(), QStringLiteral("0.00"));
    // In a sale, in the working currency.
    Basico::Moneda_Trabajo = QStringLiteral("2");
    t = imprime(venta(), {20, QStringLiteral("19.00"), QStringLiteral("1")});
    i = indice(t, QStringLiteral("Entregado:"));
    ASSERT_GE(i, 0);
    const QString entregado = t[i + 1].t.trimmed();
    // Only the start is compared, which leaves the decimals to the format of the working currency.
    EXPECT_TRUE(entregado.startsWith(QStringLiteral("20"))) << entregado.toStdString();
}

TEST_F(TicketGrafico, MensajeYLineasFinales) {
    // Without "^": a line of the margin alone, then the message lines.
    entorno::escribe("CarTicket.ini", "25\r\n1\r\n");
    // Key 7 asks for three feed lines, and the margin of 1 puts a blank in front of each message
    // line below.
    ajustes("", lineasConImpresora({{3, "32"}, {7, "3"}}));
    std::vector<Texto> t = imprime(venta());
    qsizetype i = indice(t, QStringLiteral(" IVA INCLUIDO"));
    // At least 1, because the line before the message is read next.
    ASSERT_GE(i, 1) << solo(t).join(u'|').toStdString();
    EXPECT_EQ(t[i - 1].t, QStringLiteral(" "));
    EXPECT_EQ(t[i + 1].t, QStringLiteral(" GRACIAS POR SU VISITA"));
    EXPECT_EQ(solo(t).mid(i + 2), (QStringList{" ", " ", " "})) << "three feed lines";
    EXPECT_EQ(indice(t, QStringLiteral(" MARTA")), -1) << "no attendant line without \"^\"";

    // With the caption: the caption in bold and the user behind it.
    QStringList l = lineasConImpresora({{3, "32"}});
    // The part in front of "^" becomes the attendant's caption and the part behind it the first
    // message line; the next entry is the second one.
    l[15] = "Le atendió:^GRACIAS";
    l[16] = "HASTA PRONTO";
    ajustes("", l);
    t = imprime(venta());
    i = indice(t, QStringLiteral(" Le atendió:"));
    ASSERT_GE(i, 0) << solo(t).join(u'|').toStdString();
    EXPECT_TRUE(t[i].negrita);
    EXPECT_EQ(t[i + 1].t, QStringLiteral(" MARTA"));
    EXPECT_EQ(t[i + 1].y, t[i].y);
    // The user's name starts exactly where the caption ends; the gap between them is the blank in
    // the name's own text.
    EXPECT_EQ(t[i + 1].x, t[i].fin);
    EXPECT_EQ(t[i + 2].t, QStringLiteral(" GRACIAS"));
    EXPECT_EQ(t[i + 3].t, QStringLiteral(" HASTA PRONTO")) << solo(t).join(u'|').toStdString();
}

// A width, margin and feed of 2000000000 in the series' files are not used
// (it ended the program for want of memory): each reads as its default, and
// the settings say which line holds it.
TEST_F(TicketGrafico, CuentasDesmedidasNoSeUsan) {
    ajustes("", lineasConImpresora({{3, "2000000000"}, {7, "2000000000"}}));
    entorno::escribe("CarTicket.ini", "25\r\n2000000000\r\n");
    // Here the printing function is called directly, so it goes ahead with the default values, and
    // imprime checks that it succeeds.
    const std::vector<Texto> t = imprime(venta());
    ASSERT_FALSE(t.empty());
    qsizetype caracteres = 0;
    for (const Texto& x : t)
        caracteres += x.t.size();
    // The limit of 67108864 characters is far below what a single line or margin of 2000000000
    // would need.
    EXPECT_LT(caracteres, qsizetype(64) * 1024 * 1024);
    qsizetype finales = 0;
    // Counts the blank lines from the end backwards and stops at the first other text, the last
    // line of the message.
    for (auto it = t.rbegin(); it != t.rend() && it->t == QStringLiteral(" "); ++it)
        ++finales;
    EXPECT_EQ(finales, 0) << "the feed lines";
    // Two warnings for three bad lines, because the width and the feed are in the same file and
    // share one.
    EXPECT_EQ(AjustesSerie::lee(QString()).avisos.size(), 2);
}

// --- The article table --------------------------------------------------

class TablaGrafica : public TicketGrafico {
protected:
    // The table alone on the printer: type 0, 1 or 2.
    std::vector<Texto> tabla(const Documento& d, int tipo, const AjustesTicket& a, double caracteres = 32) {
        // The table is printed outside a ticket, so the scale and font are set here: the columns
        // in the tests count on 120 twips a character.
        impresora().grabacion().borra();
        impresion::Impresora& p = impresion::impresora();
        p.setScaleMode(impresion::Escala::Twips);
        (void)p.setFontName(QStringLiteral("Courier New"));
        (void)p.setFontSize(10);
        // Written with its namespace because the fixture has the same name and would be found
        // first.
        tickets::TablaGrafica t;
        t.ancho = kCar * caracteres;
        // Type 0 sets neither flag, type 1 puts the concept across the ticket, and type 2 also
        // puts the code in front of it.
        t.ampliado = tipo != 0;
        t.conCodigo = tipo == 2;
        // Kept in a member so that a test can read the table's base after it has received the
        // texts.
        base = Imprime_Tabla_Grafica(d, a, t);
        EXPECT_TRUE(p.EndDoc());
        return textos();
    }
    // The length of the captions matters: 5 characters for the quantity and 7 for the amount
    // decide how much is left for the concept.
    static AjustesTicket rotulos() {
        AjustesTicket a;
        a.resDescripcion = QStringLiteral("Descripción");
        a.resCantidad = QStringLiteral("Cant.");
        a.resImporte = QStringLiteral("Importe");
        return a;
    }
    double base = 0;
};

TEST_F(TablaGrafica, Tipo1CortaElConceptoEnSuColumna) {
    const std::vector<Texto> t = tabla(venta(), 0, rotulos());
    // Wc = 32 - 5 - 7 - 1 = 19 characters.
    EXPECT_EQ(t[0].t, QStringLiteral("Descripción"));
    EXPECT_EQ(t[1].t, QStringLiteral("|Cant."));
    // The quantity's caption starts at 19 x 120 = 2280 twips. With its bar it takes 6 characters,
    // so the amount's caption starts at 25 x 120 = 3000.
    EXPECT_EQ(t[1].x, 19 * kCar);
    EXPECT_EQ(t[2].x, 25 * kCar);
    EXPECT_EQ(t[3].t, QStringLiteral("Plancha de vapor co"));
    EXPECT_EQ(t[4].t, QStringLiteral("    1"));
    // The units are padded to 5 characters and end where the next bar begins, right under their
    // caption.
    EXPECT_EQ(t[4].fin, 25 * kCar);
    EXPECT_EQ(t[5].t.trimmed(), QStringLiteral("10.00"));
    // The amount ends at 33 characters and not at 32, because the bar in front of its caption
    // takes one more.
    EXPECT_EQ(t[5].fin, 33 * kCar);
    EXPECT_EQ(solo(t).last(), QStringLiteral(" "));
}

TEST_F(TablaGrafica, Tipo2YTipo3) {
    std::vector<Texto> t = tabla(venta(), 1, rotulos());
    EXPECT_EQ(t[3].t, QStringLiteral("Plancha de vapor con suela cerámi")) << "cut at the whole width (32 + 1)";
    EXPECT_EQ(t[4].t, QStringLiteral("            10.00 x"));
    // The unit price and its "x" are aligned to the right in the 19 characters that type 0 gives
    // to the concept, so they end where the quantity begins.
    EXPECT_EQ(t[4].fin, 19 * kCar);
    t = tabla(venta(), 2, rotulos());
    // The code and its blank count towards the 33 characters, so three letters less of the concept
    // fit than in type 1.
    EXPECT_EQ(t[3].t, QStringLiteral("P1 Plancha de vapor con suela cer"));
    EXPECT_GE(indice(t, QStringLiteral(" Portes")), 0) << "no code: one blank in front";
    comparaConDorado(impresora().volcado(), "grafico_tabla_tipo3.txt");
}

TEST_F(TablaGrafica, DescuentoSerieYDesglose) {
    Documento d = venta();
    d.lineas = {linea("S1", "Secador", "2", "5.00", "10", "9.00", "SN-123")};
    std::vector<Texto> t = tabla(d, 0, rotulos());
    // The article line shows the amount before the discount, 2 x 5.00 = 10.00, and the discount
    // line takes off 1.00 to reach the total of 9.00. The serial number comes after the discount.
    EXPECT_EQ(solo(t).mid(3), (QStringList{"Secador", "    2", "   10.00", "                Dto. 10%:   -1.00",
                                           "   Nº: SN-123", " "}));
    // Without the breakdown the table adds up no base.
    EXPECT_EQ(base, 0);
    d.Desglose = 1;
    t = tabla(d, 0, rotulos());
    // With the breakdown the amount is the line's total without tax: 9.00 / 1.21 is 7.438, printed
    // as 7.44. The discount line stays as it was.
    EXPECT_EQ(t[5].t.trimmed(), QStringLiteral("7.44"));
    EXPECT_EQ(t[6].t.trimmed(), QStringLiteral("Dto. 10%:   -1.00"));
    EXPECT_NEAR(base, 9.0 / 1.21, 1e-9) << "the unrounded quotient";
    t = tabla(d, 1, rotulos());
    // The unit price loses the tax in the same way: 5.00 / 1.21 is 4.132, printed as 4.13.
    EXPECT_EQ(t[4].t.trimmed(), QStringLiteral("4.13 x")) << "the unit price without tax";
}

TEST_F(TablaGrafica, SinSitioNiLineas) {
    AjustesTicket a = rotulos();
    // These captions have 20 and 19 characters, so the concept is left with 32 - 20 - 19 - 1 = -8.
    a.resCantidad = QStringLiteral("Cantidad de unidades");
    a.resImporte = QStringLiteral("Importe de la línea");
    // Wc <= 0: empty concepts (nothing drawn), and empty unit prices.
    const auto alguno = [](const std::vector<Texto>& t, const QString& trozo) {
        for (const Texto& x : t)
            if (x.t.contains(trozo))
                return true;
        return false;
    };
    std::vector<Texto> t = tabla(venta(), 0, a);
    EXPECT_FALSE(alguno(t, QStringLiteral("Plancha")));
    EXPECT_FALSE(alguno(t, QStringLiteral("Secador")));
    // The amounts do not depend on the concept's column, so they still print.
    EXPECT_TRUE(alguno(t, QStringLiteral("10.00")));
    t = tabla(venta(), 1, a);
    // In type 1 the concept takes the whole width and survives; the unit price is lost, because it
    // is fitted into the column that has no room.
    EXPECT_TRUE(alguno(t, QStringLiteral("Plancha")));
    EXPECT_FALSE(alguno(t, QStringLiteral(" x")));
    Documento d = venta();
    d.lineas.clear();
    t = tabla(d, 0, rotulos());
    // A ticket without articles still prints the three captions and the closing blank line.
    EXPECT_EQ(solo(t), (QStringList{"Descripción", "|Cant.", "|Importe", " "}));
}

}  // namespace
