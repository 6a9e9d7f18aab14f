// The road from the program start to the main window and out again.

#include "tests/core/arranque_prueba.h"

#include "core/datos/bases.h"
#include "core/datos/revision_bases.h"
#include "core/principal/consejos.h"
#include "core/principal/documentos_en_uso.h"
#include "core/dialogos/frmLogo.h"
#include "core/datos/rutas.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <functional>
#include <thread>

namespace {

using prueba::Arranque;
using prueba::bytes;
using prueba::escribeFichero;

QString canonicaArranque(const QString& ruta) {
    return QFileInfo(ruta).canonicalFilePath();
}

// --- No users: straight to the main window --------------------------------------------

TEST_F(Arranque, PrimerArranqueSinUsuarios_CajasYDialogosLuegoLaVentanaPrincipal) {
    registraDialogosBasicos();
    int sinUsuarios = 0;
    arranque::enganches().iniciaSinUsuarios = [&] { ++sinUsuarios; };
    auto& d = entorno::dialogos();
    bool marcaAntes = false;
    d.respondeCon([&] {  // "Monedas" cancelled
        marcaAntes = Basico::existeEnDatos(arranque::kMarcaPrimerArranque);
        return QVariant();
    });
    d.responde(QVariant());  // "Impuestos" cancelled

    arranque::inicia();
    ASSERT_TRUE(esperaHasta([&] { return d.seMostro(arranque::kPrimerArranque2); }));

    EXPECT_EQ(d.textos(), (QStringList{arranque::kPrimerArranque1, QStringLiteral("Monedas"),
                                       QStringLiteral("Impuestos"), arranque::kPrimerArranque2}));
    for (const ui::Llamada& l : d.de(ui::Clase::Mensaje)) {
        EXPECT_EQ(l.icono, ui::Icono::Informacion);
        EXPECT_EQ(l.titulo, QStringLiteral("Atención"));
    }
    // Written before the dialogs, and kept when they are cancelled.
    EXPECT_TRUE(marcaAntes);
    EXPECT_EQ(bytes(arranque::kMarcaPrimerArranque), QByteArray("0\r\n"));
    EXPECT_TRUE(principal().isVisible());
    EXPECT_EQ(principal().windowTitle(), QStringLiteral("Ostrevane"));
    EXPECT_FALSE(accesoVisible());
    EXPECT_EQ(sinUsuarios, 1);
    EXPECT_TRUE(Basico::Usuario_Actual.isEmpty());
    EXPECT_TRUE(Basico::Perfil_Actual.isEmpty());
    // The load ran: this year's database and the output choice.
    EXPECT_TRUE(Basico::existeEnDatos(QStringLiteral("2026.mdb")));
    EXPECT_TRUE(Basico::existeEnDatos(QStringLiteral("Ventas.mdb")));
    ASSERT_GE(principal().cmbImpresora()->count(), 2);
    EXPECT_EQ(principal().cmbImpresora()->itemText(0), QStringLiteral("Vista Previa"));
    EXPECT_EQ(m_terminado, 0);
}

TEST_F(Arranque, SegundoArranque_DirectoALaVentanaSinPreguntarNada) {
    registraDialogosBasicos();
    primerArranqueHecho();
    escribeFichero(arranque::kMarcaPrimerArranque, "");  // present, even empty
    arranque::inicia();
    ASSERT_TRUE(esperaHasta([] { return principal().isVisible() && !principal().boPrimera_Activacion(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(entorno::dialogos().llamadas().size(), 0u) << entorno::dialogos().textos().join(" | ").toStdString();
}

TEST_F(Arranque, ElFicheroDelProgramaDecideSiLaCarpetaDeDatosPasaASerLaActual) {
    struct Caso {
        const char* que;
        bool programa;
    };
    for (const Caso& c : {Caso{"program file there", true}, Caso{"program file missing", false}}) {
        destruyePrincipal();
        ASSERT_TRUE(Basico::aseguraVentas());
        entorno::dialogos().reinicia();
        escribeFichero(arranque::kMarcaPrimerArranque, "0\r\n");
        if (!c.programa)
            QFile::remove(prueba::ruta(arranque::kFicheroPrograma));
        // The data folder is fixed; the current folder has moved away.
        confGralEstado().RutaDef = entorno::carpetaPrueba() + u'/';
        QDir::setCurrent(QDir::tempPath());
        (new frmAcceso)->Entrar();
        const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
        if (c.programa) {
            EXPECT_TRUE(mensajes.empty()) << c.que;
        } else {
            ASSERT_EQ(mensajes.size(), 1u) << c.que;
            EXPECT_EQ(mensajes[0].texto, arranque::kSinServidor);
            EXPECT_EQ(mensajes[0].icono, ui::Icono::Error);
        }
        EXPECT_EQ(canonicaArranque(QDir::currentPath()), canonicaArranque(c.programa ? entorno::carpetaPrueba() : QDir::tempPath()))
            << c.que;
        // The upgrade and the rest go on either way.
        EXPECT_TRUE(principal().isVisible()) << c.que;
    }
}

// --- The load ----------------------------------------------------------------------------

// A rate of orvi.ini out of 0-100 is not applied, and the start says which
// line holds it, once, though the taxes are read more than once on the way.
TEST_F(Arranque, LaCarga_DiceUnaTasaDeOrviFueraDeCeroACien) {
    ASSERT_NO_FATAL_FAILURE(ventasActualizada());
    escribeFichero(QStringLiteral("orvi.ini"), "IVA\r\n1e20\r\n\r\n0\r\n0\r\n");
    Basico::Tipos_Impuestos[1] = 21;
    entorno::dialogos().reinicia();

    principal().Carga();

    EXPECT_DOUBLE_EQ(Basico::Tipos_Impuestos[1], 21);
    const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u) << entorno::dialogos().textos().join(u'|').toStdString();
    EXPECT_EQ(mensajes[0].texto,
              QStringLiteral("El fichero orvi.ini, línea 2 (Tasa del impuesto 1): «1e20» ha de estar entre 0 y 100. "
                             "Se sigue usando la tasa que había."));
    EXPECT_EQ(mensajes[0].icono, ui::Icono::Aviso);
}

// The load reads Abre_En_Local.ini once for the whole run and says what is
// wrong with it; something that is not a plain file is not opened.
TEST_F(Arranque, LaCarga_LeeAbreEnLocalUnaVezYDiceSuAviso) {
    ASSERT_NO_FATAL_FAILURE(ventasActualizada());
    struct Caso {
        const char* contenido;  // nullptr: a FIFO
        bool local;
        const char* aviso;      // "" for none
    };
    const Caso casos[] = {
        {"1\r\n", true, ""},
        {"0\r\n", false, ""},
        {"uno\r\n", false, "El fichero Abre_En_Local.ini, línea 1 (Sólo este ordenador): «uno» no es un número."},
        {nullptr, false, "No se puede leer Abre_En_Local.ini: no es un fichero normal, es una tubería FIFO."},
    };
    const QString ruta = prueba::ruta(QStringLiteral("Abre_En_Local.ini"));
    for (const Caso& c : casos) {
        QFile::remove(ruta);
        if (c.contenido)
            escribeFichero(QStringLiteral("Abre_En_Local.ini"), c.contenido);
        else
            ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
        confGralEstado().abreEnLocal = !c.local;
        entorno::dialogos().reinicia();

        arranque::Carga(principal());

        EXPECT_EQ(Basico::Abre_En_Local(), c.local) << c.aviso;
        const QStringList esperados = *c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{};
        EXPECT_EQ(entorno::dialogos().textos(), esperados);
    }
    EXPECT_FALSE(QFileInfo(ruta).isFile());  // the FIFO is still there
}

TEST_F(Arranque, LaCarga_OrviGanaALaSerieYSeAplicanLosDocumentosEnUso) {
    ASSERT_NO_FATAL_FAILURE(ventasActualizada());
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Impuestos (Serie, NomImp1, Tipo1, NomImp2, Tipo2, Retencion) "
                                             "VALUES ('', 'IVA', 21, 'RE', 5.2, 15)")));
    }
    escribeFichero(QStringLiteral("orvi.ini"), "IGIC\r\n7\r\nAIEM\r\n1.5\r\n19\r\n");
    escribeFichero(QStringLiteral("ConfGen.jpg"), " 3 \r\n 1 \r\n 0 \r\n 300 \r\n 7 \r\n");
    escribeFichero(documentosEnUso::kFichero, " 0 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n");
    int monedas = 0;
    arranque::enganches().estableceMonedas = [&] { ++monedas; };

