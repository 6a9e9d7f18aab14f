// A till sale by keyboard: a ticket opened as F8 opens it, a line, F6, the
// end-of-sale dialog with "20" and F6; the drawer, the ticket and the cut
// reach their ports (FIFOs) in that order; a second F6 meanwhile does
// nothing; an amount tendered that is no number and Esc save nothing; then
// F2's command opens the drawer again.

#include "core/datos/aperturas.h"
#include "documents/tickets/aperturas_tickets.h"
#include "documents/tickets/despacho_ticket.h"
#include "documents/tickets/frmTicket.h"
#include "documents/ventana/aperturas_documentos.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/finales_universal.h"
#include "documents/ventana/lineas_universal.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/documents/tickets_prueba.h"
#include "tests/documents/universal_prueba.h"

#include <gtest/gtest.h>

#include "platform/grid/rejilla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace tickets;
using prueba::TemporizadorPrueba;

// Drives a counter sale through the real windows by keyboard and checks what reaches the database
// and the printer ports. Each test types a line into the ticket window, registers a script with
// respondeCon, then presses F6; the script runs while the end-of-sale dialog is up and its return
// value is the dialog's answer. Ports are FIFOs from which the tests read back raw bytes, and
// waits go to a test timer that runs them only on dispara(), so the delayed cut comes when the
// test says. The script must be registered before the F6 that opens the dialog.
class VentaTicket : public prueba::UniversalGuardado {
protected:
    void SetUp() override {
        UniversalGuardado::SetUp();
        // Keeps the timer that was in place, so TearDown can put it back before this fixture's own
        // is destroyed.
        m_antes = instalaTemporizador(&reloj);
        // The end-of-sale state outlives a single test, so each one starts from a fresh value.
        finVenta() = EstadoFinVenta{};
        documentos::registraAperturasDocumentos();
        registraAperturasTickets();
        fifos.crea({"COM2", "LPT1"});
        // These lines are the settings of the default series, whose name is empty. Entry 4 is the
        // drawer code as an expression: chr(27), "p", chr(0), chr(25), chr(250) reach the port as
        // 1b 70 00 19 fa plus CR LF. The text after the semicolon is not sent. Entry 5 sends the
        // drawer to COM2, while the ticket itself goes to LPT1.
        prueba::ajustesTicket("", prueba::lineasConImpresora(
                                      {{3, "32"}, {4, "chr(27) + \"p\" + chr(0) + chr(25) + chr(250); (Epson TM)"},
                                       {5, "COM2 (Serie 2)"}}));
        // The second argument is sent at the head of the ticket, the third is the cut: 1d 56 01
        // 00.
        prueba::codigosTicket("", "chr(27) + \"@\"", "chr(29) + chr(86) + chr(1) + chr(0)", kSinVisor);
    }
    void TearDown() override {
        // A test may end with a cut still waiting. It is run here, while the FIFOs, the windows
        // and the test timer still exist; restoring the timer, clearing the openings and the
        // base's own teardown follow.
        reloj.dispara();
        instalaTemporizador(m_antes);
        aperturas::borraTodo();
        UniversalGuardado::TearDown();
    }
    QByteArray recibido(const char* p) { return fifos.recibido(QString::fromLatin1(p)); }
    // Counts the rows in the year's database rather than asking the window, so a sale counts only
    // once it has really been written.
    static qint64 guardados() {
        db::Base b = prueba::abre(QStringLiteral("2026.mdb"));
        return b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM GralTicket")).toLongLong();
    }
    // Searches all top-level widgets, hidden ones included, so finding the dialog does not prove
    // it is on screen; muestraDialogo shows it.
    static frmTicket* dialogo() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<frmTicket*>(w))
                return t;
        return nullptr;
    }
    // The end-of-sale dialog, shown and active; nullptr (a failure) when it is not open.
    static frmTicket* muestraDialogo() {
        frmTicket* d = dialogo();
        EXPECT_NE(d, nullptr);
        if (!d)
            return nullptr;
        d->show();
        // Focus checks such as focusWidget() == txtEntregado hold only in an active window, hence
        // the wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        return d;
    }
    // A line typed in the entry row: code, units, Enter through the rest.
    static void lineaTecleada(frmUniversal& w, const char* codigo, const char* unidades, const char* precio = "10") {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        // tecleaYEnter is given no widget, so the typing depends on the focus starting in the code
        // box and on Enter moving it along. The two empty calls at the end pass through the
        // remaining boxes without changing them.
        w.lineas().cmbCodigo->setFocus();
        QApplication::processEvents();
        tecleaYEnter(QString::fromLatin1(codigo));
        tecleaYEnter(QString::fromLatin1(unidades));
        tecleaYEnter(QString::fromLatin1(precio));
        tecleaYEnter(QString());
        tecleaYEnter(QString());
    }

    prueba::PuertosFifo fifos;
    TemporizadorPrueba reloj;

private:
    Temporizador* m_antes = nullptr;
};

