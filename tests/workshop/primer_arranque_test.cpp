// The whole road of the data files at start-up, with every folder's steps
// in the login upgrade, as the program runs it.

#include "core/datos/escritura_ventas.h"
#include "tests/core/datos_prueba.h"

#include "core/datos/actualiza.h"
#include "core/datos/comprueba_bases.h"
#include "platform/ui/dialogos_guion.h"
#include "masters/comun/actualiza_maestros.h"
#include "workshop/actualiza_taller.h"

#include "core/basico/articulos.h"
#include "masters/articulos/consultas_articulos.h"
#include "masters/articulos/localizador_articulos.h"
#include "masters/clientes/clientes.h"
#include "platform/db/claves.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"

#include <QMap>
#include <QProcess>

namespace {

using prueba::CarpetaDatos;

// Registers the masters' and the workshop's upgrade steps before any start, so that
// esquema::Actualiza has them to run, and puts the shipped files in the data folder.
class PrimerArranque : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        maestros::registraActualizaciones();
        taller::registraActualizaciones();
        prueba::copiaFicherosEnviados();
    }
    // Program start, login upgrade, main window's database check.
    void arranca() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Basico::aseguraVentas());
        esquema::Actualiza();
        Basico::Comprueba_Bases();
    }
    // Dumps are kept by file name, so comparing two maps also catches a file that appeared or
    // vanished, not just changed contents.
    QMap<QString, QString> volcados() {
        QMap<QString, QString> v;
        for (const QString& f : prueba::ficheros())
            v[f] = prueba::volcado(f);
        return v;
    }
    // Worked out when the fixture is built, before a test can change the date with fijaHoy; the
    // new year test therefore names its files itself.
    const QString ano = Basico::nombreBaseAno(Basico::anoActual());
};

TEST_F(PrimerArranque, CarpetaVacia_CreaCadaBaseConSuEsquemaCompleto) {
    // Listed before the start, so that the expected folder is exactly these files plus the ones
    // the start creates.
    const QStringList enviados = prueba::ficheros();
    ASSERT_TRUE(enviados.contains(QStringLiteral("Blanco.mdb")));
    // The template's fingerprint, compared again after the start to show that making databases
    // leaves it untouched.
    const QByteArray plantilla = prueba::huella(QStringLiteral("Blanco.mdb"));

    arranca();

    QStringList esperados = enviados;
    esperados << QStringLiteral("Ventas.mdb") << ano << QStringLiteral("CPostal.mdb") << QStringLiteral("Aparatos.mdb")
              << QStringLiteral("NivelesP.mdb") << Basico::kEscrituraVentas;  // and the record of our last write
    // Both lists are sorted by the same rule, so the comparison does not depend on the order in
    // which the folder is read.
    esperados.sort(Qt::CaseInsensitive);
    QStringList hay = prueba::ficheros();
    hay.sort(Qt::CaseInsensitive);
    EXPECT_EQ(hay, esperados);  // and no stray year file
    EXPECT_EQ(prueba::huella(QStringLiteral("Blanco.mdb")), plantilla);
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());

    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    // faltan lists what the file lacks of the given schema, so an empty list means complete.
    EXPECT_EQ(prueba::faltan(v, prueba::esquemaCompletoVentas()), QStringList());
    db::Base y = prueba::abre(ano);
    EXPECT_EQ(prueba::faltan(y, prueba::esquemaCompletoAno()), QStringList());
    db::Base a = prueba::abre(QStringLiteral("Aparatos.mdb"));
    // The full table is the base schema with the additions of two later steps merged in.
    QList<db::Tabla> aparatos = {esquema::aparatos()};
    prueba::anade(aparatos, esquema::aparatosActualiza());
    prueba::anade(aparatos, esquema::aparatosGarantia());
    EXPECT_EQ(prueba::faltan(a, aparatos), QStringList());
    db::Base c = prueba::abre(QStringLiteral("CPostal.mdb"));
    EXPECT_EQ(prueba::faltan(c, {esquema::cpostal()}), QStringList());
    db::Base n = prueba::abre(QStringLiteral("NivelesP.mdb"));
    EXPECT_EQ(prueba::faltan(n, {esquema::nivelesP()}), QStringList());
}