    principal().Carga();

    EXPECT_EQ(Basico::Nombres_Impuestos[1], QStringLiteral("IGIC"));
    EXPECT_DOUBLE_EQ(Basico::Tipos_Impuestos[1], 7);
    EXPECT_EQ(Basico::Nombres_Impuestos[2], QStringLiteral("AIEM"));
    EXPECT_DOUBLE_EQ(Basico::Tipos_Impuestos[2], 1.5);
    EXPECT_DOUBLE_EQ(Basico::Retencion_IRPF, 15);  // the series row's, not orvi.ini's
    // 300 is no byte: that item keeps its value.
    EXPECT_EQ(std::vector<int>(Basico::Valores_ConfGen.begin() + 1, Basico::Valores_ConfGen.begin() + 6),
              (std::vector<int>{3, 1, 0, 0, 7}));
    EXPECT_EQ(monedas, 1);
    const QStringList reparaciones = documentosEnUso::controlesDeLinea(1);
    ASSERT_FALSE(reparaciones.isEmpty());
    for (const QString& control : reparaciones)
        EXPECT_FALSE(principal().entradaVisible(control)) << control.toStdString();
    EXPECT_TRUE(Basico::existeEnDatos(QStringLiteral("2026.mdb")));
    EXPECT_TRUE(Basico::existeEnDatos(QStringLiteral("Aparatos.mdb")));
    EXPECT_TRUE(Basico::existeEnDatos(QStringLiteral("CPostal.mdb")));
}

