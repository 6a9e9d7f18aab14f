// The manual movements: the window's checks, the counter, the year file of
// the date, moving, deleting, and a failed save that changes nothing.

#include "tests/money/caja_prueba.h"

#include "documents/numeracion/contadores.h"
#include "money/caja/movimientos.h"

namespace {

using movimientos::Campo;
using movimientos::Tecleado;

// Each helper takes its database as a local variable, so no handle of the test is still held when
// guarda or elimina runs.
class Movimientos : public prueba::Caja {
protected:
    // An ID of -1 goes with a stored year of 0 in the calls to guarda, and together they mean a
    // movement not stored yet. Entrada 1 is an exit and 0 an entry, so the default is an exit of
    // 20.
    static movimientos::Movimiento nuevo(const QString& fecha = "20260510", qint64 numero = 42, double cantidad = 20,
                                         int entrada = 1) {
        return {-1, numero, fecha, QStringLiteral("Salida"), cantidad, entrada, QStringLiteral("Caja")};
    }
    static void fijaMovs(int valor) {
        // Called for its effect only, so that the 'Movs' row is there for the UPDATE. An UPDATE
        // that matches no row still succeeds in SQL, so the assertion below would not notice a
        // missing row.
        db::Base v = ventas();
        (void)contadores::ultimoNumero(v, "Movs", QString());
        ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = ? WHERE Nombre_Form = 'Movs'"), {valor}));
    }
    static int movs() {
        db::Base v = ventas();
        return v.consultaValor(QStringLiteral("SELECT Contador FROM Contadores WHERE Nombre_Form = 'Movs'")).toInt();
    }
    static int filas(int ano) {
        db::Base b = deAno(ano);
        return b.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Movimientos")).toInt();
    }
};

// Each row spoils one box and leaves the others acceptable, which ties one fault to one message
// and one focus. The long texts are one character over their limits, 51 against 50 and 256 against
// 255.
TEST(ComprobacionMovimiento, MensajesEnOrden) {
    const Tecleado bien{"7", "05/03/2026", "Caja", "Cambio", "12,50", 1};
    struct Caso {
        // Filled by position: number, date, bank, concept, amount, then the entry or exit choice.
        // Five of the six are texts, so a reordered struct would still compile and test the wrong
        // box.
        Tecleado t;
        const char* mensaje;
        // The choice between entry and exit has no box to return to, hence Campo::Ninguno. Among
        // the amounts, "abc" gets the message for zero, while "12x", which begins with a number,
        // gets the one for an invalid amount.
        Campo foco;
    } casos[] = {
        {{"7", "", "Caja", "C", "1", 0}, "La fecha no es válida.", Campo::Fecha},
        {{"7", "31/02/2026", "Caja", "C", "1", 0}, "La fecha no es válida.", Campo::Fecha},
        {{"", "05/03/2026", "Caja", "C", "1", 0}, "El número de movimiento no es válido.", Campo::Numero},
        {{"7a", "05/03/2026", "Caja", "C", "1", 0}, "El número de movimiento no es válido.", Campo::Numero},
        {{"7", "05/03/2026", "   ", "C", "1", 0}, "Es precios rellenar el banco.", Campo::Banco},
        {{"7", "05/03/2026", QString(51, u'b'), "C", "1", 0}, "El banco admite como mucho 50 caracteres.", Campo::Banco},
        {{"7", "05/03/2026", "Caja", "", "1", 0}, "Se ha de introducir el concepto", Campo::Concepto},
        {{"7", "05/03/2026", "Caja", QString(256, u'c'), "1", 0}, "El concepto admite como mucho 255 caracteres.",
         Campo::Concepto},
        {{"7", "05/03/2026", "Caja", "C", "0", 0}, "El importe ha de ser distinto de cero.", Campo::Importe},
        {{"7", "05/03/2026", "Caja", "C", "abc", 0}, "El importe ha de ser distinto de cero.", Campo::Importe},
        {{"7", "05/03/2026", "Caja", "C", "12x", 0}, "El importe introducido no es válido.", Campo::Importe},
        {{"7", "05/03/2026", "Caja", "C", "1", -1}, "Se ha de seleccionar si es una Entrada o una Salida", Campo::Ninguno},
    };
    for (const Caso& c : casos) {
        const movimientos::Comprobacion r = movimientos::comprueba(c.t);
        EXPECT_FALSE(r.movimiento);
        EXPECT_EQ(r.mensaje, QString::fromUtf8(c.mensaje)) << c.mensaje;
        EXPECT_EQ(r.foco, c.foco) << c.mensaje;
    }
    const movimientos::Comprobacion r = movimientos::comprueba(bien);
    // Fatal, because the lines below dereference the movement.
    ASSERT_TRUE(r.movimiento);
    EXPECT_EQ(r.movimiento->Cantidad, 12.5);  // the decimal comma is a decimal point
    // The typed day/month/year becomes yyyymmdd, a form whose text order is also its date order.
    EXPECT_EQ(r.movimiento->Fecha, "20260305");
    EXPECT_EQ(r.movimiento->Entrada, 1);
    // A negative amount of an entry is stored as typed.
    const auto negativo = movimientos::comprueba({"8", "05/03/2026", "Caja", "C", "-5", 0});
    ASSERT_TRUE(negativo.movimiento);
    EXPECT_EQ(negativo.movimiento->Cantidad, -5);
    EXPECT_EQ(negativo.movimiento->Entrada, 0);
}

// The steps build on each other: the IDs and counter values expected further down depend on every
// save before them.
TEST_F(Movimientos, ContadorClavesYAnoDeLaFecha) {
    fijaMovs(41);
    EXPECT_EQ(movimientos::ultimoNumero() + 1, 42);
    const movimientos::Guardado g = movimientos::guarda(nuevo("20260510", 42), 0);
    ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
    // IDs are counted within each year file, so the first movement of 2025 below also gets ID 1.
    EXPECT_EQ(g.ID, 1);
    EXPECT_EQ(g.ano, 2026);
    EXPECT_TRUE(g.contadorSubido);  // the window offers 43 without reading the counter again
    EXPECT_EQ(movs(), 42);

    // A movement dated in 2025 goes into 2025.mdb, and leaves the counter.
    const movimientos::Guardado g25 = movimientos::guarda(nuevo("20251231", 43), 0);
    ASSERT_TRUE(g25.resultado);
    EXPECT_EQ(g25.ano, 2025);
    EXPECT_EQ(g25.ID, 1);
    // 43 is above the counter's 42, so it is the year of the date, not the number, that keeps the
    // counter still.
    EXPECT_FALSE(g25.contadorSubido);
    EXPECT_EQ(movs(), 42);
    EXPECT_EQ(filas(2025), 1);

    // A number not above the counter leaves it.
    const movimientos::Guardado g2 = movimientos::guarda(nuevo("20260510", 5), 0);
    EXPECT_EQ(g2.ID, 2);
    EXPECT_FALSE(g2.contadorSubido);
    EXPECT_EQ(movs(), 42);

    // Found by number within its year; its date changed to 2025 moves it.
    auto m = movimientos::buscaPorNumero(2026, 42);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ID, 1);
    m->Fecha = "20250601";
    // The second argument names the file where the row lies now, and the date names the file it
    // must go to. As they differ, the row leaves 2026 and enters 2025 under a fresh ID, 2, because
    // movement 43 already holds ID 1 there.
    const movimientos::Guardado mov = movimientos::guarda(*m, 2026);
    ASSERT_TRUE(mov.resultado);
    EXPECT_EQ(mov.ano, 2025);
    EXPECT_EQ(mov.ID, 2);
    EXPECT_FALSE(movimientos::carga(2026, 1));
    // The number travels with the movement; the ID does not.
    EXPECT_EQ(movimientos::carga(2025, 2)->Numero, 42);

