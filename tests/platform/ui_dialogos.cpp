/*
 * Tests the scripted dialogs, the real Qt question box, the windows kept in an MDI area and the
 * form keys. In the scripted tests, answers are queued on entorno::dialogos(), the calls go
 * through ui::dialogos(), and the first is then read for what was shown and what was left over.
 * The MDI area is shared state, so a window test sets it before asking for a window and puts back
 * null before its main window dies.
 */
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/dialogos_qt.h"
#include "platform/ui/teclas.h"
#include "platform/ui/ventanas.h"
#include "tests/common/entorno_prueba.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Answers leave the queue in the order they went in, so they must be queued in the order of the
// calls. Four answers serve five calls because mensaje takes none.
TEST(Dialogos, GuionResponde_EnOrdenYRegistraLoMostrado) {
    auto& d = entorno::dialogos();
    d.responde(true);
    d.responde(2);
    d.responde(QStringLiteral("Pérez"));
    d.responde(QString());  // a cancelled chooser

    ui::dialogos().mensaje(QStringLiteral("El password no es válido."), ui::Icono::Aviso);
    EXPECT_TRUE(ui::dialogos().pregunta(QStringLiteral("¿Realmente desea salir de la aplicación?")));
    EXPECT_EQ(ui::dialogos().tresOpciones("t", "T", {"a", "b", "c"}), 2);
    EXPECT_EQ(ui::dialogos().entrada(QStringLiteral("Nombre:")), QStringLiteral("Pérez"));
    EXPECT_TRUE(ui::dialogos().ficheroAbrir(QStringLiteral("Selección de Archivo")).isEmpty());

    EXPECT_TRUE(d.seMostro(QStringLiteral("El password no es válido.")));
    ASSERT_EQ(d.llamadas().size(), 5u);
    EXPECT_EQ(d.llamadas()[0].titulo, QStringLiteral("Atención"));
    EXPECT_EQ(d.llamadas()[0].icono, ui::Icono::Aviso);
    EXPECT_EQ(d.de(ui::Clase::Pregunta).size(), 1u);
    EXPECT_EQ(d.pendientes(), 0);
    EXPECT_EQ(d.sinRespuesta(), 0);
}

TEST(Dialogos, GuionSinRespuesta_SeCuentaYContestaNo) {
    auto& d = entorno::dialogos();
    EXPECT_FALSE(ui::dialogos().pregunta(QStringLiteral("¿Seguro?")));
    EXPECT_EQ(d.sinRespuesta(), 1);
    d.reinicia();  // this test wanted it; do not fail at the end
}

TEST(Dialogos, ModalPropio_TomaLaRespuestaSinMostrarLaVentana) {
    auto& d = entorno::dialogos();
    bool mostrada = false;
    d.responde(QStringLiteral("16/12/2026"));
    // The lambda stands for showing the window. With an answer queued it is not run, and modal
    // returns that answer instead.
    QVariant r = ui::dialogos().modal(QStringLiteral("frmCalendar"), [&] {
        mostrada = true;
        return QVariant();
    });
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(r.toString(), QStringLiteral("16/12/2026"));
    EXPECT_EQ(d.llamadas().back().texto, QStringLiteral("frmCalendar"));
}

// The real question box: S answers "Sí" and N answers "No", with Alt or
// without, whichever button has the focus.
TEST(DialogosQt, SiYNoResponden_ConSusTeclas) {
    // Each default is the opposite of the answer expected: S is pressed with No as the default and
    // must give true, so a key that merely pressed the default button would fail.
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificador;
        ui::PorDefecto defecto;
        bool respuesta;
    } casos[] = {
        {Qt::Key_S, Qt::NoModifier, ui::PorDefecto::No, true},
        {Qt::Key_N, Qt::NoModifier, ui::PorDefecto::Si, false},
        {Qt::Key_S, Qt::AltModifier, ui::PorDefecto::No, true},
        {Qt::Key_N, Qt::AltModifier, ui::PorDefecto::Si, false},
    };
    ui::DialogosQt dialogos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(QKeySequence(c.tecla | c.modificador).toString().toStdString());
        bool porTecla = false;
        // pregunta blocks until the box closes, so the key press is queued beforehand and runs
        // inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> caja = QApplication::activeModalWidget();
            ASSERT_TRUE(caja);
            QTest::keyClick(caja->focusWidget() ? caja->focusWidget() : caja.data(), c.tecla, c.modificador);
            // A button pressed by its key is released by Qt a moment later.
            for (int i = 0; i < 500 && caja && caja->isVisible(); ++i)
                QTest::qWait(10);
            // The wait above lasts at most 500 turns of 10 ms, about five seconds. A box still
            // open then is rejected, so that the test fails instead of hanging.
            porTecla = !caja || !caja->isVisible();
            if (!porTecla)
                qobject_cast<QMessageBox*>(caja.data())->reject();
        });
        EXPECT_EQ(dialogos.pregunta(QStringLiteral("¿Realmente desea salir de la aplicación?"),
                                    QStringLiteral("Ostrevane"), ui::Icono::Pregunta, c.defecto),
                  c.respuesta);
        // The N cases expect false, so the flag tells an answer given by the key from one got by
        // rejecting the box.
        EXPECT_TRUE(porTecla);
    }
}

