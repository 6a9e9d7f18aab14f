// Esc on the windows the first activation leaves open: the tip of the day
// closes without writing, and then the start-up assistant closes, each with
// the key pressed where the focus is, as the user meets them.

#include "tests/core/principal_prueba.h"

#include "core/principal/frmAsistente.h"
#include "core/principal/frmCon.h"
#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

class EscArranque : public prueba::Principal {
protected:
    void SetUp() override {
        Principal::SetUp();
        Basico::carpetaDatos();  // the data folder is the current one, as after the login
        QString tips;
        for (int i = 1; i <= 3; ++i) tips += QStringLiteral("\"Consejo %1\",\"Texto %1\"\r\n").arg(i);
        ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(QStringLiteral("consejos.txt")), tips));
        ASSERT_TRUE(ficheros::escribeTexto(prueba::ruta(kConfcon), kEstado));
        w().show();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    }
    void TearDown() override {
        ui::destruyeTodas();
        Principal::TearDown();
    }
    static bool abierta(const QWidget* v) { return v && v->isVisible(); }
    static void esc() {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, Qt::Key_Escape);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The window of the MDI area that has the focus, or null.
    static QWidget* ventanaConFoco() {
        QWidget* foco = QApplication::focusWidget();
        for (QWidget* w = foco; w; w = w->parentWidget())
            if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
        return nullptr;
    }

    const QString kConfcon = QStringLiteral("confcon.txt");
    const QString kEstado = QStringLiteral("1\r\n 2 \r\n 3 \r\n");
};

TEST_F(EscArranque, ElConsejoYLuegoElAsistenteSeCierranConEsc) {
    // As the first activation: the assistant, then the tip.
    frmAsistente::Entrar(false);
    QPointer<frmAsistente> asistente = &ui::ventana<frmAsistente>();
    frmCon::Muestra();
    QPointer<frmCon> consejo = &ui::ventana<frmCon>();
    QApplication::processEvents();
    ASSERT_TRUE(abierta(asistente));
    ASSERT_TRUE(abierta(consejo));
    EXPECT_EQ(ventanaConFoco(), consejo.data());
    const QString asistenteIni = ficheros::leeTexto(prueba::ruta(QStringLiteral("Asistente.ini")));

    esc();
    EXPECT_FALSE(abierta(consejo));
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(kConfcon)), kEstado);  // Esc writes nothing
    ASSERT_TRUE(abierta(asistente));

    // The assistant gets the focus back: Esc again closes it.
    EXPECT_EQ(ventanaConFoco(), asistente.data());
    esc();
    EXPECT_FALSE(abierta(asistente));
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(QStringLiteral("Asistente.ini"))), asistenteIni);
    EXPECT_TRUE(w().area()->subWindowList().isEmpty());
    EXPECT_TRUE(w().isVisible());
}

// The note has no field of its own but the box: Esc works with the focus on
// the note or its frame too.
TEST_F(EscArranque, EscCierraLaNotaConElFocoEnElMarco) {
    frmCon::Muestra();
    QPointer<frmCon> consejo = &ui::ventana<frmCon>();
    auto* marco = qobject_cast<QMdiSubWindow*>(consejo->parentWidget());
    ASSERT_NE(marco, nullptr);
    marco->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), marco);
    esc();
    EXPECT_FALSE(abierta(consejo));
    EXPECT_EQ(ficheros::leeTexto(prueba::ruta(kConfcon)), kEstado);
}

}  // namespace
