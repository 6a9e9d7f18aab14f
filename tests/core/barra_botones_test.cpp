// The button bar: panels and buttons where they were laid out, their
// tooltips as stored, and each button running its menu entry's command.

#include "tests/core/principal_prueba.h"

#include "core/principal/barra_botones.h"
#include "platform/grid/colores_vb.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QTest>
#include <QToolButton>

namespace {

using prueba::Principal;

// Turns twips into pixels at 15 to the pixel, rounding to the nearest: 615 gives 622 / 15 = 41,
// and 5760 gives 384. The integer division rounds this way only for values from zero up.
int px(int twips) { return (twips + 7) / 15; }

// What one button must look like and run. The left edge counts from its panel, not from the bar,
// because Qt gives a child's geometry relative to its parent.
struct Boton {
    const char* control;
    const char* panel;
    int izquierda, ancho;  // twips
    const char* tooltip;
    const char* orden;     // the menu entry it runs, or its own key
};

// The full set of buttons: the layout test compares the number of rows with the tool buttons found
// in the bar, so a button added to the bar needs a row here. Each order must be different, or the
// click test could not tell which button ran it.
const Boton kBotones[] = {
    {"Command2", "pctVentas", 80, 300, "Órdenes de reparación", "mnuReps"},
    {"Command1", "pctVentas", 380, 300, "Localización de Órdenes de Reparación", "mnuLocReps"},
    {"butFact", "pctVentas", 765, 300, "Facturas", "mnufac"},
    {"butLocFact", "pctVentas", 1065, 300, "Localización de Facturas", "mnuLocFact"},
    {"butAlb", "pctVentas", 1480, 300, "Albaranes", "mnuAlbs"},
    {"butLocAlb", "pctVentas", 1780, 300, "Localización de Albaranes", "mnuLocAlbs"},
    {"butPres", "pctVentas", 2205, 300, "Presupuestos", "mnuPresups"},
    {"butLocPres", "pctVentas", 2505, 300, "Localización de Presupuestos", "mnuLocPres"},
    {"butTicket", "pctVentas", 2940, 300, "Tickets", "mnuTickets"},
    {"butLocTicket", "pctVentas", 3240, 300, "Localización de Tickets", "mnuLocTickets"},
    {"butFactC", "pctCompras", 40, 300, "Facturas de Compra", "mnuControlAbars"},
    {"butLocFactC", "pctCompras", 340, 300, "Localización de Facturas de Compra", "mnuLocCompras"},
    {"butAlbC", "pctCompras", 760, 300, "Albaranes de Compra", "mnualb"},
    {"butLocAlbC", "pctCompras", 1060, 300, "Localización de Albaranes de Compra", "mnulocal"},
    {"butPeds", "pctCompras", 1480, 300, "Pedidos", "mnuPedjjj"},
    {"butLocPeds", "pctCompras", 1780, 300, "Localizar de Pedidos", "mnuloped"},
    {"butMovs", "pctBancos", 40, 300, "Movimientos", "mnuMovs"},
    {"butLocMovs", "pctBancos", 340, 300, "Localización de Movimientos", "mnuLocMovs"},
    {"butCierre", "pctBancos", 720, 300, "Cierre de caja. Arqueos", "mnuCierreCaja"},
    {"butCajon", "pctBancos", 1020, 300, "Abrir Cajón", "mnuAbreCajon"},
    {"butArticulos", "pctFGen", 40, 300, "Alta de Artículos", "mnuAltaArts"},
    {"butLocArts", "pctFGen", 340, 300, "Localización de Artículos", "mnuLocArts"},
    {"butMinimos", "pctFGen", 640, 300, "Artículos bajo mínimos", "butMinimos"},
    {"butClientes", "pctFGen", 1060, 300, "Alta de Clientes", "mnuAltCli"},
    {"butLocClientes", "pctFGen", 1360, 300, "Localización de Clientes", "mnuLocCli"},
    {"butTeclado", "pctOtros", 40, 340, "Gestión de aparatos", "mnuGestAp"},
    {"Command3", "pctUtils", 40, 340, "Bloc de notas", "mnuBloc"},
    {"Command4", "pctUtils", 440, 340, "Calculadora", "mnuCalc"},
    {"Command7", "pctUtils", 960, 340, "Asistente de Ostrevane", "mnuExport"},
};

// What one panel must look like. A null etiqueta means that the panel has no caption and the text
// check is skipped.
struct Panel {
    const char* control;
    int izquierda, ancho, alto;  // twips
    // Blue is the high byte, so 0xFFC0C0 is a light blue and 0xC0C0FF a light red, the reverse of
    // the usual RGB reading.
    unsigned color;              // &H00BBGGRR&
    const char* etiqueta;
    const char* texto;
};

// The order matters: the visibility flags given to coloca, the rectangles it returns and the
// lugares of each case are all matched to these rows by index. Neighbours can overlap slightly
// after rounding: pctVentas is 241 pixels wide and pctCompras starts at 240.
const Panel kPaneles[] = {
    {"pctVentas", 0, 3615, 615, 0xFFC0C0, "Label5", "---------- Ventas y Reparaciones ----------"},
    {"pctCompras", 3600, 2175, 615, 0xC0C0FF, "Label2", "-------- Compras -----------------"},
    {"pctBancos", 5760, 1445, 615, 0xC0FFC0, "Label4", "- Caja y Bancos-"},
    {"pctFGen", 7200, 1760, 615, 0xC0FFFF, "Label3", "---- F. Generales -----------------"},
    {"pctOtros", 8940, 440, 615, 0xE0E0E0, nullptr, nullptr},
    {"pctUtils", 9360, 1400, 615, 0xFFFFFF, nullptr, nullptr},
    {"Picture1", 10720, 3900, 580, 0xFF8080, "Label1", "Imprimir por:"},
};

// Reads the colour from the palette, not from painted pixels, so it does not tell whether the
// widget really fills its background.
QColor fondoBarraBotones(QWidget* w) { return w->palette().color(QPalette::Window); }

TEST_F(Principal, LosPanelesYBotonesEstanDondeSeDibujaron) {
    QWidget* barra = w().Picture2();
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->objectName(), QStringLiteral("Picture2"));
    EXPECT_EQ(barra->height(), px(615));
    EXPECT_EQ(fondoBarraBotones(barra), grid::colorQt(0xC0C0C0));
    // A child widget paints its palette colour only with this set; without it the colour compared
    // above could be right and still not be seen.
    EXPECT_TRUE(barra->autoFillBackground());

