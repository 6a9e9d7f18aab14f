// The permission test, the technicians' passwords at login and the old
// reversible scrambling.

#include "tests/core/datos_prueba.h"

#include "core/basico/estado.h"
#include "core/basico/hash_clave.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/vb/ansi.h"

#include <sodium.h>

namespace {

using namespace frmVendedores;

// Checks that character n of the profile, counted from 1, decides permission n, and that only a
// '1' grants it. Each case is asked twice, with a technician logged in and with no technicians in
// the file, where the profile doesn't matter.
TEST(TienePermiso, TablaDePerfiles) {
    struct Caso {
        const char* perfil;
        int n;
        bool conUsuario;  // a technician logged in
    };
    // "0000000001" grants 10 and not 9. "111111111" has nine characters, so 9 is granted and 10
    // denied. A '2', a letter or a blank in the third place denies 3, and the numbers 0, 11 and -1
    // fall outside the profile.
    const Caso casos[] = {
        {"", 1, false},           {"", 10, false},          {"1111111111", 1, true},
        {"1111111111", 10, true}, {"0000000001", 10, true}, {"0000000001", 9, false},
        {"111111111", 9, true},   {"111111111", 10, false},  // short: a right not spelled out is denied
        {"1111", 5, false},       {"0111111111", 1, false}, {"0111111111", 2, true},
        {"1121111111", 3, false}, {"11a1111111", 3, false}, {"11 1111111", 3, false},
        {"1111111111", 0, false}, {"1111111111", 11, false}, {"1111111111", -1, false},
    };
    reiniciaSesion();
    for (const Caso& c : casos) {
        const QString perfil = QString::fromUtf8(c.perfil);
        // The session is shared state, and the end of each pass replaces it with the one without
        // users, so the login has to be repeated for every case.
        iniciaSesion(QStringLiteral("Ana"), perfil);
        EXPECT_EQ(Tiene_Permiso(perfil, c.n), c.conUsuario) << "'" << c.perfil << "' " << c.n;
        // With no technicians at all everything is granted, whatever is passed.
        iniciaSinUsuarios();
        EXPECT_TRUE(Tiene_Permiso(perfil, c.n)) << "'" << c.perfil << "' " << c.n;
    }
    // Before any login nothing is granted.
    reiniciaSesion();
    EXPECT_FALSE(Tiene_Permiso(QString(), 1));
}

// The login fills Basico::Usuario_Actual and Basico::Perfil_Actual, which other code reads
// directly, and the name is kept as given, quote included.
TEST(TienePermiso, LaSesionFijaElUsuarioYElPerfil) {
    iniciaSesion(QStringLiteral("O'Brien"), QStringLiteral("0000000100"));
    EXPECT_EQ(Basico::Usuario_Actual, QStringLiteral("O'Brien"));
    EXPECT_EQ(Basico::Perfil_Actual, QStringLiteral("0000000100"));
    EXPECT_FALSE(sesionSinUsuarios());
    iniciaSinUsuarios();
    EXPECT_TRUE(Basico::Usuario_Actual.isEmpty());
    EXPECT_TRUE(Basico::Perfil_Actual.isEmpty());
    EXPECT_TRUE(sesionSinUsuarios());
    // Having no user and no profile isn't enough to tell "no technicians exist", which grants
    // everything, from "nobody logged in yet", which grants nothing. The separate mark behind
    // sesionSinUsuarios() does, and a reset clears it.
    reiniciaSesion();
    EXPECT_FALSE(sesionSinUsuarios());
}

TEST(Permisos, CasillasYPerfil) {
    // Draws the permission boxes as text, X for ticked and a dot for not, so that a failure shows
    // the whole row at once.
    auto casillas = [](const char* p) {
        QString r;
        for (bool b : permisosDePerfil(QString::fromUtf8(p)))
            r.append(b ? u'X' : u'.');
        return r;
    };
    EXPECT_EQ(casillas("0101010101"), QStringLiteral(".X.X.X.X.X"));
    EXPECT_EQ(casillas("111"), QStringLiteral("XXX......."));
    EXPECT_EQ(casillas(""), QStringLiteral(".........."));
    // The 'a' and the '2' both read as not granted. Going back through perfilDePermisos would
    // write them as '0', so the round trip below uses only profiles made of 0 and 1.
    EXPECT_EQ(casillas("1a21111111"), QStringLiteral("X..XXXXXXX"));
    // Every ten-character profile comes back whole.
    for (int bits = 0; bits < 1024; bits += 37) {
        QString p;
        for (int i = 0; i < kNumPermisos; ++i)
            p.append((bits >> i) & 1 ? u'1' : u'0');
        EXPECT_EQ(perfilDePermisos(permisosDePerfil(p)), p);
    }
}

// Each character becomes Base_Encripta minus its code, and the pieces are joined by dots with none
// at the end: seven characters give seven pieces, and an empty text stays empty.
TEST(Encripta, PiezasSeparadasPorPuntos) {
    EXPECT_EQ(Encripta_ASCII(QString()), QString());
    EXPECT_EQ(Encripta_ASCII(QStringLiteral("A")), QString::number(Base_Encripta - 65));
    EXPECT_EQ(Encripta_ASCII(QStringLiteral("ab")),
              QStringLiteral("%1.%2").arg(Base_Encripta - 97).arg(Base_Encripta - 98));
    const QString siete = Encripta_ASCII(QStringLiteral("clave12"));
    EXPECT_EQ(siete.split(u'.').size(), 7);
    EXPECT_NE(Encripta_ASCII(QStringLiteral("Clave")), Encripta_ASCII(QStringLiteral("clave")));
    // The code used is the one in the Windows ANSI page, where the euro sign is 0x80, not its
    // Unicode value.
    EXPECT_EQ(Encripta_ASCII(QStringLiteral("€")), QString::number(Base_Encripta - 0x80));
    // Outside the code page: as the conversion gives it, "?".
    EXPECT_EQ(Encripta_ASCII(QStringLiteral("Ω")), Encripta_ASCII(QStringLiteral("?")));
}

TEST(Encripta, DesencriptaDevuelveElTexto) {
    QString todos;
    // Starts at 1; code 0 is checked on its own at the end of the test.
    for (int c = 1; c < 256; ++c)
        todos.append(vb::caracterAnsi(c));
    // The sample with a dot shows that text can contain the separator: it is turned into a number
    // like the other characters.
    for (const QString& s : {QString(), QStringLiteral("x"), QStringLiteral("Contraseña 1.5,€"), todos})
        EXPECT_EQ(Desencripta_ASCII(Encripta_ASCII(s)), s) << s.toStdString();
    // Damaged texts give what their valid pieces give.
    const QString a = QString::number(Base_Encripta - 'a');
    EXPECT_EQ(Desencripta_ASCII(a + QStringLiteral(".zz.") + a), QStringLiteral("aa"))
        << "a piece that is not a number reads 0, a code out of range";
    EXPECT_EQ(Desencripta_ASCII(a + QStringLiteral(".99999.") + a), QStringLiteral("aa"));
    // A piece gives a character only when Base_Encripta minus its number is a code in range. "1"
    // falls outside and gives nothing, while Base_Encripta itself gives code 0, which is kept as a
    // character.
    EXPECT_EQ(Desencripta_ASCII(QStringLiteral("1")), QString());
    EXPECT_EQ(Desencripta_ASCII(QString::number(Base_Encripta)), QString(QChar(0)));
}

// Covers the three answers of verificaPassword: refused, accepted, and accepted with the stored
// text due to be replaced by a new hash.
TEST(Password, HashVerificaYRechaza) {
    const std::optional<QString> h = hashClave::calcula(QStringLiteral("Sésamo"));
    ASSERT_TRUE(h.has_value());
    EXPECT_TRUE(hashClave::esHash(*h));
    EXPECT_FALSE(h->contains(QStringLiteral("Sésamo")));
    // Two hashes of one password differ, so a stored password can't be checked by comparing texts;
    // it has to go through verificaPassword.
    EXPECT_NE(*h, *hashClave::calcula(QStringLiteral("Sésamo"))) << "salted";
    EXPECT_EQ(verificaPassword(*h, QStringLiteral("Sésamo")), Verificacion::Aceptada);
    EXPECT_EQ(verificaPassword(*h, QStringLiteral("sésamo")), Verificacion::Rechazada);
    EXPECT_EQ(verificaPassword(*h, QString()), Verificacion::Rechazada);
    // The old form: right once, to be renewed.
    const QString viejo = Encripta_ASCII(QStringLiteral("abc"));
    EXPECT_EQ(verificaPassword(viejo, QStringLiteral("abc")), Verificacion::AceptadaRenovar);
    EXPECT_EQ(verificaPassword(viejo, QStringLiteral("ABC")), Verificacion::Rechazada);
    // The empty text is what Encripta_ASCII gives for an empty password, so it counts as the old
    // form and asks for renewal. A Null is different: no password was set, and there is nothing to
    // renew.
    EXPECT_EQ(verificaPassword(QString(), QString()), Verificacion::AceptadaRenovar) << "old empty password";
    EXPECT_EQ(verificaPassword(QString(), QStringLiteral("x")), Verificacion::Rechazada);
    // Null: no password, so only an empty box.
    EXPECT_EQ(verificaPassword(QVariant(), QString()), Verificacion::Aceptada);
    EXPECT_EQ(verificaPassword(QVariant(), QStringLiteral("cualquiera")), Verificacion::Rechazada);
    // A hash made with lower limits is renewed.
    char flojo[crypto_pwhash_STRBYTES];
    // A well-formed libsodium hash of "abc", 3 being its length without the final zero, but made
    // with the library's minimum limits. The password is right, and the answer still asks for a
    // stronger hash.
    ASSERT_EQ(crypto_pwhash_str(flojo, "abc", 3, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
    EXPECT_EQ(verificaPassword(QString::fromLatin1(flojo), QStringLiteral("abc")), Verificacion::AceptadaRenovar);
}

// Fixture for the login against a real Vendedores table. Each helper opens its own connection, so
// what a test reads back is what compruebaAcceso left in the database.
class AccesoTecnico : public prueba::CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        reiniciaSesion();
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("ventas-actualiza"), [] {
            ASSERT_TRUE(Basico::Crea_Ventas());
            db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
            esquema::aplica(b, esquema::ventasActualiza());
        }));
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        // An ASSERT that fails inside the lambda above leaves only the lambda. This check makes
        // sure the column the tests write to is really there.
        ASSERT_TRUE(prueba::tieneColumna(b, QStringLiteral("Vendedores"), QStringLiteral("Password")));
    }
    void TearDown() override {
        reiniciaSesion();
        CarpetaEstado::TearDown();
    }
    // Password and profile are QVariant so that a test can store Null, which the login treats
    // differently from an empty text. The values are bound, so a name such as O'Hara needs no
    // quoting.
    void tecnico(const QString& nombre, const QVariant& password, const QVariant& perfil) {
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Vendedores (Nombre, Password, Perfil) VALUES (?, ?, ?)"),
                              {nombre, password, perfil}))
            << b.ultimoError().toStdString();
    }
    QVariant guardado(const QString& nombre) {
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        return b.consultaValor(QStringLiteral("SELECT Password FROM Vendedores WHERE Nombre = ?"), {nombre});
    }
};

