// The dispatcher over every code, on openers that only record their key.

#include "core/datos/actualiza.h"
#include "core/datos/bases.h"
#include "core/principal/barra_botones.h"
#include "core/principal/menu_tabla.h"
#include "documents/numeracion/series.h"
#include "documents/tickets/aperturas_tickets.h"
#include "documents/tickets/frmConfTicket.h"
#include "platform/ui/ventanas.h"
#include "core/datos/aperturas.h"
#include "ribbon/cinta_tabla.h"
#include "ribbon/frmSubM.h"
#include "ribbon/mdDiseno.h"
#include "tests/core/principal_prueba.h"

#include <QSet>

namespace {

class Despacho : public prueba::Principal {
protected:
    void SetUp() override {
        prueba::Principal::SetUp();
        for (const mdDiseno::Accion& a : mdDiseno::acciones())
            if (a.clave) {
                const QString k = QString::fromUtf8(a.clave);
                aperturas::registra(k, [this, k] { corridas << k; });
            }
    }
    // What one code does: the keys run, and the pop-up shown (heading and
    // entry codes), closed without a choice.
    struct Hecho {
        QStringList claves;
        QString encabezado;
        std::vector<int> entradas;
        QStringList mensajes;
    };
    Hecho corre(int codigo) {
        corridas.clear();
        frmSubM::estado().Encabezado.clear();
        mdDiseno::Inicia_Submenu();
        auto& g = entorno::dialogos();
        g.reinicia();
        g.responde(QVariant());  // a pop-up is closed by its close box
        mdDiseno::Ejecuta_Accion(codigo);
        Hecho h;
        h.claves = corridas;
        if (!g.de(ui::Clase::Modal).empty()) {
            h.encabezado = frmSubM::estado().Encabezado;
            for (const mdDiseno::Opcion_Submenu& o : mdDiseno::Opciones_Submenu())
                h.entradas.push_back(o.Codigo);
        }
        for (const ui::Llamada& l : g.de(ui::Clase::Mensaje))
            h.mensajes << l.texto;
        g.reinicia();  // the close prepared for a pop-up the code did not show
        return h;
    }
    QStringList corridas;
};

TEST_F(Despacho, CadaCodigoCorreSuOrdenOMuestraSuMenu) {
    const struct {
        int codigo;
        const char* clave;
    } ordenes[] = {
        {1, "mnuReps"}, {16, "mnuReps"}, {3, "mnufac"}, {5, "mnuPresups"}, {7, "mnuTickets"}, {21, "mnuAlbs"},
        {31, "mnuControlAbars"}, {33, "mnualb"}, {35, "mnuPedjjj"}, {2, "mnuLocReps"}, {6, "mnuLocPres"},
        {24, "mnuLocPres"}, {36, "mnuloped"}, {9, "mnuAltaArts"}, {38, "mnuAltaArts"}, {11, "mnuAltCli"},
        {44, "mnuAltCli"}, {14, "mnuAbreCajon"}, {53, "mnuAbreCajon"}, {15, "mnuCierreCaja"}, {27, "mnuRecs"},
        {37, "mnuPed"}, {46, "mnuDeudClis"}, {49, "mnuDeudsProvs"}, {64, "mnu347"}, {77, "mnuImportExcel"},
        {79, "mnuExport"}, {86, "mnuAcercaDe"}, {1001, "mnuPasFac"}, {1017, "mnuEstAp"}, {1052, "mnuEstAp"},
        {1020, "mnuVencClis"}, {1025, "mnuVencsProvs"}, {1040, "mnuInvCods"}, {1044, "mnuOrdVal"},
        {1061, "mnuRentClis"}, {2001, "mnuOrdCods"}, {2011, "mnuListaOrdNoms"}, {2021, "mnuClisNombs"},
        {2032, "mnuEstTicks"}, {2035, "mnuComCli"}, {3013, "mnuUtilGuion"}, {3024, "mnuUtilGuion"},
        {3015, "mnudiseño"}, {3100, "mnuConfImpTickets"}, {3109, "mnuconfimpres"}, {3202, "mnuCompacta"},
    };
    for (const auto& o : ordenes) {
        SCOPED_TRACE(o.codigo);
        const Hecho h = corre(o.codigo);
        EXPECT_EQ(h.claves, QStringList{QString::fromUtf8(o.clave)});
        EXPECT_TRUE(h.encabezado.isEmpty());
    }
    const struct {
        int codigo;
        const char* encabezado;
        std::vector<int> entradas;
    } menus[] = {
        {29, "Agrupar en ...", {1001, 1002}},
        {61, "Inventarios", {1040, 1041, 1042, 1043, 1044}},
        {73, "Personalizar Ostrevane", {3010, 3011, 3012, 3017, 3013, 3016, 3015, 3024}},
        {1027, "Opciones de Técnicos", {1028, 1029, 1034, 1035, 1036}},
        {1030, "Estadísticas de artículos", {2031, 2032, 2033, 2034, 2035, 2036, 1060}},
        {1032, "Estadísticas de proveedores", {1062}},
        {3001, "Conf. Impresiones Ventas", {3100, 3108, 3109, 3101, 3102, 3103, 3104}},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.codigo);
        const Hecho h = corre(m.codigo);
        EXPECT_EQ(h.encabezado, QString::fromUtf8(m.encabezado));
        EXPECT_EQ(h.entradas, m.entradas);
        EXPECT_TRUE(h.claves.isEmpty());  // closed without a choice: nothing runs
    }
    // Codes of no branch, a pop-up closed (-1), entries without a report.
    for (const int codigo : {0, -1, 18, 71, 75, 87, 500, 1000, 1005, 1018, 1050, 1080, 2003, 2050, 2051, 3003, 3205}) {
        SCOPED_TRACE(codigo);
        const Hecho h = corre(codigo);
        EXPECT_TRUE(h.claves.isEmpty());
        EXPECT_TRUE(h.encabezado.isEmpty());
        EXPECT_TRUE(h.mensajes.isEmpty());
    }
}

