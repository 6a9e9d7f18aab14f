/*
 * Checks the table definitions the program's databases are built from, and the empty template
 * shipped with it. The first tests read the definitions in memory: general rules for the whole
 * catalogue, then exact column counts for chosen tables of the older and the current year sets,
 * then the SQL generated for the indexes. The last test works on files instead, comparing the
 * shipped template with a database created on the spot. A deliberate change to a table or index
 * usually means changing the expected values here as well.
 */
#include "tests/core/datos_prueba.h"

#include <QFile>

namespace {

TEST(Catalogo, CadaListaSeLeeEntera) {
    for (const esquema::ListaCatalogo& lista : esquema::todoElCatalogo()) {
        EXPECT_FALSE(lista.tablas.isEmpty()) << lista.nombre.toStdString();
        for (const db::Tabla& t : lista.tablas) {
            EXPECT_FALSE(t.nombre.isEmpty()) << lista.nombre.toStdString();
            EXPECT_FALSE(t.columnas.isEmpty()) << lista.nombre.toStdString() << ": " << t.nombre.toStdString();
            QSet<QString> vistas;
            // SQLite ignores case in column names, so two that differ only in case would make
            // CREATE TABLE fail; hence the lower case. The comma expression adds the name only
            // when it is new, and its value stays true.
            for (const db::Columna& c : t.columnas)
                EXPECT_TRUE(!vistas.contains(c.nombre.toLower()) && (vistas.insert(c.nombre.toLower()), true))
                    << "repeated column " << t.nombre.toStdString() << "." << c.nombre.toStdString();
        }
    }
}

// Matches the name with exact case and returns null when the table is not there. The pointer leads
// into the list passed in, so it is good only while that list lives.
const db::Tabla* busca(const QList<db::Tabla>& tablas, const QString& nombre) {
    for (const db::Tabla& t : tablas)
        if (t.nombre == nombre)
            return &t;
    return nullptr;
}

TEST(Catalogo, ConjuntosDeColumnasDeLasBasesDeAno) {
    struct Caso {
        const QList<db::Tabla>* conjunto;
        const char* tabla;
        int columnas;
        const char* ultima;
    };
    // The count together with the last name catches a column that is lost, added or moved to the
    // end. The same table may differ between sets: GralReps has 40 columns in the older one and 47
    // in the current one.
    const Caso casos[] = {
        {&esquema::anoAntiguo(), "GralReps", 40, "Tecnico"},
        {&esquema::anoActual(), "GralReps", 47, "Signo"},
        {&esquema::anoAntiguo(), "DetFact", 9, "TotalMon2"},
        {&esquema::anoActual(), "DetPed", 11, "Serie"},
        {&esquema::anoAntiguo(), "ObraTicket", 7, "Tecnico"},
        {&esquema::anoActual(), "ObraACompra", 8, "Tecnico"},
        {&esquema::anoActual(), "Cobros", 6, "Nombre_Form"},
        {&esquema::anoAntiguo(), "Mat_Usado", 6, "Uds"},
    };
    for (const Caso& c : casos) {
        const db::Tabla* t = busca(*c.conjunto, QString::fromUtf8(c.tabla));
        // Stops here on a missing table, because the next lines read through the pointer.
        ASSERT_NE(t, nullptr) << c.tabla;
        EXPECT_EQ(t->columnas.size(), c.columnas) << c.tabla;
        EXPECT_EQ(t->columnas.last().nombre, QString::fromUtf8(c.ultima)) << c.tabla;
    }
    EXPECT_EQ(esquema::anoAntiguo().size(), 20);
    EXPECT_EQ(esquema::anoActual().size(), 30);
    // The sets are not one inside the other: the older lacks GralPed and Movimientos, and the
    // current one lacks Mat_Usado.
    EXPECT_EQ(busca(esquema::anoAntiguo(), QStringLiteral("GralPed")), nullptr);
    EXPECT_EQ(busca(esquema::anoAntiguo(), QStringLiteral("Movimientos")), nullptr);
    EXPECT_EQ(busca(esquema::anoActual(), QStringLiteral("Mat_Usado")), nullptr);
}

// The keys are indexed wherever the full tables have them, and a text
// column only ever through its key column, or byte for byte, or (an index
// for a query that compares the column itself) by the column's own stock
// collation: never by anything of ours.
TEST(Catalogo, Indices_DeLasClavesYTextoSiemprePlegado) {
    QList<db::Tabla> tablas = esquema::anoActual() + esquema::ventasBase();
    tablas += {esquema::aparatos(), esquema::cpostal(), esquema::nivelesP(), esquema::anoAgenda().first().tabla};
    QSet<QString> nombres;
    for (const db::Tabla& t : tablas) {
        SCOPED_TRACE(t.nombre.toStdString());
        QSet<QString> primeras;
        for (const db::Indice& i : t.indices) {
            // SQLite keeps index names per database, not per table. As the statements say IF NOT
            // EXISTS, a second index with a name already taken would be skipped without an error.
            EXPECT_FALSE(nombres.contains(i.nombre.toLower())) << i.nombre.toStdString();
            nombres.insert(i.nombre.toLower());
            // Only the leading column counts, since a search by a later column alone cannot seek
            // in the index.
            primeras.insert(i.columnas.first());
            const QString sql = db::sqlIndice(t, i);
            ASSERT_FALSE(sql.isEmpty()) << i.nombre.toStdString();
            for (const db::Columna& c : t.columnas) {
                if (i.columnas.contains(c.nombre) && db::esTexto(c.tipo)) {
                    // With no COLLATE in the statement, SQLite gives the index the collation
                    // declared for the column, which a plain comparison of that column needs in
                    // order to use it.
                    if (i.comoColumna)
                        EXPECT_TRUE(sql.contains(QStringLiteral("\"%1\"").arg(c.nombre)) &&
                                    !sql.contains(QStringLiteral("_clave")) && !sql.contains(QStringLiteral("COLLATE")))
                            << sql.toStdString();
                    else
                        EXPECT_TRUE(sql.contains(QStringLiteral("\"%1_clave\"").arg(c.nombre)) ||
                                    sql.contains(QStringLiteral("\"%1\" COLLATE BINARY").arg(c.nombre)))
                            << sql.toStdString();
                }
            }
        }
        for (const db::Columna& c : t.columnas) {
            // Any listed table with a column of exactly one of these names must have an index that
            // starts with it.
            for (const char* clave : {"Numero", "ID", "CInt", "Fecha", "Codigo"}) {
                if (c.nombre == QLatin1String(clave)) {
                    EXPECT_TRUE(primeras.contains(c.nombre)) << clave;
                }
            }
        }
    }
    // A document is found by its number (few series share one); an article
    // by code and name.
    const db::Tabla* fact = busca(esquema::anoActual(), QStringLiteral("GralFact"));
    ASSERT_NE(fact, nullptr);
    // The order of the indexes in the definition matters here: the one by number comes first and
    // the one by series last.
    EXPECT_EQ(db::sqlIndice(*fact, fact->indices.first()),
              QStringLiteral("CREATE INDEX IF NOT EXISTS \"ix_GralFact_Numero\" ON \"GralFact\" "
                             "(\"Numero\")"));
    // A series' numbers, as `Serie = ?` compares (the column's NOCASE).
    EXPECT_EQ(db::sqlIndice(*fact, fact->indices.last()),
              QStringLiteral("CREATE INDEX IF NOT EXISTS \"ix_GralFact_Serie\" ON \"GralFact\" (\"Serie\", \"Numero\")"));
    const db::Tabla* arts = busca(esquema::ventasBase(), QStringLiteral("Arts"));
    ASSERT_NE(arts, nullptr);
    QStringList indicesArts;
    for (const db::Indice& i : arts->indices)
        indicesArts.append(i.nombre);
    EXPECT_EQ(indicesArts, (QStringList{"ix_Arts_CInt", "ix_Arts_CBarras", "ix_Arts_Concepto"}));
}

// The shipped template is what our own code makes as an empty database.
TEST(Catalogo, PlantillaEnviada_EsUnaBaseVaciaHechaPorNosotros) {
    QFile enviada(prueba::fuente(QStringLiteral("share/Blanco.mdb")));
    ASSERT_TRUE(enviada.open(QIODevice::ReadOnly));
    const QByteArray bytes = enviada.readAll();
    // The length is given because the signature is 16 bytes including its final zero, which a
    // plain C string would leave out.
    ASSERT_TRUE(bytes.startsWith(QByteArray("SQLite format 3\0", 16)));

    {
        // The inner block closes the database before its file is read below, so the bytes compared
        // are those of a finished file.
        db::Base nueva = db::Base::crea(entorno::ruta(QStringLiteral("nueva.mdb")));
        ASSERT_TRUE(nueva.estaAbierta());
    }
    QFile hecha(entorno::ruta(QStringLiteral("nueva.mdb")));
    ASSERT_TRUE(hecha.open(QIODevice::ReadOnly));
    QByteArray propia = hecha.readAll();
    ASSERT_EQ(propia.size(), bytes.size());
    // Bytes 92-99 record the library version that wrote the file.
    QByteArray a = bytes, b = propia;
    // Both versions are blanked with the same length, so the other bytes keep their places;
    // otherwise a template written by another SQLite release would differ though equally empty.
    a.replace(92, 8, QByteArray(8, '\0'));
    b.replace(92, 8, QByteArray(8, '\0'));
    EXPECT_EQ(a, b);

    // The template is opened as a database through a copy, which keeps the shipped file out of
    // reach of the connection.
    QFile::copy(enviada.fileName(), entorno::ruta(QStringLiteral("Blanco.mdb")));
    db::Base plantilla(entorno::ruta(QStringLiteral("Blanco.mdb")));
    ASSERT_TRUE(plantilla.estaAbierta());
    EXPECT_TRUE(plantilla.tablas().isEmpty());
}

}  // namespace
