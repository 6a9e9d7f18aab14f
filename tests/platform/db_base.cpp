// Opening and creating files, statements with bound values, Null against
// empty text, transactions, compaction and attached files.

#include "platform/db/base.h"
#include "platform/db/transaccion.h"
#include "tests/common/modos_prueba.h"
#include "tests/platform/db_ayuda.h"

#include <QDate>
#include <QFile>

#include <optional>
#include <gtest/gtest.h>

namespace {

using prueba_db::columna;
using prueba_db::nueva;

// Reads the raw bytes instead of going through db::Base, so comparing two calls shows any change
// to the file, header included. A file that cannot be opened gives an empty array, the same as an
// empty file.
QByteArray contenidoDbBase(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates what was there, and the bytes are on disk when this returns because QFile
// closes in its destructor. ASSERT_TRUE needs a void function and leaves just this one: the test
// is marked as failed, but the caller goes on.
void escribeDbBase(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

// SQLite's default open creates a missing file, so a wrong path would leave an empty database
// behind. The existence check is repeated after the constructor, after abre() and after a
// statement, since each could be the step that creates it.
TEST(DbFicheros, AbrirUnFicheroQueFalta_FallaYNoCreaNada) {
    const QString ruta = entorno::ruta(QStringLiteral("2026.mdb"));
    db::Base base(ruta);
    EXPECT_FALSE(base.estaAbierta());
    EXPECT_TRUE(base.ultimoError().contains(QStringLiteral("No existe")));
    EXPECT_FALSE(QFile::exists(ruta));
    // A second try through abre() behaves the same.
    EXPECT_FALSE(base.abre(ruta));
    EXPECT_FALSE(QFile::exists(ruta));
    // With no open connection a statement must fail, not open or create something on demand.
    EXPECT_FALSE(base.ejecuta(QStringLiteral("CREATE TABLE t (a)")));
    EXPECT_FALSE(QFile::exists(ruta));
}

// A new database is for every account that shares the folder: the umask
// applied to 0666, as any other new file.
TEST(DbFicheros, CrearDaElModoDeUnFicheroNuevo) {
    // Expected modes are 0666 with the mask's bits cleared: 0666 & ~002 = 0664, and 0666 & ~022 =
    // 0644.
    for (const auto& [mascara, esperado] : {std::pair<mode_t, mode_t>{002, 0664}, {022, 0644}}) {
        SCOPED_TRACE(mascara);
        // The system applies the umask at the moment a file is created, so it has to be in place
        // before crea() and last for the whole round.
        const prueba::ConUmask umask(mascara);
        // The mask is written in decimal, giving Modo2.mdb and Modo18.mdb. The two names must
        // differ because crea() refuses a path that already exists.
        const QString ruta = entorno::ruta(QStringLiteral("Modo%1.mdb").arg(mascara));
        db::Base base = db::Base::crea(ruta);
        ASSERT_TRUE(base.estaAbierta()) << base.ultimoError().toStdString();
        EXPECT_EQ(prueba::modo(ruta), esperado);
    }
}

// crea() on a taken path must return a closed object with an error and leave the file byte for
// byte as it was, whether it holds a database or anything else.
TEST(DbFicheros, CrearEsExclusivo_NuncaSobrescribeUnFicheroExistente) {
    const QString ruta = entorno::ruta(QStringLiteral("Ventas.mdb"));
    {
        // The inner scope destroys the connection before the bytes are read, so the reference copy
        // is of a file nobody is writing.
        db::Base base = db::Base::crea(ruta);
        ASSERT_TRUE(base.estaAbierta()) << base.ultimoError().toStdString();
        ASSERT_TRUE(base.ejecuta(QStringLiteral("CREATE TABLE Arts (CBarras TEXT)")));
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts VALUES (?)"), {QStringLiteral("007")}));
    }
    const QByteArray antes = contenidoDbBase(ruta);
    db::Base otra = db::Base::crea(ruta);
    EXPECT_FALSE(otra.estaAbierta());
    EXPECT_TRUE(otra.ultimoError().contains(QStringLiteral("Ya existe")));
    EXPECT_EQ(contenidoDbBase(ruta), antes);

    // Not even a file that is not a database is touched.
    const QString texto = entorno::ruta(QStringLiteral("notas.mdb"));
    escribeDbBase(texto, "no soy una base de datos");
    EXPECT_FALSE(db::Base::crea(texto).estaAbierta());
    EXPECT_EQ(contenidoDbBase(texto), QByteArray("no soy una base de datos"));

    // Equal bytes show nothing was written; reopening also shows the row can still be read, with
    // the zeros of 007 kept because the column is TEXT.
    db::Base reabierta(ruta);
    ASSERT_TRUE(reabierta.estaAbierta());
    EXPECT_EQ(columna(reabierta, QStringLiteral("SELECT CBarras FROM Arts")), QStringList{QStringLiteral("007")});
}

// Checks a new file twice: its raw header, then the settings of a second connection opened by
// path. busy_timeout belongs to a connection and is not stored in the file, so reading it here
// shows that opening sets it, not just crea().
TEST(DbFicheros, UnaBaseNueva_EsUnFicheroSqliteConDiarioDeRetroceso) {
    const QString ruta = entorno::ruta(QStringLiteral("CPostal.mdb"));
    {
        db::Base base = db::Base::crea(ruta);
        ASSERT_TRUE(base.estaAbierta()) << base.ultimoError().toStdString();
        EXPECT_EQ(base.ruta(), ruta);
    }
    // SQLite leaves a new database at zero bytes until something is written, so finding the header
    // also shows that crea() wrote to the file.
    EXPECT_TRUE(contenidoDbBase(ruta).startsWith("SQLite format 3"));
    db::Base base(ruta);
    ASSERT_TRUE(base.estaAbierta());
    // "delete" is the rollback journal, removed at the end of each transaction. Write-ahead
    // logging would be remembered in the file itself and would show here after reopening.
    EXPECT_EQ(base.consultaValor(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    EXPECT_GE(base.consultaValor(QStringLiteral("PRAGMA busy_timeout")).toInt(), 5000);
}

// SQLite does not look at the header until the first access, so opening must read something from
// the file to be able to report this error. The bytes are compared afterwards because a refused
// file must stay untouched.
TEST(DbFicheros, UnFicheroQueNoEsSqlite_NoSeAbre) {
    const QString ruta = entorno::ruta(QStringLiteral("Blanco.mdb"));
    // The explicit length of 20 is needed because the literal holds zero bytes, the first at its
    // very start: taken as a plain C string it would be empty. It counts 4 bytes, the 15 letters
    // and spaces, and a final zero.
    escribeDbBase(ruta, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, 'x'));
    const QByteArray antes = contenidoDbBase(ruta);
    db::Base base(ruta);
    EXPECT_FALSE(base.estaAbierta());
    EXPECT_TRUE(base.ultimoError().contains(QStringLiteral("no es una base de datos válida"))) << base.ultimoError().toStdString();
    EXPECT_EQ(contenidoDbBase(ruta), antes);
}

// The connection travels with the object: the table created through a is found through b. The
// lookup of "T" for a table created as t also shows that case does not matter.
TEST(DbFicheros, MoverLaBase_PasaLaConexion) {
    db::Base a = nueva();
    ASSERT_TRUE(a.ejecuta(QStringLiteral("CREATE TABLE t (x)")));
    db::Base b = std::move(a);
    // Asking the moved-from object is intended: it must answer as a closed database, not share the
    // connection with b.
    EXPECT_FALSE(a.estaAbierta());
    EXPECT_TRUE(b.estaAbierta());
    EXPECT_TRUE(b.existeTabla(QStringLiteral("T")));
}

// gtest builds a new fixture object for every test, so no rows or connection state pass from one
// to the next. SetUp() goes through crea(), which refuses existing files, so it depends on the
// test's folder not already holding Prueba.mdb.
class DbSentencias : public ::testing::Test {
protected:
    void SetUp() override {
        base = nueva();
        // Valor has no declared type on purpose: SQLite then keeps each value in the class it was
        // bound with, which the typeof() checks rely on. Nombre is TEXT and turns numbers into
        // text.
        ASSERT_TRUE(base.ejecuta(QStringLiteral("CREATE TABLE t (Nombre TEXT, Valor)")));
    }
    // Starts closed and receives its connection in SetUp(). Being a member, it outlives the
    // transaction guards declared inside a test body, which roll back through it when destroyed.
    db::Base base;
};

// Only the invalid QVariant is stored as Null. A null QString and an empty one both become '', so
// rows 2 and 3 match Nombre = '' while row 1 matches IS NULL.
TEST_F(DbSentencias, NuloYTextoVacio_SonDistintos) {
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES (?, 1)"), {QVariant()}));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES (?, 2)"), {QString()}));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES (?, 3)"), {QStringLiteral("")}));
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Valor FROM t WHERE Nombre IS NULL")), QStringList{"1"});
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Valor FROM t WHERE Nombre = '' ORDER BY Valor")),
              (QStringList{"2", "3"}));

