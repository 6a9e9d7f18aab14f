// Settings files declared as data: the one reader and the one writer.

#include "platform/files/declaracion_ajustes.h"

#include "tests/common/entorno_prueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ficheros::DeclaracionAjustes;
using ficheros::LineaDeclarada;
using ficheros::TipoAjuste;

// Checks settings files described by a DeclaracionAjustes, which gives each line a name, a type, a
// default and, where needed, a range. leeAjustesDe reads bytes and leeAjustes a path; both return
// a LecturaAjustes with the values, the warnings and any error that stopped the read. In the other
// direction textoAjustes builds the bytes and grabaAjustes puts them in a file, returning a
// message when it refuses. A value belongs to a field by its position, so the sample texts must
// supply the lines before the one under test. Passing the earlier read to grabaAjustes lets a
// failed read block the write.
const DeclaracionAjustes& declaracionPrueba() {
    // Built on the first call and shared by the tests, so a test needing other options builds its
    // own. Tipo has no default: a bad value there leaves an empty QVariant, whereas a bad Filas
    // falls back to 3. For Datos the range 0 to 5 limits the count of lines that heads the block,
    // not its contents.
    static const DeclaracionAjustes d{
        QStringLiteral("prueba.ini"),
        {
            {QStringLiteral("Nombre"), TipoAjuste::Item, QStringLiteral("IVA")},
            {QStringLiteral("Tipo"), TipoAjuste::Numero, QVariant(), 0, 100, true},
            {QStringLiteral("Filas"), TipoAjuste::Entero, 3, 1, 50},
            {QStringLiteral("Activo"), TipoAjuste::Logico, false},
            {QStringLiteral("Desde"), TipoAjuste::Fecha, QDate(2000, 1, 1)},
            {QStringLiteral("Color"), TipoAjuste::Color, 0},
            {QStringLiteral("Datos"), TipoAjuste::Bloque, QString(), 0, 5},
            {QStringLiteral("Pie"), TipoAjuste::Texto, QString()},
        },
    };
    return d;
}

struct CasoDeclaracion {
    // Shown in failure messages. The test names are made from the index instead, as GoogleTest
    // takes only ASCII letters, digits and underscores there and these texts hold spaces and
    // accents.
    const char* nombre;
    // A QByteArray rather than a C string, so that a case can carry a NUL byte by giving its
    // length.
    QByteArray bytes;
    const char* campo;
    QVariant esperado;     // the field's value
    const char* aviso;     // part of the message; "" for none
};

class FilesDeclaracionCasos : public ::testing::TestWithParam<CasoDeclaracion> {};

TEST_P(FilesDeclaracionCasos, ReadsTheLine) {
    const CasoDeclaracion& c = GetParam();
    const ficheros::LecturaAjustes r = ficheros::leeAjustesDe(declaracionPrueba(), c.bytes);
    EXPECT_EQ(r.valores.valor(QString::fromUtf8(c.campo)), c.esperado) << c.nombre;
    if (*c.aviso) {
        // Exactly one warning is expected, so the other lines of a case must be valid or absent.
        // The assertion also stops the test before first() is called on an empty list.
        ASSERT_EQ(r.avisos.size(), 1) << c.nombre << " " << r.aviso().toStdString();
        EXPECT_TRUE(r.avisos.first().contains(QString::fromUtf8(c.aviso))) << r.avisos.first().toStdString();
        EXPECT_FALSE(r.ok());
    } else {
        EXPECT_TRUE(r.avisos.isEmpty()) << c.nombre << " " << r.aviso().toStdString();
    }
}

