// The technician file: numbering, the card's checks, the rights that guard
// the file, the save by code and the delete.

#include "tests/masters/clientes_prueba.h"

#include "core/basico/estado.h"
#include "core/basico/hash_clave.h"
#include "masters/comun/actualiza_maestros.h"
#include "masters/tecnicos/perfiles.h"
#include "masters/tecnicos/tecnicos.h"
#include "platform/ui/dialogos_guion.h"

namespace {

using namespace tecnicos;
using prueba::FicheroClientes;

// The one '1' is in the eighth place, the right to administer the technician file, and no other
// right is held. Tests pass it both as a row's profile and as a session's.
const QString kAdmin = QStringLiteral("0000000100");

// Fixture for the technician file. Two states have to agree for most tests: the Vendedores table,
// where fila writes, and the session, which decides whether guarda and elimina are allowed at all.
// The session is reset on both sides of a test because it isn't part of the database.
class Tecnicos : public FicheroClientes {
protected:
    void SetUp() override {
        FicheroClientes::SetUp();
        frmVendedores::reiniciaSesion();
        db::Base v = ventas();
        ASSERT_TRUE(prueba::tieneColumna(v, kTabla, QStringLiteral("Perfil")));
    }
    void TearDown() override {
        frmVendedores::reiniciaSesion();
        FicheroClientes::TearDown();
    }
    // Inserts a row past guarda and its checks, so a test can set up what guarda refuses, such as
    // repeated names or a missing code. The password is always "x", stored as a hash.
    static void fila(const QVariant& codigo, const QString& nombre = QStringLiteral("X"),
                     const QVariant& perfil = QVariant()) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Vendedores (Codigo, Nombre, Perfil, Password) VALUES (?, ?, ?, ?)"),
                              {codigo, nombre, perfil, *hashClave::calcula(QStringLiteral("x"))}))
            << v.ultimoError().toStdString();
    }
    // An administrator 000 logged in.
    static void entraAdministrador() {
        // Both halves are needed: the session grants the right to change the file, and the row
        // counts as an administrator when the last one is being protected.
        fila(QStringLiteral("000"), QStringLiteral("Jefe"), kAdmin);
        frmVendedores::iniciaSesion(QStringLiteral("Jefe"), kAdmin);
    }
    static Tecnico tecnico(const QString& codigo, const QString& nombre) {
        Tecnico t;
        t.Codigo = codigo;
        t.Nombre = nombre;
        return t;
    }
    // The same text in the password box and in its repetition. An empty text keeps the password
    // when a card is modified and is refused when the card is new.
    static Claves clave(const QString& p) { return {p, p}; }
};

// The next code is the highest numeric one plus one, padded to three digits. A12 is not a number
// and is passed over, so 001 and 007 give 008; 1000 gives 1001, with nothing cut.
TEST_F(Tecnicos, MaximoPasaDe16BitsYNumeraLosSinCodigo) {
    EXPECT_EQ(Maximo(false).codigo, QStringLiteral("001")) << "empty table";
    fila(QStringLiteral("001"));
    fila(QStringLiteral("007"));
    fila(QStringLiteral("A12"));
    EXPECT_EQ(Maximo(false).codigo, QStringLiteral("008"));
    fila(QStringLiteral("1000"));
    EXPECT_EQ(Maximo(false).codigo, QStringLiteral("1001"));
    fila(QStringLiteral("5000000000"));
    EXPECT_EQ(Maximo(false).codigo, QStringLiteral("5000000001")) << "beyond 16 and 32 bits";
    // Too large for 64 bits, so it is ignored and the proposal stays at one above 5000000000.
    fila(QStringLiteral("99999999999999999999999"));
    EXPECT_EQ(Maximo(false).codigo, QStringLiteral("5000000001")) << "beyond 64 bits is passed over";
    EXPECT_EQ(completaCodigo(QStringLiteral("7")), QStringLiteral("007"));
    EXPECT_EQ(completaCodigo(QStringLiteral("1234")), QStringLiteral("1234"));
}

