// Grid export: the comma-separated text byte for byte, the command's
// sequence with and without a spreadsheet program, and the workbook.

#include "tests/core/datos_prueba.h"

#include "core/basico/exporta.h"
#include "platform/grid/rejilla.h"
#include "platform/spreadsheet/lector.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/vb/formato.h"
#include "platform/vb/numeros.h"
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
    // Width 0 is what makes column 3 hidden. Its cells hold text on purpose, so that an export
    // that forgets to skip the column is noticed.
    r.setColWidth(3, 0);
    r.setColWidth(1, 2000);
}

// One byte per accented letter, E9 for é and ED for í, so the file is not UTF-8. Each field is
// followed by a comma, the last one too, and an empty cell becomes a quoted space. Fields with a
// comma or a quote are quoted and their quotes doubled: a, "b" turns into "a, ""b""". When
// editing, remember that a \x escape swallows any hex digits that follow it.
const QByteArray kCsvEsperado =
    "\" \",Cliente,Aparato,Notas,\r\n"
    "1,\"P\xE9rez, Juan\",\"15\"\" monitor\",\" \",\r\n"
    "2,=1+1,l\xEDnea 1 l\xEDnea 2,\"a, \"\"b\"\"\",\r\n"
    "3,\" \",\" \",\" \",\r\n";

// Replaces the two hooks the export uses, the probe that looks for a spreadsheet program and the
// opener that starts it. By default no program is found, and tests that want the workbook route
// install a probe that returns a name.
class ExportaRejilla : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        llenaRejilla(rejilla);
        // The current cell is put away from the start of the grid, so that a test can tell whether
        // exporting moved it.
        rejilla.setRow(2);
        rejilla.setCol(4);
        hoja::instalaSonda([] { return QString(); });  // no spreadsheet program
        // Nothing is really started: the opener notes the path and reports success. It captures
        // the fixture, so it must be taken out before the fixture is destroyed.
        hoja::instalaAbridor([this](const QString& ruta, QString*) {
            abiertos << ruta;
            return true;
        });
    }
    void TearDown() override {
        hoja::instalaSonda({});
        hoja::instalaAbridor({});
        // The workbooks are written outside the test folder, so they are deleted one by one here.
        for (const QString& r : abiertos)
            QFile::remove(r);
        CarpetaDatos::TearDown();
    }
    QByteArray lee(const QString& nombre) {
        QFile f(prueba::ruta(nombre));
        // A file that cannot be opened reads as empty, which then fails the comparison with the
        // expected bytes.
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
    // The title is a line of its own, without the trailing comma that the grid rows have, and the
    // bare file name is resolved to the data folder, which is where lee looks.
    EXPECT_EQ(lee(QStringLiteral("sin_carpeta.csv")), "Listado\r\n" + kCsvEsperado);
}

// Tries a path whose folder does not exist and then an empty path. Each gives false and one
// message, and neither may leave a partial file behind.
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
    // The queued path answers the save chooser, even though the warning box is shown before it.
    entorno::dialogos().responde(ruta);
    EXPECT_TRUE(Basico::Exporta_Rejilla(rejilla));
    const QStringList vistos = entorno::dialogos().textos();
    // The order matters as much as the count: first the warning, then the chooser, then the notice
    // that the export is done. The opener is not called on this route.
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
    // An empty path from the chooser means that the user cancelled. The export returns false
    // without an error message, since nothing went wrong.
    entorno::dialogos().responde(QString());
    EXPECT_FALSE(Basico::Exporta_Rejilla(rejilla));
    EXPECT_EQ(entorno::dialogos().textos().size(), 2);  // the warning and the chooser only
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Mensaje).size(), 1u);
    EXPECT_EQ(prueba::ficheros(), QStringList());
}