// Lines ahead of the tested one are fillers: Color is the sixth field, so five lines precede it.
// Limits are probed just outside, as 16777216 against a maximum of 16777215. 1e400 is too large
// for a double and is still reported as out of range, not as no number. In the block cases "2"
// takes the next two lines, "x" and an empty one, which join as "x\r\n", and "pie" falls to the
// following field. A file that ends early gives defaults without a warning.
INSTANTIATE_TEST_SUITE_P(
    Tabla, FilesDeclaracionCasos,
    ::testing::Values(
        CasoDeclaracion{"texto entre comillas", "\"IGIC\", resto\r\n", "Nombre", QStringLiteral("IGIC"), ""},
        CasoDeclaracion{"coma decimal", "IVA\r\n21,5\r\n", "Tipo", 21.5, ""},
        CasoDeclaracion{"número y letras: el número", "IVA\r\n7\r\n6abc\r\n", "Filas", qlonglong(6), ""},
        CasoDeclaracion{"redondeo al par", "IVA\r\n7\r\n2.5\r\n", "Filas", qlonglong(2), ""},
        CasoDeclaracion{"línea vacía: 0", "IVA\r\n\r\n", "Tipo", 0.0, ""},
        CasoDeclaracion{"1e20 fuera", "IVA\r\n1e20\r\n", "Tipo", QVariant(), "línea 2 (Tipo): «1e20» ha de estar entre 0 y 100"},
        CasoDeclaracion{"1e308 fuera", "IVA\r\n1e308\r\n", "Tipo", QVariant(), "ha de estar entre 0 y 100"},
        CasoDeclaracion{"1e400 fuera", "IVA\r\n1e400\r\n", "Tipo", QVariant(), "ha de estar entre 0 y 100"},
        CasoDeclaracion{"negativo fuera", "IVA\r\n-2147483649\r\n", "Tipo", QVariant(), "ha de estar entre 0 y 100"},
        CasoDeclaracion{"no es número", "IVA\r\nveinte\r\n", "Tipo", QVariant(), "línea 2 (Tipo): «veinte» no es un número"},
        CasoDeclaracion{"entero enorme", "IVA\r\n7\r\n2000000000\r\n", "Filas", 3, "línea 3 (Filas): «2000000000» ha de estar entre 1 y 50"},
        CasoDeclaracion{"entero cero", "IVA\r\n7\r\n0\r\n", "Filas", 3, "ha de estar entre 1 y 50"},
        CasoDeclaracion{"lógico verdadero", "IVA\r\n7\r\n3\r\n#TRUE#\r\n", "Activo", true, ""},
        CasoDeclaracion{"lógico número", "IVA\r\n7\r\n3\r\n-1\r\n", "Activo", true, ""},
        CasoDeclaracion{"fecha", "a\r\n1\r\n1\r\n0\r\n#2024-02-29#\r\n", "Desde", QDate(2024, 2, 29), ""},
        CasoDeclaracion{"fecha mala", "a\r\n1\r\n1\r\n0\r\n#2023-02-30#\r\n", "Desde", QDate(2000, 1, 1), "línea 5 (Desde): «#2023-02-30#» no es una fecha"},
        CasoDeclaracion{"color", "a\r\n1\r\n1\r\n0\r\n#2024-01-01#\r\n255\r\n", "Color", qlonglong(255), ""},
        CasoDeclaracion{"color fuera", "a\r\n1\r\n1\r\n0\r\n#2024-01-01#\r\n16777216\r\n", "Color", 0, "ha de estar entre 0 y 16777215"},
        CasoDeclaracion{"bloque", "a\r\n1\r\n1\r\n0\r\n#2024-01-01#\r\n0\r\n2\r\nx\r\n\r\npie\r\n", "Datos", QStringLiteral("x\r\n"), ""},
        CasoDeclaracion{"tras el bloque", "a\r\n1\r\n1\r\n0\r\n#2024-01-01#\r\n0\r\n2\r\nx\r\n\r\npie\r\n", "Pie", QStringLiteral("pie"), ""},
        CasoDeclaracion{"bloque enorme", "a\r\n1\r\n1\r\n0\r\n#2024-01-01#\r\n0\r\n99999\r\nx\r\n", "Datos", QString(), "línea 7 (Datos): «99999» ha de estar entre 0 y 5"},
        CasoDeclaracion{"Windows-1252", "\xC9xito\r\n", "Nombre", QString::fromUtf8("Éxito"), ""},
        CasoDeclaracion{"UTF-8", "\xC3\x89xito\r\n", "Nombre", QString::fromUtf8("Éxito"), ""},
        CasoDeclaracion{"corto: por defecto", "IVA\r\n", "Filas", 3, ""},
        CasoDeclaracion{"sólo LF", "IVA\n8\n", "Tipo", 8.0, ""},
        CasoDeclaracion{"NUL dentro", QByteArray("IVA\r\n4\0x\r\n", 9), "Tipo", 4.0, ""}),
    [](const ::testing::TestParamInfo<CasoDeclaracion>& i) { return "caso" + std::to_string(i.index); });

