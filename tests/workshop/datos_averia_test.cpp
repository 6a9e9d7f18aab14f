// The repair data of a document: the warranty tick, the serial lookup (and
// the client it passes on), the new-client rule and the RMA proposal.

#include "tests/workshop/averia_prueba.h"

#include "documents/numeracion/contadores.h"
#include "workshop/reparaciones/datos_averia.h"

namespace {

// A fixed today, passed to the functions as an argument, keeps the warranty results the same
// whatever day the tests run.
const QDate kHoyDatosAveria(2026, 12, 17);

class DatosAveria : public prueba::FicheroAveria {};

// The warranty must end strictly after today: 18/12/2026 counts and 17/12/2026, today itself, does
// not. 31/02/2027 would lie in the future but is no real date, so it gives false like empty text
// or a word. Day and month may have a single digit.
TEST(GarantiaAveria, UnaFechaPosteriorAHoyMarcaLaGarantia) {
    struct Caso {
        const char* fecha;
        bool garantia;
    };
    for (const Caso& c : {Caso{"18/12/2026", true}, Caso{"17/12/2026", false}, Caso{"01/01/2020", false},
                          Caso{"", false}, Caso{"31/02/2027", false}, Caso{"mañana", false}, Caso{"1/1/2027", true}})
        EXPECT_EQ(datosAveria::enGarantia(QString::fromUtf8(c.fecha), kHoyDatosAveria), c.garantia) << c.fecha;
    // The stored form, year first and without separators, follows the same strict rule.
    EXPECT_TRUE(datosAveria::enGarantiaGuardada(QStringLiteral("20261218"), kHoyDatosAveria));
    EXPECT_FALSE(datosAveria::enGarantiaGuardada(QStringLiteral("20261217"), kHoyDatosAveria));
}

// The serial lookup and the filling are separate steps: buscaSerie returns an appliance only for a
// single match, and aplicaSerie copies it into the edit data or, given none, clears the client.
// The same edit object runs through all the steps, so each one starts from what the last left.
TEST_F(DatosAveria, SoloUnaFilaDelNumeroDeSerieRellenaElAparatoYSuCliente) {
    aparato(QStringLiteral("Ana"), QStringLiteral("S-1"), QStringLiteral("20270101"));
    aparato(QStringLiteral("Luis"), QStringLiteral("DOBLE"), QString());
    // This serial differs from the previous one only in case, and the lookup ignores case, so the
    // two rows count as duplicates.
    aparato(QStringLiteral("Eva"), QStringLiteral("doble"), QString());
    aparato(QStringLiteral("Eva"), QStringLiteral("SIN"), QString());

    datosAveria::Edicion e;
    // An expired date is set first, to show that the appliance's own replaces it: 20270101 becomes
    // 01/01/2027, which is after today, so the tick turns to 1.
    e.reparacion.FGarantia = QStringLiteral("01/01/2000");
    datosAveria::aplicaSerie(e, datosAveria::buscaSerie(QStringLiteral("s-1")).aparato, kHoyDatosAveria);
    EXPECT_EQ(e.Cliente_Prov, QStringLiteral("Ana"));
    EXPECT_EQ(e.reparacion.marca, QStringLiteral("Bosch"));
    EXPECT_EQ(e.reparacion.FGarantia, QStringLiteral("01/01/2027"));
    EXPECT_EQ(e.reparacion.EsGarantia, 1);

    // Replaced by a serial of two appliances: nothing filled, and the first
    // appliance's client is no longer passed on.
    const datosAveria::Busqueda dos = datosAveria::buscaSerie(QStringLiteral("DOBLE"));
    // Two matches are not an error: the result is ok and just the appliance is empty, so a caller
    // has to test both.
    EXPECT_TRUE(dos.resultado.ok);
    EXPECT_FALSE(dos.aparato);
    datosAveria::aplicaSerie(e, dos.aparato, kHoyDatosAveria);
    EXPECT_EQ(e.Cliente_Prov, QString());
    EXPECT_EQ(e.reparacion.marca, QStringLiteral("Bosch")) << "the boxes keep what they show";
    datosAveria::aplicaSerie(e, datosAveria::buscaSerie(QStringLiteral("NADA")).aparato, kHoyDatosAveria);
    EXPECT_EQ(e.Cliente_Prov, QString());

    // A Null warranty leaves the date and the tick.
    datosAveria::aplicaSerie(e, datosAveria::buscaSerie(QStringLiteral("SIN")).aparato, kHoyDatosAveria);
    EXPECT_EQ(e.Cliente_Prov, QStringLiteral("Eva"));
    // The date and the tick still come from the first appliance, while the client is already the
    // new one.
    EXPECT_EQ(e.reparacion.FGarantia, QStringLiteral("01/01/2027"));
    EXPECT_EQ(e.reparacion.EsGarantia, 1);
}

TEST_F(DatosAveria, SoloUnNombreDesconocidoEsUnClienteNuevo) {
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Calle")},
            {QStringLiteral("1"), QStringLiteral("Ana O'Neil"), QStringLiteral("Mayor 1")});
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {QStringLiteral("2"), QStringLiteral("Luis")});
    struct Caso {
        // A label for the failure message, since the name alone does not tell what a case is
        // about.
        const char* caso;
        const char* nombre;
        datosAveria::Alta alta;
    };
    using datosAveria::Alta;
    // The street box no longer matters: a known name with another, an
    // empty or any street against a Null one is the same client.
    for (const Caso& c : {Caso{"no row", "Pepe", Alta::Nueva}, Caso{"same street", "Ana O'Neil", Alta::Ninguna},
                          Caso{"other or empty street", "ana o'neil", Alta::Ninguna},
                          Caso{"Null street", "Luis", Alta::Ninguna}, Caso{"empty name", "", Alta::Ninguna}}) {
        // The name is compared without regard to case, and its apostrophe must not upset the
        // query. An empty name asks for no new client, although no record matches it.
        const datosAveria::Comprobacion r = datosAveria::compruebaCliente(QString::fromUtf8(c.nombre));
        EXPECT_TRUE(r.resultado.ok) << c.caso;
        EXPECT_EQ(r.alta, c.alta) << c.caso;
    }
}

