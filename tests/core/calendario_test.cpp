// The calendar: the date it opens on, the month it draws and what a click,
// "Hoy", Ok or Esc hand back.

#include "core/dialogos/calendario.h"
#include "core/dialogos/etiqueta_pulsable.h"
#include "core/dialogos/frmCalendar.h"
#include "core/datos/reloj.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/common/entorno_prueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A Wednesday. The literals "18/06/2025" and "07/06/2025" and the Sundays counted in June 2025
// further down go with this date, so moving it means changing them too.
const QDate kHoyCalendario(2025, 6, 18);

// For the tests that go through the real window. The CalendarioLogica tests need none of this,
// because they pass the day or month straight to the calendar functions.
class Calendario : public ::testing::Test {
protected:
    // With today fixed, what an empty or unreadable date opens on does not depend on the day the
    // tests run.
    void SetUp() override { Basico::fijaHoy(kHoyCalendario); }
    void TearDown() override { Basico::fijaHoy(QDate()); }

    // The scripted answers take no argument, so they reach the open calendar through here.
    static frmCalendar& ventana() { return ui::ventana<frmCalendar>(); }
    // The cell that shows day `dia`, 0 when none does.
    static int celdaDe(int dia) {
        // Six rows of seven cells numbered from 1, Monday first. The search goes by the text
        // shown, so blank cells never match.
        for (int n = 1; n <= 42; ++n)
            if (ventana().lblDia(n)->text() == QString::number(dia))
                return n;
        return 0;
    }
    // The cells painted yellow, which is how the window marks the chosen day. Comparing the whole
    // list also proves that no second cell is marked.
    static QList<int> elegidas() {
        QList<int> r;
        for (int n = 1; n <= 42; ++n)
            if (ventana().lblDia(n)->colorFondo() == QColor(255, 255, 0))
                r << n;
        return r;
    }
    static void clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
};

// A two-digit 24 becomes 2024 and blanks around the date are ignored. 31/02/2020 has the right
// form but is no real day, so all of it gives way to today; it is not trimmed to 29 February.
TEST(CalendarioLogica, AbreEnLaFechaDadaOHoy) {
    struct Caso {
        const char* entrada;
        calendario::Seleccion esperada;
    } casos[] = {
        {"5/3/24", {5, 3, 2024}},
        {"05/03/2024", {5, 3, 2024}},
        {" 31/12/1999 ", {31, 12, 1999}},
        {"", {18, 6, 2025}},
        {"abc", {18, 6, 2025}},
        {"31/02/2020", {18, 6, 2025}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(calendario::inicial(QString::fromUtf8(c.entrada), kHoyCalendario), c.esperada) << c.entrada;
}

TEST(CalendarioLogica, TextoConDosDigitosYCuatroDeAno) {
    EXPECT_EQ(calendario::texto({5, 3, 2024}), QStringLiteral("05/03/2024"));
    EXPECT_EQ(calendario::texto({30, 11, 1999}), QStringLiteral("30/11/1999"));
}

// The last cell is the first one plus the days of the month less one: October 2023 starts in cell
// 7, and 7 + 31 - 1 = 37.
TEST(CalendarioLogica, ColumnaDelDiaUnoYUltimaCelda) {
    struct Caso {
        int mes, ano;
        int celdaUno;     // Monday is column 1
        int ultimaCelda;  // cell of the month's last day
    } casos[] = {
        {1, 2024, 1, 31},   // begins on a Monday
        {10, 2023, 7, 37},  // begins on a Sunday: day 1 in the seventh column
        {10, 2022, 6, 36},  // 31 days from a Saturday: into the sixth row
        {2, 2021, 1, 28},   // 28 days from a Monday: four rows exactly
        {2, 2024, 4, 32},   // leap year
    };
    for (const Caso& c : casos) {
        const calendario::Mes m = calendario::celdas({1, c.mes, c.ano});
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.mes).arg(c.ano).toStdString());
        EXPECT_EQ(m[c.celdaUno].texto, QStringLiteral("1"));
        for (int n = 1; n < c.celdaUno; ++n)
            EXPECT_TRUE(m[n].texto.isEmpty()) << n;
        // The last day's cell is filled and the loop below finds nothing after it, which together
        // fix where the month ends.
        EXPECT_FALSE(m[c.ultimaCelda].texto.isEmpty());
        for (int n = c.ultimaCelda + 1; n <= 42; ++n)
            EXPECT_TRUE(m[n].texto.isEmpty()) << n;
    }
}

