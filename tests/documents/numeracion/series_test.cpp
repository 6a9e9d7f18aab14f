// The series services over table Series, the saving of the whole list, the
// names a series may take, and the dialog's in-memory list.

#include "documents/numeracion/frmSeries.h"
#include "documents/numeracion/lista_series.h"
#include "tests/documents/numeracion_prueba.h"

#include <QFile>

namespace {

using series::Entrada;
using series::ListaSeries;

// Follows the series from their table rows to the list that the dialog edits. The tests on the
// Series fixture write rows to Ventas.mdb, call the services and read the rows back in table
// order, while those of ListaSeries work in memory without a data folder. In that list positions
// count from 1, edita picks the entry that the next anade will replace, and editada gives -1 when
// a new series is being entered. Entries are kept in character order by insertion, and the default
// flag belongs to one entry at most after an add.
class Series : public prueba::Numeracion {};

TEST_F(Series, UnaTablaRecienCreadaTieneLaSerieVaciaPorDefectoEImpresa) {
    EXPECT_EQ(filasSeries(), QStringList{"|1|1"});
    EXPECT_EQ(frmSeries::Serie_Defecto(), QString(""));
    EXPECT_TRUE(frmSeries::Imprime_Serie(QString("")));
    EXPECT_FALSE(frmSeries::Imprime_Serie(QStringLiteral("X")));
}

TEST_F(Series, SeriePorDefectoEImpresion) {
    struct Caso {
        const char* nombre;
        QStringList filas;
        const char* defecto;
    };
    // No rows and no marked row both give the blank series. With two marked, Z wins over A because
    // it was inserted first, not by its name.
    for (const Caso& c : {Caso{"sin filas", {}, ""}, Caso{"ninguna marcada", {"A|0|1", "B|2|0"}, ""},
                          Caso{"la marcada", {"|0|1", "B|1|0"}, "B"},
                          Caso{"varias marcadas: la primera de la tabla", {"Z|1|0", "A|1|0"}, "Z"},
                          Caso{"con comilla", {"O'Neil|1|1"}, "O'Neil"}}) {
        SCOPED_TRACE(c.nombre);
        fijaSeries(c.filas);
        EXPECT_EQ(frmSeries::Serie_Defecto(), QString::fromUtf8(c.defecto));
    }
    fijaSeries({"A|0|1", "B|0|2", "C|0|0", "O'Neil|0|1"});
    EXPECT_TRUE(frmSeries::Imprime_Serie(QStringLiteral("A")));
    EXPECT_FALSE(frmSeries::Imprime_Serie(QStringLiteral("B")));  // only 1 prints
    EXPECT_FALSE(frmSeries::Imprime_Serie(QStringLiteral("C")));
    EXPECT_TRUE(frmSeries::Imprime_Serie(QStringLiteral("O'Neil")));
    // The whole text has to be matched as one series name, which no row has. If it were pasted
    // into the SQL, its quotes would end the name early and the condition would hold for rows that
    // do print.
    EXPECT_FALSE(frmSeries::Imprime_Serie(QStringLiteral("A' OR '1'='1")));
}

TEST_F(Series, SinVentasNoHaySeries) {
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("Ventas.mdb"))));
    EXPECT_EQ(frmSeries::Serie_Defecto(), QString(""));
    EXPECT_FALSE(frmSeries::Imprime_Serie(QString("")));
    // Starts as true so that the later false proves leeSeries wrote to it; an empty list alone
    // doesn't tell a failure from a table without rows.
    bool ok = true;
    EXPECT_TRUE(series::leeSeries(&ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(series::grabaSeries({{"A", 1, 1}}));
    // Neither the reads nor the failed save may leave a newly created database behind.
    EXPECT_EQ(prueba::ficheros(), QStringList());
}

TEST_F(Series, SeLeenEnElOrdenDeLaBaseConLosNullComoCero) {
    {
        // The inner block ends this handle's life before leeSeries runs.
        db::Base v = ventas();
        EXPECT_TRUE(v.ejecuta(QStringLiteral("DELETE FROM Series")));
        EXPECT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Series (Serie, Defecto, Imprimir) VALUES ('b', NULL, 1), "
                                 "(NULL, 1, NULL), ('A', 0, 0)")));
    }
    bool ok = false;
    const QList<Entrada> lista = series::leeSeries(&ok);
    EXPECT_TRUE(ok);
    // Inserted as b, Null, A, the rows come back sorted by series, with a Null name read as the
    // blank series and Null flags as 0.
    EXPECT_EQ(lista, (QList<Entrada>{{"", 1, 0}, {"A", 0, 0}, {"b", 0, 1}}));
}

