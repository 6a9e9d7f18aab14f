// The payment schedule of a document in the year database: saved whole and
// read back in date order, kept apart per number, kind and series, and
// never lost half-way.

#include "tests/core/datos_prueba.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/basico/vencimientos.h"
#include "platform/db/transaccion.h"

#include <tuple>

namespace {


// Dates travel as "dd/mm/yyyy" text, not as QDate, so a case can also pass one that does not
// exist, such as "31/02/2026".
struct Plazo {
    const char* fecha;
    double importe;
};
struct Cobro {
    const char* fecha;
    const char* banco;
    double importe;
};

// Loads the schedule into the global arrays of Basico, which is where Graba_Vencimientos takes it
// from. Both halves are replaced on each call: leaving out the collections sets Num_Cobros to 0,
// so none from an earlier call is saved by mistake.
void fijaPlazos(std::initializer_list<Plazo> vencimientos, std::initializer_list<Cobro> cobros = {}) {
    using namespace Basico;
    Num_Venc = int(vencimientos.size());
    dimensiona(Fechas_Venc, Num_Venc);
    dimensiona(Importes_Venc, Num_Venc);
    int i = 0;
    for (const Plazo& p : vencimientos) {
        // The arrays are used from 1, so the index goes up before the first write: two maturities
        // fill 1 and 2, and position 0 is not set.
        ++i;
        Fechas_Venc[i] = QString::fromUtf8(p.fecha);
        Importes_Venc[i] = p.importe;
    }
    Num_Cobros = int(cobros.size());
    dimensiona(Fechas_Cobro, Num_Cobros);
    dimensiona(Bancos_Cobro, Num_Cobros);
    dimensiona(Importes_Cobro, Num_Cobros);
    i = 0;
    for (const Cobro& c : cobros) {
        ++i;
        Fechas_Cobro[i] = QString::fromUtf8(c.fecha);
        Bancos_Cobro[i] = QString::fromUtf8(c.banco);
        Importes_Cobro[i] = c.importe;
    }
}

// The schedule in memory as text, to compare whole.
QStringList enMemoria() {
    using namespace Basico;
    QStringList r;
    // Reads from 1 up to the count, as fijaPlazos writes. A maturity of 3.46 on 15 March gives "V
    // 15/03/2026 3.46"; a collection starts with "C" and has the bank between date and amount.
    for (int i = 1; i <= Num_Venc; ++i)
        r << QStringLiteral("V %1 %2").arg(Fechas_Venc[i], Formato_Importe(Importes_Venc[i]));
    for (int i = 1; i <= Num_Cobros; ++i)
        r << QStringLiteral("C %1 %2 %3").arg(Fechas_Cobro[i], Bancos_Cobro[i], Formato_Importe(Importes_Cobro[i]));
    return r;
}

// Reads one document of 2026 back from the database as text. The state is reset first, so the
// answer cannot be the schedule that fijaPlazos left in memory. A failed read counts as a test
// failure here, so tests that expect one call Lee_Vencimientos directly.
QStringList leidoVencimientos(int numero, const QString& tipo, const QString& serie) {
    Basico::reiniciaEstado();
    const db::Resultado r = Basico::Lee_Vencimientos(numero, 2026, tipo, serie);
    EXPECT_TRUE(r) << r.completo().toStdString();
    return enMemoria();
}

class Vencimientos : public prueba::CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        prueba::copiaPlantilla();
        // An ASSERT inside the lambda leaves only the lambda; the outer one is needed to stop
        // SetUp when the year database could not be made.
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("ano-2026"), [] { ASSERT_TRUE(Basico::Crea_Base_Ano(2026)); }));
    }
    // Saves whatever schedule is in memory under the given number, kind and series, in 2026. It
    // does not touch that schedule itself, so two calls in a row can store the same one under two
    // numbers.
    bool graba(int numero, const QString& tipo, const QString& serie, QString* error = nullptr) {
        const db::Resultado r = Basico::Graba_Vencimientos(numero, 2026, tipo, serie);
        if (error)
            *error = r.completo();
        return r.ok;
    }
    // Gives each row as its fields joined by "|". NULL is written as "<Null>", which keeps it
    // apart from a blank text: a blank series at the end gives "20260707|", a missing one would
    // give "20260707|<Null>". It opens its own connection, so it sees what was really stored.
    QStringList filas(const QString& sql, const db::Parametros& params = {}) {
        db::Base b = prueba::abre(QStringLiteral("2026.mdb"));
        QStringList r;
        for (const db::Fila& f : b.consulta(sql, params)) {
            QStringList campos;
            for (int i = 0; i < f.columnas(); ++i)
                campos << (f.esNulo(i) ? QStringLiteral("<Null>") : f.valor(i).toString());
            r << campos.join(u'|');
        }
        return r;
    }
};