    for (const Panel& p : kPaneles) {
        auto* panel = barra->findChild<QWidget*>(QString::fromUtf8(p.control));
        ASSERT_NE(panel, nullptr) << p.control;
        EXPECT_EQ(panel->geometry(), QRect(px(p.izquierda), 0, px(p.ancho), px(p.alto))) << p.control;
        EXPECT_EQ(fondoBarraBotones(panel), grid::colorQt(p.color)) << p.control;
        if (p.etiqueta) {
            auto* etiqueta = panel->findChild<QLabel*>(QString::fromUtf8(p.etiqueta));
            ASSERT_NE(etiqueta, nullptr) << p.etiqueta;
            EXPECT_EQ(etiqueta->text(), QString::fromUtf8(p.texto));
        }
    }
    EXPECT_EQ(w().Picture1()->objectName(), QStringLiteral("Picture1"));
    EXPECT_EQ(w().cmbImpresora()->parentWidget(), w().Picture1());

    for (const Boton& b : kBotones) {
        QToolButton* boton = w().boton(QString::fromUtf8(b.control));
        ASSERT_NE(boton, nullptr) << b.control;
        EXPECT_EQ(boton->parentWidget()->objectName(), QString::fromUtf8(b.panel)) << b.control;
        // All the buttons share the same top and height, 1 and 22 pixels. butFact, for example,
        // must be at x = 765 twips = 51, with a width of 20.
        EXPECT_EQ(boton->geometry(), QRect(px(b.izquierda), px(20), px(b.ancho), px(330))) << b.control;
        EXPECT_EQ(boton->toolTip(), QString::fromUtf8(b.tooltip)) << b.control;
        // The buttons show only a picture, so the tooltip is the one text that tells the user what
        // each does.
        EXPECT_TRUE(boton->text().isEmpty()) << b.control;
        EXPECT_FALSE(boton->icon().isNull()) << b.control;
        EXPECT_TRUE(boton->shortcut().isEmpty()) << b.control;
    }
    // The search goes down into the panels, so this catches a button that is in the bar but not in
    // the table.
    EXPECT_EQ(barra->findChildren<QToolButton*>().size(), qsizetype(std::size(kBotones)));
    // The ribbon's container stays hidden in the classic design.
    EXPECT_TRUE(w().contMenus()->isHidden());
}