// The sale is 2 units at 10, so the total is 20.00, and 25 tendered gives 5.00 in change.
TEST_F(VentaTicket, PorTecladoCajonTicketYCorte) {
    // What F8 runs: the tickets' menu command.
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuTickets")));
    ASSERT_NE(frmUniversal::abierta(), nullptr);
    frmUniversal& w = *frmUniversal::abierta();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QStringLiteral("VENTAS CONTADO"));
    lineaTecleada(w, "p1", "2");
    ASSERT_EQ(frmUniversal::estado().documento.lineas.size(), 1);
    QByteArray cajon, ticket;
    qint64 antes = -1;
    entorno::dialogos().respondeCon([&] {
        frmTicket* d = muestraDialogo();
        if (!d)
            return QVariant();
        EXPECT_EQ(d->lblTotal->text(), QStringLiteral("20.00"));
        EXPECT_TRUE(d->chImprimir->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), d->txtEntregado);
        QTest::keyClicks(d->txtEntregado, QStringLiteral("25"));
        EXPECT_EQ(d->lblCambio->text(), QStringLiteral("5.00"));
        // Counted with the dialog already open, so the one extra row found later can only come
        // from accepting it.
        antes = guardados();
        QTest::keyClick(d->txtEntregado, Qt::Key_F6);
        // Read before the script returns: drawer and ticket must already be out once F6 has been
        // handled, and COM2 must hold the drawer code alone, with no cut yet.
        cajon = recibido("COM2");
        ticket = recibido("LPT1");
        return d->respuesta();
    });
    QTest::keyClick(foco(), Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Modal).size(), 1u);
    EXPECT_EQ(guardados(), antes + 1);
    // The length is given because the code contains a zero byte, at which a plain C string would
    // end: five code bytes plus CR LF make 7.
    EXPECT_EQ(cajon, QByteArray("\x1bp\x00\x19\xfa\r\n", 7));
    EXPECT_TRUE(ticket.startsWith("   \x1b@M I   E M P R E S A")) << ticket.toStdString();
    EXPECT_TRUE(ticket.contains("Entregado:                 25.00")) << ticket.toStdString();
    EXPECT_EQ(w.lineas().Grid().Rows(), 1) << "a new ticket on screen";
    EXPECT_EQ(w.cabecera().cmbClientes->currentText(), QStringLiteral("VENTAS CONTADO"));
    // A second F6 before the cut does nothing.
    lineaTecleada(w, "s1", "1");
    QTest::keyClick(foco(), Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Modal).size(), 1u);
    EXPECT_EQ(guardados(), antes + 1);
    // The cut, 3 s later.
    EXPECT_EQ(reloj.esperas, QList<int>{3000});
    EXPECT_EQ(recibido("COM2"), QByteArray());
    reloj.dispara();
    EXPECT_EQ(recibido("COM2"), QByteArray("\x1d\x56\x01\x00\r\n", 6));
    // F2's command: the drawer of the default series.
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuAbreCajon")));
    EXPECT_EQ(recibido("COM2"), QByteArray("\x1bp\x00\x19\xfa\r\n", 7));
    EXPECT_EQ(entorno::lee("boImprimeTicket.ini"), QByteArray("1\r\n0\r\n"));
}

