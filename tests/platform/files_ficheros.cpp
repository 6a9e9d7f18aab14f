// Case-insensitive names, atomic replacement and text decoding.

#include "platform/files/ficheros.h"

#include "tests/common/entorno_prueba.h"
#include "tests/common/modos_prueba.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <time.h>
#include <sys/resource.h>

using namespace ficheros;

namespace {

void escribeCrudoFilesFicheros(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

QByteArray leeCrudoFilesFicheros(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList contenidoFilesFicheros(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(FilesNombres, FindsAFileThatDiffersInCase) {
    const QString c = entorno::carpetaPrueba();
    escribeCrudoFilesFicheros(c + "/Ventas.mdb", "x");
    QDir(c).mkdir("Datos");
    escribeCrudoFilesFicheros(c + "/Datos/Conf_Gral.ini", "y");

    EXPECT_EQ(buscaNombre(c + "/ventas.mdb"), c + "/Ventas.mdb");
    EXPECT_EQ(buscaNombre(c + "/VENTAS.MDB"), c + "/Ventas.mdb");
    EXPECT_EQ(buscaNombre(c + "/datos/conf_gral.INI"), c + "/Datos/Conf_Gral.ini");
    EXPECT_EQ(buscaNombre("ventas.mdb"), "Ventas.mdb");  // relative to the current folder
    // A new name in a folder that differs in case goes into that folder.
    EXPECT_EQ(buscaNombre(c + "/datos/Nuevo.ini"), c + "/Datos/Nuevo.ini");
    EXPECT_EQ(buscaNombre(c + "/nada/a.ini"), c + "/nada/a.ini");

    EXPECT_TRUE(existe(c + "/ventas.mdb"));
    EXPECT_FALSE(existe(c + "/compras.mdb"));
    EXPECT_FALSE(existe(c + "/datos"));
    EXPECT_TRUE(existeCarpeta(c + "/DATOS"));
    EXPECT_FALSE(existe(""));
}

TEST(FilesNombres, AccentedNamesMatchIgnoringCase) {
    const QString c = entorno::carpetaPrueba();
    escribeCrudoFilesFicheros(c + QString::fromUtf8("/Año_Peña.ini"), "x");
    EXPECT_EQ(buscaNombre(c + QString::fromUtf8("/AÑO_PEÑA.INI")), c + QString::fromUtf8("/Año_Peña.ini"));
}

TEST(FilesNombres, ExactNameWinsOverOthers) {
    const QString c = entorno::carpetaPrueba();
    escribeCrudoFilesFicheros(c + "/a.ini", "1");
    escribeCrudoFilesFicheros(c + "/A.ini", "2");
    EXPECT_EQ(buscaNombre(c + "/A.ini"), c + "/A.ini");
    EXPECT_EQ(leeBytes(c + "/a.INI"), "2");  // first in name order: "A.ini"
}

// Nothing is kept of a folder: another process's new file is found and its
// removed one missed at the very next lookup, and the files a database
// transaction makes beside its file change nothing of what is found.
TEST(FilesNombres, LookupsFollowOtherProcesses) {
    const QString c = entorno::carpetaPrueba();
    escribeCrudoFilesFicheros(c + "/Ventas.mdb", "x");
    EXPECT_EQ(buscaNombre(c + "/money.jpg"), c + "/money.jpg");

    auto otro = [](const QStringList& orden) { return QProcess::execute(orden.first(), orden.mid(1)) == 0; };
    ASSERT_TRUE(otro({"touch", c + "/Money.JPG"}));
    EXPECT_EQ(buscaNombre(c + "/money.jpg"), c + "/Money.JPG");
    EXPECT_TRUE(existe(c + "/MONEY.jpg"));

    escribeCrudoFilesFicheros(c + "/Ventas.mdb-journal", "j");
    EXPECT_EQ(buscaNombre(c + "/money.jpg"), c + "/Money.JPG");
    EXPECT_EQ(buscaNombre(c + "/VENTAS.MDB"), c + "/Ventas.mdb");
    ASSERT_TRUE(QFile::remove(c + "/Ventas.mdb-journal"));

    ASSERT_TRUE(otro({"rm", c + "/Money.JPG"}));
    EXPECT_EQ(buscaNombre(c + "/money.jpg"), c + "/money.jpg");
    EXPECT_FALSE(existe(c + "/money.jpg"));
    ASSERT_TRUE(otro({"touch", c + "/2026.MDB"}));
    EXPECT_EQ(nombresEn(c), QStringList({"2026.MDB", "Ventas.mdb"}));
    EXPECT_TRUE(nombresEn(c + "/nada").isEmpty());
    EXPECT_TRUE(nombresEn(c + "/Ventas.mdb").isEmpty()) << "a file is no folder";
}

// A name that exists as written costs a stat and no listing; one missing
// as written is looked for in its folder once while the folder's
// modification time is the one it was looked for at, and again when the
// folder had changed in the clock tick of that look itself.
TEST(FilesNombres, AFolderIsListedAgainWhenItsTimeChanges) {
    const QString c = entorno::carpetaPrueba();
    QDir(c).mkdir("Datos");
    const QString datos = c + "/Datos";
    escribeCrudoFilesFicheros(datos + "/Ventas.mdb", "x");
    // The folder's time an hour ago, or now and beyond.
    auto fechaCarpeta = [&datos](qint64 segundos) {
        timespec t[2]{};
        ::clock_gettime(CLOCK_REALTIME, &t[0]);
        t[0].tv_sec += segundos;
        t[1] = t[0];
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(datos).constData(), t, 0), 0);
    };
    auto otro = [](const QStringList& orden) { return QProcess::execute(orden.first(), orden.mid(1)) == 0; };
    struct Caso {
        std::function<void()> antes;
        const char* ruta;
        const char* hallada;
        quint64 listados;
    };
    const Caso casos[] = {
        {[&] { fechaCarpeta(-3600); }, "/Datos/Ventas.mdb", "/Datos/Ventas.mdb", 0},
        {nullptr, "/Datos/ventas.MDB", "/Datos/Ventas.mdb", 1},
        {nullptr, "/Datos/money.jpg", "/Datos/money.jpg", 1},
        {nullptr, "/Datos/MONEY.jpg", "/Datos/MONEY.jpg", 0},  // a name already looked for
        {nullptr, "/datos/ventas.mdb", "/Datos/Ventas.mdb", 1},  // the parent folder is listed
        {[&] { ASSERT_TRUE(otro({"touch", datos + "/Money.JPG"})); }, "/Datos/money.jpg", "/Datos/Money.JPG", 1},
        {[&] { fechaCarpeta(3600); }, "/Datos/money.jpg", "/Datos/Money.JPG", 1},
        {nullptr, "/Datos/money.jpg", "/Datos/Money.JPG", 1},  // not before the listing: listed again
        {[&] { fechaCarpeta(-3600); }, "/Datos/money.jpg", "/Datos/Money.JPG", 1},
        {[&] { ASSERT_TRUE(otro({"rm", datos + "/Money.JPG"})); }, "/Datos/money.jpg", "/Datos/money.jpg", 1},
        {nullptr, "/nada/a.ini", "/nada/a.ini", 1},
    };
    for (const Caso& k : casos) {
        if (k.antes)
            k.antes();
        const quint64 antes = lecturasDeCarpetas();
        EXPECT_EQ(buscaNombre(c + k.ruta), c + k.hallada) << k.ruta;
        EXPECT_EQ(lecturasDeCarpetas() - antes, k.listados) << k.ruta << " " << (&k - casos);
    }
}

// One action lists a folder once: its own journal coming and going (the
// folder's time changing) lists it no more, what it writes itself through
// the replacement is found, and what another station adds meanwhile is
// found by the next action.
TEST(FilesNombres, AnActionListsAFolderOnceAndTheNextSeesAnotherStationsFile) {
    const QString c = entorno::carpetaPrueba();
    QDir(c).mkdir("Datos");
    const QString datos = c + "/Datos";
    escribeCrudoFilesFicheros(datos + "/Ventas.mdb", "x");
    const auto listados = [](const std::function<void()>& haz) {
        const quint64 antes = lecturasDeCarpetas();
        haz();
        return lecturasDeCarpetas() - antes;
    };
    {
        const UnaLecturaPorAccion accion;
        EXPECT_EQ(listados([&] { EXPECT_EQ(buscaNombre(datos + "/money.jpg"), datos + "/money.jpg"); }), 1u);
        // The action's journal: made and removed, the folder's time moves.
        escribeCrudoFilesFicheros(datos + "/Ventas.mdb-journal", "j");
        ASSERT_TRUE(QFile::remove(datos + "/Ventas.mdb-journal"));
        EXPECT_EQ(listados([&] {
                      EXPECT_EQ(buscaNombre(datos + "/ConfDocs.ini"), datos + "/ConfDocs.ini");
                      EXPECT_EQ(nombresEn(datos), QStringList{"Ventas.mdb"});
                  }),
                  0u);
        // One the action writes itself is found...
        ASSERT_TRUE(reemplaza(datos + "/Conf.ini", [](QFile& f) { return f.write("a") == 1; }));
        EXPECT_EQ(buscaNombre(datos + "/CONF.INI"), datos + "/Conf.ini");
        // ...but another station's file within the action is not looked for
        // again (its change well before this look, as a slow clock has it).
        escribeCrudoFilesFicheros(datos + "/MONEY.JPG", "otra");
        timespec t[2]{};
        ::clock_gettime(CLOCK_REALTIME, &t[0]);
        t[0].tv_sec -= 3600;
        t[1] = t[0];
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(datos).constData(), t, 0), 0);
        EXPECT_EQ(buscaNombre(datos + "/money.jpg"), datos + "/money.jpg");
    }
    const UnaLecturaPorAccion siguiente;
    EXPECT_EQ(buscaNombre(datos + "/money.jpg"), datos + "/MONEY.JPG");
}