TEST_F(AccesoTecnico, ConHashElPerfilDelUsuario) {
    tecnico(QStringLiteral("Ana"), *hashClave::calcula(QStringLiteral("uno")), QStringLiteral("1111111011"));
    tecnico(QStringLiteral("O'Hara"), *hashClave::calcula(QStringLiteral("dos")), QVariant());
    const QVariant antes = guardado(QStringLiteral("Ana"));

    // "dos" is a good password, but O'Hara's: the check must be made against the row of the name
    // given.
    EXPECT_FALSE(compruebaAcceso(QStringLiteral("Ana"), QStringLiteral("dos")).aceptado);
    const ResultadoAcceso ana = compruebaAcceso(QStringLiteral("Ana"), QStringLiteral("uno"));
    EXPECT_TRUE(ana.aceptado);
    EXPECT_EQ(ana.perfil, QStringLiteral("1111111011"));
    EXPECT_EQ(guardado(QStringLiteral("Ana")), antes) << "a current hash is left alone";

    const ResultadoAcceso ohara = compruebaAcceso(QStringLiteral("O'Hara"), QStringLiteral("dos"));
    EXPECT_TRUE(ohara.aceptado);
    EXPECT_EQ(ohara.perfil, QString()) << "Null profile";
    EXPECT_FALSE(compruebaAcceso(QStringLiteral("Nadie"), QString()).aceptado);
}

