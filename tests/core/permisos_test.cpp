// The permission filter of the main window: what each profile hides, that
// it only hides, and the profile test it asks.

#include "tests/core/principal_prueba.h"

#include "core/principal/barra_botones.h"
#include "core/principal/menu_tabla.h"

namespace {

using prueba::Principal;

// What each permission hides: the menus and entries, then the bar.
const QStringList kFila[10] = {
    {},
    {"mnuVentas", "pctVentas"},
    {"mnuCompras", "pctCompras"},
    {"mnuAbreCajon", "butCajon"},
    {"mnuCierreCaja", "mnuMovs", "mnuLocMovs", "mnuGestBancos", "mnuSaldosAct", "mnuGestFPago", "pctBancos"},
    {"mnuArticulos", "butArticulos", "butLocArts", "butMinimos"},
    {"mnuClientes", "mnuAparatos", "butClientes", "butLocClientes", "butTeclado"},
    {"mnuListados", "mnuConta"},
    {"mnuConfiguraciones"},
    // The utility buttons run commands of "&Utilidades", so they go too.
    {"mnuUtilidades", "Command3", "Command4", "Command7"},
};

QStringList todosLosControles() {
    QStringList r;
    for (const auto& e : menuPrincipal::tabla()) r << e.nombre();
    for (const auto& p : barraBotones::paneles()) r << QString::fromUtf8(p.control);
    for (const auto& b : barraBotones::botones()) r << QString::fromUtf8(b.control);
    r << QStringLiteral("Picture2");
    return r;
}

struct CasoPerfil {
    const char* nombre;
    const char* perfil;
    QList<int> denegados;
};

class Perfiles : public Principal, public ::testing::WithParamInterface<CasoPerfil> {};

TEST_P(Perfiles, OcultaLasFilasDenegadasYNadaMas) {
    const CasoPerfil& c = GetParam();
    Basico::Perfil_Actual = QString::fromUtf8(c.perfil);
    w().Muestra_Opciones();
    QStringList esperado;
    for (int n : c.denegados) esperado << kFila[n];
    QStringList hecho = prueba::ocultos(w(), todosLosControles());
    esperado.sort();
    hecho.sort();
    EXPECT_EQ(hecho, esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Filtro, Perfiles,
    ::testing::Values(
        // Nobody logged in, or no users at all: everything.
        CasoPerfil{"Vacio", "", {}},
        CasoPerfil{"Todo", "1111111111", {}},
        CasoPerfil{"SinVentas", "0111111111", {1}},
        // A "2" or a letter is not a "1".
        CasoPerfil{"DosEnCompras", "1211111111", {2}},
        CasoPerfil{"LetraEnCompras", "1x11111111", {2}},
        CasoPerfil{"SinCajon", "1101111111", {3}},
        CasoPerfil{"SinCajaYBancos", "1110111111", {4}},
        CasoPerfil{"SinArticulos", "1111011111", {5}},
        CasoPerfil{"SinClientes", "1111101111", {6}},
        CasoPerfil{"SinListados", "1111110111", {7}},
        CasoPerfil{"SinAdministrar", "1111111011", {8}},
        CasoPerfil{"SinUtilidades", "1111111101", {9}},
        // The tenth is the document window's business, not the menu's.
        CasoPerfil{"SinModificarDocumentos", "1111111110", {}},
        // A logged-in user's profile that is too short holds no right
        // beyond its end.
        CasoPerfil{"Corto", "1111", {5, 6, 7, 8, 9}},
        CasoPerfil{"Nada", "0000000000", {1, 2, 3, 4, 5, 6, 7, 8, 9}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Principal, ElFiltroPreguntaNueveVecesConElPerfilActual) {
    QList<int> preguntados;
    QStringList perfiles;
    MDIPrinc::fijaPermiso([&](const QString& perfil, int n) {
        perfiles << perfil;
        preguntados << n;
        return n != 7;
    });
    Basico::Perfil_Actual = QStringLiteral("0000000000");
    w().Muestra_Opciones();
    EXPECT_EQ(preguntados, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(perfiles, QStringList(9, QStringLiteral("0000000000")));
    EXPECT_EQ(prueba::ocultos(w(), todosLosControles()), kFila[7]);
}

TEST_F(Principal, ElFiltroNuncaMuestraNada) {
    w().fijaEntradaVisible(QStringLiteral("mnuReps"), false);
    w().fijaEntradaVisible(QStringLiteral("butAlb"), false);
    Basico::Perfil_Actual.clear();
    w().Muestra_Opciones();
    EXPECT_EQ(prueba::ocultos(w(), todosLosControles()), (QStringList{"mnuReps", "butAlb"}));
    // Run again (after the general configuration's accept): same result.
    Basico::Perfil_Actual = QStringLiteral("0111111111");
    w().Muestra_Opciones();
    w().Muestra_Opciones();
    QStringList hecho = prueba::ocultos(w(), todosLosControles());
    hecho.sort();
    QStringList esperado = kFila[1] + QStringList{"mnuReps", "butAlb"};
    esperado.sort();
    EXPECT_EQ(hecho, esperado);
}

TEST_F(Principal, UnaOrdenDenegadaNoCorreAunqueSeVea) {
    QStringList corridas;
    for (const char* c : {"mnuBenef", "mnuExport"}) {
        const QString clave = QString::fromUtf8(c);
        aperturas::registra(clave, [&corridas, clave] { corridas << clave; });
    }
    Basico::Perfil_Actual = QStringLiteral("1111110101");  // no listings, no utilities
    // The filter has not run: entries and buttons are still shown.
    EXPECT_TRUE(w().accion(QStringLiteral("mnuBenef"))->isVisible());
    EXPECT_FALSE(w().ejecuta(QStringLiteral("mnuBenef")));
    EXPECT_FALSE(w().ejecuta(QStringLiteral("Command7")));
    EXPECT_FALSE(w().ejecuta(QStringLiteral("Command3")));
    EXPECT_TRUE(corridas.isEmpty());
    EXPECT_TRUE(entorno::dialogos().llamadas().empty());
}

}  // namespace
