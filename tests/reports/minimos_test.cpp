// The below-minimum list and its start-up offer: which articles, in which
// order, what Minimos.ini says, and the five cases of an opening.

#include "tests/reports/existencias_prueba.h"

#include "core/datos/actualiza.h"
#include "core/datos/esquema_catalogo.h"
#include "core/datos/rutas.h"
#include "reports/existencias/minimos.h"

#include <sqlite3.h>

namespace {

class Minimos : public prueba::Existencias {};

TEST_F(Minimos, ListaPorProveedor) {
    articuloCompleto("B2", "Correa", "Zeta", 1.0, 5.0, 10.0);
    articuloCompleto("B1", "Junta", "Zeta", 2.5, 5.0, 10.0);
    articuloCompleto("A1", "Motor", "", -1.0, 0.0, 0.0);
    articuloCompleto("C1", "Igual", "Alfa", 5.0, 5.0, 10.0);         // at its minimum: no
    articuloCompleto("C2", "Sin stock", "Alfa", QVariant(), 5.0, 10.0);  // empty stock: no
    articuloCompleto("C3", "Sin mínimo", "Alfa", 1.0, QVariant(), 10.0);
    articuloCompleto("C4", "Tuerca", "O'Brien", 0.0, 3.0, 10.0);
    const minimos::Lista l = minimos::lista();
    ASSERT_TRUE(l.resultado);
    QStringList t;
    for (const minimos::Fila& f : l.filas)
        t << QStringList{f.codigo, f.concepto, f.proveedor, f.existencias, f.minimas}.join(u'|');
    EXPECT_EQ(t, (QStringList{"A1|Motor||-1|0", "C4|Tuerca|O'Brien|0|3", "B1|Junta|Zeta|2,5|5",
                              "B2|Correa|Zeta|1|5"}));
}

// The list reads the rows below their minimum alone, through a partial
// index that the login upgrade makes and any SQLite keeps: rows another
// tool writes or lifts above their minimum are listed as they are now.
TEST_F(Minimos, LaListaLeeSoloLosBajoMinimosPorUnIndiceQueCualquierSqliteMantiene) {
    (void)esquema::Actualiza();
    articuloCompleto("B1", "Junta", "Zeta", 2.5, 5.0, 10.0);
    articuloCompleto("B2", "Correa", "Zeta", 1.0, 5.0, 10.0);
    articuloCompleto("C1", "Igual", "Alfa", 5.0, 5.0, 10.0);
    // Suppliers and codes in order whatever their case, as the table compares them.
    articuloCompleto("a3", "Arandela", "beta", 0.0, 1.0, 10.0);
    articuloCompleto("A2", "Tornillo", "beta", 0.0, 1.0, 10.0);
    {
        db::Base v = ventas();
        // The list's own columns are all in the index, in the list's order:
        // no row of the table is read and nothing is sorted.
        const QString pasos =
            prueba::plan(v, QStringLiteral("SELECT CBarras, Concepto, Proveedor, Existencias, E_Minimas FROM Arts WHERE ") +
                                esquema::kBajoMinimos + QStringLiteral(" ORDER BY Proveedor, CBarras"));
        EXPECT_TRUE(pasos.contains(QStringLiteral("USING COVERING INDEX ix_Arts_bajo_minimos"))) << qPrintable(pasos);
        EXPECT_FALSE(pasos.contains(QStringLiteral("TEMP B-TREE"))) << qPrintable(pasos);
    }
    // Another tool's writes, on a bare connection.
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(Basico::rutaExistente(QStringLiteral("Ventas.mdb"))).constData(), &otra,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(otra, "UPDATE Arts SET Existencias = 1 WHERE CBarras = 'C1'; "
                                 "UPDATE Arts SET Existencias = 50 WHERE CBarras = 'B1'; "
                                 "UPDATE Arts SET Concepto = 'Correa dentada' WHERE CBarras = 'B2'; "
                                 "INSERT INTO Arts (CInt, CBarras, Concepto, Proveedor, Existencias, E_Minimas) "
                                 "VALUES (9, 'D1', 'Nueva', 'Alfa', 0, 2)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(otra, "PRAGMA integrity_check", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(otra);
    const minimos::Lista l = minimos::lista();
    ASSERT_TRUE(l.resultado);
    QStringList codigos;
    for (const minimos::Fila& f : l.filas)
        codigos << f.codigo + u'|' + f.concepto;
    EXPECT_EQ(codigos, (QStringList{"C1|Igual", "D1|Nueva", "A2|Tornillo", "a3|Arandela", "B2|Correa dentada"}));
}

TEST_F(Minimos, OfertaAlInicio) {
    EXPECT_TRUE(minimos::ofreceAlInicio());  // no file
    const struct {
        const char* contenido;
        bool ofrece;
    } casos[] = {{"1", true}, {" 1 \r\n0", true}, {"0", false}, {"2", false}, {"uno", false}, {"", false}};
    for (const auto& c : casos) {
        entorno::escribe(minimos::kFichero, c.contenido);
        EXPECT_EQ(minimos::ofreceAlInicio(), c.ofrece) << c.contenido;
    }
    ASSERT_TRUE(minimos::guardaOferta(true));
    EXPECT_EQ(entorno::lee(minimos::kFichero).trimmed(), QByteArray("1"));
    ASSERT_TRUE(minimos::guardaOferta(false));
    EXPECT_FALSE(minimos::ofreceAlInicio());
}

TEST_F(Minimos, CincoCasosDeApertura) {
    const struct {
        bool forzada, ofrecida, vacia;
        bool muestra, marcada, preguntaLista;
    } casos[] = {
        {false, true, false, true, true, true},   // start-up, offered, articles below
        {false, true, true, false, true, true},   // start-up, offered, none below
        {false, false, false, false, false, false},  // start-up, not offered: list not built
        {true, true, true, true, true, false},    // menu, offered
        {true, false, false, true, false, false},  // menu, not offered
    };
    for (const auto& c : casos) {
        bool preguntada = false;
        const minimos::Apertura a = minimos::apertura(c.forzada, c.ofrecida, [&] {
            preguntada = true;
            return c.vacia;
        });
        EXPECT_EQ(a.muestra, c.muestra) << c.forzada << c.ofrecida << c.vacia;
        EXPECT_EQ(a.marcada, c.marcada) << c.forzada << c.ofrecida << c.vacia;
        EXPECT_EQ(preguntada, c.preguntaLista) << c.forzada << c.ofrecida << c.vacia;
    }
}

}  // namespace
