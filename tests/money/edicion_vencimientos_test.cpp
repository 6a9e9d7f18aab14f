// The maturities dialog's rules as plain functions: the checks of the entry
// lines, placing in date order, the same-day replace, editing in place,
// deleting, the four totals and the amount proposed.

#include "money/deudas/edicion_vencimientos.h"

#include <gtest/gtest.h>

namespace {

using documentos::Cobro;
using documentos::Vencimiento;

// Flattens each row to "fecha=importe" in list order, so one comparison covers the order, the date
// text and the amount together. QString::number keeps six significant digits by default, so an
// amount with more digits would show rounded here.
QStringList fechasDe(const deudas::Lista<Vencimiento>& l) {
    QStringList r;
    for (const Vencimiento& v : l.filas)
        r.append(v.fecha + u'=' + QString::number(v.importe));
    return r;
}

// Three rows already in date order, with `editada` at -1, meaning no row is chosen. Each call
// builds a fresh list, so a test can change its copy without touching another's.
deudas::Lista<Vencimiento> tres() {
    return {{{"10/01/2026", 10}, {"10/02/2026", 20}, {"10/03/2026", 30}}, -1};
}

// Each refusal must bring its own text and name the box that gets the focus. Amounts count in
// cents: "0,001" rounds to 0 and is refused as not above zero, while "1.234,567" is read as
// 1234.57. Text with no leading number ("abc") gets the "mayor que cero" message, but a number
// with something after it ("12a") gets the "no es válida" one.
TEST(EdicionVencimientos, CompruebaLasCajasEnOrden) {
    struct Caso {
        const char* fecha;
        const char* importe;
        const char* aviso;  // "" accepted
        deudas::Caja foco;
        double leido;
    } casos[] = {
        {"", "10", "La fecha de vencimiento es necesaria.", deudas::Caja::Fecha, 0},
        {"31/02/2026", "10", "La fecha de vencimiento introducida no es válida.", deudas::Caja::Fecha, 0},
        {"hoy", "10", "La fecha de vencimiento introducida no es válida.", deudas::Caja::Fecha, 0},
        {"10/05/2026", "", "El importe de vencimiento es necesario.", deudas::Caja::Importe, 0},
        {"10/05/2026", "abc", "El importe de vencimiento ha de ser mayor que cero.", deudas::Caja::Importe, 0},
        {"10/05/2026", "0", "El importe de vencimiento ha de ser mayor que cero.", deudas::Caja::Importe, 0},
        {"10/05/2026", "-5", "El importe de vencimiento ha de ser mayor que cero.", deudas::Caja::Importe, 0},
        {"10/05/2026", "0,001", "El importe de vencimiento ha de ser mayor que cero.", deudas::Caja::Importe, 0},
        {"10/05/2026", "12a", "El importe de vencimiento introducida no es válida.", deudas::Caja::Importe, 0},
        {"10/05/2026", "1e20", "El importe de vencimiento introducida no es válida.", deudas::Caja::Importe, 0},
        {"10/05/2026", "12,50", "", deudas::Caja::Ninguna, 12.5},  // the one reading of typed numbers
        {"10/05/2026", "12.50", "", deudas::Caja::Ninguna, 12.5},
        {"10/05/2026", "1.234,567", "", deudas::Caja::Ninguna, 1234.57},
        {"1/5/26", "7", "", deudas::Caja::Ninguna, 7},
    };
    for (const Caso& c : casos) {
        const deudas::Entrada e = deudas::compruebaVencimiento(QString::fromUtf8(c.fecha), QString::fromUtf8(c.importe));
        EXPECT_EQ(e.aviso, QString::fromUtf8(c.aviso)) << c.fecha << " / " << c.importe;
        EXPECT_EQ(e.foco, c.foco) << c.fecha << " / " << c.importe;
        // An Entrada is true only when accepted, so the amount is compared just for those; the 0
        // in the refused cases is filler.
        if (e) {
            EXPECT_DOUBLE_EQ(e.importe, c.leido) << c.importe;
        }
    }
}

TEST(EdicionVencimientos, ElCobroPideSuBancoYSusTextos) {
    struct Caso {
        const char* fecha;
        const char* importe;
        const char* aviso;
        deudas::Caja foco;
    } casos[] = {
        {"", "5", "La fecha de cobro o pago es necesaria.", deudas::Caja::Fecha},
        {"30/13/2026", "5", "La fecha de cobro o pago introducida no es válida.", deudas::Caja::Fecha},
        {"10/05/2026", "", "El importe de cobro o pago es necesario.", deudas::Caja::Importe},
        {"10/05/2026", "x", "El importe de cobro o pago ha de ser mayor que cero.", deudas::Caja::Importe},
        {"10/05/2026", "5x", "El importe de cobro o pago introducida no es válida.", deudas::Caja::Importe},
    };
    // The bank is filled in throughout this loop, so only the date or the amount can cause the
    // refusal.
    for (const Caso& c : casos) {
        const deudas::Entrada e = deudas::compruebaCobro(QString::fromUtf8(c.fecha), "Caja", QString::fromUtf8(c.importe));
        EXPECT_EQ(e.aviso, QString::fromUtf8(c.aviso)) << c.fecha << " / " << c.importe;
        EXPECT_EQ(e.foco, c.foco) << c.fecha << " / " << c.importe;
    }
    // Date and amount are both good here, which leaves the empty bank as the only reason to
    // refuse.
    const deudas::Entrada sinBanco = deudas::compruebaCobro("10/05/2026", "", "12,50");
    EXPECT_FALSE(sinBanco);
    EXPECT_EQ(sinBanco.foco, deudas::Caja::Banco);
    EXPECT_EQ(sinBanco.aviso, QStringLiteral("Ha de elegir la caja o banco del cobro o pago."));
    const deudas::Entrada bien = deudas::compruebaCobro("10/05/2026", "Tarjeta", "12,50");
    EXPECT_TRUE(bien);
    EXPECT_DOUBLE_EQ(bien.importe, 12.5);
}

// Rows are ordered by the day they stand for, not by their text: "15/02/2026" goes before
// "10/03/2026", and "3/3/2026" lands between February and 10/03/2026, although as text both would
// sort last.
TEST(EdicionVencimientos, ColocaEnOrdenDeFecha) {
    struct Caso {
        const char* fecha;
        QStringList esperadas;
    } casos[] = {
        {"01/01/2026", {"01/01/2026=5", "10/01/2026=10", "10/02/2026=20", "10/03/2026=30"}},
        {"15/02/2026", {"10/01/2026=10", "10/02/2026=20", "15/02/2026=5", "10/03/2026=30"}},
        {"01/12/2026", {"10/01/2026=10", "10/02/2026=20", "10/03/2026=30", "01/12/2026=5"}},
        {"3/3/2026", {"10/01/2026=10", "10/02/2026=20", "3/3/2026=5", "10/03/2026=30"}},  // typed dates stay as typed
    };
    for (const Caso& c : casos) {
        deudas::Lista<Vencimiento> l = tres();
        bool preguntado = false;
        // The callback is the question whether to replace. The assignment inside it both records
        // that it was asked and answers yes; with no row on that day it must never run.
        EXPECT_TRUE(deudas::coloca(l, {QString::fromUtf8(c.fecha), 5}, [&] { return preguntado = true; }));
        EXPECT_FALSE(preguntado) << c.fecha;
        EXPECT_EQ(fechasDe(l), c.esperadas) << c.fecha;
    }
}

// For maturities the answer decides between two outcomes: yes overwrites the row of that day,
// including its date text, and no makes `coloca` return false with the list and `editada` as they
// were.
TEST(EdicionVencimientos, ElMismoDiaPreguntaSiReemplaza) {
    deudas::Lista<Vencimiento> l = tres();
    int preguntas = 0;
    // Another form of the same day is the same day.
    EXPECT_TRUE(deudas::coloca(l, {"10/2/2026", 99}, [&] { return ++preguntas, true; }));
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(fechasDe(l), (QStringList{"10/01/2026=10", "10/2/2026=99", "10/03/2026=30"}));
    // No replaces nothing, and the chosen row is not lost.
    l.editada = 0;
    EXPECT_FALSE(deudas::coloca(l, {"10/03/2026", 1}, [] { return false; }));
    EXPECT_EQ(fechasDe(l), (QStringList{"10/01/2026=10", "10/2/2026=99", "10/03/2026=30"}));
    EXPECT_EQ(l.editada, 0);
}

// Payments differ from maturities: a no still returns true and adds a second row for the same day,
// since two payments can fall on one date. The new row goes after the existing one of that day, so
// 71 lands at index 2 and the 12/05 row moves to index 3.
TEST(EdicionVencimientos, UnSegundoCobroDelMismoDiaConNoEsOtraFila) {
    deudas::Lista<Cobro> l{{{"09/05/2026", "Caja", 5}, {"10/05/2026", "Caja", 50}, {"12/05/2026", "Caja", 7}}, -1};
    int preguntas = 0;
    EXPECT_TRUE(deudas::coloca(l, {"10/5/2026", "Tarjeta", 71}, [&] { return ++preguntas, false; }));
    EXPECT_EQ(preguntas, 1);
    ASSERT_EQ(l.filas.size(), 4);
    EXPECT_EQ(l.filas.at(1).importe, 50);
    EXPECT_EQ(l.filas.at(2).fecha, QStringLiteral("10/5/2026"));
    EXPECT_EQ(l.filas.at(2).banco, QStringLiteral("Tarjeta"));
    EXPECT_EQ(l.filas.at(3).importe, 7);
    // Yes still replaces the first of that day.
    EXPECT_TRUE(deudas::coloca(l, {"10/05/2026", "Caja", 60}, [] { return true; }));
    // Two rows now share 10/05. The yes overwrites the one at index 1 (50 becomes 60), leaves the
    // 71 alone and adds no row.
    ASSERT_EQ(l.filas.size(), 4);
    EXPECT_EQ(l.filas.at(1).importe, 60);
    EXPECT_EQ(l.filas.at(2).importe, 71);
}

TEST(EdicionVencimientos, EditaEnSuSitioOMueveLaFila) {
    // Stands in for the question where none may be asked: being called fails the test, and the
    // return value is there only because the callback must give a bool.
    auto sinPregunta = [] {
        ADD_FAILURE() << "no question expected";
        return true;
    };
    // Only the amount changed: the row keeps its place, nothing is asked.
    deudas::Lista<Vencimiento> l = tres();
    // With row 1 chosen, the only row dated 10/02 is the one being edited, so it doesn't count as
    // a same-day clash.
    l.editada = 1;
    EXPECT_TRUE(deudas::coloca(l, {"10/02/2026", 25}, sinPregunta));
    EXPECT_EQ(fechasDe(l), (QStringList{"10/01/2026=10", "10/02/2026=25", "10/03/2026=30"}));
    // A successful placing ends the edit, so the next one would add a row unless `editada` is set
    // again.
    EXPECT_EQ(l.editada, -1);
    // A later date moves it among the later rows.
    l.editada = 0;
    // The chosen row leaves its old place before going in by its new date: 10/01 becomes 20/02 and
    // sits between 10/02 and 10/03, still three rows in all.
    EXPECT_TRUE(deudas::coloca(l, {"20/02/2026", 10}, sinPregunta));
    EXPECT_EQ(fechasDe(l), (QStringList{"10/02/2026=25", "20/02/2026=10", "10/03/2026=30"}));
}

// `editada` is an index, so deleting a row above the chosen one must lower it by one for it to
// keep pointing at the same row: 2 becomes 1 once row 0 goes.
TEST(EdicionVencimientos, BorrarMantieneLaFilaElegida) {
    deudas::Lista<Vencimiento> l = tres();
    l.editada = 2;
    deudas::borra(l, 0);
    EXPECT_EQ(l.editada, 1);
    EXPECT_EQ(l.filas.at(l.editada).fecha, QStringLiteral("10/03/2026"));
    deudas::borra(l, 1);  // the chosen row itself: the choice ends
    EXPECT_EQ(l.editada, -1);
    deudas::borra(l, 5);  // past the end: nothing
    deudas::borra(l, -1);
    EXPECT_EQ(fechasDe(l), (QStringList{"10/02/2026=20"}));
    // On an empty list even index 0 is past the end, and nothing happens.
    deudas::Lista<Cobro> vacia;
    deudas::borra(vacia, 0);
    EXPECT_TRUE(vacia.filas.isEmpty());
}

TEST(EdicionVencimientos, LosCuatroTotalesYElPropuesto) {
    // A fixed day, so that what counts as overdue doesn't depend on when the test runs.
    const QDate hoy(2026, 5, 10);
    struct Caso {
        const char* que;
        documentos::Calendario c;
        double total;
        // `v` is the sum of all maturities and `d` of those dated before `hoy`; one due on the day
        // itself isn't overdue yet, and an unreadable date counts as overdue. `pendiente` is the
        // total less what was paid, and can go negative: 121 - 130 = -9.
        double v, d, cobrado, pendiente, hoyDebe;
        // True when payments exceed what is overdue; `hoyDebe` then holds the excess as a positive
        // figure. With 20 overdue and 50 paid it is 30.
        bool entregas;
        // The total less both maturities and payments: 121 - 20 - 50 = 51. It isn't held at zero,
        // so overpaying gives -9.
        double propuesto;
    } casos[] = {
        {"sin calendario", {}, 121, 0, 0, 0, 121, 0, false, 121},
        {"ayer cuenta", {{{"09/05/2026", 60.5}, {"09/06/2026", 60.5}}, {}}, 121, 121, 60.5, 0, 121, 60.5, false, 0},
        {"hoy no cuenta", {{{"10/05/2026", 60.5}}, {}}, 121, 60.5, 0, 0, 121, 0, false, 60.5},
        {"fecha ilegible vence", {{{"xx", 10}}, {}}, 10, 10, 10, 0, 10, 10, false, 0},
        {"entregas a cuenta", {{{"01/05/2026", 20}}, {{"01/05/2026", "Caja", 50}}}, 121, 20, 20, 50, 71, 30, true, 51},
        {"cobrado de mas", {{}, {{"01/05/2026", "Caja", 130}}}, 121, 0, 0, 130, -9, 130, true, -9},
    };
    for (const Caso& k : casos) {
        const deudas::Totales t = deudas::totales(k.c, k.total, hoy);
        EXPECT_DOUBLE_EQ(t.vencimientos, k.v) << k.que;
        EXPECT_DOUBLE_EQ(t.vencidos, k.d) << k.que;
        EXPECT_DOUBLE_EQ(t.cobrado, k.cobrado) << k.que;
        EXPECT_DOUBLE_EQ(t.pendiente, k.pendiente) << k.que;
        EXPECT_DOUBLE_EQ(t.pendienteHoy, k.hoyDebe) << k.que;
        EXPECT_EQ(t.entregasACuenta, k.entregas) << k.que;
        EXPECT_DOUBLE_EQ(t.propuesto, k.propuesto) << k.que;
    }
}

// An empty calendar gives no answer at all, which differs from false. Otherwise only payments
// count: a maturity for the full 121 with 50 paid is still false, while 50 + 71 = 121 is true even
// with no maturities.
TEST(EdicionVencimientos, CobradoTrasLosPagos) {
    EXPECT_FALSE(deudas::cobradoTrasPagos({}, 121).has_value());
    const documentos::Calendario parte{{{"01/05/2026", 121}}, {{"01/05/2026", "Caja", 50}}};
    EXPECT_EQ(deudas::cobradoTrasPagos(parte, 121), std::optional<bool>(false));
    const documentos::Calendario todo{{}, {{"01/05/2026", "Caja", 50}, {"02/05/2026", "Caja", 71}}};
    EXPECT_EQ(deudas::cobradoTrasPagos(todo, 121), std::optional<bool>(true));
}

}  // namespace