TEST_F(Arranque, PequenasDecisionesDeLaCargaYLaActivacion) {
    EXPECT_TRUE(arranque::resolucionInsuficiente(799));
    EXPECT_FALSE(arranque::resolucionInsuficiente(800));

    struct Caso {
        const char* que;
        QByteArray confcon;  // "-" no file
        bool consejo;
    };
    for (const Caso& c : {Caso{"1", " 1 \r\n 4 \r\n 20 \r\n", true}, Caso{"2", "2\r\n", false},
                          Caso{"0", "0\r\n", false}, Caso{"no file", "-", false}}) {
        QFile::remove(prueba::ruta(QStringLiteral("confcon.txt")));
        if (c.confcon != "-")
            escribeFichero(QStringLiteral("confcon.txt"), c.confcon);
        EXPECT_EQ(arranque::muestraConsejo(), c.consejo) << c.que;
    }

    escribeFichero(QStringLiteral("logo.bmp"), "BM");
    struct Fondo {
        const char* que;
        QByteArray fondoIni;  // "-" no file
        QString esperado;     // "" no background
    };
    const QString logo = prueba::ruta(QStringLiteral("logo.bmp"));
    for (const Fondo& f : {Fondo{"bare name, another case", "LOGO.BMP\r\n", logo},
                           Fondo{"full path", (logo + "\r\n").toUtf8(), logo},
                           Fondo{"quoted with a comma", "\"no,existe.bmp\"\r\n", ""},
                           Fondo{"picture missing", "otro.bmp\r\n", ""}, Fondo{"no Fondo.ini", "-", ""}}) {
        QFile::remove(prueba::ruta(QStringLiteral("Fondo.ini")));
        if (f.fondoIni != "-")
            escribeFichero(QStringLiteral("Fondo.ini"), f.fondoIni);
        EXPECT_EQ(arranque::rutaFondo(), f.esperado) << f.que;
    }
    // A path cut at its comma is not found.
    escribeFichero(QStringLiteral("a,b.bmp"), "BM");
    escribeFichero(QStringLiteral("Fondo.ini"), "a,b.bmp\r\n");
    EXPECT_EQ(arranque::rutaFondo(), QString());
}

// The start's settings files bounded as their readers take them: a bad item
// keeps its value and is named with its item; a file that is not a plain
// file reads as missing and is said.
TEST_F(Arranque, LosFicherosDelInicioDicenSuElementoMalo) {
    struct Caso {
        const char* que;
        QString fichero;
        QByteArray contenido;
        QString aviso;
    };
    const Caso casos[] = {
        {"a byte too big", arranque::kConfGen, " 3 \r\n 1 \r\n 0 \r\n 300 \r\n 7 \r\n",
         QStringLiteral("El fichero ConfGen.jpg, elemento 4 (Valor 4): «300» ha de estar entre 0 y 255.")},
        {"no number", arranque::kConfGen, "1,x\r\n",
         QStringLiteral("El fichero ConfGen.jpg, elemento 2 (Valor 2): «x» no es un número.")},
        {"a tip number beyond a byte", QStringLiteral("confcon.txt"), "1\r\n 300 \r\n 5 \r\n",
         QStringLiteral("El fichero confcon.txt, elemento 2 (Consejo siguiente): «300» ha de estar entre 0 y 255.")},
    };
    Basico::Valores_ConfGen.fill(9);
    for (const Caso& c : casos) {
        QFile::remove(prueba::ruta(arranque::kConfGen));
        QFile::remove(prueba::ruta(QStringLiteral("confcon.txt")));
        escribeFichero(c.fichero, c.contenido);
        QString aviso;
        if (c.fichero == arranque::kConfGen)
            arranque::Lee_ConfGen(&aviso);
        else
            EXPECT_TRUE(arranque::muestraConsejo(&aviso)) << c.que;
        EXPECT_EQ(aviso, c.aviso) << c.que;
    }
    // The bad items and those past the end kept what they had.
    EXPECT_EQ(std::vector<int>(Basico::Valores_ConfGen.begin() + 1, Basico::Valores_ConfGen.begin() + 6),
              (std::vector<int>{1, 1, 0, 9, 7}));
}