// Several names alike but for case: the first in name order, in a lookup
// and in a folder's names alike.
TEST(FilesNombres, AmongSeveralTheFirstInNameOrder) {
    const QString c = entorno::carpetaPrueba();
    for (const char* n : {"b.ini", "CONF.ini", "Conf.INI", "conf.ini", "Año.txt", "AÑO.TXT"})
        escribeCrudoFilesFicheros(c + "/" + QString::fromUtf8(n), "x");
    EXPECT_EQ(buscaNombre(c + "/cOnF.Ini"), c + "/CONF.ini");
    EXPECT_EQ(buscaNombre(c + QString::fromUtf8("/año.TXT")), c + QString::fromUtf8("/AÑO.TXT"));
    EXPECT_EQ(nombresEn(c), QStringList({"AÑO.TXT", "CONF.ini", "b.ini"}));
}

TEST(FilesOperaciones, CopyReplacesTheExistingNameCaseAside) {
    const QString c = entorno::carpetaPrueba();
    escribeCrudoFilesFicheros(c + "/Ventas.mdb", "nuevo");
    escribeCrudoFilesFicheros(c + "/Copia.vrq", "viejo");

    EXPECT_FALSE(copia(c + "/ventas.mdb", c + "/copia.VRQ", false));
    EXPECT_EQ(leeCrudoFilesFicheros(c + "/Copia.vrq"), "viejo");
    EXPECT_TRUE(copia(c + "/ventas.mdb", c + "/copia.VRQ"));
    EXPECT_EQ(leeCrudoFilesFicheros(c + "/Copia.vrq"), "nuevo");
    EXPECT_EQ(contenidoFilesFicheros(c), (QStringList{"Copia.vrq", "Ventas.mdb"}));

    EXPECT_FALSE(copia(c + "/falta.mdb", c + "/x.mdb"));
    EXPECT_FALSE(copia(c + "/Ventas.mdb", c + "/VENTAS.mdb"));  // the same file
    EXPECT_EQ(leeCrudoFilesFicheros(c + "/Ventas.mdb"), "nuevo");
}

