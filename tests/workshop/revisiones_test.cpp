/*
 * Tests the search for appliances whose revision is due, the warning at start-up and the repair
 * history. The fixture registers four appliances around a fixed today of 01/06/2026, and series()
 * reduces a result list to its serials so that content and order are compared at once. The history
 * test adds its own year files, since repair orders live in one database per year and the search
 * has to join them. Today and the files must be set before a search runs.
 */
#include "tests/masters/aparatos_prueba.h"

#include "core/datos/reloj.h"
#include "workshop/aparatos/avisos_revisiones.h"
#include "workshop/aparatos/historial.h"
#include "workshop/aparatos/revisiones.h"

namespace {

class Revisiones : public prueba::RegistroAparatos {
protected:
    void SetUp() override {
        prueba::RegistroAparatos::SetUp();
        Basico::fijaHoy(QDate(2026, 6, 1));
        // Dates are stored as yyyyMMdd. S1 is long overdue, S2 falls nine days after today, S3 has
        // no date and S4 lies beyond the initial filter, which ends on 01/07/2026.
        aparato(QStringLiteral("Ana"), QStringLiteral("S1"), QStringLiteral("Lavadora"), {}, {}, QStringLiteral("20200115"));
        aparato(QStringLiteral("O'Brien"), QStringLiteral("S2"), {}, {}, {}, QStringLiteral("20260610"));
        aparato(QStringLiteral("Ana"), QStringLiteral("S3"));
        aparato(QStringLiteral("Luis"), QStringLiteral("S4"), {}, {}, {}, QStringLiteral("20261231"));
    }