TEST(FilesDeclaracion, WritesWhatItReads) {
    // Starting from the defaults matters for Desde, which is not set below and so is written as
    // #2000-01-01#.
    ficheros::ValoresAjustes v = ficheros::valoresPorDefecto(declaracionPrueba());
    v.fija(QStringLiteral("Nombre"), QString::fromUtf8("Recargo"));
    v.fija(QStringLiteral("Tipo"), 5.2);
    v.fija(QStringLiteral("Filas"), 12);
    v.fija(QStringLiteral("Activo"), true);
    v.fija(QStringLiteral("Color"), 65280);
    // Three lines with the middle one empty: the writer puts the count 3 ahead of them, and
    // reading back returns the text without that count.
    v.fija(QStringLiteral("Datos"), QStringLiteral("a\r\n\r\nb"));
    v.fija(QStringLiteral("Pie"), QStringLiteral("fin"));
    const QString ruta = entorno::ruta("prueba.ini");
    ASSERT_EQ(ficheros::grabaAjustes(declaracionPrueba(), v, ruta), std::nullopt);
    // The logical value goes out as 1, though the reader takes #TRUE# as well, and the text
    // carries no quotes.
    EXPECT_EQ(entorno::lee("prueba.ini"),
              QByteArray("Recargo\r\n5.2\r\n12\r\n1\r\n#2000-01-01#\r\n65280\r\n3\r\na\r\n\r\nb\r\nfin\r\n"));
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionPrueba(), ruta);
    EXPECT_TRUE(r.ok()) << r.aviso().toStdString();
    EXPECT_EQ(r.valores.texto(QStringLiteral("Datos")), QStringLiteral("a\r\n\r\nb"));
    EXPECT_EQ(r.valores.numero(QStringLiteral("Tipo")), 5.2);
    EXPECT_EQ(r.valores.entero(QStringLiteral("Filas")), 12);
    EXPECT_EQ(r.valores.texto(QStringLiteral("Pie")), QStringLiteral("fin"));
}

TEST(FilesDeclaracion, MissingFileIsItsDefaultsWithoutAWord) {
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionPrueba(), entorno::ruta("no_esta.ini"));
    // Since a missing file counts as a good read, existe is what tells it from a file that holds
    // the default values.
    EXPECT_FALSE(r.existe);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.valores, ficheros::valoresPorDefecto(declaracionPrueba()));
}

// What stands where a settings file should be, and is never read as
// defaults then replaced.
struct NoNormal {
    const char* nombre;
    // Makes the odd object at the given path. It returns void so that the lambdas can use ASSERT
    // macros, which then leave the lambda and not the test.
    std::function<void(const QString&)> crea;
    // Part of the message expected from the reader, and from the writer when it finds the object
    // itself.
    const char* dice;
};

