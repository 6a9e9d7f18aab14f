// The logo of tickets and labels: the readers over a series' LogoTicket
// file, the dialog in both modes (what it shows, what accepting writes,
// what cancelling leaves), the picture chooser's answers, and the names a
// label logo may take.

#include "documents/tickets/ajustes_ticket.h"
#include "documents/diseno/frmFoto.h"
#include "documents/tickets/frmLogoTicket.h"
#include "documents/tickets/logo_ticket.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/documents/tickets_prueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QDir>

namespace {

using namespace tickets;

// Exercises the logo settings dialog against real files in the test folder. Each test goes through
// abre, which scripts the dialog, runs it with Entrar and returns its result; the test then
// compares the file byte for byte or reads it back through AjustesSerie. Mode 1 takes a series
// name and writes four lines; mode 2 takes a file name and writes five. Accepting validates and
// saves, and on failure leaves the dialog open with its text.
class Logo : public prueba::Tickets {
protected:
    void TearDown() override {
        // The dialog is a shared window fetched with ui::ventana, so it is destroyed here, before
        // the base takes the test environment down, and does not carry its boxes into the next
        // test.
        ui::destruyeTodas();
        prueba::Tickets::TearDown();
    }
    // Opens the dialog, lets `hacer` act on it, then presses F6 (or Esc).
    static bool abre(const QString& destino, int modo, const std::function<void(frmLogoTicket&)>& hacer,
                     bool acepta = true) {
        entorno::dialogos().respondeCon([hacer, acepta] {
            frmLogoTicket& w = ui::ventana<frmLogoTicket>();
            hacer(w);
            if (acepta)
                w.teclaAceptar();
            else
                w.teclaCerrar();
            return w.respuesta();
        });
        return frmLogoTicket::Entrar(destino, modo);
    }
    // A copy of the boxes taken while the dialog is up, to be checked after it has closed.
    struct Campos {
        QString ruta, x, ancho, y, alto;
        bool conY;
    };
    // isVisibleTo asks whether the box would show if the dialog did, so the answer does not depend
    // on the dialog itself being on screen.
    static Campos campos(const frmLogoTicket& w) {
        return {w.lblRuta->text(), w.txtIniX->text(), w.txtAncho->text(), w.txtIniY->text(), w.txtAlto->text(),
                w.txtIniY->isVisibleTo(&w)};
    }
};

TEST_F(Logo, SinFicheroLosLectoresDanVacioYAceptarEscribeCuatroLineas) {
    EXPECT_EQ(AjustesSerie::leeFicheros("").logo.ruta, QString());
    EXPECT_EQ(AjustesSerie::leeFicheros("").logo.inicio, 0);
    EXPECT_EQ(AjustesSerie::leeFicheros("").logo.ancho, 0);
    EXPECT_EQ(AjustesSerie::leeFicheros("").logo.alto, 0);
    Campos vistos;
    EXPECT_TRUE(abre("", 1, [&](frmLogoTicket& w) { vistos = campos(w); }));
    // The joined text is empty only if each box is. With no file the boxes stay blank, yet
    // accepting them writes 0 for each number.
    EXPECT_EQ(vistos.ruta + vistos.x + vistos.ancho + vistos.alto, QString());
    EXPECT_FALSE(vistos.conY) << "a ticket logo has no vertical start";
    EXPECT_EQ(entorno::lee("LogoTicket.ini"), QByteArray("\r\n0\r\n0\r\n0\r\n"));
}

TEST_F(Logo, LosValoresVanYVuelven) {
    struct Caso {
        const char* x;
        const char* ancho;
        const char* alto;
        QByteArray fichero;
    };
    // "2,5" is two and a half, as in every box of amounts.
    for (const Caso& c : {Caso{"0.5", "4", "1.5", "C:\\Logos\\logo.bmp\r\n0.5\r\n4\r\n1.5\r\n"},
                          Caso{"0,5", "2,5", "1.50", "C:\\Logos\\logo.bmp\r\n0.5\r\n2.5\r\n1.5\r\n"},
                          Caso{"", " 3 ", "", "C:\\Logos\\logo.bmp\r\n0\r\n3\r\n0\r\n"}}) {
        SCOPED_TRACE(c.fichero.constData());
        // Starts each round from 9s, so a value that accepting failed to write would stand out.
        entorno::escribe("LogoTicketA.ini", "C:\\Logos\\logo.bmp\r\n9\r\n9\r\n9\r\n");
        ASSERT_TRUE(abre("A", 1, [&](frmLogoTicket& w) {
            EXPECT_EQ(w.lblRuta->text(), QStringLiteral("C:\\Logos\\logo.bmp"));
            w.txtIniX->setText(QString::fromUtf8(c.x));
            w.txtAncho->setText(QString::fromUtf8(c.ancho));
            w.txtAlto->setText(QString::fromUtf8(c.alto));
        }));
        EXPECT_EQ(entorno::lee("LogoTicketA.ini"), c.fichero);
    }
    // The file still holds the last case of the loop: start 0, width 3, height 0.
    EXPECT_EQ(AjustesSerie::leeFicheros("A").logo.ruta, QStringLiteral("C:\\Logos\\logo.bmp"));
    EXPECT_EQ(AjustesSerie::leeFicheros("A").logo.inicio, 0);
    EXPECT_EQ(AjustesSerie::leeFicheros("A").logo.ancho, 3);
    EXPECT_EQ(AjustesSerie::leeFicheros("A").logo.alto, 0);
    // Reopened, the boxes show what was written.
    entorno::escribe("LogoTicketA.ini", "C:\\Logos\\logo.bmp\r\n0.5\r\n4\r\nnada\r\n");
    Campos vistos;
    abre("A", 1, [&](frmLogoTicket& w) { vistos = campos(w); }, false);
    EXPECT_EQ(QStringList({vistos.x, vistos.ancho, vistos.alto}), QStringList({"0.5", "4", "0"}));
}

TEST_F(Logo, UnNumeroQueNoLoEsSeNombraYNoSeGuardaNada) {
    entorno::escribe("LogoTicket.ini", "a.bmp\r\n1\r\n2\r\n3\r\n");
    // Set only by the script, after the refused acceptance and before Esc: the answer must still
    // be false and the bad text still in its box.
    bool abierta = false;
    EXPECT_FALSE(abre("", 1, [&](frmLogoTicket& w) {
        w.txtAncho->setText("abc");
        w.teclaAceptar();
        abierta = !w.respuesta().toBool() && w.txtAncho->text() == QStringLiteral("abc");
    }, false));
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("El valor de «Ancho» no es un número válido.")));
    EXPECT_EQ(entorno::lee("LogoTicket.ini"), QByteArray("a.bmp\r\n1\r\n2\r\n3\r\n"));
}