TEST_F(Arranque, UnFicheroDelInicioQueNoEsNormalSeDiceYNoSeLee) {
    escribeFichero(arranque::kMarcaPrimerArranque, "0\r\n");
    for (const QString& nombre : {arranque::kConfGen, QStringLiteral("Fondo.ini"), QStringLiteral("confcon.txt")})
        ASSERT_EQ(::mkfifo(QFile::encodeName(prueba::ruta(nombre)).constData(), 0600), 0);
    Basico::Valores_ConfGen.fill(0);
    QString aviso;
    arranque::Lee_ConfGen(&aviso);
    EXPECT_EQ(aviso, QStringLiteral("No se puede leer ConfGen.jpg: no es un fichero normal, es una tubería FIFO."));
    EXPECT_EQ(arranque::rutaFondo(&aviso), QString());
    EXPECT_EQ(aviso, QStringLiteral("No se puede leer Fondo.ini: no es un fichero normal, es una tubería FIFO."));
    EXPECT_FALSE(arranque::muestraConsejo(&aviso));
    EXPECT_EQ(aviso, QStringLiteral("No se puede leer confcon.txt: no es un fichero normal, es una tubería FIFO."));

    // The first activation says each once.
    entorno::dialogos().reinicia();
    int consejo = 0;
    aperturas::registra(arranque::kAbreConsejo, [&] { ++consejo; });
    arranque::Primera_Activacion(principal());
    EXPECT_EQ(consejo, 0);
    EXPECT_EQ(entorno::dialogos().textos(),
              (QStringList{QStringLiteral("No se puede leer Fondo.ini: no es un fichero normal, es una tubería FIFO."),
                           QStringLiteral("No se puede leer confcon.txt: no es un fichero normal, es una tubería FIFO.")}));

    // Neither the picture command nor the tip window replaces them.
    entorno::dialogos().reinicia();
    frmLogo::Fondo_De_Pantalla(prueba::ruta(QStringLiteral("fondo.bmp")));
    frmLogo::Fondo_De_Pantalla(QString());
    EXPECT_EQ(entorno::dialogos().textos(),
              (QStringList{QStringLiteral("No se guarda Fondo.ini: no es un fichero normal, es una tubería FIFO."),
                           QStringLiteral("No se guarda Fondo.ini: no es un fichero normal, es una tubería FIFO.")}));
    EXPECT_FALSE(consejos::Graba_Estado({true, 1, 5}));
    for (const QString& nombre : {arranque::kConfGen, QStringLiteral("Fondo.ini"), QStringLiteral("confcon.txt")})
        EXPECT_TRUE(QFileInfo(prueba::ruta(nombre)).exists() && !QFileInfo(prueba::ruta(nombre)).isFile())
            << nombre.toStdString();
}

// --- The first activation -------------------------------------------------------------------

TEST_F(Arranque, PrimeraActivacion_LasVentanasDeInicioEnSuOrden) {
    escribeFichero(arranque::kMarcaPrimerArranque, "0\r\n");
    escribeFichero(QStringLiteral("fondo.bmp"), "BM");
    escribeFichero(QStringLiteral("Fondo.ini"), "fondo.bmp\r\n");
    escribeFichero(QStringLiteral("confcon.txt"), "1\r\n");
    QStringList orden;
    for (const QString& clave : {arranque::kAbreConsejo, arranque::kAbreAgenda, arranque::kAbreRevisiones,
                                 arranque::kAbreMinimos, arranque::kAbreAsistente})
        aperturas::registra(clave, [&orden, clave] { orden << clave; });
    arranque::enganches().muestraFondo = [&](const QString& ruta) { orden << QFileInfo(ruta).fileName(); };

    arranque::Primera_Activacion(principal());
    EXPECT_EQ(orden, (QStringList{arranque::kAbreAsistente, arranque::kAbreMinimos, arranque::kAbreRevisiones,
                                  QStringLiteral("fondo.bmp"), arranque::kAbreAgenda, arranque::kAbreConsejo}));
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());

    // Windows nobody registered yet are passed over.
    aperturas::borraTodo();
    orden.clear();
    arranque::Primera_Activacion(principal());
    EXPECT_EQ(orden, QStringList{QStringLiteral("fondo.bmp")});
}

// The front end: the ribbon's choice hides the nine menus, the button bar
// and its output panel at the load; the ribbon is built at the first
// activation in both designs, before the start-up windows.
TEST_F(Arranque, LaCintaOcultaLosMenusYSeConstruyeEnLaPrimeraActivacion) {
    escribeFichero(arranque::kMarcaPrimerArranque, "0\r\n");
    QStringList orden;
    for (const bool moderno : {false, true}) {
        SCOPED_TRACE(moderno);
        destruyePrincipal();
        orden.clear();
        int anchoVisto = -1;
        arranque::enganches().disenoModerno = [&](int ancho) {
            anchoVisto = ancho;
            return moderno;
        };
        arranque::enganches().construyeCinta = [&](MDIPrinc&) { orden << QStringLiteral("cinta"); };
        aperturas::registra(arranque::kAbreAsistente, [&] { orden << arranque::kAbreAsistente; });
        principal().Carga();
        EXPECT_GT(anchoVisto, 0);  // the screen's width, in twips
        for (const QString& menu : arranque::menusClasicos())
            EXPECT_EQ(principal().entradaVisible(menu), !moderno) << menu.toStdString();
        EXPECT_EQ(principal().entradaVisible(QStringLiteral("Picture2")), !moderno);
        EXPECT_EQ(principal().entradaVisible(QStringLiteral("Picture1")), !moderno);
        EXPECT_EQ(principal().entradaVisible(QStringLiteral("contMenus")), moderno);
        arranque::Primera_Activacion(principal());
        EXPECT_EQ(orden, (QStringList{QStringLiteral("cinta"), arranque::kAbreAsistente}));
    }
}

// --- Closing --------------------------------------------------------------------------------

