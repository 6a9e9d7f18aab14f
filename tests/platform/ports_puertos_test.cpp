// Ports: names through the ports file, only devices and FIFOs written,
// never created or truncated, a time limit, a pty set to 8N1.

#include "platform/ports/puertos.h"
#include "tests/common/entorno_prueba.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

using puertos::Entrada;

struct CasoNombre {
    const char* nombre;
    const char* ruta;  // "" unknown
    int velocidad;
};

TEST(Puertos, NombresPorElFicheroYPorDefecto) {
    entorno::escribe(QStringLiteral("Puertos.ini"),
                     "\"LPT1\",\"/dev/usb/lp7\"\r\n\"COM2\",\"/dev/ttyUSB0\",19200\r\n\"CAJON\",\"/tmp/cajon\"\r\n\r\n");
    const puertos::FicheroPuertos e = puertos::leeFichero(entorno::ruta(QStringLiteral("Puertos.ini")));
    ASSERT_EQ(e.entradas.size(), 3);
    const CasoNombre casos[] = {
        {"LPT1", "/dev/usb/lp7", 9600},  {"lpt1", "/dev/usb/lp7", 9600},  {"LPT2", "/dev/usb/lp1", 9600},
        {"LPT3", "/dev/usb/lp2", 9600},  {"ESDPRT001", "/dev/usb/lp0", 9600}, {"ESDPRT003", "/dev/usb/lp2", 9600},
        {"COM1", "/dev/ttyS0", 9600},    {"COM2", "/dev/ttyUSB0", 19200}, {"COM6", "/dev/ttyS5", 9600},
        {"cajon", "/tmp/cajon", 9600},   {"COM7", "", 0},                 {"LPT4", "", 0},
        {"Ventas.mdb", "", 0},           {"../Ventas.mdb", "", 0},         {"", "", 0},
    };
    for (const CasoNombre& c : casos) {
        QString motivo;
        const auto d = puertos::resuelve(QString::fromUtf8(c.nombre), e, &motivo);
        if (*c.ruta == 0) {
            EXPECT_FALSE(d) << c.nombre;
            EXPECT_EQ(motivo, QStringLiteral("Puerto desconocido: ") + QString::fromUtf8(c.nombre));
        } else {
            ASSERT_TRUE(d) << c.nombre;
            EXPECT_EQ(d->ruta, QString::fromUtf8(c.ruta)) << c.nombre;
            EXPECT_EQ(d->velocidad, c.velocidad) << c.nombre;
        }
    }
    const puertos::FicheroPuertos nada = puertos::leeFichero(entorno::ruta(QStringLiteral("NoHay.ini")));
    EXPECT_TRUE(nada.entradas.isEmpty());
    EXPECT_FALSE(nada.error);
}

struct CasoLineaPuertos {
    const char* nombre;
    QByteArray fichero;
    const char* puerto;  // the name asked
    const char* ruta;    // "" when it resolves to nothing
    int velocidad;
    const char* aviso;   // part of the message when it does not resolve
};

