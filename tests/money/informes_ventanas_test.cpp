// The period report windows by keyboard: "Impuestos Repercutidos y
// Soportados" with a client typed and Enter along the boxes, printed as a
// PDF in landscape and exported to two workbooks read back; the profits'
// date checks with the beep, the third parties' non-date, and each menu key
// opening its window.

#include "tests/money/informes_prueba.h"

#include "core/datos/aperturas.h"
#include "money/informes/aperturas_informes.h"
#include "money/informes/frmBen.h"
#include "money/informes/frmDec347.h"
#include "money/informes/frmInfImp.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/spreadsheet/lector.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/common/paginas_grabadas.h"
#include "tests/common/textos_montados.h"
#include "tests/documents/pdf_prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// Drives the report windows as a user would and checks what comes out on the screen, on paper and
// in workbooks. A test writes its customers, invoices and purchases first, because opening a
// window already fills its grids from them. It then opens the window by its menu key with
// aperturas::abre, takes it with ui::ventana and works its controls by object name. Results are
// read from grids and labels, from the scripted dialogs, from a recording printer and from the
// exported files. Object names differ between windows: Command3 prints in two of them and closes
// the third.
class VentanasInformes : public prueba::VentanasDe<prueba::Informes, &aperturasInformes::registraAperturasInformes> {
protected:
    // Ctrl+A selects what the box already holds, so the typed text replaces it; without it the
    // keys would be added to a date filled in at opening. The keys go to the widget given, so for
    // a combo box the callers pass the focused widget.
    static void teclea(QWidget* caja, const QString& t) {
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(caja, t);
    }
};

