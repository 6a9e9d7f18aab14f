// The schema catalogue: Jet types and their SQLite affinity, reading Jet
// column lists, creating and upgrading tables any number of times.

#include "platform/db/esquema.h"
#include "platform/db/tipo_declarado.h"
#include "tests/platform/db_ayuda.h"

#include <gtest/gtest.h>

namespace {

using db::TipoJet;
using prueba_db::columna;

// One column per type, c0 to c10, gets the same text, and SQLite's typeof and a cast to text show
// what was really stored.
TEST(DbEsquema, TiposJet_GuardanComoJet) {
    // What "007" becomes in a column of each type: text types keep it as
    // written, number types make it a number.
    struct Caso {
        TipoJet tipo;
        const char* tipoSqlite;
        const char* leido;
    };
    const QList<Caso> casos = {
        {TipoJet::Memo, "text", "007"},     {TipoJet::VarChar, "text", "007"}, {TipoJet::Char, "text", "007"},
        {TipoJet::Date, "text", "007"},     {TipoJet::Long, "integer", "7"},   {TipoJet::Int, "integer", "7"},
        {TipoJet::Byte, "integer", "7"},    {TipoJet::YesNo, "integer", "7"},  {TipoJet::Single, "real", "7.0"},
        {TipoJet::Double, "real", "7.0"},   {TipoJet::Currency, "real", "7.0"},
    };
    db::Base base = prueba_db::nueva();
    db::Tabla tabla{QStringLiteral("Tipos"), {}};
    // The column's number is its index in casos, which lets the last loop pair each result with
    // its case.
    for (int i = 0; i < casos.size(); ++i)
        tabla.columnas.append({QStringLiteral("c%1").arg(i), casos[i].tipo, 10});
    ASSERT_TRUE(db::crearTabla(base, tabla).isEmpty());
    QStringList marcas;
    db::Parametros valores;
    for (int i = 0; i < casos.size(); ++i) {
        marcas.append(QStringLiteral("?"));
        // Bound as text, not as a number, so that any conversion is the work of the column's
        // affinity.
        valores.append(QStringLiteral("007"));
    }
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Tipos VALUES (") + marcas.join(',') + ')', valores));
    for (int i = 0; i < casos.size(); ++i) {
        // A single arg(i) fills both %1 marks. The cast tells an integer from a real: 7 comes out
        // as "7" and 7.0 as "7.0".
        const db::Fila f = base.consulta(QStringLiteral("SELECT typeof(c%1) AS t, CAST(c%1 AS TEXT) AS v FROM Tipos").arg(i)).first();
        EXPECT_EQ(f.texto("t"), QString::fromLatin1(casos[i].tipoSqlite)) << db::tipoDeclarado(tabla.columnas[i]).toStdString();
        EXPECT_EQ(f.texto("v"), QString::fromLatin1(casos[i].leido)) << db::tipoDeclarado(tabla.columnas[i]).toStdString();
    }
}

TEST(DbEsquema, Contador_NumeraSolo) {
    db::Base base = prueba_db::nueva();
    // The inserts below leave ID out, so the numbers 1 and 2 can only come from the counter column
    // itself.
    ASSERT_TRUE(db::crearTabla(base, {QStringLiteral("Notas"), db::columnasJet(QStringLiteral("ID COUNTER, Texto MEMO"))}).isEmpty());
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Notas (Texto) VALUES ('a')")));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Notas (Texto) VALUES ('b')")));
    EXPECT_EQ(columna(base, QStringLiteral("SELECT ID FROM Notas ORDER BY ID")), (QStringList{"1", "2"}));
}