TEST(FilesOperaciones, DeleteAndRename) {
    const QString c = entorno::carpetaPrueba();
    escribeCrudoFilesFicheros(c + "/copia.ini", "a");
    escribeCrudoFilesFicheros(c + "/pregs.ini", "b");

    EXPECT_FALSE(renombra(c + "/COPIA.ini", c + "/Pregs.ini"));  // the target exists
    EXPECT_TRUE(borra(c + "/PREGS.INI"));
    EXPECT_FALSE(borra(c + "/pregs.ini"));
    EXPECT_TRUE(renombra(c + "/COPIA.ini", c + "/pregs.ini"));
    EXPECT_EQ(contenidoFilesFicheros(c), QStringList{"pregs.ini"});
    EXPECT_TRUE(renombra(c + "/pregs.ini", c + "/Pregs.ini"));  // a change of case only
    EXPECT_EQ(contenidoFilesFicheros(c), QStringList{"Pregs.ini"});

    QDir(c).mkdir("sub");
    EXPECT_TRUE(renombra(c + "/pregs.ini", c + "/SUB/p.ini"));
    EXPECT_EQ(leeCrudoFilesFicheros(c + "/sub/p.ini"), "a");
    EXPECT_FALSE(renombra(c + "/ninguno", c + "/otro"));
}