    const db::Filas filas = base.consulta(QStringLiteral("SELECT Nombre FROM t ORDER BY Valor"));
    ASSERT_TRUE(filas.ok);
    ASSERT_EQ(filas.size(), 3);
    EXPECT_TRUE(filas[0].esNulo(QStringLiteral("Nombre")));
    // Null comes back as an invalid QVariant, while '' comes back as a valid one holding a
    // QString; that is how a caller tells them apart without esNulo().
    EXPECT_FALSE(filas[0].valor(0).isValid());
    EXPECT_FALSE(filas[1].esNulo(QStringLiteral("Nombre")));
    EXPECT_EQ(filas[1].valor(0).typeId(), QMetaType::QString);
    // QString's == takes null and empty as equal, so this asks for empty text, whichever of the
    // two it is.
    EXPECT_EQ(filas[1].texto(QStringLiteral("Nombre")), QString());
    // The typed reader gives "" for Null, as the old runtime did.
    EXPECT_EQ(filas[0].texto(QStringLiteral("Nombre")), QString());
}

// Each case gives the value bound, the value expected back and the SQLite storage class. Booleans
// return as integers, dates as text with a time part (2026-03-05 becomes "2026-03-05 00:00:00"),
// and an invalid date is stored as Null.
TEST_F(DbSentencias, ValoresEnlazados_VuelvenComoSeGuardan) {
    struct Caso {
        const char* nombre;
        QVariant dado;
        QVariant leido;
        const char* tipo;
    };
    // 5000000000 does not fit in 32 bits (the signed maximum is 2147483647), so it would come back
    // changed if integers were bound or read as int. The byte array starts with a zero and needs
    // its length passed along.
    const QList<Caso> casos = {
        {"texto con comilla", QStringLiteral("O'Brien; DROP TABLE t"), QStringLiteral("O'Brien; DROP TABLE t"), "text"},
        {"ceros delante", QStringLiteral("007"), QStringLiteral("007"), "text"},
        {"eñe", QStringLiteral("Peña"), QStringLiteral("Peña"), "text"},
        {"verdadero", true, qlonglong(1), "integer"},
        {"falso", false, qlonglong(0), "integer"},
        {"entero", 42, qlonglong(42), "integer"},
        {"entero grande", qlonglong(5000000000LL), qlonglong(5000000000LL), "integer"},
        {"real", 1234567.89, 1234567.89, "real"},
        {"fecha", QDate(2026, 3, 5), QStringLiteral("2026-03-05 00:00:00"), "text"},
        {"fecha y hora", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 7)), QStringLiteral("2026-12-31 23:59:07"), "text"},
        {"fecha no válida", QDate(), QVariant(), "null"},
        {"bytes", QByteArray("\x00\x01", 2), QByteArray("\x00\x01", 2), "blob"},
    };
    for (const Caso& c : casos) {
        // Emptying the table leaves one row per round, so first() below is the row just inserted.
        ASSERT_TRUE(base.ejecuta(QStringLiteral("DELETE FROM t")));
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t (Valor) VALUES (?)"), {c.dado})) << c.nombre;
        const db::Fila f = base.consulta(QStringLiteral("SELECT Valor, typeof(Valor) AS Tipo FROM t")).first();
        EXPECT_EQ(f.valor(QStringLiteral("Valor")), c.leido) << c.nombre;
        // The storage class is checked on its own because QVariant can compare equal across number
        // types, and a wrong class would change how SQLite sorts and compares the value.
        EXPECT_EQ(f.texto(QStringLiteral("Tipo")), QString::fromLatin1(c.tipo)) << c.nombre;
    }
    // The text with the quote and DROP TABLE went in as a bound value, never as part of the SQL,
    // so the table is still there.
    EXPECT_TRUE(base.existeTabla(QStringLiteral("t")));
}