TEST_F(Despacho, LaEntradaElegidaCorreTrasCerrarseElMenu) {
    auto& g = entorno::dialogos();
    g.responde(1030);  // "Estadísticas", then "Estadísticas de artículos"
    g.responde(2031);
    mdDiseno::Ejecuta_Accion(60);
    EXPECT_EQ(corridas, QStringList{QStringLiteral("mnuEstArtsVends")});
    EXPECT_EQ(frmSubM::estado().iSeleccion, 2031);
}

TEST_F(Despacho, LosDerechosSonLosDelBotonQueOfreceElCodigo) {
    // Permissions 1 to 6 and 8, 9: no listings (7), so no "Informes".
    Basico::Perfil_Actual = QStringLiteral("1111110111");
    for (const int codigo : {59, 60, 61, 62, 1040, 1030, 2031, 2040, 1061}) {
        SCOPED_TRACE(codigo);
        EXPECT_TRUE(corre(codigo).claves.isEmpty());
        EXPECT_FALSE(mdDiseno::permitido(codigo));
    }
    EXPECT_EQ(corre(1).claves, QStringList{QStringLiteral("mnuReps")});
    // The drawer needs permission 3 besides the cash group's.
    Basico::Perfil_Actual = QStringLiteral("1101111111");
    EXPECT_TRUE(corre(14).claves.isEmpty());
    EXPECT_TRUE(corre(53).claves.isEmpty());
    EXPECT_EQ(corre(15).claves, QStringList{QStringLiteral("mnuCierreCaja")});
    // A command nobody registered leaves its code unavailable.
    aperturas::borraTodo();
    Basico::Perfil_Actual.clear();
    EXPECT_FALSE(mdDiseno::disponible(1));
    EXPECT_FALSE(mdDiseno::disponible(29));  // none of its entries can run
    EXPECT_TRUE(mdDiseno::disponible(72));
}

TEST_F(Despacho, LoQueNingunMenuHace) {
    EXPECT_EQ(corre(72).mensajes, QStringList{mdDiseno::kControlOnline});
    EXPECT_EQ(corre(1013).mensajes, QStringList{mdDiseno::kTiendaOnline});
    // The manual comes from the installation folder, which has none here.
    EXPECT_EQ(corre(84).mensajes, QStringList{mdDiseno::kSinManual});
}

