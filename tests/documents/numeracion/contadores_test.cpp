// The two numbering services over Contadores: what each call answers and
// which rows it leaves.

#include "documents/numeracion/frmContadores.h"
#include "tests/documents/numeracion_prueba.h"

#include <QFile>
#include <cmath>

namespace {

using prueba::Numeracion;

// A fixture of its own name only so that the cases group under it; the set-up and the table
// helpers come from Numeracion.
class Contadores : public Numeracion {};

// A row before the case runs.
struct Fila {
    const char* clave;
    // A QVariant, so that a row can hold Null or an empty text, which the table keeps apart: the
    // first shows as "Fact|<Null>|8", the second as "Fact||3".
    QVariant serie;
    // Also a QVariant: cases store Null here, and one stores 5000000000, which needs a qlonglong
    // because it does not fit an int.
    QVariant contador;
};

// One call: a read (with its expected answer) or a write of `valor`.
struct Paso {
    enum Que { Lee, Escribe } que;
    const char* clave;
    const char* serie;
    // A double because writes also try fractions (7.6) and numbers beyond 32 bits (3e10). For a
    // read it is cast to int before comparing, so an expected answer must be whole and fit an int.
    double valor;  // Lee: the expected answer; Escribe: the value written
};

struct Caso {
    const char* nombre;
    QList<Fila> antes;
    QList<Paso> pasos;
    QStringList despues;  // "key|series|counter" in table order
};

// An invalid QVariant, which stands for Null in either column of a Fila.
const QVariant kNulo;

// Each case fills the table, runs its steps in order and compares everything the table then holds.
// The rounding case has both directions: 7.6 is stored as 8, but 2.5 as 2, so a half does not
// simply go up.
TEST_F(Contadores, CasosDeLecturaYEscritura) {
    const QList<Caso> casos = {
        {"tabla vacía: Fact de A da 0 y crea su fila", {}, {{Paso::Lee, "Fact", "A", 0}}, {"Fact|A|0"}},
        {"dos series cuentan aparte",
         {{"Fact", "", 3}},
         {{Paso::Escribe, "Fact", "B", 7}, {Paso::Lee, "Fact", "B", 7}, {Paso::Lee, "Fact", "", 3}},
         {"Fact||3", "Fact|B|7"}},
        {"Recibos se lee sin mirar la serie", {{"Recibos", "X", 5}}, {{Paso::Lee, "Recibos", "A", 5}}, {"Recibos|X|5"}},
        {"Recibos que falta se crea sin serie", {}, {{Paso::Lee, "Recibos", "A", 0}}, {"Recibos|<Null>|0"}},
        {"Vales se escribe en su única fila", {{"Vales", kNulo, 2}}, {{Paso::Escribe, "Vales", "B", 9}},
         {"Vales|<Null>|9"}},
        {"Movs se escribe por clave sola", {{"Movs", "", 0}}, {{Paso::Escribe, "Movs", "B", 4}}, {"Movs||4"}},
        {"una serie con comilla", {},
         {{Paso::Lee, "Fact", "O'Neil", 0}, {Paso::Escribe, "Fact", "O'Neil", 3}, {Paso::Lee, "Fact", "O'Neil", 3}},
         {"Fact|O'Neil|3"}},
        {"una fila que falta actualizada a 7 guarda 7", {}, {{Paso::Escribe, "Fact", "A", 7}}, {"Fact|A|7"}},
        {"RMA es una fila con la serie vacía", {},
         {{Paso::Escribe, "RMA", "", 12}, {Paso::Lee, "RMA", "", 12}}, {"RMA||12"}},
        {"clave y serie sin mirar mayúsculas", {{"fact", "a", 4}},
         {{Paso::Lee, "Fact", "A", 4}, {Paso::Escribe, "FACT", "A", 6}}, {"fact|a|6"}},
        {"manda la primera fila", {{"Fact", "A", 1}, {"Fact", "A", 2}},
         {{Paso::Lee, "Fact", "A", 1}, {Paso::Escribe, "Fact", "A", 5}}, {"Fact|A|5", "Fact|A|2"}},
        {"un contador Null da 0 sin añadir filas", {{"Fact", "A", kNulo}}, {{Paso::Lee, "Fact", "A", 0}},
         {"Fact|A|<Null>"}},
        {"un valor se guarda entero, como en un campo Long", {},
         {{Paso::Escribe, "Fact", "A", 7.6}, {Paso::Escribe, "Alb", "A", 2.5}}, {"Fact|A|8", "Alb|A|2"}},
        {"un valor que no cabe en 32 bits no se guarda", {{"Fact", "A", 4}},
         {{Paso::Escribe, "Fact", "A", 3e10}, {Paso::Escribe, "Alb", "A", -3e10}}, {"Fact|A|4"}},
        {"un contador guardado de más de 32 bits se lee 0", {{"Fact", "A", qlonglong(5000000000)}},
         {{Paso::Lee, "Fact", "A", 0}}, {"Fact|A|5000000000"}},
        {"la serie vacía es también la Null", {{"Fact", kNulo, 8}},
         {{Paso::Lee, "Fact", "", 8}, {Paso::Escribe, "Fact", "", 9}, {Paso::Lee, "Fact", "", 9}}, {"Fact|<Null>|9"}},
        {"una serie Null no es otra serie", {{"Fact", kNulo, 8}}, {{Paso::Lee, "Fact", "A", 0}},
         {"Fact|<Null>|8", "Fact|A|0"}},
        {"Movs como lo deja el esquema: se lee y se sube en su única fila", {{"Movs", kNulo, 0}},
         {{Paso::Lee, "Movs", "", 0}, {Paso::Escribe, "Movs", "", 1}, {Paso::Lee, "Movs", "", 1}}, {"Movs|<Null>|1"}},
        {"Movs que falta se crea sin serie", {}, {{Paso::Lee, "Movs", "", 0}}, {"Movs|<Null>|0"}},
        {"los códigos y el RMA, una fila por clave", {{"Arts", "", 30}, {"RMA", kNulo, 4}},
         {{Paso::Lee, "Arts", "B", 30}, {Paso::Lee, "RMA", "", 4}}, {"Arts||30", "RMA|<Null>|4"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one database within this test, so rows left by the case before would
        // show up in the comparison at the end.
        vaciaContadores();
        // Insertion order matters: with two "Fact|A" rows the first one, holding 1, must answer
        // the read and take the write of 5, while the second keeps 2.
        for (const Fila& f : c.antes)
            anadeContador(QString::fromUtf8(f.clave), f.serie, f.contador);
        // Later steps see what earlier ones wrote: after writing 7 to series B, the read of B
        // expects 7 and the blank series still answers 3.
        for (const Paso& p : c.pasos) {
            const QString clave = QString::fromUtf8(p.clave), serie = QString::fromUtf8(p.serie);
            // A write must return true exactly when the value is inside the Long range: 7.6 gives
            // true, 3e10 and -3e10 give false. The refused write to "Alb" must not create its row
            // either, which the table comparison shows.
            if (p.que == Paso::Lee)
                EXPECT_EQ(frmContadores::Devuelve_Ultimo(clave, serie), int(p.valor)) << p.clave << " " << p.serie;
            else  // a value beyond a Long is refused, and says so
                EXPECT_EQ(bool(frmContadores::Actualiza_Contador(p.valor, clave, serie)), std::abs(p.valor) < 2147483647.0);
        }
        // The whole list is compared, so an extra row, a missing one or a changed order fails the
        // case, not just a wrong counter.
        EXPECT_EQ(contadores(), c.despues);
    }
}

TEST_F(Contadores, LaSiguienteFacturaEsElUltimoMasUno) {
    // The document window proposes the last number + 1 and the save raises
    // the counter only when the saved number is higher.
    vaciaContadores();
    const QString serie = QStringLiteral("A");
    EXPECT_EQ(frmContadores::Devuelve_Ultimo(QStringLiteral("Fact"), serie) + 1, 1);
    // From 0, saving 1 raises the counter to 1 and saving 2 raises it to 2. The last 1 is not
    // above 2, so nothing is written, and the proposal afterwards is 2 + 1 = 3.
    for (double guardado : {1.0, 2.0, 1.0}) {
        if (guardado > frmContadores::Devuelve_Ultimo(QStringLiteral("Fact"), serie)) {
            EXPECT_TRUE(frmContadores::Actualiza_Contador(guardado, QStringLiteral("Fact"), serie));
        }
    }
    EXPECT_EQ(frmContadores::Devuelve_Ultimo(QStringLiteral("Fact"), serie) + 1, 3);
}

TEST_F(Contadores, SinVentasLeeCeroYNoEscribeNada) {
    // An ASSERT, since with the file still there the checks below would test something else.
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("Ventas.mdb"))));
    EXPECT_EQ(frmContadores::Devuelve_Ultimo(QStringLiteral("Fact"), QString()), 0);
    EXPECT_FALSE(frmContadores::Actualiza_Contador(5, QStringLiteral("Fact"), QString()));
    // Checked after both calls: neither the read nor the write may leave a new file in place of
    // the removed one.
    EXPECT_EQ(prueba::ficheros(), QStringList());
}

TEST_F(Contadores, SinTablaLeeCeroSinFallar) {
    {
        // The block destroys this connection before the services are called.
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DROP TABLE Contadores")));
    }
    EXPECT_EQ(frmContadores::Devuelve_Ultimo(QStringLiteral("Fact"), QString()), 0);
    EXPECT_FALSE(frmContadores::Actualiza_Contador(5, QStringLiteral("Fact"), QString()));
    db::Base v = ventas();
    // A read creates a missing row, as the first case of the table above shows, but it must not
    // create a missing table.
    EXPECT_FALSE(v.existeTabla(QStringLiteral("Contadores")));
}

}  // namespace
