// The login against Vendedores, with the technicians' password check and
// permission test wired as the program wires them.

#include "tests/core/arranque_prueba.h"

#include "core/basico/hash_clave.h"
#include "masters/comun/frmImpu.h"
#include "masters/comun/frmMonedas.h"
#include "masters/tecnicos/frmTecnicos.h"
#include "masters/tecnicos/perfiles.h"
#include "masters/tecnicos/tecnicos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

using prueba::escribeFichero;

// Takes the login from program start to the main window with the technicians' own password and
// permission code plugged in. SetUp connects those functions, then adds Ana with a hash, Luis with
// the older encoding and O'Neill with no password. A test calls entra(), picks a name, types and
// validates, then looks at the current user and at what the main window shows. Session and
// permission function are static, so TearDown resets them, and a second login in one test needs
// the first windows gone.
class Acceso : public prueba::Arranque {
protected:
    void SetUp() override {
        Arranque::SetUp();
        frmVendedores::reiniciaSesion();
        arranque::Enganches& e = arranque::enganches();
        // Startup has its own result type, so the technicians' answer is reduced to the two things
        // it takes: accepted or not, and the profile.
        e.compruebaAcceso = [](const QString& nombre, const QString& tecleado) {
            const frmVendedores::ResultadoAcceso r = frmVendedores::compruebaAcceso(nombre, tecleado);
            return arranque::Acceso{r.aceptado, r.perfil};
        };
        e.iniciaSinUsuarios = [] { frmVendedores::iniciaSinUsuarios(); };
        e.iniciaSesion = [](const QString& n, const QString& p) { frmVendedores::iniciaSesion(n, p); };
        MDIPrinc::fijaPermiso(&frmVendedores::Tiene_Permiso);

        // The table must be ready before the inserts below. A failed ASSERT inside a helper
        // returns only from that helper; this wrapper makes SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(ventasActualizada());
        const std::optional<QString> hash = hashClave::calcula(QStringLiteral("secreto"));
        ASSERT_TRUE(hash);
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        const QString alta = QStringLiteral("INSERT INTO Vendedores (Nombre, Password, Perfil) VALUES (?, ?, ?)");
        // The profile has one character for each right, and the first is sales. Ana's leading 0
        // withholds sales and grants the other nine, which the tests of hidden entries and of the
        // technician card count on.
        ASSERT_TRUE(v.ejecuta(alta, {QStringLiteral("Ana"), *hash, QStringLiteral("0111111111")}));
        ASSERT_TRUE(v.ejecuta(alta, {QStringLiteral("Luis"), frmVendedores::Encripta_ASCII(QStringLiteral("clave")),
                                     QStringLiteral("1111111111")}));
        ASSERT_TRUE(v.ejecuta(alta, {QStringLiteral("O'Neill"), QVariant(), QStringLiteral("1111111111")}));
        // With the first start marked as done, inicia() goes to the login; the test of the
        // first-start dialogs removes that mark again.
        primerArranqueHecho();
    }
    void TearDown() override {
        MDIPrinc::fijaPermiso({});
        frmVendedores::reiniciaSesion();
        Arranque::TearDown();
    }

    frmAcceso& entra() {
        arranque::inicia();
        frmAcceso* a = ventanaAcceso();
        // ASSERT_NE needs a function that returns void, so this can only record the failure; the
        // login window must exist for the reference to be valid.
        EXPECT_NE(a, nullptr);
        return *a;
    }
    static void elige(frmAcceso& a, const QString& nombre) {
        const auto encontrados = a.List1()->findItems(nombre, Qt::MatchExactly);
        ASSERT_EQ(encontrados.size(), 1);
        a.List1()->setCurrentItem(encontrados.first());
    }
    // Reads the column through a new connection, so it sees what the login saved. A NULL password
    // comes back as an invalid QVariant.
    static QVariant passwordGuardado(const QString& nombre) {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        return v.consultaValor(QStringLiteral("SELECT Password FROM Vendedores WHERE Nombre = ?"), {nombre});
    }
};