    static QStringList series(const revisiones::Lista& l) {
        QStringList r;
        for (const revisiones::Fila& f : l.filas)
            r << f.NSerie;
        return r;
    }
};

TEST_F(Revisiones, Busca_CondicionDeLosFiltrosDados) {
    struct Caso {
        const char* nombre;
        revisiones::Filtro filtro;
        QStringList esperadas;
    };
    // Rows come out by date, with undated ones first. With only the start 01/01/2026, S1 (2020) is
    // too early and S3 has no date to compare, which leaves S2 and S4. The client matches in any
    // case, "ana" finding "Ana", and a reversed range is an empty result, not an error.
    const Caso casos[] = {
        {"por defecto: lo atrasado primero", revisiones::filtroInicial(), {"S1", "S2"}},
        {"solo inicio: sin revisión no sale", {QStringLiteral("01/01/2026")}, {"S2", "S4"}},
        {"cliente sin fechas: sin revisión primero", {{}, {}, QStringLiteral("ana")}, {"S3", "S1"}},
        {"apóstrofo", {{}, {}, QStringLiteral("O'Brien")}, {"S2"}},
        {"sin filtros: todo", {}, {"S3", "S1", "S2", "S4"}},
        {"fin antes del inicio", {QStringLiteral("01/07/2026"), QStringLiteral("01/01/2026")}, {}},
    };
    for (const Caso& c : casos) {
        const revisiones::Lista l = revisiones::busca(c.filtro);
        EXPECT_EQ(l.aviso, revisiones::Aviso::Ninguno) << c.nombre;
        EXPECT_TRUE(l.resultado.ok) << c.nombre;
        EXPECT_EQ(series(l), c.esperadas) << c.nombre;
    }
    EXPECT_EQ(revisiones::filtroInicial().fin, QStringLiteral("01/07/2026"));
    const revisiones::Lista l = revisiones::busca(revisiones::filtroInicial());
    EXPECT_EQ(l.filas.first().Revision, QStringLiteral("15/01/2020"));
    EXPECT_EQ(l.filas.first().Tipo, QStringLiteral("Lavadora"));
}

TEST_F(Revisiones, Busca_FechasNoValidas) {
    // The 31st of February has the right shape but is no real date, so the notice must come from
    // checking the calendar.
    revisiones::Lista l = revisiones::busca({QStringLiteral("31/02/2025")});
    EXPECT_EQ(revisiones::textoAviso(l.aviso), QStringLiteral("La fecha inicial no es válida."));
    // An empty start is accepted, so the check reaches the end date.
    l = revisiones::busca({{}, QStringLiteral("abc")});
    EXPECT_EQ(revisiones::textoAviso(l.aviso), QStringLiteral("La fecha final no es válida."));
    EXPECT_TRUE(l.filas.isEmpty());
}

TEST_F(Revisiones, AlIniciar_SoloConAvisoYAlgoPendiente) {
    std::optional<revisiones::Lista> l = revisiones::alIniciar();
    ASSERT_TRUE(l);
    EXPECT_EQ(series(*l), (QStringList{"S1", "S2"}));

    // With the warning switched off, the same pending S1 and S2 must no longer bring up a list.
    ASSERT_TRUE(avisosRevisiones::graba({QStringLiteral("30"), false}));
    EXPECT_FALSE(revisiones::alIniciar());

    ASSERT_TRUE(avisosRevisiones::graba({QStringLiteral("5"), true}));
    Basico::fijaHoy(QDate(2019, 1, 1));  // nothing due by 06/01/2019
    EXPECT_FALSE(revisiones::alIniciar());
}

TEST_F(Revisiones, Historial_TodosLosAnosQueHay) {
    Basico::fijaHoy(QDate(2026, 6, 1));
    const auto reparacion = [](const char* fichero, int numero, const QString& cliente, const QVariant& serie,
                               const QDate& fecha) {
        db::Base b = prueba::abre(QString::fromUtf8(fichero));
        // ASSERT_TRUE leaves only this lambda when an insert fails; the test itself goes on.
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO GralReps (Numero, Cliente, NSerie, Fecha, Averia, Reparacion) "
                                             "VALUES (?, ?, ?, ?, ?, ?)"),
                              {numero, cliente, serie, fecha, QStringLiteral("No centrifuga"), QStringLiteral("Bomba")}))
            << b.ultimoError().toStdString();
    };
    for (const char* f : {"2024.mdb", "2026.mdb"})
        prueba::creaBase(QString::fromUtf8(f), esquema::anoActual());
    reparacion("2024.mdb", 7, QStringLiteral("O'Brien"), QStringLiteral("X'1"), QDate(2024, 3, 2));
    reparacion("2026.mdb", 3, QStringLiteral("O'Brien"), QStringLiteral("X'1"), QDate(2026, 2, 1));
    reparacion("2026.mdb", 4, QStringLiteral("Otro"), QStringLiteral("X'1"), QDate(2026, 2, 3));
    reparacion("2026.mdb", 5, QStringLiteral("O'Brien"), QVariant(), QDate(2026, 2, 4));

    // No client means any client, and the serial matches in any case. The newest year comes first
    // and, within 2026, order 3 of 1 February precedes order 4 of 3 February.
    historial::Lista l = historial::busca(QString(), QStringLiteral("x'1"));
    ASSERT_TRUE(l.resultado.ok) << l.resultado.completo().toStdString();
    QStringList numeros;
    for (const historial::Fila& f : l.filas)
        numeros << f.Numero + u'@' + f.Fecha;
    EXPECT_EQ(numeros, (QStringList{"3@01/02/2026", "4@03/02/2026", "7@02/03/2024"}));
    EXPECT_EQ(l.filas.first().Averia, QStringLiteral("No centrifuga"));

    l = historial::busca(QStringLiteral("O'Brien"), QString());  // orders without a serial never appear
    ASSERT_EQ(l.filas.size(), 2);
    EXPECT_EQ(l.filas.last().ano, 2024);

    // A year file that cannot be read is reported; the others still list.
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("2025.mdb"), "no es una base"));
    l = historial::busca(QStringLiteral("O'Brien"), QStringLiteral("X'1"));
    EXPECT_FALSE(l.resultado.ok);
    EXPECT_EQ(l.filas.size(), 2);
}

}  // namespace
