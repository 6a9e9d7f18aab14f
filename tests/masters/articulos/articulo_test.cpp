// The article record: load, save with its level prices, delete, and the
// code, number and checks the card asks for.

#include "tests/masters/articulos_prueba.h"

#include "core/basico/estado.h"
#include "masters/articulos/articulo.h"
#include "masters/articulos/articulo_codigos.h"

#include <QFile>

namespace {

using namespace articulos;

// The trailing underscore keeps the fixture apart from the Articulo type that the using directive
// brings in.
class Articulo_ : public prueba::Articulos {};

// An article not yet stored: cint keeps its initial -1, which makes guarda add a row instead of
// changing one.
Articulo articulo(const QString& codigo, const QString& concepto) {
    Articulo a;
    a.codigo = codigo;
    a.concepto = concepto;
    a.controlAlmacen = true;
    return a;
}

TEST_F(Articulo_, NuevoConNivelesSeLeeYSeBorraConEllos) {
    // Number 7 is the highest in the table, so the article saved below has to get 8. This row also
    // shows at the end that the delete took only its own.
    fila(7, QStringLiteral("00007"), QStringLiteral("Viejo"));
    Articulo a = articulo(QStringLiteral("00016"), QStringLiteral("Lavadora"));
    a.pvp1 = a.pvp2 = 100;
    a.ticket1 = a.ticket2 = 121;
    a.iva = 21;
    a.marca = QStringLiteral("Zanussi");
    a.ubicacion = QStringLiteral("Pasillo 1");
    a.existencias = 3;
    // Level prices are keyed by level and hold the net price and the taxed one: 90 with 21% is
    // 108.9.
    a.niveles.insert(3, {90, 108.9});
    a.niveles.insert(2, {0, 0});   // no row for a level without prices
    a.niveles.insert(5, {70, 80});  // above the level count: not written
    // The second argument is the number of price levels in use; entries above it are dropped
    // without failing the save.
    ASSERT_TRUE(guarda(a, 3));
    // guarda writes the number it assigned back into the article, so the same object can be saved
    // again as a change.
    EXPECT_EQ(a.cint, 8);
    EXPECT_EQ(nivelesDe(8), QStringList{QStringLiteral("3:90/108.9")});
    // NivelPrec marks an article that has rows in NivelesP.
    EXPECT_EQ(valor(QStringLiteral("SELECT NivelPrec FROM Arts WHERE CInt = 8")).toInt(), 1);
    // A brand or location not seen before is also added to its own list by the save.
    EXPECT_EQ(valor(QStringLiteral("SELECT nombre FROM Marca")).toString(), QStringLiteral("Zanussi"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Nombre FROM Ubicacion")).toString(), QStringLiteral("Pasillo 1"));

    Articulo leido;
    ASSERT_TRUE(carga(8, 3, leido));
    EXPECT_EQ(leido.codigo, QStringLiteral("00016"));
    EXPECT_EQ(leido.ticket1, 121);
    EXPECT_EQ(leido.iva, 21);
    EXPECT_EQ(leido.existencias, 3);
    // A family that was never set comes back as no value, which is not the same as 0.
    EXPECT_FALSE(leido.familia.has_value());
    EXPECT_EQ(leido.especifica, 0);
    EXPECT_TRUE(leido.controlAlmacen);
    EXPECT_EQ(leido.niveles.value(3), (PrecioNivel{90, 108.9}));
    EXPECT_EQ(leido.niveles.size(), 1);

    // Edited: the level moves, the brand box emptied keeps the brand.
    leido.niveles.clear();
    // The level rows are replaced as a set: level 3 is not in the map any more, so its row goes.
    // One price other than zero is enough for a row, as 95/0 shows.
    leido.niveles.insert(2, {95, 0});
    // No value means "leave the column alone", not "clear it".
    leido.marca.reset();
    leido.concepto = QStringLiteral("Lavadora 8 kg");
    ASSERT_TRUE(guarda(leido, 3));
    EXPECT_EQ(leido.cint, 8);
    EXPECT_EQ(nivelesDe(8), QStringList{QStringLiteral("2:95/0")});
    EXPECT_EQ(valor(QStringLiteral("SELECT Marca || '|' || Concepto FROM Arts WHERE CInt = 8")).toString(),
              QStringLiteral("Zanussi|Lavadora 8 kg"));

    ASSERT_TRUE(elimina(8));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Arts WHERE CInt = 8")).toInt(), 0);
    EXPECT_EQ(nivelesDe(8), QStringList());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Arts")).toInt(), 1);
    // Deleting a number no row has is no failure.
    EXPECT_TRUE(elimina(8));
}

TEST_F(Articulo_, UnNivelSoloNoTocaNivelesP) {
    Articulo a = articulo(QStringLiteral("A"), QStringLiteral("Uno"));
    {
        db::Base n = niveles();
        // The row is stored under number 1, the one the first article of an empty table gets, so a
        // save that touched NivelesP would change or remove it.
        ASSERT_TRUE(n.ejecuta(QStringLiteral("INSERT INTO NivelesP VALUES (1, 2, 5, 6)")));
    }
    a.niveles.insert(2, {9, 9});
    // With a single level the map is ignored altogether: 9/9 is not written and the stored 5/6 is
    // not deleted.
    ASSERT_TRUE(guarda(a, 1));
    EXPECT_EQ(a.cint, 1);
    EXPECT_EQ(nivelesDe(1), QStringList{QStringLiteral("2:5/6")});
    EXPECT_EQ(valor(QStringLiteral("SELECT NivelPrec FROM Arts")).toInt(), 0);
}

TEST_F(Articulo_, SinNivelesPLosPreciosDeNivelNoSePierdenEnSilencio) {
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("NivelesP.mdb"))));
    Articulo a = articulo(QStringLiteral("A"), QStringLiteral("Uno"));
    a.niveles.insert(2, {9, 10.89});
    // The save refuses the whole article instead of storing it without its level prices.
    const db::Resultado r = guarda(a, 3);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.texto, kSinNivelesP);
    // Keeping -1 matters for the next try: with a number set, guarda would take the article for an
    // existing one and look for a row to change.
    EXPECT_EQ(a.cint, -1) << "nothing stored";
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Arts")).toInt(), 0);
    // Without level prices the article is saved as before.
    a.niveles.clear();
    EXPECT_TRUE(guarda(a, 3));
}

