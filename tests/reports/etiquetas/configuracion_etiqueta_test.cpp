// The files of a label configuration: names, the getters' readings and
// defaults, the older short forms, a save read back, a folder that takes
// no file.

#include "tests/core/datos_prueba.h"

#include "reports/etiquetas/configuracion_etiqueta.h"
#include "reports/etiquetas/lista_etiquetas.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks how a label configuration is read from its small text files and written back. Each test
// works in a scratch folder: it lays down files byte by byte, loads them by the configuration's
// number and looks at the fields, the getters and the list of notices. Saving returns nothing when
// it succeeds, or the name of the file that stopped it. The seven files of a save go together: a
// failure in one must leave all of them as they were. The logo files are read but never written by
// a save.
class ConfiguracionEtiqueta : public prueba::CarpetaEstado {
protected:
    // Replaces the whole file with exactly these bytes, so the caller has to supply the line ends.
    // The file is closed on return and can be loaded at once. A failed ASSERT leaves only this
    // helper, not the test that called it.
    static void fichero(const QString& nombre, const QByteArray& lineas) {
        QFile f(prueba::ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lineas);
    }
};

TEST_F(ConfiguracionEtiqueta, NumeroConBlancos_NombraSusFicheros) {
    // The list holds a name and a number on alternate lines. The blanks round the 3 must go, or
    // every file name built from it would contain them.
    fichero(listaEtiquetas::kFichero, "Ejemplo\r\n 3 \r\n");
    const QList<listaEtiquetas::Entrada> l = listaEtiquetas::lee();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].numero, QStringLiteral("3"));
    EXPECT_EQ(etiquetas::Inicializa_Ficheros(l[0].numero).todos(),
              (QStringList{"3.eti", "3t.eti", "3rt.eti", "3txt.eti", "3logo.eti", "3rt_2.eti", "3txt_2.eti",
                           "3logo_2.eti", "3Dbl.eti"}));
}

TEST_F(ConfiguracionEtiqueta, Getters_LecturasYValoresPorDefecto) {
    // Nothing but the sheet file: every getter's default, a single label.
    fichero(QStringLiteral("3.eti"), "8\r\n3\r\n");
    // The sheet file exists but stops after two lines and the other files are missing. Neither
    // case is an error: what is not there takes its default, such as 15 across and 24 down for the
    // texts.
    etiquetas::Configuracion c = etiquetas::carga(QStringLiteral("3"));
    EXPECT_TRUE(c.existeHoja);
    EXPECT_EQ(c.Devuelve_Texto_Libre(), QStringLiteral("Nombre empresa"));
    EXPECT_EQ(c.Devuelve_Inicio_Horizontal_Texto(), 15);
    EXPECT_EQ(c.Devuelve_Inicio_Vertical_Referencia2(), 24);
    EXPECT_EQ(c.Devuelve_Tamano_PVP2(), 8);
    EXPECT_FALSE(c.Es_Etiqueta_Doble());

    // A font file of the older form (4 lines): the second face's defaults.
    fichero(QStringLiteral("3t.eti"), " 12 \r\n 1 \r\n 10 \r\n 1 \r\n");
    // Reference files: line 3 at 0 is 8 on the second face, 0 on the first;
    // flags of 2 and -1 are false; 2.5 rounds to 2, 3.5 to 4, "2,5" is 2.5.
    fichero(QStringLiteral("3rt.eti"), "2.5\r\n3.5\r\n 0 \r\n 2 \r\n-1\r\n");
    fichero(QStringLiteral("3rt_2.eti"), "2,5\r\n3,5\r\n 0 \r\n 1 \r\n 1 \r\n");
    fichero(QStringLiteral("3txt.eti"), "  Tienda Pepe  \r\n 4 \r\n 6 \r\n 9 \r\n 1 \r\n");
    fichero(QStringLiteral("3Dbl.eti"), " 1 \r\n");
    // Loaded again, now that the other files are in the folder.
    c = etiquetas::carga(QStringLiteral("3"));
    EXPECT_EQ(c.Devuelve_Tamano_Concepto(), 12);
    EXPECT_TRUE(c.Devuelve_Negrita_PVP());
    EXPECT_EQ(c.Devuelve_Tamano_Concepto2(), 8);
    EXPECT_FALSE(c.Devuelve_Negrita_Concepto2());
    EXPECT_EQ(c.Devuelve_Tamano_PVP2(), 8);
    EXPECT_EQ(c.Devuelve_Inicio_Horizontal_Referencia(), 2);
    EXPECT_EQ(c.Devuelve_Inicio_Vertical_Referencia(), 4);
    EXPECT_EQ(c.Devuelve_Tamano_Referencia(), 0);
    EXPECT_FALSE(c.Devuelve_Negrita_Referencia());
    EXPECT_FALSE(c.Devuelve_Impresion_Referencia());
    EXPECT_EQ(c.Devuelve_Inicio_Horizontal_Referencia2(), 2);  // 2.5, half to even
    EXPECT_EQ(c.Devuelve_Inicio_Vertical_Referencia2(), 4);
    EXPECT_EQ(c.Devuelve_Tamano_Referencia2(), 8);
    EXPECT_TRUE(c.Devuelve_Impresion_Referencia2());
    // The free text keeps its blanks at both ends, while numbers and flags in the same file are
    // read without theirs.
    EXPECT_EQ(c.Devuelve_Texto_Libre(), QStringLiteral("  Tienda Pepe  "));
    EXPECT_EQ(c.Devuelve_Tamano_Texto(), 9);
    EXPECT_TRUE(c.Devuelve_Negrita_Texto());
    EXPECT_TRUE(c.Es_Etiqueta_Doble());
    // A flag is true for 1 and for none of these: 2, -1, an empty line and a word all read as
    // false.
    for (const char* b : {" 2 ", "-1", "", "sí"})
        EXPECT_FALSE(etiquetas::banderaLinea(QString::fromUtf8(b))) << b;
}

