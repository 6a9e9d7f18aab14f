// Grid export: the comma-separated text byte for byte, the command's
// sequence with and without a spreadsheet program, and the workbook.

#include "tests/core/datos_prueba.h"

#include "core/basico/exporta.h"
#include "platform/grid/rejilla.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/dialogos_guion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace {

using prueba::CarpetaDatos;

// Titles in row 0, a row-number column 0, a hidden column 3, and the cells
// the format has rules for.
void llenaRejilla(Rejilla& r) {
    r.setCols(5);
    r.setRows(4);
    r.setFixedRows(1);
    r.setFixedCols(1);
    const char* const celdas[4][5] = {
        {"", "Cliente", "Aparato", "Oculta", "Notas"},
        {"1", "Pérez, Juan", "15\" monitor", "x", ""},
        {"2", "=1+1", "línea 1\nlínea 2", "y", "a, \"b\""},
        {"3", "", "", "", ""},
    };
    for (int f = 0; f < 4; ++f)
        for (int c = 0; c < 5; ++c)
            r.setTextMatrix(f, c, QString::fromUtf8(celdas[f][c]));
    r.setColWidth(3, 0);
    r.setColWidth(1, 2000);
}

const QByteArray kCsvEsperado =
    "\" \",Cliente,Aparato,Notas,\r\n"
    "1,\"P\xE9rez, Juan\",\"15\"\" monitor\",\" \",\r\n"
    "2,=1+1,l\xEDnea 1 l\xEDnea 2,\"a, \"\"b\"\"\",\r\n"
    "3,\" \",\" \",\" \",\r\n";

class ExportaRejilla : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        llenaRejilla(rejilla);
        rejilla.setRow(2);
        rejilla.setCol(4);
        hoja::instalaSonda([] { return QString(); });  // no spreadsheet program
        hoja::instalaAbridor([this](const QString& ruta, QString*) {
            abiertos << ruta;
            return true;
        });
    }
    void TearDown() override {
        hoja::instalaSonda({});
        hoja::instalaAbridor({});
        for (const QString& r : abiertos)
            QFile::remove(r);
        CarpetaDatos::TearDown();
    }
    QByteArray lee(const QString& nombre) {
        QFile f(prueba::ruta(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    Rejilla rejilla;
    QStringList abiertos;
};

TEST_F(ExportaRejilla, TextoSeparadoPorComas_ByteAByte) {
    ASSERT_TRUE(Basico::Exporta_Fichero(QString(), rejilla, prueba::ruta(QStringLiteral("clientes.csv"))));
    EXPECT_EQ(lee(QStringLiteral("clientes.csv")), kCsvEsperado);
    EXPECT_TRUE(entorno::dialogos().seMostro(Basico::kExportacionConcluida));
    // The grid's current cell did not move.
    EXPECT_EQ(rejilla.Row(), 2);
    EXPECT_EQ(rejilla.Col(), 4);
}

TEST_F(ExportaRejilla, TituloYNombreSinCarpeta_VanALaCarpetaDeDatos) {
    ASSERT_TRUE(Basico::Exporta_Fichero(QStringLiteral("Listado"), rejilla, QStringLiteral("sin_carpeta.csv")));
    EXPECT_EQ(lee(QStringLiteral("sin_carpeta.csv")), "Listado\r\n" + kCsvEsperado);
}

TEST_F(ExportaRejilla, FicheroQueNoSePuedeEscribir_AvisaYNoDejaNada) {
    EXPECT_FALSE(Basico::Exporta_Fichero(QString(), rejilla, prueba::ruta(QStringLiteral("no/existe/x.csv"))));
    EXPECT_FALSE(Basico::Exporta_Fichero(QString(), rejilla, QString()));
    const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Ostrevane"));
    EXPECT_FALSE(entorno::dialogos().seMostro(Basico::kExportacionConcluida));
    EXPECT_EQ(prueba::ficheros(), QStringList());
}

TEST_F(ExportaRejilla, SinHojaDeCalculo_AvisoSelectorYFichero) {
    const QString ruta = prueba::ruta(QStringLiteral("elegido.csv"));
    entorno::dialogos().responde(ruta);
    EXPECT_TRUE(Basico::Exporta_Rejilla(rejilla));
    const QStringList vistos = entorno::dialogos().textos();
    ASSERT_EQ(vistos.size(), 3);
    EXPECT_EQ(vistos[0], Basico::kAvisoSinExcel);
    EXPECT_EQ(entorno::dialogos().llamadas()[0].icono, ui::Icono::Aviso);
    EXPECT_EQ(entorno::dialogos().llamadas()[0].titulo, QStringLiteral("Atención"));
    EXPECT_EQ(entorno::dialogos().llamadas()[1].clase, ui::Clase::FicheroGuardar);
    EXPECT_EQ(vistos[2], Basico::kExportacionConcluida);
    EXPECT_EQ(lee(QStringLiteral("elegido.csv")), kCsvEsperado);
    EXPECT_TRUE(abiertos.isEmpty());
}

TEST_F(ExportaRejilla, CancelarElSelector_TerminaSinMasAvisos) {
    entorno::dialogos().responde(QString());
    EXPECT_FALSE(Basico::Exporta_Rejilla(rejilla));
    EXPECT_EQ(entorno::dialogos().textos().size(), 2);  // the warning and the chooser only
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Mensaje).size(), 1u);
    EXPECT_EQ(prueba::ficheros(), QStringList());
}