TEST(FilesDeclaracion, ANonPlainFileIsRefusedAndNeverReplaced) {
    const QString carpeta = entorno::carpetaPrueba();
    const std::vector<NoNormal> casos = {
        {"fifo", [](const QString& r) { ASSERT_EQ(::mkfifo(QFile::encodeName(r).constData(), 0600), 0); },
         "es una tubería FIFO"},
        {"carpeta", [](const QString& r) { ASSERT_TRUE(QDir().mkpath(r)); }, "es una carpeta"},
        {"dispositivo", [](const QString& r) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), r)); },
         "es un enlace a un dispositivo"},
        {"enlace a carpeta",
         [carpeta](const QString& r) {
             ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("/sub")));
             // The link's target is a real folder, so it is the kind of target that gets refused
             // here and not a broken link.
             ASSERT_TRUE(QFile::link(carpeta + QStringLiteral("/sub"), r));
         },
         "es un enlace a una carpeta"},
        {"enlace roto", [carpeta](const QString& r) { ASSERT_TRUE(QFile::link(carpeta + QStringLiteral("/nada"), r)); },
         "no lleva a ningún fichero"},
    };
    for (const NoNormal& c : casos) {
        const QString ruta = carpeta + QStringLiteral("/raro_") + QString::fromUtf8(c.nombre).replace(u' ', u'_') +
                             QStringLiteral(".ini");
        c.crea(ruta);
        struct stat antes {};
        // lstat describes the link itself. stat would follow it, giving the target's data, and
        // would fail on the broken link.
        ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &antes), 0) << c.nombre;
        // A blocking open of a FIFO for reading waits until something opens it for writing, so a
        // reader that opened before looking at the kind of file would hang here.
        const ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionPrueba(), ruta);
        ASSERT_TRUE(r.error.has_value()) << c.nombre;
        EXPECT_TRUE(r.error->contains(QFileInfo(ruta).fileName())) << r.error->toStdString();
        EXPECT_TRUE(r.error->contains(QString::fromUtf8(c.dice))) << r.error->toStdString();
        // The failed read goes along with the values, which here come from no file and must not be
        // saved over what stands at the path.
        const std::optional<QString> g =
            ficheros::grabaAjustes(declaracionPrueba(), r.valores, ruta, &r);
        ASSERT_TRUE(g.has_value()) << c.nombre;
        EXPECT_TRUE(g->contains(QFileInfo(ruta).fileName()));
        // Without the failed read too: the writer looks for itself.
        const std::optional<QString> g2 = ficheros::grabaAjustes(declaracionPrueba(), r.valores, ruta);
        ASSERT_TRUE(g2.has_value()) << c.nombre;
        EXPECT_TRUE(g2->contains(QString::fromUtf8(c.dice))) << g2->toStdString();
        struct stat despues {};
        ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &despues), 0) << c.nombre;
        // Replacing by rename would put another inode at this path, so the same number shows that
        // the object was left in place. The mode compared next also holds the file type.
        EXPECT_EQ(antes.st_ino, despues.st_ino) << c.nombre;
        EXPECT_EQ(antes.st_mode, despues.st_mode) << c.nombre;
    }
}

TEST(FilesDeclaracion, AFailedReadMakesTheWriterRefuse) {
    entorno::escribe("cerrado.ini", "IVA\r\n21\r\n");
    const QString ruta = entorno::ruta("cerrado.ini");
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0), 0);
    // Root can read the file whatever its mode, so the read would not fail and there would be
    // nothing to test.
    if (::access(QFile::encodeName(ruta).constData(), R_OK) == 0)
        GTEST_SKIP() << "run as a user who reads everything";
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionPrueba(), ruta);
    // The file exists but can't be read, which is an error and not the silent defaults of a
    // missing file.
    ASSERT_TRUE(r.error.has_value());
    // The refusal has to come from the writer: replacing a file by rename needs permission on the
    // folder, not on the old file, so mode 0 alone would not stop it.
    EXPECT_TRUE(ficheros::grabaAjustes(declaracionPrueba(), r.valores, ruta, &r).has_value());
    // The mode is restored so that the contents can be read and compared.
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), 0600), 0);
    EXPECT_EQ(entorno::lee("cerrado.ini"), QByteArray("IVA\r\n21\r\n"));
}

// A record repeated to the end of the file, numbers in print form.
const DeclaracionAjustes& declaracionRegistros() {
    // The first list is read once at the top and the second is repeated as a record until the text
    // ends. The final true of the Entero lines asks for print form, so 4 is written as " 4 ".
    static const DeclaracionAjustes d{
        QStringLiteral("registros.ini"),
        {{QStringLiteral("Cabecera"), TipoAjuste::Entero, 0, 0, 9, false, true}},
        {
            {QStringLiteral("Seccion"), TipoAjuste::Entero, 0, 0, 255, false, true},
            {QStringLiteral("Valor"), TipoAjuste::Item, QString()},
        },
    };
    return d;
}