// A bad line says why, naming the file and its line, and resolves to no
// device (not to the fallback of its name); the other lines still count.
TEST(Puertos, LineasMalasDicenPorQue) {
    const CasoLineaPuertos casos[] = {
        {"velocidad desconocida", "\"COM2\",\"/dev/ttyUSB0\",14400\r\n", "COM2", "", 0,
         "Puertos.ini, línea 1 (Velocidad): «14400» no es uno de 1200, 2400"},
        {"velocidad que no es número", "\"COM2\",\"/dev/ttyUSB0\",rapida\r\n", "COM2", "", 0,
         "línea 1 (Velocidad): «rapida» no es un número"},
        {"datos de más", "\"COM2\",\"/dev/ttyUSB0\",9600,8\r\n", "com2", "", 0, "línea 1 (Velocidad): tiene más de 3"},
        {"dispositivo vacío", "\"COM2\",\"\"\r\n", "COM2", "", 0, "línea 1 (Dispositivo): está vacío"},
        {"sin dispositivo", "\r\n\"COM2\"\r\n", "COM2", "", 0, "línea 2 (Dispositivo): está vacío"},
        {"velocidad dada", "\"COM2\",\"/dev/ttyUSB0\",115200\r\n", "COM2", "/dev/ttyUSB0", 115200, ""},
        {"la primera línea del nombre vale", "\"COM2\",\"/dev/a\",1200\r\n\"COM2\",\"\"\r\n", "COM2", "/dev/a",
         1200, ""},
        {"las otras líneas cuentan", "\"COM2\",\"\"\r\n\r\n\"LPT1\",\"/dev/usb/lp5\"\r\n,\"/dev/b\"\r\n", "LPT1",
         "/dev/usb/lp5", 9600, ""},
    };
    for (const CasoLineaPuertos& c : casos) {
        entorno::escribe(QStringLiteral("Puertos.ini"), c.fichero);
        const QString ruta = entorno::ruta(QStringLiteral("Puertos.ini"));
        QString motivo;
        const auto d = puertos::resuelve(QString::fromUtf8(c.puerto), puertos::leeFichero(ruta), &motivo);
        if (*c.ruta) {
            ASSERT_TRUE(d) << c.nombre << ": " << motivo.toStdString();
            EXPECT_EQ(d->ruta, QString::fromUtf8(c.ruta)) << c.nombre;
            EXPECT_EQ(d->velocidad, c.velocidad) << c.nombre;
            continue;
        }
        EXPECT_FALSE(d) << c.nombre;
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.aviso))) << c.nombre << ": " << motivo.toStdString();
        // The print to that port fails with the same message.
        const puertos::Resultado r = puertos::envia(QString::fromUtf8(c.puerto), "X", ruta);
        EXPECT_FALSE(r.ok) << c.nombre;
        EXPECT_EQ(r.motivo, motivo) << c.nombre;
    }
    // A line without a name says so too, though no print can ask for it.
    entorno::escribe(QStringLiteral("Puertos.ini"), ",\"/dev/b\"\r\n");
    const puertos::FicheroPuertos f = puertos::leeFichero(entorno::ruta(QStringLiteral("Puertos.ini")));
    ASSERT_EQ(f.entradas.size(), 1);
    EXPECT_TRUE(f.entradas.front().aviso.contains(QStringLiteral("línea 1 (Nombre): está vacío")))
        << f.entradas.front().aviso.toStdString();
}

// A ports file that is a FIFO is not opened (it would block the till) and no
// name resolves, not even to its fallback; a name that is no port is told
// apart for the customer display, which then tries the printers.
TEST(Puertos, FicheroQueNoEsNormal) {
    const QString ruta = entorno::ruta(QStringLiteral("Puertos.ini"));
    QFile::remove(ruta);
    ASSERT_EQ(::mkfifo(ruta.toLocal8Bit().constData(), 0600), 0);
    QString motivo;
    EXPECT_FALSE(puertos::resuelve(QStringLiteral("LPT1"), puertos::leeFichero(ruta), &motivo));
    EXPECT_TRUE(motivo.contains(QStringLiteral("Puertos.ini: no es un fichero normal, es una tubería FIFO")))
        << motivo.toStdString();
    const auto r = puertos::enviaSiEsPuerto(QStringLiteral("EPSON TM-T20"), "X", ruta);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok);
    QFile::remove(ruta);
    EXPECT_FALSE(puertos::enviaSiEsPuerto(QStringLiteral("EPSON TM-T20"), "X", ruta));
    EXPECT_TRUE(puertos::enviaSiEsPuerto(QStringLiteral("COM9x"), "X", ruta) == std::nullopt);
}

QString fifo(const char* nombre) {
    const QString r = entorno::ruta(QString::fromUtf8(nombre));
    EXPECT_EQ(::mkfifo(r.toLocal8Bit().constData(), 0600), 0);
    return r;
}

QByteArray leeTodo(int fd) {
    QByteArray r;
    char b[4096];
    ssize_t n;
    while ((n = ::read(fd, b, sizeof b)) > 0)
        r.append(b, n);
    return r;
}

TEST(Puertos, UnFifoConLectorRecibeLosBytesExactos) {
    const QString r = fifo("lp0");
    const int lector = ::open(r.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lector, 0);
    const QByteArray bytes("\x1b\x70\x00\x19\xfa\r\n", 7);
    const puertos::Resultado res = puertos::escribe({"LPT1", r, 9600}, bytes);
    EXPECT_TRUE(res) << res.motivo.toStdString();
    EXPECT_EQ(leeTodo(lector), bytes);
    ::close(lector);
}