// One login moves the stored password from the old form to a hash. The order counts: a refused try
// leaves the old text, the accepted one replaces it, and the next is checked against the hash.
TEST_F(AccesoTecnico, FormaAntiguaAceptadaUnaVezYCambiadaPorHash) {
    const QString viejo = Encripta_ASCII(QStringLiteral("Clave"));
    tecnico(QStringLiteral("Luis"), viejo, QStringLiteral("1111111111"));

    EXPECT_FALSE(compruebaAcceso(QStringLiteral("Luis"), QStringLiteral("clave")).aceptado);
    EXPECT_EQ(guardado(QStringLiteral("Luis")).toString(), viejo) << "a refused login changes nothing";

    EXPECT_TRUE(compruebaAcceso(QStringLiteral("Luis"), QStringLiteral("Clave")).aceptado);
    const QString ahora = guardado(QStringLiteral("Luis")).toString();
    EXPECT_TRUE(hashClave::esHash(ahora));
    EXPECT_FALSE(ahora.contains(viejo));
    EXPECT_TRUE(compruebaAcceso(QStringLiteral("Luis"), QStringLiteral("Clave")).aceptado);
    // The old stored text is not itself a password, so typing it in is refused.
    EXPECT_FALSE(compruebaAcceso(QStringLiteral("Luis"), viejo).aceptado);
}