// Maximo(false) only proposes a code. Maximo(true) first writes codes to the rows that have none,
// empty or Null, in their order: after 003 they become 004 and 005, and the proposal moves on to
// 006.
TEST_F(Tecnicos, NumeraLosSinCodigoEnSuOrden) {
    fila(QStringLiteral("003"));
    fila(QStringLiteral(""));
    fila(QVariant());
    EXPECT_EQ(Maximo(false).codigo, QStringLiteral("004"));
    EXPECT_EQ(columna(kTabla, QStringLiteral("Codigo")), (QStringList{"003", "", "<Null>"})) << "nothing numbered";
    const Propuesta p = Maximo(true);
    ASSERT_TRUE(p.resultado.ok);
    EXPECT_EQ(p.codigo, QStringLiteral("006"));
    EXPECT_EQ(columna(kTabla, QStringLiteral("Codigo")), (QStringList{"003", "004", "005"}));
}

// While the table is empty anyone may add a technician. That first one gets every right whatever
// was ticked, since from then on changes need somebody who may administer.
TEST_F(Tecnicos, ElPrimeroRecibeTodosLosPermisosYSuPasswordCifrado) {
    Tecnico t = tecnico(QStringLiteral("7"), QStringLiteral("Ana"));
    t.Permisos[0] = true;
    EXPECT_TRUE(puedeAdministrar());
    EXPECT_FALSE(hayUsuarios());
    // The empty second argument means a new card; when a card is modified it carries the code the
    // card was loaded with.
    const Guardado g = guarda(t, QString(), clave(QStringLiteral("secreta")));
    ASSERT_TRUE(g.ok()) << g.resultado.texto.toStdString();
    EXPECT_TRUE(g.todosLosPermisos);
    EXPECT_EQ(g.codigo, QStringLiteral("007"));
    EXPECT_EQ(columna(kTabla, QStringLiteral("Perfil")), QStringList{QStringLiteral("1111111111")});
    const QString guardado = columna(kTabla, QStringLiteral("Password")).value(0);
    EXPECT_TRUE(hashClave::esHash(guardado));
    EXPECT_FALSE(guardado.contains(QStringLiteral("secreta")));
    const Lectura l = carga(QStringLiteral("007"));
    ASSERT_TRUE(l.tecnico);
    EXPECT_TRUE(l.conPassword);
    // The Permiso_ constants count from 1 and the Permisos array from 0, hence the - 1 here and
    // wherever the array is indexed with them.
    EXPECT_TRUE(l.tecnico->Permisos[frmVendedores::Permiso_Administrar - 1]);
}

