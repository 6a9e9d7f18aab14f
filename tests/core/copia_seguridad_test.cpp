/*
 * Backs up the whole program folder into a folder named Ostrevane and restores it from there, on
 * real files. The fixture builds a small program folder with a program file, a settings file and a
 * database, and queues the folder the user would choose before each command. A restore closes the
 * windows, replaces the data, starts the program again and ends this one; the launch and the end
 * are replaced by a recorder and a counter. The failure tests compare the folder before and after,
 * since a restore must either complete or leave things as they were.
 */
#include "tests/core/datos_prueba.h"

#include "core/principal/arranque.h"
#include "core/principal/copia_seguridad.h"
#include "core/principal/restauracion.h"
#include "platform/files/ficheros.h"
#include "platform/shell/lanzador_grabacion.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/common/modos_prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <optional>

namespace {

using prueba::CarpetaDatos;
using ui::Clase;
using ui::Icono;

// Creates the parent folders as well, so a test can plant a file at any depth. An existing file is
// replaced whole.
void escribeCopiaSeguridad(const QString& ruta, const QByteArray& datos) {
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

// Missing and empty files look alike here, which is why the tests that need a file to be absent
// ask QFile::exists instead.
QByteArray leeCopiaSeguridad(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program folder is a folder of its own inside the test's; the backups
// go beside it.
class CopiaSeguridad : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        programa = prueba::ruta(QStringLiteral("prog"));
        copias = prueba::ruta(QStringLiteral("copias"));
        QDir().mkpath(programa);
        QDir().mkpath(copias);
        // From here on the commands take prog as the folder to copy, and CopSec.ini is written
        // there. The backups lie beside it because a copy may not go inside its own source.
        confGralEstado().fijaCarpetaPrograma(programa);
        escribeCopiaSeguridad(en(QStringLiteral("ostrevane")), "programa");
        escribeCopiaSeguridad(en(QStringLiteral("Listados/SelImpArts.Ini")), "listado");
        // A real database, because backups and restores check that it can be read; made up bytes
        // would be refused.
        db::Base b = db::Base::crea(en(QStringLiteral("Ventas.mdb")));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE Arts (Codigo TEXT)")));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Arts VALUES ('A1')")));
        // Counts the requests to end instead of ending the test process. The lambda holds this, so
        // TearDown has to remove it before the fixture goes away.
        arranque::enganches().termina = [this] { ++terminado; };
    }
    void TearDown() override {
        arranque::enganches().termina = nullptr;
        // The restore test registers an area that lives on its own stack and is already destroyed
        // at this point.
        ui::fijaAreaMdi(nullptr);
        CarpetaDatos::TearDown();
    }
    QString en(const QString& relativa) const { return QDir(programa).filePath(relativa); }

    // The folder chooser answers `carpeta` ("" for a cancel).
    void eligira(const QString& carpeta) {
        // A cancel is an invalid QVariant, not an empty string. Each command that asks uses up one
        // answer, so call this once before each.
        entorno::dialogos().responde(carpeta.isEmpty() ? QVariant() : QVariant(carpeta));
    }
    // Each line ends in CR LF, so a file of two lines splits into three items, the last one empty.
    QStringList copSec() const {
        return ficheros::leeTexto(QDir(programa).filePath(QStringLiteral("CopSec.ini"))).split(QStringLiteral("\r\n"));
    }

    QString programa;
    QString copias;
    int terminado = 0;
};

TEST_F(CopiaSeguridad, CopiaLaCarpetaDelProgramaEnOstrevane) {
    eligira(copias);
    copiaSeguridad::Copia_Seguridad();
    const QString destino = QDir(copias).filePath(QStringLiteral("Ostrevane"));
    // First line the source, second the destination; a restore writes them the other way round.
    EXPECT_EQ(copSec(), (QStringList{programa, destino, ""}));
    EXPECT_EQ(leeCopiaSeguridad(QDir(destino).filePath(QStringLiteral("ostrevane"))), QByteArray("programa"));
    EXPECT_EQ(leeCopiaSeguridad(QDir(destino).filePath(QStringLiteral("Listados/SelImpArts.Ini"))), QByteArray("listado"));
    EXPECT_FALSE(QFile::exists(QDir(destino).filePath(QStringLiteral("CopSec.ini"))));  // the copier's own
    db::Base copia(QDir(destino).filePath(QStringLiteral("Ventas.mdb")));
    // The copied database is judged by opening it and reading its row, not by comparing bytes.
    EXPECT_EQ(prueba::textos(copia, QStringLiteral("SELECT Codigo FROM Arts")), QStringList{"A1"});
    auto mensajes = entorno::dialogos().de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].icono, Icono::Informacion);
    EXPECT_TRUE(copiaSeguridad::esCopiaValida(destino));
    // A backup leaves the program running; ending it belongs to the restore.
    EXPECT_EQ(terminado, 0);
}

