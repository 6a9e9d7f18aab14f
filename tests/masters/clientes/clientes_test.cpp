// The client file: numbering, the bank account, the check and save with the
// postal code learnt, the delete and the lookups by name.

#include "tests/masters/clientes_prueba.h"

#include "masters/clientes/clientes.h"
#include "masters/comun/codigos_numericos.h"
#include "masters/comun/codigos_postales.h"
#include "masters/clientes/cuenta_bancaria.h"
#include "tests/common/conexion_ajena.h"

#include <QFile>

namespace {

using namespace clientes;
using prueba::FicheroClientes;

class Clientes : public FicheroClientes {};

// The client-code format as an action reads it from Conf_Gral.ini.
QString formatoLeido() {
    // The settings are loaded again on each call, so a configura made just before decides the
    // format that the next siguienteCodigo gets.
    return ConfGral::Carga_Conf_Gral().Tipo_Codigo_Cliente();
}

TEST_F(Clientes, SiguienteCodigoSaltaLosIlegiblesYPasaDe32Bits) {
    configura(true, 5);
    // The second argument of configura is the width of the code: 5 pads the first code to "00001",
    // and 0 leaves it as plain "1".
    EXPECT_EQ(siguienteCodigo(formatoLeido()), QStringLiteral("00001")) << "empty table";
    configura(true, 0);
    EXPECT_EQ(siguienteCodigo(formatoLeido()), QStringLiteral("1"));

    // Only "00007" and "12" are plain digits here. The highest is 12, so the next code is 13,
    // written with five places as "00013". The other four must neither raise the maximum nor stop
    // the search.
    for (const char* c : {"00007", "12", "A5", "3B", "-40", "12.4"})
        cliente({QStringLiteral("Codigo")}, {QString::fromLatin1(c)});
    configura(true, 5);
    EXPECT_EQ(siguienteCodigo(formatoLeido()), QStringLiteral("00013"));
    // A code beyond 64 bits is passed over; one beyond 32 bits counts.
    cliente({QStringLiteral("Codigo")}, {QStringLiteral("99999999999999999999999")});
    EXPECT_EQ(Max_Codigo_Cliente(), 12);
    cliente({QStringLiteral("Codigo")}, {QStringLiteral("5000000000")});
    // 5000000000 is above 4294967295, so a 32-bit counter would wrap. The five-place format does
    // not shorten the ten-digit result either.
    EXPECT_EQ(siguienteCodigo(formatoLeido()), QStringLiteral("5000000001"));
    // The format is a minimum width and never cuts: 123456 keeps its six digits under "000", 7 is
    // filled up to "00007", and an empty format adds nothing.
    EXPECT_EQ(codigosNumericos::conFormato(123456, QStringLiteral("000")), QStringLiteral("123456"));
    EXPECT_EQ(codigosNumericos::conFormato(7, QStringLiteral("00000")), QStringLiteral("00007"));
    EXPECT_EQ(codigosNumericos::conFormato(7, QString()), QStringLiteral("7"));
}

TEST(CuentaBancaria, ComponeRellenaYSepara) {
    using namespace cuentaBancaria;
    // compone has two results: the string to store, which it returns, and the padded parts, which
    // it writes back into its argument. Each case therefore holds both.
    struct Caso {
        Partes entrada;
        const char* guardada;
        Partes rellenas;
    };
    // The stored form is 24 characters: 4, 4, 2 and 10 digits filled with zeros on the left, then
    // the four IBAN characters last, filled with spaces on the left. So "49", "1", "5", "123"
    // become 0049 0001 05 0000000123, and "ES" becomes two spaces and ES. With the four account
    // parts empty, nothing is stored and the parts stay as typed.
    const Caso casos[] = {
        {{"ES12", "49", "1", "5", "123"}, "00490001050000000123ES12", {"ES12", "0049", "0001", "05", "0000000123"}},
        {{"", "49", "1", "5", "123"}, "00490001050000000123    ", {"    ", "0049", "0001", "05", "0000000123"}},
        {{"ES", "1234", "5678", "90", "1234567890"}, "12345678901234567890  ES", {"  ES", "1234", "5678", "90", "1234567890"}},
        {{"ES12", "", "", "", ""}, "", {"ES12", "", "", "", ""}},  // only the IBAN: no account
    };
    for (const Caso& c : casos) {
        // A copy, because compone changes the parts it is given and the case table is const.
        Partes p = c.entrada;
        EXPECT_EQ(compone(p), QString::fromLatin1(c.guardada));
        EXPECT_EQ(p, c.rellenas) << c.guardada;
    }
    EXPECT_EQ(separa(QStringLiteral("00490001050000000123ES12")), (Partes{"ES12", "0049", "0001", "05", "0000000123"}));
    // An old 20-character account fills the four parts; other forms show none.
    EXPECT_EQ(separa(QStringLiteral("00490001050000000123")), (Partes{"", "0049", "0001", "05", "0000000123"}));
    // Ten characters match neither the 20 nor the 24 character form, so no part is filled instead
    // of cutting the text at the wrong places.
    EXPECT_TRUE(separa(QStringLiteral("0049000105")).vacia());
    EXPECT_TRUE(separa(QString()).vacia());
    // Empty parts keep their slash, so the five parts always give four slashes and each can be
    // told by its position.
    EXPECT_EQ(textoBarras(Partes{"", "0049", "", "05", ""}), QStringLiteral("/0049//05/"));
}

TEST(CuentaBancaria, LoGuardadoSeConservaSiNoSeToca) {
    using namespace cuentaBancaria;
    // The accounts have 10, 20 and 26 characters, none of them the 24 that compone writes.
    // aGuardar compares the parts shown with the parts now in the boxes; when they are equal it
    // returns the stored text as it was. Composing it again would lose or reshape accounts the
    // boxes cannot show in full.
    for (const char* viejo : {"0049000105", "00490001050000000123", "00490001050000000123ES12XX"}) {
        const QString v = QString::fromLatin1(viejo);
        const Partes mostradas = separa(v);
        EXPECT_EQ(aGuardar(v, mostradas, mostradas), QVariant(v)) << viejo;
    }
    // Typed over, the boxes win; emptied, the account is Null.
    const QString corto = QStringLiteral("0049000105");
    // The parts differ from those shown, so the account is composed anew: 0001, 0002, 03 and
    // 0000000004, then four spaces for the missing IBAN.
    EXPECT_EQ(aGuardar(corto, separa(corto), Partes{"", "1", "2", "3", "4"}).toString(),
              QStringLiteral("00010002030000000004    "));
    const QString completa = QStringLiteral("00490001050000000123ES12");
    // An invalid QVariant stands for Null. Clearing the boxes gives that and not an empty string,
    // and an account that was Null and stays untouched remains Null.
    EXPECT_FALSE(aGuardar(completa, separa(completa), Partes{}).isValid());
    EXPECT_FALSE(aGuardar(QVariant(), Partes{}, Partes{}).isValid());
}

// The client that most save tests start from. Its apostrophe checks that names survive the SQL,
// and the fields left unset matter too: the tests expect Dni and the province to be stored as Null
// and the price level to come back as 1.
Cliente ana() {
    Cliente c;
    c.Codigo = QStringLiteral("00001");
    c.Nombre = QStringLiteral("Ana O'Neil");
    c.Calle = QStringLiteral("Rúa Nova 3");
    c.CPostal = QStringLiteral("27001");
    c.Poblacion = QStringLiteral("Lugo");
    c.Tfno1 = QStringLiteral("600111222");
    c.FormaPago = QStringLiteral("Tarjeta");
    c.CCC = QStringLiteral("00490001050000000123ES12");
    c.Dto = 12.5;
    return c;
}

TEST_F(Clientes, AltaConCuentaYCodigoPostalAprendido) {
    configura(true, 5);
    // The second argument of guarda is the code the client was loaded with. Empty means a new
    // client; otherwise it names the row to edit.
    const Guardado g = guarda(ana(), QString());
    ASSERT_TRUE(g.ok()) << g.resultado.completo().toStdString();
    const Lectura l = carga(QStringLiteral("00001"));
    ASSERT_TRUE(l.cliente);
    Cliente esperado = ana();
    // ana() sets no price level, yet the row reads back with level 1, so the expected client needs
    // it before the comparison.
    esperado.NivelPrec = 1;
    EXPECT_EQ(*l.cliente, esperado);
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Dni")), QStringList{QStringLiteral("<Null>")});

    const auto cp = codigosPostales::busca(QStringLiteral("27001"));
    ASSERT_TRUE(cp);
    EXPECT_EQ(cp->poblacion.toString(), QStringLiteral("Lugo"));
    EXPECT_FALSE(cp->provincia.isValid()) << "an empty province box learns Null";

    // A second client of the same code is refused, however the account is.
    Cliente otro = ana();
    // The name is changed so that only the code can be the reason for the refusal.
    otro.Nombre = QStringLiteral("Luis");
    otro.CCC = QVariant();
    EXPECT_EQ(guarda(otro, QString()).aviso, Aviso::CodigoRepetido);
    // Saving the known code with a province changes only the province.
    otro.Codigo = QStringLiteral("00002");
    // The postal code is still 27001, with the town emptied and a province given. The learnt row
    // must keep Lugo, since an empty box does not erase a town already known.
    otro.Poblacion.clear();
    otro.Provincia = QStringLiteral("Lugo (provincia)");
    ASSERT_TRUE(guarda(otro, QString()).ok());
    EXPECT_EQ(columna(QStringLiteral("CPostal"), QStringLiteral("Población || '|' || Provincia"), codigosPostales::kFichero),
              QStringList{QStringLiteral("Lugo|Lugo (provincia)")});
}

TEST_F(Clientes, ComprobacionEnSuOrden) {
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {QStringLiteral("7"), QStringLiteral("ANA PÉREZ")});
    struct Caso {
        const char* codigo;
        const char* nombre;
        const char* original;
        bool repite;
        Aviso aviso;
    };
    // The checks run in the order of the rows: empty code, empty name, repeated code, repeated
    // name. With both boxes empty the code is reported first. A repeated code is refused even when
    // names may repeat, and names are compared without case, accented letters included.
    const Caso casos[] = {
        {"", "", "", false, Aviso::CodigoVacio},
        {"8", "", "", false, Aviso::NombreVacio},
        {"7", "Otra", "", true, Aviso::CodigoRepetido},
        {"8", "ana pérez", "", false, Aviso::NombreRepetido},
        {"8", "ana pérez", "", true, Aviso::Ninguno},
        {"7", "ana pérez", "7", false, Aviso::Ninguno},  // its own row passes
    };
    for (const Caso& c : casos) {
        // The third argument of configura says whether two clients may share a name.
        configura(true, 0, c.repite);
        Cliente x;
        x.Codigo = QString::fromUtf8(c.codigo);
        x.Nombre = QString::fromUtf8(c.nombre);
        const Guardado g = guarda(x, QString::fromUtf8(c.original));
        EXPECT_EQ(g.aviso, c.aviso) << c.codigo << " " << c.nombre;
        if (g.aviso == Aviso::Ninguno) {
            EXPECT_TRUE(g.resultado.ok) << g.resultado.completo().toStdString();
        }
        // Each case starts from the one stored row.
        db::Base v = ventas();
        // The accepted cases change the table: the fifth adds client 8 and the sixth rewrites the
        // name of client 7. Without this reset, a case placed after them would meet other rows.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Clientes WHERE Codigo <> '7'")));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("UPDATE Clientes SET Nombre = 'ANA PÉREZ'")));
    }
}

