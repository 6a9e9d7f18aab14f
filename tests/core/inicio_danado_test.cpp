// The start with a data folder the program cannot work with as it is: each
// case is told once, naming the file, and no byte of a good file changes.

#include "tests/core/arranque_prueba.h"

#include "core/datos/escritura_ventas.h"
#include "core/datos/revision_bases.h"
#include "core/datos/unidad_trabajo.h"
#include "core/principal/comprobacion_inicio.h"
#include "core/principal/restauracion.h"
#include "platform/files/ficheros.h"
#include "platform/shell/lanzador_grabacion.h"
#include "tests/common/modos_prueba.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QDirIterator>

namespace {

using prueba::Arranque;
using prueba::bytes;
using prueba::escribeFichero;

// Every file of the folder with its bytes' hash, but the record of our own
// last write into Ventas.mdb, which every start that goes on writes anew.
QMap<QString, QByteArray> huellas() {
    QMap<QString, QByteArray> r;
    for (const QString& f : prueba::ficheros())
        if (f != Basico::kEscrituraVentas)
            r[f] = prueba::huella(f);
    return r;
}

QStringList apartadas(const QString& nombre) {
    return QDir(entorno::carpetaPrueba())
        .entryList({nombre + Basico::kMarcaApartada + u'*'}, QDir::Files | QDir::Hidden);
}

class InicioDanado : public Arranque {
protected:
    void SetUp() override {
        Arranque::SetUp();
        ASSERT_NO_FATAL_FAILURE(ventasActualizada());
        primerArranqueHecho();
        // This year's database and the small ones, as a start made them.
        principal().Carga();
        destruyePrincipal();
        // The first counter is not at zero: a year made anew would ask.
        {
            db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Contador, Serie) "
                                                 "VALUES ('Prueba', 5, '')")));
            ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 5")));
        }
        m_buena = bytes(QStringLiteral("Ventas.mdb"));
        entorno::dialogos().reinicia();
    }
    void TearDown() override {
        db::Base::fijaEsperaPorDefecto(db::Base::kEsperaMs);
        Arranque::TearDown();
    }

    bool seguido() {
        return esperaHasta([] { return principal().isVisible() && !principal().boPrimera_Activacion(); });
    }
    // The one message of the start, which must name `fichero` and say `que`.
    void unMensaje(ui::Clase clase, const QString& fichero, const QStringList& que) {
        const auto m = entorno::dialogos().llamadas();
        ASSERT_EQ(m.size(), 1u) << entorno::dialogos().textos().join(" | ").toStdString();
        EXPECT_EQ(m[0].clase, clase);
        EXPECT_TRUE(m[0].texto.contains(fichero)) << m[0].texto.toStdString();
        for (const QString& q : que)
            EXPECT_TRUE(m[0].texto.contains(q)) << q.toStdString() << " in " << m[0].texto.toStdString();
    }

    // Bytes over the first page of Contadores, in place, by the file
    // system alone: the header and its counter as they were.
    static void escribeSobreContadores() {
        qint64 pagina = 0;
        qint64 tamano = 0;
        {
            db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
            pagina = v.consultaValor(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'Contadores'"))
                         .toLongLong();
            tamano = v.consultaValor(QStringLiteral("PRAGMA page_size")).toLongLong();
        }
        ASSERT_GT(pagina, 1);
        ASSERT_GT(tamano, 0);
        QFile f(prueba::ruta(QStringLiteral("Ventas.mdb")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek((pagina - 1) * tamano));
        ASSERT_EQ(f.write(QByteArray(tamano, '\x5a')), tamano);
    }

    QByteArray m_buena;
};

// --- The master database ----------------------------------------------------------------

TEST_F(InicioDanado, VentasDanadaSinCopiaSana_SeDiceYSeTerminaSinTocarNada) {
    struct Caso {
        const char* que;
        QByteArray contenido;
        QString dice;
    };
    QByteArray cortada = m_buena.left(m_buena.size() / 2 + 100);
    QByteArray azar(20000, '\0');
    for (int i = 0; i < azar.size(); ++i)
        azar[i] = char((i * 7919 + 13) % 251);
    const Caso casos[] = {{"zero bytes", {}, "vacía"},
                          {"random bytes", azar, "no es un fichero de base de datos"},
                          {"cut short", cortada, "incompleta"}};
    const QString ventas = prueba::ruta(QStringLiteral("Ventas.mdb"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        escribeFichero(QStringLiteral("Ventas.mdb"), c.contenido);
        QFile::remove(prueba::ruta(arranque::kCopiaCierre));
        const auto antes = huellas();
        entorno::dialogos().reinicia();
        m_terminado = 0;
        entorno::dialogos().responde(false);  // no backup restored now

        arranque::inicia();

        unMensaje(ui::Clase::Pregunta, ventas, {c.dice, QStringLiteral("copia de seguridad")});
        EXPECT_EQ(m_terminado, 1);
        EXPECT_FALSE(accesoVisible());
        EXPECT_FALSE(principal().isVisible());
        EXPECT_EQ(huellas(), antes);
    }
}

// A clean end records that its shutdown copy checked Ventas.mdb, and the
// next start then reads only its header, size and schema. Damage done to
// the file afterwards, in place, in a page no such read touches and with
// its time set back, is still found before anything writes into it: the
// pages are read while the start goes on, and the question is the one
// thing the start says (what it could not read is not told before it).
TEST_F(InicioDanado, VentasDanadaTrasUnCierreLimpio_SeEncuentraAlEmpezar) {
    QString error;
    ASSERT_TRUE(arranque::Copia_Cierre(&error)) << error.toStdString();
    ASSERT_EQ(ficheros::leeTexto(prueba::ruta(Basico::kVentasComprobada)).section(u'\n', 0, 0), Basico::huellaVentas());
    const QString ventas = prueba::ruta(QStringLiteral("Ventas.mdb"));
    const QDateTime hora = QFileInfo(ventas).lastModified();
    ASSERT_NO_FATAL_FAILURE(escribeSobreContadores());
    {
        QFile f(ventas);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(hora, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(ventas).lastModified(), hora);
    QFile::remove(prueba::ruta(arranque::kCopiaCierre));
    auto antes = huellas();
    // The record is used up by the start that reads it, whatever it finds.
    ASSERT_EQ(antes.remove(Basico::kVentasComprobada), 1);
    entorno::dialogos().reinicia();
    m_terminado = 0;
    entorno::dialogos().responde(false);  // no backup restored now

    arranque::inicia();
    ASSERT_TRUE(esperaHasta([] { return !entorno::dialogos().llamadas().empty(); }));
    (void)esperaHasta([] { return false; });  // what the start would still say, let run

    unMensaje(ui::Clase::Pregunta, ventas, {QStringLiteral("dañada"), QStringLiteral("copia de seguridad")});
    EXPECT_EQ(m_terminado, 1);
    EXPECT_EQ(huellas(), antes);
}

// Text keys another tool leaves stale: mended by the shutdown copy, so a
// start that finds the file as that copy left it reads no keyed row again;
// a file changed after it is mended by the start.
TEST_F(InicioDanado, ClavesRanciasDeOtraHerramienta_LasArreglaElCierreOElInicioSiguiente) {
    const auto rancias = [] {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        return v.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE Nombre_clave IS NOT es_clave(Nombre)"))
            .toLongLong();
    };
    // The stock sqlite3 shell writes the text alone (no triggers of ours).
    const auto escribeFuera = [](const char* nombre) {
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"),
                    {prueba::ruta(QStringLiteral("Ventas.mdb")),
                     QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ((SELECT COALESCE(MAX(Codigo), 0) + 1 "
                                    "FROM Clientes), '%1');").arg(QString::fromUtf8(nombre))});
        ASSERT_TRUE(shell.waitForFinished(10000));
        ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(escribeFuera("Ñandú Pérez"));
    ASSERT_EQ(rancias(), 1);
    QString error;
    ASSERT_TRUE(arranque::Copia_Cierre(&error)) << error.toStdString();
    EXPECT_EQ(rancias(), 0);
    EXPECT_TRUE(Basico::diagnosticaVentas().sana());
    EXPECT_TRUE(Basico::ventasComoLaDejoElCierre());

    ASSERT_TRUE(arranque::Copia_Cierre(&error)) << error.toStdString();
    ASSERT_NO_FATAL_FAILURE(escribeFuera("Ángel Ruiz"));  // after the shutdown, before the next start
    EXPECT_EQ(rancias(), 1);
    EXPECT_TRUE(Basico::diagnosticaVentas().sana());
    EXPECT_FALSE(Basico::ventasComoLaDejoElCierre());
    esquema::Actualiza();
    EXPECT_EQ(rancias(), 0);
}

// After an unclean end (no record of a clean one) every key is compared
// with its text only when another tool wrote since our own last write: a key
// the sqlite3 shell wrote wrong by hand (not empty) is mended, before or
// after writes of ours; a file only our connections wrote is not read whole.
TEST_F(InicioDanado, TrasUnFinSinCierre_SoloOtraHerramientaHaceLeerTodasLasClaves) {
    const auto mal = [] {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        return v.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE Nombre_clave IS NOT es_clave(Nombre)"))
            .toLongLong();
    };
    const auto nuestra = [](const char* nombre) {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ((SELECT COALESCE(MAX(Codigo), "
                                             "0) + 1 FROM Clientes), ?)"),
                              {QString::fromUtf8(nombre)}));
    };
    // The key alone, by hand: the file's own trigger empties only a key
    // whose text changed.
    const auto aMano = [] {
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"),
                    {prueba::ruta(QStringLiteral("Ventas.mdb")),
                     QStringLiteral("UPDATE Clientes SET Nombre_clave = 'zz' WHERE Codigo = (SELECT MIN(Codigo) FROM "
                                    "Clientes);")});
        ASSERT_TRUE(shell.waitForFinished(10000));
        ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    };
    // A start after an unclean end: no record of a clean one.
    const auto inicio = [] {
        (void)QFile::remove(prueba::ruta(Basico::kVentasComprobada));
        ASSERT_TRUE(Basico::diagnosticaVentas().sana());
        ASSERT_FALSE(Basico::ventasComoLaDejoElCierre());
        esquema::Actualiza();
    };
    ASSERT_NO_FATAL_FAILURE(nuestra("Ana"));
    ASSERT_NO_FATAL_FAILURE(inicio());
    EXPECT_TRUE(QFileInfo(prueba::ruta(Basico::kEscrituraVentas)).isFile());
    ASSERT_NO_FATAL_FAILURE(nuestra("Berta"));

    {
        SCOPED_TRACE("the shell, after our writes");
        ASSERT_NO_FATAL_FAILURE(aMano());
        ASSERT_EQ(mal(), 1);
        ASSERT_NO_FATAL_FAILURE(inicio());
        EXPECT_EQ(mal(), 0);
    }
    {
        SCOPED_TRACE("the shell, then a write of ours");
        ASSERT_NO_FATAL_FAILURE(aMano());
        ASSERT_NO_FATAL_FAILURE(nuestra("Carla"));
        ASSERT_EQ(mal(), 1);
        ASSERT_NO_FATAL_FAILURE(inicio());
        EXPECT_EQ(mal(), 0);
    }
    {
        SCOPED_TRACE("only our writes since the record: the keys are not read whole");
        ASSERT_NO_FATAL_FAILURE(aMano());
        // As if that write had been ours: the record names the file as it is.
        Basico::sigueEscriturasVentas();
        ASSERT_NO_FATAL_FAILURE(nuestra("Diana"));
        ASSERT_NO_FATAL_FAILURE(inicio());
        EXPECT_EQ(mal(), 1) << "a key no tool but ours could have changed is not compared";
    }
    {
        SCOPED_TRACE("a unit whose connection is kept for the next one");
        ASSERT_NO_FATAL_FAILURE(aMano());
        Basico::sigueEscriturasVentas();
        {
            Basico::UnidadTrabajo u(QList<Basico::UnidadTrabajo::Adjunto>{});
            ASSERT_TRUE(u.activa());
            ASSERT_TRUE(u.base().ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ((SELECT "
                                                        "COALESCE(MAX(Codigo), 0) + 1 FROM Clientes), 'Elena')")));
            ASSERT_TRUE(u.confirma());
        }
        // A power cut now: the kept connection never closed.
        ASSERT_NO_FATAL_FAILURE(inicio());
        EXPECT_EQ(mal(), 1) << "the record names the file as its last commit left it";
        Basico::UnidadTrabajo::sueltaConexion();
    }
    // The record is not waited for on disk: one a power cut emptied or tore
    // leads to the full look, as one that names another file.
    const QByteArray entero = bytes(Basico::kEscrituraVentas);
    ASSERT_FALSE(entero.isEmpty());
    for (const QByteArray& roto : {QByteArray(), entero.left(entero.size() / 2), entero.left(entero.size() - 2)}) {
        SCOPED_TRACE(roto.toStdString());
        ASSERT_NO_FATAL_FAILURE(aMano());
        Basico::sigueEscriturasVentas();
        escribeFichero(Basico::kEscrituraVentas, roto);
        ASSERT_EQ(mal(), 1);
        ASSERT_NO_FATAL_FAILURE(inicio());
        EXPECT_EQ(mal(), 0);
    }
}

// After an unclean end every page is read, unless the file is exactly as
// our own last commit left it in this same boot of the system (the program
// killed, not the machine): a restart, another tool's commit, a write that
// keeps the change counter or an older one-line record each bring the full
// look back, and the damage such a write left is found.
TEST_F(InicioDanado, TrasUnFinSinCierre_LasPaginasSeLeenSalvoSiSoloEscribimosEnEsteArranque) {
    const auto vuelveArranque = qScopeGuard([] { Basico::fijaArranqueSistema(std::nullopt); });
    const QString ventas = prueba::ruta(QStringLiteral("Ventas.mdb"));
    const auto nuestra = [](const char* nombre) {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre) VALUES ((SELECT COALESCE(MAX(Codigo), "
                                             "0) + 1 FROM Clientes), ?)"),
                              {QString::fromUtf8(nombre)}));
    };
    // A start after an unclean end; whether it read every page.
    const auto inicio = [](db::EstadoFichero esperado = db::EstadoFichero::Sana) {
        (void)QFile::remove(prueba::ruta(Basico::kVentasComprobada));
        const db::Diagnostico d = Basico::diagnosticaVentas();
        EXPECT_EQ(d.estado, esperado) << d.detalle.toStdString();
        if (d.sana())
            esquema::Actualiza();
        return d.paginas;
    };
    Basico::fijaArranqueSistema(QStringLiteral("arranque-1"));
    EXPECT_TRUE(inicio()) << "the record of the set-up's boot";
    ASSERT_NO_FATAL_FAILURE(nuestra("Ana"));
    EXPECT_FALSE(inicio()) << "only our commits, in this boot";
    ASSERT_NO_FATAL_FAILURE(nuestra("Berta"));
    EXPECT_FALSE(inicio());

    Basico::fijaArranqueSistema(QStringLiteral("arranque-2"));
    EXPECT_TRUE(inicio()) << "a restart since: a power cut may have cut what the disk held";
    EXPECT_FALSE(inicio()) << "the start that read every page records this boot";

    {
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"), {ventas, QStringLiteral("UPDATE Contadores SET Contador = 6;")});
        ASSERT_TRUE(shell.waitForFinished(10000));
        ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    }
    EXPECT_TRUE(inicio()) << "another tool's commit";
    EXPECT_FALSE(inicio());

    {
        const QByteArray entero = bytes(Basico::kEscrituraVentas);
        ASSERT_TRUE(escribeFichero(Basico::kEscrituraVentas, entero.left(entero.indexOf('\n') + 1)));
    }
    EXPECT_TRUE(inicio()) << "an older program's record, of one line";
    EXPECT_FALSE(inicio());

    // Bytes written over a page, the header and its counter kept.
    const QByteArray cabecera = bytes(QStringLiteral("Ventas.mdb")).left(100);
    ASSERT_NO_FATAL_FAILURE(escribeSobreContadores());
    ASSERT_EQ(bytes(QStringLiteral("Ventas.mdb")).left(100), cabecera);
    EXPECT_TRUE(inicio(db::EstadoFichero::Danada));
}

// After an unclean end and a restart the pages are read while the start
// goes on; damage found there, with a sound shutdown copy, is asked about
// once. Yes sets the file aside as it is, puts the copy in its place and
// starts the program again on it.
TEST_F(InicioDanado, PaginasDanadasTrasUnReinicio_ConCopia_SeApartaYSeEmpiezaDeNuevo) {
    const auto vuelveArranque = qScopeGuard([] { Basico::fijaArranqueSistema(std::nullopt); });
    escribeFichero(arranque::kCopiaCierre, m_buena);
    ASSERT_NO_FATAL_FAILURE(escribeSobreContadores());
    const QByteArray danada = bytes(QStringLiteral("Ventas.mdb"));
    (void)QFile::remove(prueba::ruta(Basico::kVentasComprobada));
    Basico::fijaArranqueSistema(QStringLiteral("otro-arranque"));
    shell::LanzadorGrabacion::Con grabacion;
    entorno::dialogos().responde(true);

    arranque::inicia();
    ASSERT_TRUE(esperaHasta([] { return !entorno::dialogos().llamadas().empty(); }));
    (void)esperaHasta([] { return false; });

    unMensaje(ui::Clase::Pregunta, prueba::ruta(QStringLiteral("Ventas.mdb")),
              {QStringLiteral("dañada"), QStringLiteral("dll.vrq")});
    EXPECT_EQ(bytes(QStringLiteral("Ventas.mdb")), m_buena);
    const QStringList aparte = apartadas(QStringLiteral("Ventas.mdb"));
    ASSERT_EQ(aparte.size(), 1);
    EXPECT_EQ(bytes(aparte[0]), danada) << "set aside as it was: nothing was written into it";
    ASSERT_EQ(grabacion->arrancados().size(), 1u);
    EXPECT_EQ(grabacion->arrancados()[0].programa, QCoreApplication::applicationFilePath());
    EXPECT_EQ(m_terminado, 1);
}

TEST_F(InicioDanado, VentasDanadaConCopiaDeCierre_SeApartaYSeTrabajaConLaCopia) {
    escribeFichero(arranque::kCopiaCierre, m_buena);
    const QByteArray cortada = m_buena.left(m_buena.size() - 4096);
    {
        SCOPED_TRACE("answered No: nothing changes");
        escribeFichero(QStringLiteral("Ventas.mdb"), cortada);
        const auto antes = huellas();
        entorno::dialogos().responde(false);
        arranque::inicia();
        unMensaje(ui::Clase::Pregunta, prueba::ruta(QStringLiteral("Ventas.mdb")),
                  {QStringLiteral("incompleta"), QStringLiteral("dll.vrq"), QStringLiteral("dañada")});
        EXPECT_EQ(m_terminado, 1);
        EXPECT_EQ(huellas(), antes);
    }
    entorno::dialogos().reinicia();
    m_terminado = 0;
    entorno::dialogos().responde(true);
    arranque::inicia();
    ASSERT_TRUE(seguido());
    EXPECT_EQ(m_terminado, 0);
    EXPECT_EQ(bytes(QStringLiteral("Ventas.mdb")), m_buena);
    const QStringList aparte = apartadas(QStringLiteral("Ventas.mdb"));
    ASSERT_EQ(aparte.size(), 1);
    EXPECT_EQ(bytes(aparte[0]), cortada);
    EXPECT_EQ(entorno::dialogos().llamadas().size(), 1u) << entorno::dialogos().textos().join(" | ").toStdString();
}

TEST_F(InicioDanado, VentasDanadaSinCopia_SeRestauraUnaCopiaDeSeguridadYSeEmpiezaDeNuevo) {
    const QString copia = prueba::ruta(QStringLiteral("copias/Ostrevane"));
    ASSERT_TRUE(QDir().mkpath(copia));
    escribeFichero(QStringLiteral("copias/Ostrevane/Ventas.mdb"), m_buena);
    const QByteArray danada(12000, 'x');
    escribeFichero(QStringLiteral("Ventas.mdb"), danada);
    QFile::remove(prueba::ruta(arranque::kCopiaCierre));
    shell::LanzadorGrabacion::Con grabacion;
    entorno::dialogos().responde(true);   // restore a backup now
    entorno::dialogos().responde(copia);  // the folder chosen

    arranque::inicia();

    EXPECT_EQ(bytes(QStringLiteral("Ventas.mdb")), m_buena);
    const QStringList anteriores = QDir(entorno::carpetaPrueba())
                                       .entryList({copiaSeguridad::kPrefijoAnterior + u'*'}, QDir::Dirs);
    ASSERT_EQ(anteriores.size(), 1);
    EXPECT_EQ(bytes(anteriores[0] + QStringLiteral("/Ventas.mdb")), danada);
    ASSERT_EQ(grabacion->arrancados().size(), 1u);
    EXPECT_EQ(grabacion->arrancados()[0].programa, QCoreApplication::applicationFilePath());
    EXPECT_EQ(m_terminado, 1);
    EXPECT_FALSE(accesoVisible());
    const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].icono, ui::Icono::Informacion);
}

