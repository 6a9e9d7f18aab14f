#include "tests/core/datos_prueba.h"

#include "core/principal/arranque.h"
#include "core/principal/copia_seguridad.h"
#include "platform/files/ficheros.h"
#include "platform/shell/lanzador_grabacion.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/common/modos_prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using prueba::CarpetaDatos;
using ui::Clase;
using ui::Icono;

void escribe(const QString& ruta, const QByteArray& datos) {
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

QByteArray lee(const QString& ruta) {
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
        confGralEstado().fijaCarpetaPrograma(programa);
        escribe(en(QStringLiteral("ostrevane")), "programa");
        escribe(en(QStringLiteral("Listados/SelImpArts.Ini")), "listado");
        db::Base b = db::Base::crea(en(QStringLiteral("Ventas.mdb")));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("CREATE TABLE Arts (Codigo TEXT)")));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Arts VALUES ('A1')")));
        arranque::enganches().termina = [this] { ++terminado; };
    }
    void TearDown() override {
        arranque::enganches().termina = nullptr;
        ui::fijaAreaMdi(nullptr);
        CarpetaDatos::TearDown();
    }
    QString en(const QString& relativa) const { return QDir(programa).filePath(relativa); }

    // The folder chooser answers `carpeta` ("" for a cancel).
    void eligira(const QString& carpeta) {
        entorno::dialogos().responde(carpeta.isEmpty() ? QVariant() : QVariant(carpeta));
    }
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
    EXPECT_EQ(copSec(), (QStringList{programa, destino, ""}));
    EXPECT_EQ(lee(QDir(destino).filePath(QStringLiteral("ostrevane"))), QByteArray("programa"));
    EXPECT_EQ(lee(QDir(destino).filePath(QStringLiteral("Listados/SelImpArts.Ini"))), QByteArray("listado"));
    EXPECT_FALSE(QFile::exists(QDir(destino).filePath(QStringLiteral("CopSec.ini"))));  // the copier's own
    db::Base copia(QDir(destino).filePath(QStringLiteral("Ventas.mdb")));
    EXPECT_EQ(prueba::textos(copia, QStringLiteral("SELECT Codigo FROM Arts")), QStringList{"A1"});
    auto mensajes = entorno::dialogos().de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].icono, Icono::Informacion);
    EXPECT_TRUE(copiaSeguridad::esCopiaValida(destino));
    EXPECT_EQ(terminado, 0);
}

TEST_F(CopiaSeguridad, UnaBaseDanadaNoSustituyeASuCopiaAnterior) {
    eligira(copias);
    copiaSeguridad::Copia_Seguridad();
    const QString anterior = QDir(copias).filePath(QStringLiteral("Ostrevane/Ventas.mdb"));
    const QByteArray buena = lee(anterior);
    ASSERT_FALSE(buena.isEmpty());
    QByteArray danada = lee(en(QStringLiteral("Ventas.mdb")));
    ASSERT_GE(danada.size(), 4096 * 2);
    danada.replace(4096, 4096, QByteArray(4096, '\x5a'));  // the page of Arts
    escribe(en(QStringLiteral("Ventas.mdb")), danada);
    entorno::dialogos().reinicia();

    eligira(copias);
    copiaSeguridad::Copia_Seguridad();
    EXPECT_EQ(lee(anterior), buena);
    auto mensajes = entorno::dialogos().de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_TRUE(mensajes[0].texto.contains(QStringLiteral("dañada"))) << mensajes[0].texto.toStdString();
    EXPECT_TRUE(mensajes[0].texto.contains(QStringLiteral("Ventas.mdb"))) << mensajes[0].texto.toStdString();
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
    EXPECT_EQ(copSec(), (QStringList{programa, QDir(otra).filePath(QStringLiteral("Ostrevane")), ""}));
}