TEST_F(Acceso, ListaLosTecnicosYUnPasswordMaloNoEntra) {
    frmAcceso& a = entra();
    ASSERT_EQ(a.List1()->count(), 3);
    EXPECT_EQ(a.List1()->item(0)->text(), QStringLiteral("Ana"));
    EXPECT_EQ(a.List1()->item(1)->text(), QStringLiteral("Luis"));
    // The first name is already selected, which is why the tests that log in as Ana do not call
    // elige().
    EXPECT_EQ(a.List1()->currentRow(), 0);
    EXPECT_EQ(a.txtPassword()->echoMode(), QLineEdit::Password);

    a.txtPassword()->setText(QStringLiteral("mal"));
    // Enter in the password box validates, once.
    QTest::keyClick(a.txtPassword(), Qt::Key_Return);
    auto& d = entorno::dialogos();
    // Exactly one message: the key must not validate a second time through another route, such as
    // a default button.
    ASSERT_EQ(d.de(ui::Clase::Mensaje).size(), 1u);
    EXPECT_EQ(d.de(ui::Clase::Mensaje)[0].texto, arranque::kPasswordNoValido);
    EXPECT_EQ(d.de(ui::Clase::Mensaje)[0].icono, ui::Icono::Aviso);
    EXPECT_EQ(d.de(ui::Clase::Mensaje)[0].titulo, QStringLiteral("Atención"));
    EXPECT_TRUE(a.isVisible());
    EXPECT_FALSE(principal().isVisible());
    EXPECT_TRUE(Basico::Usuario_Actual.isEmpty());
    // Another attempt is allowed.
    a.txtPassword()->setText(QStringLiteral("secreto"));
    // F6 validates like Enter. The message count stays at 1 afterwards, so the good attempt added
    // no warning.
    QTest::keyClick(a.txtPassword(), Qt::Key_F6);
    EXPECT_TRUE(principal().isVisible());
    EXPECT_EQ(d.de(ui::Clase::Mensaje).size(), 1u);
}

TEST_F(Acceso, ElPasswordBuenoAbreLaVentanaConLoQueElPerfilNoPermiteOculto) {
    frmAcceso& a = entra();
    a.txtPassword()->setText(QStringLiteral("secreto"));
    a.Valida_Acceso();
    EXPECT_TRUE(principal().isVisible());
    EXPECT_FALSE(accesoVisible());
    EXPECT_EQ(Basico::Usuario_Actual, QStringLiteral("Ana"));
    EXPECT_EQ(Basico::Perfil_Actual, QStringLiteral("0111111111"));
    const QStringList ventas = MDIPrinc::controlesDePermiso(frmVendedores::Permiso_Ventas);
    // Without this an empty list of controls would let the loop below pass with nothing checked.
    ASSERT_FALSE(ventas.isEmpty());
    for (const QString& control : ventas) {
        EXPECT_FALSE(principal().entradaVisible(control)) << control.toStdString();
        // Its shortcut and command are dead too.
        EXPECT_FALSE(principal().disponible(control)) << control.toStdString();
    }
    for (const QString& control : MDIPrinc::controlesDePermiso(frmVendedores::Permiso_Compras))
        EXPECT_TRUE(principal().entradaVisible(control)) << control.toStdString();
    EXPECT_EQ(m_terminado, 0);
}

TEST_F(Acceso, UnPasswordAntiguoEntraUnaVezYQuedaGuardadoComoHash) {
    frmAcceso& a = entra();
    elige(a, QStringLiteral("Luis"));
    a.txtPassword()->setText(QStringLiteral("clave"));
    a.Valida_Acceso();
    EXPECT_EQ(Basico::Usuario_Actual, QStringLiteral("Luis"));
    // Read after the login, this shows that the older form was replaced: the value is now a hash,
    // does not contain the password, and still accepts "clave" while it rejects "otra".
    const QVariant guardado = passwordGuardado(QStringLiteral("Luis"));
    EXPECT_TRUE(hashClave::esHash(guardado.toString()));
    EXPECT_FALSE(guardado.toString().contains(QStringLiteral("clave")));
    EXPECT_EQ(frmVendedores::verificaPassword(guardado, QStringLiteral("clave")),
              frmVendedores::Verificacion::Aceptada);
    EXPECT_EQ(frmVendedores::verificaPassword(guardado, QStringLiteral("otra")),
              frmVendedores::Verificacion::Rechazada);
}

