// Indexes of the catalogue: text keys through their key columns, kept by
// our connections and mended after another SQLite tool wrote the text; the
// conversion of the older es_clave() indexes; the prefix range.

#include "platform/db/claves.h"
#include "platform/db/esquema.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"
#include "tests/common/conexion_ajena.h"
#include "tests/platform/db_ayuda.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using prueba_db::columna;

db::Tabla tablaArticulosIndices() {
    return {QStringLiteral("Arts"), db::columnasJet(QStringLiteral("CInt Long, Concepto VarChar(255), Precio Double")),
            {{QStringLiteral("ix_Arts_CInt"), {QStringLiteral("CInt")}},
             {QStringLiteral("ix_Arts_Concepto"), {QStringLiteral("Concepto")}}}};
}

QString plan(db::Base& base, const QString& sql, const db::Parametros& params) {
    QStringList pasos;
    for (const db::Fila& f : base.consulta(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params))
        pasos.append(f.texto(QStringLiteral("detail")));
    return pasos.join(QLatin1Char(' '));
}

TEST(DbIndices, Texto_SeIndexaPorSuColumnaClaveYNumeroTalCual) {
    db::Tabla t = tablaArticulosIndices();
    EXPECT_EQ(db::sqlIndice(t, t.indices.at(0)),
              QStringLiteral("CREATE INDEX IF NOT EXISTS \"ix_Arts_CInt\" ON \"Arts\" (\"CInt\")"));
    EXPECT_EQ(db::sqlIndice(t, t.indices.at(1)),
              QStringLiteral("CREATE INDEX IF NOT EXISTS \"ix_Arts_Concepto\" ON \"Arts\" (\"Concepto_clave\")"));
    EXPECT_EQ(db::sqlIndice(t, {QStringLiteral("ix_Arts_Exacto"), {QStringLiteral("Concepto")}, false, true}),
              QStringLiteral("CREATE INDEX IF NOT EXISTS \"ix_Arts_Exacto\" ON \"Arts\" (\"Concepto\" COLLATE BINARY)"));
    // A column the entry does not declare makes no statement.
    EXPECT_TRUE(db::sqlIndice(t, {QStringLiteral("ix_Arts_Otra"), {QStringLiteral("Otra")}}).isEmpty());

    db::Base base = prueba_db::nueva();
    ASSERT_TRUE(db::aseguraTabla(base, t).isEmpty());
    EXPECT_TRUE(db::aseguraTabla(base, t).isEmpty());  // again: nothing fails
    EXPECT_EQ(columna(base, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'index' ORDER BY name")),
              (QStringList{"ix_Arts_CInt", "ix_Arts_Concepto", "ix_Arts_Concepto_vacia"}));
    // The key column is plain TEXT: SQLite's own BINARY order.
    EXPECT_EQ(columna(base, QStringLiteral("SELECT type FROM pragma_table_info('Arts') WHERE name = 'Concepto_clave'")),
              QStringList{"TEXT"});
    const QList<db::ClavesTabla> claves = db::clavesDe(base);
    ASSERT_EQ(claves.size(), 1);
    EXPECT_EQ(claves.first().tabla, QStringLiteral("Arts"));
    EXPECT_EQ(claves.first().columnas, QStringList{"Concepto"});

    // An index on a column that the file lacks is one failure.
    db::Tabla sinColumna = t;
    sinColumna.columnas.append({QStringLiteral("Marca"), db::TipoJet::VarChar, 50});
    sinColumna.indices = {{QStringLiteral("ix_Arts_Marca"), {QStringLiteral("Marca")}}};
    EXPECT_EQ(db::creaIndices(base, sinColumna).size(), 1);
}

TEST(DbIndices, Clave_LaGuardanNuestrasEscriturasPliegaComoNocaseYUsaElIndice) {
    db::Base base = prueba_db::nueva();
    ASSERT_TRUE(db::aseguraTabla(base, tablaArticulosIndices()).isEmpty());
    const QStringList conceptos = {"Peña", "PEÑAS", "Pena", "Pañal", "peñón", "Pez", "ÁRBOL", "árbol grande", "Arbol"};
    int n = 0;
    for (const QString& c : conceptos)
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (?, ?)"), {++n, c}));
    EXPECT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (99, NULL)")));
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Concepto_clave FROM Arts WHERE CInt IN (1, 7, 99) ORDER BY CInt")),
              (QStringList{"peña", "árbol", "<null>"}));
    // A change of the text changes its key in the same statement; one of
    // another column leaves it.
    ASSERT_TRUE(base.ejecuta(QStringLiteral("UPDATE Arts SET Concepto = 'PEZ ESPADA' WHERE CInt = 6")));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("UPDATE Arts SET Precio = 3 WHERE CInt = 6")));
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Concepto_clave FROM Arts WHERE CInt = 6")), QStringList{"pez espada"});
    EXPECT_EQ(base.cambios(), 1);  // the trigger's own write is not counted

    // The same rows as our NOCASE "=" finds.
    const QString porClave = QStringLiteral("SELECT CInt FROM Arts WHERE ") + db::expresionClave(QStringLiteral("Concepto")) +
                             QStringLiteral(" = ? ORDER BY CInt");
    for (const QString& buscado : {QStringLiteral("PEÑA"), QStringLiteral("árbol"), QStringLiteral("pena")}) {
        SCOPED_TRACE(buscado.toStdString());
        EXPECT_EQ(columna(base, porClave, {db::pliega(buscado)}),
                  columna(base, QStringLiteral("SELECT CInt FROM Arts WHERE Concepto = ? ORDER BY CInt"), {buscado}));
    }
    EXPECT_TRUE(plan(base, porClave, {QStringLiteral("x")}).contains(QLatin1String("USING INDEX ix_Arts_Concepto")));

    struct Caso {
        const char* prefijo;
        QStringList esperados;
    };
    const QList<Caso> casos = {
        {"peñ", {"Peña", "PEÑAS", "peñón"}},
        {"PEN", {"Pena"}},
        {"pe", {"Peña", "PEÑAS", "Pena", "peñón", "PEZ ESPADA"}},
        {"Á", {"ÁRBOL", "árbol grande"}},
        {"árbol ", {"árbol grande"}},
        {"x", {}},
    };
    for (const Caso& c : casos) {
        const QString prefijo = QString::fromUtf8(c.prefijo);
        SCOPED_TRACE(c.prefijo);
        const db::RangoPrefijo r = db::rangoPrefijo(QStringLiteral("Concepto"), prefijo);
        const QString sql = QStringLiteral("SELECT Concepto FROM Arts WHERE ") + r.sql + QStringLiteral(" ORDER BY CInt");
        EXPECT_EQ(columna(base, sql, r.valores), c.esperados);
        EXPECT_TRUE(plan(base, sql, r.valores).contains(QLatin1String("USING INDEX ix_Arts_Concepto")));
    }
    // LIKE goes through our like(), which no index serves.
    EXPECT_FALSE(plan(base, QStringLiteral("SELECT CInt FROM Arts WHERE Concepto LIKE ?"), {QStringLiteral("pe%")})
                     .contains(QLatin1String("INDEX")));
}