// Cells of the first sheet as "A1=text", read by Python's own zip and XML
// readers; an empty list when Python is missing.
QStringList celdasLibro(const QString& ruta) {
    // A cell of type "s" holds an index into the shared strings table, so its text is looked up
    // there, while other cells give their value as stored. A cell with a formula is reported as
    // such, which is how a text that begins with "=" can be told from a real formula.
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
    // A run that fails, ends with an error or takes over 30 seconds gives a single entry with
    // Python's error output, so the failed comparison shows the cause.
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
    // The skip comes after the checks that need no Python, so those still count on a machine
    // without it.
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // Row r, column c of the grid at r + 1, c + 1; the hidden column D and
    // empty cells stay empty; "=1+1" is a text, not a formula.
    EXPECT_EQ(celdasLibro(abiertos[0]),
              (QStringList{"B1=Cliente", "C1=Aparato", "E1=Notas", "A2=1", "B2=Pérez, Juan", "C2=15\" monitor",
                           "A3=2", "B3==1+1", "C3=línea 1\nlínea 2", "E3=a, \"b\"", "A4=3"}));
}

// With a spreadsheet program present, a workbook that cannot be written or
// opened is told as what failed and why, never as a missing program; then
// the text export goes on as without one.
TEST_F(ExportaRejilla, LibroQueFalla_DiceQueYPorQueYPasaAlTexto) {
    hoja::instalaSonda([] { return QStringLiteral("libreoffice-calc.desktop"); });
    const QString sinCarpeta = prueba::ruta(QStringLiteral("temporal_que_no_existe"));
    // A file where the temporary folder should be: nothing can be made in it.
    const QString fichero = prueba::ruta(QStringLiteral("temporal_es_un_fichero"));
    {
        // The inner block closes the file before the cases use it as a temporary folder that is
        // not a folder.
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Caso {
        const char* nombre;
        QString temporal;  // the temporary folder during the export
        bool abre;
        QStringList esperado;  // parts of the message
    } casos[] = {
        {"carpeta temporal que no existe", sinCarpeta, true,
         {QStringLiteral("No se puede crear el libro: la carpeta temporal ") + sinCarpeta +
          QStringLiteral(" no existe o no es una carpeta.")}},
        {"un fichero en lugar de la carpeta", fichero, true,
         {QStringLiteral("No se puede crear el libro: la carpeta temporal ") + fichero +
          QStringLiteral(" no existe o no es una carpeta.")}},
        // Not even the superuser writes there.
        {"carpeta temporal sin escritura", QStringLiteral("/proc"), true,
         {QStringLiteral("No se puede crear el libro en la carpeta temporal /proc: no existe.")}},
        {"el programa no lo abre", QString(), false,
         {QStringLiteral("El programa de hojas de cálculo terminó con error 1.")}},
    };
    // The value is null when the variable is not set, which is different from set but empty, and
    // the restoring code below depends on that difference.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears the calls recorded in the previous round, because the checks below expect exactly
        // three and address them by position.
        entorno::dialogos().reinicia();
        if (!c.temporal.isEmpty())
            qputenv("TMPDIR", QFile::encodeName(c.temporal));
        QStringList intentados;
        // Takes the place of the fixture's opener and refers to variables of this round, so it
        // must not be called once the round is over. The next round replaces it, and TearDown
        // removes it after the last.
        hoja::instalaAbridor([&](const QString& ruta, QString* error) {
            intentados << ruta;
            if (!c.abre)
                *error = QStringLiteral("El programa de hojas de cálculo terminó con error 1.");
            return c.abre;
        });
        const QString ruta = prueba::ruta(QStringLiteral("tras_fallo.csv"));
        entorno::dialogos().responde(ruta);
        const bool hecho = Basico::Exporta_Rejilla(rejilla);
        // The variable is put back before any check, because a failed ASSERT leaves the test at
        // once and would pass the broken temporary folder on to the tests that follow.
        if (tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdir);
        // A workbook that fails does not make the export fail: the text file written afterwards
        // counts as success.
        EXPECT_TRUE(hecho);

        const auto& llamadas = entorno::dialogos().llamadas();
        ASSERT_EQ(llamadas.size(), 3u);
        EXPECT_EQ(llamadas[0].clase, ui::Clase::Mensaje);
        EXPECT_EQ(llamadas[0].icono, ui::Icono::Aviso);
        EXPECT_EQ(llamadas[0].titulo, QStringLiteral("Atención"));
        const QString aviso = llamadas[0].texto;
        EXPECT_TRUE(aviso.startsWith(QStringLiteral("No se pudo exportar al libro de hojas de cálculo.\n"))) << aviso.toStdString();
        for (const QString& parte : c.esperado)
            EXPECT_TRUE(aviso.contains(parte)) << aviso.toStdString();
        EXPECT_TRUE(aviso.endsWith(Basico::kPasaATexto));
        EXPECT_FALSE(entorno::dialogos().seMostro(Basico::kAvisoSinExcel));
        EXPECT_EQ(llamadas[1].clase, ui::Clase::FicheroGuardar);
        EXPECT_EQ(llamadas[2].texto, Basico::kExportacionConcluida);
        EXPECT_EQ(lee(QStringLiteral("tras_fallo.csv")), kCsvEsperado);
        // A workbook that was not opened is not left behind.
        for (const QString& r : intentados)
            EXPECT_FALSE(QFile::exists(r));
        // Every round writes to the same path, so the file is removed to keep a later round from
        // passing on an old one.
        QFile::remove(ruta);
    }
}