TEST_F(Arranque, CerrarNoDejaTodoComoEstabaYSiCopiaVentasEnDllVrq) {
    escribeFichero(arranque::kMarcaPrimerArranque, "0\r\n");
    arranque::inicia();
    ASSERT_TRUE(esperaHasta([] { return principal().isVisible() && !principal().boPrimera_Activacion(); }));
    QCoreApplication::processEvents();
    escribeFichero(arranque::kCopiaCierre, "copia anterior");
    auto* trabajo = principal().area()->addSubWindow(new QWidget);
    trabajo->show();

    auto& d = entorno::dialogos();
    d.responde(false);
    principal().close();
    ASSERT_EQ(d.de(ui::Clase::Pregunta).size(), 1u);
    EXPECT_EQ(d.de(ui::Clase::Pregunta)[0].texto, arranque::kPreguntaSalir);
    EXPECT_EQ(d.de(ui::Clase::Pregunta)[0].titulo, QStringLiteral("Ostrevane"));
    EXPECT_TRUE(principal().isVisible());
    EXPECT_EQ(principal().area()->subWindowList().size(), 1);
    EXPECT_EQ(bytes(arranque::kCopiaCierre), QByteArray("copia anterior"));
    EXPECT_EQ(m_terminado, 0);

    d.responde(true);
    principal().close();
    EXPECT_EQ(m_terminado, 1);
    EXPECT_EQ(bytes(arranque::kCopiaCierre), bytes(QStringLiteral("Ventas.mdb")));
    EXPECT_FALSE(bytes(QStringLiteral("Ventas.mdb")).isEmpty());
    // Nothing but the copy itself is left beside it.
    for (const QString& f : prueba::ficheros())
        EXPECT_FALSE(f.startsWith(QStringLiteral("dll.vrq")) && f != QStringLiteral("dll.vrq")) << f.toStdString();
}

// The copy of a file as an integrity check sees it: "ok" when sound.
QString comprobacion(const QString& nombre) {
    db::Base b = prueba::abre(nombre);
    if (!b.estaAbierta())
        return b.ultimoError();
    const QVariant r = b.consultaValor(QStringLiteral("PRAGMA integrity_check"));
    return r.isValid() ? r.toString() : b.ultimoError();
}

TEST_F(Arranque, CopiaDeCierreMientrasOtroPuestoGraba_LaCopiaSiempreEstaSana) {
    ASSERT_NO_FATAL_FAILURE(ventasActualizada());
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("CREATE TABLE Carga (Id INTEGER PRIMARY KEY, Texto TEXT)")));
        // A file of some megabytes: its copy takes long enough for saves to land in it.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Carga (Texto) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                             "SELECT i + 1 FROM n WHERE i < 6000) SELECT hex(randomblob(500)) FROM n")));
    }
    std::atomic<bool> parar = false;
    std::atomic<int> grabados = 0;
    std::atomic<int> fallidos = 0;
    // Saves that grow the file and rewrite pages in place, one after another.
    std::thread escritor([&] {
        db::Base v(prueba::ruta(QStringLiteral("Ventas.mdb")));
        while (!parar) {
            const bool ok =
                v.ejecuta(QStringLiteral("BEGIN IMMEDIATE")) &&
                v.ejecuta(QStringLiteral("INSERT INTO Carga (Texto) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                         "SELECT i + 1 FROM n WHERE i < 40) SELECT hex(randomblob(600)) FROM n")) &&
                v.ejecuta(QStringLiteral("DELETE FROM Carga WHERE Id % 3 = 0 AND Id > (SELECT max(Id) - 60 FROM Carga)")) &&
                v.ejecuta(QStringLiteral("UPDATE Carga SET Texto = hex(randomblob(500)) WHERE Id % 97 = abs(random() % 97)")) &&
                v.ejecuta(QStringLiteral("COMMIT"));
            if (ok) {
                ++grabados;
            } else {
                ++fallidos;
                (void)v.ejecuta(QStringLiteral("ROLLBACK"));  // whatever the failure left open
            }
        }
    });
    for (int i = 0; i < 6; ++i) {
        // Each copy starts with saves made since the last one.
        const int antes = grabados;
        while (grabados < antes + 3 && fallidos == 0)
            QThread::msleep(1);
        QString error;
        EXPECT_TRUE(arranque::Copia_Cierre(&error)) << error.toStdString();
        EXPECT_EQ(comprobacion(arranque::kCopiaCierre), QStringLiteral("ok")) << "copia " << i;
    }
    parar = true;
    escritor.join();
    EXPECT_EQ(fallidos, 0);
    EXPECT_GT(grabados, 18);
}

