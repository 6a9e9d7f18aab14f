// Writing workbooks, read back by an independent reader: Python's zipfile
// and XML parser, which know nothing of the library that wrote them.

#include "platform/spreadsheet/libro.h"
#include "platform/spreadsheet/lector.h"
#include "tests/common/entorno_prueba.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cerrno>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Prints, as JSON, the sheet names and every cell of the first sheet: its
// type attribute, its text (shared strings resolved), its style and whether
// it holds a formula; and the column settings.
const char* const kLector = R"PY(
import json, sys, zipfile
import xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
z = zipfile.ZipFile(sys.argv[1])
nombres = z.namelist()
compartidas = []
if 'xl/sharedStrings.xml' in nombres:
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall('m:si', ns):
        compartidas.append(''.join(t.text or '' for t in si.iter('{%s}t' % ns['m'])))
libro = ET.fromstring(z.read('xl/workbook.xml'))
hojas = [h.get('name') for h in libro.find('m:sheets', ns)]
hoja = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
celdas = {}
for c in hoja.iter('{%s}c' % ns['m']):
    v = c.find('m:v', ns)
    texto = v.text if v is not None else None
    if c.get('t') == 's' and texto is not None:
        texto = compartidas[int(texto)]
    celdas[c.get('r')] = {'t': c.get('t') or '', 'v': texto, 's': c.get('s') or '0',
                          'f': c.find('m:f', ns) is not None}
columnas = [dict(col.attrib) for col in hoja.iter('{%s}col' % ns['m'])]
estilos = z.read('xl/styles.xml').decode('utf-8')
formatos = [f.get('formatCode') for f in ET.fromstring(estilos).iter('{%s}numFmt' % ns['m'])]
print(json.dumps({'hojas': hojas, 'celdas': celdas, 'columnas': columnas,
                  'negrita': '<b/>' in estilos, 'formatos': formatos,
                  'formulas': sum(z.read(n).count(b'<f') for n in nombres if n.startswith('xl/worksheets/'))}))
)PY";

// The workbook as the independent reader sees it; an empty object when
// Python cannot read it.
QJsonObject leeLibro(const QString& ruta) {
    // The script goes in after -c and the path as its own argument, which Python sees as
    // sys.argv[1], so no shell splits or quotes a path with blanks or accents.
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("python3")), {QStringLiteral("-c"), QString::fromUtf8(kLector), ruta});
    // A script that meets a missing part or broken XML ends with an uncaught exception and exit
    // code 1. ADD_FAILURE marks the test failed without ending it; the empty object returned lets
    // the caller stop at its own check.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "python3 could not read the workbook: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

bool hayPython() { return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty(); }

// Hidden files are listed as well, so a leftover whose name starts with a dot counts too. Folders
// are not, which is why the one made in Fallos_SeInformanYNoDejanNada stays out of its final
// comparison.
QStringList entradasCarpeta() { return QDir(entorno::carpetaPrueba()).entryList(QDir::Files | QDir::Hidden); }