TEST_F(ConfiguracionEtiqueta, HojaDe17Lineas_SinSegundaCara_YGuardadoReleido) {
    fichero(QStringLiteral("5.eti"),
            "7\r\n3\r\n15,15\r\n7.25\r\n63,5\r\n38.1\r\n 1 \r\n2\r\n3\r\n40\r\n10\r\n 1 \r\n4\r\n5\r\n 1 \r\n6\r\n7\r\n");
    etiquetas::Configuracion c = etiquetas::carga(QStringLiteral("5"));
    EXPECT_EQ(c.filas, 7);
    EXPECT_DOUBLE_EQ(c.margenSuperior, 15.15);  // the comma is a decimal point
    EXPECT_DOUBLE_EQ(c.ancho, 63.5);
    EXPECT_DOUBLE_EQ(c.alto, 38.1);
    EXPECT_TRUE(c.caras[0].barras);
    EXPECT_DOUBLE_EQ(c.caras[0].anchoBarras, 40);
    EXPECT_FALSE(c.caras[1].barras);
    EXPECT_FALSE(c.caras[1].pvp);

    // Saved: seven files of their full lengths, the logo files untouched.
    c.caras[1].barras = true;
    // Values for the second face alone, which the short file could not hold; reading them back
    // proves that the save wrote the longer form.
    c.caras[1].hBarras = 2.5;
    c.caras[1].texto = QStringLiteral("Otra cara");
    c.doble = true;
    fichero(QStringLiteral("5logo.eti"), "logo.bmp\r\n1\r\n2\r\n3\r\n4\r\n");
    ASSERT_EQ(etiquetas::guarda(c), std::nullopt);
    const struct {
        const char* nombre;
        int lineas;
    } ficheros[] = {{"5.eti", 28}, {"5t.eti", 8}, {"5rt.eti", 5}, {"5rt_2.eti", 5},
                    {"5txt.eti", 5}, {"5txt_2.eti", 5}, {"5Dbl.eti", 1}};
    // The last line ends in CR LF too, so the number of line ends equals the number of lines: 17 +
    // 11 = 28 for the sheet.
    for (const auto& f : ficheros)
        EXPECT_EQ(entorno::lee(QString::fromUtf8(f.nombre)).count("\r\n"), f.lineas) << f.nombre;
    // The commas typed as 15,15 and 63,5 come back as points, and a flag is written with a blank
    // on each side.
    EXPECT_TRUE(entorno::lee(QStringLiteral("5.eti")).startsWith("7\r\n3\r\n15.15\r\n7.25\r\n63.5\r\n38.1\r\n 1 \r\n"));
    const etiquetas::Configuracion r = etiquetas::carga(QStringLiteral("5"));
    EXPECT_TRUE(r.caras[1].barras);
    EXPECT_DOUBLE_EQ(r.caras[1].hBarras, 2.5);
    EXPECT_EQ(r.caras[1].texto, QStringLiteral("Otra cara"));
    EXPECT_TRUE(r.doble);
    // The logo's lines run file, horizontal, width, vertical, height, so 2 is the width and 3 the
    // vertical position. The logo file was laid down after the load, and finding it intact shows
    // that the save left it alone.
    EXPECT_EQ(r.caras[0].logo.fichero, QStringLiteral("logo.bmp"));
    EXPECT_DOUBLE_EQ(r.caras[0].logo.ancho, 2);
    EXPECT_DOUBLE_EQ(r.caras[0].logo.vertical, 3);
}