TEST_F(Tecnicos, LasComprobacionesEnSuOrden) {
    entraAdministrador();
    fila(QStringLiteral("001"), QStringLiteral("Ana"));
    configura(true, 0, /*repiteClientes=*/false);
    struct Caso {
        const char* codigo;
        const char* nombre;
        const char* importe;
        const char* fecha;
        const char* password;
        const char* repetido;
        Aviso aviso;
    };
    // The first case is wrong in several ways at once, with no code, a bad amount, a bad date and
    // passwords that differ, yet the repeated name is what gets reported. The later cases clear
    // one fault after another. "1" becomes 001, which Ana already has.
    const Caso casos[] = {
        {"", "Ana", "x", "x", "a", "b", Aviso::NombreRepetido},  // same name, exact
        {"", " ANA ", "", "", "a", "a", Aviso::NombreRepetido},    // case and blanks aside
        {"", "Ana María", "", "", "a", "a", Aviso::CodigoVacio},   // another name
        {"002", "", "", "", "a", "a", Aviso::NombreVacio},
        {"002", "Eva", "12a", "", "a", "a", Aviso::ImporteNoValido},
        {"002", "Eva", "2,5", "31/02/2020", "a", "a", Aviso::FechaNoValida},
        {"002", "Eva", "2.5", "28/02/2020", "a", "A", Aviso::PasswordDistinto},
        {"002", "Eva", "", "", "", "", Aviso::PasswordVacio},
        {"1", "Eva", "", "", "a", "a", Aviso::CodigoRepetido},  // padded to 001
        {"002", "Eva", "2,5", "28/02/2020", "a", "a", Aviso::Ninguno},
        {"003", "Rosa", "2.5", "", "a", "a", Aviso::Ninguno},
    };
    for (const Caso& c : casos) {
        Tecnico t = tecnico(QString::fromUtf8(c.codigo), QString::fromUtf8(c.nombre));
        t.UCPtas = QString::fromUtf8(c.importe);
        t.DeudaFecha = QString::fromUtf8(c.fecha);
        const Guardado g = guarda(t, QString(), {QString::fromUtf8(c.password), QString::fromUtf8(c.repetido)});
        EXPECT_EQ(g.aviso, c.aviso) << c.codigo << " " << c.nombre;
        // A refused card is told by aviso alone, and resultado stays ok. It turns false when the
        // database fails, so a caller has to look at both, as ok() does.
        EXPECT_TRUE(g.resultado.ok);
    }
    // "2,5" and "2.5" both mean 2.5.
    db::Base v = ventas();
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT UCPtas FROM Vendedores WHERE Codigo IN ('002', '003')")),
              (QStringList{"2.5", "2.5"}));
    const Lectura l = carga(QStringLiteral("002"));
    ASSERT_TRUE(l.tecnico);
    EXPECT_EQ(l.tecnico->DeudaFecha, QStringLiteral("28/02/2020"));
    // Jefe and Ana were in the file already, so this one is not the first and keeps just what was
    // ticked.
    EXPECT_FALSE(l.tecnico->Permisos[frmVendedores::Permiso_Administrar - 1]) << "a new one gets no rights";
}

// With rows in the table the freedom given to the first technician no longer applies, and each
// change needs the right in the session's profile.
TEST_F(Tecnicos, SinAdministrarNoSeCambiaNiSeBorra) {
    fila(QStringLiteral("001"), QStringLiteral("Ana"), kAdmin);
    fila(QStringLiteral("002"), QStringLiteral("Eva"), QStringLiteral("1000000000"));
    EXPECT_FALSE(puedeAdministrar()) << "nobody logged in";
    frmVendedores::iniciaSesion(QStringLiteral("Eva"), QStringLiteral("1000000000"));
    EXPECT_FALSE(puedeAdministrar());
    Tecnico t = tecnico(QStringLiteral("002"), QStringLiteral("Eva"));
    // Eva tries to give herself every right on her own card; she is refused like anyone else, and
    // the profiles in the table stay as they were.
    t.Permisos.fill(true);
    EXPECT_EQ(guarda(t, QStringLiteral("002"), clave(QString())).aviso, Aviso::SinPermiso);
    EXPECT_EQ(guarda(tecnico(QStringLiteral("003"), QStringLiteral("Rosa")), QString(), clave(QStringLiteral("a"))).aviso,
              Aviso::SinPermiso);
    EXPECT_EQ(elimina(QStringLiteral("001")).aviso, Aviso::SinPermiso);
    EXPECT_EQ(columna(kTabla, QStringLiteral("Perfil")), (QStringList{kAdmin, "1000000000"}));
}

