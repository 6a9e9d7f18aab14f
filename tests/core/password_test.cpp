/*
 * Checks how a password is stored in rest.int, set through frmPassword and asked for by Permite.
 * The passwordPrograma functions turn a password into the stored line and verify an entry against
 * it, and the windows work on top of them. No user is involved: a test queues the answers before
 * it opens a window and afterwards reads the list of recorded calls. That list and the file last
 * for the whole test, so reinicia separates one phase from the next.
 */
#include "tests/core/datos_prueba.h"

#include "core/basico/hash_clave.h"
#include "core/dialogos/frmPassword.h"
#include "core/dialogos/frmPidePassword.h"
#include "core/basico/password_programa.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <sys/stat.h>

namespace {

using prueba::CarpetaDatos;
using ui::Clase;
using ui::Icono;

class Password : public CarpetaDatos {
protected:
    QByteArray fichero() const {
        QFile f(prueba::ruta(QStringLiteral("rest.int")));
        // The marker tells a file that can't be opened from one that is there but empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    // The set-password window: both boxes filled, accept, and the answers
    // to its questions.
    void establece(const QString& uno, const QString& dos, const QList<bool>& respuestas = {true}) {
        // The answers are queued from inside the window's own script, so they go to the questions
        // Aceptar raises and not to the window itself.
        entorno::dialogos().respondeCon([=] {
            frmPassword& w = ui::ventana<frmPassword>();
            w.Text1()->setText(uno);
            w.Text2()->setText(dos);
            for (bool r : respuestas)
                entorno::dialogos().responde(r);
            w.Aceptar();
            return w.respuesta();
        });
        frmPassword::Establece_Password(QStringLiteral("rest.int"));
    }
    // The prompt answers `tecleado` (nothing: cancelled).
    bool permite(const QVariant& tecleado) {
        entorno::dialogos().responde(tecleado);
        return frmPassword::Permite();
    }
};

TEST_F(Password, LaLineaGuardadaEsUnHashConSal) {
    const auto a = passwordPrograma::Codifica(QStringLiteral("Clave1"));
    const auto b = passwordPrograma::Codifica(QStringLiteral("Clave1"));
    // Both must hold a value, since the checks below dereference them.
    ASSERT_TRUE(a && b);
    // The salt makes two hashes of one password differ, so a stored line has to be checked through
    // Verifica, not by encoding the entry again and comparing.
    EXPECT_NE(*a, *b);
    EXPECT_FALSE(a->contains(QStringLiteral("Clave1")));
    EXPECT_TRUE(hashClave::esHash(*a));
    EXPECT_TRUE(passwordPrograma::Verifica(*a, QStringLiteral("Clave1")));
    EXPECT_TRUE(passwordPrograma::Verifica(*b, QStringLiteral("Clave1")));
    EXPECT_FALSE(passwordPrograma::Verifica(*a, QStringLiteral("clave1")));
    EXPECT_FALSE(passwordPrograma::Verifica(*a, QString()));
    // No password is stored as an empty line, and an empty entry matches it.
    EXPECT_EQ(passwordPrograma::Codifica(QString()), QString());
    EXPECT_TRUE(passwordPrograma::Verifica(QString(), QString()));
    // An older reversible line matches nothing.
    EXPECT_FALSE(passwordPrograma::Verifica(QStringLiteral("1evalC"), QStringLiteral("Clave1")));
}

TEST_F(Password, SinPasswordNoSePreguntaNada) {
    // First with no file, then with a file holding an empty line: both mean that there is no
    // password.
    EXPECT_TRUE(frmPassword::Permite());
    passwordPrograma::Graba_Linea(QStringLiteral("rest.int"), QString());
    EXPECT_TRUE(frmPassword::Permite());
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

// A password file that is not a plain file is no file without a password:
// the lock stays shut, and neither window replaces it.
TEST_F(Password, UnFicheroQueNoEsNormalNoAbreNiSeSustituye) {
    const QString ruta = prueba::ruta(QStringLiteral("rest.int"));
    // Opening a FIFO to read normally blocks until something opens it to write, so the kind of
    // file has to be known before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    const QString noSeLee = QStringLiteral("No se puede leer rest.int: no es un fichero normal, es una tubería FIFO.");
    QString error;
    // The returned line is empty, just as it is when there is no password. The error text is what
    // tells the two apart, so a caller has to look at it.
    EXPECT_EQ(passwordPrograma::Linea_Fichero(QStringLiteral("rest.int"), &error), QString());
    EXPECT_EQ(error, noSeLee);
    EXPECT_FALSE(passwordPrograma::Graba_Linea(QStringLiteral("rest.int"), QStringLiteral("x"), &error));
    EXPECT_EQ(error, QStringLiteral("No se guarda rest.int: no es un fichero normal, es una tubería FIFO."));

    EXPECT_FALSE(frmPassword::Permite());
    frmPassword::Establece_Password(QStringLiteral("rest.int"));
    const auto mensajes = entorno::dialogos().de(Clase::Mensaje);
    // One message comes from Permite and one from Establece_Password; each stops there.
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0].texto, noSeLee);
    EXPECT_EQ(mensajes[1].texto, noSeLee);
    EXPECT_EQ(mensajes[0].icono, Icono::Error);
    EXPECT_EQ(entorno::dialogos().llamadas().size(), 2u);  // no prompt, no window
    EXPECT_TRUE(QFileInfo::exists(ruta) && !QFileInfo(ruta).isFile());
}

TEST_F(Password, EstablecerYPedir) {
    establece(QStringLiteral("Tienda"), QStringLiteral("Tienda"));
    const auto& d = entorno::dialogos();
    EXPECT_TRUE(d.seMostro(QStringLiteral("¿Está seguro de establecer como válida la nueva clave?")));
    EXPECT_FALSE(fichero().contains("Tienda"));
    EXPECT_TRUE(fichero().endsWith("\r\n"));
    EXPECT_TRUE(frmPassword::estado().Password.isEmpty());  // not kept once stored

    // Upper and lower case count as different, and a cancelled prompt is refused with the same
    // message as a wrong password.
    const struct {
        QVariant tecleado;
        bool pasa;
    } casos[] = {{QStringLiteral("Tienda"), true}, {QStringLiteral("TIENDA"), false}, {QVariant(), false}};
    for (const auto& c : casos) {
        // Clears the recorded calls, so the count of one prompt and the message check cover this
        // case alone.
        entorno::dialogos().reinicia();
        EXPECT_EQ(permite(c.tecleado), c.pasa) << c.tecleado.toString().toStdString();
        EXPECT_EQ(entorno::dialogos().de(Clase::Modal).size(), 1u);
        EXPECT_EQ(entorno::dialogos().seMostro(QStringLiteral("El password introducido no es válido.")), !c.pasa);
    }
}

TEST_F(Password, LasCajasHanDeCoincidir) {
    entorno::dialogos().respondeCon([] {
        frmPassword& w = ui::ventana<frmPassword>();
        w.Text1()->setText(QStringLiteral("uno"));
        w.Text2()->setText(QStringLiteral("otro"));
        w.Aceptar();
        EXPECT_FALSE(w.respuesta().toBool());  // the window stays open
        // Aceptar has refused the entry, so the script must close the window itself.
        w.reject();
        return w.respuesta();
    });
    frmPassword::Establece_Password(QStringLiteral("rest.int"));
    const auto mensajes = entorno::dialogos().de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto, QStringLiteral("La clave no coincide con su reintroducción."));
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Ostrevane"));
    EXPECT_EQ(fichero(), QByteArray("<no existe>"));
}