// The block depends on the name in the box. An empty name gives an empty block, even with a filled
// document. A name equal to the document's copy gives the document's block, and other text is
// looked up in the client records.
TEST_F(DatosAveria, ElBloqueDelClienteConElQueSeAbre) {
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Calle"), QStringLiteral("Tfno1")},
            {QStringLiteral("1"), QStringLiteral("Ana"), QStringLiteral("Ficha 2"), QStringLiteral("600")});
    documentos::Tercero doc;
    doc.Nombre = QStringLiteral("Ana");
    doc.Calle = QStringLiteral("Documento 1");
    const QString copia = QStringLiteral("Ana");
    EXPECT_EQ(datosAveria::bloqueInicial(QString(), doc, copia), documentos::Tercero{});
    EXPECT_EQ(datosAveria::bloqueInicial(QStringLiteral("Ana"), doc, copia), doc) << "the document's own copy";
    // The box names the client, but the document holds no copy of it yet.
    EXPECT_EQ(datosAveria::bloqueInicial(QStringLiteral("Ana"), doc, QString()).Calle, QStringLiteral("Ficha 2"));
    // The comparison with the copy is exact, so "ana" does not match "Ana" and the record is used.
    // The record is found regardless of case, but the name stays as typed.
    const documentos::Tercero ficha = datosAveria::bloqueInicial(QStringLiteral("ana"), doc, copia);
    EXPECT_EQ(ficha.Nombre, QStringLiteral("ana"));
    EXPECT_EQ(ficha.Calle, QStringLiteral("Ficha 2")) << "another text: the client's record";
    EXPECT_EQ(ficha.Tfno, QStringLiteral("600"));
    // With no record to draw on, the block carries the typed name and an empty street, and nothing
    // of the document's street leaks in.
    const documentos::Tercero nadie = datosAveria::bloqueInicial(QStringLiteral("Nadie"), doc, copia);
    EXPECT_EQ(nadie.Nombre, QStringLiteral("Nadie"));
    EXPECT_EQ(nadie.Calle, QString());
}

TEST_F(DatosAveria, GenerarRMADosVecesDaElMismoNumero) {
    // With no RMA number used yet the proposal is 1; after that it is the last number plus one, so
    // 41 gives 42.
    EXPECT_EQ(datosAveria::propuestaRMA(), QStringLiteral("1"));
    ASSERT_TRUE(contadores::fijaUltimo(41, QStringLiteral("RMA"), QString()).ok);
    EXPECT_EQ(datosAveria::propuestaRMA(), QStringLiteral("42"));
    EXPECT_EQ(datosAveria::propuestaRMA(), QStringLiteral("42")) << "the counter is not raised";
}

}  // namespace