// Two technicians called Ana, which only fila can set up here, show that the save finds its row by
// code: 002 changes and 001 doesn't.
TEST_F(Tecnicos, LaModificacionVaPorCodigoYGuardaElPassword) {
    entraAdministrador();
    fila(QStringLiteral("001"), QStringLiteral("Ana"));
    fila(QStringLiteral("002"), QStringLiteral("Ana"));
    // Index 2 is the third row: 000 comes from entraAdministrador, then 001 and 002.
    const QString antes = columna(kTabla, QStringLiteral("Password"))[2];
    Tecnico t = carga(QStringLiteral("002")).tecnico.value();
    t.Calle = QStringLiteral("Mayor 1");
    t.Permisos[0] = true;
    const Guardado g = guarda(t, QStringLiteral("002"), clave(QString()));
    ASSERT_TRUE(g.ok()) << int(g.aviso);
    EXPECT_EQ(columna(kTabla, QStringLiteral("Calle")), (QStringList{"<Null>", "<Null>", "Mayor 1"}));
    EXPECT_EQ(columna(kTabla, QStringLiteral("Perfil"))[2], QStringLiteral("1000000000"));
    EXPECT_EQ(columna(kTabla, QStringLiteral("Password"))[2], antes) << "empty boxes keep the password";

    ASSERT_TRUE(guarda(t, QStringLiteral("002"), clave(QStringLiteral("nueva"))).ok());
    // The login looks a technician up by name and meets 001 first, whose password is still "x".
    // That is why the new password of 002 is checked below directly on its stored text.
    EXPECT_EQ(frmVendedores::compruebaAcceso(QStringLiteral("Ana"), QStringLiteral("nueva")).aceptado, false)
        << "the login checks the first Ana, 001";
    const QVariant nuevo = ventas().consultaValor(QStringLiteral("SELECT Password FROM Vendedores WHERE Codigo = '002'"));
    EXPECT_EQ(frmVendedores::verificaPassword(nuevo, QStringLiteral("nueva")), frmVendedores::Verificacion::Aceptada);

    // A modification never turns into an insert: if the row of the loaded code is gone, the save
    // is refused.
    EXPECT_EQ(guarda(t, QStringLiteral("009"), clave(QString())).aviso, Aviso::YaNoExiste);
}

TEST_F(Tecnicos, ElUltimoAdministradorYElUsuarioActualSeConservan) {
    entraAdministrador();
    // Ana has one right but not the one to administer, so Jefe is the only administrator in the
    // table.
    fila(QStringLiteral("001"), QStringLiteral("Ana"), QStringLiteral("1000000000"));
    // Jefe may not drop his own last "Administrar", nor be deleted.
    Tecnico jefe = carga(QStringLiteral("000")).tecnico.value();
    jefe.Permisos[frmVendedores::Permiso_Administrar - 1] = false;
    EXPECT_EQ(guarda(jefe, QStringLiteral("000"), clave(QString())).aviso, Aviso::UltimoAdministrador);
    EXPECT_EQ(elimina(QStringLiteral("000")).aviso, Aviso::UsuarioActual);

    // Another administrator logged in may not delete the last one either.
    frmVendedores::iniciaSesion(QStringLiteral("Ana"), kAdmin);
    EXPECT_EQ(elimina(QStringLiteral("000")).aviso, Aviso::UltimoAdministrador);

    // With a second administrator, the first can go.
    Tecnico ana = carga(QStringLiteral("001")).tecnico.value();
    ana.Permisos[frmVendedores::Permiso_Administrar - 1] = true;
    // Now Ana's row holds the right too, and the table keeps an administrator once Jefe is
    // deleted.
    ASSERT_TRUE(guarda(ana, QStringLiteral("001"), clave(QString())).ok());
    EXPECT_TRUE(elimina(QStringLiteral("000")).ok());
    EXPECT_TRUE(elimina(QStringLiteral("404")).ok()) << "no such code: nothing to delete";
    EXPECT_EQ(columna(kTabla, QStringLiteral("Codigo")), QStringList{QStringLiteral("001")});
}

