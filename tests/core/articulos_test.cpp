// The article boxes' lists come from Arts as they are asked for; the editor
// and calculator of the utilities start only the desktop's own programs.

#include "tests/core/datos_prueba.h"

#include "core/basico/articulos.h"
#include "core/basico/estado.h"
#include "core/basico/utilidades.h"
#include "platform/shell/lanzador_grabacion.h"
#include "platform/ui/dialogos_guion.h"

#include <QAbstractItemView>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

using prueba::CarpetaDatos;
using namespace Basico;

// Checks two things end to end: article suggestions read from a real Ventas.mdb, and the starting
// of outside programs under a controlled PATH. The first tests put rows into Arts through
// short-lived connections, then search either directly with buscaArticulos or by typing into a
// QLineEdit that completaArticulos has equipped. The last two swap the process's PATH for a folder
// they fill themselves and read from a recording launcher what would have been started. Both
// halves also check that failure stays silent, with no dialog recorded.
class ListasArticulos : public prueba::CarpetaEstado {
protected:
    void SetUp() override {
        CarpetaEstado::SetUp();
        // The ASSERT inside the lambda leaves only the lambda, so the outer one is needed to stop
        // SetUp when the result is false.
        ASSERT_TRUE(entorno::plantilla(QStringLiteral("ventas"), [] { ASSERT_TRUE(Crea_Ventas()); }));
    }
    // QVariant parameters let a test store Null and the empty string as different values. The
    // connection is local to the call, so the fixture holds none open while a test searches.
    void articulo(const QVariant& codigo, const QVariant& concepto) {
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Arts (CBarras, Concepto) VALUES (?, ?)"), {codigo, concepto}));
    }
    // Hands back the texts alone; a test that must tell a failed search from one with no matches
    // reads ok itself.
    static QStringList codigos(const QString& prefijo, int limite = kSugerenciasArticulos) {
        return buscaArticulos(ListaArticulos::Codigos, prefijo, limite).textos;
    }
    static QStringList conceptos(const QString& prefijo, int limite = kSugerenciasArticulos) {
        return buscaArticulos(ListaArticulos::Conceptos, prefijo, limite).textos;
    }
};

TEST_F(ListasArticulos, ArtsVacia_NadaQueOfrecer) {
    for (const ListaArticulos l : {ListaArticulos::Codigos, ListaArticulos::Conceptos}) {
        const Sugerencias s = buscaArticulos(l, QString());
        // An empty table is still a successful search; ok turns false only further down, where the
        // table or the file is gone.
        EXPECT_TRUE(s.ok);
        EXPECT_TRUE(s.textos.isEmpty());
    }
}

TEST_F(ListasArticulos, CadaListaEnSuOrden_LosCodigosCortadosA25) {
    const QString largo = QStringLiteral("123456789012345678901234567890");  // 30 characters
    articulo(QStringLiteral("B-200"), QStringLiteral("Tornillo"));
    articulo(largo, QStringLiteral("abrazadera"));
    articulo(QStringLiteral("A-100"), QStringLiteral("tornillo"));
    articulo(QStringLiteral("A-100   "), QStringLiteral("Arandela"));
    articulo(db::nulo(), db::nulo());
    articulo(QString(), QString());
    // Case aside, as Jet sorts; the empty and the Null left out; a text
    // that differs only in case, or in trailing blanks once cut, once.
    const QStringList todos = conceptos(QString());
    ASSERT_EQ(todos.size(), 3) << todos.join(u'|').toStdString();
    EXPECT_EQ(todos.mid(0, 2), (QStringList{"abrazadera", "Arandela"}));
    // Which of the two spellings survives is left open, so the comparison ignores case.
    EXPECT_EQ(todos[2].compare(QStringLiteral("tornillo"), Qt::CaseInsensitive), 0);
    // Six rows give three codes: the 30-character one is cut to "1234567890123456789012345", the
    // two "A-100" merge once trailing blanks go, and the Null and the empty one drop out.
    EXPECT_EQ(codigos(QString()), (QStringList{largo.left(25), "A-100", "B-200"}));
    // The limit applies after sorting: the two kept are first in the alphabet, not the first
    // inserted.
    EXPECT_EQ(conceptos(QString(), 2), (QStringList{"abrazadera", "Arandela"}));

    // What was saved a moment ago is offered at once: nothing to reload.
    articulo(QStringLiteral("C-1"), QStringLiteral("Manguera"));
    EXPECT_EQ(codigos(QStringLiteral("c")), QStringList{"C-1"});
    EXPECT_EQ(conceptos(QStringLiteral("man")), QStringList{"Manguera"});
}