// Every text is stored as its UTF-8, whatever its length or letters: short
// ASCII (bound from a narrow copy) and the rest (encoded) alike.
TEST_F(DbSentencias, TextosEnlazados_SeGuardanComoSuUtf8) {
    // The long texts are 256 and 257 ASCII letters, and 200 letters followed by one "é". The last
    // would be stored wrongly by a check for ASCII that looked at just the beginning.
    const QString largo = QString(256, u'x');
    // Edge cases for the encoding: a zero character inside the text, which would cut it short if
    // its length were not passed; U+007F, the last character that takes one UTF-8 byte; U+0080,
    // the first that takes two; and an emoji, which is two QChars and four bytes.
    const QList<QString> textos = {QString(),
                                   QStringLiteral(""),
                                   QStringLiteral("A-001"),
                                   QString(QStringLiteral("a\u0000b")),
                                   QStringLiteral("\t\u007f~"),
                                   largo,
                                   largo + u'y',
                                   largo.left(200) + QStringLiteral("é"),
                                   QStringLiteral("Peña"),
                                   QStringLiteral("\u0080"),
                                   QStringLiteral("€ 12,50"),
                                   QString::fromUtf8("grifo \xF0\x9F\x9A\xBF")};
    for (const QString& t : textos) {
        ASSERT_TRUE(base.ejecuta(QStringLiteral("DELETE FROM t")));
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t (Nombre) VALUES (?)"), {t}));
        // hex() shows the stored bytes, which reading the text back could not: a matching mistake
        // in writing and reading would cancel out. "Peña" must give 5065C3B161, with C3B1 for the
        // ñ. SQLite writes the digits in upper case, hence toUpper() below.
        const db::Fila f =
            base.consulta(QStringLiteral("SELECT typeof(Nombre) AS Tipo, hex(Nombre) AS Hex, Nombre FROM t")).first();
        EXPECT_EQ(f.texto(QStringLiteral("Tipo")), QStringLiteral("text")) << t.toStdString();
        EXPECT_EQ(f.texto(QStringLiteral("Hex")), QString::fromLatin1(t.toUtf8().toHex().toUpper())) << t.toStdString();
        EXPECT_EQ(f.texto(QStringLiteral("Nombre")), t.isNull() ? QString() : t) << t.toStdString();
    }
}

