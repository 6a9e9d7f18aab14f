// The revision list window: the menu and start-up openings, its grid, its
// checks, and the printout on the recording printer and in a real PDF.

#include "tests/masters/aparatos_prueba.h"

#include "core/datos/aperturas.h"
#include "core/principal/arranque.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/aperturas_aparatos.h"
#include "workshop/aparatos/avisos_revisiones.h"
#include "workshop/aparatos/frmRevisiones.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Fixture for the revision list. Today is fixed at 1 June 2026, because the default end date, the
// overdue order and the printed title all depend on it. Each test fills the register and opens the
// window through an opener or through Entrar.
class VentanaRevisiones : public prueba::RegistroAparatos {
protected:
    void SetUp() override {
        prueba::RegistroAparatos::SetUp();
        Basico::fijaHoy(QDate(2026, 6, 1));
        // Registers both ways in that the tests use, the menu entry and the start-up call;
        // aperturas::abre finds nothing without it.
        aperturasAparatos::registraAperturasAparatos();
    }
    void TearDown() override {
        aperturas::borraTodo();
        prueba::RegistroAparatos::TearDown();
    }

    // Five appliances placed around 1 June 2026. S1 and S5 are overdue, S2 falls due on 10 June,
    // S4 not until 31 December, and S3 has no revision date. They are entered out of date order so
    // that the sorting shows.
    void registroDeEjemplo() {
        aparato(QStringLiteral("Ana"), QStringLiteral("S1"), QStringLiteral("Lavadora"), QStringLiteral("Fagor"),
                QStringLiteral("F-10"), QStringLiteral("20200115"));
        aparato(QStringLiteral("O'Brien"), QStringLiteral("S2"), {}, {}, {}, QStringLiteral("20260610"));
        aparato(QStringLiteral("Ana"), QStringLiteral("S3"));
        aparato(QStringLiteral("Luis"), QStringLiteral("S4"), {}, {}, {}, QStringLiteral("20261231"));
        aparato(QStringLiteral("Luis"), QStringLiteral("S5"), {}, {}, {}, QStringLiteral("20251101"));
    }

    // The window when one exists (the start-up call may make none).
    static frmRevisiones* abierta() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* r = qobject_cast<frmRevisiones*>(w))
                return r;
        return nullptr;
    }
    // The empty row that closes the grid counts here too, so expected lists end in an empty
    // string.
    static QStringList columna(const Rejilla& g, int c) {
        QStringList r;
        for (int f = 1; f < g.Rows(); ++f)
            r << g.TextMatrix(f, c);
        return r;
    }
    static QLineEdit* caja(frmRevisiones& w, const char* nombre) {
        return w.findChild<QLineEdit*>(QString::fromLatin1(nombre));
    }
    static QComboBox* clientes(frmRevisiones& w) { return w.findChild<QComboBox*>(QStringLiteral("cmbClientes")); }
};

