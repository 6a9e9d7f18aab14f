// The period report frame on its own: each window's date checks (messages,
// beep, the box that gets the focus), the two-grid export without a
// spreadsheet program ("TABLA 1", "TABLA 2") or with one that fails, and
// the third parties' short print with no page header on its first page.

#include "tests/reports/estadisticas_prueba.h"

#include "money/marco_consulta.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/dialogos_guion.h"

#include <QFile>
#include <QLineEdit>
#include <QWidget>

namespace {

// Calls the marco functions directly, handing them a Consulta value and plain line edits or grids,
// with no report window of the program open. One test runs the date check over a table of cases,
// two export a pair of grids, and the last prints a grid to a test printer. What the program says
// or asks goes through the scripted dialogs of entorno::dialogos(): a test queues answers there
// before the call and reads the recorded texts after it. An export test installs its spreadsheet
// hooks first, then calls exportaDos, which clears them again before the results are checked.
class MarcoPeriodo : public prueba::Estadisticas {
protected:
    // The profits' two grids, of one amount column each, exported with the
    // file chooser answered "uno.csv" and "dos.csv"; the two paths. The
    // spreadsheet program is put back as none.
    static QStringList exportaDos(const QString& importeA, const QString& importeB) {
        Rejilla a, b;
        for (Rejilla* r : {&a, &b}) {
            // Row 0 holds the headings and row 1 the only data row; column 0 stays empty, so the
            // amount sits at (1, 1).
            r->setCols(2);
            r->setRows(2);
            r->setTextMatrix(0, 1, QStringLiteral("Importe"));
        }
        a.setTextMatrix(1, 1, importeA);
        b.setTextMatrix(1, 1, importeB);
        const QStringList rutas = {prueba::ruta(QStringLiteral("uno.csv")), prueba::ruta(QStringLiteral("dos.csv"))};
        // Queued before the export because it asks for the paths while it runs. Answers are used
        // in order, so "uno.csv" goes to the first grid and "dos.csv" to the second.
        for (const QString& r : rutas)
            entorno::dialogos().responde(r);
        marco::exporta(marco::ventana(marco::Consulta::Ben), {&a, &b});
        // Cleared here and not in the tests, so an ASSERT that ends a test early cannot leave a
        // probe or an opener installed for the next one.
        hoja::instalaSonda({});
        hoja::instalaAbridor({});
        return rutas;
    }
};

TEST_F(MarcoPeriodo, ComprobacionesDeCadaVentana) {
    // The windows differ in order and strictness. Ben and InfImp look for an empty box first, so
    // "palabra" with no end date gets the two-dates message; VolVentasClis has no such step and
    // calls an empty start invalid. RentVar and Dec347 accept even "x" and "y". Among the failing
    // rows, only those of Ben beep.
    const struct {
        marco::Consulta ventana;
        const char* inicio;
        const char* fin;
        const char* mensaje;  // "" when the check passes
        bool focoEnFin;
        bool pita;
    } casos[] = {
        {marco::Consulta::Ben, "", "01/01/2026", "Han de rellenarse las dos fechas.", false, true},
        {marco::Consulta::Ben, "31/02/2016", "01/01/2026", "La fecha de inicio no es válida.", false, true},
        {marco::Consulta::Ben, "01/01/2026", "mañana", "La fecha de fin no es válida.", true, true},
        {marco::Consulta::InfImp, "palabra", "", "Han de rellenarse las dos fechas.", false, false},
        {marco::Consulta::InfImp, "palabra", "01/01/2026", "La fecha de inicio no es válida.", false, false},
        {marco::Consulta::VolVentasClis, "", "01/01/2026", "La fecha inicial no es válida.", false, false},
        {marco::Consulta::VolVentasClis, "1/2/2026", "x", "La fecha final no es válida.", true, false},
        {marco::Consulta::VolVentasClis, "10/01/2026", "01/01/2026", "", false, false},  // a start after the end passes
        {marco::Consulta::RentVar, "", "", "", false, false},
        {marco::Consulta::Dec347, "x", "y", "", false, false},
    };
    QWidget ventana;
    auto* inicio = new QLineEdit(&ventana);
    auto* fin = new QLineEdit(&ventana);
    ventana.show();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(int(c.ventana)) + " " + c.inicio + " " + c.fin);
        ui::DialogosGuion& guion = entorno::dialogos();
        // Without the reset the messages of earlier rows would pile up, and the count of one below
        // would fail from the second failing row on.
        guion.reinicia();
        inicio->setText(QString::fromUtf8(c.inicio));
        fin->setText(QString::fromUtf8(c.fin));
        const bool pasa = marco::compruebaFechas(marco::ventana(c.ventana), inicio, fin);
        EXPECT_EQ(pasa, QString::fromUtf8(c.mensaje).isEmpty());
        if (!pasa) {
            const auto mensajes = guion.de(ui::Clase::Mensaje);
            // An ASSERT, because front() on an empty list is undefined.
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_EQ(mensajes.front().texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(guion.de(ui::Clase::Pitido).size(), c.pita ? 1u : 0u);
            // focusWidget() gives the child that last received setFocus, so this works even if the
            // test window is not the active one.
            EXPECT_EQ(ventana.focusWidget(), c.focoEnFin ? fin : inicio);
        }
    }
}

