// Grids and column listings on the printer: the recording printer's
// operations against a golden file for a short grid, the structure of a
// 200-row grid over several pages, the sheets of a wide column listing, and
// the same grid in a real PDF file.

#include "core/basico/estado.h"
#include "core/basico/listado_columnas.h"
#include "core/basico/listados.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"
#include "tests/common/entorno_prueba.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <map>

namespace {

using impresion::Operacion;
using impresion::TipoOperacion;

// Ends in a blank because the page number is appended when a page header is printed. The date is
// the fixed one that imprimeComoUnaVentana passes, so the expected text does not depend on the day
// of the run.
const QString kTitulo = QStringLiteral("Ostrevane - Artículos - 16/12/2026 - Pág. ");

// Column widths whose sum makes the scale to the usable width of A4
// portrait (11186 - 800) exactly 1.5: printed columns start at 400, 2200,
// 6700 and 8536 and end at 10786. Column 4 is hidden.
void preparaRejilla(Rejilla& r, int filas) {
    r.setCols(6);
    // One row more than asked for, for the titles in row 0. Data row n is therefore grid row n.
    r.setRows(filas + 1);
    r.setFixedRows(1);
    r.setFixedCols(1);
    // The fixed column 0 is not printed and stays out of the scale: 1200 + 3000 + 1224 + 1500 =
    // 6924, and 6924 x 1.5 = 10386.
    const int anchos[] = {300, 1200, 3000, 1224, 0, 1500};
    for (int c = 0; c < 6; ++c)
        r.setColWidth(c, anchos[c]);
    const char* titulos[] = {"", "Código", "Concepto", "Importe", "Oculta", "Notas"};
    for (int c = 0; c < 6; ++c)
        r.setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
}

// What a grid-printing window does around the shared routines.
void imprimeComoUnaVentana(const Rejilla& r, int& pagina) {
    // Starts the listing, which sets pagina to 1 and prints the first header. The returned title
    // has no page number, so Imprime_Rejilla can repeat it on later pages with pagina counted up.
    // EndDoc comes last and closes the document that the tests then read.
    const QString titulo = Basico::empiezaListado(pagina, QStringLiteral("Artículos"), {}, QDate(2026, 12, 16));
    EXPECT_EQ(titulo, kTitulo);
    Basico::Imprime_Rejilla(pagina, r, titulo);
    EXPECT_TRUE(impresion::impresora().EndDoc());
}

// A file that cannot be opened gives an empty list, which the caller has to tell from a real
// reference. Blank lines are dropped, so the newline at the end of the file adds no element.
QStringList leeLineas(const QString& fichero) {
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(ListadoRejilla, RejillaCorta_ComoElFicheroDeReferencia) {
    // Has to exist before anything is printed: the shared routines print through
    // impresion::impresora(), and this object records what arrives there.
    impresion::ImpresoraDePrueba prueba;
    Rejilla r;
    preparaRejilla(r, 6);
    // Each row tries one thing: text in the hidden column only, a concept that needs several
    // lines, a row with no text but its number, a single word too long for its column, and two
    // blanks in a row that must be kept.
    const char* const filas[6][6] = {
        {"1", "A0001", "Tornillo", "12,50", "x", "pieza suelta"},
        {"2", "", "", "", "oculta sola", ""},  // text in the hidden column only: an empty row
        {"3", "A0003", "Lavadora de carga frontal con programa de lana y centrifugado de 1400", "1.234,56", "", ""},
        {"4", "", "", "", "", ""},
        {"5", "Superpalabraquenocabe", "Horno", "-7", "", "12.50"},
        {"6", "A0006", "dos  blancos", "", "", "ok"},
    };
    for (int f = 0; f < 6; ++f)
        for (int c = 0; c < 6; ++c)
            r.setTextMatrix(f + 1, c, QString::fromUtf8(filas[f][c]));
    // Puts the current cell on a known row, so the check after printing can tell that the routine
    // left it there.
    r.setRow(3);
    int pagina = 0;
    imprimeComoUnaVentana(r, pagina);
    EXPECT_EQ(pagina, 1);
    EXPECT_EQ(r.Row(), 3);  // the current cell did not move
    const QStringList esperado = leeLineas(entorno::fuente(QStringLiteral("tests/core/datos/rejilla_corta.txt")));
    // Stops here if the reference is missing or empty, before the comparison. When the comparison
    // fails, the whole recorded dump is written out.
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(prueba.volcado(), esperado) << prueba.volcado().join(u'\n').toStdString();
}

TEST(ListadoRejilla, SoloCabecera_ImprimeSoloLaFilaDeTitulos) {
    impresion::ImpresoraDePrueba prueba;
    Rejilla r;
    preparaRejilla(r, 0);
    int pagina = 0;
    imprimeComoUnaVentana(r, pagina);
    const auto& ops = prueba.grabacion().documentos().at(0).paginas.at(0).operaciones;
    int textos = 0;
    for (const Operacion& o : ops)
        textos += o.tipo == TipoOperacion::Texto;
    EXPECT_EQ(textos, 1 + 4);  // the page title and four column titles
}

// 200 rows: every fifth has a long concept that wraps, amounts are numbers.
TEST(ListadoRejilla, DoscientasFilas_PaginasConCabeceraRepetida) {
    impresion::ImpresoraDePrueba prueba;
    Rejilla r;
    preparaRejilla(r, 200);
    for (int f = 1; f <= 200; ++f) {
        r.setTextMatrix(f, 0, QString::number(f));
        // Padded to four digits, as in A0007, so every code has five characters. The loop over the
        // printed texts recognises codes by that length and the leading A; "Artículo 7" is longer
        // and is not taken for one.
        r.setTextMatrix(f, 1, QStringLiteral("A%1").arg(f, 4, 10, QLatin1Char('0')));
        r.setTextMatrix(f, 2, f % 5 == 0 ? QStringLiteral("Frigorífico combi de dos puertas con dispensador de agua")
                                         : QStringLiteral("Artículo %1").arg(f));
        // Row 5 gives "15,05". No other printed text here has a comma, so a comma is enough to
        // recognise an amount below.
        r.setTextMatrix(f, 3, QStringLiteral("%1,%2").arg(f * 3).arg(f % 100, 2, 10, QLatin1Char('0')));
        r.setTextMatrix(f, 4, QStringLiteral("no se imprime"));
        // Every seventh note is empty. Rows such as 35 have both an empty note and a wrapped
        // concept, so the count of tall boxes also covers empty cells.
        r.setTextMatrix(f, 5, f % 7 == 0 ? QString() : QStringLiteral("nota"));
    }
    int pagina = 0;
    imprimeComoUnaVentana(r, pagina);

    ASSERT_EQ(prueba.grabacion().documentos().size(), 1u);
    const auto& paginas = prueba.grabacion().documentos()[0].paginas;
    // The rows alone need 160 x 336 + 40 x 672 = 80640 twips, more than five pages of 16118, even
    // before the headers and the bottom margin are taken off.
    ASSERT_GE(paginas.size(), 5u);
    // The counter passed by reference ends on the number of the last page.
    EXPECT_EQ(pagina, int(paginas.size()));
    const double ancho = prueba.impresora().ScaleWidth();
    const double alto = prueba.impresora().ScaleHeight();

    // Gathers the codes across all pages in print order, for the check after the loop that no row
    // is lost or repeated.
    QStringList codigos;
    for (size_t p = 0; p < paginas.size(); ++p) {
        const auto& ops = paginas[p].operaciones;
        ASSERT_FALSE(ops.empty());
        // The page header: title with this page's number, ending 500 twips
        // from the right edge, 300 below the top; a rule under it.
        const Operacion& titulo = ops.front();
        EXPECT_EQ(titulo.texto, kTitulo + QString::number(p + 1)) << "page " << p + 1;
        EXPECT_DOUBLE_EQ(titulo.y, 300);
        EXPECT_NEAR(titulo.x + titulo.ancho, ancho - 500, 0.01);
        EXPECT_EQ(ops[1].tipo, TipoOperacion::Linea);
        // Two empty lines under the header from page 2 on: the header row
        // starts at 780 on page 1 and at 1260 after.
        const double yCabecera = p == 0 ? 780 : 1260;

        // Keyed by text, so its size is the number of different column titles found on the page. A
        // page without its repeated header row falls short of four.
        std::map<QString, int> titulos;
        double yMax = 0;
        for (const Operacion& o : ops) {
            if (o.tipo != TipoOperacion::Texto)
                continue;
            EXPECT_TRUE(o.fuente.negrita);
            EXPECT_LE(o.y + o.alto, alto + 0.01) << o.texto.toStdString();
            yMax = std::max(yMax, o.y);
            if (o.texto == u"Código" || o.texto == u"Concepto" || o.texto == u"Importe" || o.texto == u"Notas") {
                ++titulos[o.texto];
                // The inset of 48 is half of what a 240 line leaves free in a 336 row: (336 - 240)
                // / 2.
                EXPECT_NEAR(o.y, yCabecera + 48, 0.01);
            }
            // Wrapped texts keep the blank after their last word.
            const QString t = o.texto.trimmed();
            EXPECT_NE(t, QStringLiteral("Oculta"));
            EXPECT_NE(t, QStringLiteral("no se imprime"));
            if (t.startsWith(u'A') && t.size() == 5) {
                codigos << t;
                EXPECT_NEAR(o.x, 475, 0.01);  // left of column 1, plus the inset
            }
            if (o.texto.contains(u',')) {
                // Amounts end 75 twips inside the right border of column 3.
                EXPECT_NEAR(o.x + o.ancho, 8536 - 75, 0.01) << o.texto.toStdString();
            }
        }
        EXPECT_EQ(titulos.size(), 4u) << "page " << p + 1;
        // Rows start above the break line 2250 twips above the bottom.
        EXPECT_LT(yMax, alto - 2250 + 3 * 336) << "page " << p + 1;
    }
    // Every row once, in order, none lost at a page break.
    ASSERT_EQ(codigos.size(), 200);
    for (int f = 1; f <= 200; ++f)
        EXPECT_EQ(codigos[f - 1], QStringLiteral("A%1").arg(f, 4, 10, QLatin1Char('0')));

    // A wrapped concept makes every box of its row two lines tall (672).
    int filasAltas = 0;
    for (const auto& pag : paginas)
        for (const Operacion& o : pag.operaciones)
            if (o.tipo == TipoOperacion::Caja && std::abs((o.y2 - o.y) - 672) < 0.01)
                ++filasAltas;
    // Boxes are counted, not rows. Every fifth of the 200 rows wraps, which makes 40 rows and 160
    // boxes.
    EXPECT_EQ(filasAltas, 40 * 4);  // 40 tall rows, 4 printed columns each
}

TEST(ListadoRejilla, Cabecera_TerminaA500DelBordeYRaya) {
    impresion::ImpresoraDePrueba prueba;
    impresion::Impresora& imp = impresion::impresora();
    imp.setFontName(QStringLiteral("Courier New"));
    imp.setFontSize(10);
    // Starts away from the top to show that the header is placed relative to the current position
    // and not at a fixed height.
    imp.setCurrentY(1000);
    Basico::Imprime_Cabecera(QStringLiteral("Título"));
    // 300 down to the title, 240 for its line, where the rule is drawn, and 240 more below the
    // rule: 1780.
    EXPECT_DOUBLE_EQ(imp.CurrentY(), 1000 + 300 + 240 + 240);
    EXPECT_TRUE(imp.EndDoc());
    // Six characters of 10 point Courier New are 6 x 120 = 720 wide, so a title ending at 11186 -
    // 500 = 10686 starts at 9966. The rule keeps 300 from both edges, from 300 to 10886.
    EXPECT_EQ(prueba.volcado(),
              (QStringList{"documento destino=impresora impresora=\"\" copias=1",
                           "pagina 1 A4 vertical papel=11906x16838 margenes=360,360,360,360",
                           "  texto 9966,1300 \"Título\" fuente=\"Courier New\" 10 color=#000000",
                           "  linea 300,1540 10886,1540 color=#000000"}));
}

TEST(ListadoRejilla, EmpiezaListado_TituloConPaginaYLineasDeFiltroDebajo) {
    impresion::ImpresoraDePrueba prueba;
    // Any value other than 1 would do: it shows that empiezaListado starts the count again instead
    // of going on from what the caller had.
    int pagina = 7;
    const QString titulo = Basico::empiezaListado(pagina, QStringLiteral("Localización de Facturas"),
                                                  {QStringLiteral("Cliente: Ana"), QStringLiteral("Desde: 01/12/2026")},
                                                  QDate(2026, 12, 15));
    EXPECT_TRUE(impresion::impresora().EndDoc());
    EXPECT_EQ(pagina, 1);
    EXPECT_EQ(titulo, QStringLiteral("Ostrevane - Localización de Facturas - 15/12/2026 - Pág. "));
    QStringList textos;
    // Splits each dumped text line at its quotes: section 1 is the printed text and section 3 the
    // font name, as in "Título" and "Courier New" in the dump of the header test.
    for (const QString& l : prueba.volcado())
        if (l.trimmed().startsWith(QStringLiteral("texto")))
            textos << l.section(u'"', 1, 1) + u'|' + l.section(u'"', 3, 3);
    EXPECT_EQ(textos, (QStringList{"Ostrevane - Localización de Facturas - 15/12/2026 - Pág. 1|Courier New",
                                   "Cliente: Ana|Courier New", "Desde: 01/12/2026|Courier New"}));
}

// --- Column listing -----------------------------------------------------------

class ListadoColumnas : public ::testing::Test {
protected:
    // The listing's columns, widths and rows are globals of Basico. They are reset before and
    // after each test, so a test neither inherits a listing nor leaves one behind.
    void SetUp() override { Basico::reiniciaEstado(); }
    void TearDown() override { Basico::reiniciaEstado(); }

    static void columnas(std::initializer_list<double> anchos) {
        using namespace Basico;
        // The count and the arrays have to agree. Entries are filled from index 1, so the first
        // column is Col1, and index 0 is left alone.
        Num_Columnas_Listado = int(anchos.size());
        int d = 0;
        for (double w : anchos) {
            ++d;
            Campos_Listado[size_t(d)] = QStringLiteral("Col%1").arg(d);
            Anchos_Listado[size_t(d)] = w;
        }
    }
    // Fills the global columns first, because tirasListado takes only the usable width as its
    // argument. The result holds one list of column numbers per sheet.
    static std::vector<std::vector<int>> tiras(std::initializer_list<double> anchos, double util) {
        columnas(anchos);
        return Basico::tirasListado(util);
    }
};

TEST_F(ListadoColumnas, Tiras_SegunElAnchoUtil) {
    using T = std::vector<std::vector<int>>;
    // 3 x 3500 is exactly 10500: a sum equal to the usable width still fits on one sheet. With
    // 9000 the third column would reach 10500, so it opens a second sheet.
    EXPECT_EQ(tiras({3500, 3500, 3500}, 10500), (T{{1, 2, 3}}));
    EXPECT_EQ(tiras({3500, 3500, 3500}, 9000), (T{{1, 2}, {3}}));
    EXPECT_EQ(tiras({3500, 3500, 3500}, 3000), (T{{1}, {2}, {3}}));  // too wide: alone
    // A column of 12000 exceeds the width by itself. It gets its own sheet, and the narrow columns
    // on either side do not join it.
    EXPECT_EQ(tiras({1000, 12000, 1000}, 10000), (T{{1}, {2}, {3}}));
    // No columns give no sheets, not one empty sheet.
    EXPECT_EQ(tiras({}, 10000), T{});
    EXPECT_EQ(Basico::letraTira(1), QStringLiteral(".A"));
    EXPECT_EQ(Basico::letraTira(6), QStringLiteral(".F"));
}

TEST_F(ListadoColumnas, OnceColumnas_DosHojasAyB) {
    using namespace Basico;
    impresion::ImpresoraDePrueba prueba;
    impresion::Impresora& imp = impresion::impresora();
    imp.setFontName(QStringLiteral("Courier New"));
    imp.setFontSize(10);
    // Usable width 10386: columns 1-6 add up to 10200, column 7 starts sheet B.
    columnas({1500, 1000, 3500, 2000, 1200, 1000, 2500, 1800, 1000, 1500, 2000});
    // The columns from 7 on add up to 8800, so sheet B holds the remaining five. The row count and
    // the size of Filas_Listado have to match, and rows are numbered from 1 like the columns.
    Num_Filas_Listado = 2;
    dimensiona(Filas_Listado, 2);
    for (int d = 1; d <= 11; ++d) {
        Filas_Listado[1].Textos[size_t(d)] = QStringLiteral("f1c%1").arg(d);
        Filas_Listado[2].Textos[size_t(d)] = d == 4 ? QStringLiteral("125,40") : QStringLiteral("f2c%1").arg(d);
    }
    // The height comes from Lineas, not from the text: these cells hold one short word each and
    // the row is still three lines tall.
    Filas_Listado[1].Lineas = 3;
    imp.setCurrentY(1500);
    Imprime_Listado_Columnas(QStringLiteral("Listado de artículos - Pág. 1"));
    // The routine leaves the printer in bold and back at the height it began from, already on a
    // fresh page, so a following listing can go on from there.
    EXPECT_TRUE(imp.FontBold());
    EXPECT_DOUBLE_EQ(imp.CurrentY(), 1500);
    EXPECT_TRUE(imp.EndDoc());

    const auto& paginas = prueba.grabacion().documentos().at(0).paginas;
    ASSERT_EQ(paginas.size(), 3u);  // two sheets, and the page started after the last
    EXPECT_TRUE(paginas[2].operaciones.empty());
    const double ancho = imp.ScaleWidth();
    for (int hoja = 0; hoja < 2; ++hoja) {
        const QString titulo = QStringLiteral("Listado de artículos - Pág. 1") + (hoja == 0 ? ".A" : ".B");
        QStringList cabeceras;
        // -1 stands for no filled box seen yet, so only the first one on the sheet sets the
        // height.
        double primeraCaja = -1;
        bool conTitulo = false;
        for (const Operacion& o : paginas[size_t(hoja)].operaciones) {
            if (o.tipo == TipoOperacion::Texto && o.texto == titulo) {
                conTitulo = true;
                EXPECT_DOUBLE_EQ(o.y, 300);
                EXPECT_NEAR(o.x + o.ancho, ancho - 400, 0.01);
                EXPECT_TRUE(o.fuente.negrita);
            }
            if (o.tipo == TipoOperacion::Texto && o.texto.startsWith(QStringLiteral("Col"))) {
                cabeceras << o.texto;
                EXPECT_TRUE(o.fuente.negrita);
            }
            // Cell texts begin with a small f and are printed in the normal weight, unlike the
            // bold "Col" titles. The amount has its own check further down.
            if (o.tipo == TipoOperacion::Texto && o.texto.startsWith(QStringLiteral("f"))) {
                EXPECT_FALSE(o.fuente.negrita);
            }
            if (o.tipo == TipoOperacion::CajaLlena && primeraCaja < 0)
                primeraCaja = o.y;
            if (o.texto == u"125,40") {  // column 4 ends at 400 + 1500 + 1000 + 3500 + 2000
                EXPECT_NEAR(o.x + o.ancho, 8400 - 75, 0.01);
            }
        }
        EXPECT_TRUE(conTitulo) << hoja;
        EXPECT_DOUBLE_EQ(primeraCaja, 1500) << "every sheet starts at the caller's height";
        const QStringList esperadas = hoja == 0 ? QStringList{"Col1", "Col2", "Col3", "Col4", "Col5", "Col6"}
                                                : QStringList{"Col7", "Col8", "Col9", "Col10", "Col11"};
        EXPECT_EQ(cabeceras, esperadas);
    }
    // A row of 3 lines has boxes three lines tall (3 x 1.4 x 240) in every column.
    int altas = 0;
    for (const auto& pag : paginas)
        for (const Operacion& o : pag.operaciones)
            if (o.tipo == TipoOperacion::Caja && std::abs(o.y - (1500 + 336)) < 0.01)
                altas += std::abs((o.y2 - o.y) - 1008) < 0.01;
    EXPECT_EQ(altas, 11);
}

// --- A real PDF ------------------------------------------------------------------

TEST(ListadoRejillaPdf, DoscientasFilasEnUnPdfQueLeePdftotext) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The text is read back with an external program, so the test is skipped where it is not
    // installed.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = entorno::ruta(QStringLiteral("listado.pdf"));
    {
        std::unique_ptr<impresion::Impresora> qt = impresion::qtDePrueba();
        // The file is chosen before printing starts, and before the move below leaves qt empty.
        qt->usaFicheroPdf(pdf);
        // The printer installed until now is kept, because the global one has to be put back when
        // this test is done.
        std::unique_ptr<impresion::Impresora> anterior = impresion::instalaImpresora(std::move(qt));
        Rejilla r;
        preparaRejilla(r, 200);
        for (int f = 1; f <= 200; ++f) {
            r.setTextMatrix(f, 1, QStringLiteral("A%1").arg(f, 4, 10, QLatin1Char('0')));
            r.setTextMatrix(f, 2, f % 5 == 0 ? QStringLiteral("Frigorífico combi de dos puertas con dispensador")
                                             : QStringLiteral("Artículo %1").arg(f));
            r.setTextMatrix(f, 3, QStringLiteral("%1,50").arg(f));
        }
        int pagina = 0;
        imprimeComoUnaVentana(r, pagina);
        // Puts the earlier printer back. The PDF printer that comes out in exchange is not kept,
        // so it is gone before the file is read.
        impresion::instalaImpresora(std::move(anterior));
        EXPECT_GE(pagina, 5);
    }
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // The last argument "-" makes pdftotext write to standard output, where readAllStandardOutput
    // picks it up, instead of to a file beside the PDF.
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False if the program did not start or runs for longer than 30 seconds.
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(kTitulo + QStringLiteral("1"))) << texto.left(400).toStdString();
    EXPECT_TRUE(texto.contains(kTitulo + QStringLiteral("2")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Concepto")));
    // The code and the amount of row 200 show that the listing reached its last row.
    EXPECT_TRUE(texto.contains(QStringLiteral("A0200")));
    EXPECT_TRUE(texto.contains(QStringLiteral("200,50")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Oculta")));
    EXPECT_GE(texto.count(u'\f'), 5);  // one form feed per page
}

}  // namespace