    // Deleting the highest number keeps the counter.
    ASSERT_TRUE(movimientos::elimina(2025, 2));
    EXPECT_FALSE(movimientos::carga(2025, 2));
    EXPECT_EQ(movs(), 42);
}

TEST_F(Movimientos, ElNumeroQueOtroPuestoGuardoEntretantoPasaAlSiguiente) {
    fijaMovs(41);
    // Both windows offer 42; the other station saves first.
    ASSERT_TRUE(movimientos::guarda(nuevo("20260510", 42), 0).resultado);
    // The amount 7 tells this movement from the first one, which has the default 20. Since 42 is
    // taken by then, guarda stores it as 43 and reports that number back, so a caller must use
    // g.Numero and not the number it sent.
    const movimientos::Guardado g = movimientos::guarda(nuevo("20260510", 42, 7), 0);
    ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
    EXPECT_EQ(g.Numero, 43);
    EXPECT_TRUE(g.contadorSubido);
    EXPECT_EQ(movs(), 43);
    EXPECT_EQ(movimientos::carga(2026, g.ID)->Numero, 43);
    EXPECT_EQ(movimientos::carga(2026, g.ID)->Cantidad, 7);
    // A free number below the highest, typed by hand, is kept.
    const movimientos::Guardado bajo = movimientos::guarda(nuevo("20260510", 3), 0);
    EXPECT_EQ(bajo.Numero, 3);
    // 3 was free and lies below the counter, so it is neither renumbered nor counted.
    EXPECT_EQ(movs(), 43);
}