TEST(HojaLibro, CeldasComoValores_NuncaFormulas) {
    if (!hayPython())
        GTEST_SKIP() << "python3 is not installed";
    using hoja::Celda;
    // filas[0] is row 1 of the sheet, so "=1+1" lands in A2. The texts are ones a program could
    // take for a formula, a number, a date or markup; "007" and "1e5" would lose their form if
    // turned into numbers.
    const std::vector<hoja::Fila> filas = {
        {"Código", "Nombre", "Importe", "Fecha"},
        {"=1+1", "007", 12.5, "15/03/2016"},
        {"@SUMA(A1)", "Pérez, Juan \"el 15\"", -3, Celda()},
        {"+34 600", "ñandú € ü", 1234567.125, QString()},
        {"<b>&amp;</b>", "línea 1\nlínea 2", 0, "1e5"},
        {" 15/03/2016", "fin "},  // blanks at either end are kept
    };
    hoja::OpcionesLibro opciones;
    opciones.nombreHoja = QStringLiteral("Artículos");
    opciones.cabeceraNegrita = true;
    // One width for each column from A on: a positive one is set, 0 hides the column and a
    // negative one leaves it at its default. The checks on columnas below rely on these four
    // values.
    opciones.anchos = {10, 0, -1, 25.5};
    const QString ruta = entorno::ruta(QStringLiteral("export.xlsx"));
    QString error;
    ASSERT_TRUE(hoja::escribeLibro(ruta, filas, opciones, &error)) << error.toStdString();

    const QJsonObject libro = leeLibro(ruta);
    ASSERT_FALSE(libro.isEmpty());
    EXPECT_EQ(libro["hojas"].toArray(), QJsonArray({"Artículos"}));
    // The script counts "<f" in the raw bytes of every sheet part, so a formula would be noticed
    // even in a cell that esperadas does not name.
    EXPECT_EQ(libro["formulas"].toInt(), 0);
    const QJsonObject celdas = libro["celdas"].toObject();

    struct Esperada {
        const char* ref;
        const char* texto;  // nullptr: a number
        double numero;
    } esperadas[] = {
        {"A1", "Código", 0},      {"B2", "007", 0},         {"A2", "=1+1", 0},
        {"D2", "15/03/2016", 0},  {"A3", "@SUMA(A1)", 0},   {"B3", "Pérez, Juan \"el 15\"", 0},
        {"A4", "+34 600", 0},     {"B4", "ñandú € ü", 0},   {"A5", "<b>&amp;</b>", 0},
        {"B5", "línea 1\nlínea 2", 0},                      {"D5", "1e5", 0},
        {"C2", nullptr, 12.5},    {"C3", nullptr, -3},      {"C4", nullptr, 1234567.125},
        {"C5", nullptr, 0},       {"A6", " 15/03/2016", 0}, {"B6", "fin ", 0},
    };
    for (const Esperada& e : esperadas) {
        SCOPED_TRACE(e.ref);
        const QJsonObject c = celdas[QString::fromLatin1(e.ref)].toObject();
        ASSERT_FALSE(c.isEmpty());
        EXPECT_FALSE(c["f"].toBool());
        if (e.texto) {
            EXPECT_EQ(c["t"].toString(), QStringLiteral("s"));
            EXPECT_EQ(c["v"].toString(), QString::fromUtf8(e.texto));
        } else {
            EXPECT_EQ(c["t"].toString(), QString());  // a plain number
            EXPECT_DOUBLE_EQ(c["v"].toString().toDouble(), e.numero);
        }
    }
    // Empty cells are not written at all.
    EXPECT_FALSE(celdas.contains(QStringLiteral("D3")));
    EXPECT_FALSE(celdas.contains(QStringLiteral("D4")));
    // The title row is bold, the others are not.
    EXPECT_TRUE(libro["negrita"].toBool());
    // Style 0 is the default cell format, so a title cell must point at another one and a plain
    // cell at 0. The "<b/>" found in the styles part would not by itself tell which cells use it.
    EXPECT_NE(celdas["B1"].toObject()["s"].toString(), QStringLiteral("0"));
    EXPECT_EQ(celdas["B2"].toObject()["s"].toString(), QStringLiteral("0"));

    // Column A 10 wide, B hidden, C untouched, D 25.5 wide.
    std::map<int, QJsonObject> columnas;
    for (const QJsonValue& v : libro["columnas"].toArray())
        columnas[v.toObject()["min"].toString().toInt()] = v.toObject();
    ASSERT_TRUE(columnas.count(1) && columnas.count(2) && columnas.count(4));
    // The stored width counts 5 pixels of padding on 7-pixel digits: (10 * 7 + 5) / 7 = 10.71. For
    // D, 25.5 gives about 26.2 the same way.
    EXPECT_NEAR(columnas[1]["width"].toString().toDouble(), 10.7, 0.1);  // Excel adds its padding
    EXPECT_EQ(columnas[2]["hidden"].toString(), QStringLiteral("1"));
    EXPECT_EQ(columnas.count(3), 0u);
    EXPECT_NEAR(columnas[4]["width"].toString().toDouble(), 26.2, 0.1);

    // Nothing but the workbook is left in the folder.
    EXPECT_EQ(entradasCarpeta(), QStringList({"export.xlsx"}));
}

TEST(HojaLibro, SustituyeUnLibroAnteriorYSinNombreDeHojaEsHoja1) {
    if (!hayPython())
        GTEST_SKIP() << "python3 is not installed";
    const QString ruta = entorno::ruta(QStringLiteral("libro.xlsx"));
    // The first workbook has more columns and rows than the second, so cells surviving from it
    // would show up as B1 or A2 in the key list below.
    ASSERT_TRUE(hoja::escribeLibro(ruta, {{"primero", "y largo"}, {"otra fila"}}));
    ASSERT_TRUE(hoja::escribeLibro(ruta, {{"segundo"}}));
    const QJsonObject libro = leeLibro(ruta);
    EXPECT_EQ(libro["hojas"].toArray(), QJsonArray({"Hoja1"}));
    const QJsonObject celdas = libro["celdas"].toObject();
    EXPECT_EQ(celdas.keys(), QStringList({"A1"}));
    EXPECT_EQ(celdas["A1"].toObject()["v"].toString(), QStringLiteral("segundo"));
    EXPECT_EQ(celdas["A1"].toObject()["s"].toString(), QStringLiteral("0"));
    EXPECT_TRUE(QFile::permissions(ruta) & QFile::ReadOwner);
}