// The ticket settings from the ribbon ask for the series first and open on it.
TEST_F(Despacho, LosAjustesDeTicketsPreguntanLaSerie) {
    // Ventas.mdb as a start leaves it: made, then the login upgrade.
    ASSERT_TRUE(Basico::aseguraVentas());
    esquema::Actualiza();
    const db::Resultado r =
        series::grabaSeries({{QString(""), 0, 1}, {QStringLiteral("A"), 1, 0}, {QStringLiteral("B"), 0, 0}});
    ASSERT_TRUE(r) << r.completo().toStdString();
    frmConfTicket::estado().serie = QStringLiteral("A");
    corridas.clear();
    auto& g = entorno::dialogos();
    g.reinicia();
    g.responde(QStringLiteral("B"));
    mdDiseno::Ejecuta_Accion(3100);
    ASSERT_EQ(g.de(ui::Clase::Modal).size(), 1u);
    EXPECT_EQ(g.de(ui::Clase::Modal).front().texto, QStringLiteral("frmFijaSerie"));
    EXPECT_EQ(frmConfTicket::estado().serie, QStringLiteral("B"));
    EXPECT_EQ(corridas, QStringList{QStringLiteral("mnuConfImpTickets")});
}

// Through the real opener: the settings window opens on the chosen series
// and keeps it as its own for the next opening from the menu.
TEST_F(Despacho, LosAjustesDeTicketsAbrenEnLaSerieElegida) {
    ASSERT_TRUE(Basico::aseguraVentas());
    esquema::Actualiza();
    ASSERT_TRUE(series::grabaSeries({{QString(""), 0, 1}, {QStringLiteral("A"), 1, 0}, {QStringLiteral("B"), 0, 0}}));
    tickets::registraAperturasTickets();
    auto& g = entorno::dialogos();
    g.reinicia();
    g.responde(QStringLiteral("B"));
    mdDiseno::Ejecuta_Accion(3100);
    frmConfTicket& w = ui::ventana<frmConfTicket>();
    EXPECT_EQ(w.serie(), QStringLiteral("B"));
    w.teclaCerrar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(aperturas::abre(QStringLiteral("mnuConfImpTickets")));
    EXPECT_EQ(ui::ventana<frmConfTicket>().serie(), QStringLiteral("B"));
    ui::destruyeTodas();
    frmConfTicket::estado() = {};
}

TEST(DespachoTabla, CadaClaveEsUnaOrdenDelMenuOLaBarra) {
    QSet<QString> ordenes;
    for (const auto& e : menuPrincipal::tabla())
        if (e.tipo == menuPrincipal::TipoEntrada::Orden)
            ordenes.insert(e.claveOrden());
    for (const auto& b : barraBotones::botones())
        ordenes.insert(QString::fromUtf8(b.orden));
    for (const mdDiseno::Accion& a : mdDiseno::acciones()) {
        if (a.clave) {
            EXPECT_TRUE(ordenes.contains(QString::fromUtf8(a.clave))) << a.codigo << " " << a.clave;
        }
    }
}

TEST(DespachoTabla, CadaEntradaLaOfreceUnSoloBoton) {
    // So that an entry's rights (its button's) are one set.
    QHash<int, int> botonDe;
    std::function<void(int, int)> recorre = [&](int codigo, int boton) {
        if (botonDe.contains(codigo) && botonDe.value(codigo) != boton)
            ADD_FAILURE() << codigo << " from buttons " << botonDe.value(codigo) << " and " << boton;
        botonDe.insert(codigo, boton);
        if (const mdDiseno::Accion* a = mdDiseno::busca(codigo))
            for (const auto& o : a->entradas)
                recorre(o.Codigo, boton);
    };
    for (size_t i = 0; i < cinta::botones().size(); ++i)
        recorre(cinta::botones()[i].codigo, int(i) + 1);
    // Every code with an action is offered by some button.
    for (const mdDiseno::Accion& a : mdDiseno::acciones())
        EXPECT_TRUE(botonDe.contains(a.codigo)) << a.codigo;
}

}  // namespace