// A number with a pattern is written by it, a float in single precision.
TEST(FilesDeclaracion, ANumberWithAPatternIsWrittenByIt) {
    using ficheros::TipoAjuste;
    // The last value of each line is the pattern; "0.00" asks for two decimals even when they are
    // zeros.
    const ficheros::DeclaracionAjustes d{QStringLiteral("formato.ini"),
                                         {{QStringLiteral("Doble"), TipoAjuste::Numero, 0, -1e9, 1e9, false, false,
                                           QStringLiteral("0.00")},
                                          {QStringLiteral("Sencillo"), TipoAjuste::Numero, 0, -1e9, 1e9, false, false,
                                           QStringLiteral("0.00")}}};
    ficheros::ValoresAjustes v;
    v.fija(QStringLiteral("Doble"), 12.5);
    // 0.125 is exact in binary, so it is a true half at two decimals. The pattern rounds it away
    // from zero to 0.13, unlike the reading of integers, which takes 2.5 to 2.
    v.fija(QStringLiteral("Sencillo"), float(0.125));
    EXPECT_EQ(ficheros::textoAjustes(d, v), QByteArray("12.50\r\n0.13\r\n"));
    v.fija(QStringLiteral("Doble"), -3.0);
    v.fija(QStringLiteral("Sencillo"), float(10));
    EXPECT_EQ(ficheros::textoAjustes(d, v), QByteArray("-3.00\r\n10.00\r\n"));
}

// Item by item: a comma ends a value as a line end does, and the messages
// count items.
TEST(FilesDeclaracion, ReadItemByItem) {
    using ficheros::TipoAjuste;
    ficheros::DeclaracionAjustes d{QStringLiteral("elementos.ini"), {}};
    // Changes how the text is cut: without it a field takes a line, with it an item.
    d.porElementos = true;
    for (const char* campo : {"A", "B", "C", "D"})
        d.lineas.append({QString::fromLatin1(campo), TipoAjuste::Entero, 0, 0, 2});
    // The items are 1, 2, 7 and "1". The 7 exceeds the maximum of 2, so C gets its default 0; it
    // still uses up its place, and D receives the quoted 1.
    const ficheros::LecturaAjustes r = ficheros::leeAjustesDe(d, "1,2\r\n  7 \r\n\"1\"\r\n");
    EXPECT_EQ(r.valores.entero(QStringLiteral("A")), 1);
    EXPECT_EQ(r.valores.entero(QStringLiteral("B")), 2);
    EXPECT_EQ(r.valores.entero(QStringLiteral("C")), 0);
    EXPECT_EQ(r.valores.entero(QStringLiteral("D")), 1);
    // Four items from three lines of text: in this mode the count is of items.
    EXPECT_EQ(r.lineasLeidas, 4);
    EXPECT_EQ(r.avisos, QStringList{QStringLiteral("El fichero elementos.ini, elemento 3 (C): «7» ha de estar entre 0 y 2.")});
}

TEST(FilesDeclaracion, ARecordRepeatsToTheEndAndAShortOneDoesNotCount) {
    const ficheros::LecturaAjustes r =
        ficheros::leeAjustesDe(declaracionRegistros(), " 1 \r\n 4 \r\nuno\r\n300\r\ndos\r\n 7 \r\n");
    // An ASSERT, because the lines below index the records and would run off a shorter vector.
    ASSERT_EQ(r.valores.registros.size(), 2u);
    EXPECT_EQ(r.valores.entero(QStringLiteral("Cabecera")), 1);
    EXPECT_EQ(r.valores.registros[0].entero(QStringLiteral("Seccion")), 4);
    EXPECT_EQ(r.valores.registros[0].texto(QStringLiteral("Valor")), QStringLiteral("uno"));
    // Out of range: its default, and the line named.
    EXPECT_EQ(r.valores.registros[1].entero(QStringLiteral("Seccion")), 0);
    EXPECT_EQ(r.valores.registros[1].texto(QStringLiteral("Valor")), QStringLiteral("dos"));
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos[0].contains(QStringLiteral("registros.ini, línea 4 (Seccion): «300» ha de estar entre 0 y 255")))
        << r.avisos[0].toStdString();

    // A copy, as r is const; the records can then be removed and changed before writing.
    ficheros::ValoresAjustes v = r.valores;
    v.registros.pop_back();
    EXPECT_EQ(ficheros::textoAjustes(declaracionRegistros(), v), QByteArray(" 1 \r\n 4 \r\nuno\r\n"));
    // The minus sign takes the place of the leading space. The declared range judges what is read;
    // textoAjustes writes the number as set.
    v.registros[0].fija(QStringLiteral("Seccion"), -2);
    EXPECT_EQ(ficheros::textoAjustes(declaracionRegistros(), v), QByteArray(" 1 \r\n-2 \r\nuno\r\n"));
}