TEST_F(InicioDanado, VentasBloqueada_SeEsperaUnaVezYSePreguntaSiReintentar) {
    db::Base::fijaEsperaPorDefecto(100);
    const QString ventas = prueba::ruta(QStringLiteral("Ventas.mdb"));
    auto bloqueo = std::make_unique<db::Base>(ventas);
    // What a compaction holds for its whole run.
    ASSERT_TRUE(bloqueo->ejecuta(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
    ASSERT_TRUE(bloqueo->ejecuta(QStringLiteral("BEGIN EXCLUSIVE")));
    ASSERT_TRUE(bloqueo->ejecuta(QStringLiteral("COMMIT")));
    {
        SCOPED_TRACE("answered No");
        const auto antes = huellas();
        entorno::dialogos().responde(false);
        arranque::inicia();
        unMensaje(ui::Clase::Pregunta, ventas, {QStringLiteral("bloqueada por otro puesto"), QStringLiteral("Espere")});
        EXPECT_EQ(m_terminado, 1);
        EXPECT_FALSE(accesoVisible());
        EXPECT_EQ(huellas(), antes);
    }
    entorno::dialogos().reinicia();
    m_terminado = 0;
    // The other station finishes while the question is on the screen.
    entorno::dialogos().respondeCon([&] {
        bloqueo.reset();
        return QVariant(true);
    });
    arranque::inicia();
    ASSERT_TRUE(seguido());
    EXPECT_EQ(m_terminado, 0);
    EXPECT_EQ(entorno::dialogos().llamadas().size(), 1u);
}

TEST_F(InicioDanado, SoloLectura_VentasOLaCarpeta_SeDiceQueSeRevisenLosPermisos) {
    struct Caso {
        const char* que;
        QString protegido;
        QString nombra;
        QString dice;
    };
    const QString ventas = prueba::ruta(QStringLiteral("Ventas.mdb"));
    const Caso casos[] = {
        {"Ventas.mdb read-only", ventas, ventas, QStringLiteral("sólo lectura")},
        {"data folder read-only", entorno::carpetaPrueba(), entorno::carpetaPrueba(),
         QStringLiteral("No se puede escribir en la carpeta de datos")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        entorno::dialogos().reinicia();
        m_terminado = 0;
        const auto antes = huellas();
        {
            const prueba::SoloLectura protege(c.protegido);
            if (!protege.hecho())
                GTEST_SKIP() << "this file system cannot make a file read-only for this account";
            arranque::inicia();
        }
        unMensaje(ui::Clase::Mensaje, c.nombra, {c.dice, QStringLiteral("permisos")});
        EXPECT_EQ(entorno::dialogos().llamadas()[0].icono, ui::Icono::Error);
        EXPECT_EQ(m_terminado, 1);
        EXPECT_FALSE(accesoVisible());
        EXPECT_EQ(huellas(), antes);
    }
}

// --- Year and small databases -------------------------------------------------------------

TEST_F(InicioDanado, BaseDeAnoInservible_SeApartaSinTocarlaYElInicioSigue) {
    ASSERT_TRUE(Basico::Crea_Base_Ano(2025));
    const QByteArray sana2025 = bytes(QStringLiteral("2025.mdb"));
    const QByteArray sana2026 = bytes(QStringLiteral("2026.mdb"));
    QByteArray azar(9000, '\0');
    for (int i = 0; i < azar.size(); ++i)
        azar[i] = char((i * 31 + 7) % 253);
    struct Contenido {
        const char* que;
        QByteArray bytes;
        QString dice;
    };
    const Contenido contenidos[] = {{"zero bytes", {}, QStringLiteral("vacía")},
                                    {"random bytes", azar, QStringLiteral("no es un fichero de base de datos")},
                                    {"cut short", sana2025.left(sana2025.size() - 5000), QStringLiteral("incompleta")}};
    for (const QString& fichero : {QStringLiteral("2026.mdb"), QStringLiteral("2025.mdb")}) {
        for (const Contenido& c : contenidos) {
            SCOPED_TRACE(fichero.toStdString() + ", " + c.que);
            destruyePrincipal();
            for (const QString& f : prueba::ficheros())
                if (f.contains(Basico::kMarcaApartada))
                    QFile::remove(prueba::ruta(f));
            escribeFichero(QStringLiteral("2025.mdb"), sana2025);
            escribeFichero(QStringLiteral("2026.mdb"), sana2026);
            escribeFichero(fichero, c.bytes);
            auto antes = huellas();
            antes.remove(fichero);
            entorno::dialogos().reinicia();
            m_terminado = 0;

            arranque::inicia();
            ASSERT_TRUE(seguido());

            unMensaje(ui::Clase::Mensaje, fichero,
                      {c.dice, QStringLiteral("apartado"), QStringLiteral("Restaurar Copia de Seguridad")});
            const QStringList aparte = apartadas(fichero);
            ASSERT_EQ(aparte.size(), 1);
            EXPECT_TRUE(entorno::dialogos().llamadas()[0].texto.contains(aparte[0]));
            EXPECT_EQ(bytes(aparte[0]), c.bytes);  // never written into
            // This year's file is made anew, whole, and its counters keep
            // their numbers (no question); another year's waits for a save.
            if (fichero == QStringLiteral("2026.mdb")) {
                db::Base nueva = prueba::abre(fichero);
                EXPECT_TRUE(prueba::faltan(nueva, prueba::esquemaCompletoAno()).isEmpty());
            } else {
                EXPECT_FALSE(QFile::exists(prueba::ruta(fichero)));
            }
            auto despues = huellas();
            for (const QString& nuevo : {fichero, aparte[0]})
                despues.remove(nuevo);
            EXPECT_EQ(despues, antes);
            EXPECT_EQ(m_terminado, 0);
        }
    }
}

TEST_F(InicioDanado, BaseDeAnoDeSoloLectura_SeAvisaYNoSeToca) {
    const QString ano = prueba::ruta(QStringLiteral("2026.mdb"));
    const auto antes = huellas();
    {
        const prueba::SoloLectura protege(ano);
        if (!protege.hecho())
            GTEST_SKIP() << "this file system cannot make a file read-only for this account";
        arranque::inicia();
        ASSERT_TRUE(seguido());
    }
    unMensaje(ui::Clase::Mensaje, ano, {QStringLiteral("sólo lectura")});
    EXPECT_EQ(huellas(), antes);
    EXPECT_TRUE(apartadas(QStringLiteral("2026.mdb")).isEmpty());
}

}  // namespace