TEST_F(Acceso, SinPasswordGuardadoSoloEntraConLaCajaVacia) {
    struct Caso {
        const char* que;
        QString tecleado;
        bool entra;
    };
    // The refused case comes first and the accepted one last, because the check after the loop
    // expects the user left by the final round.
    for (const Caso& c : {Caso{"something typed", QStringLiteral("x"), false}, Caso{"empty box", QString(), true}}) {
        // Each round starts the program again, so the earlier main window and the recorded dialogs
        // go first; the login window is deleted at the end of the round so that entra() finds the
        // new one.
        destruyePrincipal();
        entorno::dialogos().reinicia();
        frmAcceso& a = entra();
        // A name with an apostrophe is found like any other.
        elige(a, QStringLiteral("O'Neill"));
        a.txtPassword()->setText(c.tecleado);
        a.Valida_Acceso();
        EXPECT_EQ(principal().isVisible(), c.entra) << c.que;
        EXPECT_EQ(entorno::dialogos().seMostro(arranque::kPasswordNoValido), !c.entra) << c.que;
        // Even the accepted login leaves the password NULL; an empty box is not turned into a
        // hash.
        EXPECT_FALSE(passwordGuardado(QStringLiteral("O'Neill")).isValid()) << c.que;
        if (auto* w = ventanaAcceso())
            delete w;
    }
    EXPECT_EQ(Basico::Usuario_Actual, QStringLiteral("O'Neill"));
}

// A technician whose profile grants nothing gets in with nothing granted,
// and is told so once; one with rights is told nothing.
TEST_F(Acceso, UnPerfilSinPermisosEntraSinNadaYSeLeAvisaUnaVez) {
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        const QString alta = QStringLiteral("INSERT INTO Vendedores (Nombre, Password, Perfil) VALUES (?, NULL, ?)");
        ASSERT_TRUE(v.ejecuta(alta, {QStringLiteral("Pepe"), QVariant()}));
        ASSERT_TRUE(v.ejecuta(alta, {QStringLiteral("Rosa"), QString()}));
        ASSERT_TRUE(v.ejecuta(alta, {QStringLiteral("Teo"), QStringLiteral("0000000000")}));
        // Uxue's one right is the tenth. The loop below covers rights 1 to 9 and finds nothing
        // visible for her either, yet she gets no notice, since her profile does grant something.
        ASSERT_TRUE(v.ejecuta(alta, {QStringLiteral("Uxue"), QStringLiteral("0000000001")}));
    }
    struct Caso {
        const char* nombre;
        bool aviso;
    };
    for (const Caso& c : {Caso{"Pepe", true}, Caso{"Rosa", true}, Caso{"Teo", true}, Caso{"Uxue", false}}) {
        destruyePrincipal();
        entorno::dialogos().reinicia();
        frmAcceso& a = entra();
        elige(a, QString::fromLatin1(c.nombre));
        a.Valida_Acceso();
        EXPECT_TRUE(principal().isVisible()) << c.nombre;
        // The whole list of texts is compared, so the notice has to appear once and nothing else
        // may be said. These technicians have a NULL password, so the box stays empty.
        EXPECT_EQ(entorno::dialogos().textos(),
                  c.aviso ? QStringList{frmVendedores::kAvisoSinPermisos} : QStringList())
            << c.nombre;
        for (int n = 1; n <= 9; ++n)
            for (const QString& control : MDIPrinc::controlesDePermiso(n))
                EXPECT_FALSE(principal().entradaVisible(control)) << c.nombre << " " << control.toStdString();
        if (auto* w = ventanaAcceso())
            delete w;
    }
}