TEST_F(VentanaRevisiones, ElMenuMuestraLoAtrasadoPrimeroConFilasAlternas) {
    registroDeEjemplo();
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuRevisiones")));
    frmRevisiones* w = abierta();
    // abierta() may give null, and going on would dereference it, so the test stops here if the
    // menu made no window.
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Revisiones de aparatos"));
    EXPECT_EQ(caja(*w, "txtFechaIni")->text(), QString());
    EXPECT_EQ(caja(*w, "txtFechaFin")->text(), QStringLiteral("01/07/2026"));
    Rejilla& g = w->rejilla();
    // S3 is missing because it has no date, and S4 because 31/12/2026 lies after the default end
    // of 01/07/2026.
    EXPECT_EQ(columna(g, 2), (QStringList{"S1", "S5", "S2", ""})) << "years overdue first, one empty row last";
    const QStringList titulos = {g.TextMatrix(0, 1), g.TextMatrix(0, 2), g.TextMatrix(0, 3),
                                 g.TextMatrix(0, 4), g.TextMatrix(0, 5), g.TextMatrix(0, 6)};
    EXPECT_EQ(titulos, (QStringList{"Cliente", "N. Serie", "Familia", "Marca", "Modelo", "Revisión"}));
    EXPECT_EQ(g.TextMatrix(1, 6), QStringLiteral("15/01/2020"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("Lavadora"));
    EXPECT_EQ(g.ColWidth(1), 3000);
    // Rows 1 and 3 are white and row 2 is tinted. The columns differ between the checks, so the
    // colour is seen to cover more than one cell of a row.
    EXPECT_EQ(g.aspectoCelda(1, 1).fondo, QColor(255, 255, 255));
    EXPECT_EQ(g.aspectoCelda(2, 6).fondo, QColor(192, 192, 255));
    EXPECT_EQ(g.aspectoCelda(3, 3).fondo, QColor(255, 255, 255));
}

TEST_F(VentanaRevisiones, FiltrosDeLaVentana) {
    registroDeEjemplo();
    frmRevisiones::Entrar(false);
    frmRevisiones& w = *abierta();
    struct Caso {
        const char* nombre;
        const char* inicio;
        const char* fin;
        const char* cliente;
        QStringList series;
    };
    // Texts are start date, end date and client. As soon as one date is given, appliances without
    // a revision drop out: Ana shows S1 alone. With no dates S3 joins in, ahead of S1. A reversed
    // range leaves just the empty closing row.
    const Caso casos[] = {
        {"una fecha: sin revisión no sale", "", "31/12/2026", "Ana", {"S1", ""}},
        {"sin fechas: sin revisión primero", "", "", "Ana", {"S3", "S1", ""}},
        {"apóstrofo en el cliente", "", "", "O'Brien", {"S2", ""}},
        {"fin antes del inicio: nada, sin aviso", "01/07/2026", "01/01/2026", "", {""}},
    };
    for (const Caso& c : casos) {
        caja(w, "txtFechaIni")->setText(QString::fromUtf8(c.inicio));
        caja(w, "txtFechaFin")->setText(QString::fromUtf8(c.fin));
        clientes(w)->setCurrentText(QString::fromUtf8(c.cliente));
        // The key goes to the end date box, so this also checks that Enter there searches without
        // a button.
        QTest::keyClick(caja(w, "txtFechaFin"), Qt::Key_Return);  // Enter searches
        EXPECT_EQ(columna(w.rejilla(), 2), c.series) << c.nombre;
    }
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());

    // A box that holds no date: told, focused, the list as it was.
    caja(w, "txtFechaIni")->setText(QStringLiteral("31/02/2025"));
    // 31 February does not exist. The search stops before touching the grid, which still shows the
    // empty result of the last case above.
    w.Busca_Revisiones();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("La fecha inicial no es válida.")));
    EXPECT_EQ(columna(w.rejilla(), 2), QStringList{""});

    // From the menu again: the dates back to their defaults, the client kept.
    clientes(w)->setCurrentText(QStringLiteral("Luis"));
    // Opened again, the menu reuses the same window. With the default dates and Luis kept, S5 of
    // 01/11/2025 is listed and S4 of 31/12/2026 is not.
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuRevisiones")));
    EXPECT_EQ(abierta(), &w);
    EXPECT_EQ(caja(w, "txtFechaIni")->text(), QString());
    EXPECT_EQ(caja(w, "txtFechaFin")->text(), QStringLiteral("01/07/2026"));
    EXPECT_EQ(columna(w.rejilla(), 2), (QStringList{"S5", ""}));
}

TEST_F(VentanaRevisiones, AlInicioSoloSiHayAlgoPendienteYSinEsperar) {
    // Nothing due: no window at all.
    aparato(QStringLiteral("Luis"), QStringLiteral("S4"), {}, {}, {}, QStringLiteral("20261231"));
    // The opener reports success even though no window appears: true means that it was found and
    // run, not that something was shown.
    ASSERT_TRUE(aperturas::abre(arranque::kAbreRevisiones));
    EXPECT_EQ(abierta(), nullptr);

    // The same list from the menu: the title row and one empty row.
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuRevisiones")));
    ASSERT_TRUE(abierta());
    // Unlike the start-up call, the menu shows the window even when there is nothing to list.
    EXPECT_EQ(abierta()->rejilla().Rows(), 2);
    // abierta() returns whatever window exists, so the menu's one has to go before the start-up
    // call is tried again.
    ui::destruyeTodas();

    // Something due: shown, and the call came back with the window open
    // (no modal display in between).
    aparato(QStringLiteral("Ana"), QStringLiteral("S1"), {}, {}, {}, QStringLiteral("20200115"));
    ASSERT_TRUE(aperturas::abre(arranque::kAbreRevisiones));
    ASSERT_TRUE(abierta());
    EXPECT_TRUE(abierta()->isVisible());
    EXPECT_FALSE(abierta()->isModal());
    EXPECT_EQ(columna(abierta()->rejilla(), 2), (QStringList{"S1", ""}));
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Modal).empty());
    ui::destruyeTodas();

    // The warning switched off: nothing, even with something due.
    ASSERT_TRUE(avisosRevisiones::graba({QStringLiteral("30"), false}));
    ASSERT_TRUE(aperturas::abre(arranque::kAbreRevisiones));
    EXPECT_EQ(abierta(), nullptr);
}

