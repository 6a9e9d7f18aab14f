/*
 * Runs the SQL console three ways: from its window, by direct call and from the Auto.sql file. The
 * fixture creates Ventas.mdb with one article, A1, priced 10, and the tests mostly judge a
 * statement by the price found afterwards. Dialogs are scripted: an answer has to be queued before
 * the call that asks, and what was shown is then read from the record.
 */
#include "tests/core/datos_prueba.h"

#include "core/principal/consola_sql.h"
#include "core/principal/frmSQL.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos_guion.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using prueba::CarpetaDatos;
using ui::Clase;
using ui::Icono;

class ConsolaSql : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        prueba::creaBase(QStringLiteral("Ventas.mdb"),
                         {esquema::tabla(QStringLiteral("Arts"), QStringLiteral("Codigo VarChar(20), Precio Double"))});
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        EXPECT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Arts (Codigo, Precio) VALUES ('A1', 10)")));
    }
    // Opens the database again for each reading, so the result is what the file holds and not what
    // some earlier connection saw.
    QStringList precios() {
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        return prueba::textos(b, QStringLiteral("SELECT Precio FROM Arts"));
    }
};

const QString kUpdate = QStringLiteral("UPDATE Arts SET Precio = 12.5 WHERE Codigo = 'A1'");

TEST_F(ConsolaSql, VentanaPreguntaYEjecutaSobreLaBaseDeDatos) {
    frmSQL w;
    EXPECT_TRUE(w.txtNombre()->text().isEmpty());
    EXPECT_TRUE(w.txtSQL()->toPlainText().isEmpty());
    w.txtNombre()->setText(QStringLiteral("ventas.mdb"));  // case aside
    w.txtSQL()->setPlainText(kUpdate);
    auto& d = entorno::dialogos();
    // Queued before Ejecutar, which asks its question at once and takes this answer.
    d.responde(true);
    w.Ejecutar();
    ASSERT_EQ(d.llamadas().size(), 2u);
    EXPECT_EQ(d.llamadas()[0].clase, Clase::Pregunta);
    // The question repeats the name as typed, in lower case, not the name of the file it is
    // matched to.
    EXPECT_EQ(d.llamadas()[0].texto, QStringLiteral("¿Está seguro de ejecutar \n") + kUpdate + QStringLiteral(" en ventas.mdb"));
    EXPECT_EQ(d.llamadas()[1].texto, kUpdate + QStringLiteral(" en ventas.mdb fue ejecutado con éxito."));
    EXPECT_EQ(d.llamadas()[1].icono, Icono::Informacion);
    // The new price in Ventas.mdb shows that the lower case name reached the existing file.
    EXPECT_EQ(precios(), QStringList{"12.5"});
}

TEST_F(ConsolaSql, NoNoCambiaNada) {
    frmSQL w;
    w.txtNombre()->setText(QStringLiteral("Ventas.mdb"));
    w.txtSQL()->setPlainText(kUpdate);
    entorno::dialogos().responde(false);
    w.teclaAceptar();  // F6
    // Just the question: after a No there is no result message, and the price stays at 10.
    EXPECT_EQ(entorno::dialogos().llamadas().size(), 1u);
    EXPECT_EQ(precios(), QStringList{"10"});
}

TEST_F(ConsolaSql, LosFallosMuestranElTextoDelMotor) {
    struct Caso {
        const char* sentencia;
        const char* base;
    };
    // Each statement has to fail with a text. The three RETURNING cases are valid changes that
    // would alter the table if they were run first and refused afterwards, which the final price
    // check would show for the UPDATE and the other two alike.
    const Caso casos[] = {
        {"UPDATE Arts SET Precio = WHERE", "Ventas.mdb"},  // syntax
        {"UPDATE NoHay SET x = 1", "Ventas.mdb"},          // no such table
        {"SELECT * FROM Arts", "Ventas.mdb"},              // returns rows
        // Rows returned by a change: refused before it runs, nothing changed.
        {"DELETE FROM Arts RETURNING Codigo", "Ventas.mdb"},
        {"UPDATE Arts SET Precio = 99 RETURNING Precio", "Ventas.mdb"},
        {"INSERT INTO Arts (Codigo, Precio) VALUES ('B2', 5) RETURNING *", "Ventas.mdb"},
        {"UPDATE Arts SET Precio = 1", "NoExiste.mdb"},    // no such file
        {"UPDATE Arts SET Precio = 1", ""},                // the data folder itself
    };
    // Each case runs twice: ejecuta hands back the error text, and Ejecuta_Sentencia must show
    // that same text as a warning.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sentencia);
        QString error;
        EXPECT_FALSE(consolaSql::ejecuta(QString::fromUtf8(c.sentencia), QString::fromUtf8(c.base), &error));
        EXPECT_FALSE(error.isEmpty());
        consolaSql::Ejecuta_Sentencia(QString::fromUtf8(c.sentencia), QString::fromUtf8(c.base));
        const auto mensajes = entorno::dialogos().de(Clase::Mensaje);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].texto, error);
        EXPECT_EQ(mensajes[0].icono, Icono::Aviso);
        EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Atención"));
        // Without this the messages would pile up, and the check for exactly one would fail from
        // the second case on.
        entorno::dialogos().reinicia();
    }
    EXPECT_EQ(precios(), QStringList{"10"});
    // A mistyped name must not leave a new, empty database behind.
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("NoExiste.mdb"))));
}

TEST_F(ConsolaSql, LaConsolaPermiteCambiarLaEstructura) {
    EXPECT_TRUE(consolaSql::ejecuta(QStringLiteral("ALTER TABLE Arts ADD COLUMN Nota TEXT"), QStringLiteral("Ventas.mdb")));
    db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
    EXPECT_TRUE(prueba::tieneColumna(b, QStringLiteral("Arts"), QStringLiteral("Nota")));
}

TEST_F(ConsolaSql, AutoSqlEjecutaCadaParYSeBorra) {
    // The file is read as pairs of lines, a database name and then its statement. The price goes
    // from 10 to 20 and then to 21; in the opposite order it would end at 20, so the final price
    // proves the order as well. The last name has no statement and yields a warning.
    ficheros::escribeTexto(prueba::ruta(QStringLiteral("Auto.sql")),
                           QStringLiteral("Ventas.mdb\r\nUPDATE Arts SET Precio = 20\r\n"
                                          "Ventas.mdb\r\nUPDATE Arts SET Precio = Precio + 1\r\n"
                                          "Ventas.mdb\r\n"));
    frmSQL::Auto_Actualiza();
    const auto mensajes = entorno::dialogos().de(Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 3u);
    EXPECT_EQ(mensajes[0].icono, Icono::Informacion);
    EXPECT_EQ(mensajes[1].icono, Icono::Informacion);
    EXPECT_EQ(mensajes[2].icono, Icono::Aviso);  // a name with no statement after it
    EXPECT_EQ(precios(), QStringList{"21"});
    // Removed although its last pair failed. Were it kept, the next run would apply the same
    // changes again.
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("Auto.sql"))));

    consolaSql::Auto_Actualiza();  // no file: nothing
    // The record was not cleared, so three is still the count of the first run and the second
    // added nothing.
    EXPECT_EQ(entorno::dialogos().de(Clase::Mensaje).size(), 3u);
}

}  // namespace
