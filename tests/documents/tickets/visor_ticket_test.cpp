// The customer display: the line sent to a display on a pty (width,
// alignment, CR LF around it), no display, a display on a printer's queue,
// and the display width stored for a series.

#include "documents/tickets/visor_ticket.h"
#include "tests/documents/tickets_prueba.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

using namespace tickets;

// A pty standing in for the display: the ports file maps COM1 to its
// slave; what reaches it is read on the master.
class Pty {
public:
    // On failure it returns early with m_abierto still -1, which listo() reports and SetUp asserts
    // on. The slave must be granted and unlocked before it can be opened, hence the order.
    Pty() {
        m_maestro = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_maestro < 0 || ::grantpt(m_maestro) != 0 || ::unlockpt(m_maestro) != 0)
            return;
        m_esclavo = QString::fromLocal8Bit(::ptsname(m_maestro));
        // Kept open so that the line never hangs up between writes.
        m_abierto = ::open(m_esclavo.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        ::fcntl(m_maestro, F_SETFL, O_NONBLOCK);
    }
    ~Pty() {
        if (m_abierto >= 0)
            ::close(m_abierto);
        if (m_maestro >= 0)
            ::close(m_maestro);
    }
    bool listo() const { return m_abierto >= 0; }
    const QString& esclavo() const { return m_esclavo; }
    // Reads until the line has been quiet for a while. The master is non-blocking, so an empty
    // read returns at once and costs a 5 ms sleep. With nothing sent it gives up after 20 tries,
    // about 100 ms, and data restarts the count, so a line arriving in pieces is still joined.
    QByteArray recibido() const {
        QByteArray r;
        char b[512];
        for (int intentos = 0; intentos < 20; ++intentos) {
            const ssize_t n = ::read(m_maestro, b, sizeof b);
            if (n > 0) {
                r.append(b, n);
                intentos = 0;
            } else {
                ::usleep(5000);
            }
        }
        return r;
    }

private:
    int m_maestro = -1;
    int m_abierto = -1;
    QString m_esclavo;
};

class Visor : public prueba::Tickets {
protected:
    void SetUp() override {
        prueba::Tickets::SetUp();
        ASSERT_TRUE(pty.listo());
        // Written after the base SetUp, which prepares the data folder the file goes into.
        entorno::escribe("Puertos.ini", "\"COM1\",\"" + pty.esclavo().toUtf8() + "\",9600\r\n");
        ajustes("", lineasConImpresora({}));
    }
    // Built with the fixture, before SetUp runs, so each test has its own pty and no bytes pass
    // from one to the next.
    Pty pty;
};

TEST_F(Visor, UnaLineaAjustadaAlAnchoEntreCrLf) {
    struct Caso {
        const char* texto;
        int derecha;
        QByteArray linea;
    };
    codigos("", kInicioEstandar, kSinCorte, "COM1 (Serie 1)^20");
    // Width 20: HOLA gets 16 blanks after it or, with derecha 1, before it; 25 characters keep
    // their first 20. É goes out as the single byte C9, so CAFÉ also takes 16 blanks.
    for (const Caso& c : {Caso{"HOLA", 0, "HOLA                "}, Caso{"HOLA", 1, "                HOLA"},
                          Caso{"1234567890123456789012345", 0, "12345678901234567890"},
                          Caso{"12345678901234567890", 1, "12345678901234567890"},
                          Caso{"CAFÉ", 0, "CAF\xC9                "}}) {
        SCOPED_TRACE(c.texto);
        QString texto = QString::fromUtf8(c.texto);
        ASSERT_TRUE(Imprime_Visor(texto, c.derecha));
        EXPECT_EQ(pty.recibido(), "\r\n" + c.linea + "\r\n");
        // Imprime_Visor changes its argument to the fitted text. The size counts characters, so it
        // is 20 for CAFÉ too.
        EXPECT_EQ(texto.size(), 20) << "the text as sent";
    }
}

TEST_F(Visor, SinVisorNoSeAbreNada) {
    for (const char* visor : {"Sin Visor", "Sin Visor^20", ""}) {
        SCOPED_TRACE(visor);
        codigos("", kInicioEstandar, kSinCorte, QString::fromUtf8(visor));
        QString texto = QStringLiteral("HOLA");
        // Having no display counts as success, and the text comes back without padding, even where
        // a width follows the name.
        EXPECT_TRUE(Imprime_Visor(texto, 0));
        EXPECT_EQ(texto, QStringLiteral("HOLA"));
        EXPECT_EQ(pty.recibido(), QByteArray());
    }
}

TEST_F(Visor, UnVisorEnUnaImpresoraVaASuCola) {
    // The name before the parenthesis is looked up among the installed printers, so it has to be
    // registered first.
    impresora().grabacion().fijaImpresoras({"TM-T88"});
    codigos("", kInicioEstandar, kSinCorte, "TM-T88 (Epson)^8");
    QString texto = QStringLiteral("TOTAL");
    ASSERT_TRUE(Imprime_Visor(texto, 1));
    ASSERT_EQ(cola.trabajos.size(), 1);
    EXPECT_EQ(cola.trabajos[0].impresora, QStringLiteral("TM-T88"));
    // Width 8 less the 5 letters of TOTAL leaves 3 blanks on the left.
    EXPECT_EQ(cola.trabajos[0].bytes, QByteArray("\r\n   TOTAL\r\n"));
    // A name that is neither a port nor a printer says so.
    codigos("", kInicioEstandar, kSinCorte, "NADA (x)^8");
    const puertos::Resultado r = Imprime_Visor(texto, 1);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.motivo.contains(QStringLiteral("NADA")));
}

TEST_F(Visor, LosCaracteresDelVisorDeUnaSerie) {
    struct Caso {
        const char* visor;
        int ancho;
    };
    // The width is what follows the caret. Without a caret it is 20, but a caret with nothing
    // after it gives 0, and 32.6 is rounded to 33.
    for (const Caso& c : {Caso{"COM2 (Serie 2)^40", 40}, Caso{"Sin Visor", 20}, Caso{"COM1 (Serie 1)", 20},
                          Caso{"COM1 (Serie 1)^", 0}, Caso{"COM1 (Serie 1)^32.6", 33}}) {
        SCOPED_TRACE(c.visor);
        codigos("B", kInicioEstandar, kSinCorte, QString::fromUtf8(c.visor));
        ajustes("B", lineasConImpresora({}));
        EXPECT_EQ(AjustesSerie::leeFicheros("B").caracteresVisor(), c.ancho);
    }
    EXPECT_EQ(AjustesSerie::leeFicheros("Z").caracteresVisor(), 20) << "no file";
    // Asking for the width of a series without files must not create its settings file.
    EXPECT_FALSE(QFile::exists(entorno::ruta("ConfImpTicketZ.ini"))) << "nothing made";
}

}  // namespace