TEST_F(VentanasInformes, Impuestos_PorTeclado_ImprimeYExporta) {
    cliente(QStringLiteral("Ana"), "C1");
    cliente(QStringLiteral("Bea"), "C2");
    proveedor(QStringLiteral("Prov"), "P1");
    // The two percentages apply to the base: 100.00 at 21 and 5.2 gives 21.00 and 5.20, a total of
    // 126.20.
    factura({1, "2026-04-02", "Ana", 100.0, 21.0, 5.2, QString(""), 1.0, 1.0, "11A", "Mayor 1", "28001", "Madrid"});
    factura({2, "2026-04-03", "Bea", 50.0, 21.0, 0.0});
    factura({3, "2026-05-03", "Ana", 10.0, 21.0, 0.0});  // this month: the opening fill
    // The surcharge is null here, not zero, and has to come out as 0.00: 80.00 plus 16.80 gives
    // 96.80.
    compra({1, "2026-04-05", "Prov", 80.0, 21.0, QVariant()});
    // The program's taxes are not reloaded by the window; orvi.ini names the columns.
    impuestos("I.V.A.\r\n10\r\nRecargo\r\n1,4\r\n15\r\n");

    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuImpRep")));
    frmInfImp& w = ui::ventana<frmInfImp>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Impuestos Repercutidos y Soportados"));
    // The ini text written above says 10 and "I.V.A.", yet the values in memory stay at 21 and
    // "IVA". Only the grid's headings, checked next, take the ini's names.
    EXPECT_EQ(Basico::Tipos_Impuestos[1], 21);
    EXPECT_EQ(Basico::Nombres_Impuestos[1], QStringLiteral("IVA"));
    EXPECT_EQ(w.facturas().TextMatrix(0, 4), QStringLiteral("I.V.A."));
    EXPECT_EQ(w.facturas().TextMatrix(0, 5), QStringLiteral("Recargo"));
    // Opened on this month, the default series applied: invoice 3 only.
    EXPECT_EQ(columna(w.facturas(), 1), (QStringList{"3", ""}));
    w.activateWindow();
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // focus checks below would fail without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* cliente = w.findChild<QComboBox*>("cmbCliente");
    auto* proveedor = w.findChild<QComboBox*>("cmbProveedor");
    auto* ini = w.findChild<QLineEdit*>("txtFechaIni");
    auto* fin = w.findChild<QLineEdit*>("txtFechaFin");
    // The focus may sit in the editor inside the combo box and not in the combo box itself, so a
    // focused descendant counts as well.
    const auto enCaja = [](QComboBox* caja) {
        QWidget* foco = QApplication::focusWidget();
        return foco == caja || caja->isAncestorOf(foco);
    };
    EXPECT_TRUE(enCaja(cliente));
    teclea(QApplication::focusWidget(), QStringLiteral("Ana"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(enCaja(proveedor));
    // The supplier is left empty on purpose: Enter still moves on, and the printed page must then
    // carry no supplier filter line.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ini);
    teclea(ini, QStringLiteral("01/04/2026"));
    QTest::keyClick(ini, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), fin);
    teclea(fin, QStringLiteral("30/04/2026"));
    // Enter in the last box computes the report and takes the focus back to the client, which is
    // checked further down.
    QTest::keyClick(fin, Qt::Key_Return);
    EXPECT_EQ(cliente->currentText(), QStringLiteral("Ana"));
    // April leaves out invoice 3, of May, and the client filter leaves out invoice 2, which is
    // Bea's.
    EXPECT_EQ(columna(w.facturas(), 1), (QStringList{"1", ""}));
    EXPECT_EQ(columna(w.facturas(), 6), (QStringList{"126.20", "0.00"}));
    EXPECT_EQ(columna(w.facturas(), 9), (QStringList{"Mayor 1-28001-Madrid", ""}));
    // The client filter does not touch the purchases: the April one stays, at 80.00 plus 16.80.
    EXPECT_EQ(columna(w.compras(), 6), (QStringList{"96.80", "0.00"}));
    EXPECT_EQ(texto(&w, "lblTotFact"), QStringLiteral("126.20"));
    EXPECT_EQ(texto(&w, "lblRecCompras"), QStringLiteral("0.00"));
    EXPECT_TRUE(enCaja(cliente));
    // Saves a picture of the window only when the environment variable names a file; pending
    // events are handled first so that the picture shows the current state.
    if (const QByteArray destino = qgetenv("OSTREVANE_CAPTURA_IMPUESTOS"); !destino.isEmpty()) {
        QApplication::processEvents();
        w.window()->grab().save(QString::fromLocal8Bit(destino));
    }

    // Printed as a PDF in landscape: header, filter lines, both sections and totals.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The PDF can only be read back where pdftotext is installed; elsewhere this block is skipped
    // and the test goes on with the workbooks.
    if (!pdftotext.isEmpty()) {
        const QString ruta = prueba::ruta(QStringLiteral("impuestos.pdf"));
        // The printer is shared by the whole program, so the previous one is kept and put back
        // right after the click. Otherwise later printing would still go to this one.
        auto anterior = impresion::instalaImpresora(impresion::qtDePrueba());
        impresion::impresora().usaFicheroPdf(ruta);
        w.findChild<QPushButton*>("Command3")->click();
        impresion::instalaImpresora(std::move(anterior));
        // Blanks as one: the layout's spacing is the PDF's, not ours.
        const QString t = prueba::textoDePdf(pdftotext, ruta, "OSTREVANE_PDF_IMPUESTOS").simplified();
        for (const char* e : {"Ostrevane - Impuestos Repercutidos y Soportados - 10/05/2026 - Pág. 1", "Cliente: Ana",
                              "Fecha Inicio: 01/04/2026", "Fecha Fin: 30/04/2026", "Facturas emitidas",
                              "Compras realizadas", "Mayor 1-28001-Madrid",
                              "Base: 100.00     I.V.A.: 21.00     Recargo: 5.20     Total : 126.20",
                              "Base: 80.00     I.V.A.: 16.80     Recargo: 0.00     Total : 96.80"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(e).simplified())) << e << "\n" << t.toStdString();
        // A filter left empty prints no line of its own, unlike the client's, which is among the
        // texts above.
        EXPECT_FALSE(t.contains(QStringLiteral("Proveedor:")));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (!pdfinfo.isEmpty()) {
            QProcess p;
            p.start(pdfinfo, {ruta});
            ASSERT_TRUE(p.waitForFinished(30000));
            const QString info = QString::fromUtf8(p.readAllStandardOutput());
            const QRegularExpression tamano(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+))"));
            const auto m = tamano.match(info);
            ASSERT_TRUE(m.hasMatch()) << info.toStdString();
            // Landscape means that the first measure, the width, is greater than the second, the
            // height.
            EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << info.toStdString();
        }
    }

    // Two workbooks, amounts as numbers.
    QStringList abiertos;
    // Must come before the click on export, since the list is filled while the books are handed
    // over; its entries are then used as the paths to read.
    anotaLibros(abiertos);
    w.findChild<QPushButton*>("Command8")->click();
    ASSERT_EQ(abiertos.size(), 2);
    // The sales book comes first and the purchases book second, hence 100 and 126.2 for i = 0 and
    // 80 and 96.8 for i = 1.
    for (int i = 0; i < 2; ++i) {
        std::vector<hoja::Fila> filas;
        QString error;
        ASSERT_TRUE(hoja::leeLibro(abiertos.at(i), &filas, &error)) << error.toStdString();
        // Row 0 holds the headings, so at least two rows are needed before filas[1] may be read.
        ASSERT_GE(filas.size(), 2u);
        // Column 0 has its width and no text; Base and Total in the sheet's columns 4 and 7.
        ASSERT_TRUE(filas[1][3].esNumero());
        EXPECT_DOUBLE_EQ(filas[1][3].numero(), i == 0 ? 100 : 80);
        ASSERT_TRUE(filas[1][6].esNumero());
        EXPECT_DOUBLE_EQ(filas[1][6].numero(), i == 0 ? 126.2 : 96.8);
    }
}