// In mode 2 the first argument is the file name itself, not a series. The vertical start goes
// between width and height, so the lines are path, 1, 2, 3.25, 4, and the two kinds of file cannot
// be read with the same line positions.
TEST_F(Logo, ElModoDosEscribeCincoLineasEnSuFichero) {
    Campos vistos;
    EXPECT_TRUE(abre("Cajalogo.eti", 2, [&](frmLogoTicket& w) {
        vistos = campos(w);
        w.txtIniX->setText("1");
        w.txtAncho->setText("2");
        w.txtIniY->setText("3,25");
        w.txtAlto->setText("4");
    }));
    EXPECT_TRUE(vistos.conY);
    EXPECT_EQ(entorno::lee("Cajalogo.eti"), QByteArray("\r\n1\r\n2\r\n3.25\r\n4\r\n"));
    abre("Cajalogo.eti", 2, [&](frmLogoTicket& w) { vistos = campos(w); }, false);
    EXPECT_EQ(QStringList({vistos.x, vistos.ancho, vistos.y, vistos.alto}), QStringList({"1", "2", "3.25", "4"}));
}

TEST_F(Logo, UnNombreDeEtiquetaFueraDeLaCarpetaDeDatosNoSeEscribe) {
    // Climbing out, an absolute path, a subfolder, the parent folder itself and no name at all:
    // ficheroLogo answers each with an empty path, and accepting then gives one message and writes
    // nothing.
    for (const char* nombre : {"../fuera.eti", "/tmp/fuera.eti", "sub/logo.eti", "..", ""}) {
        SCOPED_TRACE(nombre);
        entorno::dialogos().reinicia();
        EXPECT_EQ(ficheroLogo(2, QString::fromUtf8(nombre)), QString());
        EXPECT_FALSE(abre(QString::fromUtf8(nombre), 2, [](frmLogoTicket& w) {
            w.txtAncho->setText("2");
            w.teclaAceptar();
            w.teclaCerrar();
        }, false));
        EXPECT_EQ(entorno::dialogos().de(ui::Clase::Mensaje).size(), 1u);
    }
    EXPECT_FALSE(QFile::exists(entorno::ruta("../fuera.eti")));
    // Another mode writes nothing.
    EXPECT_FALSE(abre("A", 3, [](frmLogoTicket&) {}));
    EXPECT_FALSE(QFile::exists(entorno::ruta("LogoTicketA.ini")));
}

