// The document kinds in use (ConfDocs.ini): the readers' answers for each
// shape of file, and which commands of the main window each line shows or
// hides.

#include "tests/core/principal_prueba.h"

#include "core/principal/documentos_en_uso.h"
#include "platform/files/ficheros.h"

#include <QAction>
#include <QFile>
#include <QToolButton>
#include <optional>

namespace {

using documentosEnUso::Pagina;
using prueba::Principal;

void escribeDocumentosEnUso(const QString& nombre, const QString& texto) {
    ASSERT_TRUE(ficheros::escribeTexto(entorno::ruta(nombre), texto));
}

QString lineas(std::initializer_list<const char*> valores) {
    QString t;
    for (const char* v : valores) t += QString::fromUtf8(v) + QStringLiteral("\r\n");
    return t;
}

const QStringList kTipos = {"Reps", "Pres", "Alb", "Fact", "Compras", "Ticket", "Otro"};

struct CasoConfDocs {
    const char* nombre;
    std::optional<QString> fichero;   // nothing: no file
    QList<bool> acceso;               // for kTipos, in order
    int inicio;
    std::optional<QList<bool>> visibles;  // lines 1 to 6; nothing: untouched
    Pagina pagina;
};

class ConfDocs : public Principal, public ::testing::WithParamInterface<CasoConfDocs> {};

TEST_P(ConfDocs, LosLectoresContestanComoDiceElFichero) {
    const CasoConfDocs& c = GetParam();
    if (c.fichero) escribeDocumentosEnUso(QStringLiteral("ConfDocs.ini"), *c.fichero);
    QList<bool> acceso;
    for (const QString& t : kTipos) acceso << documentosEnUso::Acceso_A_Documento(t);
    EXPECT_EQ(acceso, c.acceso);
    EXPECT_EQ(documentosEnUso::Devuelve_Inicio_Numeracion(), c.inicio);
    const auto v = documentosEnUso::lineasVisibles();
    ASSERT_EQ(v.has_value(), c.visibles.has_value());
    if (v) {
        QList<bool> hecho;
        for (int i = 1; i <= 6; ++i) hecho << (*v)[i];
        EXPECT_EQ(hecho, *c.visibles);
    }
    const Pagina p = documentosEnUso::Carga_Documentos();
    EXPECT_EQ(QList<int>(p.chDoc.begin(), p.chDoc.end()), QList<int>(c.pagina.chDoc.begin(), c.pagina.chDoc.end()));
    EXPECT_EQ(p.cmbInicio, c.pagina.cmbInicio);

    // One read answers for every kind, whatever the file becomes after it.
    const auto enUso = documentosEnUso::accesosADocumentos();
    QFile::remove(entorno::ruta(QStringLiteral("ConfDocs.ini")));
    escribeDocumentosEnUso(QStringLiteral("ConfDocs.ini"), lineas({" 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "}));
    QList<bool> deUnaLectura;
    for (const QString& t : kTipos) deUnaLectura << enUso(t);
    EXPECT_EQ(deUnaLectura, c.acceso);
}

const QList<bool> kTodo = {true, true, true, true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Ficheros, ConfDocs,
    ::testing::Values(
        CasoConfDocs{"SinFichero", std::nullopt, {true, true, true, true, true, true, true}, 0, std::nullopt, {}},
        CasoConfDocs{"SieteLineas", lineas({" 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 2 "}),
                     {true, true, true, true, true, true, true}, 2, kTodo, {{1, 1, 1, 1, 1, 1}, 2}},
        // Written before tickets existed: tickets in use, mode 0.
        CasoConfDocs{"CincoLineas", lineas({" 1 ", " 1 ", " 1 ", " 1 ", " 1 "}),
                     {true, true, true, true, true, true, true}, 0, kTodo, {{1, 1, 1, 1, 1, 1}, 0}},
        CasoConfDocs{"SinAlbaranesConTickets", lineas({" 1 ", " 1 ", " 0 ", " 1 ", " 1 ", " 1 ", " 0 "}),
                     {true, true, false, true, true, true, true}, 0, QList<bool>{true, true, false, true, true, true},
                     {{1, 1, 0, 1, 1, 1}, 0}},
        // A 2 shows the commands but is not "in use".
        CasoConfDocs{"UnDos", lineas({" 1 ", " 2 ", " 1 ", " 1 ", " 1 ", " 0 ", " 1 "}),
                     {true, false, true, true, true, false, true}, 1, QList<bool>{true, true, true, true, true, false},
                     {{1, 2, 1, 1, 1, 0}, 1}},
        // Every kind but tickets hidden; "Ticket" has no line, so it is in use.
        CasoConfDocs{"Vacio", QString(), {false, false, false, false, false, true, false}, 0,
                     QList<bool>{false, false, false, false, false, true}, {{0, 0, 0, 0, 0, 1}, 0}},
        // Lines past the end repeat the last one read.
        CasoConfDocs{"DosLineas", lineas({" 0 ", " 1 "}), {false, true, true, true, true, true, false}, 0,
                     QList<bool>{false, true, true, true, true, true}, {{0, 1, 1, 1, 1, 1}, 0}},
        CasoConfDocs{"TresLineasCero", lineas({" 1 ", " 1 ", " 0 "}), {true, true, false, false, false, true, true},
                     0, QList<bool>{true, true, false, false, false, true}, {{1, 1, 0, 0, 0, 1}, 0}},
        // The mode is rounded half to even; one out of the list selects
        // "Anualmente" on the page.
        CasoConfDocs{"ModoRedondeado", lineas({"1", "1", "1", "1", "1", "1", " 2.5 "}),
                     {true, true, true, true, true, true, true}, 2, kTodo, {{1, 1, 1, 1, 1, 1}, 2}},
        CasoConfDocs{"ModoFueraDeLista", lineas({"1", "1", "1", "1", "1", "1", "7"}),
                     {true, true, true, true, true, true, true}, 7, kTodo, {{1, 1, 1, 1, 1, 1}, 0}},
        // Any value other than 0 shows; only exactly 1 is in use.
        CasoConfDocs{"MedioNoEsUno", lineas({" 0.5 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 0 "}),
                     {false, true, true, true, true, true, false}, 0, kTodo, {{0, 1, 1, 1, 1, 1}, 0}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Principal, ElNombreDelFicheroNoDistingueMayusculas) {
    escribeDocumentosEnUso(QStringLiteral("confdocs.INI"), lineas({"0", "1", "1", "1", "1", "1", "1"}));
    EXPECT_FALSE(documentosEnUso::Acceso_A_Documento(QStringLiteral("Reps")));
    EXPECT_EQ(documentosEnUso::Devuelve_Inicio_Numeracion(), 1);
}

TEST_F(Principal, GrabarEscribeSieteNumerosQueSeLeenIgual) {
    const Pagina p{{1, 0, 1, 1, 0, 1}, 2};
    ASSERT_TRUE(documentosEnUso::Graba_Documentos(p));
    bool ok = false;
    EXPECT_EQ(ficheros::leeTexto(entorno::ruta(QStringLiteral("ConfDocs.ini")), &ok),
              lineas({" 1 ", " 0 ", " 1 ", " 1 ", " 0 ", " 1 ", " 2 "}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(documentosEnUso::Carga_Documentos(), p);
    EXPECT_FALSE(documentosEnUso::Acceso_A_Documento(QStringLiteral("Compras")));
}

// --- The main window ---------------------------------------------------------

// What each line of the file shows or hides.
const QStringList kLinea[7] = {
    {},
    {"mnuReps", "mnuLocReps", "mnuGuiPes", "Command2", "Command1"},
    {"mnuPresups", "mnuLocPres", "mnuGuiReps", "butPres", "butLocPres"},
    {"mnuAlbs", "mnuLocAlbs", "mnugñlasjfd", "butAlb", "butLocAlb"},
    {"mnuguioasndf", "mnufac", "mnuLocFact", "mnuPasFac", "mnuIFacSer", "mnuGuiRec", "mnuRecs", "mnuLocRecs",
     "mnuGuiRecSer", "mnuAgRec", "mnuIRecSer", "butFact", "butLocFact"},
    {"mnuControlAbars", "mnuLocCompras", "pctCompras"},
    {"mnugñlasjfd", "mnuTickets", "mnuLocTickets", "butTicket", "butLocTicket"},
};

QStringList todos() {
    QStringList r;
    for (int i = 1; i <= 6; ++i) r << kLinea[i];
    r.removeDuplicates();
    return r;
}

class LineaApagada : public Principal, public ::testing::WithParamInterface<int> {};

TEST_P(LineaApagada, OcultaSusOrdenesYSeparadoresYNadaMas) {
    const int linea = GetParam();
    QStringList valores(7, QStringLiteral(" 1 "));
    valores[linea - 1] = QStringLiteral(" 0 ");
    escribeDocumentosEnUso(QStringLiteral("ConfDocs.ini"), valores.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    w();  // made first: it listens to what the kinds in use say
    documentosEnUso::Inicializa_Acceso_A_Documentos();
    QStringList esperado = kLinea[linea];
    // The separator between delivery notes and tickets follows the tickets.
    if (linea == 3) esperado.removeAll(QStringLiteral("mnugñlasjfd"));
    QStringList hecho = prueba::ocultos(w(), todos());
    hecho.sort();
    esperado.sort();
    EXPECT_EQ(hecho, esperado);
    // Switched on again: everything back.
    escribeDocumentosEnUso(QStringLiteral("ConfDocs.ini"), lineas({"1", "1", "1", "1", "1", "1", "0"}));
    documentosEnUso::Inicializa_Acceso_A_Documentos();
    EXPECT_TRUE(prueba::ocultos(w(), todos()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lineas, LineaApagada, ::testing::Range(1, 7));

TEST_F(Principal, SinFicheroNadaCambia) {
    w().fijaEntradaVisible(QStringLiteral("mnuRecs"), false);
    documentosEnUso::Inicializa_Acceso_A_Documentos();
    EXPECT_EQ(prueba::ocultos(w(), todos()), QStringList{QStringLiteral("mnuRecs")});
}

TEST_F(Principal, UnFicheroVacioDejaSoloLosTickets) {
    escribeDocumentosEnUso(QStringLiteral("ConfDocs.ini"), QString());
    w();  // made first: it listens to what the kinds in use say
    documentosEnUso::Inicializa_Acceso_A_Documentos();
    QStringList esperado = todos();
    for (const QString& c : kLinea[6]) esperado.removeAll(c);
    QStringList hecho = prueba::ocultos(w(), todos());
    hecho.sort();
    esperado.sort();
    EXPECT_EQ(hecho, esperado);
}

// Kinds switched back on do not bring back what the profile denies: the
// filter runs after them.
TEST_F(Principal, ElPerfilSeAplicaDespuesDeLosTiposEnUso) {
    escribeDocumentosEnUso(QStringLiteral("ConfDocs.ini"), lineas({"1", "1", "1", "1", "1", "1", "0"}));
    Basico::Perfil_Actual = QStringLiteral("1011111111");
    w().Muestra_Opciones();
    documentosEnUso::Inicializa_Acceso_A_Documentos();
    // Line 5 shows the purchases group again ...
    EXPECT_TRUE(w().entradaVisible(QStringLiteral("pctCompras")));
    // ... and the filter, run after it, hides it.
    w().Muestra_Opciones();
    EXPECT_FALSE(w().entradaVisible(QStringLiteral("pctCompras")));
    EXPECT_FALSE(w().ejecuta(QStringLiteral("butFactC")));
    EXPECT_FALSE(w().accion(QStringLiteral("mnuCompras"))->isVisible());
}

}  // namespace