// Both lists go in with the later date first, so the order read back has to come from the read and
// not from the order of saving. The amount 3.456 shows the rounding to 3.46 in the stored row
// itself.
TEST_F(Vencimientos, FacturaSieteSerieA_SeGuardaYSeLeeEnOrdenDeFecha) {
    fijaPlazos({{"15/03/2026", 3.456}, {"01/02/2026", 10.5}},
               {{"20/02/2026", "Caja", 5}, {"10/02/2026", "Banco Norte", 2.5}});
    QString error;
    ASSERT_TRUE(graba(7, QStringLiteral("Fact"), QStringLiteral("A"), &error)) << error.toStdString();

    // Stored as the rest of the system reads it: "yyyymmdd", two decimals,
    // the stock sign of an invoice.
    EXPECT_EQ(filas(QStringLiteral("SELECT ID, Corrector, Fecha, Importe, Nombre_Form, Serie FROM Vencimientos "
                                   "ORDER BY Fecha")),
              (QStringList{"7|1|20260201|10.5|Fact|A", "7|1|20260315|3.46|Fact|A"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT ID, Corrector, Fecha, Banco, Importe, Nombre_Form, Serie FROM Cobros "
                                   "ORDER BY Fecha")),
              (QStringList{"7|1|20260210|Banco Norte|2.5|Fact|A", "7|1|20260220|Caja|5|Fact|A"}));

    EXPECT_EQ(leidoVencimientos(7, QStringLiteral("Fact"), QStringLiteral("A")),
              (QStringList{"V 01/02/2026 10.50", "V 15/03/2026 3.46", "C 10/02/2026 Banco Norte 2.50",
                           "C 20/02/2026 Caja 5.00"}));
    // The sum is that of the collections, 2.5 + 5 = 7.5; the maturities would give 10.5 + 3.46 =
    // 13.96. It works on the schedule the read just above left in memory.
    EXPECT_DOUBLE_EQ(Basico::Suma_Importes(), 7.5);
}