TEST_F(VentanasInformes, Beneficios_FechasMalas_ConPitido) {
    factura({1, "2026-05-02", "Ana", 100.0});
    factura({2, "2026-05-03", "Bea", 50.25});
    compra({1, "2026-05-04", "Prov", 80.0});
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuBenef")));
    frmBen& w = ui::ventana<frmBen>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Informe de Beneficios"));
    // The profit is worked out on the bases, without taxes: 100.00 + 50.25 = 150.25 of sales less
    // 80.00 of purchases leaves 70.25.
    EXPECT_EQ(texto(&w, "Label3"), QStringLiteral("Beneficio(150.25 - 80.00):"));
    EXPECT_EQ(texto(&w, "lblBeneficio"), QStringLiteral("70.25"));
    for (const char* rotulo : {"Label5", "Label6", "Label3"}) {
        const QFont f = w.findChild<QLabel*>(QString::fromLatin1(rotulo))->font();
        EXPECT_EQ(f.family(), QStringLiteral("Verdana")) << rotulo;
        EXPECT_TRUE(f.bold() && f.pointSizeF() == 9) << rotulo;
    }
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ui::DialogosGuion& guion = entorno::dialogos();
    auto* ini = w.findChild<QLineEdit*>("txtFechaIni");
    auto* fin = w.findChild<QLineEdit*>("txtFechaFin");
    fin->setFocus();
    // Only the end date is emptied, which is enough for the message that asks for both.
    fin->clear();
    QTest::keyClick(fin, Qt::Key_Return);
    EXPECT_TRUE(guion.seMostro(QStringLiteral("Han de rellenarse las dos fechas.")));
    EXPECT_EQ(guion.de(ui::Clase::Pitido).size(), 1u);
    // The focus goes to the start box even though the empty one was the end box.
    EXPECT_EQ(QApplication::focusWidget(), ini);
    // Clears the recorded dialogs, so that the single beep expected below can only be the second
    // check's.
    guion.reinicia();
    teclea(ini, QStringLiteral("palabra"));
    // The end date is valid here, so the message about the start date can only come from the word
    // typed there.
    fin->setText(QStringLiteral("31/05/2026"));
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(guion.seMostro(QStringLiteral("La fecha de inicio no es válida.")));
    EXPECT_EQ(guion.de(ui::Clase::Pitido).size(), 1u);
    // The grids as they were.
    EXPECT_EQ(columna(w.ventas(), 4), (QStringList{"100.00", "50.25", ""}));
    // The print: sections, the base line and the profit line.
    impresion::ImpresoraDePrueba impresora;
    // Replaces the word left by the failed check with a real date before printing.
    ini->setText(QStringLiteral("01/05/2026"));
    w.findChild<QPushButton*>("Command3")->click();
    const QString volcado = impresora.volcado().join(u'\n');
    for (const char* t : {"Ostrevane - Informe de Beneficios - 10/05/2026 - Pág. 1", "Fecha Inicio: ", "Facturas emitidas",
                          "Base: 150.25", "Compras realizadas", "Beneficio(150.25 - 80.00):70.25"})
        EXPECT_TRUE(volcado.contains(QString::fromUtf8(t))) << t << "\n" << volcado.toStdString();
}