TEST_F(Principal, CadaBotonCorreLaOrdenDeSuEntrada) {
    QStringList corridas;
    // Every command is registered before the first click, so a button wired to another's command
    // leaves the wrong key in the list instead of doing nothing.
    for (const Boton& b : kBotones) {
        const QString clave = QString::fromUtf8(b.orden);
        aperturas::registra(clave, [&corridas, clave] { corridas << clave; });
    }
    for (const Boton& b : kBotones) {
        // Emptied for each button so that the comparison demands exactly one run, with the
        // button's own key.
        corridas.clear();
        QToolButton* boton = w().boton(QString::fromUtf8(b.control));
        ASSERT_TRUE(boton->isEnabled()) << b.control;
        boton->click();
        EXPECT_EQ(corridas, QStringList{QString::fromUtf8(b.orden)}) << b.control;
    }
}

TEST_F(Principal, UnBotonSinAbridorSeVeGris) {
    for (const Boton& b : kBotones) {
        // The notepad and the calculator work with no opener registered by the test; the remaining
        // buttons must wait for theirs.
        const bool incorporada = QByteArray(b.orden) == "mnuBloc" || QByteArray(b.orden) == "mnuCalc";
        EXPECT_EQ(w().boton(QString::fromUtf8(b.control))->isEnabled(), incorporada) << b.control;
    }
    // "Artículos bajo mínimos" has a command of its own, not the menu
    // entry's "A&rtículos bajo mínimos".
    aperturas::registra(QStringLiteral("mnuConAlm"), [] {});
    EXPECT_FALSE(w().boton(QStringLiteral("butMinimos"))->isEnabled());
    // The button's own key is what lights it, and the change shows at once on the button already
    // built.
    aperturas::registra(QStringLiteral("butMinimos"), [] {});
    EXPECT_TRUE(w().boton(QStringLiteral("butMinimos"))->isEnabled());
}

// ejecuta answers whether the command ran. Both keys have openers here, so a refusal can come only
// from something hidden.
TEST_F(Principal, UnBotonOcultoOConSuEntradaOcultaNoCorre) {
    QStringList corridas;
    aperturas::registra(QStringLiteral("mnuReps"), [&] { corridas << QStringLiteral("mnuReps"); });
    aperturas::registra(QStringLiteral("mnualb"), [&] { corridas << QStringLiteral("mnualb"); });
    w().fijaEntradaVisible(QStringLiteral("Command2"), false);
    EXPECT_FALSE(w().ejecuta(QStringLiteral("Command2")));
    // Shown again so that the next refusal is due to the hidden menu entry alone.
    w().fijaEntradaVisible(QStringLiteral("Command2"), true);
    w().fijaEntradaVisible(QStringLiteral("mnuReps"), false);
    EXPECT_FALSE(w().ejecuta(QStringLiteral("Command2")));
    // A button inside a hidden panel.
    w().fijaEntradaVisible(QStringLiteral("pctCompras"), false);
    EXPECT_FALSE(w().ejecuta(QStringLiteral("butAlbC")));
    // Hiding the panel blocks the button but not the command: the menu entry with the same opener
    // still runs, which explains the single key expected at the end.
    EXPECT_TRUE(w().ejecuta(QStringLiteral("mnualb")));
    EXPECT_EQ(corridas, QStringList{QStringLiteral("mnualb")});
}