TEST_F(Movimientos, SinFicheroDelAnoOFilaBorradaSeRehusa) {
    const movimientos::Guardado g = movimientos::guarda(nuevo("20200101"), 0);
    EXPECT_FALSE(g.resultado);
    EXPECT_EQ(g.resultado.texto, "No existe la base de datos del año 2020: el movimiento no se ha guardado.");
    // Opening a missing SQLite file normally creates it, so the refusal must leave no empty 2020
    // file behind.
    EXPECT_FALSE(QFile::exists(prueba::ruta("2020.mdb")));

    movimientos::Movimiento ida = nuevo();
    ida.ID = 9;  // stored once, deleted since by another station
    // ID 9 with year 2026 asks for an edit of a row that is not there. An UPDATE of no rows is no
    // error in SQL, so the save has to notice it, and it must not insert the movement again
    // either.
    const movimientos::Guardado x = movimientos::guarda(ida, 2026);
    EXPECT_FALSE(x.resultado);
    EXPECT_EQ(filas(2026), 0);
}

TEST_F(Movimientos, UnGuardadoQueFallaNoCambiaNada) {
    fijaMovs(41);
    ASSERT_TRUE(movimientos::guarda(nuevo("20260509", 42), 0).resultado);
    // Added after the first save, so only the blocked save and delete below could disturb it. Its
    // date, 10 May, is later than that of the movement they try to store.
    ejecuta(2026, "INSERT INTO Saldo (Fecha, Saldo, Banco) VALUES ('20260510', 5, 'Caja')", {});
    {
        // Lives until the end of this block, and both calls are expected to fail while it does.
        // The files are read only after it is gone.
        Bloqueo otroPuesto;
        const movimientos::Guardado g = movimientos::guarda(nuevo("20260508", 43), 0);
        EXPECT_FALSE(g.resultado);
        EXPECT_FALSE(g.contadorSubido);
        // Movement 1 does exist, so this refusal comes from the lock and not from a missing row.
        EXPECT_FALSE(movimientos::elimina(2026, 1));
    }
    EXPECT_EQ(filas(2026), 1);
    EXPECT_EQ(movs(), 42);
    EXPECT_EQ(saldosGuardados(2026), QStringList{"20260510|5|Caja"});
}

}  // namespace