TEST_F(ConfiguracionEtiqueta, FicheroQueNoSePuedeEscribir_SeNombra) {
    // A folder in the place of the font file: the font file is named and
    // none of the seven is written.
    ASSERT_TRUE(QDir(entorno::carpetaPrueba()).mkdir(QStringLiteral("4t.eti")));
    // No file of number 4 exists, so what is saved are the defaults.
    const std::optional<QString> fallo = etiquetas::guarda(etiquetas::carga(QStringLiteral("4")));
    EXPECT_EQ(fallo, QStringLiteral("4t.eti"));
    // The sheet comes before the font file in the order of saving. That it is missing shows that
    // no file is put in place until all of them can be.
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("4.eti"))));
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("4rt.eti"))));
    EXPECT_EQ(prueba::ficheros(), QStringList()) << "no scratch file is left";
}

TEST_F(ConfiguracionEtiqueta, UnFalloEnElCuartoDeLosSieteDejaLosSieteComoEstaban) {
    // The first start's configuration "Ejemplo", saved once by the designer.
    prueba::copiaFicherosEnviados();
    listaEtiquetas::creaSiFalta();
    const QString n = listaEtiquetas::lee().first().numero;
    etiquetas::Configuracion c = etiquetas::carga(n);
    ASSERT_EQ(etiquetas::guarda(c), std::nullopt);
    // In the order in which they are saved, so siete[3], the second face's reference file, has
    // three files before it and three after.
    const QStringList siete = {n + ".eti",     n + "t.eti",     n + "rt.eti", n + "rt_2.eti",
                               n + "txt.eti", n + "txt_2.eti", n + "Dbl.eti"};
    // The fourth file is out of reach (a folder took its name).
    ASSERT_TRUE(QFile::remove(prueba::ruta(siete[3])));
    ASSERT_TRUE(QDir(entorno::carpetaPrueba()).mkdir(siete[3]));
    QMap<QString, QByteArray> antes;
    for (const QString& f : siete)
        antes[f] = entorno::lee(f);
    // Taken with the folder already in place, so any file left over by the failed save would make
    // the two lists differ.
    const QStringList enCarpeta = prueba::ficheros();

    // The changes touch files on both sides of the one that fails: rows and font size go into the
    // two first files, the texts and the double flag into the three last. A save that stopped
    // halfway would show in one of them.
    c.filas += 1;
    c.caras[0].tamanoConcepto += 2;
    c.caras[0].texto = QStringLiteral("Otro texto");
    c.caras[1].texto = QStringLiteral("Otra cara");
    c.doble = !c.doble;
    EXPECT_EQ(etiquetas::guarda(c), siete[3]);
    for (const QString& f : siete)
        EXPECT_EQ(entorno::lee(f), antes[f]) << f.toStdString();
    EXPECT_EQ(prueba::ficheros(), enCarpeta) << "no scratch file is left";

    // With the folder gone all seven are written.
    ASSERT_TRUE(QDir(entorno::carpetaPrueba()).rmdir(siete[3]));
    // The same object is saved again: the failed attempt must not have altered it.
    EXPECT_EQ(etiquetas::guarda(c), std::nullopt);
    const etiquetas::Configuracion r = etiquetas::carga(n);
    EXPECT_EQ(r.filas, c.filas);
    EXPECT_EQ(r.caras[0].texto, QStringLiteral("Otro texto"));
    EXPECT_EQ(r.caras[1].texto, QStringLiteral("Otra cara"));
    EXPECT_EQ(r.doble, c.doble);
}

