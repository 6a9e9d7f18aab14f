// The main window's menu bar: the tree as built, which entries can run,
// and that nothing hidden, greyed or denied can be reached by mouse, access
// key or shortcut.

#include "tests/core/principal_prueba.h"

#include "core/datos/compacta.h"
#include "core/principal/documentos_en_uso.h"
#include "core/principal/menu_tabla.h"
#include "platform/files/ficheros.h"
#include "platform/shell/escritorio.h"
#include "platform/shell/lanzador_grabacion.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/teclas.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

namespace {

using prueba::Principal;

// The bar as the user meets it: control name, caption with its access key
// and shortcut, one line each, submenus indented.
void vuelca(const QList<QAction*>& acciones, int nivel, QStringList& out) {
    // Goes depth first: the lines of a submenu come straight after the entry that opens it, in the
    // same order as the expected text file.
    for (QAction* a : acciones) {
        // Two blanks per level, so an entry two menus down starts with four.
        const QString sangria(nivel * 2, u' ');
        // A separator has neither caption nor shortcut worth comparing. Its name keeps its place
        // in the tree checked.
        if (a->isSeparator()) {
            out << sangria + a->objectName() + QStringLiteral(" ---");
            continue;
        }
        QString linea = sangria + a->objectName() + QStringLiteral(" \"") + a->text() + u'"';
        // toString gives the portable form by default, so the dump does not depend on the language
        // of the system.
        if (!a->shortcut().isEmpty()) linea += u' ' + a->shortcut().toString();
        out << linea;
        if (a->menu()) vuelca(a->menu()->actions(), nivel + 1, out);
    }
}

QStringList esperado() {
    QFile f(entorno::fuente(QStringLiteral("tests/core/datos/menu_principal.txt")));
    // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. If the
    // file does not open, the list is empty and the caller's size check fails as well.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // Empty parts are skipped, so the line end that closes the file does not count as one more
    // entry.
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Records which command keys ran.
struct Registro {
    QStringList corridas;
    void registra(const QString& clave) {
        // The opener keeps a pointer to this Registro, so a command registered here must not run
        // once the Registro is gone.
        aperturas::registra(clave, [this, clave] { corridas << clave; });
    }
};

TEST_F(Principal, LaBarraEsElArbolDeMenusExacto) {
    QStringList hecho;
    vuelca(w().menuBar()->actions(), 0, hecho);
    const QStringList esp = esperado();
    // Stops the test when the sizes differ, since the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(hecho.size(), esp.size());
    for (int i = 0; i < esp.size(); ++i) EXPECT_EQ(hecho.at(i), esp.at(i)) << "line " << i + 1;
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Ostrevane"));
}

TEST_F(Principal, SinAbridorLaEntradaSeVeGrisYAlRegistrarseSeActiva) {
    // Built in: exit, compaction, editor and calculator.
    const QStringList incorporadas = {"mnuSalir", "mnuCompacta", "mnuBloc", "mnuCalc"};
    // Walks the menu table itself, so a command added there is checked without touching this test.
    // Menus and separators are passed over because they run nothing.
    for (const auto& e : menuPrincipal::tabla()) {
        if (e.tipo != menuPrincipal::TipoEntrada::Orden) continue;
        EXPECT_EQ(w().accion(e.nombre())->isEnabled(), incorporadas.contains(e.nombre())) << e.control;
        EXPECT_TRUE(w().accion(e.nombre())->isVisible()) << e.control;
    }
    // A later folder registers its window after the window was built.
    Registro r;
    // The window already exists at this point, so the entry has to follow the register and not a
    // state read once when the bar was built.
    r.registra(QStringLiteral("mnuLocArts"));
    EXPECT_TRUE(w().accion(QStringLiteral("mnuLocArts"))->isEnabled());
    w().accion(QStringLiteral("mnuLocArts"))->trigger();
    EXPECT_EQ(r.corridas, QStringList{QStringLiteral("mnuLocArts")});
    // Registering an empty function withdraws the opener: the entry turns grey again and ejecuta
    // returns false.
    aperturas::registra(QStringLiteral("mnuLocArts"), {});
    EXPECT_FALSE(w().accion(QStringLiteral("mnuLocArts"))->isEnabled());
    EXPECT_FALSE(w().ejecuta(QStringLiteral("mnuLocArts")));
}

TEST_F(Principal, LasEntradasGemelasCompartenSuOrden) {
    Registro r;
    r.registra(QStringLiteral("mnuEstAp"));
    r.registra(QStringLiteral("mnuEstHorMObra"));
    r.registra(QStringLiteral("mnuEstRepsEf"));
    // Three pairs of twins. The opener is registered under the second name of each pair, and the
    // first name has to lead to it: mnuEstadApa and mnuEstAp both record mnuEstAp.
    for (const char* c : {"mnuEstadApa", "mnuEstAp", "mnuTecEsthr", "mnuEstHorMObra", "mnuListReps", "mnuEstRepsEf"})
        EXPECT_TRUE(w().ejecuta(QString::fromUtf8(c))) << c;
    EXPECT_EQ(r.corridas, (QStringList{"mnuEstAp", "mnuEstAp", "mnuEstHorMObra", "mnuEstHorMObra", "mnuEstRepsEf",
                                       "mnuEstRepsEf"}));
}

TEST_F(Principal, LasTresEntradasNuncaDisponiblesNoHacenNada) {
    Registro r;
    for (const char* c : {"mnuEstTicks", "mnuPass", "mnuPasAd"}) {
        const QString control = QString::fromUtf8(c);
        // An opener is registered on purpose, so the refusal cannot be put down to a missing one.
        r.registra(control);
        EXPECT_FALSE(w().accion(control)->isEnabled()) << c;
        EXPECT_FALSE(w().ejecuta(control)) << c;
        // Triggering a disabled action does nothing, which covers the way a click would take.
        w().accion(control)->trigger();
    }
    EXPECT_TRUE(r.corridas.isEmpty());
}

TEST_F(Principal, LosMenusYSeparadoresNoEjecutanNada) {
    Registro r;
    for (const char* c : {"mnuVentas", "mnuArticulos", "mnuGuiPes"}) {
        // Having an opener is not enough: these names belong to menus or separators, and ejecuta
        // runs commands only.
        r.registra(QString::fromUtf8(c));
        EXPECT_FALSE(w().ejecuta(QString::fromUtf8(c))) << c;
    }
    // An unknown name is refused with false, like an entry that cannot run.
    EXPECT_FALSE(w().ejecuta(QStringLiteral("noExiste")));
    EXPECT_TRUE(r.corridas.isEmpty());
}

// The permission is asked again when the command runs, whatever is shown.
TEST_F(Principal, LaOrdenVuelveAComprobarElPermiso) {
    Registro r;
    r.registra(QStringLiteral("mnuAltaArts"));
    r.registra(QStringLiteral("mnuBenef"));
    bool concede = false;
    // Denies number 5, the one that governs mnuAltaArts, until concede is set. The variable is
    // captured by reference, so the answer changes later without installing the function again.
    MDIPrinc::fijaPermiso([&](const QString&, int n) { return n != 5 || concede; });
    EXPECT_TRUE(w().accion(QStringLiteral("mnuAltaArts"))->isVisible());
    // The denied command is tried both through its action and by name. Neither attempt may appear
    // in the record checked at the end.
    w().accion(QStringLiteral("mnuAltaArts"))->trigger();
    EXPECT_FALSE(w().ejecuta(QStringLiteral("mnuAltaArts")));
    EXPECT_TRUE(w().ejecuta(QStringLiteral("mnuBenef")));
    concede = true;
    EXPECT_TRUE(w().ejecuta(QStringLiteral("mnuAltaArts")));
    EXPECT_EQ(r.corridas, (QStringList{"mnuBenef", "mnuAltaArts"}));
}

// --- Keys: a shown, active window -------------------------------------------

class Teclas : public Principal {
protected:
    // Shortcuts act only in an active window, so this waits until the window system reports it as
    // active. A failed ASSERT leaves this function but not the test that called it.
    void muestra() {
        w().show();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
        QApplication::processEvents();
    }
    void pulsa(int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        // The key goes to the widget that has the focus, as a real keystroke would, and to the
        // main window when none has it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w(), Qt::Key(tecla), mod);
        QApplication::processEvents();
    }
    // Writes the file that says which kinds of document are in use. It must be there before
    // Inicializa_Acceso_A_Documentos runs.
    void escribeConfDocs(const QString& texto) {
        ASSERT_TRUE(ficheros::escribeTexto(entorno::ruta(QStringLiteral("ConfDocs.ini")), texto));
    }
};

// One row of the key table: a key, the command it belongs to, the state set up before it is
// pressed and whether the command must run.
struct CasoTecla {
    const char* nombre;
    int tecla;
    const char* clave;
    // Ten flags, where "0" denies. Judging by the cases below, the first covers sales, the third
    // the cash drawer, the fifth articles and the sixth customers.
    const char* perfil;   // Perfil_Actual before Muestra_Opciones
    const char* confDocs; // nullptr: no file
    bool corre;
};

// Adds the case table to the fixture, so each row runs as a separate test.
class TeclasDeAtajo : public Teclas, public ::testing::WithParamInterface<CasoTecla> {};

TEST_P(TeclasDeAtajo, SoloActuaLoQueSeVe) {
    const CasoTecla& c = GetParam();
    Registro r;
    // The openers of all eight shortcuts are registered in every case, so a key that ran the wrong
    // command would show in the record instead of being lost.
    for (const char* k : {"mnuAbreCajon", "mnuAltaArts", "mnuReps", "mnuAltCli", "mnuTickets", "mnufac",
                          "mnuPresups", "mnuAlbs"})
        r.registra(QString::fromUtf8(k));
    if (c.confDocs) escribeConfDocs(QString::fromUtf8(c.confDocs));
    w();  // made first: it listens to what the kinds in use say
    documentosEnUso::Inicializa_Acceso_A_Documentos();
    // Muestra_Opciones applies the profile to the menus, so the profile has to be set first.
    Basico::Perfil_Actual = QString::fromUtf8(c.perfil);
    w().Muestra_Opciones();
    muestra();
    pulsa(c.tecla);
    // Compares the whole record, so a second command run by the same key fails too.
    EXPECT_EQ(r.corridas, c.corre ? QStringList{QString::fromUtf8(c.clave)} : QStringList{});
}

constexpr const char* kTodos = "1111111111";
// One line per kind of document, "0" meaning not in use. The first line switches off repairs, and
// in the next constant the fourth switches off invoices.
constexpr const char* kSinReps = " 0 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n";
constexpr const char* kSinFacturas = " 1 \r\n 1 \r\n 1 \r\n 0 \r\n 1 \r\n 1 \r\n 0 \r\n";

// F8Tickets runs with invoices switched off, which shows that turning off one kind leaves the
// others working. The first field becomes the end of the test's name, so it must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Atajos, TeclasDeAtajo,
    ::testing::Values(CasoTecla{"F2Cajon", Qt::Key_F2, "mnuAbreCajon", kTodos, nullptr, true},
                      CasoTecla{"F2SinPermisoDeCajon", Qt::Key_F2, "mnuAbreCajon", "1101111111", nullptr, false},
                      CasoTecla{"F5Articulos", Qt::Key_F5, "mnuAltaArts", kTodos, nullptr, true},
                      // The submenu "&Artículos" is hidden, not the entry itself.
                      CasoTecla{"F5SinArticulos", Qt::Key_F5, "mnuAltaArts", "1111011111", nullptr, false},
                      CasoTecla{"F6Reparaciones", Qt::Key_F6, "mnuReps", kTodos, nullptr, true},
                      CasoTecla{"F6SinReparacionesEnUso", Qt::Key_F6, "mnuReps", kTodos, kSinReps, false},
                      CasoTecla{"F6SinVentas", Qt::Key_F6, "mnuReps", "0111111111", nullptr, false},
                      CasoTecla{"F7Clientes", Qt::Key_F7, "mnuAltCli", kTodos, nullptr, true},
                      CasoTecla{"F7SinClientes", Qt::Key_F7, "mnuAltCli", "1111101111", nullptr, false},
                      CasoTecla{"F8Tickets", Qt::Key_F8, "mnuTickets", kTodos, kSinFacturas, true},
                      CasoTecla{"F9Facturas", Qt::Key_F9, "mnufac", kTodos, nullptr, true},
                      CasoTecla{"F9SinFacturasEnUso", Qt::Key_F9, "mnufac", kTodos, kSinFacturas, false},
                      CasoTecla{"F11Presupuestos", Qt::Key_F11, "mnuPresups", kTodos, nullptr, true},
                      CasoTecla{"F12Albaranes", Qt::Key_F12, "mnuAlbs", kTodos, nullptr, true},
                      CasoTecla{"F12SinVentas", Qt::Key_F12, "mnuAlbs", "0111111111", nullptr, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Teclas, UnAtajoSinAbridorNoHaceNada) {
    Registro r;
    muestra();
    // Nothing is registered yet, so the key meets a disabled entry. The same key works further
    // down once there is an opener, which proves that the keystroke does reach the window.
    pulsa(Qt::Key_F9);
    EXPECT_FALSE(w().accion(QStringLiteral("mnufac"))->isEnabled());
    r.registra(QStringLiteral("mnufac"));
    pulsa(Qt::Key_F9);
    EXPECT_EQ(r.corridas, QStringList{QStringLiteral("mnufac")});
}

// As the modern design does: the nine menus hidden, no shortcut below them
// acts, though the entries themselves are not hidden.
TEST_F(Teclas, ConLosMenusOcultosNingunAtajoActua) {
    Registro r;
    const QList<int> teclas = {Qt::Key_F2, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7,
                               Qt::Key_F8, Qt::Key_F9, Qt::Key_F11, Qt::Key_F12};
    for (const char* k : {"mnuAbreCajon", "mnuAltaArts", "mnuReps", "mnuAltCli", "mnuTickets", "mnufac",
                          "mnuPresups", "mnuAlbs"})
        r.registra(QString::fromUtf8(k));
    // An entry whose parent name is empty sits on the bar itself. Only those are hidden; what
    // hangs below them keeps its own state.
    for (const auto& e : menuPrincipal::tabla())
        if (!*e.padre) w().fijaEntradaVisible(e.nombre(), false);
    muestra();
    for (int t : teclas) pulsa(t);
    EXPECT_TRUE(r.corridas.isEmpty()) << r.corridas.join(u' ').toStdString();
    // The loop above hid this entry too, so its access key must not start the exit, and the window
    // stays open.
    pulsa(Qt::Key_S, Qt::AltModifier);  // "&Salir" is on the bar itself
    EXPECT_TRUE(w().isVisible());
}

// Alt+letter opens a menu of the bar and a letter then chooses its entry;
// neither reaches what is hidden.
TEST_F(Teclas, LaTeclaDeAccesoNoAbreLoOculto) {
    Registro r;
    r.registra(QStringLiteral("mnuPresups"));
    muestra();

    pulsa(Qt::Key_V, Qt::AltModifier);
    // An open menu is a popup, so this tells both whether Alt+V opened something and what.
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("mnuVentas"));
    // Sent straight to the menu: pulsa would send it to the widget with the focus, which is not
    // the popup.
    QTest::keyClick(menu, Qt::Key_P);
    QApplication::processEvents();
    EXPECT_EQ(r.corridas, QStringList{QStringLiteral("mnuPresups")});
    // Choosing an entry closes the menu.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Estimates switched off: the menu opens, "P" chooses nothing.
    w().fijaEntradaVisible(QStringLiteral("mnuPresups"), false);
    pulsa(Qt::Key_V, Qt::AltModifier);
    menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_P);
    QApplication::processEvents();
    // Still the one command from the first round.
    EXPECT_EQ(r.corridas.size(), 1);
    // A letter that chooses nothing may leave the menu open. It is closed here so that the last
    // check does not find this popup.
    if (QWidget* abierto = QApplication::activePopupWidget()) abierto->close();

    // Sales denied: Alt+V opens nothing.
    Basico::Perfil_Actual = QStringLiteral("0111111111");
    w().Muestra_Opciones();
    pulsa(Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(r.corridas.size(), 1);
}

// Inside a working window that takes part in the shared keys, F6 is the
// window's accept key, not "&Reparaciones".
class VentanaConTeclas : public QWidget, public ui::ConTeclas {
public:
    // Counts the accept key, so the test can tell that F6 arrived once and not twice.
    int aceptadas = 0;
    void teclaAceptar() override { ++aceptadas; }
};

TEST_F(Teclas, F6DentroDeUnaVentanaDeTrabajoEsAceptar) {
    Registro r;
    r.registra(QStringLiteral("mnuReps"));
    muestra();
    auto* v = new VentanaConTeclas;
    auto* campo = new QLineEdit(v);
    // The area takes the window over, so the test does not delete it.
    w().area()->addSubWindow(v)->show();
    // The focus has to be inside the working window, since that is where pulsa sends the key and
    // what makes F6 the window's own.
    campo->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), campo);
    pulsa(Qt::Key_F6);
    EXPECT_EQ(v->aceptadas, 1);
    EXPECT_TRUE(r.corridas.isEmpty());
    // F9 is not one of the shared keys: the menu takes it there too.
    r.registra(QStringLiteral("mnufac"));
    pulsa(Qt::Key_F9);
    EXPECT_EQ(r.corridas, QStringList{QStringLiteral("mnufac")});
}

