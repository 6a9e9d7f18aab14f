// The statistics windows by keyboard: "Estadísticas de &Facturas" across a
// year end, Enter, the concept order, the print as a PDF and the workbook
// read back; the date checks of each frame; the profitability of clients
// with a threshold and "Imp. Compras" printed in landscape; every menu key
// opening its window.

#include "tests/reports/estadisticas_prueba.h"

#include "core/datos/aperturas.h"
#include "money/marco_consulta.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/spreadsheet/lector.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "reports/estadisticas/aperturas_estadisticas.h"
#include "reports/estadisticas/frmEst.h"
#include "reports/estadisticas/frmRenta.h"
#include "reports/estadisticas/frmTaller.h"
#include "tests/common/paginas_grabadas.h"
#include "tests/documents/pdf_prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

namespace {

// Drives the statistics windows as a user would, and checks what they compute, print and export. A
// test writes documents into the yearly databases through the fixture's helpers, opens a window by
// its menu key, fills in the date boxes and sets off the computation by Enter, by its button or by
// a direct call. It then reads the grids and labels, the text of the printed pages or the
// workbook. Documents must be written before the computation that is to count them, and some
// windows already compute on opening.
class VentanasEstadisticas
    : public prueba::VentanasDe<prueba::Estadisticas, &aperturasEstadisticas::registraAperturasEstadisticas> {
protected:
    // Types over whatever the box holds: the selection makes the first key replace the old text,
    // where otherwise the new date would be added to it. The keys go through the box's own key
    // handling, unlike setText. No Enter is sent, so a caller that wants the computation has to
    // press it.
    static void teclea(QLineEdit* caja, const QString& t) {
        caja->setFocus();
        caja->selectAll();
        QTest::keyClicks(caja, t);
    }
    // Two invoices for Ana on either side of a year end, with lines in 2025.mdb and 2026.mdb.
    // Units come to 2 + 0.5 + 1 = 3.5, articles to 3 + 50 + 1.5 = 54.50, and 1.5 hours of labour
    // add 30, which gives 84.50 in total. The "0,5" with a comma and the lower-case "arandela" are
    // there on purpose: tests below rely on the comma being read as a decimal and on the small
    // letter sorting after the capitals. Changing a figure here changes the expected totals of
    // several tests.
    static void facturas() {
        cliente(QStringLiteral("Ana"), "C1");
        cabecera({"Fact", 7, "2025-12-28", "Ana"});
        linea("2025.mdb", "Fact", 7, "", "B", "2", "Tuerca", "3");
        linea("2025.mdb", "Fact", 7, "", "A", "0,5", "Motor", "50");
        obra("2025.mdb", "Fact", 7, "", "Montaje", 1.5, 30.0);
        cabecera({"Fact", 1, "2026-01-03", "Ana"});
        linea("2026.mdb", "Fact", 1, "", "C", "1", "arandela", "1.5");
    }
};

// Runs one window from typing to workbook, and the steps build on each other: the dates typed
// first still hold for the print, and the concept order chosen midway decides which line comes
// first in the workbook.
TEST_F(VentanasEstadisticas, Facturas_PorTeclado_ImprimeYExporta) {
    facturas();
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuEstFact")));
    frmEst& w = ui::ventana<frmEst>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Estadística de Facturas"));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Opened on this month: nothing; the empty totals.
    EXPECT_EQ(w.rejilla().Rows(), 1);
    EXPECT_EQ(texto(&w, "lblUnidades"), QStringLiteral("0"));
    EXPECT_EQ(texto(&w, "lblTotal"), QStringLiteral("0.00"));
    EXPECT_EQ(texto(&w, "lblMedia"), QString());

    // The range 20/12/2025 to 10/01/2026 takes in both invoices, so the result has to join lines
    // from two yearly files.
    auto* ini = w.findChild<QLineEdit*>("txtFechaIni");
    auto* fin = w.findChild<QLineEdit*>("txtFechaFin");
    teclea(ini, QStringLiteral("20/12/2025"));
    QTest::keyClick(ini, Qt::Key_Return);
    // Enter moves on and, released, computes; the computation ends in the start date.
    EXPECT_EQ(QApplication::focusWidget(), ini);
    teclea(fin, QStringLiteral("10/01/2026"));
    QTest::keyClick(fin, Qt::Key_Return);
    // Lines come by units sold, largest first: Tuerca with 2, arandela with 1, Motor with 0.5. The
    // amounts 3.00, 1.50 and 50.00 follow their lines, which shows that the order is not by
    // amount.
    EXPECT_EQ(columna(w.rejilla(), 2), (QStringList{"Tuerca", "arandela", "Motor"}));
    EXPECT_EQ(columna(w.rejilla(), 3), (QStringList{"3.00", "1.50", "50.00"}));
    EXPECT_EQ(texto(&w, "lblUnidades"), QStringLiteral("3.5"));
    // lblMedia holds the articles' amount, 54.50, and lblTotal adds the 30 of labour to it.
    // Label11 is the sum of the labour hours, which have a grid of their own.
    EXPECT_EQ(texto(&w, "lblMedia"), QStringLiteral("54.50"));
    EXPECT_EQ(texto(&w, "Label11"), QStringLiteral("1.5"));
    EXPECT_EQ(texto(&w, "lblTotal"), QStringLiteral("84.50"));
    EXPECT_EQ(columna(w.rejillaObra(), 2), (QStringList{"Montaje"}));
    // With the variable set, the window is saved as a picture to be looked at.
    if (const QByteArray destino = qgetenv("OSTREVANE_CAPTURA_ESTADISTICA"); !destino.isEmpty())
        w.window()->grab().save(QString::fromLocal8Bit(destino));
    // By concept, in character codes: capitals first.
    w.findChild<QRadioButton*>("optConcepto")->click();
    EXPECT_EQ(columna(w.rejilla(), 2), (QStringList{"Motor", "Tuerca", "arandela"}));

    // Printed as a PDF: the title without a date, the dates, both grids, the totals.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without the pdftotext program on the machine this part is left out and the test goes on to
    // the workbook.
    if (!pdftotext.isEmpty()) {
        const QString ruta = prueba::ruta(QStringLiteral("estadistica.pdf"));
        // The previous printer is kept, because installing another one hands it over to the
        // caller. It goes back in as soon as the button has printed, so that nothing later in the
        // run prints into this PDF.
        auto anterior = impresion::instalaImpresora(impresion::qtDePrueba());
        impresion::impresora().usaFicheroPdf(ruta);
        w.findChild<QPushButton*>("Command26")->click();
        impresion::instalaImpresora(std::move(anterior));
        const QString t = prueba::textoDePdf(pdftotext, ruta, "OSTREVANE_PDF_ESTADISTICA");
        // The title is looked for with the page number straight after the window's name, so a date
        // between the two would make this fail.
        for (const char* e : {"Ostrevane - Estadística de Facturas - Pág. 1", "Fecha Inicial:", "20/12/2025",
                              "Fecha Final:", "10/01/2026", "Tuerca", "Montaje", "Base Imponible", "Total: 84.50",
                              "Unidades Vendidas:3.5", "Total Artículos: 54.50"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
    }

    // The workbook holds units and bases as numbers.
    QStringList abiertos;
    // The list has to be hooked up before the export button is clicked, as it is the only way the
    // test learns the path of the workbook written.
    anotaLibros(abiertos);
    w.findChild<QPushButton*>("Command3")->click();
    ASSERT_EQ(abiertos.size(), 1);
    std::vector<hoja::Fila> filas;
    QString error;
    ASSERT_TRUE(hoja::leeLibro(abiertos.first(), &filas, &error)) << error.toStdString();
    // One heading row and three article lines at the least. Row 1 is Motor, because the order by
    // concept chosen above is still in force: 0.5 units and an amount of 50. With the order by
    // units it would be Tuerca.
    ASSERT_GE(filas.size(), 4u);
    ASSERT_TRUE(filas[1][1].esNumero());
    EXPECT_DOUBLE_EQ(filas[1][1].numero(), 0.5);
    ASSERT_TRUE(filas[1][3].esNumero());
    EXPECT_DOUBLE_EQ(filas[1][3].numero(), 50);
}

// Units and amounts with three decimals go to the workbook as the numbers
// the grid shows: an amount of 12.125 is not 12125, one of 0.375 no text,
// and 2.125 units stay 2.125.
TEST_F(VentanasEstadisticas, Libro_TresDecimalesLeidosComoSeMuestran) {
    // Set before a window opens, since opening already computes and fills the grid.
    decimales(3, 2);
    cliente(QStringLiteral("Ana"), "C1");
    // The date lies in the month the windows open on, so neither window needs its dates typed.
    cabecera({"Fact", 7, "2026-05-04", "Ana"});
    linea("2026.mdb", "Fact", 7, "", "B", "2.125", "Tuerca", "12.125");
    linea("2026.mdb", "Fact", 7, "", "C", "0.125", "Arandela", "0.375");
    QStringList abiertos;
    anotaLibros(abiertos);
    const struct {
        const char* menu;
        QWidget* (*ventana)();
        int importe;  // the amount's grid column
    } casos[] = {
        {"mnuEstFact", [] { return static_cast<QWidget*>(&ui::ventana<frmEst>()); }, 3},
        {"mnuEstArtsVends", [] { return static_cast<QWidget*>(&ui::ventana<frmEstArts>()); }, 6},
    };
    // Both windows get the same two lines and the same checks. Only the grid column of the amount
    // differs, 3 in one and 6 in the other, and it serves as the workbook's column too.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.menu);
        // Emptied for each window, otherwise the second export would make two entries and first()
        // would still give the first window's workbook.
        abiertos.clear();
        ASSERT_TRUE(aperturas::abre(QString::fromLatin1(c.menu)));  // computes this month at once
        c.ventana()->findChild<QPushButton*>("Command3")->click();
        ASSERT_EQ(abiertos.size(), 1);
        std::vector<hoja::Fila> filas;
        QString error;
        ASSERT_TRUE(hoja::leeLibro(abiertos.first(), &filas, &error)) << error.toStdString();
        // Keyed by concept, so the check does not depend on the order in which a window lists its
        // lines.
        QMap<QString, std::pair<double, double>> leidos;  // concept: units, amount
        for (size_t f = 1; f < filas.size(); ++f) {
            // Passes over rows that are no article line: too short, or without text in the concept
            // column. The length is tested first, and as the amount's column is at least 3 this
            // also makes column 2 there to be read.
            if (filas[f].size() <= size_t(c.importe) || !filas[f][2].esTexto())
                continue;
            ASSERT_TRUE(filas[f][1].esNumero()) << f;
            ASSERT_TRUE(filas[f][size_t(c.importe)].esNumero()) << f;
            leidos[filas[f][2].texto()] = {filas[f][1].numero(), filas[f][size_t(c.importe)].numero()};
        }
        // Exactly two concepts: a line lost, or some other row with text in the concept column,
        // would show here before the values are compared.
        ASSERT_EQ(leidos.size(), 2);
        EXPECT_DOUBLE_EQ(leidos.value(QStringLiteral("Tuerca")).first, 2.125);
        EXPECT_DOUBLE_EQ(leidos.value(QStringLiteral("Tuerca")).second, 12.125);
        EXPECT_DOUBLE_EQ(leidos.value(QStringLiteral("Arandela")).first, 0.125);
        EXPECT_DOUBLE_EQ(leidos.value(QStringLiteral("Arandela")).second, 0.375);
    }
}

// The frame's buttons say their job in every window, whatever the window
// names them: no export button reads "Localizar", no recompute "Restaurar".
TEST_F(VentanasEstadisticas, Botones_CadaTrabajoSuRotuloYSuAyuda) {
    // One button: the name it is found by, the text on it and its tooltip.
    struct Boton {
        const char* nombre;
        const char* rotulo;
        const char* ayuda;
    };
    const Boton calcula{"Command1", "Calcular", "Calcular"};
    // The name is a parameter because the same job sits under different names: Command3 exports in
    // frmEst, closes in frmEstAp and prints in frmRentVar. The empty help text is checked as well,
    // so a print or close button must have no tooltip.
    const auto imprime = [](const char* n) { return Boton{n, "Imprimir", ""}; };
    const auto exporta = [](const char* n) { return Boton{n, "Exportar", "Exportar"}; };
    const auto cierra = [](const char* n) { return Boton{n, "Salir (Esc)", ""}; };
    const struct {
        const char* menu;
        QWidget* (*ventana)();
        QList<Boton> botones;
    } casos[] = {
        {"mnuEstFact", [] { return static_cast<QWidget*>(&ui::ventana<frmEst>()); },
         {calcula, imprime("Command26"), exporta("Command3"), cierra("Command2")}},
        {"mnuEstArtsVends", [] { return static_cast<QWidget*>(&ui::ventana<frmEstArts>()); },
         {calcula, imprime("Command26"), exporta("Command3"), cierra("Command2")}},
        {"mnuEstAp", [] { return static_cast<QWidget*>(&ui::ventana<frmEstAp>()); },
         {calcula, imprime("Command26"), exporta("Command2"), cierra("Command3")}},
        {"mnuEstRepsEf", [] { return static_cast<QWidget*>(&ui::ventana<frmReps>()); },
         {calcula, imprime("Command26"), cierra("Command2")}},
        {"mnuVolVentCli", [] { return static_cast<QWidget*>(&ui::ventana<frmVolVentasClis>()); },
         {calcula, imprime("Command26"), exporta("Command3"), cierra("Command2")}},
        {"mnuRentClis", [] { return static_cast<QWidget*>(&ui::ventana<frmRentVar>()); },
         {calcula, imprime("Command3"), exporta("Command8"), cierra("Command2")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.menu);
        ASSERT_TRUE(aperturas::abre(QString::fromLatin1(c.menu)));
        for (const Boton& b : c.botones) {
            // Looked up by name and type together. The null check has to stop the test here, as
            // the next two lines use the button.
            const auto* boton = c.ventana()->findChild<QPushButton*>(QString::fromLatin1(b.nombre));
            ASSERT_NE(boton, nullptr) << b.nombre;
            EXPECT_EQ(boton->text(), QString::fromUtf8(b.rotulo)) << b.nombre;
            EXPECT_EQ(boton->toolTip(), QString::fromUtf8(b.ayuda)) << b.nombre;
        }
    }
}

// The totals on the page are the computation's: a label that reads
// something else (here overwritten) does not reach the print.
TEST_F(VentanasEstadisticas, Impresion_TotalesDelCalculoNoDeLosRotulos) {
    // With these invoices the two sales windows have totals other than zero. There are no repairs
    // in the data, so the windows for appliances and repairs are expected to print zeros.
    facturas();
    // Each row gives the menu key, the window, the labels to be overwritten and the texts the
    // print must still hold. The quotes inside the texts belong to them: they tie the match to a
    // whole printed piece, so that "Total: 84.50" is not found inside a longer one.
    const prueba::ImpresoDelCalculo casos[] = {
        {"mnuEstFact", [] { return static_cast<QWidget*>(&ui::ventana<frmEst>()); },
         {"lblUnidades", "lblMedia", "lblTotal", "Label3", "Label7"},
         {"\"Unidades Vendidas:3.5\"", "\"Total Artículos: 54.50\"", "\"Total: 84.50\"", "\"&Cliente:\""}},
        {"mnuEstArtsVends", [] { return static_cast<QWidget*>(&ui::ventana<frmEstArts>()); },
         {"lblUnidades", "lblMedia", "lblTotal", "Label3", "Label7"},
         {"\"Unidades Vendidas:3.5\"", "\"Total Artículos: 54.50\"", "\"Total: 84.50\""}},
        {"mnuEstAp", [] { return static_cast<QWidget*>(&ui::ventana<frmEstAp>()); },
         {"lblCantidad", "lblTotBase", "Label5"},
         {"\"Total aparatos: 0\"", "\"Total Base: 0.00\""}},
        {"mnuEstRepsEf", [] { return static_cast<QWidget*>(&ui::ventana<frmReps>()); },
         {"Label11", "Label8"},
         {"\"Total reparaciones: 0     Total base: 0.00\""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.menu);
        ASSERT_TRUE(aperturas::abre(QString::fromLatin1(c.menu)));
        QWidget* w = c.ventana();
        // Setting the text does not press Enter, so the click on Command1 is what computes over
        // these dates.
        w->findChild<QLineEdit*>("txtFechaIni")->setText(QStringLiteral("20/12/2025"));
        w->findChild<QLineEdit*>("txtFechaFin")->setText(QStringLiteral("10/01/2026"));
        w->findChild<QPushButton*>("Command1")->click();
        // Windows without a client box skip this. Where there is one, the name goes in after the
        // computation and before the print.
        if (auto* clientes = w->findChild<QComboBox*>("cmbClientes"))
            clientes->setEditText(QStringLiteral("Ana"));
        prueba::compruebaImpresoDelCalculo(w, c, "Command26");
    }
}

// Each window's pages as they were recorded: header, filter lines, grids and
// totals in their places and fonts.
TEST_F(VentanasEstadisticas, Impresion_PaginasComoSeGrabaron) {
    facturas();
    // The pages need more than the invoices: a card for article A, with supplier and cost, and two
    // repairs by Luis. The repairs are dated 28/12/2025 and 02/01/2026, so these too fall on both
    // sides of the year end and inside the dates set below.
    articuloFicha("A", "Motor", QStringLiteral("Bosch"), QVariant(), 20, QStringLiteral("Prov"));
    cabecera({"Reps", 3, "2025-12-28", "Ana", {}, "", QStringLiteral("Luis"), 10.4});
    cabecera({"Reps", 4, "2026-01-02", "Ana", {}, "", QStringLiteral("Luis"), 22.0});
    obra("2025.mdb", "Reps", 3, "", "Revisión", 1.5, 15.0, QStringLiteral("Luis"));
    obra("2026.mdb", "Reps", 4, "", "Montaje", 2.0, 20.0, QStringLiteral("Luis"));
    // Both button names are given per window. The hours window calls its button "command1" with a
    // small c, and findChild compares names exactly; frmRentVar prints from Command3, not
    // Command26.
    const struct {
        const char* menu;
        const char* nombre;
        QWidget* (*ventana)();
        const char* calcula;
        const char* imprime;
    } casos[] = {
        {"mnuEstFact", "frmEst", [] { return static_cast<QWidget*>(&ui::ventana<frmEst>()); }, "Command1", "Command26"},
        {"mnuEstArtsVends", "frmEstArts", [] { return static_cast<QWidget*>(&ui::ventana<frmEstArts>()); }, "Command1",
         "Command26"},
        {"mnuEstAp", "frmEstAp", [] { return static_cast<QWidget*>(&ui::ventana<frmEstAp>()); }, "Command1",
         "Command26"},
        {"mnuEstRepsEf", "frmReps", [] { return static_cast<QWidget*>(&ui::ventana<frmReps>()); }, "Command1",
         "Command26"},
        {"mnuEstHorMObra", "frmHoras", [] { return static_cast<QWidget*>(&ui::ventana<frmHoras>()); }, "command1",
         "Command26"},
        {"mnuVolVentCli", "frmVolVentasClis", [] { return static_cast<QWidget*>(&ui::ventana<frmVolVentasClis>()); },
         "Command1", "Command26"},
        {"mnuRentClis", "frmRentVar", [] { return static_cast<QWidget*>(&ui::ventana<frmRentVar>()); }, "Command1",
         "Command3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.menu);
        ASSERT_TRUE(aperturas::abre(QString::fromLatin1(c.menu)));
        QWidget* w = c.ventana();
        // A window under another name still computes and prints by its own row.
        w->setObjectName(QStringLiteral("otroNombre"));
        w->findChild<QLineEdit*>("txtFechaIni")->setText(QStringLiteral("20/12/2025"));
        w->findChild<QLineEdit*>("txtFechaFin")->setText(QStringLiteral("10/01/2026"));
        w->findChild<QPushButton*>(QString::fromLatin1(c.calcula))->click();
        // A new test printer for each window, made before the click on print, so its dump holds
        // the pages of this window alone.
        impresion::ImpresoraDePrueba impresora;
        w->findChild<QPushButton*>(QString::fromLatin1(c.imprime))->click();
        // The recorded pages are found by the name in the table, not by the window's object name,
        // which was changed above. Any change to the data or the dates of this test changes the
        // pages and calls for a new recording.
        prueba::comparaPaginas(impresora.volcado(), QStringLiteral("reports"), QString::fromLatin1(c.nombre));
    }
}

// The technicians' lists print only the first label of their filter lines
// in bold: the labels after a value stay in regular weight.
TEST_F(VentanasEstadisticas, Reparaciones_SoloLaPrimeraEtiquetaEnNegrita) {
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuEstRepsEf")));
    frmReps& w = ui::ventana<frmReps>();
    w.findChild<QLineEdit*>("txtFechaIni")->setText(QStringLiteral("20/12/2025"));
    w.findChild<QLineEdit*>("txtFechaFin")->setText(QStringLiteral("10/01/2026"));
    // Nothing is computed after the boxes are filled: the filter lines print what the boxes hold
    // when the button is clicked.
    w.findChild<QComboBox*>("cmbTecnico")->setEditText(QStringLiteral("Luis"));
    impresion::ImpresoraDePrueba impresora;
    w.findChild<QPushButton*>("Command26")->click();
    const QString volcado = impresora.volcado().join(u'\n');
    // In the dump "negrita" stands between the font size and the colour. A piece where "color"
    // follows the 10 directly is therefore in regular weight, and that is how the later labels and
    // the value are told from the first label.
    for (const char* t : {"\"Fecha inicial: \" fuente=\"Courier New\" 10 negrita", "\"Fecha final: \" fuente=\"Courier New\" 10 color",
                          "\"Técnico: \" fuente=\"Courier New\" 10 color", "\"Luis\" fuente=\"Courier New\" 10 color"})
        EXPECT_TRUE(volcado.contains(QString::fromUtf8(t))) << t << "\n" << volcado.toStdString();
}

// A long result goes into the grid without the view being walked along
// every row whose band is painted (on a display a year took half a minute);
// the bands stay each row's own.
TEST_F(VentanasEstadisticas, Facturas_MuchasFilas_LaRejillaNoSeRecorreFilaAFila) {
    cabecera({"Fact", 1, "2025-06-10", "Ana"});
    db::Base b = deAno(2025);
    // Line i sells i units, so the order by units turns the list round and "Art 80" must come out
    // in row 1.
    for (int i = 1; i <= 80; ++i)
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO DetFact (Numero, Serie, CBarras, Cantidad, Concepto, TotalMon1, "
                                             "TotalMon2) VALUES (1, '', ?, ?, ?, '1', '0')"),
                              {QStringLiteral("C%1").arg(i), QString::number(i), QStringLiteral("Art %1").arg(i)}));
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuEstFact")));
    frmEst& w = ui::ventana<frmEst>();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    teclea(w.findChild<QLineEdit*>("txtFechaIni"), QStringLiteral("01/06/2025"));
    auto* fin = w.findChild<QLineEdit*>("txtFechaFin");
    teclea(fin, QStringLiteral("30/06/2025"));
    // Counting starts once both dates are typed, so only the computation set off by Enter is
    // measured. The vertical bar reports a new value each time the view moves; walking down 80
    // rows would give far more than the one move allowed.
    int desplazamientos = 0;
    for (QScrollBar* barra : w.rejilla().findChildren<QScrollBar*>())
        if (barra->orientation() == Qt::Vertical)
            QObject::connect(barra, &QScrollBar::valueChanged, [&desplazamientos] { ++desplazamientos; });
    QTest::keyClick(fin, Qt::Key_Return);
    Rejilla& g = *w.findChild<Rejilla*>("Grid");
    // Heading row plus 80 lines.
    ASSERT_EQ(g.Rows(), 81);
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Art 80"));
    EXPECT_LE(desplazamientos, 1);
    // The colour can only be asked of the current cell, so the loop has to move it. That may
    // scroll the view, which is why it comes after the count has been checked, and the row is put
    // back at the end.
    const int actual = g.Row();
    for (int f : {1, 2, 80}) {
        g.setRow(f);
        g.setCol(2);
        // Odd rows are white and even rows blue: row 1 is white, rows 2 and 80 are blue.
        EXPECT_EQ(g.CellBackColor(), f % 2 == 1 ? marco::kBandaBlanca : marco::kBandaAzul) << f;
    }
    g.setRow(actual);
}

TEST_F(VentanasEstadisticas, FechasMalas_CadaMarcoSuMensaje) {
    // The scripted dialogs record messages and beeps instead of showing them, so a refused date
    // does not stop the test waiting for an answer.
    ui::DialogosGuion& guion = entorno::dialogos();
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuEstTotAlb")));
    frmEst& w = ui::ventana<frmEst>();
    auto* ini = w.findChild<QLineEdit*>("txtFechaIni");
    ini->clear();
    w.Recalcula();
    EXPECT_TRUE(guion.seMostro(QStringLiteral("Han de rellenarse las dos fechas.")));
    EXPECT_EQ(guion.de(ui::Clase::Pitido).size(), 1u);
    // Well formed but not in the calendar, so it gets another message than an empty box.
    ini->setText(QStringLiteral("31/02/2016"));
    w.Recalcula();
    EXPECT_TRUE(guion.seMostro(QStringLiteral("Alguna de las fechas no es válida.")));
    // A start after the end: empty grids and zero totals, no message.
    guion.reinicia();
    facturas();
    ini->setText(QStringLiteral("10/01/2026"));
    w.findChild<QLineEdit*>("txtFechaFin")->setText(QStringLiteral("20/12/2025"));
    w.Recalcula();
    // Reversed dates count as a valid, empty range here: the window must not speak up.
    EXPECT_TRUE(guion.textos().isEmpty());
    EXPECT_EQ(w.rejilla().Rows(), 1);
    EXPECT_EQ(texto(&w, "lblTotal"), QStringLiteral("0.00"));

    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuVolVentCli")));
    frmVolVentasClis& v = ui::ventana<frmVolVentasClis>();
    // This window names the date at fault, where the one before has a single message for both.
    v.findChild<QLineEdit*>("txtFechaIni")->clear();
    v.Recalcula();
    EXPECT_TRUE(guion.seMostro(QStringLiteral("La fecha inicial no es válida.")));

    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuEstRepsEf")));
    frmReps& r = ui::ventana<frmReps>();
    r.findChild<QLineEdit*>("txtFechaFin")->setText(QStringLiteral("31/02/2016"));
    r.Calcula();
    // Counted since the dialogs were reset above: one message from the sales volume window and at
    // least one from this one. Resetting them in between would break the count.
    EXPECT_GE(guion.de(ui::Clase::Mensaje).size(), 2u);
}

TEST_F(VentanasEstadisticas, RentabilidadDeClientes_UmbralYOrdenPorCompras) {
    // Article A costs 2 a unit, so purchases are units times 2: 2 for Ana, 10 for Bea, 4 for
    // Carlos. Against sales of 3, 40 and 50 that leaves profits of 1, 30 and 46.
    articuloFicha("A", "Artículo", QVariant(), QVariant(), 2, QStringLiteral("Prov"));
    for (const char* c : {"Ana", "Bea", "Carlos"})
        cliente(QString::fromUtf8(c), QString::fromUtf8(c));
    const struct {
        qint64 numero;
        const char* cliente;
        const char* unidades;
        const char* total;
    } docs[] = {{1, "Ana", "1", "3"}, {2, "Bea", "5", "40"}, {3, "Carlos", "2", "50"}};
    for (const auto& d : docs) {
        cabecera({"Fact", d.numero, "2026-02-02", QString::fromUtf8(d.cliente)});
        linea("2026.mdb", "Fact", d.numero, "", "A", QString::fromUtf8(d.unidades), "x", QString::fromUtf8(d.total));
    }
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuRentClis")));
    frmRentVar& w = ui::ventana<frmRentVar>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Informe de rentabilidad de clientes"));
    // This window opens on the first of January and not on the current month, so the invoices of
    // February count without any date being typed.
    EXPECT_EQ(w.findChild<QLineEdit*>("txtFechaIni")->text(), QStringLiteral("01/01/2026"));
    // "Varios" has its row at the end even when no client has been gathered into it.
    EXPECT_EQ(columna(w.rejilla(), 1), (QStringList{"Carlos", "Bea", "Ana", "Varios"}));  // by profit
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* umbral = w.findChild<QLineEdit*>("Text1");
    teclea(umbral, QStringLiteral("10"));
    auto* orden = w.findChild<QComboBox*>("cmbOrden");
    orden->setFocus();
    orden->setCurrentText(QStringLiteral("Imp. Compras"));
    // Enter on the order box computes again, and the result must show both the new order and the
    // threshold typed before.
    QTest::keyClick(orden, Qt::Key_Return);
    // Ana falls below 10 and goes into "Varios". Carlos stays although his purchases are only 4,
    // so the threshold is not measured against purchases, even when they give the order.
    EXPECT_EQ(columna(w.rejilla(), 1), (QStringList{"Bea", "Carlos", "Varios"}));
    EXPECT_EQ(columna(w.rejilla(), 6), (QStringList{"10", "4", "2"}));
    // Shares of total sales, 3 + 40 + 50 = 93: Bea 40/93 = 43.01, Carlos 50/93 = 53.76. Ana's 3/93
    // is 3.2258 and is expected as 3.22, cut and not rounded.
    EXPECT_EQ(columna(w.rejilla(), 8), (QStringList{"43.01", "53.76", "3.22"}));
    if (const QByteArray destino = qgetenv("OSTREVANE_CAPTURA_RENTABILIDAD"); !destino.isEmpty()) {
        // Lets pending layout and painting finish before the picture is taken.
        QApplication::processEvents();
        w.window()->grab().save(QString::fromLocal8Bit(destino));
    }
    // Printed in landscape, the orientation put back after.
    impresion::ImpresoraDePrueba impresora;
    // Read after the test printer is made, so that it is compared with the same printer's
    // orientation after the print.
    const impresion::Orientacion antes = impresion::impresora().Orientation();
    w.findChild<QPushButton*>("Command3")->click();
    const QString volcado = impresora.volcado().join(u'\n');
    for (const char* t : {"Ostrevane - Informe de rentabilidad de clientes - 10/05/2026 - Pág. 1", "Fecha inicial: ",
                          "01/01/2026", "Imp. Compras", "Carlos"})
        EXPECT_TRUE(volcado.contains(QString::fromUtf8(t))) << t << "\n" << volcado.toStdString();
    EXPECT_EQ(impresion::impresora().Orientation(), antes);
}

// In a main window the ranking takes its whole inside: every column of the
// grid shows without scrolling (in a centred window of its own size the
// profit and the share were out of sight).
TEST_F(VentanasEstadisticas, Rentabilidad_OcupaElInteriorDeLaVentanaPrincipal) {
    QMdiArea area;
    area.resize(1270, 900);
    // The area has to be set before the window opens, as opening is what places the window inside
    // it.
    ui::fijaAreaMdi(&area);
    area.show();
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuRentClis")));
    frmRentVar& w = ui::ventana<frmRentVar>();
    // The window's parent is the frame the area put round it. The cast gives null if the window
    // opened on its own, outside the area.
    auto* marco = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(marco, nullptr);
    // The frame fills the visible part of the area but for the height of the bar at the bottom.
    EXPECT_EQ(marco->geometry(), QRect(0, 0, area.viewport()->width(), area.viewport()->height() - ui::altoBarra()));
    const Rejilla& g = *w.findChild<Rejilla*>("Grid");
    // Column 8, the share, is the last one; if its right edge fits in the grid, the columns before
    // it fit as well.
    EXPECT_LE(g.rectanguloCelda(0, 8).right(), g.width());
    // The area is a local variable and would take the windows inside it along when it goes. They
    // are destroyed first, and then the pointer to the area is cleared so that no later window
    // opens in it.
    ui::destruyeTodas();
    ui::fijaAreaMdi(nullptr);
}

TEST_F(VentanasEstadisticas, CadaEntradaAbreSuVentana) {
    // Several keys lead to the same class: mnuEstFact, mnuEstTotAlb and mnuEstComProv all show a
    // frmEst. The title is what proves that the key picked the right variant.
    const struct {
        const char* clave;
        const char* titulo;
    } entradas[] = {{"mnuEstTicks", "Estadística de Tickets"},
                    {"mnuEstFact", "Estadística de Facturas"},
                    {"mnuEstTotAlb", "Estadística de Todos los Albaranes"},
                    {"mnuComCli", "Estadística de Albaranes sin Facturar"},
                    {"mnuEstTotRep", "Estadística de Todas las Reparaciones"},
                    {"mnuEstRepsFact", "Estadística de Reparaciones sin Facturar"},
                    {"mnuEstComProv", "Estadísticas de Compras"},
                    {"mnuEstArtsVends", "Estadística de artículos vendidos"},
                    {"mnuEstAp", "Estadística de aparatos"},
                    {"mnuEstRepsEf", "Listado de reparaciones efectuadas"},
                    {"mnuEstHorMObra", "Listado de horas de mano de obra realizadas"},
                    {"mnuVolVentCli", "Estadísticas de volumen de ventas por cliente"},
                    {"mnuRentClis", "Informe de rentabilidad de clientes"},
                    {"mnuRentProvs", "Informe de rentabilidad de proveedores"},
                    {"mnuRentVarVend", "Informe de rentabilidad de dependientes"}};
    for (const auto& e : entradas) {
        ASSERT_TRUE(aperturas::abre(QString::fromLatin1(e.clave))) << e.clave;
        QWidget* activa = nullptr;
        // Looks through every widget of the program, since the window's class differs from key to
        // key. Asking for ui::ConTeclas as well keeps out any other widget that merely carries the
        // same title.
        for (QWidget* v : QApplication::allWidgets())
            if (v->isVisible() && v->windowTitle() == QString::fromUtf8(e.titulo) && dynamic_cast<ui::ConTeclas*>(v))
                activa = v;
        EXPECT_NE(activa, nullptr) << e.clave;
    }
    // Purchases name suppliers.
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuEstComProv")));
    // The same labels read "&Cliente:" and speak of units sold when the window shows invoices, so
    // opening by this key has to change them.
    EXPECT_EQ(ui::ventana<frmEst>().findChild<QLabel*>("Label3")->text(), QStringLiteral("&Proveedor:"));
    EXPECT_EQ(ui::ventana<frmEst>().findChild<QLabel*>("Label7")->text(), QStringLiteral("Unidades Compradas: "));
}

}  // namespace
