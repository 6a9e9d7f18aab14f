// The receipt record: the accept's checks in their order, what the boxes
// store, the counter, the year file of the issue date, moving, refusals
// that keep every file as it was, the sources' links and the delete.

#include "tests/money/recibos_prueba.h"

#include "core/datos/rutas.h"

#include <QFile>

namespace {

class RegistroRecibos : public prueba::Recibos {
protected:
    // Names the row a receipt on screen was loaded from. std::nullopt in its place means a new
    // receipt.
    static std::optional<recibos::Almacenado> en(int ano, qint64 numero) { return recibos::Almacenado{ano, numero}; }
    static QVariant columna(const QString& col, qint64 numero, int ano = 2026) {
        // A column name cannot be bound as a parameter, so it is put into the text in quotes; the
        // number is bound.
        return valor(QStringLiteral("SELECT \"%1\" FROM Recibos WHERE Numero = ?").arg(col), {numero}, ano);
    }
};

TEST(ComprobacionRecibo, MensajesEnSuOrden) {
    // By position: number, place, amount, issue date, due date, concept, account, payer.
    const recibos::Tecleado bien{"12", "Alcalá", "12,50", "10/05/2026", "", "Factura Nº: 7", "ES12", "Ana"};
    struct Caso {
        recibos::Tecleado t;
        const char* mensaje;
        // Every check up to the number's returns Campo::Numero, even when the concept or a date is
        // at fault. From the amount on, each check returns its own box.
        recibos::Campo foco;
    } casos[] = {
        // Each row breaks the first check and every later one: only the first is told.
        {{"x", "", "", "", "31/02/2026", "", "", ""}, "El Concepto es obligatorio.", recibos::Campo::Numero},
        {{"x", "", "", "", "31/02/2026", "C", "", ""}, "La Fecha de vencimiento no es válida.", recibos::Campo::Numero},
        {{"x", "", "", " ", "01/06/2026", "C", "", ""}, "La fecha de expedición es obligatoria.", recibos::Campo::Numero},
        {{"x", "", "", "32/05/2026", "", "C", "", ""}, "La Fecha de expedición no es válida.", recibos::Campo::Numero},
        {{"", "", "", "10/05/2026", "", "C", "", ""}, "El número es obligatorio.", recibos::Campo::Numero},
        {{"7a", "", "", "10/05/2026", "", "C", "", ""}, "El número no es válido.", recibos::Campo::Numero},
        {{"5000000000", "", "", "10/05/2026", "", "C", "", ""}, "El número no es válido.", recibos::Campo::Numero},
        {{"7", "", "12 euros", "10/05/2026", "", "C", "", ""}, "El valor de «Importe» no es un número válido.",
         recibos::Campo::Importe},
        {{"7", "", "1e400", "10/05/2026", "", "C", "", ""}, "El valor de «Importe» no es un número válido.",
         recibos::Campo::Importe},
        {{"7", QString(51, u'l'), "1", "10/05/2026", "", "C", "", ""},
         "La Localidad de Expedición admite como mucho 50 caracteres.", recibos::Campo::Localidad},
        {{"7", "", "1", "10/05/2026", "", QString(256, u'c'), "", ""}, "El Concepto admite como mucho 255 caracteres.",
         recibos::Campo::Concepto},
        {{"7", "", "1", "10/05/2026", "", "C", QString(51, u'9'), ""},
         "El Número de Cuenta admite como mucho 50 caracteres.", recibos::Campo::Cuenta},
    };
    for (const Caso& c : casos) {
        // Two numeric rows look well formed and still fail: 5000000000 is all digits but exceeds
        // 32 bits, and 1e400 is beyond the largest double, about 1.8e308.
        const recibos::Comprobacion r = recibos::comprueba(c.t);
        EXPECT_FALSE(r.recibo) << c.mensaje;
        EXPECT_EQ(r.mensaje, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(r.foco, c.foco) << c.mensaje;
    }
    const recibos::Comprobacion r = recibos::comprueba(bien);
    ASSERT_TRUE(r.recibo) << r.mensaje.toStdString();
    EXPECT_EQ(r.recibo->Importe, 12.5) << "the decimal comma is a decimal point";
    EXPECT_EQ(r.recibo->Numero, 12);
    EXPECT_EQ(r.recibo->Expedicion, QDate(2026, 5, 10));
    EXPECT_FALSE(r.recibo->Vencimiento) << "an empty due date is Null";
}

// Goes from typed text to a receipt and back to text. A lone point or comma is the decimal sign,
// but in "1.234,5" the point groups thousands, which gives 1234.50. An empty amount is accepted as
// zero.
TEST(ComprobacionRecibo, ImporteComoSeMuestra) {
    struct Caso {
        const char* tecleado;
        const char* mostrado;
    } casos[] = {{"12.5", "12.50"}, {"12,50", "12.50"}, {"", "0.00"}, {"-3", "-3.00"}, {"1.234,5", "1234.50"}};
    for (const Caso& c : casos) {
        const auto r = recibos::comprueba({"1", "", QString::fromUtf8(c.tecleado), "10/05/2026", "", "C", "", ""});
        ASSERT_TRUE(r.recibo) << c.tecleado;
        EXPECT_EQ(recibos::comoTecleado(*r.recibo).importe, QString::fromUtf8(c.mostrado)) << c.tecleado;
    }
}

TEST_F(RegistroRecibos, ElContadorSoloSube) {
    fijaContador(10);
    EXPECT_EQ(recibos::Asigna_Numero(), 11);
    // 12 is saved although 11 was offered, and the counter follows the number really stored. The
    // later 7 is below it and changes nothing, so the next offer is 13.
    ASSERT_TRUE(recibos::guarda(nuevo(12), std::nullopt).resultado);
    EXPECT_EQ(contador(), 12);
    ASSERT_TRUE(recibos::guarda(nuevo(7), std::nullopt).resultado);
    EXPECT_EQ(contador(), 12);
    EXPECT_EQ(recibos::Asigna_Numero(), 13);
}

TEST_F(RegistroRecibos, LoGuardadoVuelveIgualYLoVaciadoEsNulo) {
    recibos::Recibo r = nuevo(3);
    r.Localidad = QStringLiteral("Alcalá de Henares, Madrid");
    r.Vencimiento = QDate(2026, 6, 30);
    r.Cuenta = QStringLiteral("ES12 3456");
    const recibos::Guardado g = recibos::guarda(r, std::nullopt);
    ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
    EXPECT_EQ(g.ano, 2026);
    // Compares the whole receipt, so a field lost on the way in or out fails here.
    EXPECT_EQ(recibos::carga(2026, 3), r);
    // Emptied boxes are stored as Null over what they held.
    const auto vacio = recibos::comprueba({"3", "", "12.5", "10/05/2026", "", "Factura Nº: 7", "", ""});
    ASSERT_TRUE(vacio.recibo);
    // Passing the stored year and number makes this an edit of receipt 3; with std::nullopt it
    // would be refused as a duplicate.
    ASSERT_TRUE(recibos::guarda(*vacio.recibo, en(2026, 3)).resultado);
    for (const char* c : {"Localidad", "Vencimiento", "Cuenta", "Pagador"})
        EXPECT_FALSE(columna(QString::fromLatin1(c), 3).isValid()) << c;
    EXPECT_EQ(cuantos(2026), 1) << "edited in place, no second row";
    // A Null place comes back as an empty box.
    EXPECT_EQ(recibos::comoTecleado(*recibos::carga(2026, 3)).localidad, "");
}

TEST_F(RegistroRecibos, NuncaSustituyeAOtroRecibo) {
    // With the counter at 10 the next number offered is 11, which this receipt already holds.
    recibo(11, "2026-03-01", 40, "Otro pagador");
    fijaContador(10);  // lowered, or reset at the new year
    struct Caso {
        std::optional<recibos::Almacenado> almacenado;
        recibos::Recibo r;
    } casos[] = {
        {std::nullopt, nuevo(11)},                    // a new receipt with that number
        {en(2025, 11), nuevo(11)},                    // moved from 2025 onto it
    };
    // Gives the second case a real row to move. The table above holds only values, so adding the
    // row after it and before the loop is early enough.
    recibo(11, "2025-02-01", 5, "De 2025");
    for (const Caso& c : casos) {
        const recibos::Guardado g = recibos::guarda(c.r, c.almacenado);
        EXPECT_FALSE(g.resultado);
        EXPECT_EQ(g.resultado.texto,
                  "Ya existe el recibo 11 en el año 2026: no se ha guardado, para no sustituirlo.");
    }
    EXPECT_EQ(columna("Pagador", 11).toString(), "Otro pagador");
    EXPECT_EQ(columna("Pagador", 11, 2025).toString(), "De 2025");
    // A refused save must not raise the counter to 11 either.
    EXPECT_EQ(contador(), 10);
    // The receipt on screen still edits its own row.
    recibos::Recibo propio = nuevo(11);
    propio.Pagador = QStringLiteral("Cambiado");
    // Same year and number as the stored row, so the match it finds is itself and no clash.
    ASSERT_TRUE(recibos::guarda(propio, en(2026, 11)).resultado);
    EXPECT_EQ(columna("Pagador", 11).toString(), "Cambiado");
    EXPECT_EQ(cuantos(2026), 1);
}

TEST_F(RegistroRecibos, OtroAnoLoMueveEnteroYSinBaseSeRechaza) {
    ASSERT_TRUE(recibos::guarda(nuevo(5), std::nullopt).resultado);
    // The date picks 2025 while the stored place is still 2026, so the save has to insert in one
    // file and delete from the other.
    const recibos::Guardado g = recibos::guarda(nuevo(5, QDate(2025, 12, 30)), en(2026, 5));
    ASSERT_TRUE(g.resultado) << g.resultado.completo().toStdString();
    EXPECT_EQ(g.ano, 2025);
    EXPECT_EQ(cuantos(2026), 0) << "no copy stays in the former year";
    EXPECT_EQ(cuantos(2025), 1);
    // Set below 9, so that a counter raised by the refused save would show.
    fijaContador(3);
    const recibos::Guardado sin = recibos::guarda(nuevo(9, QDate(2024, 1, 2)), std::nullopt);
    EXPECT_EQ(sin.resultado.texto, "No existe la base de datos del año 2024: el recibo no se ha guardado.");
    EXPECT_EQ(contador(), 3);
    EXPECT_FALSE(QFile::exists(prueba::ruta("2024.mdb"))) << "the receipts never create a year file";
}

TEST_F(RegistroRecibos, UnFalloAMitadNoCambiaNada) {
    ASSERT_TRUE(recibos::guarda(nuevo(5), std::nullopt).resultado);
    // Makes sure the counter row exists, because the trigger below fires on UPDATE and not on
    // INSERT. Being 5, it must be raised for receipt 8.
    fijaContador(5);
    {
        db::Base v = ventas();
        // RAISE(ABORT) makes the statement fail with this text, which imitates a write error at
        // one chosen point.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("CREATE TRIGGER falla BEFORE UPDATE ON Contadores BEGIN "
                                             "SELECT RAISE(ABORT, 'disco lleno'); END")));
    }
    // A move to another year and number whose counter write fails.
    const recibos::Guardado g = recibos::guarda(nuevo(8, QDate(2025, 4, 1)), en(2026, 5));
    EXPECT_FALSE(g.resultado);
    EXPECT_FALSE(g.resultado.texto.isEmpty());
    EXPECT_EQ(cuantos(2026, "Numero = 5"), 1);
    EXPECT_EQ(cuantos(2025), 0);
    EXPECT_EQ(contador(), 5);
    {
        db::Base v = ventas();
        // Without this the second attempt would fail at the counter again and never test the
        // delete.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DROP TRIGGER falla")));
    }
    // The old row's delete failing after the new row went in.
    ejecuta("CREATE TRIGGER falla BEFORE DELETE ON Recibos BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    // The same move, now stopped at the 2026 file. Both the row added to 2025 and the raised
    // counter have to be undone, so the counter reads 5 and not 8.
    const recibos::Guardado h = recibos::guarda(nuevo(8, QDate(2025, 4, 1)), en(2026, 5));
    EXPECT_FALSE(h.resultado);
    EXPECT_EQ(cuantos(2026, "Numero = 5"), 1);
    EXPECT_EQ(cuantos(2025), 0) << "the new row went with the rest";
    EXPECT_EQ(contador(), 5);
}