// --- Commands built in -------------------------------------------------------

TEST_F(Principal, SalirPreguntaYSoloConSiDescargaYCierra) {
    int preguntas = 0, descargas = 0;
    // Read by the exit question through a reference, so the test can change the answer between the
    // two attempts.
    bool responde = false;
    MDIPrinc::Ciclo ciclo;
    ciclo.pideSalida = [&](MDIPrinc&) {
        ++preguntas;
        return responde;
    };
    ciclo.descarga = [&](MDIPrinc&) { ++descargas; };
    // Installed before w() is first used, so the window works with these hooks from the start.
    MDIPrinc::fijaCiclo(ciclo);
    w().show();
    // An open working window, to check that a refused exit leaves it alone and an accepted one
    // takes it away with the main window.
    auto* trabajo = new QWidget;
    w().area()->addSubWindow(trabajo)->show();

    // True means that the command ran, not that the window closed: the answer here is no and the
    // result is the same.
    EXPECT_TRUE(w().ejecuta(QStringLiteral("mnuSalir")));
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(descargas, 0);
    EXPECT_TRUE(w().isVisible());
    EXPECT_TRUE(trabajo->isVisible());

    responde = true;
    EXPECT_TRUE(w().ejecuta(QStringLiteral("mnuSalir")));
    EXPECT_EQ(preguntas, 2);
    // The unloading ran once, for the accepted exit. The refused one did not reach it.
    EXPECT_EQ(descargas, 1);
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(trabajo->isVisible());
}

