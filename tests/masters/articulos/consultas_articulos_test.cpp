// The one-article lookups, with their answers for a missing article, an
// empty column and a database that cannot be read.

#include "tests/masters/articulos_prueba.h"

#include "core/basico/estado.h"
#include "masters/articulos/consultas_articulos.h"

#include <QFile>

namespace {

using namespace articulos;

// Asks the article lookups about three stored rows and one code that no row has, so that a full
// value, a null, a blank and a missing article each get their own expected answer. SetUp lets the
// base fixture prepare itself first and then inserts the rows. The first test reads them under two
// working currencies; the second removes the database file and asks again.
class Consultas : public prueba::Articulos {
protected:
    void SetUp() override {
        prueba::Articulos::SetUp();
        fila(5, QStringLiteral("L'01"), QStringLiteral("Lavadora"),
             QStringLiteral("Referencia, Proveedor, PUCMon1, PUCMon2, Especifica"),
             {QStringLiteral("REF-9"), QStringLiteral("Fagor"), 10.5, 9.5, 1});
        // Present but awkward: no internal number, no concept, a reference of three spaces and an
        // Especifica of 2.
        fila(QVariant(), QStringLiteral("SIN"), QVariant(), QStringLiteral("Referencia, Proveedor, Especifica"),
             {QStringLiteral("   "), QString(), 2});
        fila(7, QStringLiteral("NUL"), QStringLiteral("Nulo"));
    }
};

TEST_F(Consultas, CadaRespuesta) {
    Basico::Moneda_Trabajo = QStringLiteral("1");
    EXPECT_EQ(Devuelve_Concepto(QStringLiteral("l'01")), QStringLiteral("Lavadora"));
    EXPECT_EQ(Devuelve_Concepto(QStringLiteral("SIN")), QString());
    EXPECT_EQ(Devuelve_Concepto(QStringLiteral("NADA")), QString());
    EXPECT_EQ(Devuelve_Codigo(QStringLiteral("LAVADORA")), QStringLiteral("L'01"));
    EXPECT_EQ(Devuelve_Codigo(QStringLiteral("Nada")), QString());
    EXPECT_EQ(Devuelve_Referencia(QStringLiteral("L'01")), QStringLiteral("REF-9"));
    EXPECT_EQ(Devuelve_Referencia(QStringLiteral("NUL")), QString());
    EXPECT_EQ(Devuelve_Codigo_Segun_Referencia(QStringLiteral("REF-9")), QStringLiteral("L'01"));
    EXPECT_EQ(Devuelve_Codigo_Segun_Referencia(QStringLiteral("   ")), QStringLiteral("SIN"));
    // Devuelve_Codigo_Segun_Referencia matches the three spaces as they are and finds SIN, while
    // this lookup gives nothing for a blank reference.
    EXPECT_EQ(Devuelve_Segun_Referencia(QStringLiteral("   ")), QString());
    EXPECT_EQ(Devuelve_Segun_Referencia(QStringLiteral("REF-9")), QStringLiteral("L'01"));
    EXPECT_EQ(Devuelve_Codigo_Interno(QStringLiteral("L'01")), 5);
    EXPECT_EQ(Devuelve_Codigo_Interno(QStringLiteral("SIN")), 0);
    // A missing article gives -1 and a null number gives 0, so a caller can tell the two apart.
    EXPECT_EQ(Devuelve_Codigo_Interno(QStringLiteral("NADA")), -1);
    EXPECT_DOUBLE_EQ(Devuelve_Precio_Compra(QStringLiteral("L'01")), 10.5);
    EXPECT_DOUBLE_EQ(Devuelve_Coste(QStringLiteral("L'01")), 9.5);
    Basico::Moneda_Trabajo = QStringLiteral("2");
    // The working currency picks the column: 10.5 from PUCMon1 under "1", 9.5 from PUCMon2 under
    // "2".
    EXPECT_DOUBLE_EQ(Devuelve_Precio_Compra(QStringLiteral("L'01")), 9.5);
    EXPECT_DOUBLE_EQ(Devuelve_Precio_Compra(QStringLiteral("NADA")), 0);
    EXPECT_DOUBLE_EQ(Devuelve_Coste(QStringLiteral("NUL")), 0);
    EXPECT_EQ(Devuelve_Proveedor(QStringLiteral("L'01")), QStringLiteral("Fagor"));
    EXPECT_EQ(Devuelve_Proveedor(QStringLiteral("SIN")), QString());  // stored empty
    EXPECT_EQ(Devuelve_Proveedor(QStringLiteral("NUL")), QStringLiteral("Varios"));
    EXPECT_EQ(Devuelve_Proveedor(QStringLiteral("NADA")), QStringLiteral("Varios"));
    EXPECT_EQ(NecesitaEspecificar(QStringLiteral("L'01")), true);
    EXPECT_EQ(NecesitaEspecificar(QStringLiteral("SIN")), false);  // 2
    EXPECT_EQ(NecesitaEspecificar(QStringLiteral("NUL")), false);
    EXPECT_EQ(NecesitaEspecificar(QStringLiteral("NADA")), false);
}

TEST_F(Consultas, SinBaseDeDatos) {
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("Ventas.mdb"))));
    EXPECT_EQ(Devuelve_Concepto(QStringLiteral("L'01")), QString());
    EXPECT_EQ(Devuelve_Codigo_Interno(QStringLiteral("L'01")), 0);
    EXPECT_DOUBLE_EQ(Devuelve_Precio_Compra(QStringLiteral("L'01")), 0);
    EXPECT_EQ(Devuelve_Proveedor(QStringLiteral("L'01")), QStringLiteral("Varios"));
    // A missing article is a plain false; a database that cannot be read leaves the answer without
    // a value.
    EXPECT_FALSE(NecesitaEspecificar(QStringLiteral("L'01")).has_value());
}

}  // namespace