// --- A narrow window: the bar takes another row ---------------------------

struct CasoFilas {
    // Also the visible name of the test, so it must be unique and made only of letters, digits and
    // underscores.
    const char* nombre;
    int ancho;                 // pixels
    const char* oculto;        // a hidden panel, nullptr none
    int filas;
    std::vector<QPoint> lugares;  // top-left corner of each panel of kPaneles
};

// Needs no window: the placing is worked out from a width and a list of flags alone.
class Colocacion : public ::testing::TestWithParam<CasoFilas> {};

TEST_P(Colocacion, CadaPanelEnSuFila) {
    const CasoFilas& c = GetParam();
    std::vector<bool> visibles;
    // One flag for each row of kPaneles, in the same order; a null oculto leaves them all visible.
    for (const Panel& p : kPaneles) visibles.push_back(!c.oculto || QByteArray(p.control) != c.oculto);
    const barraBotones::Colocacion r = barraBotones::coloca(c.ancho, visibles);
    EXPECT_EQ(r.filas, c.filas);
    // Stops here on a wrong size, because the loop below reads the rectangles by index.
    ASSERT_EQ(r.paneles.size(), std::size(kPaneles));
    for (size_t i = 0; i < std::size(kPaneles); ++i) {
        const Panel& p = kPaneles[i];
        // Hidden panels are checked too: they still get a rectangle, though they do not cause a
        // new row. Each case must therefore give a place for all seven panels.
        EXPECT_EQ(r.paneles[i], QRect(c.lugares[i], QSize(px(p.ancho), px(p.alto)))) << kPaneles[i].control;
    }
}

// Where each panel was drawn, in pixels.
const std::vector<QPoint> kDibujados = {{0, 0}, {240, 0}, {384, 0}, {480, 0}, {596, 0}, {624, 0}, {715, 0}};