// The first start's configuration, saved by the designer, then one line
// damaged: the line keeps its default and its message names the file, the
// line and the box; every other line reads as saved.
TEST_F(ConfiguracionEtiqueta, LineaFueraDeSuIntervalo_SuDefectoYUnAvisoQueLaNombra) {
    prueba::copiaFicherosEnviados();
    listaEtiquetas::creaSiFalta();
    const QString n = listaEtiquetas::lee().first().numero;
    const etiquetas::Configuracion guardada = etiquetas::carga(n);
    // The files must give no notice before any line is damaged, neither as shipped nor after a
    // save. Only then does a notice in the loop belong to the line changed there.
    ASSERT_TRUE(guardada.avisos.isEmpty()) << guardada.avisos.join(u'\n').toStdString();
    ASSERT_EQ(etiquetas::guarda(guardada), std::nullopt);
    ASSERT_TRUE(etiquetas::carga(n).avisos.isEmpty());
    const QByteArray mil308 = "1" + QByteArray(308, '0');  // 1e308 as the designer writes it
    // Each case damages one line, counted from 1. A rejected value leaves the field at its
    // default, which is 0 for the sheet's numbers but 8, 15 or 24 for font sizes and positions.
    // The limits themselves are allowed: 1000 rows, a height of 1000 and a side margin of 0 are
    // read as they stand. The notice quotes the text as written, so "0,0001" keeps its comma.
    const struct {
        const char* fichero;
        int linea;
        QByteArray texto;
        QByteArray aviso;  // empty: read as it stands
        std::function<double(const etiquetas::Configuracion&)> valor;
        double esperado;
    } casos[] = {
        {".eti", 1, "2000000000", "línea 1 (Nº filas): «2000000000» ha de estar entre 1 y 1000",
         [](const auto& c) { return c.filas; }, 0},
        {".eti", 2, "2000000000", "línea 2 (Nº columnas): «2000000000» ha de estar entre 1 y 1000",
         [](const auto& c) { return c.columnas; }, 0},
        {".eti", 1, "0", "línea 1 (Nº filas): «0» ha de estar entre 1 y 1000", [](const auto& c) { return c.filas; }, 0},
        {".eti", 1, "1000", "", [](const auto& c) { return c.filas; }, 1000},
        {".eti", 2, "1001", "línea 2 (Nº columnas): «1001» ha de estar entre 1 y 1000",
         [](const auto& c) { return c.columnas; }, 0},
        {".eti", 5, mil308, "línea 5 (Ancho de Etiqueta): «" + mil308 + "» ha de estar entre 1 y 1000",
         [](const auto& c) { return c.ancho; }, 0},
        {".eti", 5, "1e308", "línea 5 (Ancho de Etiqueta): «1e308» ha de estar entre 1 y 1000",
         [](const auto& c) { return c.ancho; }, 0},
        {".eti", 5, "0.0001", "línea 5 (Ancho de Etiqueta): «0.0001» ha de estar entre 1 y 1000",
         [](const auto& c) { return c.ancho; }, 0},
        {".eti", 6, "0,0001", "línea 6 (Alto de Etiqueta): «0,0001» ha de estar entre 1 y 1000",
         [](const auto& c) { return c.alto; }, 0},
        {".eti", 6, "1000", "", [](const auto& c) { return c.alto; }, 1000},
        {".eti", 6, "abc", "línea 6 (Alto de Etiqueta): «abc» no es un número", [](const auto& c) { return c.alto; }, 0},
        {".eti", 3, "-0.5", "línea 3 (Margen superior): «-0.5» ha de estar entre 0 y 1000",
         [](const auto& c) { return c.margenSuperior; }, 0},
        {".eti", 4, "0", "", [](const auto& c) { return c.margenLateral; }, 0},
        {".eti", 19, "40000", "línea 19 (Inicio horizontal del código de barras, otra cara): «40000» ha de estar entre -32768 y 32767",
         [](const auto& c) { return c.caras[1].hBarras; }, 0},
        {"t.eti", 1, "40000", "línea 1 (Tamaño letra de Concepto): «40000» ha de estar entre -32768 y 32767",
         [](const auto& c) { return c.caras[0].tamanoConcepto; }, 8},
        {"txt.eti", 2, "veinte", "línea 2 (Inicio horizontal del texto libre): «veinte» no es un número",
         [](const auto& c) { return c.caras[0].hTexto; }, 15},
        {"rt_2.eti", 2, "-32769", "línea 2 (Inicio vertical de la referencia): «-32769» ha de estar entre -32768 y 32767",
         [](const auto& c) { return c.caras[1].vReferencia; }, 24},
    };
    for (const auto& k : casos) {
        const QString nombre = n + QString::fromUtf8(k.fichero);
        const QByteArray antes = entorno::lee(nombre);
        // Splitting at the line feed leaves the carriage return on every line and an empty piece
        // after the last one.
        QList<QByteArray> lineas = antes.split('\n');
        // Because of that empty piece, more pieces than the line's number means that the line
        // really is in the file.
        ASSERT_GT(lineas.size(), k.linea);
        // Puts back the carriage return, which belongs to the line replaced.
        lineas[k.linea - 1] = k.texto + '\r';
        fichero(nombre, lineas.join('\n'));
        const etiquetas::Configuracion c = etiquetas::carga(n);
        // Cut to 20 characters, since one of the values is 309 digits long.
        const std::string caso = nombre.toStdString() + " " + std::to_string(k.linea) + " " + k.texto.left(20).toStdString();
        if (k.aviso.isEmpty())
            EXPECT_TRUE(c.avisos.isEmpty()) << caso << c.avisos.join(u'\n').toStdString();
        else
            EXPECT_EQ(c.avisos, QStringList{QStringLiteral("El fichero %1, %2.").arg(nombre, QString::fromUtf8(k.aviso))})
                << caso;
        EXPECT_DOUBLE_EQ(k.valor(c), k.esperado) << caso;
        // The other lines as saved.
        EXPECT_EQ(c.caras[0].texto, guardada.caras[0].texto) << caso;
        // Restores the saved bytes, so each case starts with a single damaged line.
        fichero(nombre, antes);
    }
}