TEST_F(AccesoTecnico, PasswordNuloSoloConLaCajaVacia) {
    tecnico(QStringLiteral("Eva"), QVariant(), QStringLiteral("0000000000"));
    EXPECT_FALSE(compruebaAcceso(QStringLiteral("Eva"), QStringLiteral("x")).aceptado);
    EXPECT_TRUE(compruebaAcceso(QStringLiteral("Eva"), QString()).aceptado);
    EXPECT_FALSE(guardado(QStringLiteral("Eva")).isValid()) << "no password stays no password";
}

TEST_F(AccesoTecnico, SinBaseSeRechaza) {
    // SetUp has already created the file. With it gone, both functions must answer false.
    QFile::remove(prueba::ruta(QStringLiteral("Ventas.mdb")));
    EXPECT_FALSE(compruebaAcceso(QStringLiteral("Ana"), QString()).aceptado);
    EXPECT_FALSE(Existe_Acceso_Vendedores());
}

TEST_F(AccesoTecnico, ExisteAccesoVendedores) {
    EXPECT_FALSE(Existe_Acceso_Vendedores()) << "no technicians";
    tecnico(QStringLiteral("A"), QVariant(), QVariant());
    tecnico(QStringLiteral("B"), QVariant(), QString());
    // Seven characters, all granted, but the eighth place doesn't exist. The "0000000100" further
    // down has its only '1' there, and one such technician is enough.
    tecnico(QStringLiteral("C"), QVariant(), QStringLiteral("1111111"));
    EXPECT_FALSE(Existe_Acceso_Vendedores()) << "Null, empty and short profiles hold no permission 8";
    tecnico(QStringLiteral("D"), QVariant(), QStringLiteral("0000000100"));
    EXPECT_TRUE(Existe_Acceso_Vendedores());
}

}  // namespace