TEST(DbEsquema, ColumnaJet_LeeLasDefinicionesEnUso) {
    struct Caso {
        const char* texto;
        const char* nombre;
        TipoJet tipo;
        int longitud;
    };
    // The type is looked for at the end, so a name may hold spaces with or without brackets.
    // Several Jet words share one type: FLOAT and NUMERIC read as Double, BIT as YesNo, TEXT as
    // VarChar. A length of 0 means none was given, and the (10,2) of NUMERIC is not kept as one.
    const QList<Caso> casos = {
        {"Población VarChar(50)", "Población", TipoJet::VarChar, 50},
        {"Codigo Char(15)", "Codigo", TipoJet::Char, 15},
        {"  Nombre VARCHAR ( 30 ) ", "Nombre", TipoJet::VarChar, 30},
        {"[Datos Bancarios] MEMO", "Datos Bancarios", TipoJet::Memo, 0},
        {"Datos Bancarios Memo", "Datos Bancarios", TipoJet::Memo, 0},
        {"ID LONG", "ID", TipoJet::Long, 0},
        {"Entrada INT", "Entrada", TipoJet::Int, 0},
        {"Cantidad SINGLE", "Cantidad", TipoJet::Single, 0},
        {"PVPTickets1 FLOAT", "PVPTickets1", TipoJet::Double, 0},
        {"Importe Double", "Importe", TipoJet::Double, 0},
        {"Fecha Date", "Fecha", TipoJet::Date, 0},
        {"calmacen YESNO", "calmacen", TipoJet::YesNo, 0},
        {"Activo BIT", "Activo", TipoJet::YesNo, 0},
        {"Precio Currency", "Precio", TipoJet::Currency, 0},
        {"Nivel Byte", "Nivel", TipoJet::Byte, 0},
        {"Num COUNTER", "Num", TipoJet::Counter, 0},
        {"Notas TEXT", "Notas", TipoJet::VarChar, 0},
        {"Valor NUMERIC(10,2)", "Valor", TipoJet::Double, 0},
    };
    for (const Caso& c : casos) {
        const std::optional<db::Columna> col = db::columnaJet(QString::fromUtf8(c.texto));
        // An ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(col.has_value()) << c.texto;
        EXPECT_EQ(col->nombre, QString::fromUtf8(c.nombre)) << c.texto;
        EXPECT_EQ(col->tipo, c.tipo) << c.texto;
        EXPECT_EQ(col->longitud, c.longitud) << c.texto;
    }
    // In turn: nothing at all, a name without a type, an unknown type, a type without a name, and
    // a length that is not a number. Each gives no column rather than a guessed one.
    for (const char* malo : {"", "Nombre", "Nombre FOO", "VarChar(50)", "Nombre VarChar(x)"})
        EXPECT_FALSE(db::columnaJet(QString::fromUtf8(malo)).has_value()) << malo;
}

TEST(DbEsquema, ListaDeColumnas_ComoEnLasSentenciasJet) {
    QString error;
    // The comma inside NUMERIC(10,2) must not split the list: cutting at every comma would give 9
    // pieces instead of 8 columns, and Banco would no longer be at index 7.
    const QList<db::Columna> cols = db::columnasJet(
        QStringLiteral("ID LONG, Numero LONG, Fecha VARCHAR(8), Concepto VARCHAR(255), Cantidad SINGLE, Entrada INT, "
                       "Valor NUMERIC(10,2), Banco VARCHAR(50)"),
        &error);
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(cols.size(), 8);
    EXPECT_EQ(cols[2].nombre, QStringLiteral("Fecha"));
    EXPECT_EQ(cols[2].longitud, 8);
    EXPECT_EQ(cols[7].nombre, QStringLiteral("Banco"));

    // One bad definition empties the whole result, so a caller never makes a table from part of a
    // list. The error names the piece that failed.
    EXPECT_TRUE(db::columnasJet(QStringLiteral("ID LONG, Malo, Banco VARCHAR(50)"), &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("Malo")));
}

// The declared text keeps the Jet word for reading back and adds what SQLite needs. SQLite takes
// affinity from words within the type: MEMO or SINGLE alone would be NUMERIC, and a memo's "007"
// would become 7, so TEXT and REAL are added. A VarChar without a length is declared with 255.
TEST(DbEsquema, TiposDeclarados_MuestranElTipoJet) {
    EXPECT_EQ(db::tipoDeclarado({"a", TipoJet::VarChar, 50}), QStringLiteral("VARCHAR(50) COLLATE NOCASE"));
    EXPECT_EQ(db::tipoDeclarado({"a", TipoJet::VarChar, 0}), QStringLiteral("VARCHAR(255) COLLATE NOCASE"));
    EXPECT_EQ(db::tipoDeclarado({"a", TipoJet::Memo, 0}), QStringLiteral("MEMO TEXT COLLATE NOCASE"));
    EXPECT_EQ(db::tipoDeclarado({"a", TipoJet::Single, 0}), QStringLiteral("SINGLE REAL"));
    EXPECT_EQ(db::definicionColumna({"Datos Bancarios", TipoJet::Long, 0}), QStringLiteral("\"Datos Bancarios\" LONG INTEGER"));
}

