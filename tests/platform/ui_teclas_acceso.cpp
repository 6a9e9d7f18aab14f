// Access keys (Alt+letter) inside a child window of the MDI area: the
// window's own controls win over the main menu bar, which keeps the keys the
// window does not use.

#include "platform/ui/teclas.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A main window whose bar shares letters with the child window below.
class AccesoVentanaHija : public ::testing::Test {
protected:
    // Builds a bar and a child window that compete for the same letters, then leaves the focus in
    // m_otro, inside the child, so that each test starts from there. A failed ASSERT here keeps
    // the test body from running.
    void SetUp() override {
        ui::instalaFiltroTeclas();
        // A, C, V, O and N are also used in the child window; P is only in the bar.
        for (const char* titulo : {"&Archivo", "&Configuraciones", "&Ventas", "&Otros", "&Nombres", "&Pestañas"})
            m_principal.menuBar()->addMenu(QString::fromUtf8(titulo))->addAction(QStringLiteral("Entrada"));
        // A field of the main window itself, outside the MDI area.
        auto* central = new QWidget;
        auto* arriba = new QVBoxLayout(central);
        m_fuera = new QLineEdit(central);
        arriba->addWidget(m_fuera);
        arriba->addWidget(m_area, 1);
        m_principal.setCentralWidget(central);

        auto* columna = new QVBoxLayout(m_hija);
        // The order matters: the lines below and the tests pick these buttons by position, 2 being
        // "&Ventas", 3 "&Oculto", and 4 and 5 the pair that shares the X.
        for (const char* texto : {"&Artículos", "&Clientes", "&Ventas", "&Oculto", "&Xa", "&Xb"}) {
            auto* b = new QPushButton(QString::fromUtf8(texto), m_hija);
            b->setFocusPolicy(Qt::NoFocus);  // as the tabs of a settings window
            // The text is stored with its ampersand, so expected values must carry it too.
            QObject::connect(b, &QPushButton::clicked, b, [this, b] { m_pulsados << b->text(); });
            columna->addWidget(b);
            m_botones << b;
        }
        // Ventas is disabled and Oculto hidden, so Alt+V and Alt+O have a match in the child that
        // cannot be used.
        m_botones[2]->setEnabled(false);
        m_botones[3]->hide();
        // These two must accept the focus, because the test of the repeated letter tells them
        // apart by hasFocus().
        for (QPushButton* b : {m_botones[4], m_botones[5]}) b->setFocusPolicy(Qt::StrongFocus);
        auto* etiqueta = new QLabel(QStringLiteral("&Nombre:"), m_hija);
        m_nombre = new QLineEdit(m_hija);
        // The buddy is what ties Alt+N on the label to the field; a label takes no input of its
        // own.
        etiqueta->setBuddy(m_nombre);
        columna->addWidget(etiqueta);
        columna->addWidget(m_nombre);
        // The group is not checkable, so its letter can only lead to something inside it, here the
        // check box.
        m_grupo = new QGroupBox(QStringLiteral("&Grupo"), m_hija);
        auto* enGrupo = new QVBoxLayout(m_grupo);
        m_enGrupo = new QCheckBox(QStringLiteral("Dentro"), m_grupo);
        enGrupo->addWidget(m_enGrupo);
        columna->addWidget(m_grupo);
        m_pestanas = new QTabWidget(m_hija);
        m_pestanas->addTab(new QWidget, QStringLiteral("&Datos"));
        m_pestanas->addTab(new QWidget, QStringLiteral("&Extras"));
        columna->addWidget(m_pestanas);
        m_otro = new QLineEdit(m_hija);
        columna->addWidget(m_otro);

        // The area wraps m_hija in a QMdiSubWindow, which becomes its parent.
        m_area->addSubWindow(m_hija)->show();
        m_principal.resize(640, 480);
        m_principal.show();
        // The window has to be active before the focus is set: in an inactive one setFocus() is
        // only remembered, focusWidget() could still be null and pulsa() would have no target.
        QApplication::setActiveWindow(&m_principal);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_principal));
        m_otro->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(m_otro->hasFocus());
    }
    // A menu opened by the test is still the active popup at this point; it is closed while the
    // bar that owns it exists.
    void TearDown() override {
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    }
    // The key goes to whichever widget has the focus, as from a real keyboard, so a test chooses
    // the starting place by moving the focus. Pending events are handled before the caller checks
    // the result.
    void pulsa(Qt::Key tecla) {
        QTest::keyClick(QApplication::focusWidget(), tecla, Qt::AltModifier);
        QApplication::processEvents();
    }
    // The menu of the bar that Alt opened, by its title; "" when none.
    static QString menuAbierto() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu ? menu->title() : QString();
    }

    QMainWindow m_principal;
    // Created without a parent, like m_hija below; SetUp places both in the tree of m_principal,
    // whose destruction deletes them.
    QMdiArea* m_area = new QMdiArea;
    QWidget* m_hija = new QWidget;
    QList<QPushButton*> m_botones;
    QLineEdit* m_nombre = nullptr;
    QLineEdit* m_otro = nullptr;
    QLineEdit* m_fuera = nullptr;
    QGroupBox* m_grupo = nullptr;
    QCheckBox* m_enGrupo = nullptr;
    QTabWidget* m_pestanas = nullptr;
    QStringList m_pulsados;
};