TEST_F(CopiaSeguridad, UnaBaseDanadaNoSustituyeASuCopiaAnterior) {
    eligira(copias);
    copiaSeguridad::Copia_Seguridad();
    const QString anterior = QDir(copias).filePath(QStringLiteral("Ostrevane/Ventas.mdb"));
    // The bytes of the good backup, to be found unchanged after the second attempt.
    const QByteArray buena = leeCopiaSeguridad(anterior);
    ASSERT_FALSE(buena.isEmpty());
    QByteArray danada = leeCopiaSeguridad(en(QStringLiteral("Ventas.mdb")));
    // The damage needs a second block of 4096 bytes to overwrite.
    ASSERT_GE(danada.size(), 4096 * 2);
    // The first 4096 bytes, with the file header, stay intact, so the file still looks like a
    // database and the damage shows only when its content is checked.
    danada.replace(4096, 4096, QByteArray(4096, '\x5a'));  // the page of Arts
    escribeCopiaSeguridad(en(QStringLiteral("Ventas.mdb")), danada);
    entorno::dialogos().reinicia();

    eligira(copias);
    copiaSeguridad::Copia_Seguridad();
    EXPECT_EQ(leeCopiaSeguridad(anterior), buena);
    auto mensajes = entorno::dialogos().de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_TRUE(mensajes[0].texto.contains(QStringLiteral("dañada"))) << mensajes[0].texto.toStdString();
    EXPECT_TRUE(mensajes[0].texto.contains(QStringLiteral("Ventas.mdb"))) << mensajes[0].texto.toStdString();
    // No temporary copy may stay behind beside the good one. Their names start with a dot, so the
    // listing has to include hidden files.
    EXPECT_EQ(QDir(QFileInfo(anterior).absolutePath()).entryList({QStringLiteral(".copia-*")}, QDir::Files | QDir::Hidden),
              QStringList());
}

TEST_F(CopiaSeguridad, DosVecesDejaEnCopSecSoloElSegundoPar) {
    const QString otra = prueba::ruta(QStringLiteral("otra"));
    QDir().mkpath(otra);
    eligira(copias);
    copiaSeguridad::Copia_Seguridad();
    eligira(otra);
    copiaSeguridad::Copia_Seguridad();
    // Three items and not five: the second order replaces the first instead of being added to it.
    EXPECT_EQ(copSec(), (QStringList{programa, QDir(otra).filePath(QStringLiteral("Ostrevane")), ""}));
}

TEST_F(CopiaSeguridad, CancelarOElegirLaPropiaCarpetaNoCopiaNada) {
    // A cancel, the program folder itself, and the same folder with a slash at the end, which must
    // be recognised as the same one.
    for (const QString& eleccion : {QString(), programa, programa + u'/'}) {
        SCOPED_TRACE(eleccion.toStdString());
        eligira(eleccion);
        copiaSeguridad::Copia_Seguridad();
        // The backup used up its answer, so the restore needs one of its own.
        eligira(eleccion);
        copiaSeguridad::Restaura_Copia();
        EXPECT_FALSE(QFile::exists(en(QStringLiteral("CopSec.ini"))));
        EXPECT_FALSE(QDir(en(QStringLiteral("Ostrevane"))).exists());
        EXPECT_TRUE(entorno::dialogos().de(Clase::Mensaje).empty());
        entorno::dialogos().reinicia();
    }
    EXPECT_EQ(terminado, 0);
}