TEST_F(Series, GrabarSustituyeLaListaYUnaListaVaciaGuardaLaSerieVacia) {
    ASSERT_TRUE(series::grabaSeries({{"B", 0, 1}, {"A", 1, 0}}));
    // B stays ahead of A: the save keeps the order of the list it is given and doesn't sort.
    EXPECT_EQ(filasSeries(), (QStringList{"B|0|1", "A|1|0"}));
    ASSERT_TRUE(series::grabaSeries({}));
    EXPECT_EQ(filasSeries(), QStringList{"|1|1"});
}

TEST_F(Series, UnFalloAlGrabarDejaLaListaAnterior) {
    fijaSeries({"|1|1", "A|0|0"});
    {
        db::Base v = ventas();
        // The trigger refuses the second of three entries, so the save fails part-way. Afterwards
        // the table must hold the two old rows and neither B nor C, which needs the removal and
        // the inserts to be undone together.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("CREATE TRIGGER rota BEFORE INSERT ON Series WHEN NEW.Serie = 'ROTA' "
                                             "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")));
    }
    const db::Resultado r = series::grabaSeries({{"B", 1, 1}, {"ROTA", 0, 0}, {"C", 0, 0}});
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.texto.isEmpty());
    // The message is meant for the user, so the failed SQL statement must not appear in it.
    EXPECT_FALSE(r.texto.contains(QStringLiteral("INSERT"))) << r.texto.toStdString();
    EXPECT_EQ(filasSeries(), (QStringList{"|1|1", "A|0|0"}));
}

TEST_F(Series, NombresQuePuedenFormarParteDeUnFichero) {
    struct Caso {
        const char* serie;
        bool segura;
    };
    // Blanks, hyphens, underscores, apostrophes and letters such as Ñ are accepted, and so is the
    // blank series, which adds nothing to a file name. Path separators, a lone dot, double dots,
    // wildcards, other reserved signs and a tab are refused.
    for (const Caso& c : {Caso{"", true}, Caso{"A", true}, Caso{"Serie 2", true}, Caso{"B-1_x", true},
                          Caso{"Tienda Ñ", true}, Caso{"O'Neil", true}, Caso{"a/b", false}, Caso{"a\\b", false},
                          Caso{"..", false}, Caso{"a..b", false}, Caso{".", false}, Caso{"x:y", false},
                          Caso{"a*", false}, Caso{"¿?", false}, Caso{"<a>", false}, Caso{"a|b", false},
                          Caso{"\"a\"", false}, Caso{"a\tb", false}}) {
        EXPECT_EQ(series::nombreSeguro(QString::fromUtf8(c.serie)), c.segura) << c.serie;
    }
}

// ---- The dialog's list -----------------------------------------------------------

QStringList textos(const ListaSeries& l) {
    // Same layout as filasSeries, but taken from memory in list order.
    QStringList r;
    for (const Entrada& e : l.entradas())
        r.append(e.serie + u'|' + QString::number(e.defecto) + u'|' + QString::number(e.imprimir));
    return r;
}

TEST(ListaSeries, SeInsertaDelanteDelPrimeroMayorPorCodigoDeCaracter) {
    ListaSeries l;
    l.carga({{"", 1, 1}, {"b", 0, 0}});
    // From blank, b: a goes before b, A before a, c finds nothing greater and goes last, and B
    // (66) lands between A (65) and a (97).
    for (const char* s : {"a", "A", "c", "B"})
        ASSERT_EQ(l.anade({QString::fromUtf8(s), 0, 0}), ListaSeries::Resultado::Anadida) << s;
    // "A" and "B" go before the lower-case letters; "a" and "A" are two series.
    EXPECT_EQ(textos(l), (QStringList{"|1|1", "A|0|0", "B|0|0", "a|0|0", "b|0|0", "c|0|0"}));
}