// One key and its two visible effects. With nullptr and "" together, as for Alt+N, neither a click
// nor a menu is expected.
struct CasoAcceso {
    const char* nombre;
    Qt::Key tecla;
    const char* pulsado;  // the button of the window clicked, nullptr: none
    const char* menu;     // the menu of the bar opened, "" none
};

// WithParamInterface is used instead of TestWithParam because the fixture already derives from
// ::testing::Test, and a second copy of that base would be ambiguous.
class AccesoPorTecla : public AccesoVentanaHija, public ::testing::WithParamInterface<CasoAcceso> {};

// The whole list of clicks is compared, so a button clicked twice fails as well as a wrong one.
TEST_P(AccesoPorTecla, LaVentanaGanaYElMenuSoloTomaLoQueLeFalta) {
    const CasoAcceso& c = GetParam();
    pulsa(c.tecla);
    EXPECT_EQ(m_pulsados, c.pulsado ? QStringList{QString::fromUtf8(c.pulsado)} : QStringList{});
    EXPECT_EQ(menuAbierto(), QString::fromUtf8(c.menu));
}

// The last argument turns nombre into part of the test's name, so it must be unique and hold only
// ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Teclas, AccesoPorTecla,
    ::testing::Values(CasoAcceso{"AltAEsDeLaVentana", Qt::Key_A, "&Artículos", ""},
                      CasoAcceso{"AltCEsDeLaVentana", Qt::Key_C, "&Clientes", ""},
                      // Disabled or hidden in the window: the bar's.
                      CasoAcceso{"AltVDeshabilitadoVaAlMenu", Qt::Key_V, nullptr, "&Ventas"},
                      CasoAcceso{"AltOOcultoVaAlMenu", Qt::Key_O, nullptr, "&Otros"},
                      CasoAcceso{"AltNEnfocaSuCampo", Qt::Key_N, nullptr, ""},
                      CasoAcceso{"AltPSinUsoEnLaVentana", Qt::Key_P, nullptr, "&Pestañas"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The keys follow one another without resetting the focus, so each starts where the last one led.
// The first tab is current at the start: Alt+E moves from 0 to 1 and Alt+D back to 0.
TEST_F(AccesoVentanaHija, EtiquetaGrupoYPestanaLlevanASuSitio) {
    pulsa(Qt::Key_N);
    EXPECT_TRUE(m_nombre->hasFocus());
    pulsa(Qt::Key_G);
    EXPECT_TRUE(m_enGrupo->hasFocus());
    EXPECT_FALSE(m_enGrupo->isChecked());
    pulsa(Qt::Key_E);
    EXPECT_EQ(m_pestanas->currentIndex(), 1);
    pulsa(Qt::Key_D);
    EXPECT_EQ(m_pestanas->currentIndex(), 0);
    EXPECT_EQ(menuAbierto(), QString());
}

// With two candidates no button is clicked: the focus goes to 4, then 5, then round to 4 again.
TEST_F(AccesoVentanaHija, UnaLetraDeDosSoloMueveElFocoEntreEllas) {
    pulsa(Qt::Key_X);
    EXPECT_TRUE(m_botones[4]->hasFocus());
    pulsa(Qt::Key_X);
    EXPECT_TRUE(m_botones[5]->hasFocus());
    pulsa(Qt::Key_X);
    EXPECT_TRUE(m_botones[4]->hasFocus());
    EXPECT_TRUE(m_pulsados.isEmpty());
}

// Outside every child window the bar has them all.
TEST_F(AccesoVentanaHija, FueraDeLaVentanaHijaElMenu) {
    m_fuera->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(m_fuera->hasFocus());
    // C is in both places, "&Clientes" in the child and "&Configuraciones" in the bar, so the
    // result depends on where the focus is.
    pulsa(Qt::Key_C);
    EXPECT_TRUE(m_pulsados.isEmpty());
    EXPECT_EQ(menuAbierto(), QStringLiteral("&Configuraciones"));
}

}  // namespace