TEST_F(Acceso, SinTecnicosLaVentanaSeAbreConTodo) {
    {
        // The block closes the connection before startup reads the table. With no rows left there
        // is no login window, and the entries of rights 1 to 9 are all visible.
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Vendedores")));
    }
    arranque::inicia();
    EXPECT_FALSE(accesoVisible());
    EXPECT_TRUE(principal().isVisible());
    EXPECT_TRUE(frmVendedores::sesionSinUsuarios());
    for (int n = 1; n <= 9; ++n)
        for (const QString& control : MDIPrinc::controlesDePermiso(n))
            EXPECT_TRUE(principal().entradaVisible(control)) << control.toStdString();
}

TEST_F(Acceso, PrimerArranque_LosDialogosDeMonedasEImpuestosDeVerdad) {
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Vendedores")));
    }
    // SetUp left the mark of a finished first start; without it inicia() shows the first-start
    // texts and opens the two registered dialogs.
    QFile::remove(prueba::ruta(arranque::kMarcaPrimerArranque));
    aperturas::registra(arranque::kAbreMonedas, [] { frmMonedas::Entrar(); });
    aperturas::registra(arranque::kAbreImpuestos, [] { frmImpu::Entrar(); });
    auto& d = entorno::dialogos();
    // One empty answer for each dialog, currencies and taxes, queued before inicia() because the
    // dialogs come up during the start.
    d.responde(QVariant());
    d.responde(QVariant());
    arranque::inicia();
    // The closing text may arrive after inicia() has returned, so the test waits for it before
    // comparing the four texts in order.
    ASSERT_TRUE(esperaHasta([&] { return d.seMostro(arranque::kPrimerArranque2); }));
    EXPECT_EQ(d.textos(), (QStringList{arranque::kPrimerArranque1, QStringLiteral("Monedas"),
                                       QStringLiteral("Impuestos"), arranque::kPrimerArranque2}));
}

// A year file another station is writing: the login goes on after one wait
// and tells the user once.
TEST_F(Acceso, UnaBaseEnUsoPorOtroPuesto_SeAvisaYElAccesoSigue) {
    const QString ano = Basico::nombreBaseAno(Basico::anoActual());
    // There must be a year file to hold; one is created in the older layout only when the folder
    // has none.
    if (!QFileInfo::exists(prueba::ruta(ano)))
        prueba::creaBase(ano, esquema::anoAntiguo());
    db::Base otroPuesto = prueba::abre(ano);
    // BEGIN IMMEDIATE takes SQLite's write lock, so others can still read but not write.
    // otroPuesto lives to the end of the test and keeps the lock during the whole login.
    ASSERT_TRUE(otroPuesto.ejecuta(QStringLiteral("BEGIN IMMEDIATE")));
    frmAcceso& a = entra();
    const auto mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto, esquema::avisoOcupada(ano));
    EXPECT_EQ(mensajes[0].icono, ui::Icono::Aviso);
    EXPECT_EQ(a.List1()->count(), 3);
}