TEST_F(CopiaSeguridad, CancelarOElegirLaPropiaCarpetaNoCopiaNada) {
    for (const QString& eleccion : {QString(), programa, programa + u'/'}) {
        SCOPED_TRACE(eleccion.toStdString());
        eligira(eleccion);
        copiaSeguridad::Copia_Seguridad();
        eligira(eleccion);
        copiaSeguridad::Restaura_Copia();
        EXPECT_FALSE(QFile::exists(en(QStringLiteral("CopSec.ini"))));
        EXPECT_FALSE(QDir(en(QStringLiteral("Ostrevane"))).exists());
        EXPECT_TRUE(entorno::dialogos().de(Clase::Mensaje).empty());
        entorno::dialogos().reinicia();
    }
    EXPECT_EQ(terminado, 0);
}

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
    EXPECT_FALSE(copiaSeguridad::copiaCarpeta(programa, en(QStringLiteral("sub/x")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(CopiaSeguridad, DestinoConUnaSolaBarra) {
    EXPECT_EQ(copiaSeguridad::destinoCopia(QStringLiteral("/")), QStringLiteral("/Ostrevane"));
    EXPECT_EQ(copiaSeguridad::destinoCopia(QStringLiteral("D:\\")), QStringLiteral("/Ostrevane"));
    EXPECT_EQ(copiaSeguridad::destinoCopia(QStringLiteral("/media/usb/")), QStringLiteral("/media/usb/Ostrevane"));
}

TEST_F(CopiaSeguridad, RestaurarDeUnaCarpetaQueNoEsCopiaNoTocaNada) {
    escribe(en(QStringLiteral("CopSec.ini")), "anterior\r\n");
    const QString falsa = prueba::ruta(QStringLiteral("falsa"));
    escribe(QDir(falsa).filePath(QStringLiteral("Ventas.mdb")), "otra base");
    eligira(falsa);
    copiaSeguridad::Restaura_Copia();
    auto mensajes = entorno::dialogos().de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto, copiaSeguridad::kNoEsCopia);
    EXPECT_EQ(mensajes[0].icono, Icono::Error);
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Atención"));
    EXPECT_EQ(lee(en(QStringLiteral("CopSec.ini"))), QByteArray("anterior\r\n"));
    db::Base b(en(QStringLiteral("Ventas.mdb")));
    EXPECT_EQ(prueba::textos(b, QStringLiteral("SELECT Codigo FROM Arts")), QStringList{"A1"});
    EXPECT_EQ(terminado, 0);
}

TEST_F(CopiaSeguridad, RestaurarCierraLasVentanasCopiaYArrancaDeNuevo) {
    // A backup made earlier, then the data changes.
    eligira(copias);
    copiaSeguridad::Copia_Seguridad();
    entorno::dialogos().reinicia();
    {
        db::Base b(en(QStringLiteral("Ventas.mdb")));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("UPDATE Arts SET Codigo = 'B2'")));
    }
    QMdiArea area;
    ui::fijaAreaMdi(&area);
    area.addSubWindow(new QLabel(QStringLiteral("una ventana")))->show();
    ASSERT_EQ(area.subWindowList().size(), 1);

    shell::LanzadorGrabacion::Con grabacion;
    const QString copia = QDir(copias).filePath(QStringLiteral("Ostrevane"));
    eligira(copia);
    // The shop shares the data with its group; the account that restores
    // has a stricter umask. The restored file keeps what the shop set.
    const prueba::ConUmask umask(022);
    const gid_t grupo = prueba::comparte(en(QStringLiteral("Ventas.mdb")), 0664);
    copiaSeguridad::Restaura_Copia();

    EXPECT_EQ(prueba::modo(en(QStringLiteral("Ventas.mdb"))), 0664u);
    EXPECT_EQ(prueba::grupo(en(QStringLiteral("Ventas.mdb"))), grupo);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(copSec(), (QStringList{copia, programa, ""}));
    db::Base b(en(QStringLiteral("Ventas.mdb")));
    EXPECT_EQ(prueba::textos(b, QStringLiteral("SELECT Codigo FROM Arts")), QStringList{"A1"});
    ASSERT_EQ(grabacion->arrancados().size(), 1u);
    EXPECT_EQ(grabacion->arrancados()[0].programa, QCoreApplication::applicationFilePath());
    EXPECT_TRUE(grabacion->arrancados()[0].argumentos.isEmpty());
    EXPECT_EQ(terminado, 1);
    auto mensajes = entorno::dialogos().de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].icono, Icono::Informacion);
}

}  // namespace