// The prefix is plain text compared as Jet compares: case aside for every
// Spanish letter, accents and "ñ" significant, LIKE's wildcards literal.
TEST_F(ListasArticulos, ElPrefijoEsTextoLlano) {
    // Each text goes into both columns, so one table of expectations serves both lists; all are
    // under 25 characters, so the cut on codes never shows. Some rows are decoys: with wildcards
    // active, "10%" would also bring "100 clavos" and "a_" would bring "axb".
    for (const char* c : {"Tornillo 4x20", "TORNILLO M8", "Tuerca", "Peña grande", "Pena", "Pérgola", "10% dto",
                          "100 clavos", "a_b", "axb", "C:\\ruta", "Ñandú", "Nata", "nañ"})
        articulo(QString::fromUtf8(c), QString::fromUtf8(c));
    struct Caso {
        const char* prefijo;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"tor", {"Tornillo 4x20", "TORNILLO M8"}},
        {"TORNILLO m", {"TORNILLO M8"}},
        {"PEÑ", {"Peña grande"}},
        {"pe", {"Pena", "Peña grande"}},
        {"pé", {"Pérgola"}},
        {"10%", {"10% dto"}},
        {"a_", {"a_b"}},
        {"C:\\", {"C:\\ruta"}},
        {"ñ", {"Ñandú"}},
        {"n", {"nañ", "Nata"}},
        {"na", {"nañ", "Nata"}},
        {"x", {}},
        {"Tornillo 4x20 y más", {}},
    };
    for (const Caso& c : casos) {
        const QString prefijo = QString::fromUtf8(c.prefijo);
        EXPECT_EQ(conceptos(prefijo), c.esperados) << c.prefijo;
        EXPECT_EQ(codigos(prefijo), c.esperados) << c.prefijo;
    }
}

TEST_F(ListasArticulos, SinVentasOSinArts_NadaYSinCrearNada) {
    articulo(QStringLiteral("A-1"), QStringLiteral("Junta"));
    {
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("DROP TABLE Arts")));
    }
    Sugerencias s = buscaArticulos(ListaArticulos::Conceptos, QStringLiteral("J"));
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.textos.isEmpty());
    // The inner block above has already ended its connection, so the file can be removed here.
    QFile::remove(prueba::ruta(QStringLiteral("Ventas.mdb")));
    s = buscaArticulos(ListaArticulos::Codigos, QString());
    EXPECT_FALSE(s.ok);
    // Opening a missing database must not leave a new file behind.
    EXPECT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("Ventas.mdb"))));
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());  // storage shows nothing
}

// The box asks the database as the user types.
TEST_F(ListasArticulos, LaCajaCompletaDesdeLaBase) {
    {
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        db::Transaccion tr(b);
        const QString alta = QStringLiteral("INSERT INTO Arts (CBarras, Concepto) VALUES (?, ?)");
        // Ten codes more than the limit, padded to three digits so that text order is also number
        // order: 1 gives "TOR-001". The checks below need the last to be TOR-060, so they hold
        // only while kSugerenciasArticulos is 50.
        for (int i = 1; i <= kSugerenciasArticulos + 10; ++i)
            EXPECT_TRUE(b.ejecuta(alta, {QStringLiteral("TOR-%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Tornillo")}));
        EXPECT_TRUE(b.ejecuta(alta, {QStringLiteral("FON-001"), QStringLiteral("Grifo")}));
        ASSERT_TRUE(tr.commit());
    }
    QLineEdit caja;
    QCompleter* completador = completaArticulos(&caja, ListaArticulos::Codigos);
    ASSERT_EQ(caja.completer(), completador);
    caja.show();
    caja.setFocus();
    QTest::keyClicks(&caja, QStringLiteral("f"));
    EXPECT_EQ(completador->completionModel()->rowCount(), 1);
    EXPECT_EQ(completador->currentCompletion(), QStringLiteral("FON-001"));
    QTest::keyClick(&caja, Qt::Key_Backspace);
    QTest::keyClicks(&caja, QStringLiteral("tor-0"));
    // A screenful, not every match.
    EXPECT_EQ(completador->completionModel()->rowCount(), kSugerenciasArticulos);
    EXPECT_EQ(completador->currentCompletion(), QStringLiteral("TOR-001"));
    // TOR-060 lies beyond the first 50 matches for "tor-0", so it can appear only if the box
    // searches again on this key instead of filtering the rows it already has.
    QTest::keyClicks(&caja, QStringLiteral("6"));
    EXPECT_EQ(completador->completionModel()->rowCount(), 1);
    EXPECT_EQ(completador->currentCompletion(), QStringLiteral("TOR-060"));
}

// Counts Return presses without consuming them. The counter is held by reference and must outlive
// the filter.
class FiltroEnter : public QObject {
public:
    explicit FiltroEnter(int& cuenta) : m_cuenta(cuenta) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return)
            ++m_cuenta;
        // False lets the event carry on to the box, so counting does not alter what is being
        // tested.
        return false;
    }

private:
    int& m_cuenta;
};

