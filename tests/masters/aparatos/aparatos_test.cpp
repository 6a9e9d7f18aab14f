/*
 * Checks saving, loading and deleting in the appliance register against a real Aparatos.mdb. Most
 * tests put rows in with aparato(), which bypasses the code under test, then call guarda, carga or
 * elimina and read the table back with filas(), so a stray write shows as well as a missing one.
 * guarda answers on two channels that have to be read together: aviso carries a refusal, resultado
 * a database failure. The last test reaches the same table through a unit of work instead of
 * guarda.
 */
#include "tests/masters/aparatos_prueba.h"

#include "masters/aparatos/aparatos.h"
#include "core/datos/unidad_trabajo.h"
#include "tests/common/conexion_ajena.h"

#include <QFile>

namespace {

using aparatos::Aviso;
using aparatos::Ficha;

class Aparatos : public prueba::RegistroAparatos {};

struct Caso {
    const char* nombre;
    Ficha ficha;
    bool edita;  // on the row of client "Ana" / serial "S1"
    Aviso aviso;
    const char* mensaje;
};

TEST_F(Aparatos, Guarda_RechazosEnAltaYCambio) {
    const qlonglong ana = aparato(QStringLiteral("Ana"), QStringLiteral("S1"), QStringLiteral("Lavadora"),
                                  QStringLiteral("Fagor"), QStringLiteral("F-10"));
    // Taken once for the whole loop: since every case has to leave the table like this, the cases
    // don't depend on their order.
    const QStringList antes = filas();
    // Ficha is filled by position, with the warranty sixth and the revision seventh, the reverse
    // of the last two columns in filas(). The case "ana" / no serial / "lavadora" is a duplicate
    // of Ana, S1, Lavadora, Fagor, F-10: letter case is ignored and boxes left blank don't make it
    // a different appliance.
    const Caso casos[] = {
        {"solo el cliente", {QStringLiteral("Ana")}, false, Aviso::SinCampos, "Hay que rellenar algún campo."},
        {"sin cliente", {QString(), QStringLiteral("S2")}, false, Aviso::SinCliente, "El campo del cliente es obligatorio."},
        {"repetido", {QStringLiteral("Ana"), QStringLiteral("S1")}, false, Aviso::Repetido,
         "Ya está dado de alta dicho aparato."},
        {"repetido sin mayúsculas", {QStringLiteral("ana"), QString(), QStringLiteral("lavadora")}, false,
         Aviso::Repetido, "Ya está dado de alta dicho aparato."},
        {"revisión inválida al dar de alta",
         {QStringLiteral("Ana"), QStringLiteral("S9"), {}, {}, {}, {}, QStringLiteral("31/02/2025")},
         false,
         Aviso::RevisionNoValida,
         "La fecha de revisión introducida no es válida."},
        {"garantía inválida al dar de alta",
         {QStringLiteral("Ana"), QStringLiteral("S9"), {}, {}, {}, QStringLiteral("32/01/2025")},
         false,
         Aviso::GarantiaNoValida,
         "La fecha de garantía introducida no es válida."},
        {"cambio sin cliente", {QString(), QStringLiteral("S1")}, true, Aviso::SinCliente,
         "El campo del cliente es obligatorio."},
        {"cambio sin características", {QStringLiteral("Ana")}, true, Aviso::SinCaracteristicas,
         "Es preciso rellenar alguna característica del aparato."},
        {"revisión inválida al cambiar",
         {QStringLiteral("Ana"), QStringLiteral("S1"), {}, {}, {}, {}, QStringLiteral("31/02/2025")},
         true,
         Aviso::RevisionNoValida,
         "La fecha de revisión introducida no es válida."},
        {"garantía inválida al cambiar",
         {QStringLiteral("Ana"), QStringLiteral("S1"), {}, {}, {}, QStringLiteral("xx")},
         true,
         Aviso::GarantiaNoValida,
         "La fecha de garantía introducida no es válida."},
    };
    for (const Caso& c : casos) {
        // Key 0 adds a row; another value is the key of the row to change.
        const aparatos::Guardado g = aparatos::guarda(c.ficha, c.edita ? ana : 0);
        EXPECT_EQ(g.aviso, c.aviso) << c.nombre;
        // A refusal is not a database failure, so resultado stays ok. A caller that looked only at
        // resultado.ok would take the refusal for a save.
        EXPECT_TRUE(g.resultado.ok) << c.nombre;
        EXPECT_EQ(aparatos::textoAviso(g.aviso), QString::fromUtf8(c.mensaje)) << c.nombre;
        EXPECT_EQ(filas(), antes) << c.nombre;
    }
}

TEST_F(Aparatos, Guarda_AltaYCambioGuardanNulosYFechas) {
    aparato(QStringLiteral("Ana"), QStringLiteral("S1"), QStringLiteral("Lavadora"));
    // The same appliance for another client is another appliance.
    aparatos::Guardado g = aparatos::guarda({QStringLiteral("Luis"), QStringLiteral("S1"), QStringLiteral("Lavadora"), {},
                                             {}, QStringLiteral("01/03/2027"), QStringLiteral("5/6/2026")},
                                            0);
    ASSERT_TRUE(g.ok()) << g.resultado.completo().toStdString();
    // Typed dates are stored as yyyymmdd, and "5/6/2026" needs no leading zeros to become
    // 20260605. Blank boxes are stored as Null.
    EXPECT_EQ(filas().last(), QStringLiteral("Luis|S1|Lavadora|<Null>|<Null>|20260605|20270301"));

    // A change writes the whole card: the serial, the family and both dates aren't given here, so
    // they turn to Null instead of keeping their old values.
    g = aparatos::guarda({QStringLiteral("Luis"), QString(), QString(), QStringLiteral("Bosch")}, g.id);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("Ana|S1|Lavadora|<Null>|<Null>|<Null>|<Null>"),
                                    QStringLiteral("Luis|<Null>|<Null>|Bosch|<Null>|<Null>|<Null>")}));
    const aparatos::Lectura l = aparatos::carga(g.id);
    // Stops the test here if there is no aparato, because the lines below dereference it.
    ASSERT_TRUE(l.resultado.ok && l.aparato);
    EXPECT_EQ(l.aparato->Marca, QStringLiteral("Bosch"));
    EXPECT_EQ(l.aparato->Revision, QString());
    // The way back from the stored form pads day and month to two digits, so what was typed as
    // 5/6/2026 is shown as 05/06/2026.
    EXPECT_EQ(aparatos::fechaFicha(QStringLiteral("20260605")), QStringLiteral("05/06/2026"));
    EXPECT_EQ(aparatos::fechaFicha(QString()), QString());
}