TEST_F(ConfiguracionEtiqueta, CarpetaDeSoloLectura_NoEscribeNada) {
    // Permissions do not hold root back, so the save would succeed and prove nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    etiquetas::Configuracion c = etiquetas::carga(QStringLiteral("4"));
    QFile carpeta(entorno::carpetaPrueba());
    // Kept to be restored straight after the save and before anything is checked, so the folder
    // can be written to and cleared again even if a check fails.
    const QFileDevice::Permissions antes = carpeta.permissions();
    ASSERT_TRUE(QFile::setPermissions(entorno::carpetaPrueba(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const std::optional<QString> fallo = etiquetas::guarda(c);
    QFile::setPermissions(entorno::carpetaPrueba(), antes);
    // No new file can be made in the folder, so the first of the seven is the one named.
    EXPECT_EQ(fallo, QStringLiteral("4.eti"));
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("4.eti"))));
    // Without a reason given, the message says only which file failed and that the configuration
    // was not saved whole.
    EXPECT_EQ(etiquetas::avisoEscritura(*fallo),
              QStringLiteral("No se ha podido guardar el fichero 4.eti; la configuración no se ha guardado entera."));
}

// The seven files as the designer has always written them, byte for byte:
// sheet numbers as typed in plain decimals, every other number and flag as
// the print statement writes it.
TEST_F(ConfiguracionEtiqueta, LosSieteFicherosSeEscribenComoSiempre) {
    // Nothing of number 6 is in the folder, so each field not set below is written with its
    // default, such as 5 and 24 for the reference of the second face.
    etiquetas::Configuracion c = etiquetas::carga(QStringLiteral("6"));
    c.filas = 7;
    c.columnas = 3;
    c.margenSuperior = 15.15;
    c.margenLateral = 0;
    c.ancho = 63.5;
    // A value without an exact decimal form: it is written with six digits, as 0.333333.
    c.alto = 1.0 / 3;
    c.caras[0].barras = true;
    c.caras[0].hBarras = -2.5;
    c.caras[0].anchoBarras = 40;
    c.caras[1].concepto = true;
    c.caras[1].vConcepto = 12.25;
    c.caras[0].tamanoConcepto = 12;
    c.caras[1].negritaPvp = true;
    // A negative number has its sign where the others have a blank: -3 gives "-3 " and 12 gives "
    // 12 ". In the sheet file numbers have no blanks at all, only the flags do.
    c.caras[0].hReferencia = -3;
    c.caras[1].imprimeReferencia = true;
    c.caras[0].texto = QStringLiteral("  Tienda Pepe, S.L.  ");
    c.caras[1].texto = QString();
    c.caras[1].tamanoTexto = 10;
    c.doble = true;
    ASSERT_EQ(etiquetas::guarda(c), std::nullopt);
    const struct {
        const char* nombre;
        QByteArray bytes;
    } esperados[] = {
        {"6.eti", "7\r\n3\r\n15.15\r\n0\r\n63.5\r\n0.333333\r\n 1 \r\n-2.5\r\n0\r\n40\r\n0\r\n 0 \r\n0\r\n0\r\n 0 \r\n0\r\n0\r\n"
                  " 0 \r\n0\r\n0\r\n0\r\n0\r\n 0 \r\n0\r\n0\r\n 1 \r\n0\r\n12.25\r\n"},
        {"6t.eti", " 12 \r\n 0 \r\n 8 \r\n 0 \r\n 8 \r\n 0 \r\n 8 \r\n 1 \r\n"},
        {"6rt.eti", "-3 \r\n 24 \r\n 8 \r\n 0 \r\n 0 \r\n"},
        {"6rt_2.eti", " 5 \r\n 24 \r\n 8 \r\n 0 \r\n 1 \r\n"},
        {"6txt.eti", "  Tienda Pepe, S.L.  \r\n 15 \r\n 24 \r\n 8 \r\n 0 \r\n"},
        {"6txt_2.eti", "\r\n 15 \r\n 24 \r\n 10 \r\n 0 \r\n"},
        {"6Dbl.eti", " 1 \r\n"},
    };
    for (const auto& e : esperados)
        EXPECT_EQ(entorno::lee(QString::fromUtf8(e.nombre)), e.bytes) << e.nombre;
}