TEST(Ventanas, PosicionCentrada) {
    // The position is half the room left once bar and window are taken off, and not below zero.
    // The first case gives (8000 - 4000) / 2 across and (9000 - 1000 - 4000) / 2 down, 2000 both
    // ways.
    struct Caso { QSize cliente; int barra; QSize ventana; QPoint esperado; };
    const Caso casos[] = {
        {{8000, 9000}, 1000, {4000, 4000}, {2000, 2000}},
        {{3000, 3000}, 500, {5000, 5000}, {0, 0}},   // larger than the client area
        {{1001, 1001}, 0, {0, 0}, {500, 500}},       // halves round down
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ui::posicionCentrada(c.cliente, c.barra, c.ventana), c.esperado);
}

class Ficha : public QWidget, public ui::ConTeclas {
public:
    Ficha() {
        auto* l = new QVBoxLayout(this);
        // The form owns both fields as their parent. This one is made first, so it comes before
        // dos in the tab order, and it starts with text so that the selection on focus can be
        // checked.
        uno = new QLineEdit(QStringLiteral("doce letras"), this);
        dos = new QLineEdit(this);
        l->addWidget(uno);
        l->addWidget(dos);
    }
    void teclaAceptar() override { ++aceptadas; }
    QLineEdit* uno;
    QLineEdit* dos;
    int aceptadas = 0;
};

TEST(Ventanas, UnaSolaInstanciaDentroDelAreaMdi) {
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    ui::fijaAreaMdi(area);
    Ficha& a = ui::ventana<Ficha>();
    Ficha& b = ui::ventana<Ficha>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(area->subWindowList().size(), 1);
    ui::destruyeTodas();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    // The area dies with principal at the end of the scope, so the shared pointer is cleared
    // first.
    ui::fijaAreaMdi(nullptr);
}

TEST(Ventanas, CerrarLaVentanaNoDejaSuMarcoVacio) {
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    ui::fijaAreaMdi(area);
    principal.show();
    ui::ventana<Ficha>().show();
    ASSERT_EQ(area->subWindowList().size(), 1);
    ui::ventana<Ficha>().teclaCerrar();  // Esc
    // No event loop is running here, so put-off deletions have to be delivered by hand before the
    // list is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area->subWindowList().isEmpty());

    ui::ventana<Ficha>().show();
    ui::ventana<Ficha>().close();  // the window closes itself
    for (int i = 0; i < 2; ++i)  // the window goes first, then its frame
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    ui::fijaAreaMdi(nullptr);
}

TEST(Teclas, F6AceptaEnterPasaDeCampoYElFocoResalta) {
    Ficha f;
    f.show();
    // A field gets the keyboard focus only in the active window, and the pending events must be
    // handled before the focus is checked.
    QApplication::setActiveWindow(&f);
    f.uno->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.uno->hasFocus());
    EXPECT_EQ(f.uno->palette().color(QPalette::Base), QColor(ui::kColorResalte));
    EXPECT_EQ(f.uno->selectedText(), QStringLiteral("doce letras"));

    QTest::keyClick(f.uno, Qt::Key_Return);
    EXPECT_TRUE(f.dos->hasFocus());
    EXPECT_EQ(f.uno->palette().color(QPalette::Base), QColor(ui::kColorNormal));

    QTest::keyClick(f.dos, Qt::Key_F6);
    EXPECT_EQ(f.aceptadas, 1);

    QTest::keyClick(f.dos, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

TEST(Entorno, CadaPruebaTieneSuCarpeta) {
    EXPECT_FALSE(entorno::carpetaPrueba().isEmpty());
    // The current path may come with symbolic links resolved, so it is compared with the folder's
    // canonical path.
    EXPECT_EQ(QDir::currentPath(), QDir(entorno::carpetaPrueba()).canonicalPath());
    EXPECT_TRUE(QDir(entorno::carpetaPrueba()).isEmpty());
}

}  // namespace