TEST_F(Clientes, CambiarElCodigoEditaLaMismaFila) {
    configura(true, 5);
    ASSERT_TRUE(guarda(ana(), QString()).ok());
    Cliente c = *carga(QStringLiteral("00001")).cliente;
    c.Codigo = QStringLiteral("A-1");
    c.Observaciones = QStringLiteral("Paga al contado");
    // The row is found by its old code, "00001", while the client carries the new one. Searching
    // by the new code would find nothing to edit. The single row expected below shows that no
    // second client was added.
    ASSERT_TRUE(guarda(c, QStringLiteral("00001")).ok());
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Codigo || '|' || Observaciones")),
              QStringList{QStringLiteral("A-1|Paga al contado")});
}

TEST_F(Clientes, ElClienteBorradoEntretantoNoSeGuardaEnSilencio) {
    configura(true, 5);
    ASSERT_TRUE(guarda(ana(), QString()).ok());
    ASSERT_TRUE(elimina(QStringLiteral("00001")));
    // The original code says this is an edit, but its row is gone. guarda must report that and not
    // insert the client again, which would undo a deletion made elsewhere.
    const Guardado g = guarda(ana(), QStringLiteral("00001"));
    EXPECT_EQ(g.aviso, Aviso::YaNoExiste);
    EXPECT_TRUE(columna(QStringLiteral("Clientes"), QStringLiteral("Codigo")).isEmpty());
    // Saved again as new, it is there.
    EXPECT_TRUE(guarda(ana(), QString()).ok());
}