// A backup placed below its source would find itself among the files to copy. The command refuses
// with an error and writes no CopSec.ini.
TEST_F(CopiaSeguridad, NuncaDentroDeLaCarpetaQueSeCopia) {
    const QString dentro = en(QStringLiteral("Listados"));
    eligira(dentro);
    copiaSeguridad::Copia_Seguridad();
    EXPECT_FALSE(QDir(QDir(dentro).filePath(QStringLiteral("Ostrevane"))).exists());
    EXPECT_FALSE(QFile::exists(en(QStringLiteral("CopSec.ini"))));
    auto mensajes = entorno::dialogos().de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].icono, Icono::Error);

    QString error;
    EXPECT_FALSE(copiaSeguridad::copiaCarpeta(programa, programa, &error));
    // The check works on the path, since sub does not exist yet, and copiaCarpeta makes it itself
    // without relying on the command.
    EXPECT_FALSE(copiaSeguridad::copiaCarpeta(programa, en(QStringLiteral("sub/x")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(CopiaSeguridad, DestinoConUnaSolaBarra) {
    EXPECT_EQ(copiaSeguridad::destinoCopia(QStringLiteral("/")), QStringLiteral("/Ostrevane"));
    EXPECT_EQ(copiaSeguridad::destinoCopia(QStringLiteral("D:\\")), QStringLiteral("/Ostrevane"));
    EXPECT_EQ(copiaSeguridad::destinoCopia(QStringLiteral("/media/usb/")), QStringLiteral("/media/usb/Ostrevane"));
}

TEST_F(CopiaSeguridad, RestaurarDeUnaCarpetaQueNoEsCopiaNoTocaNada) {
    // A known content: if a refused restore wrote its order anyway, the comparison below would
    // show it.
    escribeCopiaSeguridad(en(QStringLiteral("CopSec.ini")), "anterior\r\n");
    struct Caso {
        const char* que;
        const char* fichero;
        QByteArray contenido;
    };
    // A backup is known by its data, not by a program file.
    const Caso casos[] = {{"Ventas.mdb that is no database", "Ventas.mdb", "otra base"},
                          {"only a program file", "ostrevane", "#!/bin/sh\n"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        entorno::dialogos().reinicia();
        // A folder of its own for each case, so the file of the first cannot influence the second.
        const QString falsa = prueba::ruta(QStringLiteral("falsa-") + QString::fromUtf8(c.fichero));
        escribeCopiaSeguridad(QDir(falsa).filePath(QString::fromUtf8(c.fichero)), c.contenido);
        eligira(falsa);
        EXPECT_FALSE(copiaSeguridad::Restaura_Copia());
        auto mensajes = entorno::dialogos().de(Clase::Mensaje);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].texto, copiaSeguridad::kNoEsCopia);
        EXPECT_EQ(mensajes[0].icono, Icono::Error);
        EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Atención"));
        EXPECT_EQ(leeCopiaSeguridad(en(QStringLiteral("CopSec.ini"))), QByteArray("anterior\r\n"));
        db::Base b(en(QStringLiteral("Ventas.mdb")));
        // The row is still A1, so the database was not touched either.
        EXPECT_EQ(prueba::textos(b, QStringLiteral("SELECT Codigo FROM Arts")), QStringList{"A1"});
        EXPECT_EQ(terminado, 0);
    }
}

TEST_F(CopiaSeguridad, RestaurarCierraLasVentanasCopiaYArrancaDeNuevo) {
    // A backup made earlier, then the data changes.
    eligira(copias);
    copiaSeguridad::Copia_Seguridad();
    entorno::dialogos().reinicia();
    {
        // The block closes the database before the restore replaces its file. From here the folder
        // holds B2 and the backup A1, which tells the two apart in the checks below.
        db::Base b(en(QStringLiteral("Ventas.mdb")));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("UPDATE Arts SET Codigo = 'B2'")));
    }
    QMdiArea area;
    ui::fijaAreaMdi(&area);
    // An open window for the restore to close; the list of subwindows has to be empty afterwards.
    area.addSubWindow(new QLabel(QStringLiteral("una ventana")))->show();
    ASSERT_EQ(area.subWindowList().size(), 1);

    // While this object lives, launches are recorded and no second program is started.
    shell::LanzadorGrabacion::Con grabacion;
    const QString copia = QDir(copias).filePath(QStringLiteral("Ostrevane"));
    eligira(copia);
    // The shop shares the data with its group; the account that restores
    // has a stricter umask. The restored file keeps what the shop set.
    const prueba::ConUmask umask(022);
    // With umask 022 a newly created file would come out as 0644. Finding 0664 later proves that
    // mode and group were taken from the replaced file.
    const gid_t grupo = prueba::comparte(en(QStringLiteral("Ventas.mdb")), 0664);
    copiaSeguridad::Restaura_Copia();

    EXPECT_EQ(prueba::modo(en(QStringLiteral("Ventas.mdb"))), 0664u);
    EXPECT_EQ(prueba::grupo(en(QStringLiteral("Ventas.mdb"))), grupo);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    // The order of a restore: from the backup to the program folder.
    EXPECT_EQ(copSec(), (QStringList{copia, programa, ""}));
    db::Base b(en(QStringLiteral("Ventas.mdb")));
    EXPECT_EQ(prueba::textos(b, QStringLiteral("SELECT Codigo FROM Arts")), QStringList{"A1"});
    ASSERT_EQ(grabacion->arrancados().size(), 1u);
    // The program started is the one now running, not a file that came with the backup.
    EXPECT_EQ(grabacion->arrancados()[0].programa, QCoreApplication::applicationFilePath());
    EXPECT_TRUE(grabacion->arrancados()[0].argumentos.isEmpty());
    EXPECT_EQ(terminado, 1);
    auto mensajes = entorno::dialogos().de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].icono, Icono::Informacion);
    // What it replaced is kept, and the message says where.
    const QStringList anteriores =
        QDir(programa).entryList({copiaSeguridad::kPrefijoAnterior + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(anteriores.size(), 1);
    EXPECT_TRUE(mensajes[0].texto.contains(anteriores[0])) << mensajes[0].texto.toStdString();
    // The folder set aside holds the data as it was just before the restore, B2.
    db::Base antes(QDir(en(anteriores[0])).filePath(QStringLiteral("Ventas.mdb")));
    EXPECT_EQ(prueba::textos(antes, QStringLiteral("SELECT Codigo FROM Arts")), QStringList{"B2"});
    // No scratch file left, and no journal that could roll into a restored file.
    for (const QString& f : QDir(programa).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(!f.startsWith(u'.') && !f.endsWith(QStringLiteral("-journal"))) << f.toStdString();
}

// Every file of a folder, subfolders included, with its bytes; CopSec.ini,
// the order the command writes, aside.
QMap<QString, QByteArray> contenidoCopiaSeguridad(const QString& carpeta) {
    // A map sorted by relative path, so two readings compare equal whatever order the folder lists
    // its entries in.
    QMap<QString, QByteArray> r;
    // Hidden files are included, so a scratch file left behind makes the comparison fail. Folders
    // get a fixed mark, so one that was added or lost shows as well, even when empty.
    QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        const QString relativa = QDir(carpeta).relativeFilePath(ruta);
        if (relativa != QStringLiteral("CopSec.ini"))
            r[relativa] = QFileInfo(ruta).isDir() ? QByteArray("<carpeta>") : leeCopiaSeguridad(ruta);
    }
    return r;
}

TEST_F(CopiaSeguridad, RestauracionQueFallaAMitad_LaCarpetaQuedaComoEstaba) {
    eligira(copias);
    copiaSeguridad::Copia_Seguridad();
    const QString copia = QDir(copias).filePath(QStringLiteral("Ostrevane"));
    // Data the backup has and the folder lacks, before and after the file that fails.
    escribeCopiaSeguridad(QDir(copia).filePath(QStringLiteral("A.ini")), "a");
    escribeCopiaSeguridad(QDir(copia).filePath(QStringLiteral("Antes/Z.ini")), "z");
    {
        db::Base b(en(QStringLiteral("Ventas.mdb")));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("UPDATE Arts SET Codigo = 'B2'")));
    }
    const QString grande = QDir(copia).filePath(QStringLiteral("Listados/Grande.bmp"));
    // 256 KiB, twice the 128 KiB limit set below, so this file does not fit while the small ones
    // around it do.
    escribeCopiaSeguridad(grande, QByteArray(256 * 1024, 'g'));
    struct Caso {
        const char* que;
        bool ilegible;  // else the disk fills up
    };
    for (const Caso& c : {Caso{"a file that cannot be read", true}, Caso{"a full disk", false}}) {
        SCOPED_TRACE(c.que);
        entorno::dialogos().reinicia();
        shell::LanzadorGrabacion::Con grabacion;
        // Taken anew in each case and compared after the failed restore, so any file added, lost
        // or changed is noticed.
        const auto antes = contenidoCopiaSeguridad(programa);
        eligira(copia);
        {
            // Optional, so that only the second case builds the limit. It ends with the block,
            // before the checks.
            std::optional<prueba::LimiteFicheros> lleno;
            if (c.ilegible) {
                QFile::setPermissions(grande, QFileDevice::Permissions());
                // An account such as root opens the file in spite of its permissions, and the
                // failure this case needs would not happen.
                if (QFile(grande).open(QIODevice::ReadOnly))
                    continue;  // this account reads it anyway: the other case still runs
            } else {
                lleno.emplace(128 * 1024);
            }
            copiaSeguridad::Restaura_Copia();
            // Made readable again, so that the next case fails for lack of room and not on
            // reading.
            QFile::setPermissions(grande, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        // Files copied before the failing one have to be taken back too, so the folder matches the
        // earlier reading exactly.
        EXPECT_EQ(contenidoCopiaSeguridad(programa), antes);
        auto mensajes = entorno::dialogos().de(Clase::Mensaje);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].icono, Icono::Error);
        EXPECT_TRUE(mensajes[0].texto.contains(QStringLiteral("Grande.bmp"))) << mensajes[0].texto.toStdString();
        EXPECT_TRUE(mensajes[0].texto.contains(QStringLiteral("como estaban"))) << mensajes[0].texto.toStdString();
        // Started anew all the same: the windows were closed.
        ASSERT_EQ(grabacion->arrancados().size(), 1u);
        EXPECT_EQ(grabacion->arrancados()[0].programa, QCoreApplication::applicationFilePath());
    }
}