// Which grid texts go to the sheet as numbers: the runtime's reading of
// numbers, except codes that a number would spoil.
TEST(CeldaLibro, NumerosYCodigos) {
    // The comma is the decimal sign and the point groups thousands, so "1.000" is 1000, but a
    // point followed by two digits, as in "50.00", is read as decimal. Leading zeros, a plus sign,
    // inner spaces, hexadecimal or exponent notation keep a text as it is. The format repeats what
    // was shown: "1.234,50" gives 1234.5 with grouping and two decimals.
    struct Caso {
        const char* texto;
        bool numero;
        double valor;
        const char* formato;
    } casos[] = {
        {"12,50", true, 12.5, "0.00"},
        {"1.234,50", true, 1234.5, "#,##0.00"},
        {"-3,1", true, -3.1, "0.0"},
        {"1.000", true, 1000, "#,##0"},
        {"50.00", true, 50, "0.00"},    // the money formatters' point
        {"-3.5", true, -3.5, "0.0"},
        {"0.50", true, 0.5, "0.00"},
        {"42", true, 42, ""},
        {"0", true, 0, ""},
        {"0,35", true, 0.35, "0.00"},
        {"-0,05", true, -0.05, "0.00"},
        {" 7 ", true, 7, ""},
        {"007", false, 0, ""},
        {"08001", false, 0, ""},
        {"-007", false, 0, ""},
        {"0.123", false, 0, ""},
        {"+34600123456", false, 0, ""},
        {"&H1F", false, 0, ""},
        {"12E4", false, 0, ""},
        {"600 123 456", false, 0, ""},
        {"15/03/2016", false, 0, ""},
        {"=1+1", false, 0, ""},
        {"12,50 €", false, 0, ""},
        {"abc", false, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString texto = QString::fromUtf8(c.texto);
        const hoja::Celda celda = Basico::Celda_Libro(texto);
        EXPECT_EQ(celda.esNumero(), c.numero);
        if (c.numero) {
            EXPECT_DOUBLE_EQ(celda.numero(), c.valor);
            EXPECT_EQ(celda.formato(), QString::fromUtf8(c.formato));
        } else {
            // A cell refused as a number must keep its text unchanged, so that codes such as "007"
            // do not lose their zeros.
            EXPECT_EQ(celda.texto(), texto);
        }
    }
}

// A grid of amounts as a listing shows them, with its total row: read back
// from the workbook, the amounts are numbers and sum to the total; codes
// and dates are texts as shown.
TEST_F(ExportaRejilla, Importes_LleganComoNumerosQueSumanElTotal) {
    hoja::instalaSonda([] { return QStringLiteral("libreoffice-calc.desktop"); });
    // The amounts mix a negative, one below 1 and one that needs grouping, and add up to
    // 101250.99.
    const double importes[] = {1234.5, 12.25, -3.1, 0.35, 99999.99, 7};
    const char* const codigos[] = {"007", "08001", "A-15", "0012", "600123456", "12E4"};
    Rejilla r;
    r.setCols(4);
    r.setRows(1);
    r.setFixedRows(1);
    r.setTextMatrix(0, 0, QStringLiteral("Código"));
    r.setTextMatrix(0, 1, QStringLiteral("Fecha"));
    r.setTextMatrix(0, 2, QStringLiteral("Importe"));
    r.setTextMatrix(0, 3, QStringLiteral("Unidades"));
    double total = 0;
    for (int i = 0; i < 6; ++i) {
        total += importes[i];
        // Tabs separate the columns in AddItem. The amount goes in as formatted text, so the
        // export has to recover the number from what the grid shows.
        r.AddItem(QString::fromUtf8(codigos[i]) + QStringLiteral("\t15/03/2016\t") +
                  vb::Format(importes[i], QStringLiteral("#,##0.00")) + u'\t' + QString::number(i + 1));
    }
    // The units run from 1 to 6, which gives the 21 in the total row. The two tabs in a row leave
    // its date column empty.
    r.AddItem(QStringLiteral("Total\t\t") + vb::Format(total, QStringLiteral("#,##0.00")) + QStringLiteral("\t21"));
    ASSERT_TRUE(Basico::Exporta_Rejilla(r));
    ASSERT_EQ(abiertos.size(), 1);

    std::vector<hoja::Fila> filas;
    QString error;
    ASSERT_TRUE(hoja::leeLibro(abiertos[0], &filas, &error)) << error.toStdString();
    // One title row, six data rows and the total, so data row f holds importes[f - 1] and the
    // total is at index 7.
    ASSERT_EQ(filas.size(), 8u);
    EXPECT_EQ(filas[0][2].texto(), QStringLiteral("Importe"));
    double suma = 0;
    for (size_t f = 1; f <= 6; ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(filas[f].size(), 4u);
        ASSERT_TRUE(filas[f][2].esNumero());
        EXPECT_DOUBLE_EQ(filas[f][2].numero(), importes[f - 1]);
        ASSERT_TRUE(filas[f][3].esNumero());
        EXPECT_EQ(filas[f][3].numero(), double(f));
        // Asking a numeric cell for its text gives an empty string, so that is expected for
        // 600123456, whose value is checked after the loop. The other five codes must come back
        // letter by letter, "12E4" included.
        EXPECT_EQ(filas[f][0].texto(), QString::fromUtf8(codigos[f - 1]) == QStringLiteral("600123456")
                                           ? QString() : QString::fromUtf8(codigos[f - 1]));
        EXPECT_EQ(filas[f][1].texto(), QStringLiteral("15/03/2016"));
        suma += filas[f][2].numero();
    }
    // A phone number without a leading zero reads as a number, as it does
    // everywhere else in the program.
    EXPECT_EQ(filas[5][0].numero(), 600123456.0);
    ASSERT_TRUE(filas[7][2].esNumero());
    // Summing decimal amounts in binary leaves tiny differences, so the total is compared with a
    // tolerance and not for equality.
    EXPECT_NEAR(suma, filas[7][2].numero(), 1e-6);
    EXPECT_NEAR(filas[7][2].numero(), vb::CDbl(r.TextMatrix(7, 2)), 1e-9);
    EXPECT_EQ(filas[7][3].numero(), 21.0);
}

// A carriage return with its line feed counts as one break and gives one space, not two, while a
// carriage return alone is left in place. Quotes pass through unchanged, as doubling them belongs
// to writing the comma-separated file.
TEST(TextoExportable, SaltosDeLineaComoUnEspacio) {
    EXPECT_EQ(Basico::Texto_Exportable(QStringLiteral("a\r\nb\nc")), QStringLiteral("a b c"));
    EXPECT_EQ(Basico::Texto_Exportable(QStringLiteral("a\rb")), QStringLiteral("a\rb"));
    EXPECT_EQ(Basico::Texto_Exportable(QStringLiteral("O'Hara \"x\"")), QStringLiteral("O'Hara \"x\""));
}

}  // namespace