// Nine documents share the number 7, so only kind and series tell them apart. The corrector
// depends on the kind alone: 1 for Fact and Alb, -1 for the two purchase kinds, 0 for the others.
TEST_F(Vencimientos, MismoNumeroEnOtraClaseOSerie_QuedaAparte) {
    struct Documento {
        const char* tipo;
        const char* serie;
        double importe;
        int corrector;
    };
    const Documento documentos[] = {
        {"Fact", "A", 100, 1},  {"Fact", "B", 200, 1},   {"Alb", "A", 300, 1},     {"Compras", "A", 400, -1},
        {"ACompra", "", 500, -1}, {"Ticket", "A", 600, 0}, {"Pres", "A", 700, 0},  {"Reps", "", 800, 0},
        {"Ped", "A", 900, 0},
    };
    for (const Documento& d : documentos) {
        fijaPlazos({{"01/04/2026", d.importe}}, {{"02/04/2026", "Caja", d.importe / 2}});
        ASSERT_TRUE(graba(7, QString::fromUtf8(d.tipo), QString::fromUtf8(d.serie))) << d.tipo << d.serie;
    }
    // Rewriting one of them touches only its own rows.
    fijaPlazos({{"05/04/2026", 111}});
    ASSERT_TRUE(graba(7, QStringLiteral("Fact"), QStringLiteral("A")));

    for (const Documento& d : documentos) {
        const QString tipo = QString::fromUtf8(d.tipo);
        const QString serie = QString::fromUtf8(d.serie);
        // Fact A was saved again without collections, so its old "C" line must be gone as well.
        // The others keep both lines: Fact B, for example, has 200.00 due and 100.00 collected.
        const QStringList esperado =
            tipo == u"Fact" && serie == u"A"
                ? QStringList{"V 05/04/2026 111.00"}
                : QStringList{QStringLiteral("V 01/04/2026 %1").arg(Basico::Formato_Importe(d.importe)),
                              QStringLiteral("C 02/04/2026 Caja %1").arg(Basico::Formato_Importe(d.importe / 2))};
        EXPECT_EQ(leidoVencimientos(7, tipo, serie), esperado) << d.tipo << " " << d.serie;
        EXPECT_EQ(Basico::Corrector_Vencimientos(tipo), d.corrector) << d.tipo;
        // DISTINCT folds the rows of Fact A and Fact B into one, so a single value is expected for
        // each kind.
        EXPECT_EQ(filas(QStringLiteral("SELECT DISTINCT Corrector FROM Vencimientos WHERE Nombre_Form = ?"), {tipo}),
                  QStringList{QString::number(d.corrector)})
            << d.tipo;
    }
    // Another number of the same kind and series has nothing.
    EXPECT_EQ(leidoVencimientos(8, QStringLiteral("Fact"), QStringLiteral("A")), QStringList());
}

TEST_F(Vencimientos, ComillasEnSerieYBanco_VanYVuelven) {
    fijaPlazos({{"01/05/2026", 12}}, {{"02/05/2026", "Banco d'Ávila", 12}});
    ASSERT_TRUE(graba(3, QStringLiteral("Fact"), QStringLiteral("O'Hara")));
    EXPECT_EQ(leidoVencimientos(3, QStringLiteral("Fact"), QStringLiteral("O'Hara")),
              (QStringList{"V 01/05/2026 12.00", "C 02/05/2026 Banco d'Ávila 12.00"}));
    // A series cut at its quote would be stored or looked up as "O"; nothing may be found under
    // that name.
    EXPECT_EQ(leidoVencimientos(3, QStringLiteral("Fact"), QStringLiteral("O")), QStringList());
}

// Saving replaces the whole schedule, so an empty one amounts to a deletion. Number 5 holds the
// same rows as number 4 and shows that only the saved number is emptied: two maturities and one
// collection remain.
TEST_F(Vencimientos, CalendarioVacio_BorraLasFilas) {
    fijaPlazos({{"01/05/2026", 12}, {"01/06/2026", 12}}, {{"02/05/2026", "Caja", 12}});
    ASSERT_TRUE(graba(4, QStringLiteral("Alb"), QString()));
    ASSERT_TRUE(graba(5, QStringLiteral("Alb"), QString()));
    fijaPlazos({});
    ASSERT_TRUE(graba(4, QStringLiteral("Alb"), QString()));
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM Vencimientos ORDER BY Fecha")), (QStringList{"5", "5"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM Cobros")), QStringList{"5"});
    EXPECT_EQ(leidoVencimientos(4, QStringLiteral("Alb"), QString()), QStringList());
}

TEST_F(Vencimientos, SerieEnBlanco_QuitaTambienLasFilasSinSerie) {
    {
        db::Base b = prueba::abre(QStringLiteral("2026.mdb"));
        // These rows carry NULL in Serie, which a plain comparison with '' does not match in SQL.
        // If the save missed them, document 9 would end up with the old maturity beside the new
        // one.
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Vencimientos (ID, Corrector, Fecha, Importe, Nombre_Form, "
                                             "Serie) VALUES (9, 1, '20260101', 1, 'Fact', NULL)")));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Cobros (ID, Corrector, Fecha, Banco, Importe, Nombre_Form, "
                                             "Serie) VALUES (9, 1, '20260101', 'Caja', 1, 'Fact', NULL)")));
    }
    fijaPlazos({{"07/07/2026", 70}});
    ASSERT_TRUE(graba(9, QStringLiteral("Fact"), QString()));
    // Only the new row is left, and its series is a blank text, not NULL.
    EXPECT_EQ(filas(QStringLiteral("SELECT Fecha, Serie FROM Vencimientos")), QStringList{"20260707|"});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM Cobros")), QStringList{"0"});
}