// The sums on the page are the computation's: a label that reads something
// else (here overwritten) does not reach the print.
TEST_F(VentanasInformes, Impresion_SumasDelCalculoNoDeLosRotulos) {
    factura({1, "2026-05-02", "Ana", 100.0, 21.0, 0.0});
    factura({2, "2026-05-03", "Bea", 50.25, 21.0, 0.0});
    compra({1, "2026-05-04", "Prov", 80.0, 21.0, QVariant()});
    // Each case gives the menu key, a function for the window, the labels to overwrite and the
    // texts the print must still hold. The window comes through a function so that it is asked for
    // only after its menu key has opened it. In the profits' case the quotes are part of the text
    // searched for; the tax report's texts go without them because more sums follow the base on
    // the same line.
    const prueba::ImpresoDelCalculo casos[] = {
        {"mnuBenef", [] { return static_cast<QWidget*>(&ui::ventana<frmBen>()); },
         {"lblBaseFact", "lblBaseCompras", "lblBeneficio", "Label3"},
         {"\"Base: 150.25\"", "\"Beneficio(150.25 - 80.00):70.25\""}},
        {"mnuImpRep", [] { return static_cast<QWidget*>(&ui::ventana<frmInfImp>()); },
         {"lblBaseFact", "lblIvaFact", "lblRecFact", "lblTotFact", "lblBaseCompras", "lblIvaCompras", "lblRecCompras",
          "lblTotCompras"},
         {"Base: 150.25", "Base: 80.00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.menu);
        ASSERT_TRUE(aperturas::abre(QString::fromLatin1(c.menu)));
        QWidget* w = c.ventana();
        prueba::compruebaImpresoDelCalculo(w, c, "Command3");
    }
}

// Each window's pages as they were recorded: header, filter lines, sections,
// grids and totals in their places and fonts.
TEST_F(VentanasInformes, Impresion_PaginasComoSeGrabaron) {
    cliente(QStringLiteral("Ana"), "C1");
    cliente(QStringLiteral("Bea"), "C2");
    proveedor(QStringLiteral("Prov"), "P1");
    // The base of 4100.00 lies above the 3006 that the third parties' window proposes as its
    // minimum, so that report has a row to print; Bea's 50.25 stays below it.
    factura({1, "2026-05-02", "Ana", 4100.0, 21.0, 5.2, QString(""), 1.0, 1.0, "11A", "Mayor 1", "28001", "Madrid"});
    factura({2, "2026-05-03", "Bea", 50.25, 21.0, 0.0});
    compra({1, "2026-05-04", "Prov", 80.0, 21.0, QVariant()});
    impuestos("I.V.A.\r\n10\r\nRecargo\r\n1,4\r\n15\r\n");
    // The print button is part of the case because frmDec347 prints with Command26, while its
    // Command3 closes the window.
    const struct {
        const char* menu;
        QWidget* (*ventana)();
        const char* imprime;
    } casos[] = {
        {"mnuBenef", [] { return static_cast<QWidget*>(&ui::ventana<frmBen>()); }, "Command3"},
        {"mnuImpRep", [] { return static_cast<QWidget*>(&ui::ventana<frmInfImp>()); }, "Command3"},
        {"mnu347", [] { return static_cast<QWidget*>(&ui::ventana<frmDec347>()); }, "Command26"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.menu);
        ASSERT_TRUE(aperturas::abre(QString::fromLatin1(c.menu)));
        QWidget* w = c.ventana();
        // A window under another name still prints by its own row.
        const QString nombre = w->objectName();
        // The real name was kept just before, as comparaPaginas needs it to find the recorded
        // pages; the print itself has to work without it.
        w->setObjectName(QStringLiteral("otroNombre"));
        // A new recorder on each turn, so that the dump compared holds this window's pages alone.
        impresion::ImpresoraDePrueba impresora;
        w->findChild<QPushButton*>(QString::fromLatin1(c.imprime))->click();
        prueba::comparaPaginas(impresora.volcado(), QStringLiteral("money"), nombre);
    }
}

// The profits report: no text on a rule of its tables, the base line under
// the sales table included.
TEST_F(VentanasInformes, Beneficios_NingunTextoSobreUnaRaya) {
    cliente(QStringLiteral("Ana"), "C1");
    factura({1, "2026-05-02", "Ana", 834.70, 21.0, 0.0});
    compra({1, "2026-05-04", "Prov", 80.0, 21.0, QVariant()});
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuBenef")));
    impresion::ImpresoraDePrueba impresora;
    ui::ventana<frmBen>().findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    // Exactly one document must have been printed; this also makes front() valid on the next line.
    ASSERT_EQ(impresora.grabacion().documentos().size(), 1u);
    const impresion::Documento& d = impresora.grabacion().documentos().front();
    // Comparing with an empty list, and not just testing for emptiness, makes a failure show the
    // offending texts.
    EXPECT_EQ(prueba::textosSobreRayas(d), QStringList());
    EXPECT_EQ(prueba::textosMontados(d), QStringList());
}

// With three decimals of totals, the amounts of both workbooks read back as
// shown: a base of 2.125 is not 2125, one of 0.125 no text.
TEST_F(VentanasInformes, Beneficios_LibrosConTresDecimales) {
    // Set before the window opens, because the opening fill already formats the amounts with these
    // decimals.
    decimales(2, 3);
    factura({1, "2026-05-02", "Ana", 2.125});
    compra({1, "2026-05-04", "Prov", 0.125});
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuBenef")));
    frmBen& w = ui::ventana<frmBen>();
    EXPECT_EQ(columna(w.ventas(), 4), (QStringList{"2.125", ""}));
    QStringList abiertos;
    anotaLibros(abiertos);
    w.findChild<QPushButton*>("Command8")->click();
    ASSERT_EQ(abiertos.size(), 2);
    // Sales first, then purchases. Both values are exact in binary (2.125 is 17/8 and 0.125 is
    // 1/8), so no rounding blurs the comparison.
    const double esperados[] = {2.125, 0.125};
    for (int i = 0; i < 2; ++i) {
        std::vector<hoja::Fila> filas;
        QString error;
        ASSERT_TRUE(hoja::leeLibro(abiertos.at(i), &filas, &error)) << error.toStdString();
        ASSERT_GE(filas.size(), 2u);
        ASSERT_GE(filas[1].size(), 5u);
        // In this report the base is at index 4, the same as in its grid, and not at index 3 as in
        // the taxes' books.
        ASSERT_TRUE(filas[1][4].esNumero()) << i;
        EXPECT_DOUBLE_EQ(filas[1][4].numero(), esperados[i]);
    }
}

// The period reports' buttons, whatever each window names them: compute,
// print, export and close say so.
TEST_F(VentanasInformes, Botones_DicenSuTrabajo) {
    // The names follow the order of the two arrays below, which are read with the same index; a
    // new button needs its place in all three.
    const struct {
        const char* menu;
        QWidget* (*ventana)();
        const char* nombres[4];  // compute, print, export, close
    } casos[] = {
        {"mnuBenef", [] { return static_cast<QWidget*>(&ui::ventana<frmBen>()); },
         {"Command1", "Command3", "Command8", "Command2"}},
        {"mnuImpRep", [] { return static_cast<QWidget*>(&ui::ventana<frmInfImp>()); },
         {"Command1", "Command3", "Command8", "Command2"}},
        {"mnu347", [] { return static_cast<QWidget*>(&ui::ventana<frmDec347>()); },
         {"Command1", "Command26", "Command6", "Command3"}},
    };
    const char* rotulos[] = {"Calcular", "Imprimir", "Exportar", "Salir (Esc)"};
    // An empty string means that the button must have no tooltip: printing and closing have none.
    const char* ayudas[] = {"Calcular", "", "Exportar", ""};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.menu);
        ASSERT_TRUE(aperturas::abre(QString::fromLatin1(c.menu)));
        for (int i = 0; i < 4; ++i) {
            const auto* b = c.ventana()->findChild<QPushButton*>(QString::fromLatin1(c.nombres[i]));
            // Stops here if the name is wrong, since the pointer is used on the next lines.
            ASSERT_NE(b, nullptr) << c.nombres[i];
            EXPECT_EQ(b->text(), QString::fromUtf8(rotulos[i])) << c.nombres[i];
            EXPECT_EQ(b->toolTip(), QString::fromUtf8(ayudas[i])) << c.nombres[i];
        }
    }
}