// A stale key is an empty one: the shell's new row has none, and the file's
// own trigger empties the key of a text the shell changes; the mend finds
// them through the partial index without reading the table, and our own
// writes keep their keys through the same trigger.
TEST(DbIndices, OtraHerramienta_SusClavesRanciasSeHallanPorElIndiceDeVacias) {
    {
        db::Base base = prueba_db::nueva();
        ASSERT_TRUE(db::aseguraTabla(base, tablaArticulosIndices()).isEmpty());
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (1, 'Ñandú'), (4, NULL)")));
    }
    const QString ruta = entorno::ruta(QStringLiteral("Prueba.mdb"));
    {
        ConexionAjena shell(ruta);
        EXPECT_EQ(shell.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (2, 'ÑU')")), QString());
        EXPECT_EQ(shell.ejecuta(QStringLiteral("UPDATE Arts SET Concepto = 'Ñandúes' WHERE CInt = 1")), QString());
        EXPECT_EQ(shell.ejecuta(QStringLiteral("SELECT count(*) FROM Arts WHERE Concepto_clave IS NULL")),
                  QStringLiteral("3"));
        EXPECT_EQ(shell.ejecuta(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }
    db::Base base(ruta);
    ASSERT_TRUE(base.estaAbierta());
    const QString sondeo = QStringLiteral("SELECT 1 FROM Arts WHERE \"Concepto_clave\" IS NULL AND \"Concepto\" IS NOT NULL");
    EXPECT_TRUE(plan(base, sondeo, {}).contains(QLatin1String("ix_Arts_Concepto_vacia"))) << plan(base, sondeo, {}).toStdString();
    EXPECT_TRUE(db::renuevaClavesVacias(base));
    const QString porClave =
        QStringLiteral("SELECT group_concat(CInt) FROM Arts WHERE ") + db::expresionClave(QStringLiteral("Concepto")) +
        QStringLiteral(" = ?");
    EXPECT_EQ(columna(base, porClave, {db::pliega("ñu")}), QStringList{"2"});
    EXPECT_EQ(columna(base, porClave, {db::pliega("ÑANDÚES")}), QStringList{"1"});
    // Our own changes, a change of case alone among them, keep their keys.
    ASSERT_TRUE(base.ejecuta(QStringLiteral("UPDATE Arts SET Concepto = 'ñu' WHERE CInt = 2")));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("UPDATE Arts SET Concepto = 'Avestruz' WHERE CInt = 1")));
    EXPECT_EQ(columna(base, porClave, {db::pliega("ÑU")}), QStringList{"2"});
    EXPECT_EQ(columna(base, porClave, {db::pliega("avestruz")}), QStringList{"1"});
    EXPECT_EQ(columna(base, QStringLiteral("SELECT count(*) FROM Arts WHERE Concepto_clave IS NULL")),
              QStringList{"1"});  // the row without a text
    const QStringList escritas = columna(base, QStringLiteral("SELECT total_changes()"));
    EXPECT_TRUE(db::renuevaClavesVacias(base));  // nothing stale: only read
    EXPECT_EQ(columna(base, QStringLiteral("SELECT total_changes()")), escritas);
    EXPECT_EQ(columna(base, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

TEST(DbIndices, OtraHerramienta_EscribeYSuClaveSeRenuevaSinRomperElIndice) {
    {
        db::Base base = prueba_db::nueva();
        ASSERT_TRUE(db::aseguraTabla(base, tablaArticulosIndices()).isEmpty());
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (1, 'Ñandú')")));
    }
    const QString ruta = entorno::ruta(QStringLiteral("Prueba.mdb"));
    {
        ConexionAjena shell(ruta);
        EXPECT_EQ(shell.ejecuta(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(shell.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (2, 'ÑU')")), QString());
        EXPECT_EQ(shell.ejecuta(QStringLiteral("UPDATE Arts SET Concepto = 'Ñandúes' WHERE CInt = 1")), QString());
        // Keys it writes wrong are mended too.
        EXPECT_EQ(shell.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto, Concepto_clave) VALUES (3, 'Zz', 'a')")),
                  QString());
        EXPECT_EQ(shell.ejecuta(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }
    db::Base base(ruta);
    ASSERT_TRUE(base.estaAbierta());
    const QString porClave =
        QStringLiteral("SELECT group_concat(CInt) FROM Arts WHERE ") + db::expresionClave(QStringLiteral("Concepto")) +
        QStringLiteral(" = ?");
    EXPECT_EQ(columna(base, porClave, {db::pliega("ñu")}), QStringList{"<null>"});  // stale until mended
    EXPECT_TRUE(db::renuevaClaves(base));
    EXPECT_EQ(columna(base, porClave, {db::pliega("ñu")}), QStringList{"2"});
    EXPECT_EQ(columna(base, porClave, {db::pliega("ÑANDÚES")}), QStringList{"1"});
    EXPECT_EQ(columna(base, porClave, {db::pliega("zz")}), QStringList{"3"});
    EXPECT_EQ(columna(base, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    const QStringList escritas = columna(base, QStringLiteral("SELECT total_changes()"));
    EXPECT_TRUE(db::renuevaClaves(base));  // nothing stale: only read
    EXPECT_EQ(columna(base, QStringLiteral("SELECT total_changes()")), escritas);
}

TEST(DbIndices, FicheroAntiguo_SuIndiceConEsClaveSeRehaceYOtraHerramientaLoComprueba) {
    const QString ruta = entorno::ruta(QStringLiteral("Prueba.mdb"));
    {
        db::Base base = prueba_db::nueva();
        ASSERT_TRUE(db::crearTabla(base, tablaArticulosIndices()).isEmpty());
        ASSERT_TRUE(base.ejecuta(QStringLiteral("CREATE INDEX \"ix_Arts_Concepto\" ON \"Arts\" (es_clave(\"Concepto\"))")));
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (1, 'Ñandú'), (2, 'ñu')")));
    }
    EXPECT_EQ(ConexionAjena(ruta).ejecuta(QStringLiteral("PRAGMA integrity_check")),
              QStringLiteral("unknown function: es_clave()"));
    {
        db::Base base(ruta);
        EXPECT_TRUE(db::creaIndices(base, tablaArticulosIndices()).isEmpty());
        EXPECT_EQ(columna(base, QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = 'ix_Arts_Concepto'")),
                  QStringList{"CREATE INDEX \"ix_Arts_Concepto\" ON \"Arts\" (\"Concepto_clave\")"});
        EXPECT_EQ(columna(base, QStringLiteral("SELECT Concepto_clave FROM Arts ORDER BY CInt")),
                  (QStringList{"ñandú", "ñu"}));
        // This connection keeps the new keys at once.
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (3, 'ÁRBOL')")));
        EXPECT_EQ(columna(base, QStringLiteral("SELECT Concepto_clave FROM Arts WHERE CInt = 3")), QStringList{"árbol"});
    }
    ConexionAjena shell(ruta);
    EXPECT_EQ(shell.ejecuta(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(shell.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (4, 'x')")), QString());
}

TEST(DbIndices, Adjunta_SusEscriturasGuardanLaClaveSalvoSiOtraTablaSeLlamaIgual) {
    for (const char* nombre : {"Uno.mdb", "Dos.mdb"}) {
        db::Base b = prueba_db::nueva(QString::fromLatin1(nombre));
        ASSERT_TRUE(db::aseguraTabla(b, tablaArticulosIndices()).isEmpty());
    }
    db::Base principal = prueba_db::nueva();
    ASSERT_TRUE(principal.adjunta(entorno::ruta(QStringLiteral("Uno.mdb")), QStringLiteral("uno")));
    ASSERT_TRUE(principal.adjunta(entorno::ruta(QStringLiteral("Dos.mdb")), QStringLiteral("dos")));
    ASSERT_TRUE(principal.ejecuta(QStringLiteral("INSERT INTO uno.Arts (CInt, Concepto) VALUES (1, 'ÑU')")));
    // A name the bare trigger statement would take to uno's table: dos's
    // keys wait for the start, and uno's rows are left alone.
    ASSERT_TRUE(principal.ejecuta(QStringLiteral("INSERT INTO dos.Arts (CInt, Concepto) VALUES (1, 'OTRO')")));
    EXPECT_EQ(columna(principal, QStringLiteral("SELECT Concepto_clave FROM uno.Arts")), QStringList{"ñu"});
    EXPECT_EQ(columna(principal, QStringLiteral("SELECT Concepto_clave FROM dos.Arts")), QStringList{"<null>"});
    // Detached and attached again: its triggers go and come back.
    ASSERT_TRUE(principal.separa(QStringLiteral("dos")));
    ASSERT_TRUE(principal.separa(QStringLiteral("uno")));
    EXPECT_EQ(columna(principal, QStringLiteral("SELECT count(*) FROM temp.sqlite_schema")), QStringList{"0"});
    ASSERT_TRUE(principal.adjunta(entorno::ruta(QStringLiteral("Uno.mdb")), QStringLiteral("uno")));
    ASSERT_TRUE(principal.ejecuta(QStringLiteral("UPDATE uno.Arts SET Concepto = 'Ñandú'")));
    EXPECT_EQ(columna(principal, QStringLiteral("SELECT Concepto_clave FROM uno.Arts")), QStringList{"ñandú"});
}

}  // namespace

namespace {

db::Tabla tablaClientesIndices() {
    return {QStringLiteral("Clientes"), db::columnasJet(QStringLiteral("CInt Long, Nombre VarChar(100)")),
            {{QStringLiteral("ix_Clientes_Nombre"), {QStringLiteral("Nombre")}}}};
}

// Our key triggers of the connection, by table.
QStringList disparadores(db::Base& base) {
    return columna(base, QStringLiteral("SELECT tbl_name || ':' || count(*) FROM temp.sqlite_schema "
                                        "WHERE type = 'trigger' GROUP BY tbl_name ORDER BY tbl_name"));
}

}  // namespace

// A connection makes the key triggers of a table as it first prepares a
// statement that writes it: one that only reads makes none, and a rollback
// that undoes them has them made again before the next write, whether the
// statement is new or the connection's prepared one, in a savepoint or a
// script alike.
TEST(DbIndices, Disparadores_SoloDeLasTablasEscritasYDeNuevoTrasDeshacerse) {
    {
        db::Base b = prueba_db::nueva();
        ASSERT_TRUE(db::aseguraTabla(b, tablaArticulosIndices()).isEmpty());
        ASSERT_TRUE(db::aseguraTabla(b, tablaClientesIndices()).isEmpty());
    }
    const QString ruta = entorno::ruta(QStringLiteral("Prueba.mdb"));
    const QString altaCliente = QStringLiteral("INSERT INTO Clientes (CInt, Nombre) VALUES (?, ?)");
    const QString claveCliente = QStringLiteral("SELECT Nombre_clave FROM Clientes WHERE CInt = ?");

    db::Base base(ruta);
    ASSERT_TRUE(base.estaAbierta());
    EXPECT_EQ(columna(base, QStringLiteral("SELECT count(*) FROM Arts")), QStringList{"0"});
    EXPECT_EQ(disparadores(base), QStringList{});
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (1, 'ÑU')")));
    EXPECT_EQ(disparadores(base), QStringList{"Arts:2"});
    EXPECT_EQ(columna(base, QStringLiteral("SELECT Concepto_clave FROM Arts")), QStringList{"ñu"});

    // Made inside a unit that rolls back: gone with it, and made again.
    {
        db::Transaccion t(base);
        ASSERT_TRUE(t.activa());
        ASSERT_TRUE(base.ejecuta(altaCliente, {1, QStringLiteral("Peña")}));
        EXPECT_EQ(disparadores(base), (QStringList{"Arts:2", "Clientes:2"}));
    }
    EXPECT_EQ(disparadores(base), QStringList{"Arts:2"});
    ASSERT_TRUE(base.ejecuta(altaCliente, {2, QStringLiteral("ÁLVARO")}));
    EXPECT_EQ(columna(base, claveCliente, {2}), QStringList{"álvaro"});

    // In a savepoint of a unit: its rollback calls no hook.
    db::Base otra(ruta);
    ASSERT_TRUE(otra.estaAbierta());
    {
        db::Transaccion t(otra);
        ASSERT_TRUE(t.activa());
        {
            db::Transaccion dentro(otra);
            ASSERT_TRUE(dentro.activa());
            ASSERT_TRUE(otra.ejecuta(altaCliente, {3, QStringLiteral("Ñandú")}));
        }
        EXPECT_EQ(disparadores(otra), QStringList{});
        ASSERT_TRUE(otra.ejecuta(altaCliente, {4, QStringLiteral("Ñandú")}));
        ASSERT_TRUE(t.commit());
    }
    EXPECT_EQ(columna(otra, claveCliente, {4}), QStringList{"ñandú"});
    EXPECT_EQ(columna(otra, claveCliente, {3}), QStringList{});

    // A script: its rollback too, and its writes keep their keys.
    db::Base guion(ruta);
    ASSERT_TRUE(guion.estaAbierta());
    ASSERT_TRUE(guion.ejecutaGuion(QStringLiteral("BEGIN; INSERT INTO Clientes (CInt, Nombre) VALUES (5, 'Ñ'); "
                                                  "ROLLBACK; INSERT INTO Clientes (CInt, Nombre) VALUES (6, 'ÉL');")));
    EXPECT_EQ(columna(guion, claveCliente, {6}), QStringList{"él"});
    ASSERT_TRUE(guion.ejecuta(altaCliente, {7, QStringLiteral("ÓSCAR")}));
    EXPECT_EQ(columna(guion, claveCliente, {7}), QStringList{"óscar"});
}