// The technician card as an administrator drives it, and the new
// technician's login with only the sales right.
TEST_F(Acceso, UnTecnicoDadoDeAltaEntraSoloConSusPermisos) {
    frmAcceso& a = entra();
    a.txtPassword()->setText(QStringLiteral("secreto"));
    a.Valida_Acceso();
    // The rest depends on Ana's rights: the card opens for her, while the same call gives null for
    // Pepe at the end.
    ASSERT_EQ(Basico::Usuario_Actual, QStringLiteral("Ana"));

    frmTecnicos* f = frmTecnicos::Nuevo();
    ASSERT_NE(f, nullptr);
    auto* nombre = f->findChild<QLineEdit*>(QStringLiteral("txtNombre"));
    auto* clave = f->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    auto* repetida = f->findChild<QLineEdit*>(QStringLiteral("txtRePassword"));
    ASSERT_TRUE(nombre && clave && repetida);
    // The three technicians from SetUp were inserted without a code, so numbering starts at 001
    // and moves to 002 after the save.
    EXPECT_EQ(f->ficha().Codigo, QStringLiteral("001"));
    for (int i = 0; i < frmVendedores::kNumPermisos; ++i)
        EXPECT_FALSE(f->findChild<QCheckBox*>(QStringLiteral("chPermisos%1").arg(i))->isChecked()) << i;
    nombre->setText(QStringLiteral("Pepe"));
    // The boxes count from 0 and the rights from 1: chPermisos0 is the sales right, as Pepe's
    // login shows below.
    f->findChild<QCheckBox*>(QStringLiteral("chPermisos0"))->setChecked(true);
    clave->setText(QStringLiteral("ventas1"));
    repetida->setText(QStringLiteral("ventas1"));
    f->Aceptar();
    EXPECT_TRUE(entorno::dialogos().llamadas().empty()) << entorno::dialogos().textos().join(u'|').toStdString();
    EXPECT_TRUE(nombre->text().isEmpty()) << "a new card after the save";
    EXPECT_TRUE(clave->text().isEmpty());
    EXPECT_EQ(f->ficha().Codigo, QStringLiteral("002"));

    // The card opened on Pepe never shows his password back.
    f = frmTecnicos::Abre(QStringLiteral("001"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("txtNombre"))->text(), QStringLiteral("Pepe"));
    EXPECT_TRUE(f->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->text().isEmpty());
    EXPECT_FALSE(f->findChild<QLineEdit*>(QStringLiteral("txtNombre"))->isEnabled());
    // A locator replacing a changed card asks first, as the client card does.
    entorno::dialogos().reinicia();
    // This edit is not saved. A refused question must return the same card with the text intact;
    // an accepted one loads the record again, whose street is empty.
    f->findChild<QLineEdit*>(QStringLiteral("txtCalle"))->setText(QStringLiteral("Mayor 3"));
    entorno::dialogos().responde(false);
    EXPECT_EQ(frmTecnicos::Abre(QStringLiteral("001")), f);
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Pregunta).size(), 1u);
    EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("txtCalle"))->text(), QStringLiteral("Mayor 3"));
    entorno::dialogos().responde(true);
    // The pointer is taken again because the accepted question may bring another card in place of
    // the old one.
    f = frmTecnicos::Abre(QStringLiteral("001"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->findChild<QLineEdit*>(QStringLiteral("txtCalle"))->text().isEmpty());
    delete f;

    // The main window and Ana's session go before the second login; otherwise the check for an
    // empty current user after the wrong password would still find Ana.
    destruyePrincipal();
    frmVendedores::reiniciaSesion();
    // The first login window goes once its deferred delete runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmAcceso& b = entra();
    elige(b, QStringLiteral("Pepe"));
    // Differs from the saved password in the capital letter alone, so the refusal shows that case
    // counts.
    b.txtPassword()->setText(QStringLiteral("Ventas1"));
    b.Valida_Acceso();
    EXPECT_TRUE(entorno::dialogos().seMostro(arranque::kPasswordNoValido));
    EXPECT_TRUE(Basico::Usuario_Actual.isEmpty());
    // Clears the refusal, so the last check on the dialogs concerns what happens after this point.
    // The second attempt uses the same login window.
    entorno::dialogos().reinicia();
    b.txtPassword()->setText(QStringLiteral("ventas1"));
    b.Valida_Acceso();
    ASSERT_EQ(Basico::Usuario_Actual, QStringLiteral("Pepe"));
    for (const QString& control : MDIPrinc::controlesDePermiso(frmVendedores::Permiso_Ventas))
        EXPECT_TRUE(principal().entradaVisible(control)) << control.toStdString();
    for (const QString& control : MDIPrinc::controlesDePermiso(frmVendedores::Permiso_Compras))
        EXPECT_FALSE(principal().entradaVisible(control)) << control.toStdString();

    // Pepe cannot open the technician card.
    EXPECT_EQ(frmTecnicos::Nuevo(), nullptr);
    EXPECT_TRUE(entorno::dialogos().seMostro(tecnicos::textoAviso(tecnicos::Aviso::SinPermiso)));
}

}  // namespace