TEST_F(Aparatos, Guarda_FallosSeInforman) {
    const qlonglong id = aparato(QStringLiteral("Ana"), QStringLiteral("S1"));
    // A row deleted meanwhile is no success.
    ASSERT_TRUE(aparatos::elimina(id).ok);
    aparatos::Guardado g = aparatos::guarda({QStringLiteral("Ana"), QStringLiteral("S1")}, id);
    EXPECT_EQ(g.aviso, Aviso::YaNoExiste);
    EXPECT_TRUE(filas().isEmpty());

    // A rejected write is reported and stores nothing.
    {
        // The trigger aborts inserts only. The register can still be read, so guarda gets past its
        // search for a duplicate and fails at the write itself.
        db::Base a = prueba::abre(QStringLiteral("Aparatos.mdb"));
        ASSERT_TRUE(a.ejecuta(QStringLiteral("CREATE TRIGGER no BEFORE INSERT ON Aparatos BEGIN "
                                             "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END")));
    }
    g = aparatos::guarda({QStringLiteral("Ana"), QStringLiteral("S2")}, 0);
    // No refusal applies, so the failure shows in resultado alone.
    EXPECT_EQ(g.aviso, Aviso::Ninguno);
    EXPECT_FALSE(g.resultado.ok);
    EXPECT_FALSE(g.resultado.texto.isEmpty());
    EXPECT_TRUE(filas().isEmpty());

    // A register that cannot be read is a failure, not "already registered".
    QFile::remove(prueba::ruta(QStringLiteral("Aparatos.mdb")));
    g = aparatos::guarda({QStringLiteral("Ana"), QStringLiteral("S3")}, 0);
    EXPECT_NE(g.aviso, Aviso::Repetido);
    EXPECT_FALSE(g.ok());
    EXPECT_FALSE(aparatos::carga(1).resultado.ok);
}

TEST_F(Aparatos, Elimina_SoloLaFilaDeLaClave) {
    aparato(QStringLiteral("Ana"), QString(), QStringLiteral("Lavadora"));
    // Both rows hold the same values and only the key tells them apart; a delete that matched on
    // the fields would take the two.
    const qlonglong segunda = aparato(QStringLiteral("Ana"), QString(), QStringLiteral("Lavadora"));
    ASSERT_TRUE(aparatos::elimina(segunda).ok);
    EXPECT_EQ(filas().size(), 1);
    EXPECT_TRUE(aparatos::elimina(segunda).ok);  // already gone
    EXPECT_EQ(filas().size(), 1);
}

}  // namespace

namespace {

// An appliance the sqlite3 shell wrote is found by its serial number from a
// unit of work that attaches the register (a document's save), not added a
// second time.
TEST_F(Aparatos, DeOtraHerramienta_UnaUnidadQueLoAdjuntaLoEncuentra) {
    prueba::copiaPlantilla();
    ASSERT_TRUE(Basico::aseguraVentas());
    {
        // The block ends this connection's life before the unit of work attaches the same file.
        ConexionAjena shell(entorno::ruta(QStringLiteral("Aparatos.mdb")));
        ASSERT_EQ(shell.ejecuta(QStringLiteral("INSERT INTO Aparatos (Cliente, NSerie) VALUES ('Ana', 'SN-Ñ1')")),
                  QString());
    }
    Basico::UnidadTrabajo u({Basico::UnidadTrabajo::aparatos()});
    ASSERT_TRUE(u.activa());
    // SQLite's own case folding covers ASCII only, so matching "sn-ñ1" to "SN-Ñ1" needs more than
    // NOCASE. The row found keeps its client and the spelling of its serial, and gains the family
    // it lacked.
    ASSERT_TRUE(aparatos::anotaDeDocumento(u.base(), {QStringLiteral("sn-ñ1"), QStringLiteral("Lavadora")}));
    ASSERT_TRUE(u.confirma().ok);
    EXPECT_EQ(filas(), QStringList{"Ana|SN-Ñ1|Lavadora|<Null>|<Null>|<Null>|<Null>"});
}

}  // namespace