TEST(DbEsquema, DdlJet_SeEscribeConTiposQueGuardanBien) {
    // Pairs of a Jet statement and what ddlJet makes of it. Names come out quoted, brackets and
    // the final semicolon go, and a bare ADD becomes ADD COLUMN. A statement it cannot read whole,
    // such as one with the unknown type FOO, comes back unchanged, for SQLite to accept or refuse.
    const QList<QPair<QString, QString>> casos = {
        {"Create Table GralFact(Numero Long, Pago Memo, Población VarChar(50))",
         "CREATE TABLE \"GralFact\" (\"Numero\" LONG INTEGER, \"Pago\" MEMO TEXT COLLATE NOCASE, "
         "\"Población\" VARCHAR(50) COLLATE NOCASE)"},
        {"CREATE TABLE Vencimientos(ID LONG, Corrector INT);",
         "CREATE TABLE \"Vencimientos\" (\"ID\" LONG INTEGER, \"Corrector\" INT)"},
        {"create table [Mat Usado] (Uds SINGLE)", "CREATE TABLE \"Mat Usado\" (\"Uds\" SINGLE REAL)"},
        {"ALTER TABLE Arts ADD COLUMN PVPTickets1 FLOAT", "ALTER TABLE \"Arts\" ADD COLUMN \"PVPTickets1\" DOUBLE"},
        {"alter table Clientes add [Datos Bancarios] memo",
         "ALTER TABLE \"Clientes\" ADD COLUMN \"Datos Bancarios\" MEMO TEXT COLLATE NOCASE"},
        // Anything else is left alone.
        {"INSERT INTO Bancos (Nombre) VALUES ('Caja')", "INSERT INTO Bancos (Nombre) VALUES ('Caja')"},
        {"ALTER TABLE Clientes DROP COLUMN CCC", "ALTER TABLE Clientes DROP COLUMN CCC"},
        {"CREATE TABLE t (a FOO)", "CREATE TABLE t (a FOO)"},
    };
    for (const auto& [jet, sqlite] : casos)
        EXPECT_EQ(db::ddlJet(jet), sqlite) << jet.toStdString();

    // Run as Jet runs it: a second CREATE fails, a MEMO keeps leading zeros.
    db::Base base = prueba_db::nueva();
    // ddlJet adds no IF NOT EXISTS, which is why the second run of the same text below has to
    // fail.
    const QString crear = db::ddlJet(QStringLiteral("Create Table Bancos (Nombre VARCHAR(50))"));
    EXPECT_TRUE(base.ejecuta(crear));
    EXPECT_FALSE(base.ejecuta(crear));
    EXPECT_TRUE(base.ejecuta(db::ddlJet(QStringLiteral("ALTER TABLE Bancos ADD COLUMN Notas MEMO"))));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Bancos VALUES ('Caja', '007')")));
    // 'CAJA' finds 'Caja' because the translated VARCHAR carries COLLATE NOCASE.
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT Notas FROM Bancos WHERE Nombre = 'CAJA'")).toString(),
              QStringLiteral("007"));
}

// googletest builds a new fixture object for each test, and SetUp gives it a new database, so no
// test sees tables left by another.
class DbCatalogo : public ::testing::Test {
protected:
    void SetUp() override { base = prueba_db::nueva(QStringLiteral("2026.mdb")); }

    // The short form has 6 columns and the long one 9, with the same first 6 in the same order.
    // The upgrade tests rely on this: adding the last 3 to the short table must give the long one
    // exactly.
    static db::Tabla movimientos(bool conBanco) {
        QString cols = QStringLiteral("ID LONG, Numero LONG, Fecha VARCHAR(8), Concepto VARCHAR(255), Cantidad SINGLE, Entrada INT");
        if (conBanco)
            cols += QStringLiteral(", Banco VARCHAR(50), [Datos Bancarios] MEMO, Población VarChar(50)");
        return {QStringLiteral("Movimientos"), db::columnasJet(cols)};
    }
    db::Base base;
};