// What stands where a file of a configuration should be.
struct NoNormal {
    // The name of the case, shown when a check fails.
    const char* que;
    // Puts the thing at the path it is given, which must be free.
    std::function<void(const QString&)> crea;
    // Words that the notice has to contain.
    const char* dice;
};
const std::vector<NoNormal>& noNormales() {
    // Each kind would mislead a plain read in its own way: opening a FIFO waits until somebody
    // writes to it, a broken link looks like a missing file, and /dev/null reads as an empty one.
    // What stands there has to be looked at before it is opened.
    static const std::vector<NoNormal> casos = {
        {"fifo", [](const QString& r) { ASSERT_EQ(::mkfifo(QFile::encodeName(r).constData(), 0600), 0); },
         "es una tubería FIFO"},
        {"enlace roto",
         [](const QString& r) { ASSERT_TRUE(QFile::link(entorno::carpetaPrueba() + QStringLiteral("/nada"), r)); },
         "no lleva a ningún fichero"},
        {"dispositivo", [](const QString& r) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), r)); },
         "es un enlace a un dispositivo"},
    };
    return casos;
}

// A FIFO, a link leading nowhere or a device in the place of a logo file
// is not taken for no logo: the print names the file.
TEST_F(ConfiguracionEtiqueta, UnLogoQueNoEsFicheroNormal_SeNombra) {
    for (const NoNormal& k : noNormales()) {
        const QString nombre = QStringLiteral("7logo_2.eti");
        k.crea(prueba::ruta(nombre));
        // The other files of number 7 are simply missing, which gives no notice, so the one
        // expected below can only be about the logo.
        const etiquetas::Configuracion c = etiquetas::carga(QStringLiteral("7"));
        ASSERT_EQ(c.avisos.size(), 1) << k.que;
        EXPECT_TRUE(c.avisos[0].contains(nombre)) << c.avisos[0].toStdString();
        EXPECT_TRUE(c.avisos[0].contains(QString::fromUtf8(k.dice))) << c.avisos[0].toStdString();
        EXPECT_FALSE(c.caras[1].logo.existe) << k.que;
        // Removes the FIFO or the link itself, not what the link leads to, and frees the name for
        // the next kind.
        ASSERT_TRUE(QFile::remove(prueba::ruta(nombre))) << k.que;
    }
}