TEST_F(Password, QuitarLaClaveDejaUnaLineaVacia) {
    // A password is stored first, so the empty line that follows is known to replace it.
    establece(QStringLiteral("x"), QStringLiteral("x"));
    entorno::dialogos().reinicia();
    establece(QString(), QString());
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("¿Está seguro de no establecer ninguna clave?")));
    EXPECT_EQ(fichero(), QByteArray("\r\n"));
    entorno::dialogos().reinicia();
    EXPECT_TRUE(frmPassword::Permite());
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

TEST_F(Password, AceptarSinCambiarGuardaLaMismaLineaYCancelarNoToca) {
    establece(QStringLiteral("Tienda"), QStringLiteral("Tienda"));
    const QByteArray guardada = fichero();
    entorno::dialogos().reinicia();

    // The boxes start with the placeholder; accepting them keeps the password.
    entorno::dialogos().respondeCon([] {
        frmPassword& w = ui::ventana<frmPassword>();
        EXPECT_EQ(w.Text1()->text(), frmPassword::marcaSinCambio());
        EXPECT_EQ(w.Text1()->echoMode(), QLineEdit::Password);
        entorno::dialogos().responde(true);
        w.Aceptar();
        return w.respuesta();
    });
    frmPassword::Establece_Password(QStringLiteral("rest.int"));
    // Encoding Tienda again would give other bytes because of the salt, so equality shows that the
    // stored line was kept as it was.
    EXPECT_EQ(fichero(), guardada);

    entorno::dialogos().reinicia();
    entorno::dialogos().responde(QVariant(false));  // cancel
    frmPassword::Establece_Password(QStringLiteral("rest.int"));
    EXPECT_EQ(fichero(), guardada);

    // No at the question keeps the window open and nothing is stored.
    entorno::dialogos().reinicia();
    // The false goes to the confirmation question, and the script then returns with the window not
    // accepted.
    establece(QStringLiteral("Nueva"), QStringLiteral("Nueva"), {false});
    EXPECT_EQ(fichero(), guardada);
}

TEST_F(Password, ElAvisoDevuelveLoTecleado) {
    entorno::dialogos().respondeCon([] {
        frmPidePassword& w = ui::ventana<frmPidePassword>();
        EXPECT_EQ(w.Text1()->echoMode(), QLineEdit::Password);
        w.Text1()->setText(QStringLiteral("abc"));
        w.teclaAceptar();
        return w.respuesta();
    });
    EXPECT_EQ(frmPidePassword::PidePassword(), QStringLiteral("abc"));
    // estado outlives the call, so the typed password must be cleared from it once it has been
    // returned.
    EXPECT_TRUE(frmPidePassword::estado().Password.isEmpty());
    // An empty answer is a cancelled prompt, which comes back as an empty string.
    entorno::dialogos().responde(QVariant());
    EXPECT_EQ(frmPidePassword::PidePassword(), QString());
}

}  // namespace