// Dates are stored as text with year, month and day in that order and zero-padded, so comparing
// the text is comparing the dates. The rows go in out of order to make ORDER BY do the work.
TEST_F(DbSentencias, FechasGuardadas_SeLeenYSeOrdenanComoFechas) {
    for (const QDate& d : {QDate(2026, 11, 2), QDate(2025, 1, 30), QDate(2026, 2, 1)})
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t (Valor) VALUES (?)"), {d}));
    EXPECT_EQ(columna(base, QStringLiteral("SELECT substr(Valor, 1, 10) FROM t ORDER BY Valor")),
              (QStringList{"2025-01-30", "2026-02-01", "2026-11-02"}));
    // The bound date takes the same form as the stored ones, "2026-02-01 00:00:00", so the row of
    // that very day is included: 2 rows, not 1.
    EXPECT_EQ(columna(base, QStringLiteral("SELECT count(*) FROM t WHERE Valor >= ?"), {QDate(2026, 2, 1)}),
              QStringList{"2"});
    const db::Fila f = base.consulta(QStringLiteral("SELECT max(Valor) AS F FROM t")).first();
    EXPECT_EQ(f.fecha(QStringLiteral("f")), QDateTime(QDate(2026, 11, 2), QTime(0, 0)));
    // Null and text in day/month/year form both give an invalid date instead of a guessed one.
    EXPECT_FALSE(db::fechaDe(QVariant()).isValid());
    EXPECT_FALSE(db::fechaDe(QStringLiteral("31/12/2026")).isValid());
}

// Column lookup folds case beyond ASCII: "POBLACIÓN" finds "Población", which SQLite's own case
// folding, limited to ASCII, would not match. Square brackets around the name are also accepted.
TEST_F(DbSentencias, FilaPorNombre_SinDistinguirMayusculas) {
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('a', 5)")));
    const db::Filas filas = base.consulta(QStringLiteral("SELECT Nombre, Valor AS Población FROM t"));
    ASSERT_EQ(filas.size(), 1);
    const db::Fila& f = filas[0];
    EXPECT_EQ(f.texto(QStringLiteral("NOMBRE")), QStringLiteral("a"));
    EXPECT_EQ(f.entero(QStringLiteral("POBLACIÓN")), 5);
    EXPECT_EQ(f.entero(QStringLiteral("[población]")), 5);
    EXPECT_EQ(f[1].toInt(), 5);
    // With an alias the result column is known by the alias alone, so the table's own name gives
    // -1. Reading an unknown name gives an invalid value instead of stopping, the same as reading
    // Null.
    EXPECT_EQ(f.indice(QStringLiteral("valor")), -1);
    EXPECT_FALSE(f.valor(QStringLiteral("NoExiste")).isValid());
    EXPECT_EQ(filas.columnas, (QStringList{QStringLiteral("Nombre"), QStringLiteral("Población")}));
}

// Covers statements that SQLite rejects, a wrong number of values and more than one statement in a
// call. Each must return false without touching the table.
TEST_F(DbSentencias, SentenciaMal_FallaConTextoYNoEjecutaNada) {
    const quint64 antes = base.contadorFallos();
    EXPECT_FALSE(base.ejecuta(QStringLiteral("INSERT INTO NoHay VALUES (1)")));
    EXPECT_TRUE(base.ultimoError().contains(QStringLiteral("no such table"))) << base.ultimoError().toStdString();
    // The counter goes up by one per failure and is separate from ultimoError(), which the next
    // success clears.
    EXPECT_EQ(base.contadorFallos(), antes + 1);

    // Parameters must match the placeholders.
    EXPECT_FALSE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {1}));
    // Too many values is an error as well: one value for a statement with no placeholder, besides
    // two placeholders with one value above.
    EXPECT_FALSE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES (1, 2)"), {1}));
    // One statement only: the second is never run, nor the first.
    EXPECT_FALSE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES (1, 2); DROP TABLE t")));
    EXPECT_TRUE(base.existeTabla(QStringLiteral("t")));
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);

    // A success clears the last error.
    EXPECT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES (1, 2);  ")));
    // The semicolon and blanks that end the statement above do not count as a second one.
    EXPECT_TRUE(base.ultimoError().isEmpty());
    EXPECT_EQ(base.cambios(), 1);
    EXPECT_GT(base.ultimoId(), 0);

    // A failed query gives an empty list, just like one that finds no rows, so callers must look
    // at ok to tell them apart. The error is copied into the result.
    const db::Filas mal = base.consulta(QStringLiteral("SELECT NoHay FROM t"));
    EXPECT_FALSE(mal.ok);
    EXPECT_TRUE(mal.isEmpty());
    EXPECT_EQ(mal.error, base.ultimoError());
    EXPECT_FALSE(base.consultaValor(QStringLiteral("SELECT NoHay FROM t")).isValid());
}