TEST(Puertos, RechazaLoQueNoEsUnPuertoYNoLoToca) {
    entorno::escribe(QStringLiteral("Ventas.mdb"), "datos");
    const QString fichero = entorno::ruta(QStringLiteral("Ventas.mdb"));
    entorno::escribe(QStringLiteral("Puertos.ini"), ("\"LPT1\",\"" + fichero + "\"\r\n").toUtf8());
    const puertos::Resultado res =
        puertos::envia(QStringLiteral("LPT1"), "XYZ", entorno::ruta(QStringLiteral("Puertos.ini")));
    EXPECT_FALSE(res);
    EXPECT_EQ(res.motivo, QStringLiteral("LPT1 (%1): no es un puerto ni un dispositivo").arg(fichero));
    EXPECT_EQ(entorno::lee(QStringLiteral("Ventas.mdb")), QByteArray("datos"));

    // A device that is not there is never created.
    const QString falta = entorno::ruta(QStringLiteral("lp9"));
    const puertos::Resultado r2 = puertos::escribe({"LPT2", falta, 9600}, "X");
    EXPECT_FALSE(r2);
    EXPECT_EQ(r2.motivo, QStringLiteral("LPT2 (%1): el dispositivo no existe").arg(falta));
    EXPECT_FALSE(QFile::exists(falta));
}

TEST(Puertos, UnFifoSinLectorFallaEnseguidaYDiceElPuerto) {
    const QString r = fifo("lp1");
    const puertos::Resultado res = puertos::escribe({"LPT2", r, 9600}, "hola");
    EXPECT_FALSE(res);
    EXPECT_EQ(res.motivo, QStringLiteral("LPT2 (%1): no hay nadie conectado al otro lado").arg(r));
}

TEST(Puertos, OtrosDispositivosDeCaracteresNoSonImpresoras) {
    for (const char* ruta : {"/dev/null", "/dev/zero", "/dev/full"}) {
        const puertos::Resultado res = puertos::escribe({"LPT1", QString::fromLatin1(ruta), 9600}, "ticket");
        EXPECT_FALSE(res) << ruta;
        EXPECT_EQ(res.motivo, QStringLiteral("LPT1 (%1): no es una impresora ni una línea serie").arg(ruta));
    }
}

// The terminals every Linux has that print nowhere: the pty master (each
// open makes a new pty nobody reads), the virtual consoles (major 4 below
// minor 64, where the serial lines begin), the console and the controlling
// terminal. Each is refused before anything opens it (so nothing here ever
// writes to a console); the slave side of a pty, a serial line and a FIFO
// are ports. A node this machine lacks is skipped.
TEST(Puertos, NiElMaestroDeUnPtyNiLasConsolasSonImpresoras) {
    int maestro = -1, esclavo = -1;
    char nombre[256];
    ASSERT_EQ(::openpty(&maestro, &esclavo, nombre, nullptr, nullptr), 0);
    const QString tubo = fifo("lp0");
    const struct {
        QString ruta;
        bool puerto;
    } casos[] = {
        {QStringLiteral("/dev/ptmx"), false},    {QStringLiteral("/dev/pts/ptmx"), false},
        {QStringLiteral("/dev/tty0"), false},    {QStringLiteral("/dev/tty1"), false},
        {QStringLiteral("/dev/tty63"), false},   {QStringLiteral("/dev/console"), false},
        {QStringLiteral("/dev/tty"), false},     {QStringLiteral("/dev/ttyS0"), true},
        {QString::fromLocal8Bit(nombre), true}, {tubo, true},
    };
    int vistos = 0;
    for (const auto& c : casos) {
        struct stat st{};
        if (::lstat(QFile::encodeName(c.ruta).constData(), &st) != 0)
            continue;  // not on this machine
        ++vistos;
        const std::optional<QString> motivo = puertos::noEsPuerto(c.ruta);
        if (c.puerto) {
            EXPECT_FALSE(motivo) << c.ruta.toStdString() << ": " << motivo.value_or(QString()).toStdString();
            continue;
        }
        // Asserted: escribe() below is tried only on what is refused already.
        ASSERT_TRUE(motivo) << c.ruta.toStdString();
        EXPECT_EQ(*motivo, QStringLiteral("no es una impresora ni una línea serie")) << c.ruta.toStdString();
        const puertos::Resultado r = puertos::escribe({"LPT1", c.ruta, 9600}, "ticket");
        EXPECT_FALSE(r) << c.ruta.toStdString();
        EXPECT_EQ(r.motivo, QStringLiteral("LPT1 (%1): no es una impresora ni una línea serie").arg(c.ruta));
    }
    EXPECT_GE(vistos, 4);  // /dev/ptmx, /dev/tty, the pty slave and the FIFO are everywhere
    // The slave side of a pty is written, and its master reads the ticket.
    const puertos::Resultado r = puertos::escribe({"COM1", QString::fromLocal8Bit(nombre), 9600}, "ticket");
    EXPECT_TRUE(r) << r.motivo.toStdString();
    ::fcntl(maestro, F_SETFL, O_NONBLOCK);
    EXPECT_EQ(leeTodo(maestro), QByteArray("ticket"));
    ::close(esclavo);
    ::close(maestro);
}