TEST_F(Clientes, SinCPostalOSinPoderEscribirloElClienteSeGuarda) {
    configura(true, 5);
    // Learning the postal code is secondary to saving the client. First its table refuses writes,
    // then its whole file is missing, and both times guarda must still succeed.
    rechazaEscrituras(QStringLiteral("CPostal"), codigosPostales::kFichero);
    ASSERT_TRUE(guarda(ana(), QString()).ok());
    EXPECT_FALSE(codigosPostales::busca(QStringLiteral("27001")));
    ASSERT_TRUE(QFile::remove(prueba::ruta(codigosPostales::kFichero)));
    Cliente c = ana();
    // Only the code changes, so both clients have the same name; the save relies on configura
    // allowing repeated names by default.
    c.Codigo = QStringLiteral("00002");
    ASSERT_TRUE(guarda(c, QString()).ok());
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Codigo")),
              (QStringList{QStringLiteral("00001"), QStringLiteral("00002")}));
}

TEST_F(Clientes, UnaBaseDeSoloLecturaNoGuardaNadaYLoDice) {
    configura(true, 5);
    rechazaEscrituras(QStringLiteral("Clientes"));
    const QByteArray antes = prueba::huella(QStringLiteral("Ventas.mdb"));
    const QByteArray cp = prueba::huella(codigosPostales::kFichero);
    const Guardado g = guarda(ana(), QString());
    EXPECT_FALSE(g.ok());
    // No check failed, so aviso stays at Ninguno. The failure is in resultado, with its text, and
    // a caller that looked only at aviso would take the client as saved.
    EXPECT_EQ(g.aviso, Aviso::Ninguno);
    EXPECT_FALSE(g.resultado.texto.isEmpty());
    EXPECT_EQ(prueba::huella(QStringLiteral("Ventas.mdb")), antes);
    EXPECT_EQ(prueba::huella(codigosPostales::kFichero), cp) << "nothing learnt either";
}