TEST_F(Arranque, VentasDanada_ElCierreConservaLaCopiaAnteriorYLoDice) {
    struct Caso {
        const char* nombre;
        qint64 desde;  // first damaged byte: the header, or a page of the tables
    };
    const Caso casos[] = {{"cabecera", 0}, {"página de tablas", 2 * 4096}};
    ASSERT_NO_FATAL_FAILURE(ventasActualizada());
    const QByteArray buena = bytes(QStringLiteral("Ventas.mdb"));
    ASSERT_GT(buena.size(), 4 * 4096);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribeFichero(arranque::kCopiaCierre, buena);
        QByteArray danada = buena;
        danada.replace(c.desde, 4096, QByteArray(4096, '\x5a'));
        escribeFichero(QStringLiteral("Ventas.mdb"), danada);
        ASSERT_NE(comprobacion(QStringLiteral("Ventas.mdb")), QStringLiteral("ok"));
        entorno::dialogos().reinicia();
        m_terminado = 0;

        arranque::Descarga(principal());

        EXPECT_EQ(bytes(arranque::kCopiaCierre), buena);
        const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].icono, ui::Icono::Error);
        for (const char* parte : {"Ventas.mdb", "dañada", "Se conserva la copia anterior, dll.vrq", "copia de seguridad"})
            EXPECT_TRUE(mensajes[0].texto.contains(QString::fromUtf8(parte))) << mensajes[0].texto.toStdString();
        EXPECT_EQ(m_terminado, 1);
        for (const QString& f : prueba::ficheros())
            EXPECT_FALSE(f.startsWith(QStringLiteral(".copia-"))) << f.toStdString();
    }
}

// The start found Ventas.mdb sound: a session that wrote nothing into it
// gets its copy and the record as one that did; once something writes into
// it, the copy is checked again and a damaged file keeps the old copy.
TEST_F(Arranque, LaCopiaDeCierreDeLoQueElArranqueHallóSanoYNadieEscribió) {
    ASSERT_NO_FATAL_FAILURE(ventasActualizada());
    ASSERT_TRUE(Basico::diagnosticaVentas().sana());
    QString error;
    ASSERT_TRUE(arranque::Copia_Cierre(&error)) << error.toStdString();
    const QByteArray buena = bytes(QStringLiteral("Ventas.mdb"));
    EXPECT_EQ(bytes(arranque::kCopiaCierre), buena);
    EXPECT_EQ(bytes(Basico::kVentasComprobada).split('\n').first(), Basico::huellaVentas().toUtf8());

    ASSERT_TRUE(Basico::diagnosticaVentas().sana()) << "the record serves this start";
    QByteArray danada = buena;
    danada.replace(2 * 4096, 4096, QByteArray(4096, '\x5a'));
    ASSERT_TRUE(escribeFichero(QStringLiteral("Ventas.mdb"), danada));
    EXPECT_FALSE(arranque::Copia_Cierre(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("dañada"))) << error.toStdString();
    EXPECT_EQ(bytes(arranque::kCopiaCierre), buena);
}

// A clean end whose copy is still Ventas.mdb byte for byte, neither file
// written since, leaves that copy as it is; a session that writes into
// Ventas.mdb, a copy changed by another hand, or a start without the record
// (a session that did not end cleanly) gets the copy made again.
TEST_F(Arranque, LaCopiaDeCierreNoSeRehaceMientrasNadaCambie) {
    ASSERT_NO_FATAL_FAILURE(ventasActualizada());
    const QString copia = prueba::ruta(arranque::kCopiaCierre);
    const auto cierra = [] {
        QString error;
        EXPECT_TRUE(arranque::Copia_Cierre(&error)) << error.toStdString();
        EXPECT_EQ(bytes(arranque::kCopiaCierre), bytes(QStringLiteral("Ventas.mdb")));
        EXPECT_EQ(bytes(Basico::kVentasComprobada).split('\n').first(), Basico::huellaVentas().toUtf8());
    };
    ASSERT_TRUE(Basico::diagnosticaVentas().sana());
    cierra();
    const auto nada = [] {};
    const struct {
        const char* caso;
        std::function<void()> fuera;   // after the end, before the next start
        std::function<void()> sesion;  // between that start and its end
        bool rehecha;
    } casos[] = {
        {"nada escrito", nada, nada, false},
        {"otra vez nada", nada, nada, false},
        {"una grabación en Ventas.mdb", nada,
         [] {
             db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
             ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Vendedores (Nombre) VALUES ('Ana')")));
         },
         true},
        {"la copia tocada por otro",
         [&copia] {
             QFile f(copia);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.seek(2 * 4096));
             ASSERT_EQ(f.write(QByteArray(16, '\x5a')), 16);
         },
         nada, true},
        {"sin anotación", [] { ASSERT_TRUE(QFile::remove(prueba::ruta(Basico::kVentasComprobada))); }, nada, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.fuera();
        ASSERT_TRUE(Basico::diagnosticaVentas().sana());  // the next start
        c.sesion();
        const QString antes = Basico::huellaFichero(copia);
        ASSERT_FALSE(antes.isEmpty());
        cierra();
        EXPECT_EQ(Basico::huellaFichero(copia) != antes, c.rehecha);
        EXPECT_EQ(comprobacion(arranque::kCopiaCierre), QStringLiteral("ok"));
    }
}