// What the old rewrite lost: a step that fails leaves the stored schedule
// as it was, and the caller hears of it.
TEST_F(Vencimientos, UnFallo_NoPierdeLoGuardadoYSeAvisa) {
    fijaPlazos({{"01/02/2026", 10}}, {{"01/02/2026", "Caja", 10}});
    ASSERT_TRUE(graba(7, QStringLiteral("Fact"), QStringLiteral("A")));
    const QStringList guardado = {"V 01/02/2026 10.00", "C 01/02/2026 Caja 10.00"};

    struct Caso {
        const char* que;
        // Each step loads a schedule, or changes the database, so that the next save must fail.
        // After it, the schedule stored at the start of the test has to read back unchanged.
        std::function<void()> prepara;
        const char* error;  // part of the reason given
    };
    const Caso casos[] = {
        {"a maturity date that is no date", [] { fijaPlazos({{"01/02/2026", 1}, {"31/02/2026", 2}}); },
         "vencimiento 2"},
        {"a collection date that is no date",
         [] { fijaPlazos({{"01/02/2026", 1}}, {{"mañana", "Caja", 2}}); }, "cobro 1"},
        {"a count its arrays cannot hold",
         [] {
             fijaPlazos({{"01/02/2026", 1}});
             // The arrays were sized for one maturity, so a count of 3 points past their end. The
             // save must refuse it before reading positions 2 and 3.
             Basico::Num_Venc = 3;
         },
         "incompletos"},
        {"an insert that fails half-way",
         [] {
             db::Base b = prueba::abre(QStringLiteral("2026.mdb"));
             // RAISE(ABORT) undoes only the failing insert and leaves an open transaction open, so
             // bringing back the old rows is up to the save. The trigger stays in the database and
             // would also break later saves with collections, which is why this case comes last.
             ASSERT_TRUE(b.ejecuta(QStringLiteral(
                 "CREATE TRIGGER falla BEFORE INSERT ON Cobros BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")));
             fijaPlazos({{"03/03/2026", 30}}, {{"03/03/2026", "Caja", 30}});
         },
         "disco lleno"},
    };
    for (const Caso& c : casos) {
        c.prepara();
        QString error;
        EXPECT_FALSE(graba(7, QStringLiteral("Fact"), QStringLiteral("A"), &error)) << c.que;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << c.que << ": " << error.toStdString();
        // Besides comparing, this read resets the state, so the false count of one case does not
        // reach the next.
        EXPECT_EQ(leidoVencimientos(7, QStringLiteral("Fact"), QStringLiteral("A")), guardado) << c.que;
    }
}

TEST_F(Vencimientos, SinBaseDelAnoOSinColumnaSerie_NoSeGuardaNada) {
    fijaPlazos({{"01/02/2025", 10}});
    // The schedule loaded above serves both saves of this test: this one for a year without a
    // file, and the later one for 2024, whose tables lack the column.
    db::Resultado r = Basico::Graba_Vencimientos(1, 2025, QStringLiteral("Fact"), QString());
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.texto.contains(QStringLiteral("2025.mdb"))) << r.texto.toStdString();
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("2025.mdb"))));  // never created here

    // A year database of an older installation, before the series column.
    prueba::creaBase(QStringLiteral("2024.mdb"),
                     {esquema::tabla(QStringLiteral("Vencimientos"),
                                     QStringLiteral("ID LONG, Corrector INT, Fecha VARCHAR(8), Importe SINGLE, "
                                                    "Nombre_Form VARCHAR(30)")),
                      esquema::tabla(QStringLiteral("Cobros"),
                                     QStringLiteral("ID LONG, Corrector INT, Fecha VARCHAR(8), Banco VARCHAR(50), "
                                                    "Importe SINGLE, Nombre_Form VARCHAR(30)"))});
    {
        db::Base b = prueba::abre(QStringLiteral("2024.mdb"));
        ASSERT_TRUE(b.ejecuta(QStringLiteral(
            "INSERT INTO Vencimientos (ID, Corrector, Fecha, Importe, Nombre_Form) VALUES (1, 1, '20240101', 5, 'Fact')")));
    }
    r = Basico::Graba_Vencimientos(1, 2024, QStringLiteral("Fact"), QString());
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.texto.contains(QStringLiteral("Serie"))) << r.texto.toStdString();
    db::Base b = prueba::abre(QStringLiteral("2024.mdb"));
    // The old row must survive: a save that deleted first and only then noticed the missing column
    // would leave 0 here.
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("Vencimientos")), 1);
}

