// The trigram index of some text columns: made once, kept by the file's
// triggers whoever writes the table (another SQLite tool too), and a search
// through it finds exactly the rows the LIKE scan finds.

#include "platform/db/esquema.h"
#include "platform/db/indice_texto.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"
#include "tests/platform/db_ayuda.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using prueba_db::columna;

// Holds a trigram index over two text columns to the answers of a plain LIKE scan. The fixture
// loads random rows and then builds the index. Its helpers put one search three ways: as a filter
// on the table, as a join that starts at the index, and as the scan, whose answer is the
// reference. The tests change the data or the index and compare again, and they also read query
// plans, since a right answer alone would not show that the index was used.
const db::IndiceTexto kIndice{QStringLiteral("Arts"), QStringLiteral("Arts_texto"),
                              {QStringLiteral("Concepto"), QStringLiteral("Marca")}};

// Precio stays out of the index, so an update of it alone changes a row without touching any
// indexed text.
db::Tabla articulos() {
    return {QStringLiteral("Arts"),
            db::columnasJet(QStringLiteral("CInt Long, Concepto VarChar(255), Marca VarChar(50), Precio Double"))};
}

// A text of Spanish letters in any case, accents, ñ and blanks.
QString textoAlAzar(QRandomGenerator& azar, int largo) {
    // The wildcards % and _ and the quote are in the alphabet so that searches cut from the rows
    // need escaping; the blank is there twice and so comes up twice as often.
    static const QString letras = QStringLiteral("aAbBcCeEiInNñÑoOuUáÁéÉíÍóÓúÚüÜ  -'%_");
    QString t;
    for (int i = 0; i < largo; ++i)
        t.append(letras.at(int(azar.bounded(int(letras.size())))));
    return t;
}

// Each test gets its own object and a fresh SetUp; a failed ASSERT in SetUp keeps the test's body
// from running.
class IndiceTexto : public ::testing::Test {
protected:
    void SetUp() override {
        base = prueba_db::nueva();
        ASSERT_TRUE(db::aseguraTabla(base, articulos()).isEmpty());
        // A fixed seed gives the same rows on every run, so a failure can be repeated.
        QRandomGenerator azar(20261217);
        db::Transaccion t(base);
        // Every seventh row has a null Marca, 85 of the 600, so the index also meets rows with no
        // text in one of its columns.
        for (int i = 1; i <= 600; ++i)
            ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto, Marca) VALUES (?, ?, ?)"),
                                     {i, textoAlAzar(azar, 12), i % 7 == 0 ? QVariant() : textoAlAzar(azar, 5)}));
        // The rows are already there, so creation itself must take them in; the triggers only see
        // later writes.
        ASSERT_TRUE(db::creaIndiceTexto(base, kIndice).isEmpty());
        ASSERT_TRUE(t.commit());
    }

    // The rows whose column holds the text: through the index and by the scan.
    QStringList porIndice(const QString& col, const QString& texto) {
        // The index's condition comes first in the statement, so its value is bound before the
        // pattern. The LIKE beside it drops any extra row, so the comparison shows rows the index
        // misses, not ones it offers too many of.
        const db::FiltroTexto f = db::filtroTexto(kIndice, {{col, texto}});
        return columna(base, QStringLiteral("SELECT CInt FROM Arts WHERE ") + f.sql + QStringLiteral(" AND ") + like(col) +
                                 QStringLiteral(" ORDER BY CInt"),
                       {f.consulta, patron(texto)});
    }
    // The same read from the index's rows joined to the table.
    QStringList desdeIndice(const QString& col, const QString& texto) {
        // Here the SQL stands after FROM, as the source of the rows rather than a condition; the
        // order of the two values is the same.
        const db::FiltroTexto f = db::desdeTexto(kIndice, {{col, texto}});
        return columna(base, QStringLiteral("SELECT CInt FROM ") + f.sql + QStringLiteral(" WHERE ") + like(col) +
                                 QStringLiteral(" ORDER BY CInt"),
                       {f.consulta, patron(texto)});
    }
    QStringList porRecorrido(const QString& col, const QString& texto) {
        return columna(base, QStringLiteral("SELECT CInt FROM Arts WHERE ") + like(col) + QStringLiteral(" ORDER BY CInt"),
                       {patron(texto)});
    }
    static QString like(const QString& col) { return db::comillas(col) + QStringLiteral(" LIKE ?") + db::kEscapeLike; }
    // literalLike makes % and _ in the text stand for themselves, together with the escape clause
    // that like() adds; only the two outer % are wildcards.
    static QString patron(const QString& t) { return u'%' + db::literalLike(t) + u'%'; }

    // Every text of three characters or more cut from the rows' own texts,
    // in another case, and a few that are in no row.
    void comparaConElRecorrido() {
        QRandomGenerator azar(7);
        int conFilas = 0;
        // Read anew on each call, so the searches come from the rows as the test has left them.
        const QStringList conceptos = columna(base, QStringLiteral("SELECT Concepto FROM Arts ORDER BY CInt"));
        for (int i = 0; i < 150; ++i) {
            const QString de = conceptos.at(int(azar.bounded(int(conceptos.size()))));
            const int largo = 3 + int(azar.bounded(3));
            // The bound is exclusive: with 12 letters and a cut of 3, the start falls in 0 to 9,
            // and 9 takes the last three. A text shorter than the cut would leave no valid range,
            // so each Concepto needs at least five letters.
            QString texto = de.mid(int(azar.bounded(int(de.size()) - largo + 1)), largo);
            texto = i % 2 ? texto.toUpper() : texto.toLower();
            // Every third search asks Marca for a piece of a Concepto and may well find nothing;
            // the other 100 ask the column they were cut from.
            const QString col = i % 3 ? QStringLiteral("Concepto") : QStringLiteral("Marca");
            SCOPED_TRACE(texto.toStdString());
            const QStringList esperado = porRecorrido(col, texto);
            conFilas += esperado.isEmpty() ? 0 : 1;
            EXPECT_EQ(porIndice(col, texto), esperado);
            EXPECT_EQ(desdeIndice(col, texto), esperado);
        }
        // Keeps the comparison from passing on empty lists alone.
        EXPECT_GT(conFilas, 50);
        // The double quotes check that a quote in the search does not break the index's query.
        for (const QString& nada : {QStringLiteral("xyz"), QStringLiteral("\"\"\""), QStringLiteral("ñññññ")})
            EXPECT_EQ(porIndice(QStringLiteral("Concepto"), nada), porRecorrido(QStringLiteral("Concepto"), nada));
    }

    db::Base base;
};