// Damage below the file system (a failing disk, a torn write of the
// storage, a FAT or exFAT card whose times can be set back): the bytes of
// `nombre` change from `desde` on, its times are set back as they were,
// and, as on such a disk where the change time follows them, the record of
// the last clean end still names the file.
void danaSinQueSeNote(const QString& nombre, qint64 desde) {
    const QByteArray r = QFile::encodeName(prueba::ruta(nombre));
    struct stat antes {};
    ASSERT_EQ(::stat(r.constData(), &antes), 0);
    const QString huella = Basico::huellaFichero(prueba::ruta(nombre));
    {
        QFile f(prueba::ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(desde));
        ASSERT_EQ(f.write(QByteArray(4096, '\x5a')), 4096);
    }
    const timespec tiempos[2] = {antes.st_atim, antes.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, r.constData(), tiempos, 0), 0);
    QByteArray registro = bytes(Basico::kVentasComprobada);
    ASSERT_TRUE(registro.contains(huella.toUtf8()));
    registro.replace(huella.toUtf8(), Basico::huellaFichero(prueba::ruta(nombre)).toUtf8());
    ASSERT_TRUE(escribeFichero(Basico::kVentasComprobada, registro));
}

// The file's last-write time set to `cuando`.
bool fechaDe(const QString& nombre, const QDateTime& cuando) {
    QFile f(prueba::ruta(nombre));
    return f.open(QIODevice::ReadWrite) && f.setFileTime(cuando, QFileDevice::FileModificationTime);
}

// The record of a clean end spares the next start its check of Ventas.mdb,
// never the close its check of the copy it leaves: a damaged Ventas.mdb
// never replaces a good dll.vrq, and a damaged dll.vrq is made again from a
// sound Ventas.mdb, whatever the identities of both say.
TEST_F(Arranque, DanoQueConservaLaIdentidad_LaCopiaQueQuedaSiempreEstaComprobada) {
    const QDateTime fechaCopia(QDate(2026, 3, 1), QTime(20, 15));
    const struct {
        const char* caso;
        const char* fichero;  // damaged
        qint64 desde;
        bool tocaCopia;       // dll.vrq's identity changes too (a chmod, a backup tool)
        bool copiada;         // whether the close succeeds
        bool copiaEsVentas;   // dll.vrq holds the damaged Ventas.mdb's bytes afterwards
    } casos[] = {
        {"Ventas.mdb dañada y dll.vrq con otros permisos", "Ventas.mdb", 2 * 4096, true, false, false},
        {"Ventas.mdb dañada, dll.vrq como estaba", "Ventas.mdb", 2 * 4096, false, true, false},
        {"dll.vrq dañada", "dll.vrq", 2 * 4096, false, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QString& f : {QStringLiteral("Ventas.mdb"), arranque::kCopiaCierre, Basico::kVentasComprobada})
            QFile::remove(prueba::ruta(f));
        ASSERT_NO_FATAL_FAILURE(ventasActualizada());
        ASSERT_TRUE(Basico::diagnosticaVentas().sana());
        QString error;
        ASSERT_TRUE(arranque::Copia_Cierre(&error)) << error.toStdString();
        if (c.tocaCopia) {
            ASSERT_TRUE(fechaDe(arranque::kCopiaCierre, fechaCopia));
            ASSERT_TRUE(QFile::setPermissions(prueba::ruta(arranque::kCopiaCierre),
                                              QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        const QByteArray buena = bytes(QStringLiteral("Ventas.mdb"));
        ASSERT_NO_FATAL_FAILURE(danaSinQueSeNote(QString::fromUtf8(c.fichero), c.desde));
        ASSERT_TRUE(Basico::diagnosticaVentas().sana()) << "the record spares the start its check";
        entorno::dialogos().reinicia();
        m_terminado = 0;

        arranque::Descarga(principal());

        EXPECT_EQ(m_terminado, 1);
        EXPECT_EQ(comprobacion(arranque::kCopiaCierre), QStringLiteral("ok"));
        EXPECT_EQ(bytes(arranque::kCopiaCierre), c.copiaEsVentas ? bytes(QStringLiteral("Ventas.mdb")) : buena);
        const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
        ASSERT_EQ(mensajes.size(), c.copiada ? 0u : 1u);
        if (!c.copiada) {
            EXPECT_EQ(mensajes[0].icono, ui::Icono::Error);
            QStringList partes = {QStringLiteral("Ventas.mdb está dañada"),
                                  QStringLiteral("Se conserva la copia anterior, dll.vrq, del "),
                                  QStringLiteral("que está sana")};
            if (c.tocaCopia)
                partes << QStringLiteral("del 01/03/2026 a las 20:15");
            for (const QString& parte : partes)
                EXPECT_TRUE(mensajes[0].texto.contains(parte)) << mensajes[0].texto.toStdString();
            EXPECT_FALSE(QFileInfo::exists(prueba::ruta(Basico::kVentasComprobada)));
        }
        for (const QString& f : prueba::ficheros())
            EXPECT_FALSE(f.startsWith(QStringLiteral(".copia-"))) << f.toStdString();
    }
}

// A close that cannot copy says which copy it leaves, checked now.
TEST_F(Arranque, CopiaConservada_SuFechaYSuEstado) {
    ASSERT_NO_FATAL_FAILURE(ventasActualizada());
    EXPECT_EQ(arranque::copiaConservada(), QStringLiteral("No hay ninguna copia anterior (dll.vrq)."));
    ASSERT_TRUE(QFile::copy(prueba::ruta(QStringLiteral("Ventas.mdb")), prueba::ruta(arranque::kCopiaCierre)));
    const QDateTime cuando(QDate(2026, 2, 27), QTime(9, 5));
    const auto fecha = [&cuando] { return fechaDe(arranque::kCopiaCierre, cuando); };
    ASSERT_TRUE(fecha());
    EXPECT_EQ(arranque::copiaConservada(),
              QStringLiteral("Se conserva la copia anterior, dll.vrq, del 27/02/2026 a las 09:05, que está sana."));
    {
        QFile f(prueba::ruta(arranque::kCopiaCierre));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(2 * 4096));
        ASSERT_EQ(f.write(QByteArray(4096, '\x5a')), 4096);
    }
    ASSERT_TRUE(fecha());
    const QString dicho = arranque::copiaConservada();
    EXPECT_TRUE(dicho.startsWith(QStringLiteral("La copia anterior, dll.vrq, del 27/02/2026 a las 09:05, también está dañada (")))
        << dicho.toStdString();
    EXPECT_TRUE(dicho.endsWith(QStringLiteral(") y no sirve para recuperar los datos."))) << dicho.toStdString();
}

TEST_F(Arranque, EscEnElAccesoTerminaSinLaCopiaDeCierre) {
    ASSERT_NO_FATAL_FAILURE(ventasActualizada());
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Vendedores (Nombre) VALUES ('Ana')")));
    }
    escribeFichero(arranque::kMarcaPrimerArranque, "0\r\n");
    arranque::inicia();
    frmAcceso* acceso = ventanaAcceso();
    ASSERT_NE(acceso, nullptr);
    EXPECT_TRUE(acceso->isVisible());
    EXPECT_EQ(acceso->windowTitle(), QStringLiteral("Acceso"));
    // The main window is loaded behind it, hidden.
    EXPECT_TRUE(principal().cargada());
    EXPECT_FALSE(principal().isVisible());

    QTest::keyClick(acceso->txtPassword(), Qt::Key_Escape);
    EXPECT_EQ(m_terminado, 1);
    EXPECT_FALSE(acceso->isVisible());
    EXPECT_FALSE(principal().isVisible());
    EXPECT_FALSE(Basico::existeEnDatos(arranque::kCopiaCierre));
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

TEST_F(Arranque, VentasSinTablaDeUsuarios_ElAccesoSeAbreVacioYRechaza) {
    ASSERT_NO_FATAL_FAILURE(ventasActualizada());
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DROP TABLE Vendedores")));
    }
    frmAcceso acceso;
    acceso.Carga_Usuarios();
    EXPECT_TRUE(acceso.isVisible());
    EXPECT_EQ(acceso.List1()->count(), 0);
    // Said, so an empty list is not taken for a missing user.
    const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_TRUE(mensajes[0].texto.startsWith(QStringLiteral("No se pudo leer la lista de usuarios")))
        << mensajes[0].texto.toStdString();
    acceso.Valida_Acceso();
    EXPECT_TRUE(entorno::dialogos().seMostro(arranque::kPasswordNoValido));
    EXPECT_FALSE(principal().isVisible());
}

}  // namespace