// Uses the form of Graba_Vencimientos that takes an open database. It must join the caller's
// transaction and not commit by itself, or the rows would outlive a document save that fails
// afterwards.
TEST_F(Vencimientos, DentroDeLaTransaccionDelGuardado_SeDeshaceConElla) {
    fijaPlazos({{"01/02/2026", 10}});
    db::Base b = prueba::abre(QStringLiteral("2026.mdb"));
    {
        db::Transaccion t(b);
        ASSERT_TRUE(Basico::Graba_Vencimientos(b, 7, QStringLiteral("Fact"), QStringLiteral("A")));
        // The document save fails later on: the scope ends without commit.
    }
    // Counted on the same connection, after the scope of the transaction has ended: 0 means that
    // the rows went with it.
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("Vencimientos")), 0);
    {
        db::Transaccion t(b);
        ASSERT_TRUE(Basico::Graba_Vencimientos(b, 7, QStringLiteral("Fact"), QStringLiteral("A")));
        ASSERT_TRUE(t.commit());
    }
    EXPECT_EQ(prueba::cuenta(b, QStringLiteral("Vencimientos")), 1);
}

TEST_F(Vencimientos, Lectura_NulosYTablaQueFalta) {
    {
        db::Base b = prueba::abre(QStringLiteral("2026.mdb"));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Cobros (ID, Corrector, Fecha, Banco, Importe, Nombre_Form, "
                                             "Serie) VALUES (2, 1, NULL, NULL, NULL, 'Fact', '')")));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Vencimientos (ID, Corrector, Fecha, Importe, Nombre_Form, "
                                             "Serie) VALUES (2, 1, '20260301', 4, 'Fact', '')")));
    }
    // A NULL date and bank are read as blank text and a NULL amount as 0, which gives "C", three
    // spaces and "0.00". The row is kept, not skipped.
    EXPECT_EQ(leidoVencimientos(2, QStringLiteral("Fact"), QString()), (QStringList{"V 01/03/2026 4.00", "C   0.00"}));

    // Without Vencimientos the collections are still read; the answer says
    // that something could not be.
    {
        db::Base b = prueba::abre(QStringLiteral("2026.mdb"));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("DROP TABLE Vencimientos")));
    }
    // Something is put in memory on purpose: if the failed read left the old schedule standing, "V
    // 01/01/2026 1.00" would show up in the comparison.
    fijaPlazos({{"01/01/2026", 1}});
    const db::Resultado r = Basico::Lee_Vencimientos(2, 2026, QStringLiteral("Fact"), QString());
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.detalle.isEmpty());
    EXPECT_EQ(enMemoria(), QStringList{"C   0.00"});

    // A year without a database: an empty schedule.
    fijaPlazos({{"01/01/2026", 1}});
    // The read reports failure and still empties the schedule, so a caller that ignores the result
    // does not go on with the previous document's dates.
    EXPECT_FALSE(Basico::Lee_Vencimientos(2, 2023, QStringLiteral("Fact"), QString()));
    EXPECT_EQ(enMemoria(), QStringList());
}

}  // namespace