TEST(HojaLibro, NumerosConFormato_SiguenSiendoNumeros) {
    if (!hayPython())
        GTEST_SKIP() << "python3 is not installed";
    const QString ruta = entorno::ruta(QStringLiteral("importes.xlsx"));
    ASSERT_TRUE(hoja::escribeLibro(ruta, {{hoja::Celda(1234.5, "#,##0.00"), hoja::Celda(7.25, "0.00"),
                                           hoja::Celda(3.5, "0.00")}}));
    const QJsonObject libro = leeLibro(ruta);
    EXPECT_EQ(libro["formatos"].toArray(), QJsonArray({"#,##0.00", "0.00"}));  // one each, shared
    const QJsonObject celdas = libro["celdas"].toObject();
    EXPECT_EQ(celdas["A1"].toObject()["t"].toString(), QString());
    EXPECT_EQ(celdas["A1"].toObject()["v"].toString(), QStringLiteral("1234.5"));
    EXPECT_NE(celdas["A1"].toObject()["s"].toString(), celdas["B1"].toObject()["s"].toString());
    EXPECT_EQ(celdas["B1"].toObject()["s"].toString(), celdas["C1"].toObject()["s"].toString());
}

// The reader against the writer: every kind of cell comes back as written,
// rows and columns where they were.
TEST(HojaLector, LeeLoQueSeEscribio) {
    using hoja::Celda;
    // The empty third row and the blank cells between filled ones are the point: a reader that
    // skipped them would shift "línea 1" up to row 3 or left of column D.
    const std::vector<hoja::Fila> filas = {
        {"Código", "Importe", Celda(), "Notas"},
        {"007", Celda(12.5, "0.00"), Celda(), "ñandú €"},
        {},
        {Celda(), -3, Celda(), "línea 1\nlínea 2"},
    };
    const QString ruta = entorno::ruta(QStringLiteral("ida_y_vuelta.xlsx"));
    ASSERT_TRUE(hoja::escribeLibro(ruta, filas));
    std::vector<hoja::Fila> leidas;
    QString error;
    ASSERT_TRUE(hoja::leeLibro(ruta, &leidas, &error)) << error.toStdString();
    ASSERT_EQ(leidas.size(), filas.size());
    for (size_t f = 0; f < filas.size(); ++f) {
        // Trailing empty cells are not kept.
        hoja::Fila esperada = filas[f];
        // Only the end is trimmed. An empty cell followed by a filled one, such as A4 or C4, stays
        // and is compared like the rest.
        while (!esperada.empty() && esperada.back().vacia())
            esperada.pop_back();
        ASSERT_EQ(leidas[f].size(), esperada.size()) << "row " << f;
        for (size_t c = 0; c < esperada.size(); ++c) {
            SCOPED_TRACE(testing::Message() << "cell " << f << "," << c);
            EXPECT_EQ(leidas[f][c].vacia(), esperada[c].vacia());
            EXPECT_EQ(leidas[f][c].esNumero(), esperada[c].esNumero());
            EXPECT_EQ(leidas[f][c].numero(), esperada[c].numero());
            EXPECT_EQ(leidas[f][c].texto(), esperada[c].texto());
        }
    }
}

// Two different failures share the checks: a file with the right extension that holds plain text,
// and a path with no file. Each message must name the path.
TEST(HojaLector, LoQueNoEsUnLibro_SeInforma) {
    const QString texto = entorno::ruta(QStringLiteral("no_es_libro.xlsx"));
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Código,Importe\r\n");
    f.close();
    for (const QString& ruta : {texto, entorno::ruta(QStringLiteral("no_existe.xlsx"))}) {
        SCOPED_TRACE(ruta.toStdString());
        std::vector<hoja::Fila> filas = {{"antes"}};
        QString error;
        EXPECT_FALSE(hoja::leeLibro(ruta, &filas, &error));
        EXPECT_TRUE(error.contains(ruta));
        EXPECT_EQ(filas.size(), 1u);  // left as it was
    }
}