TEST(ListaSeries, UnDuplicadoNoCambiaNadaYVuelveAUnaSerieNueva) {
    ListaSeries l;
    l.carga({{"", 1, 1}, {"A", 0, 0}, {"B", 0, 1}});
    // The entry under edit is A, so B clashes with entry 3 and not with itself. The refusal also
    // ends the edit, which is why the last add below enters a new series and leaves A alone.
    l.edita(2);
    EXPECT_EQ(l.anade({"B", 1, 1}), ListaSeries::Resultado::Duplicada);
    EXPECT_EQ(l.editada(), -1);
    EXPECT_EQ(textos(l), (QStringList{"|1|1", "A|0|0", "B|0|1"}));
    EXPECT_EQ(l.anade({"", 0, 0}), ListaSeries::Resultado::Duplicada);
    EXPECT_EQ(l.anade({"b ", 0, 0}), ListaSeries::Resultado::Anadida);  // blanks and case count
}

TEST(ListaSeries, EditarSustituyeLaEntradaEnSuSitio) {
    ListaSeries l;
    l.carga({{"", 1, 1}, {"A", 0, 0}, {"C", 0, 0}});
    l.edita(2);
    // Its own text again is no duplicate.
    EXPECT_EQ(l.anade({"A", 0, 1}), ListaSeries::Resultado::Anadida);
    EXPECT_EQ(textos(l), (QStringList{"|1|1", "A|0|1", "C|0|0"}));
    l.edita(2);
    // The new name moves the entry: A at position 2 becomes D and ends up after C, where the order
    // of the list puts it.
    EXPECT_EQ(l.anade({"D", 1, 0}), ListaSeries::Resultado::Anadida);
    // Marked as default, it takes the flag from the previous one.
    EXPECT_EQ(textos(l), (QStringList{"|0|1", "C|0|0", "D|1|0"}));
}

TEST(ListaSeries, SiNoQuedaNingunaPorDefectoLaPrimeraLoEs) {
    ListaSeries l;
    l.carga({{"", 0, 1}, {"A", 1, 0}});
    // Editing A takes the default flag off the one entry that had it, and the add then gives it to
    // the first entry so that the list keeps a default.
    l.edita(2);
    EXPECT_EQ(l.anade({"A", 0, 0}), ListaSeries::Resultado::Anadida);
    EXPECT_EQ(textos(l), (QStringList{"|1|1", "A|0|0"}));
}

TEST(ListaSeries, BorrarLaPorDefectoDejaLaListaSinNinguna) {
    ListaSeries l;
    l.carga({{"", 0, 1}, {"A", 1, 0}, {"B", 0, 0}});
    l.edita(3);
    // Removing entry 2 moves B from 3 to 2, so the edit of position 3 is dropped and doesn't point
    // past the end. Unlike anade, borra doesn't hand the default flag to another entry.
    l.borra(2);
    EXPECT_EQ(l.editada(), -1);
    EXPECT_EQ(textos(l), (QStringList{"|0|1", "B|0|0"}));
}

TEST(ListaSeries, UnaSerieQueNoPuedeSerNombreDeFicheroSeRechazaSinTocarLaLista) {
    ListaSeries l;
    l.carga({{"", 1, 1}, {"A", 0, 0}});
    l.edita(2);
    // An unsafe name is refused without ending the edit, whereas a duplicate does end it.
    EXPECT_EQ(l.anade({"../A", 0, 0}), ListaSeries::Resultado::NombreNoSeguro);
    EXPECT_EQ(l.editada(), 2);  // still editing, for the user to mend
    EXPECT_EQ(textos(l), (QStringList{"|1|1", "A|0|0"}));
}

}  // namespace