namespace {

// A folder that has Ventas.mdb and the first start's mark but no taxes at
// all (copied or restored without orvi.ini) would sell at 0 %: the start
// asks for the basic settings again. Taxes in either place are enough.
TEST_F(Arranque, CarpetaSinImpuestos_PideLaConfiguracionBasicaComoElPrimerArranque) {
    ventasActualizada();
    registraDialogosBasicos();
    struct Caso {
        const char* que;
        bool fichero;
        bool fila;
        bool pide;
    };
    for (const Caso& c : {Caso{"sin orvi.ini ni filas", false, false, true}, Caso{"con orvi.ini", true, false, false},
                          Caso{"con una fila de Impuestos", false, true, false}}) {
        SCOPED_TRACE(c.que);
        entorno::dialogos().reinicia();
        escribeFichero(arranque::kMarcaPrimerArranque, "0\r\n");
        QFile::remove(prueba::ruta(QStringLiteral("orvi.ini")));
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Impuestos")));
        if (c.fichero)
            escribeFichero(QStringLiteral("orvi.ini"), "IVA\r\n 21 \r\n\r\n 0 \r\n 0 \r\n");
        if (c.fila)
            ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Impuestos (Serie, NomImp1, Tipo1, NomImp2, Tipo2, "
                                                 "Retencion) VALUES ('', 'IVA', 21, '', 0, 0)")));
        EXPECT_EQ(arranque::Configuracion_Inicial(principal()), c.pide);
        if (c.pide)
            EXPECT_EQ(entorno::dialogos().textos(), (QStringList{arranque::kPrimerArranque1, QStringLiteral("Monedas"),
                                                                 QStringLiteral("Impuestos"), arranque::kPrimerArranque2}));
        else
            EXPECT_TRUE(entorno::dialogos().llamadas().empty());
    }
}

}  // namespace