TEST(CalendarioLogica, DomingosEnRojoYSabadosNo) {
    const calendario::Mes m = calendario::celdas({1, 6, 2025});  // 1 June 2025 is a Sunday
    EXPECT_EQ(m[7].texto, QStringLiteral("1"));
    EXPECT_TRUE(m[7].domingo);
    EXPECT_FALSE(m[6].domingo);   // empty cell
    EXPECT_FALSE(m[13].domingo);  // Saturday the 7th
    EXPECT_TRUE(m[14].domingo);   // Sunday the 8th
    // The Sundays 1, 8, 15, 22 and 29 fall in cells 7, 14, 21, 28 and 35. Cell 42 is in the same
    // column but empty, so counting it would give 6.
    int domingos = 0;
    for (int n = 1; n <= 42; ++n)
        domingos += m[n].domingo ? 1 : 0;
    EXPECT_EQ(domingos, 5);
}

// Day 31 is kept in the selection even with April, which ends on the 30th; no cell may then be
// marked in its place. March, with the same day, has exactly one.
TEST(CalendarioLogica, DiaQueElMesNoTieneNoSeResalta) {
    const calendario::Mes abril = calendario::celdas({31, 4, 2024});
    for (int n = 1; n <= 42; ++n)
        EXPECT_FALSE(abril[n].elegida) << n;
    const calendario::Mes marzo = calendario::celdas({31, 3, 2024});
    int resaltadas = 0;
    for (int n = 1; n <= 42; ++n)
        resaltadas += marzo[n].elegida ? 1 : 0;
    EXPECT_EQ(resaltadas, 1);
}

TEST_F(Calendario, AbreEnMarzoDe2024YUnClicEnEl12Devuelve) {
    // The answer has to be registered before Devuelve_Fecha, which opens the window and runs it;
    // what the lambda returns is the modal's result.
    entorno::dialogos().respondeCon([] {
        frmCalendar& w = ventana();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Calendario"));
        EXPECT_EQ(w.lblAno()->text(), QStringLiteral("2024"));
        EXPECT_EQ(w.lblMes(3)->colorFondo(), QColor(255, 255, 0));
        EXPECT_NE(w.lblMes(4)->colorFondo(), QColor(255, 255, 0));
        EXPECT_EQ(elegidas(), QList<int>{celdaDe(5)});
        // 1 March 2024 is a Friday: column 5.
        EXPECT_EQ(celdaDe(1), 5);
        // 3 March 2024 is a Sunday and shows in red; Saturday the 2nd keeps the blue of an
        // ordinary day.
        EXPECT_EQ(w.lblDia(celdaDe(3))->colorTexto(), QColor(255, 0, 0));
        EXPECT_EQ(w.lblDia(celdaDe(2))->colorTexto(), QColor(0, 0, 255));
        clic(w.lblDia(celdaDe(12)));
        return w.respuesta();
    });
    EXPECT_EQ(frmCalendar::Devuelve_Fecha(QStringLiteral("5/3/24")), QStringLiteral("12/03/2024"));
    // The window was opened modally just once, and is recorded under its class name.
    ASSERT_EQ(entorno::dialogos().de(ui::Clase::Modal).size(), 1u);
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Modal).front().texto, QStringLiteral("frmCalendar"));
}

TEST_F(Calendario, SinFechaAbreHoyYElDia7EsDeEsteMes) {
    for (const char* entrada : {"", "no es fecha"}) {
        // Registered again on each turn, since each turn opens the calendar anew.
        entorno::dialogos().respondeCon([] {
            EXPECT_EQ(elegidas(), QList<int>{celdaDe(18)});
            EXPECT_EQ(ventana().lblAno()->text(), QStringLiteral("2025"));
            clic(ventana().lblDia(celdaDe(7)));
            return ventana().respuesta();
        });
        EXPECT_EQ(frmCalendar::Devuelve_Fecha(QString::fromUtf8(entrada)), QStringLiteral("07/06/2025"));
    }
}

// The date passed in is far from today, so the result can only come from the button. One click
// both chooses and closes, with no Ok needed.
TEST_F(Calendario, HoyDevuelveHoyEnseguida) {
    entorno::dialogos().respondeCon([] {
        clic(ventana().cmdHoy());
        EXPECT_FALSE(ventana().isVisible());
        return ventana().respuesta();
    });
    EXPECT_EQ(frmCalendar::Devuelve_Fecha(QStringLiteral("01/01/2000")), QStringLiteral("18/06/2025"));
}

TEST_F(Calendario, CambiarMesYAnoYPulsarEscDejaLaFecha) {
    entorno::dialogos().respondeCon([] {
        frmCalendar& w = ventana();
        // The window must be on screen first; otherwise the check that Esc hides it would hold
        // without Esc doing anything.
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        clic(w.lblMes(8));
        // Two steps forward and one back: 2024 + 2 - 1 = 2025.
        clic(w.findChild<EtiquetaPulsable*>(QStringLiteral("pctFlecha1")));
        clic(w.findChild<EtiquetaPulsable*>(QStringLiteral("pctFlecha1")));
        clic(w.findChild<EtiquetaPulsable*>(QStringLiteral("pctFlecha0")));
        EXPECT_EQ(w.lblAno()->text(), QStringLiteral("2025"));
        // Changing month or year leaves the chosen day alone, here the 5th.
        EXPECT_EQ(w.seleccion(), (calendario::Seleccion{5, 8, 2025}));
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        return w.respuesta();
    });
    // Cancelling hands back the text exactly as it came in, not rewritten as 05/03/2024.
    EXPECT_EQ(frmCalendar::Devuelve_Fecha(QStringLiteral("5/3/24")), QStringLiteral("5/3/24"));
}