// The reader of the printer's FIFO goes away in the middle of each ticket
// (it reads about a tenth of it): every write fails with its reason and the
// program goes on. Run in a child process, whose SIGPIPE is as a program's
// at start; a write met by the reader's going away between the wait and the
// write is what ended the program, so the ticket is sent many times.
TEST(PuertosDeathTest, UnLectorQueSeVaAMitadDelTicketNoTerminaElPrograma) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto tickets = [] {
        std::signal(SIGPIPE, SIG_DFL);
        puertos::ignoraTuberiaRota();
        // The child runs outside the harness's folder of each test.
        QByteArray carpeta = QDir::temp().filePath(QStringLiteral("puertos-XXXXXX")).toLocal8Bit();
        if (!::mkdtemp(carpeta.data()))
            std::_Exit(2);
        const QString r = QString::fromLocal8Bit(carpeta) + QStringLiteral("/lp3");
        if (::mkfifo(r.toLocal8Bit().constData(), 0600) != 0)
            std::_Exit(2);
        const auto sale = [&](int codigo) {
            ::unlink(r.toLocal8Bit().constData());
            ::rmdir(carpeta.constData());
            std::_Exit(codigo);
        };
        const QByteArray ticket(1 << 20, 'x');
        const QString esperado = QStringLiteral("LPT1 (%1): se cerró mientras se escribía").arg(r);
        for (int i = 0; i < 40; ++i) {
            const int lector = ::open(r.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
            std::thread lee([lector, &ticket] {
                char b[4096];
                for (qsizetype leido = 0; leido < ticket.size() / 10;) {
                    pollfd p{lector, POLLIN, 0};
                    (void)::poll(&p, 1, 1000);
                    const ssize_t n = ::read(lector, b, sizeof b);
                    if (n > 0)
                        leido += n;
                }
                ::close(lector);
            });
            const puertos::Resultado res = puertos::escribe({"LPT1", r, 9600}, ticket);
            lee.join();
            if (res || res.motivo != esperado) {
                std::fprintf(stderr, "ticket %d: %s\n", i, qPrintable(res.motivo));
                sale(1);
            }
        }
        sale(0);
    };
    EXPECT_EXIT(tickets(), ::testing::ExitedWithCode(0), "");
}

TEST(Puertos, UnLectorQueNoLeeAgotaElPlazo) {
    const QString r = fifo("lp2");
    const int lector = ::open(r.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lector, 0);
    const QByteArray mucho(1 << 20, 'x');  // more than the pipe holds
    const puertos::Resultado res = puertos::escribe({"COM1", r, 9600}, mucho, 200);
    EXPECT_FALSE(res);
    EXPECT_EQ(res.motivo, QStringLiteral("COM1 (%1): no admitió los datos en 0.2 s").arg(r));
    ::close(lector);
}

TEST(Puertos, UnTerminalQuedaEn8N1YRecibeLosBytes) {
    int maestro = -1, esclavo = -1;
    char nombre[256];
    ASSERT_EQ(::openpty(&maestro, &esclavo, nombre, nullptr, nullptr), 0);
    const QByteArray bytes("\x1b\x70\x01\x19\xfa\r\n", 7);
    const puertos::Resultado res = puertos::escribe({"COM2", QString::fromLocal8Bit(nombre), 4800}, bytes);
    EXPECT_TRUE(res) << res.motivo.toStdString();
    termios t{};
    ASSERT_EQ(::tcgetattr(esclavo, &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), speed_t(B4800));
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB), tcflag_t(0));
    EXPECT_EQ(t.c_oflag & OPOST, tcflag_t(0));  // raw: CR LF pass unchanged
    ::fcntl(maestro, F_SETFL, O_NONBLOCK);
    EXPECT_EQ(leeTodo(maestro), bytes);
    ::close(esclavo);
    ::close(maestro);
}

TEST(Puertos, LaColaDeGrabacionGuardaLosTrabajos) {
    puertos::ColaGrabacion cola;
    puertos::Cola* antes = puertos::instalaCola(&cola);
    EXPECT_TRUE(puertos::cola().envia(QStringLiteral("TM-T20"), "\x1b\x70", QStringLiteral("Cajón")));
    cola.falla = true;
    EXPECT_FALSE(puertos::cola().envia(QStringLiteral("TM-T20"), "x", QString()));
    puertos::instalaCola(antes);
    ASSERT_EQ(cola.trabajos.size(), 1);
    EXPECT_EQ(cola.trabajos.first().impresora, QStringLiteral("TM-T20"));
    EXPECT_EQ(cola.trabajos.first().bytes, QByteArray("\x1b\x70"));
}

}  // namespace