// Up to a number of records; a last record cut short counts when declared
// so, its missing lines their defaults; a float is written in single
// precision.
TEST(FilesDeclaracion, ARecordLimitAndAShortRecordThatCounts) {
    using ficheros::TipoAjuste;
    // With no header lines the first line of the text already belongs to a record.
    ficheros::DeclaracionAjustes d{QStringLiteral("limite.ini"),
                                   {},
                                   {{QStringLiteral("Nombre"), TipoAjuste::Texto, QStringLiteral("-")},
                                    {QStringLiteral("Valor"), TipoAjuste::Numero, 7.0, -1e9, 1e9, false, true}}};
    d.maximoRegistros = 2;
    d.registroCortoCuenta = true;
    // The second record has its name and no number. As short records count here, it is kept and
    // Valor takes its default 7.0.
    ficheros::LecturaAjustes r = ficheros::leeAjustesDe(d, "a\r\n1\r\nb\r\n");
    ASSERT_EQ(r.valores.registros.size(), 2u);
    EXPECT_EQ(r.valores.registros[1].texto(QStringLiteral("Nombre")), QStringLiteral("b"));
    EXPECT_EQ(r.valores.registros[1].numero(QStringLiteral("Valor")), 7.0);
    // Three full records against a limit of two: c and 3 are left out, and the second record keeps
    // its own 2.
    r = ficheros::leeAjustesDe(d, "a\r\n1\r\nb\r\n2\r\nc\r\n3\r\n");
    ASSERT_EQ(r.valores.registros.size(), 2u);
    EXPECT_EQ(r.valores.registros[1].numero(QStringLiteral("Valor")), 2.0);
    d.registroCortoCuenta = false;
    // The same text as the first read, now with one record: the short one is dropped once the
    // option is off.
    EXPECT_EQ(ficheros::leeAjustesDe(d, "a\r\n1\r\nb\r\n").valores.registros.size(), 1u);

    ficheros::ValoresAjustes v;
    ficheros::ValoresAjustes uno;
    uno.fija(QStringLiteral("Nombre"), QStringLiteral("x"));
    // Kept as a float, it is written as 0.1; widened to double it would show digits such as
    // 0.10000000149.
    uno.fija(QStringLiteral("Valor"), float(0.1));
    v.registros.push_back(uno);
    EXPECT_EQ(ficheros::textoAjustes(d, v), QByteArray("x\r\n 0.1 \r\n"));
}