TEST_F(MarcoPeriodo, DosRejillas_SinHojaDeCalculo_TablaUnoYDos) {
    hoja::instalaSonda([] { return QString(); });
    const QStringList rutas = exportaDos(QStringLiteral("10.00"), QStringLiteral("20.00"));
    const QStringList textos = entorno::dialogos().textos();
    // indexOf compares whole texts and gives -1 for one that was not shown. The chain below
    // therefore also proves that both prompts appeared: with t1 at -1, aviso < t1 is false once
    // aviso is 0 or more.
    const int aviso = int(textos.indexOf(
        QStringLiteral("No se detecta instalado Excel, por lo que se procede a exportar en formato de texto separado por comas.")));
    const int t1 = int(textos.indexOf(
        QStringLiteral("Indique a continuación la ruta donde se grabará la exportación de la TABLA 1")));
    const int t2 = int(textos.indexOf(
        QStringLiteral("Indique a continuación la ruta donde se grabará la exportación de la TABLA 2")));
    EXPECT_TRUE(aviso >= 0 && aviso < t1 && t1 < t2) << textos.join(u'\n').toStdString();
    QFile f1(rutas.at(0)), f2(rutas.at(1));
    ASSERT_TRUE(f1.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    // Each amount is looked for in its own file, so two exports with their paths swapped would
    // fail.
    EXPECT_TRUE(f1.readAll().contains("10.00"));
    EXPECT_TRUE(f2.readAll().contains("20.00"));
}

// A spreadsheet program that fails on the workbook: the warning says what
// failed, not that there is none, and both tables still go to text files.
TEST_F(MarcoPeriodo, DosRejillas_LibroFallido_DiceQueFallo) {
    hoja::instalaSonda([] { return QStringLiteral("libreoffice-calc.desktop"); });
    // The opener reports failure in two ways, the false result and the text in *error; the test
    // follows that text into the warning.
    hoja::instalaAbridor([](const QString&, QString* error) {
        *error = QStringLiteral("El programa de hojas de cálculo terminó con error 1.");
        return false;
    });
    const QStringList rutas = exportaDos(QStringLiteral("10.00"), QStringLiteral("20.00"));
    const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_GE(mensajes.size(), 1u);
    // The line break belongs to the expected start: the general sentence stands alone and the
    // cause follows on the next line.
    EXPECT_TRUE(mensajes.front().texto.startsWith(QStringLiteral("No se pudo exportar al libro de hojas de cálculo.\n")))
        << mensajes.front().texto.toStdString();
    EXPECT_TRUE(mensajes.front().texto.contains(QStringLiteral("terminó con error 1"))) << mensajes.front().texto.toStdString();
    EXPECT_TRUE(QFile::exists(rutas.at(0)));
    EXPECT_TRUE(QFile::exists(rutas.at(1)));
}

TEST_F(MarcoPeriodo, ImpresionCorta_SinCabeceraEnLaPrimera) {
    Rejilla g;
    g.setCols(2);
    g.setRows(2);
    g.setTextMatrix(0, 1, QStringLiteral("Cliente"));
    g.setTextMatrix(1, 1, QStringLiteral("Ana"));
    // Must exist before the call to imprime, since the pages are read back from it.
    impresion::ImpresoraDePrueba impresora;
    marco::imprime(marco::ventana(marco::Consulta::Dec347), QStringLiteral("Modelo 347"), {{}, {{{}, Basico::tablaDe(g), {}}}, {}});
    const QString volcado = impresora.volcado().join(u'\n');
    // Shows that something was printed; without it the missing header checked next would also hold
    // for an empty page.
    EXPECT_TRUE(volcado.contains(QStringLiteral("Ana"))) << volcado.toStdString();
    EXPECT_FALSE(volcado.contains(QStringLiteral("Ostrevane - Modelo 347"))) << volcado.toStdString();
}

}  // namespace