// Whether a statement returns rows is known without running it.
TEST_F(DbSentencias, DevuelveFilas_SeSabeSinEjecutar) {
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('a', 1)")));
    struct Caso {
        const char* sql;
        std::optional<bool> filas;
    };
    // filas has three outcomes: rows, no rows, or no answer when the text is not one valid
    // statement. The RETURNING cases show that the first word does not decide it: DELETE and
    // UPDATE appear with true, and DELETE also with false.
    const Caso casos[] = {
        {"SELECT * FROM t", true},
        {"WITH x AS (SELECT 1) SELECT * FROM x", true},
        {"DELETE FROM t RETURNING Nombre", true},
        {"UPDATE t SET Valor = 2 RETURNING *", true},
        {"PRAGMA table_info(t)", true},
        {"DELETE FROM t WHERE Valor = 9", false},
        {"CREATE TABLE u (X)", false},
        {"DELETE FROM NoHay", std::nullopt},
        {"DROP TABLE t; SELECT 1", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(base.devuelveFilas(QString::fromUtf8(c.sql)), c.filas);
        // An answer of false still counts as an answer, so the error must be empty for it; it is
        // set just for the nullopt cases.
        EXPECT_EQ(base.ultimoError().isEmpty(), c.filas.has_value());
    }
    // The row still reads "a1": neither the DELETE nor the UPDATE took effect. Likewise table u
    // was not created.
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Nombre || Valor FROM t")), QStringList{"a1"});
    EXPECT_FALSE(base.existeTabla(QStringLiteral("u")));
}

// A script is not a unit by itself: in the second one 'c' stays, the failing statement stops it
// and 'd' is never reached. A caller that needs all or nothing must wrap it in a Transaccion. The
// first script checks that a comment between statements is skipped.
TEST_F(DbSentencias, Guion_EjecutaVariasYParaEnLaQueFalla) {
    EXPECT_TRUE(base.ejecutaGuion(QStringLiteral("INSERT INTO t VALUES ('a', 1); -- nota\nINSERT INTO t VALUES ('b', 2);")));
    EXPECT_FALSE(base.ejecutaGuion(QStringLiteral("INSERT INTO t VALUES ('c', 3); INSERT INTO NoHay VALUES (1); "
                                                  "INSERT INTO t VALUES ('d', 4)")));
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Nombre FROM t ORDER BY Valor")), (QStringList{"a", "b", "c"}));
}

TEST_F(DbSentencias, Transaccion_ConfirmadaGuarda) {
    {
        db::Transaccion t(base);
        ASSERT_TRUE(t.activa());
        EXPECT_TRUE(base.enTransaccion());
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('a', 1)")));
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('b', 2)")));
        EXPECT_TRUE(t.commit());
        // commit() ends the guard at once, so leaving the scope afterwards must not undo the two
        // rows.
        EXPECT_FALSE(t.activa());
    }
    EXPECT_FALSE(base.enTransaccion());
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT count(*) FROM t")).toInt(), 2);
}

// Three ways to end without saving: no commit, a commit after a failed statement, and a failure
// followed by leaving the scope.
TEST_F(DbSentencias, Transaccion_SinConfirmarOConUnFallo_NoDejaNada) {
    {
        db::Transaccion t(base);
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('a', 1)")));
    }  // scope ends without commit
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
    {
        db::Transaccion t(base);
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('a', 1)")));
        EXPECT_FALSE(base.ejecuta(QStringLiteral("INSERT INTO NoHay VALUES (1)")));
        // This success comes after the failure and clears the last error, so commit() cannot rely
        // on ultimoError() being set: the failure has to be remembered apart. The check after
        // commit() expects its text to be back.
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('c', 3)")));
        EXPECT_FALSE(t.commit());  // a step failed: nothing of the action stays
        EXPECT_TRUE(base.ultimoError().contains(QStringLiteral("no such table")));
    }
    EXPECT_FALSE(base.enTransaccion());
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);

    // The error that made the caller give up survives the guard's rollback.
    {
        db::Transaccion t(base);
        EXPECT_FALSE(base.ejecuta(QStringLiteral("INSERT INTO NoHay VALUES (1)")));
    }
    EXPECT_TRUE(base.ultimoError().contains(QStringLiteral("no such table")));
}

TEST_F(DbSentencias, Transaccion_ToleraFallos_ConfirmaLoDemas) {
    db::Transaccion t(base);
    EXPECT_FALSE(base.ejecuta(QStringLiteral("ALTER TABLE t ADD COLUMN Nombre TEXT")));  // exists: ignored
    // Called after the failure, it still forgives it. Without this call commit() would refuse, as
    // in the test above.
    t.toleraFallos();
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('a', 1)")));
    EXPECT_TRUE(t.commit());
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
}