TEST_F(Logo, ElSelectorCambiaLaRutaQuitarlaDejaLaLineaVaciaYCancelarNoTocaNada) {
    const QByteArray antes = "C:\\Logos\\logo.bmp\r\n0.5\r\n4\r\n1.5\r\n";
    entorno::escribe("LogoTicket.ini", antes);
    // A picture chosen, then Esc: the file as it was.
    EXPECT_FALSE(abre("", 1, [](frmLogoTicket& w) {
        // Answers the picture chooser that the click opens inside the dialog already running. A
        // text is the chosen path, false removes the picture, and an invalid QVariant leaves the
        // path as it was.
        entorno::dialogos().responde(QStringLiteral("/otra/foto.bmp"));
        w.Command1->click();
        EXPECT_EQ(w.lblRuta->text(), QStringLiteral("/otra/foto.bmp"));
    }, false));
    EXPECT_EQ(entorno::lee("LogoTicket.ini"), antes);
    // The chooser's Borrar, then F6: no picture.
    EXPECT_TRUE(abre("", 1, [](frmLogoTicket& w) {
        entorno::dialogos().responde(false);
        w.Command1->click();
    }));
    // Only the path line is emptied; the three measures stay, and the line itself remains so that
    // they keep their positions.
    EXPECT_EQ(entorno::lee("LogoTicket.ini"), QByteArray("\r\n0.5\r\n4\r\n1.5\r\n"));
    EXPECT_EQ(AjustesSerie::leeFicheros("").logo.ruta, QString());
    // The chooser's Salir keeps the path.
    entorno::escribe("LogoTicket.ini", antes);
    EXPECT_TRUE(abre("", 1, [](frmLogoTicket& w) {
        entorno::dialogos().responde(QVariant());
        w.Command1->click();
    }));
    EXPECT_EQ(entorno::lee("LogoTicket.ini"), antes);
}

TEST_F(Logo, UnFicheroQueNoSePuedeEscribirSeNombraYElDialogoSigueAbierto) {
    // A folder where the file should be: nobody can replace it by a file.
    ASSERT_TRUE(QDir(entorno::carpetaPrueba()).mkdir("LogoTicket.ini"));
    bool reintento = false;
    // Two attempts in one run: the script's own acceptance fails because of the folder, then the
    // script removes it and abre's closing acceptance succeeds.
    EXPECT_TRUE(abre("", 1, [&](frmLogoTicket& w) {
        w.txtAncho->setText("4");
        w.teclaAceptar();
        EXPECT_FALSE(w.respuesta().toBool());
        EXPECT_EQ(w.txtAncho->text(), QStringLiteral("4")) << "nothing typed is lost";
        reintento = QDir(entorno::carpetaPrueba()).rmdir("LogoTicket.ini");
    }));
    EXPECT_TRUE(reintento);
    const auto m = entorno::dialogos().de(ui::Clase::Mensaje);
    // One message only, from the first attempt; the second must save without complaint.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].texto.startsWith(QStringLiteral("No se ha podido guardar LogoTicket.ini: ")))
        << m[0].texto.toStdString();
    // The 4 typed before the failure is what gets saved, with the blank boxes written as 0.
    EXPECT_EQ(entorno::lee("LogoTicket.ini"), QByteArray("\r\n0\r\n4\r\n0\r\n"));
}

}  // namespace