TEST(HojaLibro, RazonesDelSistemaEnCastellano) {
    struct Caso {
        int codigo;
        const char* razon;
    } casos[] = {
        {EACCES, "permiso denegado"},   {ENOENT, "no existe"},      {ENOSPC, "no queda espacio en el disco"},
        {EROFS, "es de solo lectura"},  {ENOTDIR, "no es una carpeta"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(hoja::razonSistema(c.codigo), QString::fromUtf8(c.razon));
    // EBUSY stands for a code with no wording of its own: the message then gives its number. Only
    // the start is compared, so the text inside the parenthesis is left free.
    EXPECT_TRUE(hoja::razonSistema(EBUSY).startsWith(QStringLiteral("error del sistema %1 (").arg(EBUSY)));
}

TEST(HojaLibro, LibroTemporal_EnLaCarpetaTemporal) {
    QString ruta;
    QString error;
    ASSERT_TRUE(hoja::escribeLibroTemporal({{"x", 1}}, {}, &ruta, &error)) << error.toStdString();
    EXPECT_TRUE(ruta.startsWith(QDir::tempPath() + u'/'));
    EXPECT_TRUE(ruta.endsWith(QStringLiteral(".xlsx")));
    std::vector<hoja::Fila> filas;
    EXPECT_TRUE(hoja::leeLibro(ruta, &filas));
    EXPECT_EQ(filas.size(), 1u);
    // The workbook lies in the system's temporary folder, outside the test's own, so the test has
    // to delete it itself.
    QFile::remove(ruta);
}

TEST(HojaLibro, Fallos_SeInformanYNoDejanNada) {
    const QString anterior = entorno::ruta(QStringLiteral("anterior.xlsx"));
    ASSERT_TRUE(hoja::escribeLibro(anterior, {{"guardado"}}));
    const QByteArray antes = [&] {
        QFile f(anterior);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    QDir().mkdir(entorno::ruta(QStringLiteral("carpeta")));
    // An .xlsx sheet ends at column XFD, the 16,384th, so this row is one cell too wide. It is
    // aimed at anterior.xlsx: a write that fails on its content must leave the earlier workbook as
    // it was.
    const hoja::Fila demasiadas(16385, hoja::Celda(1));
    struct Caso {
        QString ruta;
        std::vector<hoja::Fila> filas;
    } casos[] = {
        {QString(), {{"x"}}},
        {entorno::ruta(QStringLiteral("no/existe/libro.xlsx")), {{"x"}}},
        {entorno::ruta(QStringLiteral("carpeta")), {{"x"}}},
        {anterior, {demasiadas}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta.toStdString());
        QString error;
        EXPECT_FALSE(hoja::escribeLibro(c.ruta, c.filas, {}, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    QFile f(anterior);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    EXPECT_EQ(entradasCarpeta(), QStringList({"anterior.xlsx"}));
}

TEST(HojaLibro, NombreDeHojaValido) {
    struct Caso {
        const char* deseado;
        const char* nombre;
    } casos[] = {
        {"", "Hoja1"},
        {"  Ventas  ", "Ventas"},
        {"Ventas: 2024/03 [a]*?\\", "Ventas_ 2024_03 _a____"},
        {"'Citado'", "Citado"},
        {"Estadística de artículos por cliente", "Estadística de artículos por cl"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.deseado);
        EXPECT_EQ(hoja::nombreHojaValido(QString::fromUtf8(c.deseado)), QString::fromUtf8(c.nombre));
    }
    EXPECT_LE(hoja::nombreHojaValido(QString(40, QChar('x'))).size(), 31);
}

TEST(HojaLibro, AnchoDesdeTwips) {
    // Zero and negative widths both give 0, the value that hides a column when it is put in
    // OpcionesLibro::anchos.
    EXPECT_EQ(hoja::anchoDesdeTwips(0), 0.0);
    EXPECT_EQ(hoja::anchoDesdeTwips(-10), 0.0);
    // There are 15 twips to a pixel at 96 dpi, and the width in characters leaves out the 5 pixels
    // of padding: 1500 / 15 = 100 and (100 - 5) / 7 = 95 / 7.
    EXPECT_NEAR(hoja::anchoDesdeTwips(1500), 95.0 / 7, 1e-9);  // 100 pixels
    // Below one character the rule changes. A one-character column takes 7 + 5 = 12 pixels, and 6
    // of those 12 are 0.5, where the formula above would give 1 / 7.
    EXPECT_NEAR(hoja::anchoDesdeTwips(90), 0.5, 1e-9);         // 6 pixels
}

}  // namespace