// SQLite does not allow a BEGIN inside another, so an inner guard must be able to undo its own
// part alone. 'dentro' goes when its guard ends without commit, while 'fuera' and 'confirmada' are
// saved by the outer commit.
TEST_F(DbSentencias, TransaccionesAnidadas_LaInteriorSeDeshaceSola) {
    db::Transaccion exterior(base);
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('fuera', 1)")));
    {
        db::Transaccion interior(base);
        ASSERT_TRUE(interior.activa());
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('dentro', 2)")));
    }
    {
        db::Transaccion interior(base);
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('confirmada', 3)")));
        EXPECT_TRUE(interior.commit());
    }
    // The inner commit must not close the outer transaction.
    EXPECT_TRUE(base.enTransaccion());
    EXPECT_TRUE(exterior.commit());
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Nombre FROM t ORDER BY Valor")),
              (QStringList{"fuera", "confirmada"}));
}

// A failure inside an inner guard counts against the outer one unless the inner guard called
// toleraFallos(). The first half forgives it and saves both rows; the second does not, so 'otra'
// is lost although its own INSERT succeeded.
TEST_F(DbSentencias, TransaccionesAnidadas_UnFalloToleradoDentroNoEnvenenaLaExterior) {
    {
        db::Transaccion exterior(base);
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('fuera', 1)")));
        {
            db::Transaccion interior(base);
            EXPECT_FALSE(base.ejecuta(QStringLiteral("INSERT INTO NoHay VALUES (1)")));
            interior.toleraFallos();  // the inner step means to ignore it
            ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('dentro', 2)")));
            EXPECT_TRUE(interior.commit());
        }
        EXPECT_TRUE(exterior.commit());
    }
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Nombre FROM t ORDER BY Valor")), (QStringList{"fuera", "dentro"}));

    // A real failure inside stops the outer commit, even though the inner
    // guard was left to roll back on its own.
    {
        db::Transaccion exterior(base);
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('otra', 3)")));
        {
            db::Transaccion interior(base);
            EXPECT_FALSE(base.ejecuta(QStringLiteral("INSERT INTO NoHay VALUES (1)")));
        }
        // The result keeps two texts: detalle holds SQLite's words, while texto is for the user
        // and must not show the SQL.
        const db::Resultado r = exterior.commit();
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.detalle.contains(QStringLiteral("no such table"))) << r.detalle.toStdString();
        EXPECT_FALSE(r.texto.contains(QStringLiteral("INSERT"))) << r.texto.toStdString();
    }
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Nombre FROM t ORDER BY Valor")), (QStringList{"fuera", "dentro"}));
}

// A callback that returns nothing sees every row; one that returns bool stops the walk by
// returning false.
TEST_F(DbSentencias, ParaCada_LeeFilaAFilaYSePuedeParar) {
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {i == 2 ? QVariant() : QVariant(QStringLiteral("f%1").arg(i)), i}));
    QStringList leidas;
    ASSERT_TRUE(base.paraCada(QStringLiteral("SELECT Nombre, Valor FROM t WHERE Valor >= ? ORDER BY Valor"), {1},
                              [&](const db::Cursor& c) {
                                  leidas << (c.esNulo(0) ? QStringLiteral("<null>") : c.texto(0)) + QString::number(c.entero(1));
                              }));
    // Each entry is the name followed by the number: row 1 is "f1" and 1, hence "f11", and row 2
    // has a Null name. Row 0 is left out by the bound value 1.
    EXPECT_EQ(leidas, (QStringList{"f11", "<null>2", "f33", "f44"}));
    int vistas = 0;
    ASSERT_TRUE(base.paraCada(QStringLiteral("SELECT * FROM t"), {}, [&](const db::Cursor& c) {
        EXPECT_EQ(c.texto(QStringLiteral("NOMBRE")), c.texto(0));
        // The first row gives 1 < 2 and goes on; the second gives 2 < 2 and stops. Being stopped
        // by the callback is not a failure, so paraCada() still returns true.
        return ++vistas < 2;
    }));
    EXPECT_EQ(vistas, 2);
    EXPECT_FALSE(base.paraCada(QStringLiteral("SELECT * FROM NoHay"), {}, [](const db::Cursor&) {}));
    EXPECT_TRUE(base.ultimoError().contains(QStringLiteral("no such table")));
}