TEST(FilesOperaciones, ListsFilesByPatternCaseAside) {
    const QString c = entorno::carpetaPrueba();
    for (const char* n : {"b.BMP", "a.bmp", "c.jpg", "d.txt"})
        escribeCrudoFilesFicheros(c + "/" + n, "");
    QDir(c).mkdir("e.bmp");
    EXPECT_EQ(listaFicheros(c, {"*.bmp"}), (QStringList{"a.bmp", "b.BMP"}));
    EXPECT_EQ(listaFicheros(c, {"*.bmp", "*.JPG"}), (QStringList{"a.bmp", "b.BMP", "c.jpg"}));
}

TEST(FilesAtomico, ReplacesWholeAndLeavesNoTemporary) {
    // Waiting for the disk or not, the rename is the same.
    for (const Disco disco : {Disco::Espera, Disco::NoEspera}) {
        SCOPED_TRACE(int(disco));
        const QString c = entorno::carpetaPrueba() + QStringLiteral("/d%1").arg(int(disco));
        ASSERT_TRUE(QDir().mkpath(c));
        escribeCrudoFilesFicheros(c + "/Conf.ini", "viejo");
        QFile::setPermissions(c + "/Conf.ini", QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(escribeAtomico(c + "/conf.ini", "nuevo", disco));
        EXPECT_EQ(leeCrudoFilesFicheros(c + "/Conf.ini"), "nuevo");
        EXPECT_EQ(prueba::modo(c + "/Conf.ini"), 0600u);
        EXPECT_EQ(contenidoFilesFicheros(c), QStringList{"Conf.ini"});
        EXPECT_FALSE(escribeAtomico(c + "/falta/a.ini", "x", disco));
    }
}

TEST(FilesAtomico, FailedWriteKeepsTheOldFile) {
    const QString c = entorno::carpetaPrueba();
    escribeCrudoFilesFicheros(c + "/Conf.ini", "viejo");
    // Writes beyond this size fail (EFBIG) for root too.
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit corto = antes;
    corto.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
    const bool escrito = escribeAtomico(c + "/Conf.ini", QByteArray(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);

    EXPECT_FALSE(escrito);
    EXPECT_EQ(leeCrudoFilesFicheros(c + "/Conf.ini"), "viejo");
    EXPECT_EQ(contenidoFilesFicheros(c), QStringList{"Conf.ini"});
}

TEST(FilesVarios, TodosOSeQuedanComoEstaban) {
    // Three files, two of them there before with mode 0640: every case
    // ends all new or all old, with no scratch file left.
    struct Caso {
        const char* nombre;
        int falla;                  // the writer that fails (-1 none)
        const char* carpetaEn;      // a folder in the place of this one
        bool todosNuevos;
    } casos[] = {{"todos", -1, nullptr, true},
                 {"falla el tercero", 2, nullptr, false},
                 {"una carpeta en el segundo", -1, "b.ini", false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QString c = entorno::carpetaPrueba() + u'/' + QString::fromUtf8(caso.nombre);
        ASSERT_TRUE(QDir().mkpath(c));
        escribeCrudoFilesFicheros(c + "/A.ini", "a viejo");
        ASSERT_TRUE(QFile::setPermissions(c + "/A.ini", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ReadGroup));
        if (caso.carpetaEn)
            ASSERT_TRUE(QDir(c).mkdir(QString::fromUtf8(caso.carpetaEn)));
        else
            escribeCrudoFilesFicheros(c + "/b.ini", "b viejo");
        const QStringList antes = contenidoFilesFicheros(c);
        QList<Reemplazo> lista;
        const char* nombres[] = {"a.ini", "b.ini", "c.ini"};  // "a.ini" finds "A.ini"
        for (int i = 0; i < 3; ++i)
            lista.append({c + u'/' + QLatin1String(nombres[i]), [i, &caso](const QString& provisional) {
                              return i != caso.falla && escribeAtomico(provisional, QByteArray("nuevo ") + char('a' + i));
                          }});
        QString fallido;
        EXPECT_EQ(reemplazaVarios(lista, &fallido), caso.todosNuevos);
        if (caso.todosNuevos) {
            EXPECT_EQ(contenidoFilesFicheros(c), (QStringList{"A.ini", "b.ini", "c.ini"}));
            EXPECT_EQ(leeCrudoFilesFicheros(c + "/A.ini"), "nuevo a");
            EXPECT_EQ(leeCrudoFilesFicheros(c + "/b.ini"), "nuevo b");
            EXPECT_EQ(leeCrudoFilesFicheros(c + "/c.ini"), "nuevo c");
            EXPECT_EQ(prueba::modo(c + "/A.ini"), 0640u) << "the old file's mode";
        } else {
            EXPECT_EQ(contenidoFilesFicheros(c), antes);
            EXPECT_EQ(leeCrudoFilesFicheros(c + "/A.ini"), "a viejo");
            EXPECT_EQ(fallido, c + u'/' + QLatin1String(caso.falla >= 0 ? nombres[caso.falla] : caso.carpetaEn));
        }
    }
}

TEST(FilesTexto, Utf8OrWindows1252) {
    const QString c = entorno::carpetaPrueba();
    escribeCrudoFilesFicheros(c + "/ansi.txt", QByteArray("Pe\xF1" "a", 4));
    escribeCrudoFilesFicheros(c + "/utf8.txt", "Pe\xC3\xB1" "a");
    escribeCrudoFilesFicheros(c + "/bom.txt", "\xEF\xBB\xBFPe\xC3\xB1" "a");
    escribeCrudoFilesFicheros(c + "/cortado.txt", QByteArray("Caf\xE9", 4));  // ends inside a would-be sequence
    const QString pena = QString::fromUtf8("Peña");
    EXPECT_EQ(leeTexto(c + "/ansi.txt"), pena);
    EXPECT_EQ(leeTexto(c + "/UTF8.txt"), pena);
    EXPECT_EQ(leeTexto(c + "/bom.txt"), pena);
    EXPECT_EQ(leeTexto(c + "/cortado.txt"), QString::fromUtf8("Café"));
    bool ok = true;
    EXPECT_EQ(leeTexto(c + "/falta.txt", &ok), "");
    EXPECT_FALSE(ok);

    EXPECT_TRUE(escribeTexto(c + "/salida.txt", pena));
    EXPECT_EQ(leeCrudoFilesFicheros(c + "/salida.txt"), "Pe\xC3\xB1" "a");
}

// A new file is for every account of the folder: 0666 less the umask, never
// the 0600 of a scratch file; one that replaces another keeps its mode and
// group, whoever rewrites it.
TEST(FilesModos, NuevosConLaUmaskYSustitutosConElModoYGrupoDelViejo) {
    struct Caso {
        mode_t mascara;
        mode_t nuevo;
    };
    for (const Caso& caso : {Caso{002, 0664}, Caso{022, 0644}}) {
        SCOPED_TRACE(caso.mascara);
        const QString c = entorno::carpetaPrueba() + QStringLiteral("/m%1").arg(caso.mascara);
        ASSERT_TRUE(QDir().mkpath(c));
        prueba::ConUmask umask(caso.mascara);
        escribeCrudoFilesFicheros(c + "/origen.dat", "datos");

        EXPECT_TRUE(escribeAtomico(c + "/Nuevo.ini", "x"));
        EXPECT_EQ(prueba::modo(c + "/Nuevo.ini"), caso.nuevo);
        EXPECT_TRUE(copia(c + "/origen.dat", c + "/Copia.dat"));
        EXPECT_EQ(prueba::modo(c + "/Copia.dat"), caso.nuevo);
        QTemporaryFile temporal(c + "/XXXXXX");
        ASSERT_TRUE(temporal.open());
        EXPECT_TRUE(modoNuevo(temporal.fileName()));
        EXPECT_EQ(prueba::modo(temporal.fileName()), caso.nuevo);

        // Rewritten under this umask, both keep what the shop gave them.
        const gid_t g1 = prueba::comparte(c + "/Nuevo.ini", 0660);
        const gid_t g2 = prueba::comparte(c + "/Copia.dat", 0640);
        EXPECT_TRUE(escribeAtomico(c + "/Nuevo.ini", "y"));
        EXPECT_TRUE(copia(c + "/origen.dat", c + "/Copia.dat"));
        EXPECT_EQ(prueba::modo(c + "/Nuevo.ini"), 0660u);
        EXPECT_EQ(prueba::modo(c + "/Copia.dat"), 0640u);
        if (prueba::otroGrupo()) {
            EXPECT_NE(g1, getegid());
            EXPECT_EQ(prueba::grupo(c + "/Nuevo.ini"), g1);
            EXPECT_EQ(prueba::grupo(c + "/Copia.dat"), g2);
        }
        EXPECT_EQ(leeCrudoFilesFicheros(c + "/Nuevo.ini"), "y");
    }
}