// Restoring brings back data only. Programs found in the backup are left there, so the installed
// program stays as it was and is the one started again.
TEST_F(CopiaSeguridad, UnProgramaDeLaCopiaNiSeCopiaNiSeArranca) {
    eligira(copias);
    copiaSeguridad::Copia_Seguridad();
    const QString copia = QDir(copias).filePath(QStringLiteral("Ostrevane"));
    // Planted programs: the program's own name, one with run bits, one by content.
    escribeCopiaSeguridad(QDir(copia).filePath(QStringLiteral("ostrevane")), "#!/bin/sh\ntouch plantado\n");
    escribeCopiaSeguridad(QDir(copia).filePath(QStringLiteral("herramienta")), "binario");
    // Its text says nothing of a program; the owner's run bit alone has to be enough to leave it
    // out.
    QFile::setPermissions(QDir(copia).filePath(QStringLiteral("herramienta")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // No run bits and a harmless name, only the first bytes of an ELF program. The literal is
    // split because E is a hexadecimal digit and would otherwise be read as part of \x7f.
    escribeCopiaSeguridad(QDir(copia).filePath(QStringLiteral("Listados/lanza.dat")), QByteArray("\x7f" "ELF\x02\x01\x01", 7));
    // Plain data the program folder lacks: it must arrive, which shows that the restore skips
    // programs and not everything new.
    escribeCopiaSeguridad(QDir(copia).filePath(QStringLiteral("Listados/Nuevo.Ini")), "dato");
    entorno::dialogos().reinicia();
    shell::LanzadorGrabacion::Con grabacion;
    eligira(copia);
    EXPECT_TRUE(copiaSeguridad::Restaura_Copia());

    EXPECT_EQ(leeCopiaSeguridad(en(QStringLiteral("ostrevane"))), QByteArray("programa"));
    EXPECT_FALSE(QFile::exists(en(QStringLiteral("herramienta"))));
    EXPECT_FALSE(QFile::exists(en(QStringLiteral("Listados/lanza.dat"))));
    EXPECT_EQ(leeCopiaSeguridad(en(QStringLiteral("Listados/Nuevo.Ini"))), QByteArray("dato"));  // data comes back
    ASSERT_EQ(grabacion->arrancados().size(), 1u);
    EXPECT_EQ(grabacion->arrancados()[0].programa, QCoreApplication::applicationFilePath());
    EXPECT_EQ(terminado, 1);
}

TEST_F(CopiaSeguridad, LaCopiaConservaLosPermisosDeEjecucionDeLosProgramas) {
    // Mode 0750: the owner may do everything, the group may read and run, and others have no
    // access.
    QFile::setPermissions(en(QStringLiteral("ostrevane")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                                QFileDevice::ExeGroup);
    const prueba::ConUmask umask(022);
    eligira(copias);
    copiaSeguridad::Copia_Seguridad();
    const QString copia = QDir(copias).filePath(QStringLiteral("Ostrevane"));
    // The run bits come from the source and the rest from the umask: a new file under 022 is 0644,
    // and the run bits of owner and group, 0110, make it 0754.
    EXPECT_EQ(prueba::modo(QDir(copia).filePath(QStringLiteral("ostrevane"))), 0754u);
    // A file without run bits gets none, just the plain 0644.
    EXPECT_EQ(prueba::modo(QDir(copia).filePath(QStringLiteral("Listados/SelImpArts.Ini"))), 0644u);
}

}  // namespace
