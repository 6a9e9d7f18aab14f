#include "tests/core/datos_prueba.h"

#include "platform/files/declaracion_ajustes.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using prueba::CarpetaDatos;

class Rutas : public CarpetaDatos {};

void escribeRutas(const QString& nombre, const QByteArray& datos) {
    QFile f(prueba::ruta(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

TEST_F(Rutas, RutaFichero_CasosDeLaCarpetaDeDatos) {
    struct Caso {
        const char* carpeta;   // the data folder as the run holds it
        const char* nombre;
        const char* ruta;
        const char* queda;     // the caller's variable afterwards
    };
    const Caso casos[] = {
        {"/prog/", "Ventas.mdb", "/prog/Ventas.mdb", "Ventas.mdb"},
        {"/", "Ventas.mdb", "/Ventas.mdb", "Ventas.mdb"},                         // program at the root
        {"/prog/", "\\Fondo.ini", "/prog/Fondo.ini", "Fondo.ini"},                // one "\" goes
        {"/prog/", "\\\\Fondo.ini", "/prog//Fondo.ini", "\\Fondo.ini"},           // only one
        {"/srv/Datos", "a.ini", "/srv/Datos/a.ini", "a.ini"},                      // server folder without "/"
        {"/srv/Datos/", "a.ini", "/srv/Datos/a.ini", "a.ini"},
        {"E:\\Datos", "a.ini", "/Datos/a.ini", "a.ini"},                           // stored Windows folder
        {"/prog/", "C:\\Otro\\a.ini", "/Otro/a.ini", "C:\\Otro\\a.ini"},          // already full
        {"/prog/", "/otro/a.ini", "/otro/a.ini", "/otro/a.ini"},
        {"/prog/", "C:a.ini", "/prog/C:a.ini", "C:a.ini"},                         // no ":\": joined
        {"/prog/", "\\\\srv\\dat\\a.ini", "/prog//srv/dat/a.ini", "\\srv\\dat\\a.ini"},
        {"/prog/", "", "/prog/", ""},
        {"/prog/", "Listados\\SelImpArts.Ini", "/prog/Listados/SelImpArts.Ini", "Listados\\SelImpArts.Ini"},
    };
    for (const Caso& c : casos) {
        confGralEstado().RutaDef = QString::fromUtf8(c.carpeta);
        QString nombre = QString::fromUtf8(c.nombre);
        EXPECT_EQ(Basico::Ruta_Fichero(nombre), QString::fromUtf8(c.ruta)) << c.carpeta << " + " << c.nombre;
        EXPECT_EQ(nombre, QString::fromUtf8(c.queda)) << c.nombre;
    }
}

TEST_F(Rutas, PrimeraResolucion_FijaLaCarpetaDelProgramaYLaHaceActual) {
    const QString programa = prueba::ruta(QStringLiteral("Prog"));
    ASSERT_TRUE(QDir().mkpath(programa));
    confGralEstado().fijaCarpetaPrograma(programa);

    EXPECT_EQ(Basico::Ruta_Fichero(QStringLiteral("Ventas.mdb")), programa + QStringLiteral("/Ventas.mdb"));
    EXPECT_EQ(confGralEstado().RutaDef, programa + u'/');
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(programa).canonicalPath());

    // Later calls are string work only: the current folder stays where it is.
    QDir::setCurrent(entorno::carpetaPrueba());
    Basico::Ruta_Fichero(QStringLiteral("Fondo.ini"));
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(entorno::carpetaPrueba()).canonicalPath());

    // An empty choice in the configuration goes back to the program folder.
    confGralEstado().RutaDef = QStringLiteral("/srv/datos/");
    EXPECT_EQ(Basico::Ruta_Fichero(QStringLiteral("a.ini")), QStringLiteral("/srv/datos/a.ini"));
    confGralEstado().RutaDef.clear();
    EXPECT_EQ(Basico::Ruta_Fichero(QStringLiteral("a.ini")), programa + QStringLiteral("/a.ini"));
}

TEST_F(Rutas, ProgramaEnLaRaiz_UnaSolaBarra) {
    confGralEstado().fijaCarpetaPrograma(QStringLiteral("/"));
    EXPECT_EQ(confGralEstado().Ruta_Servidor(), QStringLiteral("/"));
    EXPECT_EQ(Basico::Ruta_Fichero(QStringLiteral("Ventas.mdb")), QStringLiteral("/Ventas.mdb"));
    QDir::setCurrent(entorno::carpetaPrueba());
}

TEST_F(Rutas, RutaFicheroLocal_PuertosYRutasCompletasPasanTalCual) {
    confGralEstado().RutaDef = QStringLiteral("/prog/");
    struct Caso {
        const char* nombre;
        const char* ruta;
    };
    const Caso casos[] = {
        {"lpt2", "lpt2"},          {"COM6", "COM6"},           {"COM1", "COM1"},
        {"COM7", "/prog/COM7"},    {"LPT4", "/prog/LPT4"},     {"LPT1:", "LPT1:"},
        {" COM1", "/prog/ COM1"},  {"Ticket.ini", "/prog/Ticket.ini"},
        {"\\Ticket.ini", "/prog/Ticket.ini"}, {"/dev/usb/lp0", "/dev/usb/lp0"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Basico::Ruta_Fichero_Local(QString::fromUtf8(c.nombre)), QString::fromUtf8(c.ruta)) << c.nombre;

    // With local opening on, every name stays bare.
    escribeRutas(QStringLiteral("Abre_En_Local.ini"), "1\r\n");
    Basico::leeAbreEnLocal();
    EXPECT_EQ(Basico::Ruta_Fichero_Local(QStringLiteral("Ticket.ini")), QStringLiteral("Ticket.ini"));
}

// A full path stored by the old program is translated by both resolvers
// alike, with or without local opening: never handed on as "C:\...".
TEST_F(Rutas, RutaFicheroLocal_TraduceLasRutasCompletasComoRutaFichero) {
    confGralEstado().RutaDef = QStringLiteral("/prog/");
    struct Caso {
        const char* nombre;
        const char* ruta;
    };
    const Caso casos[] = {
        {"C:\\Tpv\\Ticket.ini", "/Tpv/Ticket.ini"},
        {"d:\\Datos\\Tickets\\Visor.ini", "/Datos/Tickets/Visor.ini"},
        {"E:\\", "/"},
        {"/srv/tpv/Ticket.ini", "/srv/tpv/Ticket.ini"},
    };
    for (bool local : {false, true}) {
        if (local) {
            escribeRutas(QStringLiteral("Abre_En_Local.ini"), "1\r\n");
            Basico::leeAbreEnLocal();
        }
        for (const Caso& c : casos) {
            const QString nombre = QString::fromUtf8(c.nombre);
            EXPECT_EQ(Basico::Ruta_Fichero_Local(nombre), QString::fromUtf8(c.ruta)) << c.nombre << " " << local;
            EXPECT_EQ(Basico::Ruta_Fichero_Local(nombre), Basico::Ruta_Fichero(nombre)) << c.nombre;
        }
        // A device name with ":" and a drive-relative name stay as they are.
        EXPECT_EQ(Basico::Ruta_Fichero_Local(QStringLiteral("LPT1:")), QStringLiteral("LPT1:"));
        EXPECT_EQ(Basico::Ruta_Fichero_Local(QStringLiteral("C:a.ini")), QStringLiteral("C:a.ini"));
    }
}

TEST_F(Rutas, AbreEnLocal_SoloUnUnoEnLaPrimeraLinea) {
    struct Caso {
        const char* fichero;  // nullptr: no file
        const char* contenido;
        bool local;
    };
    const Caso casos[] = {
        {"Abre_En_Local.ini", " 1 \r\n", true},
        {"Abre_En_Local.ini", "1.0\r\n", true},
        {"Abre_En_Local.ini", "1\r\n0\r\n", true},
        {"abre_en_local.INI", "1", true},  // the name is matched without regard to case
        {"Abre_En_Local.ini", "2\r\n", false},
        {"Abre_En_Local.ini", "", false},
        {"Abre_En_Local.ini", "uno\r\n", false},
        {"Abre_En_Local.ini", "\r\n1\r\n", false},
        {nullptr, "", false},
    };
    for (const Caso& c : casos) {
        for (const QString& f : QDir::current().entryList({QStringLiteral("*.ini")}, QDir::Files))
            QFile::remove(f);
        if (c.fichero)
            escribeRutas(QString::fromUtf8(c.fichero), c.contenido);
        EXPECT_EQ(Basico::leeAbreEnLocal(), c.local) << (c.fichero ? c.contenido : "no file");
        EXPECT_EQ(Basico::Abre_En_Local(), c.local) << (c.fichero ? c.contenido : "no file");
    }
}

// The answer is read once, not at every path: a FIFO in the file's place
// (here with a writer holding it open and a "1" waiting in it) is neither
// opened nor drained, is said by its name, and is not written over.
TEST_F(Rutas, AbreEnLocal_UnaFifoEnSuLugarNiBloqueaNiSeLeeNiSeReemplaza) {
    confGralEstado().RutaDef = QStringLiteral("/prog/");
    const QByteArray fifo = QFile::encodeName(prueba::ruta(QStringLiteral("Abre_En_Local.ini")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const int extremo = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(extremo, 0);
    ASSERT_EQ(::write(extremo, "1\n", 2), 2);

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Basico::Ruta_Fichero_Local(QStringLiteral("Ticket.ini")), QStringLiteral("/prog/Ticket.ini"));
    QString aviso;
    EXPECT_FALSE(Basico::leeAbreEnLocal(&aviso));
    EXPECT_EQ(aviso, QStringLiteral("No se puede leer Abre_En_Local.ini: no es un fichero normal, es una tubería FIFO."));
    EXPECT_EQ(Basico::Graba_Abre_En_Local(true),
              QStringLiteral("No se guarda Abre_En_Local.ini: no es un fichero normal, es una tubería FIFO."));
    EXPECT_FALSE(Basico::Abre_En_Local());
    EXPECT_EQ(Basico::Ruta_Fichero_Local(QStringLiteral("Ticket.ini")), QStringLiteral("/prog/Ticket.ini"));

    EXPECT_TRUE(ficheros::noEsFicheroNormal(QString::fromLocal8Bit(fifo)).has_value());
    char leido[4] = {};
    EXPECT_EQ(::read(extremo, leido, sizeof leido), 2);  // what was put in is all still there
    EXPECT_EQ(QByteArray(leido, 2), QByteArray("1\n"));
    ::close(extremo);
}

// The dialog's answer is written as the one line and holds from then on;
// a file written behind the program's back counts at the next read.
TEST_F(Rutas, AbreEnLocal_LoQueSeGrabaValeDesdeYa) {
    confGralEstado().RutaDef = QStringLiteral("/prog/");
    for (const bool soloEste : {true, false, true}) {
        EXPECT_EQ(Basico::Graba_Abre_En_Local(soloEste), std::nullopt);
        EXPECT_EQ(entorno::lee(QStringLiteral("Abre_En_Local.ini")),
                  QByteArray(soloEste ? "1\r\n" : "0\r\n"));
        EXPECT_EQ(Basico::Abre_En_Local(), soloEste);
    }
    escribeRutas(QStringLiteral("Abre_En_Local.ini"), "0\r\n");
    EXPECT_EQ(Basico::Ruta_Fichero_Local(QStringLiteral("Ticket.ini")), QStringLiteral("Ticket.ini"));
    EXPECT_FALSE(Basico::leeAbreEnLocal());
    EXPECT_EQ(Basico::Ruta_Fichero_Local(QStringLiteral("Ticket.ini")), QStringLiteral("/prog/Ticket.ini"));
}

TEST_F(Rutas, FicherosDeDatos_SeEncuentranSinDistinguirMayusculas) {
    escribeRutas(QStringLiteral("Ventas.mdb"), "x");
    EXPECT_TRUE(Basico::existeEnDatos(QStringLiteral("ventas.mdb")));
    EXPECT_EQ(Basico::rutaExistente(QStringLiteral("VENTAS.MDB")), prueba::ruta(QStringLiteral("Ventas.mdb")));
    EXPECT_FALSE(Basico::existeEnDatos(QStringLiteral("Compras.mdb")));
}

}  // namespace