TEST_F(DbCatalogo, CrearDosVeces_DejaUnSoloEsquema) {
    bool creada = false;
    EXPECT_TRUE(db::crearTabla(base, movimientos(true), &creada).isEmpty());
    EXPECT_TRUE(creada);
    // The dump taken here is the reference: the two later calls must leave it as it is.
    const QString primero = db::volcadoEsquema(base);
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Movimientos (ID, Concepto) VALUES (1, 'x')")));

    EXPECT_TRUE(db::crearTabla(base, movimientos(true), &creada).isEmpty());
    EXPECT_FALSE(creada);  // existed: no seed rows again
    // Another spelling of the name finds the same table.
    EXPECT_TRUE(db::crearTabla(base, {QStringLiteral("MOVIMIENTOS"), movimientos(false).columnas}, &creada).isEmpty());
    EXPECT_FALSE(creada);
    // The last call named the table in capitals and asked for 6 columns, yet the 9 columns and the
    // first spelling remain: crearTabla leaves an existing table alone, neither trimming nor
    // renaming it.
    EXPECT_EQ(db::volcadoEsquema(base), primero);
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT count(*) FROM Movimientos")).toInt(), 1);
    // The dump writes column names without quotes, even those with a space, so it serves for
    // comparing schemas and not for running as SQL.
    EXPECT_EQ(primero,
              QStringLiteral("Movimientos: ID LONG INTEGER, Numero LONG INTEGER, Fecha VARCHAR(8) COLLATE NOCASE, "
                             "Concepto VARCHAR(255) COLLATE NOCASE, Cantidad SINGLE REAL, Entrada INT, "
                             "Banco VARCHAR(50) COLLATE NOCASE, Datos Bancarios MEMO TEXT COLLATE NOCASE, "
                             "Población VARCHAR(50) COLLATE NOCASE"));
}

TEST_F(DbCatalogo, AnadirLasQueFaltanDosVeces_IgualQueCrearlaCompleta) {
    ASSERT_TRUE(db::crearTabla(base, movimientos(false)).isEmpty());
    // This row goes in before the upgrade, so that the checks at the end can see what it holds in
    // the columns added later.
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Movimientos (ID, Concepto) VALUES (1, '007')")));
    EXPECT_TRUE(db::anadirColumnasQueFalten(base, movimientos(true)).isEmpty());
    const QString despues = db::volcadoEsquema(base);
    // A column already there is not a failure for this function, unlike for anadirColumna, so an
    // upgrade can be run at each start.
    EXPECT_TRUE(db::anadirColumnasQueFalten(base, movimientos(true)).isEmpty());
    EXPECT_EQ(db::volcadoEsquema(base), despues);

    db::Base completa = prueba_db::nueva(QStringLiteral("2027.mdb"));
    ASSERT_TRUE(db::crearTabla(completa, movimientos(true)).isEmpty());
    // The dump lists columns in table order with their declared types, so equality here also
    // proves that the added ones went in the same order and with the same collation.
    EXPECT_EQ(despues, db::volcadoEsquema(completa));

    // Old rows get Null in the added columns; text added columns ignore case.
    const db::Fila f = base.consulta(QStringLiteral("SELECT * FROM Movimientos")).first();
    EXPECT_TRUE(f.esNulo(QStringLiteral("Banco")));
    EXPECT_EQ(f.texto(QStringLiteral("Concepto")), QStringLiteral("007"));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("UPDATE Movimientos SET Banco = 'Caja'")));
    // The bound value "CAJA" matches the stored 'Caja' through the column's own collation, with no
    // COLLATE in the query.
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT count(*) FROM Movimientos WHERE Banco = ?"), {"CAJA"}).toInt(), 1);
}

TEST_F(DbCatalogo, AnadirAUnaTablaQueFalta_EsUnFallo) {
    const db::Fallos fallos = db::anadirColumnasQueFalten(base, movimientos(true));
    // A missing table is reported once, not once for each of the 9 columns asked for, and the
    // check below shows it is not created on the way.
    ASSERT_EQ(fallos.size(), 1);
    EXPECT_TRUE(fallos[0].error.contains(QStringLiteral("Movimientos")));
    EXPECT_FALSE(base.existeTabla(QStringLiteral("Movimientos")));

    // aseguraTabla covers both cases: the first call creates the table with 6 columns, the second
    // finds it and adds the 3 that are missing.
    EXPECT_TRUE(db::aseguraTabla(base, movimientos(false)).isEmpty());
    EXPECT_TRUE(db::aseguraTabla(base, movimientos(true)).isEmpty());
    EXPECT_EQ(base.columnas(QStringLiteral("Movimientos")).size(), 9);
}