// Cells of the first sheet as "A1=text", read by Python's own zip and XML
// readers; an empty list when Python is missing.
QStringList celdasLibro(const QString& ruta) {
    const char* const lector = R"PY(
import json, sys, zipfile
import xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
z = zipfile.ZipFile(sys.argv[1])
comp = []
if 'xl/sharedStrings.xml' in z.namelist():
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall('m:si', ns):
        comp.append(''.join(t.text or '' for t in si.iter('{%s}t' % ns['m'])))
h = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
r = []
for c in h.iter('{%s}c' % ns['m']):
    v = c.find('m:v', ns)
    if c.find('m:f', ns) is not None:
        r.append(c.get('r') + ' formula')
    elif v is not None:
        r.append(c.get('r') + '=' + (comp[int(v.text)] if c.get('t') == 's' else v.text))
print(json.dumps({'c': r}))
)PY";
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
            {QStringLiteral("-c"), QString::fromUtf8(lector), ruta});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {QStringLiteral("unreadable: ") + QString::fromUtf8(p.readAllStandardError())};
    QStringList r;
    for (const QJsonValue& v : QJsonDocument::fromJson(p.readAllStandardOutput()).object()[QStringLiteral("c")].toArray())
        r << v.toString();
    return r;
}

TEST_F(ExportaRejilla, ConHojaDeCalculo_LibroNuevoConValoresYSinPreguntar) {
    hoja::instalaSonda([] { return QStringLiteral("libreoffice-calc.desktop"); });
    EXPECT_TRUE(Basico::Exporta_Rejilla(rejilla));
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_TRUE(abiertos[0].endsWith(QStringLiteral(".xlsx")));
    EXPECT_FALSE(abiertos[0].startsWith(entorno::carpetaPrueba()));  // never in the data folder
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // Row r, column c of the grid at r + 1, c + 1; the hidden column D and
    // empty cells stay empty; "=1+1" is a text, not a formula.
    EXPECT_EQ(celdasLibro(abiertos[0]),
              (QStringList{"B1=Cliente", "C1=Aparato", "E1=Notas", "A2=1", "B2=Pérez, Juan", "C2=15\" monitor",
                           "A3=2", "B3==1+1", "C3=línea 1\nlínea 2", "E3=a, \"b\"", "A4=3"}));
}

TEST_F(ExportaRejilla, LibroQueNoSeAbre_VaAlTextoComoSinHojaDeCalculo) {
    hoja::instalaSonda([] { return QStringLiteral("libreoffice-calc.desktop"); });
    hoja::instalaAbridor([](const QString&, QString*) { return false; });
    entorno::dialogos().responde(QString());
    EXPECT_FALSE(Basico::Exporta_Rejilla(rejilla));
    EXPECT_TRUE(entorno::dialogos().seMostro(Basico::kAvisoSinExcel));
}

TEST(TextoExportable, SaltosDeLineaComoUnEspacio) {
    EXPECT_EQ(Basico::Texto_Exportable(QStringLiteral("a\r\nb\nc")), QStringLiteral("a b c"));
    EXPECT_EQ(Basico::Texto_Exportable(QStringLiteral("a\rb")), QStringLiteral("a\rb"));
    EXPECT_EQ(Basico::Texto_Exportable(QStringLiteral("O'Hara \"x\"")), QStringLiteral("O'Hara \"x\""));
}

}  // namespace