// The output panel starts at 715 and is 260 wide, so 975 is the narrowest one-row width and 974
// sends it down. At 640 the utilities, ending at 624 + 93 = 717, no longer fit and open the second
// row at x = 0; the output keeps its distance from them, 715 - 624 = 91. Rows are 41 pixels apart.
INSTANTIATE_TEST_SUITE_P(
    Barra, Colocacion,
    ::testing::Values(CasoFilas{"De1024UnaFila", 1024, nullptr, 1, kDibujados},
                      CasoFilas{"De975JustoCabe", 975, nullptr, 1, kDibujados},
                      CasoFilas{"De974LaSalidaBaja", 974, nullptr, 2,
                                {{0, 0}, {240, 0}, {384, 0}, {480, 0}, {596, 0}, {624, 0}, {0, 41}}},
                      CasoFilas{"De800LaSalidaBaja", 800, nullptr, 2,
                                {{0, 0}, {240, 0}, {384, 0}, {480, 0}, {596, 0}, {624, 0}, {0, 41}}},
                      // The utilities start the second row; the output goes after them.
                      CasoFilas{"De640", 640, nullptr, 2,
                                {{0, 0}, {240, 0}, {384, 0}, {480, 0}, {596, 0}, {0, 41}, {91, 41}}},
                      // A hidden panel starts no row: without the output one row is enough.
                      CasoFilas{"De800SinSalida", 800, "Picture1", 1, kDibujados},
                      CasoFilas{"De640SinUtilidades", 640, "pctUtils", 2,
                                {{0, 0}, {240, 0}, {384, 0}, {480, 0}, {596, 0}, {624, 0}, {0, 41}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Every button and the output choice can be seen and clicked: inside the
// window, not covered, and the working area starts below the bar.
void todoAlcanzable(MDIPrinc& w) {
    QStringList controles;
    for (const Boton& b : kBotones) controles << QString::fromUtf8(b.control);
    controles << QStringLiteral("cmbImpresora") << QStringLiteral("Label1");
    for (const QString& nombre : controles) {
        auto* c = w.findChild<QWidget*>(nombre);
        ASSERT_NE(c, nullptr) << nombre.toStdString();
        // These assertions leave only this function; the test that called it goes on with its next
        // size.
        ASSERT_TRUE(c->isVisible()) << nombre.toStdString();
        const QRect donde(c->mapTo(&w, QPoint(0, 0)), c->size());
        EXPECT_TRUE(w.rect().contains(donde)) << nombre.toStdString();
        const QRect enBarra(c->mapTo(w.Picture2(), QPoint(0, 0)), c->size());
        EXPECT_TRUE(w.Picture2()->rect().contains(enBarra)) << nombre.toStdString();
        // Asks which widget is really on top at the centre. A combo box may answer with a child of
        // its own, so a descendant counts as well; another widget, or none, means the control
        // cannot be clicked.
        QWidget* encima = w.childAt(donde.center());
        EXPECT_TRUE(encima == c || c->isAncestorOf(encima)) << nombre.toStdString();
    }
    const QRect barra(w.Picture2()->mapTo(&w, QPoint(0, 0)), w.Picture2()->size());
    // QRect::bottom() is the last row inside the rectangle, so the first free one is one further
    // down.
    EXPECT_GE(w.area()->mapTo(&w, QPoint(0, 0)).y(), barra.bottom() + 1);
}

TEST_F(Principal, A800x600TodaLaBarraSeAlcanzaYA1024VuelveAUnaFila) {
    w().show();
    // The checks on visibility and on what lies on top need a window that is really shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    struct {
        QSize tamano;
        int alto;
        // Where the output panel must be: at 800 it opens the second row at (0, 41), and at 1024
        // it returns to (715, 0). The first size comes again at the end to prove that the bar also
        // grows back to two rows, 82 pixels.
        QPoint salida;
    } casos[] = {{{800, 600}, 2 * px(615), {0, px(615)}},
                 {{1024, 768}, px(615), {px(10720), 0}},
                 {{800, 600}, 2 * px(615), {0, px(615)}}};
    for (const auto& c : casos) {
        w().resize(c.tamano);
        QApplication::processEvents();
        // A new bar height can ask for another layout pass, which Qt posts as an event; it is
        // delivered here so that the positions are final before they are measured.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        // If the window refused the size, through a minimum of its own for instance, the figures
        // below would be compared with the wrong width.
        ASSERT_EQ(w().size(), c.tamano);
        EXPECT_EQ(w().Picture2()->height(), c.alto) << c.tamano.width();
        // The height given out through ui must follow the number of rows, not stay at that of a
        // single one.
        EXPECT_EQ(ui::altoBarra(), c.alto) << c.tamano.width();
        EXPECT_EQ(w().Picture1()->pos(), c.salida) << c.tamano.width();
        todoAlcanzable(w());
    }
}

// At start the window fits the screen (800 x 600 here), maximised or not.
TEST_F(Principal, LaVentanaNoEmpiezaMayorQueLaPantalla) {
    const QSize pantalla = QGuiApplication::primaryScreen()->availableGeometry().size();
    // boundedTo takes the smaller width and the smaller height separately: an 800 x 600 screen
    // gives 800 x 600, and a 1920 x 1080 one leaves 1024 x 768.
    EXPECT_EQ(w().size(), QSize(1024, 768).boundedTo(pantalla));
}

}  // namespace