TEST_F(Articulo_, LaModificacionNoEscribeLasExistenciasQueNoCambiaron) {
    fila(4, QStringLiteral("X"), QStringLiteral("Equis"), QStringLiteral("Existencias"), {10});
    Articulo a;
    {
        db::Base v = ventas();
        // The article now holds the stock of 10 it was loaded with, which is out of date after the
        // update below.
        ASSERT_TRUE(carga(v, 4, a));
    }
    // A document moves the stock while the card is open.
    {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Arts SET Existencias = 7 WHERE CInt = 4")));
    }
    // Writing back the 10 read earlier would undo the document's movement to 7, so a box that
    // didn't change has to reach guarda without a value.
    a.existencias.reset();  // the card did not change the box
    a.concepto = QStringLiteral("Equis bis");
    ASSERT_TRUE(guarda(a, 1));
    EXPECT_EQ(valor(QStringLiteral("SELECT Existencias FROM Arts WHERE CInt = 4")).toDouble(), 7);
}

TEST_F(Articulo_, ModificarUnoQueYaNoExisteNoAnadeNada) {
    Articulo a = articulo(QStringLiteral("B"), QStringLiteral("Be"));
    // A number other than -1 makes this a change to row 12, which isn't there. guarda has to
    // report that, since adding the row would bring back a deleted article.
    a.cint = 12;
    const db::Resultado r = guarda(a, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.texto, kYaNoExiste);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Arts")).toInt(), 0);
    Articulo b;
    db::Base v = ventas();
    const db::Resultado c = carga(v, 12, b);
    EXPECT_FALSE(c.ok);
    // Loading a missing row fails with a text of its own, different from the one for saving.
    EXPECT_EQ(c.texto, kNoEncontrado);
}

TEST_F(Articulo_, PreciosDeCompraRedondeadosALosDecimalesDeArticulo) {
    struct Caso {
        int decimales;
        double guardado;
    };
    for (const Caso& c : {Caso{2, 12.35}, Caso{3, 12.346}}) {
        // Set before the save, which rounds by it: 12.3456 becomes 12.35 with two decimals and
        // 12.346 with three.
        decimales(c.decimales);
        Articulo a = articulo(QStringLiteral("P%1").arg(c.decimales), QStringLiteral("Precio %1").arg(c.decimales));
        a.puc1 = a.puc2 = 12.3456;
        a.pvp1 = a.pvp2 = 12.3456;  // the sale price is stored as it is
        ASSERT_TRUE(guarda(a, 1));
        db::Base v = ventas();
        const db::Fila f = v.consulta(QStringLiteral("SELECT * FROM Arts WHERE CInt = ?"), {a.cint}).first();
        EXPECT_DOUBLE_EQ(f.real(QStringLiteral("PUCMon1")), c.guardado) << c.decimales;
        EXPECT_DOUBLE_EQ(f.real(QStringLiteral("PUCMon2")), c.guardado) << c.decimales;
        EXPECT_DOUBLE_EQ(f.real(QStringLiteral("PVPMon1")), 12.3456);
        EXPECT_DOUBLE_EQ(f.real(QStringLiteral("PUCMon1Iva")), 0);  // an empty box stores 0
    }
}