TEST_F(Clientes, EliminaUnaSolaFilaYLasBusquedasPorNombre) {
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {QStringLiteral("1"), QStringLiteral("O'Hara")});
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {QVariant(), QStringLiteral("Sin Código")});
    cliente({QStringLiteral("Codigo"), QStringLiteral("Nombre")}, {QStringLiteral("2"), QStringLiteral("Dos")});
    EXPECT_EQ(Devuelve_Codigo(QStringLiteral("o'hara")), QStringLiteral("1"));
    EXPECT_EQ(Devuelve_Codigo(QStringLiteral("Nadie")), QString());
    // Devuelve_Codigo_Cliente tells two cases apart: an empty string when no client has the name,
    // and Null when the client exists without a code. Devuelve_Codigo gives an empty string for
    // both.
    EXPECT_EQ(Devuelve_Codigo_Cliente(QStringLiteral("Nadie")), QVariant(QString()));
    EXPECT_FALSE(Devuelve_Codigo_Cliente(QStringLiteral("sin código")).isValid()) << "a Null code";
    EXPECT_EQ(Devuelve_Codigo(QStringLiteral("Sin Código")), QString());

    ASSERT_TRUE(elimina(QStringLiteral("1")));
    // The row with a Null code must survive the deletion along with client 2.
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Nombre")),
              (QStringList{QStringLiteral("Sin Código"), QStringLiteral("Dos")}));
    EXPECT_TRUE(elimina(QStringLiteral("1"))) << "already gone";
}

TEST_F(Clientes, FormasDePago) {
    EXPECT_EQ(formasPago(), (QStringList{QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")}));
}

}  // namespace

namespace {

// A client the sqlite3 shell wrote (no key of its own) is found by the next
// look-up by code, with its address, and again after the shell changes the
// code: the program mends such keys before it looks.
TEST_F(Clientes, ClienteDeOtraHerramienta_SeHallaPorSuCodigoConSuDireccion) {
    {
        // The inner block closes the outside connection before the program looks for the client,
        // so the lookup works on finished changes.
        ConexionAjena shell(entorno::ruta(QStringLiteral("Ventas.mdb")));
        ASSERT_EQ(shell.ejecuta(QStringLiteral(
                      "INSERT INTO Clientes (Codigo, Nombre, Calle) VALUES ('C77', 'Ana Núñez', 'Calle Mayor 1')")),
                  QString());
    }
    // The lookup is in lower case while the stored code is "C77", so the match must ignore case
    // for a row written by another tool too.
    clientes::Lectura l = clientes::carga(QStringLiteral("c77"));
    ASSERT_TRUE(l.resultado.ok);
    ASSERT_TRUE(l.cliente.has_value());
    EXPECT_EQ(l.cliente->Calle, QStringLiteral("Calle Mayor 1"));
    {
        ConexionAjena shell(entorno::ruta(QStringLiteral("Ventas.mdb")));
        ASSERT_EQ(shell.ejecuta(QStringLiteral("UPDATE Clientes SET Codigo = 'C78' WHERE Codigo = 'C77'")), QString());
    }
    // After the change the old code must find nothing. A key left from the first lookup would
    // still lead to this row.
    EXPECT_FALSE(clientes::carga(QStringLiteral("C77")).cliente.has_value());
    l = clientes::carga(QStringLiteral("C78"));
    ASSERT_TRUE(l.cliente.has_value());
    EXPECT_EQ(l.cliente->Nombre, QStringLiteral("Ana Núñez"));
}

}  // namespace