TEST_F(RegistroRecibos, ElOrigenTomaElNumeroGuardado) {
    // Two invoices share the number 7 in one file, and only the series tells them apart.
    factura(7, "Ana López", 121, QVariant(), "2025-11-03", "A");
    factura(7, "Ana López", 50, QVariant(), "2025-11-03", "");
    // Type, number, series and the year of the invoice's own file. That year is 2025 although the
    // receipt is stored in 2026, so the link is written in a different file from the receipt.
    const QList<recibos::Origen> origen = {{documentos::Tipo::Fact, 7, "A", 2025}};
    fijaContador(20);
    ASSERT_TRUE(recibos::guarda(nuevo(21), std::nullopt, origen).resultado);
    // The link is "Rec" followed by the number saved.
    EXPECT_EQ(valor("SELECT Envio FROM GralFact WHERE Serie = 'A'", {}, 2025).toString(), "Rec21");
    EXPECT_FALSE(valor("SELECT Envio FROM GralFact WHERE Serie = ''", {}, 2025).isValid()) << "another series";
    // A refused save writes no link.
    ejecuta("UPDATE GralFact SET Envio = NULL", {}, 2025);
    // Receipt 21 exists by now, so saving it again as new is refused. The links were emptied just
    // before, or the earlier "Rec21" would hide whether this attempt wrote one.
    EXPECT_FALSE(recibos::guarda(nuevo(21), std::nullopt, origen).resultado);
    EXPECT_FALSE(valor("SELECT Envio FROM GralFact WHERE Serie = 'A'", {}, 2025).isValid());
}

TEST_F(RegistroRecibos, EliminarDiceSiNoHabiaNada) {
    recibo(4, "2026-02-01");
    fijaContador(4);
    // The result works as a truth value here and carries its message in texto below.
    EXPECT_TRUE(recibos::elimina(2026, 4));
    EXPECT_EQ(cuantos(2026), 0);
    EXPECT_EQ(contador(), 4) << "the counter is not touched";
    // A DELETE that matches no row succeeds in SQL, so elimina has to tell that case apart, and a
    // missing year file has its own message.
    EXPECT_EQ(recibos::elimina(2026, 4).texto, "El recibo 4 ya no existe en el año 2026: no se ha eliminado nada.");
    EXPECT_EQ(recibos::elimina(2024, 4).texto, "No existe la base de datos del año 2024: no se ha eliminado el recibo.");
}

}  // namespace