// A code typed in full and Enter: the open list takes its choice and the
// box still gets the Enter that moves the user on.
TEST_F(ListasArticulos, EnterConLaListaAbierta_LlegaTambienALaCaja) {
    {
        db::Base b = prueba::abre(QStringLiteral("Ventas.mdb"));
        db::Transaccion tr(b);
        const QString alta = QStringLiteral("INSERT INTO Arts (CBarras, Concepto) VALUES (?, ?)");
        for (const char* c : {"TOR-001", "TOR-002"})
            EXPECT_TRUE(b.ejecuta(alta, {QString::fromUtf8(c), QStringLiteral("Tornillo")}));
        ASSERT_TRUE(tr.commit());
    }
    // Each round builds its own box, completer and counter, so nothing chosen in the first reaches
    // the second.
    for (const bool eligeConFlecha : {false, true}) {
        SCOPED_TRACE(eligeConFlecha ? "elegido con la flecha" : "escrito entero");
        QLineEdit caja;
        // What the windows listen to: Enter through an event filter on the box.
        int enter = 0;
        FiltroEnter filtro(enter);
        caja.installEventFilter(&filtro);
        QCompleter* completador = completaArticulos(&caja, ListaArticulos::Codigos);
        caja.show();
        caja.activateWindow();
        caja.setFocus();
        QTest::keyClicks(&caja, eligeConFlecha ? QStringLiteral("tor") : QStringLiteral("TOR-002"));
        ASSERT_TRUE(completador->popup()->isVisible());
        if (eligeConFlecha) {
            // The first Down lands on TOR-001 and the second on TOR-002, the same code the other
            // round types in full.
            QTest::keyClick(completador->popup(), Qt::Key_Down);
            QTest::keyClick(completador->popup(), Qt::Key_Down);
        }
        // Sent to the popup, which takes the keyboard while it is open; the box sees this Enter
        // only if it is passed on.
        QTest::keyClick(completador->popup(), Qt::Key_Return);
        EXPECT_FALSE(completador->popup()->isVisible());
        EXPECT_EQ(caja.text(), QStringLiteral("TOR-002"));
        // Exactly one: 0 would mean the list swallowed the Enter, 2 that the box acted on it
        // twice.
        EXPECT_EQ(enter, 1);
    }
}

// A folder of programs standing in for this machine's PATH.
class UtilidadesEscritorio : public CarpetaDatos {
protected:
    void SetUp() override {
        CarpetaDatos::SetUp();
        m_path = qgetenv("PATH");
        ASSERT_TRUE(QDir().mkpath(prueba::ruta(QStringLiteral("bin"))));
        // PATH is replaced, not extended, so programs installed on the machine cannot affect the
        // result. The bin folder starts out empty.
        qputenv("PATH", prueba::ruta(QStringLiteral("bin")).toLocal8Bit());
        // What the old fallback would have started from the data folder.
        for (const char* bat : {"bloc_notas.bat", "calculadora.bat", "Notepad.Exe", "Calc.Exe"})
            programa(QString::fromUtf8(bat), entorno::carpetaPrueba());
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the saved value must go back or later
        // tests would inherit this folder.
        qputenv("PATH", m_path);
        CarpetaDatos::TearDown();
    }
    // Writes a minimal script with the owner's execute bit set, so that it counts as a runnable
    // program and not just a file with the right name.
    static void programa(const QString& nombre, const QString& carpeta) {
        QFile f(QDir(carpeta).filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray m_path;
};

TEST_F(UtilidadesEscritorio, SinProgramasDelEscritorio_NoArrancaNadaDeLaCarpetaDeDatos) {
    shell::LanzadorGrabacion::Con grabacion;
    EXPECT_FALSE(Abre_Bloc_Notas());
    EXPECT_FALSE(Abre_Calculadora());
    EXPECT_TRUE(grabacion->arrancados().empty());
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());  // nothing is shown
}

TEST_F(UtilidadesEscritorio, EditorYCalculadoraDelEscritorio) {
    programa(QStringLiteral("gedit"), prueba::ruta(QStringLiteral("bin")));
    programa(QStringLiteral("gnome-calculator"), prueba::ruta(QStringLiteral("bin")));
    shell::LanzadorGrabacion::Con grabacion;
    EXPECT_TRUE(Abre_Bloc_Notas());
    EXPECT_TRUE(Abre_Calculadora());
    // Must stop the test on a wrong count, since both entries are indexed next; they are in the
    // order of the calls above.
    ASSERT_EQ(grabacion->arrancados().size(), 2u);
    // The full path shows that the program was found in the PATH folder, which a bare name would
    // not.
    EXPECT_EQ(grabacion->arrancados()[0].programa, prueba::ruta(QStringLiteral("bin/gedit")));
    EXPECT_EQ(grabacion->arrancados()[1].programa, prueba::ruta(QStringLiteral("bin/gnome-calculator")));
    Sin_Uso();
}

}  // namespace