TEST_F(Principal, CompactarMuestraElMensajeDeExito) {
    // No opener is registered, so this is the built-in compaction.
    EXPECT_TRUE(w().ejecuta(QStringLiteral("mnuCompacta")));
    EXPECT_TRUE(entorno::dialogos().seMostro(QString::fromUtf8(Basico::kCompactadasConExito)));
}

TEST_F(Principal, BlocYCalculadoraArrancanLosProgramasDelEscritorio) {
    // While this object lives, program starts are recorded instead of carried out.
    shell::LanzadorGrabacion::Con grabacion;
    // Between 0 and 2, depending on which programs the desktop has, so the test also holds on a
    // machine without an editor or a calculator.
    const int esperados = int(shell::buscaEditorTexto().has_value()) + int(shell::buscaCalculadora().has_value());
    EXPECT_TRUE(w().ejecuta(QStringLiteral("mnuBloc")));
    EXPECT_TRUE(w().ejecuta(QStringLiteral("mnuCalc")));
    EXPECT_EQ(int(grabacion->arrancados().size()), esperados);
    // A missing program brings up no message either, and ejecuta still returns true.
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

TEST_F(Principal, UnAbridorRegistradoOcupaElLugarDeLaOrdenIncorporada) {
    Registro r;
    r.registra(QStringLiteral("mnuCompacta"));
    EXPECT_TRUE(w().ejecuta(QStringLiteral("mnuCompacta")));
    EXPECT_EQ(r.corridas, QStringList{QStringLiteral("mnuCompacta")});
    // The built-in compaction ends with a message, so the absence of dialogs shows that it did not
    // run besides the opener.
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

// --- Life cycle -------------------------------------------------------------

TEST_F(Principal, LaCargaCorreUnaVezYLaPrimeraActivacionTambien) {
    int cargas = 0, activaciones = 0;
    // Starts at true so that the check below fails unless the hook itself has seen the flag
    // cleared.
    bool primeraDuranteActivacion = true;
    MDIPrinc::Ciclo ciclo;
    ciclo.carga = [&](MDIPrinc& m) {
        ++cargas;
        // During the load the first activation is still to come.
        EXPECT_TRUE(m.boPrimera_Activacion());
    };
    ciclo.primeraActivacion = [&](MDIPrinc& m) {
        ++activaciones;
        primeraDuranteActivacion = m.boPrimera_Activacion();
        // A dialog of the first run activates the window again.
        QEvent otra(QEvent::WindowActivate);
        // Sent from inside the hook. The flag is already cleared by then, so this activation must
        // not queue the hook again.
        QApplication::sendEvent(&m, &otra);
    };
    MDIPrinc::fijaCiclo(ciclo);
    EXPECT_FALSE(w().cargada());
    QEvent activa(QEvent::WindowActivate);
    QApplication::sendEvent(&w(), &activa);  // before the load: nothing
    QApplication::processEvents();
    EXPECT_EQ(activaciones, 0);

    w().Carga();
    // The second call finds the window loaded and does not run the hook again.
    w().Carga();
    EXPECT_EQ(cargas, 1);
    w().show();  // already loaded: not again
    EXPECT_EQ(cargas, 1);

    QApplication::sendEvent(&w(), &activa);
    // The flag falls as soon as the event arrives, before the queued hook runs. Activations that
    // come in between therefore find the first one already taken.
    EXPECT_FALSE(w().boPrimera_Activacion());
    EXPECT_EQ(activaciones, 0);  // queued: it runs from the event loop
    QApplication::processEvents();
    EXPECT_EQ(activaciones, 1);
    EXPECT_FALSE(primeraDuranteActivacion);
    // A later activation, after the hook has ended, changes nothing.
    QApplication::sendEvent(&w(), &activa);
    QApplication::processEvents();
    EXPECT_EQ(activaciones, 1);
}

TEST_F(Principal, MostrarSinCargaPreviaCarga) {
    int cargas = 0;
    MDIPrinc::Ciclo ciclo;
    ciclo.carga = [&](MDIPrinc&) { ++cargas; };
    MDIPrinc::fijaCiclo(ciclo);
    // Nobody called Carga, so showing the window has to do it. Code that just shows the window
    // still gets a loaded one.
    w().show();
    EXPECT_EQ(cargas, 1);
    EXPECT_TRUE(w().cargada());
}

TEST_F(Principal, LaVentanaPrincipalEsUnaYDaSuAreaALasVentanas) {
    MDIPrinc* a = &principal();
    // Asking twice gives the same window, made on first use and kept until destruyePrincipal.
    EXPECT_EQ(a, &principal());
    EXPECT_EQ(ui::areaMdi(), a->area());
    // From here on the pointer a is no longer valid. The shared area must be cleared together with
    // the window, or later windows would be put into an area that is gone.
    destruyePrincipal();
    EXPECT_EQ(ui::areaMdi(), nullptr);
    // The next use makes a new one.
    EXPECT_EQ(ui::areaMdi(), principal().area());
}

}  // namespace
