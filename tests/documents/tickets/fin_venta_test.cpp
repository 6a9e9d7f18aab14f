// The end of a sale without its window: the change, the options file, and
// the acceptance's order (drawer, save, print of what was stored, the cut
// 3 s later), a save that fails, a ticket not printed, a port that fails.

#include "documents/tickets/despacho_ticket.h"
#include "documents/tickets/fin_venta.h"
#include "core/basico/estado.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/files/ficheros.h"
#include "tests/documents/tickets_prueba.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace tickets;
using prueba::TemporizadorPrueba;

// 20 against 12.50 gives 7.50; a comma works as the decimal point and spaces are dropped, so "2 0"
// is 20. Nothing typed counts as 0, which against -5.00 leaves 5.00 to give back. Too little money
// gives an empty text. So does "25x0": reading just its leading 25 would have given 12.50. 1e400
// does not fit a double and is refused as well.
TEST(Cambio, DelEntregadoContraElTotal) {
    struct Caso {
        const char* entregado;
        const char* total;
        const char* cambio;
    } casos[] = {
        {"20", "12.50", "7.50"}, {"12.5", "12.50", "0.00"}, {"10", "12.50", ""},  {"20,50", "12.50", "8.00"},
        {"2 0", "12.50", "7.50"}, {"", "0", "0.00"},         {"", "-5.00", "5.00"}, {"abc", "12.50", ""},
        {"25x0", "12.50", ""},   {"2-5", "12.50", ""},      {"1e400", "12.50", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Calcula_Cambio(QString::fromUtf8(c.entregado), QString::fromUtf8(c.total)),
                  QString::fromUtf8(c.cambio))
            << c.entregado << " / " << c.total;
}

// Drawer and cut share COM2 while the ticket goes to LPT1, so the tests can tell from the FIFOs
// what was sent and, by reading them during the save, in which order.
class FinVenta : public prueba::Tickets {
protected:
    void SetUp() override {
        Tickets::SetUp();
        // The cut waits on this clock, so it runs when a test calls dispara() and not after three
        // real seconds. The earlier timer is kept to be put back.
        m_antes = instalaTemporizador(&reloj);
        Basico::Moneda_Trabajo = QStringLiteral("1");
        puertosFifo({"COM2", "LPT1"});
        ajustes("", lineasConImpresora({{3, "32"}, {4, "chr(27) + \"p\" + chr(0) + chr(25) + chr(250); (Epson TM)"},
                                        {5, "COM2 (Serie 2)"}, {2, "LPT1 (Paralelo 1)"}}));
        codigos("", "", "chr(29) + chr(86) + chr(1) + chr(0); (Impresora estándar 2)", kSinVisor);
        doc.tipo = documentos::Tipo::Ticket;
        doc.numero = 5;
        doc.fecha = QStringLiteral("10/05/2026");
        doc.totales.textoTotal = QStringLiteral("12.50");
        documentos::LineaArticulo l;
        l.concepto = QStringLiteral("Plancha");
        l.unidades = QStringLiteral("1");
        l.precio = QStringLiteral("12.50");
        l.total = QStringLiteral("12.50");
        doc.lineas = {l};
    }
    void TearDown() override {
        // A cut still waiting must run first: imprimiendo() stays true until it does, and that
        // would leak into the next test. The old timer then goes back before `reloj`, which is
        // held by raw pointer, is destroyed with the fixture.
        reloj.dispara();
        instalaTemporizador(m_antes);
        Tickets::TearDown();
    }
    // The sale points at `doc` and its callback captures the fixture, so it must not outlive the
    // test. With guardaBien false the callback still notes its step and then returns nothing,
    // which is how a save reports failure.
    Venta venta(bool guardaBien = true) {
        Venta v;
        v.documento = &doc;
        v.guarda = [this, guardaBien]() -> std::optional<documentos::Documento> {
            pasos << QStringLiteral("guarda");
            // Both ports are read at the moment of the save. Reading empties them, so whatever
            // COM2 holds later can only have come after the save.
            cajonAlGuardar = recibido("COM2");
            ticketAlGuardar = recibido("LPT1");
            if (!guardaBien)
                return std::nullopt;
            // The stored copy gets number 6 while `doc` keeps 5, so the number on the paper tells
            // which of the two was printed.
            documentos::Documento g = doc;
            g.numero = 6;  // another station took 5 meanwhile
            return g;
        };
        return v;
    }

    TemporizadorPrueba reloj;
    documentos::Documento doc;
    QStringList pasos;
    QByteArray cajonAlGuardar, ticketAlGuardar;

private:
    Temporizador* m_antes = nullptr;
};

TEST_F(FinVenta, CajonGuardaImprimeLoGuardadoYCortaALosTresSegundos) {
    // The two flags at the end are print and tax breakdown, in the order in which the options file
    // stores them: "1" and then "0".
    Eleccion e{"20", "12.50", "7.50", "Tarjeta", true, false};
    EXPECT_TRUE(Finaliza_Venta(venta(), e));
    EXPECT_EQ(pasos, QStringList{"guarda"});
    // The length is given because the code contains a zero byte, where a plain literal would end
    // after two bytes.
    EXPECT_EQ(cajonAlGuardar, QByteArray("\x1bp\x00\x19\xfa\r\n", 7)) << "the drawer opens before the save";
    EXPECT_EQ(ticketAlGuardar, QByteArray()) << "nothing printed before the save";
    EXPECT_EQ(doc.formaPago, QStringLiteral("Tarjeta"));
    const QByteArray ticket = recibido("LPT1");
    EXPECT_TRUE(ticket.contains("N. Ticket:  6")) << ticket.toStdString();
    EXPECT_TRUE(ticket.contains("Entregado:                 20.00")) << ticket.toStdString();
    EXPECT_TRUE(ticket.contains("Devoluci\xf3n:                 7.50")) << ticket.toStdString();
    EXPECT_EQ(recibido("COM2"), QByteArray()) << "no cut yet";
    EXPECT_TRUE(imprimiendo());
    EXPECT_EQ(reloj.esperas, QList<int>{3000});
    reloj.dispara();
    EXPECT_EQ(recibido("COM2"), QByteArray("\x1d\x56\x01\x00\r\n", 6));
    EXPECT_FALSE(imprimiendo());
    EXPECT_EQ(entorno::lee(kOpcionesTicket), QByteArray("1\r\n0\r\n"));
    EXPECT_TRUE(entorno::dialogos().textos().isEmpty());
}

// Not printing drops the ticket and its cut, but the drawer still opens and the sale is saved. The
// breakdown choice reaches the document even so.
TEST_F(FinVenta, SinImprimirCajonYGuardadoNadaMas) {
    EXPECT_TRUE(Finaliza_Venta(venta(), {"20", "12.50", "7.50", "Efectivo", false, true}));
    EXPECT_EQ(pasos, QStringList{"guarda"});
    EXPECT_FALSE(cajonAlGuardar.isEmpty());
    EXPECT_EQ(recibido("LPT1"), QByteArray());
    EXPECT_TRUE(reloj.esperas.isEmpty());
    EXPECT_EQ(entorno::lee(kOpcionesTicket), QByteArray("0\r\n1\r\n"));
    EXPECT_EQ(doc.Desglose, 1);
}

// The drawer opens before the save, so a failed save can't hold it back; what it stops is the
// ticket and the timer for the cut.
TEST_F(FinVenta, UnGuardadoQueFallaNoImprime) {
    EXPECT_FALSE(Finaliza_Venta(venta(false), {"20", "12.50", "7.50", "Efectivo", true, false}));
    EXPECT_EQ(recibido("LPT1"), QByteArray());
    EXPECT_TRUE(reloj.esperas.isEmpty());
}

TEST_F(FinVenta, UnPuertoSinLectorLoDiceConLaVentaGuardada) {
    entorno::escribe("fifo_sin_lector", "");
    // The name has to be free again, because mkfifo fails on a path that exists.
    ASSERT_TRUE(ficheros::borra(entorno::ruta("fifo_sin_lector")));
    ASSERT_EQ(::mkfifo(entorno::ruta("fifo_sin_lector").toLocal8Bit().constData(), 0600), 0);
    entorno::escribe("Puertos.ini", ("\"LPT1\",\"" + entorno::ruta("fifo_sin_lector") + "\"\r\n").toUtf8());
    // The result is still true: the sale is stored by then, and a false would tell the caller that
    // it was not. The print failure comes as a message.
    EXPECT_TRUE(Finaliza_Venta(venta(), {"20", "12.50", "7.50", "Efectivo", true, false}));
    EXPECT_EQ(pasos, QStringList{"guarda"});
    EXPECT_EQ(entorno::dialogos().textos(),
              QStringList{QStringLiteral("No se ha podido imprimir el ticket: LPT1 (%1): no hay nadie conectado al "
                                         "otro lado")
                              .arg(entorno::ruta("fifo_sin_lector"))});
}

TEST_F(FinVenta, UnaSerieGraficaImprimeElTicketGrafico) {
    // The first line of the fonts file is the graphic flag, and a file with that line alone is
    // enough to switch the series.
    QByteArray f = "1\r\n";
    entorno::escribe("Fuentes_Ticket.ini", f);
    EXPECT_TRUE(Finaliza_Venta(venta(), {"20", "12.50", "7.50", "Efectivo", true, false}));
    EXPECT_TRUE(entorno::dialogos().textos().isEmpty()) << entorno::dialogos().textos().join(u'\n').toStdString();
    ASSERT_EQ(impresora().grabacion().documentos().size(), 1u);
    const QString volcado = impresora().volcado().join(u'\n');
    EXPECT_TRUE(volcado.contains(QStringLiteral("20.00\""))) << volcado.toStdString();
    EXPECT_EQ(recibido("LPT1"), QByteArray()) << "nothing to the text ticket's port";
}

// No file and an empty file differ: the first prints, the second does not. A missing second line
// means no breakdown. A number other than 0 or 1 counts as yes but raises a warning, so 2 prints
// and -1e300 breaks the tax down; text that is no number falls back to the default for its line.
TEST_F(FinVenta, ElFicheroDeOpciones) {
    struct Caso {
        const char* contenido;  // nullptr: no file
        bool imprimir, desglose;
        const char* aviso = "";
    } casos[] = {
        {nullptr, true, false},
        {"1\r\n1\r\n", true, true},
        {"0\r\n1\r\n", false, true},
        {"1\r\n", true, false},
        {"", false, false},
        {" 2 \r\n0\r\n", true, false,
         "El fichero boImprimeTicket.ini, línea 1 (Imprimir Ticket): «2» ha de ser 0 o 1."},
        {"1\r\nsí\r\n", true, false, "El fichero boImprimeTicket.ini, línea 2 (Iva desglosado): «sí» no es un número."},
        {"1\r\n-1e300\r\n", true, true,
         "El fichero boImprimeTicket.ini, línea 2 (Iva desglosado): «-1E+300» ha de ser 0 o 1."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contenido ? c.contenido : "no file");
        (void)ficheros::borra(entorno::ruta(kOpcionesTicket));
        if (c.contenido)
            entorno::escribe(kOpcionesTicket, c.contenido);
        // A fresh reading for each case, so that one case's warning can't show up in the next.
        ficheros::LecturaAjustes leida;
        const OpcionesFinVenta o = Lee_Opciones(&leida);
        EXPECT_EQ(o.imprimir, c.imprimir);
        EXPECT_EQ(o.desglose, c.desglose);
        EXPECT_EQ(leida.aviso(), QString::fromUtf8(c.aviso));
    }
}

// A FIFO where the options go is neither read (it would block the window's
// opening) nor replaced by the sale, which goes on and says so once done.
TEST_F(FinVenta, UnFicheroDeOpcionesQueNoEsNormalSeDiceYNoSeReemplaza) {
    const QString ruta = entorno::ruta(kOpcionesTicket);
    (void)ficheros::borra(ruta);
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    ficheros::LecturaAjustes leida;
    const OpcionesFinVenta o = Lee_Opciones(&leida);
    EXPECT_TRUE(o.imprimir);
    EXPECT_FALSE(o.desglose);
    EXPECT_EQ(leida.aviso(),
              QStringLiteral("No se puede leer boImprimeTicket.ini: no es un fichero normal, es una tubería FIFO."));
    EXPECT_TRUE(Finaliza_Venta(venta(), {"20", "12.50", "7.50", "Efectivo", false, true}));
    EXPECT_EQ(pasos, QStringList{"guarda"});
    EXPECT_EQ(entorno::dialogos().textos(),
              QStringList{QStringLiteral("No se guarda boImprimeTicket.ini: no es un fichero normal, es una tubería "
                                         "FIFO.")});
    // Saving by replacing the file would have left a regular one under this name.
    EXPECT_TRUE(QFileInfo(ruta).exists());
    EXPECT_FALSE(QFileInfo(ruta).isFile());
}

}  // namespace