// Records a line each, their fields split at a tab, lines ended by LF: a
// blank line is no record, a field the line lacks is its default, a bad
// field and a line of more fields are named; written back as they are.
TEST(FilesDeclaracion, RecordsOfOneLineSplitAtTheirSeparator) {
    using ficheros::TipoAjuste;
    ficheros::DeclaracionAjustes d{QStringLiteral("tabulado.txt"),
                                   {{QStringLiteral("Cabecera"), TipoAjuste::Texto, QString()}},
                                   {{QStringLiteral("Version"), TipoAjuste::Entero, QVariant(), 0, 99},
                                    {QStringLiteral("Nombre"), TipoAjuste::Texto, QString()},
                                    {QStringLiteral("Huella"), TipoAjuste::Texto, QStringLiteral("-")}}};
    d.separadorRegistro = u'\t';
    // Needed for the bytes written to equal the text read, as other declarations here write CR LF.
    d.finLinea = QByteArrayLiteral("\n");
    // Only tabs split the record, so the spaces inside "5 6 7.8" stay in one field; the header
    // line is taken whole.
    const QByteArray limpio = "1 2 3\n4\t2026.mdb\t5 6 7.8\n";
    const ficheros::LecturaAjustes r = ficheros::leeAjustesDe(d, limpio);
    EXPECT_TRUE(r.ok()) << r.aviso().toStdString();
    EXPECT_EQ(r.valores.texto(QStringLiteral("Cabecera")), QStringLiteral("1 2 3"));
    ASSERT_EQ(r.valores.registros.size(), 1u);
    EXPECT_EQ(r.valores.registros[0].entero(QStringLiteral("Version")), 4);
    EXPECT_EQ(r.valores.registros[0].texto(QStringLiteral("Nombre")), QStringLiteral("2026.mdb"));
    EXPECT_EQ(r.valores.registros[0].texto(QStringLiteral("Huella")), QStringLiteral("5 6 7.8"));
    EXPECT_EQ(ficheros::textoAjustes(d, r.valores), limpio);

    const ficheros::LecturaAjustes m = ficheros::leeAjustesDe(d, "c\n\nx\ta\n7\tb\n8\tc\td\te\n");
    ASSERT_EQ(m.valores.registros.size(), 3u);
    // Version has no default, so the unreadable "x" leaves the field without a value instead of
    // with 0.
    EXPECT_FALSE(m.valores.registros[0].tiene(QStringLiteral("Version")));
    EXPECT_EQ(m.valores.registros[1].texto(QStringLiteral("Huella")), QStringLiteral("-"));
    // The third field keeps "d"; the extra "e" is not joined to it, and the warning names the last
    // declared field.
    EXPECT_EQ(m.valores.registros[2].texto(QStringLiteral("Huella")), QStringLiteral("d"));
    EXPECT_EQ(m.avisos, (QStringList{QStringLiteral("El fichero tabulado.txt, línea 3 (Version): «x» no es un número."),
                                     QStringLiteral("El fichero tabulado.txt, línea 5 (Huella): tiene más de 3 datos.")}));
}

}  // namespace

namespace {

// What the reader says of the file beyond the values: its last line and its
// count of lines (a block's lines too), for files whose last line is a value
// of its own; and a trailing optional line without a value is not written.
TEST(FilesDeclaracion, TheLastLineAndAnOptionalLastLine) {
    // Six single lines, the block's count 2 and its lines A and B make nine. The last line
    // reported is B, though it lies inside the block and Pie has no line of its own.
    const auto r = ficheros::leeAjustesDe(declaracionPrueba(), "IVA\r\n21\r\n4\r\n0\r\n#2001-02-03#\r\n7\r\n2\r\nA\r\nB\r\n");
    EXPECT_EQ(r.lineasFichero, 9);
    EXPECT_EQ(r.ultimaLinea, QStringLiteral("B"));
    const auto m = ficheros::leeAjustesDe(declaracionPrueba(), "IVA\r\n21\r\n4\r\n0\r\n#2001-02-03#\r\n7\r\n0\r\nPie\r\nmas\r\nfin\r\n");
    EXPECT_EQ(m.lineasFichero, 10);
    EXPECT_EQ(m.ultimaLinea, QStringLiteral("fin"));

    DeclaracionAjustes d{QStringLiteral("c.ini"),
                         {{QStringLiteral("Cliente"), TipoAjuste::Texto, QString()},
                          {QStringLiteral("Imprime"), TipoAjuste::Entero, 1, 0, 1}}};
    // Optional here concerns writing: with no value set, the line is left out and its declared
    // default 1 is not written in its place.
    d.lineas[1].opcional = true;
    ficheros::ValoresAjustes v;
    v.fija(QStringLiteral("Cliente"), QStringLiteral("VENTAS CONTADO"));
    EXPECT_EQ(ficheros::textoAjustes(d, v), QByteArray("VENTAS CONTADO\r\n"));
    // A set value is written even when it is 0; what counts is that it is present.
    v.fija(QStringLiteral("Imprime"), 0);
    EXPECT_EQ(ficheros::textoAjustes(d, v), QByteArray("VENTAS CONTADO\r\n0\r\n"));

    // One line read alone, numbered as given.
    QStringList avisos;
    // The 7 serves to number the message: Imprime is the second line of the declaration. The
    // warning is added to the list passed in, as there is no LecturaAjustes to carry it.
    ficheros::leeLineaSuelta(d, 7, d.lineas[1], QStringLiteral("9"), v, avisos);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("El fichero c.ini, línea 7 (Imprime): «9» ha de estar entre 0 y 1.")});
}

}  // namespace