// A logo line that is no number keeps 0 and is named with its line, as
// every other line of a configuration.
TEST_F(ConfiguracionEtiqueta, UnaLineaDelLogoQueNoEsNumero_SeNombra) {
    fichero(QStringLiteral("8logo.eti"), "logo.bmp\r\n2,5\r\nancho\r\n3\r\n4\r\n");
    const etiquetas::Configuracion c = etiquetas::carga(QStringLiteral("8"));
    EXPECT_EQ(c.avisos, QStringList{QStringLiteral("El fichero 8logo.eti, línea 3 (ancho): «ancho» no es un número.")});
    // One bad number does not make the logo count as missing.
    EXPECT_TRUE(c.caras[0].logo.existe);
    EXPECT_EQ(c.caras[0].logo.fichero, QStringLiteral("logo.bmp"));
    EXPECT_DOUBLE_EQ(c.caras[0].logo.horizontal, 2.5);
    EXPECT_DOUBLE_EQ(c.caras[0].logo.ancho, 0);
    EXPECT_DOUBLE_EQ(c.caras[0].logo.vertical, 3);
    EXPECT_DOUBLE_EQ(c.caras[0].logo.alto, 4);
}

// Something not a plain file in the place of one of the seven: the save
// names it, says why, and replaces none of them.
TEST_F(ConfiguracionEtiqueta, UnoDeLosSieteQueNoEsFicheroNormal_NoSeSustituye) {
    prueba::copiaFicherosEnviados();
    listaEtiquetas::creaSiFalta();
    const QString n = listaEtiquetas::lee().first().numero;
    etiquetas::Configuracion c = etiquetas::carga(n);
    ASSERT_EQ(etiquetas::guarda(c), std::nullopt);
    // The sheet is the first of the seven to be saved and the second face's text the sixth, so a
    // save that replaced files one by one would have changed the sheet before it met the obstacle.
    const QString hoja = n + QStringLiteral(".eti"), otra = n + QStringLiteral("txt_2.eti");
    const QByteArray hojaAntes = entorno::lee(hoja);
    // Makes the new sheet differ from the saved one; without this, comparing its bytes below would
    // prove nothing.
    c.filas += 1;
    for (const NoNormal& k : noNormales()) {
        ASSERT_TRUE(QFile::remove(prueba::ruta(otra))) << k.que;
        k.crea(prueba::ruta(otra));
        struct stat antes {};
        // lstat looks at the link itself, where stat would follow it to /dev/null or fail on the
        // broken one.
        ASSERT_EQ(::lstat(QFile::encodeName(prueba::ruta(otra)).constData(), &antes), 0);
        QString motivo;
        EXPECT_EQ(etiquetas::guarda(c, &motivo), otra) << k.que;
        EXPECT_TRUE(motivo.contains(otra)) << motivo.toStdString();
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(k.dice))) << motivo.toStdString();
        // With a reason given, the message to the user begins with it.
        EXPECT_TRUE(etiquetas::avisoEscritura(otra, motivo).startsWith(motivo));
        struct stat despues {};
        ASSERT_EQ(::lstat(QFile::encodeName(prueba::ruta(otra)).constData(), &despues), 0) << k.que;
        // The same inode and mode mean that the thing was neither replaced by a new file nor
        // changed in kind.
        EXPECT_EQ(antes.st_ino, despues.st_ino) << k.que;
        EXPECT_EQ(antes.st_mode, despues.st_mode) << k.que;
        EXPECT_EQ(entorno::lee(hoja), hojaAntes) << k.que;
        ASSERT_TRUE(QFile::remove(prueba::ruta(otra))) << k.que;
        // A plain file goes back in the place, because the next round begins by removing it.
        ASSERT_TRUE(prueba::escribeFichero(otra, "x\r\n"));
    }
}

}  // namespace
