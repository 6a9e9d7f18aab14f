// Indexes of the catalogue: text keys through es_clave(), what another
// SQLite tool can and cannot do with such a file, and the prefix range.

#include "platform/db/esquema.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "tests/platform/db_ayuda.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using prueba_db::columna;

db::Tabla articulos() {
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

// The file as the sqlite3 shell sees it: a plain connection, none of our
// functions or collation.
class ConexionAjena {
public:
    explicit ConexionAjena(const QString& ruta) {
        sqlite3_open_v2(QFile::encodeName(ruta).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~ConexionAjena() { sqlite3_close_v2(m_db); }
    // The first column of the first row, or the error text.
    QString ejecuta(const char* sql) {
        sqlite3_stmt* s = nullptr;
        QString resultado;
        if (sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr) != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(m_db));
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW)
            resultado = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        else if (rc != SQLITE_DONE)
            resultado = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(s);
        return resultado;
    }

private:
    sqlite3* m_db = nullptr;
};

TEST(DbIndices, Texto_SeIndexaPlegadoYNumeroTalCual) {
    const db::Tabla t = articulos();
    EXPECT_EQ(db::sqlIndice(t, t.indices.at(0)),
              QStringLiteral("CREATE INDEX IF NOT EXISTS \"ix_Arts_CInt\" ON \"Arts\" (\"CInt\")"));
    EXPECT_EQ(db::sqlIndice(t, t.indices.at(1)),
              QStringLiteral("CREATE INDEX IF NOT EXISTS \"ix_Arts_Concepto\" ON \"Arts\" (es_clave(\"Concepto\"))"));
    // A column the entry does not declare makes no statement.
    EXPECT_TRUE(db::sqlIndice(t, {QStringLiteral("ix_Arts_Otra"), {QStringLiteral("Otra")}}).isEmpty());

    db::Base base = prueba_db::nueva();
    ASSERT_TRUE(db::aseguraTabla(base, t).isEmpty());
    EXPECT_TRUE(db::aseguraTabla(base, t).isEmpty());  // again: nothing fails
    EXPECT_EQ(columna(base, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'index' ORDER BY name")),
              (QStringList{"ix_Arts_CInt", "ix_Arts_Concepto"}));

    // An index on a column that the file lacks is one failure.
    db::Tabla sinColumna = t;
    sinColumna.columnas.append({QStringLiteral("Marca"), db::TipoJet::VarChar, 50});
    sinColumna.indices = {{QStringLiteral("ix_Arts_Marca"), {QStringLiteral("Marca")}}};
    EXPECT_EQ(db::creaIndices(base, sinColumna).size(), 1);
}

TEST(DbIndices, Clave_PliegaComoNocaseYLaConsultaUsaElIndice) {
    db::Base base = prueba_db::nueva();
    ASSERT_TRUE(db::aseguraTabla(base, articulos()).isEmpty());
    const QStringList conceptos = {"Peña", "PEÑAS", "Pena", "Pañal", "peñón", "Pez", "ÁRBOL", "árbol grande", "Arbol"};
    int n = 0;
    for (const QString& c : conceptos)
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (?, ?)"), {++n, c}));
    EXPECT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (99, NULL)")));

    EXPECT_EQ(columna(base, QStringLiteral("SELECT es_clave(NULL) IS NULL")), QStringList{"1"});
    // The same rows as our NOCASE "=" finds.
    for (const QString& buscado : {QStringLiteral("PEÑA"), QStringLiteral("árbol"), QStringLiteral("pena")}) {
        SCOPED_TRACE(buscado.toStdString());
        EXPECT_EQ(columna(base, QStringLiteral("SELECT CInt FROM Arts WHERE es_clave(Concepto) = ? ORDER BY CInt"),
                          {db::pliega(buscado)}),
                  columna(base, QStringLiteral("SELECT CInt FROM Arts WHERE Concepto = ? ORDER BY CInt"), {buscado}));
    }
    EXPECT_TRUE(plan(base, QStringLiteral("SELECT CInt FROM Arts WHERE es_clave(Concepto) = ?"), {QStringLiteral("x")})
                    .contains(QLatin1String("USING INDEX ix_Arts_Concepto")));

    struct Caso {
        const char* prefijo;
        QStringList esperados;
    };
    const QList<Caso> casos = {
        {"peñ", {"Peña", "PEÑAS", "peñón"}},
        {"PEN", {"Pena"}},
        {"pe", {"Peña", "PEÑAS", "Pena", "peñón", "Pez"}},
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

TEST(DbIndices, OtraHerramienta_LeeElFicheroPeroNoEscribeEnElIndice) {
    {
        db::Base base = prueba_db::nueva();
        ASSERT_TRUE(db::aseguraTabla(base, articulos()).isEmpty());
        ASSERT_TRUE(db::aseguraTabla(base, {QStringLiteral("Notas"), db::columnasJet(QStringLiteral("ID Long"))}).isEmpty());
        ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto) VALUES (1, 'Ñandú')")));
    }
    const QString ruta = entorno::ruta(QStringLiteral("Prueba.mdb"));
    {
        ConexionAjena shell(ruta);
        EXPECT_EQ(shell.ejecuta("SELECT Concepto FROM Arts WHERE CInt = 1"), QStringLiteral("Ñandú"));
        EXPECT_EQ(shell.ejecuta("SELECT count(*) FROM sqlite_schema WHERE type = 'table'"), QStringLiteral("2"));
        EXPECT_EQ(shell.ejecuta("PRAGMA quick_check"), QStringLiteral("ok"));
        EXPECT_EQ(shell.ejecuta("INSERT INTO Arts (CInt, Concepto) VALUES (2, 'ÑU')"),
                  QStringLiteral("unknown function: es_clave()"));
        EXPECT_EQ(shell.ejecuta("UPDATE Arts SET Concepto = 'ñu' WHERE CInt = 1"),
                  QStringLiteral("unknown function: es_clave()"));
        // A table without a text index takes its writes.
        EXPECT_EQ(shell.ejecuta("INSERT INTO Notas (ID) VALUES (7)"), QString());
    }
    db::Base base(ruta);
    ASSERT_TRUE(base.estaAbierta());
    EXPECT_EQ(columna(base, QStringLiteral("SELECT CInt FROM Arts WHERE es_clave(Concepto) = ?"), {db::pliega("ÑANDÚ")}),
              QStringList{"1"});
    EXPECT_EQ(columna(base, QStringLiteral("SELECT count(*) FROM Arts")), QStringList{"1"});
    EXPECT_EQ(columna(base, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

}  // namespace