// The single-column functions are strict: adding one that exists, or dropping one that does not,
// returns false. Table and column names are found whatever their case.
TEST_F(DbCatalogo, AnadirUnaColumna_FallaSiYaEsta) {
    ASSERT_TRUE(db::crearTabla(base, movimientos(false)).isEmpty());
    const db::Columna puente{QStringLiteral("Puente"), TipoJet::VarChar, 50};
    EXPECT_TRUE(db::anadirColumna(base, QStringLiteral("movimientos"), puente));
    EXPECT_FALSE(db::anadirColumna(base, QStringLiteral("Movimientos"), puente));
    EXPECT_FALSE(db::anadirColumna(base, QStringLiteral("NoHay"), puente));
    EXPECT_TRUE(db::borraColumna(base, QStringLiteral("Movimientos"), QStringLiteral("CONCEPTO")));
    EXPECT_TRUE(base.nombreColumna(QStringLiteral("Movimientos"), QStringLiteral("Concepto")).isEmpty());
    EXPECT_FALSE(db::borraColumna(base, QStringLiteral("Movimientos"), QStringLiteral("Concepto")));
    // Once dropped, the name is free again, even for another type: Concepto was VARCHAR(255) and
    // returns as a memo.
    EXPECT_TRUE(db::anadirColumna(base, QStringLiteral("Movimientos"), db::Columna{QStringLiteral("Concepto"), TipoJet::Memo, 0}));
    EXPECT_TRUE(db::anadirColumna(base, QStringLiteral("Movimientos"), QStringLiteral("Especifica INT")));
    EXPECT_FALSE(db::anadirColumna(base, QStringLiteral("Movimientos"), QStringLiteral("Raro FOO")));
    // A definition that cannot be read leaves its text in the base's last error, where callers
    // also look after a failed statement.
    EXPECT_TRUE(base.ultimoError().contains(QStringLiteral("Raro FOO")));
    EXPECT_TRUE(base.nombreColumna(QStringLiteral("Movimientos"), QStringLiteral("Raro")).isEmpty());
}

// Statements run in order and a failure does not stop the rest. The result holds only the
// failures, each with its SQL and error, so an empty list means that everything ran.
TEST_F(DbCatalogo, EjecutarIgnorandoErrores_SigueYCuentaLosFallos) {
    ASSERT_TRUE(db::crearTabla(base, movimientos(false)).isEmpty());
    const QStringList sqls = {
        QStringLiteral("ALTER TABLE Movimientos ADD COLUMN Banco VARCHAR(50)"),
        QStringLiteral("ALTER TABLE Movimientos ADD COLUMN Banco VARCHAR(50)"),  // exists now
        QStringLiteral("ALTER TABLE NoHay ADD COLUMN X INT"),
        QStringLiteral("INSERT INTO Movimientos (ID) VALUES (5)"),
    };
    const db::Fallos fallos = db::ejecutaIgnorandoErrores(base, sqls);
    ASSERT_EQ(fallos.size(), 2);
    EXPECT_EQ(fallos[0].sql, sqls[1]);
    // This is SQLite's own wording, so the error is passed on as the engine gave it.
    EXPECT_TRUE(fallos[0].error.contains(QStringLiteral("duplicate column")));
    EXPECT_EQ(fallos[1].sql, sqls[2]);
    // The insert comes after both failures, so finding its 5 shows that the run went on and undid
    // nothing.
    EXPECT_EQ(base.consultaValor(QStringLiteral("SELECT ID FROM Movimientos")).toInt(), 5);

    // The same with bound values, so the quote in O'Brien needs no escaping. The last statement
    // removes the row with ID 5 from the first batch, which it can do only if the failure before
    // it was passed over, and leaves ID 6 alone in the table.
    const db::Fallos conValores = db::ejecutaIgnorandoErrores(
        base, QList<db::Instruccion>{{QStringLiteral("INSERT INTO Movimientos (ID, Concepto) VALUES (?, ?)"), {6, "O'Brien"}},
                                     {QStringLiteral("INSERT INTO NoHay VALUES (?)"), {1}},
                                     {QStringLiteral("DELETE FROM Movimientos WHERE ID = ?"), {5}}});
    EXPECT_EQ(conValores.size(), 1);
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Concepto FROM Movimientos")), QStringList{"O'Brien"});
}