TEST_F(DbSentencias, Transaccion_OtraConexionNoVeNadaHastaConfirmar) {
    db::Base otra(base.ruta());
    ASSERT_TRUE(otra.estaAbierta());
    db::Transaccion t(base);
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('a', 1)")));
    // With a rollback journal others can read the old contents while a writer has not yet
    // committed. This query must also let go of its read lock when it ends, or the commit below
    // would have to wait for it.
    EXPECT_EQ(otra.consultaValor(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
    ASSERT_TRUE(t.commit());
    EXPECT_EQ(otra.consultaValor(QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
}

// base holds the write lock until t commits, and otra plays the second workstation that tries to
// write meanwhile.
TEST_F(DbSentencias, OtraEstacionEscribiendo_EsperaYFallaConAviso) {
    db::Base otra(base.ruta());
    ASSERT_TRUE(otra.estaAbierta());
    // Shortens the wait to 200 ms; the normal one is 5000 ms or more for each blocked attempt.
    ASSERT_TRUE(otra.ejecuta(QStringLiteral("PRAGMA busy_timeout = 200")));
    db::Transaccion t(base);
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES ('a', 1)")));

    {
        db::Transaccion suya(otra);
        // A plain BEGIN in SQLite takes no lock and would succeed here. That the guard is already
        // inactive shows it asks for the write lock when it starts, so the conflict appears before
        // any work is done.
        EXPECT_FALSE(suya.activa());
        EXPECT_TRUE(otra.ultimoError().contains(QStringLiteral("ocupada por otro puesto"))) << otra.ultimoError().toStdString();
        EXPECT_EQ(suya.commit().texto, QStringLiteral("La base de datos está ocupada por otro puesto; inténtelo de nuevo"));
        // The user reads the sentence once; SQLite's words and the statement go to the log.
        EXPECT_EQ(suya.commit().completo(), QStringLiteral("La base de datos está ocupada por otro puesto; inténtelo de nuevo"));
        // de() puts the caller's phrase in front of the database's sentence, joined by a colon.
        EXPECT_EQ(db::Resultado::de(otra, QStringLiteral("No se pudo guardar")).completo(),
                  QStringLiteral("No se pudo guardar: La base de datos está ocupada por otro puesto; inténtelo de nuevo"));
        EXPECT_FALSE(otra.ejecuta(QStringLiteral("INSERT INTO t VALUES ('b', 2)")));

        // Fails closed: even with the lock free again, nothing of the unit
        // that did not begin runs in autocommit.
        ASSERT_TRUE(t.commit());
        EXPECT_FALSE(otra.ejecuta(QStringLiteral("INSERT INTO t VALUES ('b', 2)")));
        EXPECT_TRUE(otra.ultimoTexto().contains(QStringLiteral("ocupada por otro puesto")));
    }
    // Once the guard that failed to begin is gone, the connection accepts writes again. The count
    // of 2 is 'a' and this 'b', so neither of the refused inserts got in.
    EXPECT_TRUE(otra.ejecuta(QStringLiteral("INSERT INTO t VALUES ('b', 2)")));
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT count(*) FROM t")).toInt(), 2);
}

// Rows 0 to 49 go in and those from 10 up are deleted, so the copy must hold 10 rows, the last
// being "fila 9".
TEST_F(DbSentencias, Compactar_CopiaLasFilasYNoPisaUnDestinoExistente) {
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QStringLiteral("fila %1").arg(i), i}));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("DELETE FROM t WHERE Valor >= 10")));
    const QString puente = entorno::ruta(QStringLiteral("Puente.mdb"));
    ASSERT_TRUE(base.compactaA(puente)) << base.ultimoError().toStdString();
    {
        db::Base copia(puente);
        ASSERT_TRUE(copia.estaAbierta());
        EXPECT_EQ(copia.consultaValor(QStringLiteral("SELECT count(*) FROM t")).toInt(), 10);
        EXPECT_EQ(copia.consultaValor(QStringLiteral("SELECT Nombre FROM t WHERE Valor = 9")).toString(),
                  QStringLiteral("fila 9"));
    }
    const QByteArray antes = contenidoDbBase(puente);
    EXPECT_FALSE(base.compactaA(puente));
    EXPECT_TRUE(base.ultimoError().contains(QStringLiteral("Ya existe")));
    EXPECT_EQ(contenidoDbBase(puente), antes);

    // With a transaction open the copy must be refused, and without leaving a file behind.
    db::Transaccion t(base);
    EXPECT_FALSE(base.compactaA(entorno::ruta(QStringLiteral("Otro.mdb"))));
    EXPECT_FALSE(QFile::exists(entorno::ruta(QStringLiteral("Otro.mdb"))));
}

TEST_F(DbSentencias, Adjuntar_SoloFicherosQueExisten) {
    const QString ruta2025 = entorno::ruta(QStringLiteral("2025.mdb"));
    {
        db::Base ano = db::Base::crea(ruta2025);
        ASSERT_TRUE(ano.ejecuta(QStringLiteral("CREATE TABLE GralFact (Numero)")));
        ASSERT_TRUE(ano.ejecuta(QStringLiteral("INSERT INTO GralFact VALUES (7)")));
    }
    // SQLite's ATTACH creates a missing file, so adjunta() has to refuse it first; otherwise
    // asking for a year that does not exist would leave an empty database in the folder.
    EXPECT_FALSE(base.adjunta(entorno::ruta(QStringLiteral("2024.mdb")), QStringLiteral("a2024")));
    EXPECT_FALSE(QFile::exists(entorno::ruta(QStringLiteral("2024.mdb"))));
    // An alias that is more than a plain name is refused, so it cannot carry SQL of its own.
    EXPECT_FALSE(base.adjunta(ruta2025, QStringLiteral("a; DROP TABLE t")));
    ASSERT_TRUE(base.adjunta(ruta2025, QStringLiteral("a2025"))) << base.ultimoError().toStdString();
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT Numero FROM a2025.GralFact")).toInt(), 7);
    EXPECT_EQ(base.consultaValor(QStringLiteral("PRAGMA a2025.journal_mode")).toString(), QStringLiteral("delete"));
    EXPECT_TRUE(base.separa(QStringLiteral("a2025")));
    // After separa() the alias no longer resolves, so the same query that worked above fails.
    EXPECT_FALSE(base.ejecuta(QStringLiteral("SELECT Numero FROM a2025.GralFact")));
}