TEST_F(VentanasInformes, Terceros_AlAbrirYFechaQueNoEs) {
    cliente(QStringLiteral("Ana"), "C1");
    cliente(QStringLiteral("Bea"), "C2");
    // Ana's 4520.75 passes the opening minimum of 3006 and Bea's 100.00 does not, so only Ana is
    // listed.
    factura({1, "2026-02-01", "Ana", 4520.75});
    factura({2, "2026-02-01", "Bea", 100.0});
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnu347")));
    frmDec347& w = ui::ventana<frmDec347>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Declaración de operaciones con terceros"));
    EXPECT_EQ(w.findChild<QLineEdit*>("txtImpMin")->text(), QStringLiteral("3006"));
    EXPECT_EQ(w.findChild<QLineEdit*>("txtFechaFin")->text(), QStringLiteral("31/12/2026"));
    EXPECT_EQ(w.rejilla().TextMatrix(0, 2), QStringLiteral("Cliente"));
    // This grid has no blank row at the end, unlike those of the other two reports.
    EXPECT_EQ(columna(w.rejilla(), 3), QStringList{"4520.75"});
    ui::DialogosGuion& guion = entorno::dialogos();
    // The 31st of February has the form of a date but is no day. The minimum is emptied as well,
    // and the message is still the one about the dates.
    w.findChild<QLineEdit*>("txtFechaIni")->setText(QStringLiteral("31/02/2026"));
    w.findChild<QLineEdit*>("txtImpMin")->clear();
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(guion.seMostro(QStringLiteral("Alguna de las fechas no es válida.")));
    EXPECT_EQ(columna(w.rejilla(), 3), QStringList{"4520.75"});  // nothing computed
    // Suppliers: the column's title follows the kind.
    w.findChild<QLineEdit*>("txtFechaIni")->setText(QStringLiteral("01/01/2026"));
    w.findChild<QComboBox*>("cmbTipo")->setCurrentIndex(1);
    // The minimum is still empty from the step before, and with valid dates the computation goes
    // ahead all the same.
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(w.rejilla().TextMatrix(0, 2), QStringLiteral("Proveedor"));
    // Only the heading row is left, as this test writes no purchases.
    EXPECT_EQ(w.rejilla().Rows(), 1);
    // Opened again: every box back to its opening value.
    frmDec347::Entrar();
    EXPECT_EQ(w.findChild<QComboBox*>("cmbTipo")->currentIndex(), 0);
    // Ana is back in the list, so entering again computes with the restored values and does not
    // merely reset the boxes.
    EXPECT_EQ(columna(w.rejilla(), 2), QStringList{"Ana"});
}

}  // namespace