// The save rounds its purchase, till and level prices the same way: the
// box's value as a Single, written with the Single's own digits. Halves a
// Single holds just below the half, and amounts whose Single is a few
// thousandths off, round as they read.
TEST_F(Articulo_, PreciosDeCompraTicketYNivelRedondeadosIgual) {
    struct Caso {
        double caja;
        int decimales;
        const char* guardado;
    };
    // 2.675 has no exact binary form and lies just under the half, so plain rounding would give
    // 2.67. 200000.1 as a Single is 200000.09375, which would round to 200000.09. Going through
    // the Single's own digits gives 2.68 and 200000.1; the price is that 123456.785 keeps only
    // seven digits, 123456.8. Halves go away from zero, so -2.675 gives -2.68 and 2.5 gives 3.
    const Caso casos[] = {
        {2.675, 2, "2.68"},         {-2.675, 2, "-2.68"},      {1.005, 2, "1.01"},    {1.0005, 3, "1.001"},
        {200000.1, 2, "200000.1"},  {300000.1, 2, "300000.1"}, {123456.785, 2, "123456.8"},
        {12.3456, 2, "12.35"},      {0.125, 2, "0.13"},        {2.5, 0, "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.caja << " " << c.decimales);
        decimales(c.decimales);
        // The index in the array gives each case its own code and concept. It works only because c
        // is a reference into casos; a copy would have an unrelated address.
        Articulo a = articulo(QStringLiteral("R%1").arg(&c - casos), QStringLiteral("Redondeo %1").arg(&c - casos));
        a.puc1 = a.puc2 = a.pucIva1 = a.pucIva2 = a.ticket1 = a.ticket2 = c.caja;
        a.niveles.insert(2, {c.caja, c.caja});
        ASSERT_TRUE(guarda(a, 2));
        // The expected value is read from its decimal text, so the exact comparison below also
        // catches a Single widened to double with its stray digits.
        const double g = QString::fromLatin1(c.guardado).toDouble();
        for (const char* columna : {"PUCMon1", "PUCMon2", "PUCMon1Iva", "PUCMon2Iva", "PVPTickets1", "PVPTickets2"})
            EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM Arts WHERE CInt = ?").arg(QLatin1String(columna)), {a.cint})
                          .toDouble(),
                      g)
                << columna;
        EXPECT_EQ(nivelesDe(a.cint), QStringList{QStringLiteral("2:%1/%1").arg(g)});
    }
}

TEST_F(Articulo_, ElNumeroSeTomaAlGuardar) {
    // Another station saved number 5 after this card proposed it.
    Articulo a = articulo(QStringLiteral("C"), QStringLiteral("Ce"));
    // Stored after the article was built, so a number fixed at that moment would have missed it.
    // guarda looks up the highest when it saves: 5 + 1.
    fila(5, QStringLiteral("Z"), QStringLiteral("Zeta"));
    ASSERT_TRUE(guarda(a, 1));
    EXPECT_EQ(a.cint, 6);
    // Rows without a number do not count.
    fila(QVariant(), QStringLiteral("N"), QStringLiteral("Ene"));
    Articulo b = articulo(QStringLiteral("D"), QStringLiteral("De"));
    ASSERT_TRUE(guarda(b, 1));
    EXPECT_EQ(b.cint, 7);
}

TEST_F(Articulo_, CodigoPropuesto) {
    db::Base v = ventas();
    // The format's length sets the width codes are padded to, and also which stored codes are
    // counted.
    const QString cinco = QStringLiteral("00000");
    EXPECT_EQ(mayorCodigo(v, cinco), 0);
    EXPECT_EQ(codigoConFormato(*mayorCodigo(v, cinco) + 1, cinco), QStringLiteral("00001"));
    // The leading digits count, so "15B" is 15 and becomes the highest, while "A12" starts with a
    // letter and adds nothing. "123456" is longer than the five-place format and is left out;
    // otherwise the proposal would be 123457.
    for (const char* c : {"00007", "A12", "15B", "123456"})
        fila(QVariant(), QString::fromLatin1(c));
    fila(QVariant(), QVariant());
    EXPECT_EQ(codigoConFormato(*mayorCodigo(v, cinco) + 1, cinco), QStringLiteral("00016"));
    // Without a format no code is proposed: the highest is 0 and the formatted code is empty.
    EXPECT_EQ(mayorCodigo(v, QString()), 0);
    EXPECT_EQ(codigoConFormato(16, QString()), QString());
    // The format only pads; a longer number is not cut to fit.
    EXPECT_EQ(codigoConFormato(123456, cinco), QStringLiteral("123456"));
    fila(QVariant(), QStringLiteral("2.5"));
    fila(QVariant(), QStringLiteral("16.5"));
    EXPECT_EQ(mayorCodigo(v, cinco), 16);  // halves to even
    // A code too large for a 64-bit number is passed over, not wrapped.
    fila(QVariant(), QStringLiteral("99999999999999999999"));
    EXPECT_EQ(mayorCodigo(v, QString(20, u'0')), 123456);
}