TEST_F(Calendario, ClicEnCeldaVaciaNoCierra) {
    entorno::dialogos().respondeCon([] {
        frmCalendar& w = ventana();
        // March 2024 fills cells 5 to 35, so both 1 and 42 are blank, one on each side of the
        // month. The window counts as cancelled until a day is accepted.
        clic(w.lblDia(1));  // March 2024 begins on a Friday: cell 1 is empty
        EXPECT_TRUE(w.cancelado());
        clic(w.lblDia(42));
        EXPECT_TRUE(w.cancelado());
        return w.respuesta();
    });
    EXPECT_EQ(frmCalendar::Devuelve_Fecha(QStringLiteral("5/3/24")), QStringLiteral("5/3/24"));
}

// Going from 31 March to April leaves nothing marked, yet the days can still be clicked, and the
// clicked 30 replaces the 31.
TEST_F(Calendario, El31EnAbrilNoSeResaltaYEl30Devuelve) {
    entorno::dialogos().respondeCon([] {
        frmCalendar& w = ventana();
        clic(w.lblMes(4));
        EXPECT_TRUE(elegidas().isEmpty());
        clic(w.lblDia(celdaDe(30)));
        return w.respuesta();
    });
    EXPECT_EQ(frmCalendar::Devuelve_Fecha(QStringLiteral("31/03/2024")), QStringLiteral("30/04/2024"));
}

// Here no day is clicked after the change of month, so Ok still has day 31 with February. It comes
// down to the 29th because 2024 is a leap year.
TEST_F(Calendario, OkConUnDiaQueElMesNoTieneDaElUltimoDelMes) {
    entorno::dialogos().respondeCon([] {
        frmCalendar& w = ventana();
        clic(w.lblMes(2));
        w.CmdOk()->click();
        return w.respuesta();
    });
    EXPECT_EQ(frmCalendar::Devuelve_Fecha(QStringLiteral("31/01/2024")), QStringLiteral("29/02/2024"));
}

// Ok and Command7 lie at or below the window's lower edge, out of sight, but they must still
// exist: the test above presses Ok from code.
TEST_F(Calendario, SoloSeVeElPanel) {
    frmCalendar& w = ventana();
    const QWidget* panel = w.findChild<QWidget*>(QStringLiteral("Calendario"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(w.rect().contains(panel->geometry()));
    EXPECT_GE(w.CmdOk()->y(), w.height());
    EXPECT_GE(w.Command7()->y(), w.height());
    EXPECT_GT(w.Command7()->x(), w.CmdOk()->x());
}

// A fixed answer is returned without any click. A null QVariant stands for cancelling, and then
// the argument comes back even when, like "x", it is no date.
TEST_F(Calendario, RespuestaGuionadaYCancelacion) {
    entorno::dialogos().responde(QStringLiteral("01/02/2003"));
    EXPECT_EQ(frmCalendar::Devuelve_Fecha(QStringLiteral("x")), QStringLiteral("01/02/2003"));
    entorno::dialogos().responde(QVariant());
    EXPECT_EQ(frmCalendar::Devuelve_Fecha(QStringLiteral("x")), QStringLiteral("x"));
}

// The first call replaces the box's text; the second is cancelled and must leave what the first
// one wrote.
TEST_F(Calendario, FijaFechaEscribeEnLaCajaSalvoAlCancelar) {
    QLineEdit caja(QStringLiteral("5/3/24"));
    entorno::dialogos().responde(QStringLiteral("12/03/2024"));
    frmCalendar::Fija_Fecha(&caja);
    EXPECT_EQ(caja.text(), QStringLiteral("12/03/2024"));
    entorno::dialogos().responde(QVariant());
    frmCalendar::Fija_Fecha(&caja);
    EXPECT_EQ(caja.text(), QStringLiteral("12/03/2024"));
}

// The first opening moves to November and is cancelled. If any of that survived, the second would
// start in month 11 instead of on 5 March.
TEST_F(Calendario, CadaAperturaEmpiezaDeNuevo) {
    entorno::dialogos().respondeCon([] {
        clic(ventana().lblMes(11));
        return QVariant();
    });
    frmCalendar::Devuelve_Fecha(QStringLiteral("5/3/24"));
    entorno::dialogos().respondeCon([] {
        EXPECT_EQ(ventana().seleccion(), (calendario::Seleccion{5, 3, 2024}));
        EXPECT_TRUE(ventana().cancelado());
        return QVariant();
    });
    frmCalendar::Devuelve_Fecha(QStringLiteral("5/3/24"));
}

}  // namespace