TEST_F(VentaTicket, UnEntregadoQueNoEsUnNumeroOEscNoGuardanNadaYElTicketSigue) {
    frmUniversal& w = abre(documentos::Tipo::Ticket);
    lineaTecleada(w, "p1", "1");
    const qint64 antes = guardados();
    entorno::dialogos().respondeCon([&] {
        frmTicket* d = muestraDialogo();
        if (!d)
            return QVariant();
        // A stray letter in the middle, one at the end, and a minus between digits: none may be
        // read as the number it partly contains.
        for (const char* tecleado : {"5x0", "20a", "1-0"}) {
            SCOPED_TRACE(tecleado);
            // Forgets the previous round's message, so the list compared below holds this round's
            // only.
            entorno::dialogos().reinicia();
            QTest::keyClicks(d->txtEntregado, QString::fromUtf8(tecleado));
            EXPECT_EQ(d->lblCambio->text(), QString()) << "no change for what is no amount";
            QTest::keyClick(d->txtEntregado, Qt::Key_Return);
            EXPECT_EQ(entorno::dialogos().textos(), QStringList{"El valor de «Entregado» no es un número válido."});
            EXPECT_TRUE(d->isVisible()) << "the sale stays open";
            EXPECT_EQ(QApplication::focusWidget(), d->txtEntregado);
            EXPECT_EQ(guardados(), antes);
            // Without this the next text would be added to the rejected one.
            d->txtEntregado->clear();
        }
        // The line costs 10, so 20.50 tendered leaves 10.50. With a valid amount in the box, it is
        // Esc alone that keeps the sale from being saved.
        QTest::keyClicks(d->txtEntregado, QStringLiteral("20,50"));
        EXPECT_EQ(d->lblCambio->text(), QStringLiteral("10.50")) << "20,50 is 20.50";
        QTest::keyClick(d->txtEntregado, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        return d->respuesta();
    });
    QTest::keyClick(foco(), Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(guardados(), antes);
    EXPECT_EQ(frmUniversal::estado().documento.lineas.size(), 1);
    EXPECT_EQ(recibido("COM2"), QByteArray()) << "the drawer opens on acceptance only";
    EXPECT_EQ(recibido("LPT1"), QByteArray());
}

// Printing from the window skips the end-of-sale dialog, so the paper has the article but no
// "Entregado" line. It still marks the document as printed and schedules the same 3 s cut, which
// TearDown runs.
TEST_F(VentaTicket, ElBotonImprimirReimprimeElTicketMostrado) {
    frmUniversal& w = abre(documentos::Tipo::Ticket);
    lineaTecleada(w, "p1", "1");
    EXPECT_TRUE(w.finales().Command26->isEnabled());
    w.finales().Command26->click();
    QApplication::processEvents();
    const QByteArray t = recibido("LPT1");
    EXPECT_TRUE(t.contains("Plancha")) << t.toStdString();
    EXPECT_FALSE(t.contains("Entregado"));
    EXPECT_TRUE(frmUniversal::estado().documento.boImpreso);
    EXPECT_EQ(reloj.esperas, QList<int>{3000});
}

TEST_F(VentaTicket, ElCajonAlAbrirseElDialogoYNoOtraVezAlAceptar) {
    // Replaces the settings from SetUp with the same ones plus entry 6 set to "1", which moves the
    // drawer from acceptance to the opening of the dialog.
    prueba::ajustesTicket("", prueba::lineasConImpresora(
                                  {{3, "32"}, {4, "chr(27) + \"p\" + chr(0) + chr(25) + chr(250); (Epson TM)"},
                                   {5, "COM2 (Serie 2)"}, {6, "1"}}));
    frmUniversal& w = abre(documentos::Tipo::Ticket);
    lineaTecleada(w, "p1", "1");
    QByteArray alAbrir;
    entorno::dialogos().respondeCon([&] {
        // Read before the dialog is touched, so these bytes cannot come from accepting it.
        alAbrir = recibido("COM2");
        frmTicket* d = muestraDialogo();
        if (!d)
            return QVariant();
        // The amount box is still empty: a blank amount is accepted, unlike one that is no number.
        QTest::keyClick(d->txtEntregado, Qt::Key_Return);  // Enter accepts too
        return d->respuesta();
    });
    QTest::keyClick(foco(), Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(alAbrir, QByteArray("\x1bp\x00\x19\xfa\r\n", 7));
    EXPECT_EQ(guardados(), 1);
    reloj.dispara();
    // recibido returns only what has arrived since the last read. A second drawer code on
    // acceptance would show up here ahead of the cut.
    EXPECT_EQ(recibido("COM2"), QByteArray("\x1d\x56\x01\x00\r\n", 6)) << "the cut only";
}

TEST_F(VentaTicket, UnaImpresoraQueNadieLeeLoDiceYLaVentaQuedaGuardada) {
    const QString sinLector = entorno::ruta(QStringLiteral("fifo_nadie"));
    // A FIFO that no process has open for reading stands for a printer that is switched off or
    // unplugged.
    ASSERT_EQ(::mkfifo(sinLector.toLocal8Bit().constData(), 0600), 0);
    // Puertos.ini maps port names to paths. COM2 keeps the fixture's FIFO, so only the ticket's
    // port fails.
    entorno::escribe(QStringLiteral("Puertos.ini"), "\"COM2\",\"" + entorno::ruta("fifo_COM2").toUtf8() +
                                                        "\"\r\n\"LPT1\",\"" + sinLector.toUtf8() + "\"\r\n");
    frmUniversal& w = abre(documentos::Tipo::Ticket);
    lineaTecleada(w, "p1", "1");
    entorno::dialogos().respondeCon([&] {
        frmTicket* d = muestraDialogo();
        if (!d)
            return QVariant();
        QTest::keyClicks(d->txtEntregado, QStringLiteral("20"));
        QTest::keyClick(d->txtEntregado, Qt::Key_F6);
        return d->respuesta();
    });
    QTest::keyClick(foco(), Qt::Key_F6);
    QApplication::processEvents();
    // The sale must survive a failed print: it is in the database even though the ticket never
    // came out, and the message names both the port and its path.
    EXPECT_EQ(guardados(), 1);
    EXPECT_TRUE(entorno::dialogos().seMostro(
        QStringLiteral("No se ha podido imprimir el ticket: LPT1 (%1): no hay nadie conectado al otro lado").arg(sinLector)));
    // The window goes on: the next sale's line.
    reloj.dispara();
    lineaTecleada(w, "s1", "1");
    EXPECT_EQ(frmUniversal::estado().documento.lineas.size(), 1);
}

}  // namespace