TEST_F(IndiceTexto, Busqueda_LasMismasFilasQueElRecorridoYPorElIndice) {
    comparaConElRecorrido();
    EXPECT_EQ(porIndice(QStringLiteral("Concepto"), QStringLiteral("ÑÁ")).size(), 0);  // fewer than three: no trigram
    EXPECT_FALSE(db::sirveIndiceTexto(QStringLiteral("ñá")));
    EXPECT_TRUE(db::sirveIndiceTexto(QStringLiteral("ñáé")));
    // Two columns asked at once.
    ASSERT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, Concepto, Marca) VALUES (1000, 'Lámpara \"LED\"', 'Peñalara')")));
    // Both texts travel in one bound query and both must match; they differ from the row in case,
    // and one holds a double quote.
    const db::FiltroTexto f =
        db::filtroTexto(kIndice, {{QStringLiteral("Concepto"), QStringLiteral("LÁMPARA \"led")}, {QStringLiteral("Marca"), QStringLiteral("PEÑA")}});
    const QString sql = QStringLiteral("SELECT CInt FROM Arts WHERE ") + f.sql;
    // No LIKE is added here, so the index alone must pick out the row.
    EXPECT_EQ(columna(base, sql, {f.consulta}), QStringList{"1000"});
    QStringList plan;
    for (const db::Fila& p : base.consulta(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, {f.consulta}))
        plan.append(p.texto(QStringLiteral("detail")));
    EXPECT_TRUE(plan.join(u'|').contains(QStringLiteral("VIRTUAL TABLE INDEX"))) << plan.join(u'|').toStdString();
    // This looks for a whole plan step equal to the text, not a part of one, so a step that scans
    // Arts_texto does not trip it.
    EXPECT_FALSE(plan.contains(QStringLiteral("SCAN Arts"))) << plan.join(u'|').toStdString();
    // Joined: the index's rows first, then each row of the table by its rowid,
    // without a table of rowids gathered between.
    const db::FiltroTexto j =
        db::desdeTexto(kIndice, {{QStringLiteral("Concepto"), QStringLiteral("LÁMPARA \"led")}, {QStringLiteral("Marca"), QStringLiteral("PEÑA")}});
    const QString unido = QStringLiteral("SELECT CInt, Concepto FROM ") + j.sql;
    EXPECT_EQ(columna(base, unido, {j.consulta}), QStringList{"1000"});
    plan.clear();
    for (const db::Fila& p : base.consulta(QStringLiteral("EXPLAIN QUERY PLAN ") + unido, {j.consulta}))
        plan.append(p.texto(QStringLiteral("detail")));
    // Fatal because the next lines read both steps by position; a third step would mean extra work
    // between index and table.
    ASSERT_EQ(plan.size(), 2) << plan.join(u'|').toStdString();
    EXPECT_TRUE(plan.at(0).contains(QStringLiteral("VIRTUAL TABLE INDEX"))) << plan.join(u'|').toStdString();
    EXPECT_TRUE(plan.at(1).contains(QStringLiteral("SEARCH Arts USING INTEGER PRIMARY KEY"))) << plan.join(u'|').toStdString();
}