TEST_F(PrimerArranque, DosArranquesMas_NadaCambiaYLasSemillasEstanUnaVez) {
    arranca();
    // Taken after the first start, which is the one that creates and seeds; the next two must
    // leave every dump identical.
    const QMap<QString, QString> antes = volcados();
    arranca();
    arranca();
    EXPECT_EQ(volcados(), antes);

    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    struct Caso {
        const char* sql;
        QStringList filas;
    };
    // The lists are exact, so a seed inserted again by a later start would show up as a repeated
    // row. Ordering by rowid checks the order of the seeds too.
    const Caso casos[] = {
        {"SELECT Serie || '/' || Defecto || '/' || Imprimir FROM Series", {"/1/1"}},
        {"SELECT Nombre_Form || '=' || Contador FROM Contadores", {"Movs=0"}},
        {"SELECT Nombre FROM Bancos ORDER BY rowid", {"Caja", "Tarjeta"}},
        {"SELECT Nombre || '/' || Banco FROM FPago ORDER BY rowid", {"Efectivo/Caja", "Tarjeta/Tarjeta"}},
        {"SELECT nombre FROM Estado ORDER BY rowid", {"Pendiente", "En curso", "Finalizado", "Entregado"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(prueba::textos(v, QString::fromUtf8(c.sql)), c.filas) << c.sql;
}

// The next year's first start: its database comes complete, the question is
// asked because counters moved, and last year's file is upgraded as before.
TEST_F(PrimerArranque, PrimerArranqueDelAnoSiguiente) {
    // The date is fixed before the first start so that the year file created is 2030.mdb, whatever
    // day the test runs.
    Basico::fijaHoy(QDate(2030, 12, 31));
    arranca();
    {
        db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
        EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Contadores (Nombre_Form, Contador, Serie) VALUES ('Fact', 12, '')")));
        // Movs already exists from the seeds with 0, so it is updated, while Fact is a new row.
        // With both above zero, the start in January has something to ask about.
        EXPECT_TRUE(v.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 3 WHERE Nombre_Form = 'Movs'")));
    }
    Basico::fijaHoy(QDate(2031, 1, 1));
    // Queued before the start, since the question comes up during it; Yes sets both counters back
    // to 0.
    entorno::dialogos().responde(true);
    arranca();
    EXPECT_TRUE(entorno::dialogos().seMostro(QString::fromUtf8(Basico::kPreguntaAnoNuevo)));
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    EXPECT_EQ(prueba::textos(v, QStringLiteral("SELECT Contador FROM Contadores ORDER BY rowid")),
              (QStringList{"0", "0"}));
    db::Base nuevo = prueba::abre(QStringLiteral("2031.mdb"));
    EXPECT_EQ(prueba::faltan(nuevo, prueba::esquemaCompletoAno()), QStringList());
    db::Base anterior = prueba::abre(QStringLiteral("2030.mdb"));
    EXPECT_EQ(prueba::faltan(anterior, prueba::esquemaCompletoAno()), QStringList());
}

// The stock sqlite3 shell on one file: what it prints, or its error.
QString sqlite3(const QString& fichero, const QString& sql) {
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), entorno::ruta(fichero), sql});
    // Also false if the shell cannot be started. The text returned matches no expected result, so
    // the test fails instead of passing over it.
    if (!p.waitForFinished(30000))
        return QStringLiteral("<no terminó>");
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// Every SQLite file of the folder passes the shell's integrity check.
void compruebaConElShell() {
    int vistos = 0;
    for (const QString& f : prueba::ficheros()) {
        if (!f.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
            continue;
        ++vistos;
        EXPECT_EQ(sqlite3(f, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok")) << f.toStdString();
    }
    // At least Ventas, the year's file, CPostal, Aparatos and NivelesP; without this count a
    // folder with no databases would pass.
    EXPECT_GE(vistos, 5);
    // Not an ordinary row: FTS5 takes an insert into the column named like the table as a command,
    // and this one checks the text index. It prints nothing when the index is sound.
    EXPECT_EQ(sqlite3(QStringLiteral("Ventas.mdb"), QStringLiteral("INSERT INTO Arts_texto (Arts_texto) VALUES "
                                                                   "('integrity-check')")),
              QString());
}

// The shell adds an article and a client; the program, started again,
// finds both by code, by name in another case and by prefix.
void altasDelShellSeEncuentran() {
    // These inserts succeed only if no index or trigger they touch calls a function of the
    // program's own, which the stock shell does not know. Accents and Ñ are there to test the
    // comparison without regard to case, which plain SQLite does only for ASCII letters.
    EXPECT_EQ(sqlite3(QStringLiteral("Ventas.mdb"),
                      QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto, Marca) VALUES (900001, 'ÑAN-1', 'Ñandú', "
                                     "'Peñalara'); INSERT INTO Clientes (Codigo, Nombre) VALUES ('C-Ñ1', 'Íñigo Peña')")),
              QString());
    // Checked before the program opens the files again, so the result speaks for what the shell
    // itself left.
    compruebaConElShell();
    esquema::Actualiza();  // the next start

    EXPECT_EQ(articulos::Devuelve_Concepto(QStringLiteral("ñan-1")), QStringLiteral("Ñandú"));
    EXPECT_EQ(articulos::Devuelve_Codigo(QStringLiteral("ÑANDÚ")), QStringLiteral("ÑAN-1"));
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    EXPECT_EQ(Basico::buscaArticulos(v, Basico::ListaArticulos::Conceptos, QStringLiteral("ñAN")).textos, QStringList{"Ñandú"});
    const clientes::Lectura c = clientes::carga(v, QStringLiteral("c-ñ1"));
    ASSERT_TRUE(c.cliente.has_value());
    EXPECT_EQ(c.cliente->Nombre, QStringLiteral("Íñigo Peña"));
    EXPECT_EQ(clientes::Devuelve_Codigo(QStringLiteral("ÍÑIGO PEÑA")), QStringLiteral("C-Ñ1"));
    // The condition and its values come as a pair: r.sql holds the placeholders that r.valores
    // fills, so they must go into the same query.
    const db::RangoPrefijo r = db::rangoPrefijo(QStringLiteral("Nombre"), QStringLiteral("íÑIGO p"));
    EXPECT_EQ(v.consultaValor(QStringLiteral("SELECT Codigo FROM Clientes WHERE ") + r.sql, r.valores).toString(),
              QStringLiteral("C-Ñ1"));
    // And the article locator, through the trigram index.
    const localizador::Descripcion d = articulosLocalizador::descripcion();
    localizador::Tabla t;
    // "ANDÚ" sits in the middle of Ñandú, which a prefix range could not find, and "PEÑA" must
    // match the brand Peñalara at the same time. The empty text between them leaves the code
    // unfiltered.
    ASSERT_TRUE(localizador::busca(v, d, {d.columnas, {QStringLiteral("ANDÚ"), QString(), QStringLiteral("PEÑA")},
                                          articulosLocalizador::kOrdenConcepto},
                                   &t)
                    .ok);
    ASSERT_EQ(t.filas(), 1);
    EXPECT_EQ(t.celda(0, 1), QStringLiteral("ÑAN-1"));
}

TEST_F(PrimerArranque, Sqlite3_CompruebaCadaFicheroNuevoYSusAltasSeEncuentran) {
    arranca();
    compruebaConElShell();
    altasDelShellSeEncuentran();
}

// Files as the previous schema left them: every text index on es_clave()
// (a document's number with its series), no key columns (nor the marks of
// their empty keys), no trigram index, version 3.
void comoEnLaVersionAnterior(const QString& fichero) {
    // Two lists because two programs run them: the shell executes the drops in sql, but the
    // statements in antiguos call es_clave() and need the program's own connection.
    QStringList antiguos;  // the index statements of then
    QStringList sql{QStringLiteral("DROP TRIGGER IF EXISTS Arts_texto_alta"), QStringLiteral("DROP TRIGGER IF EXISTS Arts_texto_baja"),
                    QStringLiteral("DROP TRIGGER IF EXISTS Arts_texto_cambio"), QStringLiteral("DROP TABLE IF EXISTS Arts_texto"),
                    QStringLiteral("PRAGMA user_version = 3")};
    {
        db::Base b = prueba::abre(fichero);
        for (const db::ClavesTabla& t : db::clavesDe(b))
            for (const QString& c : t.columnas) {
                const QString nombre = QStringLiteral("ix_") + t.tabla + u'_' + c;
                // The order matters: SQLite refuses to drop a column that an index or trigger
                // still uses, so both indexes and the trigger go before the key column.
                sql << QStringLiteral("DROP INDEX \"%1\"").arg(nombre)
                    << QStringLiteral("DROP INDEX IF EXISTS \"%1_vacia\"").arg(nombre)
                    << QStringLiteral("DROP TRIGGER IF EXISTS \"%1_%2_clave_vacia\"").arg(t.tabla, c)
                    << QStringLiteral("ALTER TABLE \"%1\" DROP COLUMN \"%2_clave\"").arg(t.tabla, c);
                antiguos << QStringLiteral("CREATE INDEX \"%1\" ON \"%2\" (es_clave(\"%3\"))").arg(nombre, t.tabla, c);
            }
        // Finds the indexes that the loop above does not cover: those with COLLATE BINARY, and the
        // _Numero ones of tables that have a Serie column. The underscore is escaped because LIKE
        // would otherwise take it as any character.
        for (const db::Fila& f : b.consulta(QStringLiteral(
                 "SELECT i.name, i.tbl_name, i.sql FROM sqlite_schema i WHERE i.type = 'index' AND (i.sql LIKE "
                 "'%COLLATE BINARY%' OR (i.name LIKE '%\\_Numero' ESCAPE '\\' AND EXISTS (SELECT 1 FROM "
                 "pragma_table_info(i.tbl_name) WHERE name = 'Serie')))"))) {
            const QString nombre = f.texto(QStringLiteral("name"));
            const QString tabla = f.texto(QStringLiteral("tbl_name"));
            sql << QStringLiteral("DROP INDEX \"%1\"").arg(nombre);
            // Cut at the quotes and counted from the end, the last piece is " COLLATE BINARY)" and
            // the one before it is Col, the column's name.
            const QString columna = f.texto(QStringLiteral("sql")).section(u'"', -2, -2);  // ("Col" COLLATE BINARY)
            // A number index goes back to two columns, with only the series through es_clave();
            // the others go back to their single column.
            antiguos << (nombre.endsWith(QLatin1String("_Numero"))
                             ? QStringLiteral("CREATE INDEX \"%1\" ON \"%2\" (\"Numero\", es_clave(\"Serie\"))").arg(nombre, tabla)
                             : QStringLiteral("CREATE INDEX \"%1\" ON \"%2\" (es_clave(\"%3\"))").arg(nombre, tabla, columna));
        }
    }
    for (const QString& s : sql)
        ASSERT_EQ(sqlite3(fichero, s), QString()) << s.toStdString();
    // Opened again only now, when the shell has finished, to create the old indexes with
    // es_clave() available.
    db::Base b = prueba::abre(fichero);
    for (const QString& s : antiguos)
        ASSERT_TRUE(b.ejecuta(s)) << b.ultimoError().toStdString();
}

TEST_F(PrimerArranque, Sqlite3_CompruebaCadaFicheroActualizadoDesdeLaVersionAnterior) {
    arranca();
    db::Base v = prueba::abre(QStringLiteral("Ventas.mdb"));
    // A row from before the step back, so the upgrade has existing data to build keys for and not
    // just empty tables.
    ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto) VALUES (1, 'X-1', 'Árbol')")));
    // Closed by hand because v lives until the end of the test, and the shell is about to alter
    // this file.
    v.cierra();
    for (const QString& f : {QStringLiteral("Ventas.mdb"), QStringLiteral("Aparatos.mdb"), QStringLiteral("CPostal.mdb"), ano})
        comoEnLaVersionAnterior(f);
    // Proof that the step back worked: the shell cannot check an index on a function it does not
    // know, and says so.
    for (const QString& f : {QStringLiteral("Ventas.mdb"), ano})
        EXPECT_TRUE(sqlite3(f, QStringLiteral("PRAGMA integrity_check")).contains(QLatin1String("unknown function: es_clave()")));

    const esquema::InformeActualizacion informe = esquema::Actualiza();
    // Each of the four files taken back must be reported as upgraded, and none may leave a
    // warning.
    for (const QString& f : {QStringLiteral("Ventas.mdb"), QStringLiteral("Aparatos.mdb"), QStringLiteral("CPostal.mdb"), ano})
        EXPECT_TRUE(informe.actualizadas.contains(f)) << informe.actualizadas.join(u' ').toStdString();
    EXPECT_TRUE(informe.avisos.isEmpty()) << informe.avisos.join(u' ').toStdString();
    compruebaConElShell();
    // The article entered before the upgrade is found in another case, accent included, so its key
    // was built from the old row.
    EXPECT_EQ(articulos::Devuelve_Codigo(QStringLiteral("ÁRBOL")), QStringLiteral("X-1"));
    // An upgraded file has to take the shell's new rows just as a newly created one does.
    altasDelShellSeEncuentran();
}

}  // namespace
