// The button bar: panels and buttons where they were laid out, their
// tooltips as stored, and each button running its menu entry's command.

#include "tests/core/principal_prueba.h"

#include "platform/grid/colores_vb.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace {

using prueba::Principal;

int px(int twips) { return (twips + 7) / 15; }

struct Boton {
    const char* control;
    const char* panel;
    int izquierda, ancho;  // twips
    const char* tooltip;
    const char* orden;     // the menu entry it runs, or its own key
};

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

struct Panel {
    const char* control;
    int izquierda, ancho, alto;  // twips
    unsigned color;              // &H00BBGGRR&
    const char* etiqueta;
    const char* texto;
};

const Panel kPaneles[] = {
    {"pctVentas", 0, 3615, 615, 0xFFC0C0, "Label5", "---------- Ventas y Reparaciones ----------"},
    {"pctCompras", 3600, 2175, 615, 0xC0C0FF, "Label2", "-------- Compras -----------------"},
    {"pctBancos", 5760, 1445, 615, 0xC0FFC0, "Label4", "- Caja y Bancos-"},
    {"pctFGen", 7200, 1760, 615, 0xC0FFFF, "Label3", "---- F. Generales -----------------"},
    {"pctOtros", 8940, 440, 615, 0xE0E0E0, nullptr, nullptr},
    {"pctUtils", 9360, 1400, 615, 0xFFFFFF, nullptr, nullptr},
    {"Picture1", 10720, 3900, 580, 0xFF8080, "Label1", "Imprimir por:"},
};

QColor fondo(QWidget* w) { return w->palette().color(QPalette::Window); }

TEST_F(Principal, LosPanelesYBotonesEstanDondeSeDibujaron) {
    QWidget* barra = w().Picture2();
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->objectName(), QStringLiteral("Picture2"));
    EXPECT_EQ(barra->height(), px(615));
    EXPECT_EQ(fondo(barra), grid::colorQt(0xC0C0C0));
    EXPECT_TRUE(barra->autoFillBackground());

    for (const Panel& p : kPaneles) {
        auto* panel = barra->findChild<QWidget*>(QString::fromUtf8(p.control));
        ASSERT_NE(panel, nullptr) << p.control;
        EXPECT_EQ(panel->geometry(), QRect(px(p.izquierda), 0, px(p.ancho), px(p.alto))) << p.control;
        EXPECT_EQ(fondo(panel), grid::colorQt(p.color)) << p.control;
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
        EXPECT_EQ(boton->geometry(), QRect(px(b.izquierda), px(20), px(b.ancho), px(330))) << b.control;
        EXPECT_EQ(boton->toolTip(), QString::fromUtf8(b.tooltip)) << b.control;
        EXPECT_TRUE(boton->text().isEmpty()) << b.control;
        EXPECT_FALSE(boton->icon().isNull()) << b.control;
        EXPECT_TRUE(boton->shortcut().isEmpty()) << b.control;
    }
    EXPECT_EQ(barra->findChildren<QToolButton*>().size(), qsizetype(std::size(kBotones)));
    // The ribbon's container stays hidden in the classic design.
    EXPECT_TRUE(w().contMenus()->isHidden());
}

TEST_F(Principal, CadaBotonCorreLaOrdenDeSuEntrada) {
    QStringList corridas;
    for (const Boton& b : kBotones) {
        const QString clave = QString::fromUtf8(b.orden);
        aperturas::registra(clave, [&corridas, clave] { corridas << clave; });
    }
    for (const Boton& b : kBotones) {
        corridas.clear();
        QToolButton* boton = w().boton(QString::fromUtf8(b.control));
        ASSERT_TRUE(boton->isEnabled()) << b.control;
        boton->click();
        EXPECT_EQ(corridas, QStringList{QString::fromUtf8(b.orden)}) << b.control;
    }
}

TEST_F(Principal, UnBotonSinAbridorSeVeGris) {
    for (const Boton& b : kBotones) {
        const bool incorporada = QByteArray(b.orden) == "mnuBloc" || QByteArray(b.orden) == "mnuCalc";
        EXPECT_EQ(w().boton(QString::fromUtf8(b.control))->isEnabled(), incorporada) << b.control;
    }
    // "Artículos bajo mínimos" has a command of its own, not the menu
    // entry's "A&rtículos bajo mínimos".
    aperturas::registra(QStringLiteral("mnuConAlm"), [] {});
    EXPECT_FALSE(w().boton(QStringLiteral("butMinimos"))->isEnabled());
    aperturas::registra(QStringLiteral("butMinimos"), [] {});
    EXPECT_TRUE(w().boton(QStringLiteral("butMinimos"))->isEnabled());
}

TEST_F(Principal, UnBotonOcultoOConSuEntradaOcultaNoCorre) {
    QStringList corridas;
    aperturas::registra(QStringLiteral("mnuReps"), [&] { corridas << QStringLiteral("mnuReps"); });
    aperturas::registra(QStringLiteral("mnualb"), [&] { corridas << QStringLiteral("mnualb"); });
    w().fijaEntradaVisible(QStringLiteral("Command2"), false);
    EXPECT_FALSE(w().ejecuta(QStringLiteral("Command2")));
    w().fijaEntradaVisible(QStringLiteral("Command2"), true);
    w().fijaEntradaVisible(QStringLiteral("mnuReps"), false);
    EXPECT_FALSE(w().ejecuta(QStringLiteral("Command2")));
    // A button inside a hidden panel.
    w().fijaEntradaVisible(QStringLiteral("pctCompras"), false);
    EXPECT_FALSE(w().ejecuta(QStringLiteral("butAlbC")));
    EXPECT_TRUE(w().ejecuta(QStringLiteral("mnualb")));
    EXPECT_EQ(corridas, QStringList{QStringLiteral("mnualb")});
}

}  // namespace