TEST_F(IndiceTexto, Escrituras_NuestrasYDeOtraHerramienta_LoMantienen) {
    ASSERT_TRUE(base.ejecuta(QStringLiteral("UPDATE Arts SET Concepto = upper(Concepto) WHERE CInt % 3 = 0")));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("UPDATE Arts SET Precio = 1 WHERE CInt % 2 = 0")));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("DELETE FROM Arts WHERE CInt % 5 = 0")));
    comparaConElRecorrido();
    base.cierra();

    const QString ruta = entorno::ruta(QStringLiteral("Prueba.mdb"));
    // Opened straight through SQLite, without what db::Base sets up on its own connections, so the
    // triggers must work without it.
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(ruta).constData(), &otra, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The last statement adds no row: it is an FTS5 command, written as an insert into the column
    // named like the table, and it fails if the check finds the index damaged.
    for (const char* sql : {"INSERT INTO Arts (CInt, Concepto, Marca) VALUES (2000, 'Ñandú ÁGIL', 'nueva')",
                            "UPDATE Arts SET Concepto = 'cambiado ñu' WHERE CInt = 1",
                            "DELETE FROM Arts WHERE CInt = 2",
                            "INSERT INTO Arts_texto (Arts_texto) VALUES ('integrity-check')"})
        EXPECT_EQ(sqlite3_exec(otra, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(otra);
    sqlite3_close_v2(otra);

    ASSERT_TRUE(base.abre(ruta));
    EXPECT_EQ(porIndice(QStringLiteral("Concepto"), QStringLiteral("ñandú ágil")), QStringList{"2000"});
    // The piece runs across the blank in 'cambiado ñu', so blanks must count in the trigrams.
    EXPECT_EQ(porIndice(QStringLiteral("Concepto"), QStringLiteral("BIADO Ñ")), QStringList{"1"});
    comparaConElRecorrido();
    EXPECT_TRUE(base.ejecuta(QStringLiteral("INSERT INTO Arts_texto (Arts_texto) VALUES ('integrity-check')")))
        << base.ultimoError().toStdString();
    EXPECT_EQ(columna(base, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

TEST_F(IndiceTexto, Creacion_SoloLaPrimeraVezYDeNuevoSiFaltaUnDisparador) {
    // Joins the name and SQL of each schema object of the index, triggers included, so one
    // comparison shows whether any definition was added, lost or changed.
    const QString huella = QStringLiteral("SELECT group_concat(name || ':' || sql, '|') FROM sqlite_schema "
                                          "WHERE name LIKE 'Arts_texto%'");
    const QStringList antes = columna(base, huella);
    EXPECT_TRUE(db::creaIndiceTexto(base, kIndice).isEmpty());
    EXPECT_EQ(columna(base, huella), antes);
    ASSERT_TRUE(base.ejecuta(QStringLiteral("DROP TRIGGER Arts_texto_baja")));
    ASSERT_TRUE(base.ejecuta(QStringLiteral("DELETE FROM Arts WHERE CInt < 100")));  // unseen by the index
    EXPECT_TRUE(db::creaIndiceTexto(base, kIndice).isEmpty());
    EXPECT_EQ(columna(base, huella), antes);
    comparaConElRecorrido();
    // A column the table lacks is one failure, and nothing is made.
    db::IndiceTexto otro = kIndice;
    // A new name keeps this attempt apart from the good index and lets the last check tell whether
    // anything was left behind.
    otro.nombre = QStringLiteral("Otro_texto");
    otro.columnas.append(QStringLiteral("Falta"));
    EXPECT_EQ(db::creaIndiceTexto(base, otro).size(), 1);
    EXPECT_FALSE(base.existeTabla(QStringLiteral("Otro_texto")));
}

}  // namespace