TEST_F(DbCatalogo, Tablas_PorNombreYSinLasInternas) {
    ASSERT_TRUE(db::crearTabla(base, {QStringLiteral("Saldo"), db::columnasJet(QStringLiteral("Fecha VARCHAR(8)"))}).isEmpty());
    ASSERT_TRUE(db::crearTabla(base, {QStringLiteral("cobros"), db::columnasJet(QStringLiteral("ID COUNTER"))}).isEmpty());
    ASSERT_TRUE(db::crearTabla(base, movimientos(false)).isEmpty());
    // Sorted without regard to case: by plain character codes "cobros" would come last. The tables
    // were made in another order, so creation order would not pass either.
    EXPECT_EQ(base.tablas(), (QStringList{"cobros", "Movimientos", "Saldo"}));  // no sqlite_sequence
    // The lookup takes brackets and any case and returns the name as stored. It must match whole:
    // "Sald" finds nothing.
    EXPECT_EQ(base.nombreTabla(QStringLiteral("[SALDO]")), QStringLiteral("Saldo"));
    EXPECT_TRUE(base.nombreTabla(QStringLiteral("Sald")).isEmpty());
    EXPECT_TRUE(base.columnas(QStringLiteral("NoHay")).isEmpty());
}

}  // namespace

namespace {

// Every Jet type made by the catalogue reads back from the file as the same
// type and length; a type another tool declared falls to SQLite's affinity.
TEST(DbEsquema, ColumnaDeclarada_DevuelveElTipoJetDelFichero) {
    // The last entry is a VarChar without a length, the one case whose length changes on the way
    // through the file.
    const QList<db::Columna> columnas = {
        {QStringLiteral("L"), TipoJet::Long},     {QStringLiteral("I"), TipoJet::Int},
        {QStringLiteral("B"), TipoJet::Byte},     {QStringLiteral("C"), TipoJet::Counter},
        {QStringLiteral("Y"), TipoJet::YesNo},    {QStringLiteral("S"), TipoJet::Single},
        {QStringLiteral("D"), TipoJet::Double},   {QStringLiteral("M"), TipoJet::Currency},
        {QStringLiteral("F"), TipoJet::Date},     {QStringLiteral("V"), TipoJet::VarChar, 30},
        {QStringLiteral("H"), TipoJet::Char, 8},  {QStringLiteral("T"), TipoJet::Memo},
        {QStringLiteral("W"), TipoJet::VarChar},
    };
    db::Base base = prueba_db::nueva();
    ASSERT_TRUE(db::crearTabla(base, db::Tabla{QStringLiteral("Tipos"), columnas}).isEmpty());
    const QList<db::InfoColumna> info = base.columnas(QStringLiteral("Tipos"));
    // The loop pairs both lists by index, so they must be of equal size.
    ASSERT_EQ(info.size(), columnas.size());
    for (int i = 0; i < columnas.size(); ++i) {
        const db::Columna leida = db::columnaDeclarada(info.at(i).nombre, info.at(i).tipo);
        // A counter is declared "INTEGER" (the rowid): it reads as a Long.
        const TipoJet tipo = columnas.at(i).tipo == TipoJet::Counter ? TipoJet::Long : columnas.at(i).tipo;
        EXPECT_EQ(leida.tipo, tipo) << info.at(i).tipo.toStdString();
        const bool conLargo = tipo == TipoJet::VarChar || tipo == TipoJet::Char;
        // A text type with no length was declared with 255 and reads back so: 30 stays 30, 8 stays
        // 8, 0 becomes 255. For the other types the length is expected unchanged.
        const int largo = conLargo && columnas.at(i).longitud == 0 ? 255 : columnas.at(i).longitud;
        EXPECT_EQ(leida.longitud, largo) << info.at(i).tipo.toStdString();
    }
    // These types are not ones the catalogue writes, so SQLite's rules on the words inside them
    // decide: INT in "bigint" gives Long, CHAR in "nvarchar(10)" gives Memo, and FLOA in "float"
    // gives Double.
    EXPECT_EQ(db::columnaDeclarada(QStringLiteral("x"), QStringLiteral("bigint")).tipo, TipoJet::Long);
    EXPECT_EQ(db::columnaDeclarada(QStringLiteral("x"), QStringLiteral("nvarchar(10)")).tipo, TipoJet::Memo);
    EXPECT_EQ(db::columnaDeclarada(QStringLiteral("x"), QStringLiteral("float")).tipo, TipoJet::Double);
    // SQLite lets a column have no declared type at all; such a column is read as Double.
    EXPECT_EQ(db::columnaDeclarada(QStringLiteral("x"), QString()).tipo, TipoJet::Double);
}

}  // namespace