TEST_F(Tecnicos, UnGuardadoFallidoNoEscribeNada) {
    entraAdministrador();
    // Comes after the administrator is in place, because it makes every later write to the table
    // fail, fila's included.
    rechazaEscrituras(kTabla);
    const Guardado g = guarda(tecnico(QStringLiteral("001"), QStringLiteral("Ana")), QString(), clave(QStringLiteral("a")));
    // The card itself was fine, so there is no aviso; the failure is told by resultado, and the
    // new row is not left behind.
    EXPECT_EQ(g.aviso, Aviso::Ninguno);
    EXPECT_FALSE(g.resultado.ok);
    EXPECT_EQ(columna(kTabla, QStringLiteral("Codigo")), QStringList{QStringLiteral("000")});
}

TEST_F(Tecnicos, ElTecnicoNuevoEntraConSusPermisos) {
    entraAdministrador();
    Tecnico t = tecnico(QStringLiteral("001"), QStringLiteral("Pepe"));
    // The first character of the profile, so the stored text becomes "1000000000". It comes back
    // from the login in that form and is what iniciaSesion is given.
    t.Permisos[frmVendedores::Permiso_Ventas - 1] = true;
    ASSERT_TRUE(guarda(t, QString(), clave(QStringLiteral("clave"))).ok());
    const frmVendedores::ResultadoAcceso r = frmVendedores::compruebaAcceso(QStringLiteral("Pepe"), QStringLiteral("clave"));
    EXPECT_TRUE(r.aceptado);
    EXPECT_EQ(r.perfil, QStringLiteral("1000000000"));
    EXPECT_FALSE(frmVendedores::compruebaAcceso(QStringLiteral("Pepe"), QStringLiteral("otra")).aceptado);
    frmVendedores::iniciaSesion(QStringLiteral("Pepe"), r.perfil);
    EXPECT_FALSE(puedeAdministrar());
    EXPECT_EQ(nombres(), (QStringList{"Jefe", "Pepe"}));
}

}  // namespace

namespace {

TEST_F(Tecnicos, NombreRepetido_AunqueLaConfiguracionPermitaClientesRepetidos) {
    entraAdministrador();
    fila(QStringLiteral("001"), QStringLiteral("Ana"));
    // The setting that allows repeated customers is on, to show that it has no say over
    // technicians. "ana" differs from "Ana" in case alone and still counts as repeated.
    configura(true, 0, /*repiteClientes=*/true);
    // The login and the material find a technician by name: never two alike.
    EXPECT_EQ(guarda(tecnico(QStringLiteral("002"), QStringLiteral("ana")), QString(), clave(QStringLiteral("a"))).aviso,
              Aviso::NombreRepetido);
    EXPECT_EQ(columna(kTabla, QStringLiteral("Nombre")), (QStringList{"Jefe", "Ana"}));
}

// The repeated rows are written with fila, since guarda would refuse them. Names are grouped
// without regard to case or outer blanks but listed as stored, so "ANA " keeps its blank. Rosa has
// no double and appears in no group.
TEST_F(Tecnicos, RepetidosYaGuardados_SeListanParaElAviso) {
    EXPECT_TRUE(nombresRepetidos().grupos.isEmpty());
    EXPECT_TRUE(avisoRepetidos({}).isEmpty());
    fila(QStringLiteral("001"), QStringLiteral("Ana"));
    fila(QStringLiteral("002"), QStringLiteral("Eva"));
    fila(QStringLiteral("003"), QStringLiteral("ANA "));
    fila(QStringLiteral("004"), QStringLiteral("eva"));
    fila(QStringLiteral("005"), QStringLiteral("Rosa"));
    const Repetidos r = nombresRepetidos();
    ASSERT_TRUE(r.resultado.ok);
    EXPECT_EQ(r.grupos, (QStringList{"Ana / ANA ", "Eva / eva"}));
    // The notice puts one group on each line, in the order of their first members.
    EXPECT_TRUE(avisoRepetidos(r.grupos).contains(QStringLiteral("Ana / ANA \nEva / eva")));
    // The login upgrade's step shows it.
    maestros::avisaTecnicosRepetidos();
    EXPECT_TRUE(entorno::dialogos().seMostro(avisoRepetidos(r.grupos)));
}

}  // namespace