// What a connection keeps: statements reused with new values (one of them
// also inside a walk over its own rows), and table and column facts that
// follow its own schema changes, attachments and rollbacks.
TEST_F(DbSentencias, LoGuardado_SigueLosCambiosDeLaPropiaConexion) {
    const QString insercion = QStringLiteral("INSERT INTO t VALUES (?, ?)");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(base.ejecuta(insercion, {QStringLiteral("f%1").arg(i), i}));
    const QString lectura = QStringLiteral("SELECT Valor FROM t WHERE Valor >= ? ORDER BY Valor");
    QStringList pares;
    // The inner query has the same text as the walk it runs in. If it took the statement being
    // walked, rebinding it would break the outer walk. From 1 up there are rows 1 and 2, giving
    // "1:2"; from 2 up there is one, giving "2:1".
    ASSERT_TRUE(base.paraCada(lectura, {1}, [&](const db::Cursor& fuera) {
        const db::Filas dentro = base.consulta(lectura, {fuera.entero(0)});
        pares << QStringLiteral("%1:%2").arg(fuera.entero(0)).arg(dentro.size());
    }));
    EXPECT_EQ(pares, (QStringList{"1:2", "2:1"}));
    EXPECT_EQ(base.consulta(lectura, {0}).size(), 3);
    EXPECT_FALSE(base.ejecuta(insercion, {1}));  // the count of values is still checked
    EXPECT_TRUE(base.ultimoError().contains(QStringLiteral("parámetros")));

    // These questions are asked before the table and column exist so that a remembered "no" would
    // show up as a wrong answer after the CREATE and the ALTER below.
    EXPECT_FALSE(base.existeTabla(QStringLiteral("nueva")));
    EXPECT_TRUE(base.nombreColumna(QStringLiteral("T"), QStringLiteral("otra")).isEmpty());
    ASSERT_TRUE(base.ejecuta(QStringLiteral("CREATE TABLE Nueva (a)")));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("ALTER TABLE t ADD COLUMN Otra")));
    // Lookups ignore case but return the name as it was declared.
    EXPECT_EQ(base.nombreTabla(QStringLiteral("NUEVA")), QStringLiteral("Nueva"));
    EXPECT_EQ(base.nombreColumna(QStringLiteral("T"), QStringLiteral("otra")), QStringLiteral("Otra"));
    {
        db::Transaccion tr(base);
        ASSERT_TRUE(base.ejecuta(QStringLiteral("CREATE TABLE Efimera (a)")));
        // Here the remembered answer is a "yes", which the rollback must make the connection
        // forget.
        EXPECT_TRUE(base.existeTabla(QStringLiteral("efimera")));
    }  // rolled back
    EXPECT_FALSE(base.existeTabla(QStringLiteral("efimera")));
    ASSERT_TRUE(base.ejecutaGuion(QStringLiteral("DROP TABLE Nueva; CREATE TABLE Guion (b)")));
    EXPECT_FALSE(base.existeTabla(QStringLiteral("nueva")));
    EXPECT_TRUE(base.existeTabla(QStringLiteral("guion")));

    const QString ruta2025 = entorno::ruta(QStringLiteral("2025.mdb"));
    {
        db::Base ano = db::Base::crea(ruta2025);
        ASSERT_TRUE(ano.ejecuta(QStringLiteral("CREATE TABLE GralFact (Numero)")));
    }
    // Asked before attaching for the same reason: the "no" must not survive adjunta(). Afterwards
    // the table is found without its alias, and it must be gone again after separa().
    EXPECT_FALSE(base.existeTabla(QStringLiteral("gralfact")));
    ASSERT_TRUE(base.adjunta(ruta2025, QStringLiteral("a2025")));
    EXPECT_EQ(base.nombreTabla(QStringLiteral("gralfact")), QStringLiteral("GralFact"));
    ASSERT_TRUE(base.separa(QStringLiteral("a2025")));
    EXPECT_FALSE(base.existeTabla(QStringLiteral("gralfact")));
    // The file it kept statements on can be closed and opened again.
    const QString ruta = base.ruta();
    // SQLite will not fully close a connection while prepared statements remain, so cierra() has
    // to release the kept ones. The same query after abre() is then prepared anew and finds the 3
    // rows.
    base.cierra();
    ASSERT_TRUE(base.abre(ruta));
    EXPECT_EQ(base.consulta(lectura, {0}).size(), 3);
}

}  // namespace