TEST_F(Articulo_, NumeroInternoPropuesto) {
    db::Base v = ventas();
    EXPECT_EQ(siguienteCInt(v, true), 1);
    fila(10, QStringLiteral("A"));
    fila(QVariant(), QStringLiteral("B"));
    fila(QVariant(), QStringLiteral("C"));
    // With false the call only proposes: 10 + 1, and the rows without a number stay Null.
    EXPECT_EQ(siguienteCInt(v, false), 11);
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT CInt FROM Arts ORDER BY rowid")),
              (QStringList{"10", "<Null>", "<Null>"}));
    // With true it first numbers the rows that have none, in rowid order, B as 11 and C as 12, and
    // then proposes 13. It writes to the table even if the proposal is never used.
    EXPECT_EQ(siguienteCInt(v, true), 13);
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT CInt FROM Arts ORDER BY rowid")),
              (QStringList{"10", "11", "12"}));
}

// The checks run in a fixed order and the first that fails gives the message: code empty, code
// taken, concept empty, a bad price, concept taken. So "Tornillo" with price "12a" reports the
// price, not the repeated concept.
TEST_F(Articulo_, ValidaEnSuOrden) {
    fila(1, QStringLiteral("ABC"), QStringLiteral("Tornillo"));
    fila(2, QStringLiteral("DEF"), QStringLiteral("Tuerca"));
    db::Base v = ventas();
    struct Caso {
        const char* nombre;
        const char* codigo;
        const char* concepto;
        QStringList precios;
        // The number of the article being edited, whose own row doesn't count as a repeat; -1 for
        // a new one.
        qint64 propio;
        // Lets a concept be repeated; the case that sets it passes with a stored concept.
        bool repite;
        QString mensaje;
    };
    // Blank prices are valid, so these cases are decided by the code and the concept alone.
    const QStringList vacios{QString(), QString(), QString(), QString()};
    // A comma is the decimal sign and a dot may group thousands, so "1.234,56" passes. A second
    // comma, an exponent or twenty digits is refused, at whichever place of the list it stands.
    // Code and concept are compared without regard to case: "def" clashes with DEF.
    const Caso casos[] = {
        {"todo vacío", "", "", {"x"}, -1, false, kCodigoObligatorio},
        {"código de otro, otra letra", "abc", "", vacios, -1, false, kCodigoRepetido},
        {"concepto vacío", "NUEVO", "", {"x"}, -1, false, kConceptoObligatorio},
        {"concepto repetido", "NUEVO", "tornillo", vacios, -1, false, kConceptoRepetido},
        {"concepto repetido y precio malo", "NUEVO", "Tornillo", {"12a"}, -1, false, kPrecioNoValido},
        {"repetir permitido, precio vacío", "NUEVO", "Tornillo", vacios, -1, true, QString()},
        {"precio de compra malo", "NUEVO", "Otro", {"", "1,2,3"}, -1, false, kPrecioNoValido},
        {"precios con coma", "NUEVO", "Otro", {"10,5", "1.234,56"}, -1, false, QString()},
        {"edición: su propio código y concepto", "ABC", "Tornillo", vacios, 1, false, QString()},
        {"edición: código vaciado", "", "Tornillo", vacios, 1, false, kCodigoObligatorio},
        {"edición: código de otro", "def", "Tornillo", vacios, 1, false, kCodigoRepetido},
        {"edición: concepto vaciado", "ABC", "", vacios, 1, false, kConceptoObligatorio},
        {"edición: concepto de otro", "ABC", "TUERCA", vacios, 1, false, kConceptoRepetido},
        {"edición: precio malo", "ABC", "Tornillo", {"abc"}, 1, false, kPrecioNoValido},
        {"precio con exponente", "NUEVO", "Otro", {"1e20"}, -1, false, kPrecioNoValido},
        {"precio de veinte cifras", "NUEVO", "Otro", {"", "", "", "12345678901234567890"}, -1, false, kPrecioNoValido},
    };
    for (const Caso& c : casos) {
        Comprobacion k{QString::fromUtf8(c.codigo), QString::fromUtf8(c.concepto), c.precios, c.propio, c.repite};
        // An empty message means the card may be saved.
        EXPECT_EQ(Valida(v, k), c.mensaje) << c.nombre;
    }
}

}  // namespace