TEST_F(VentanaRevisiones, ImprimeTituloFiltrosYVariasPaginas) {
    // Numbers are padded to three digits, giving Cliente 001 to Cliente 080. The day cycles within
    // January: i = 1 gives 100 + 1 + 1 = 102, padded to 0102, so 20260102; i = 28 gives 0101. The
    // dates are all valid and before the default end, so no appliance is filtered out.
    for (int i = 1; i <= 80; ++i)
        aparato(QStringLiteral("Cliente %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i),
                QStringLiteral("Horno"), {}, {}, QStringLiteral("2026%1").arg(100 + i % 28 + 1, 4, 10, QLatin1Char('0')));
    impresion::ImpresoraDePrueba prueba;
    frmRevisiones::Entrar(false);
    frmRevisiones& w = *abierta();
    // One title row, 80 appliances and the empty closing row.
    ASSERT_EQ(w.rejilla().Rows(), 82);
    // A row other than the first is chosen, to check below that printing leaves the selection
    // where it was.
    w.rejilla().setRow(5);
    w.Imprime_Revisiones();
    EXPECT_EQ(w.rejilla().Row(), 5);
    const QString todo = prueba.volcado().join(u'\n');
    // Page 2 in the title shows that the list ran over and that the title is repeated. N80 is
    // searched without its closing quote, so whatever follows it in the cell does not matter.
    for (const char* esperado : {"\"Ostrevane - Revisiones de aparatos - 01/06/2026 - Pág. 1\"",
                                 "\"Ostrevane - Revisiones de aparatos - 01/06/2026 - Pág. 2\"", "\"Fecha Inicial: \"",
                                 "\"Fecha Final: \"", "\"01/07/2026\"", "\"N80"})
        EXPECT_TRUE(todo.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_FALSE(todo.contains(QStringLiteral("\"Cliente: \""))) << "no client line without a client";
    // The labels at 1000 and 6000 twips, bold; the end date right after its label.
    EXPECT_TRUE(todo.contains(QStringLiteral("texto 1000,")));
    EXPECT_TRUE(todo.contains(QStringLiteral("texto 6000,")));
    // The date starts where its label ends: 13 characters at 120 twips each make 1560, and added
    // to 6000 that gives 7560.
    const int fin = 6000 + int(QStringLiteral("Fecha Final: ").size() * 120);
    EXPECT_TRUE(todo.contains(QStringLiteral("texto %1,").arg(fin)));

    // Printed again with a client chosen. The dump had no client line after the first print, so
    // one found now comes from the second.
    clientes(w)->setCurrentText(QStringLiteral("Cliente 001"));
    w.Imprime_Revisiones();
    EXPECT_TRUE(prueba.volcado().join(u'\n').contains(QStringLiteral("\"Cliente: \"")));
}

TEST_F(VentanaRevisiones, ElPdfTieneTituloYSegundaPagina) {
    // The PDF is checked with an outside tool, so the test is skipped where it is not installed
    // and does not fail.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Ninety rows are enough to need a second page, and their date of 01/03/2025 falls within the
    // default range. The padded serial makes SERIE-090 a unique text to look for.
    for (int i = 1; i <= 90; ++i)
        aparato(QStringLiteral("O'Brien %1").arg(i), QStringLiteral("SERIE-%1").arg(i, 3, 10, QLatin1Char('0')),
                QStringLiteral("Lavadora"), QStringLiteral("Fagor"), {}, QStringLiteral("20250301"));
    const QString pdf = entorno::ruta(QStringLiteral("revisiones.pdf"));
    std::unique_ptr<impresion::Impresora> qt = impresion::qtDePrueba();
    // The output file is set while the test still owns the printer; ownership passes on in the
    // next statement.
    qt->usaFicheroPdf(pdf);
    // Installing hands back the printer that was current, and it has to be kept in order to
    // restore it.
    std::unique_ptr<impresion::Impresora> anterior = impresion::instalaImpresora(std::move(qt));
    frmRevisiones::Entrar(false);
    abierta()->Imprime_Revisiones();
    // Puts the former printer back and lets go of the PDF one before the file is read.
    impresion::instalaImpresora(std::move(anterior));
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // The final dash sends the text to standard output. With -layout, texts printed side by side
    // stay on one line, which the check for the end date next to its label relies on.
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits at most 30 seconds, so a hung tool fails the test and does not block the run.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* esperado : {"Ostrevane - Revisiones de aparatos - 01/06/2026 - Pág. 1", "Pág. 2",
                                 "Fecha Inicial:", "Fecha Final: 01/07/2026", "SERIE-090", "O'Brien 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.left(600).toStdString();
}

}  // namespace
