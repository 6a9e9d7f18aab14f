// Enter released in a window that searches on the release: the action runs
// once for each press that reached the window. A message the action shows
// is closed by a person with Enter held a moment: its press lands on the
// box, its release on the window once the box has gone.

#include "platform/ui/teclas.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class EnterAlSoltar : public ::testing::Test {
protected:
    void SetUp() override {
        ui::instalaFiltroTeclas();
        auto* columna = new QVBoxLayout(&m_ventana);
        m_caja = new QLineEdit(&m_ventana);
        columna->addWidget(m_caja);
        ui::enterAlSoltar(&m_ventana, [this] { busca(); });
        m_ventana.show();
        m_ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_ventana));
        m_caja->setFocus();
    }

    // The window's search: a real modal message, closed as a person closes
    // it, by Enter held `ms` milliseconds; the release reaches whatever has
    // the focus once the box is gone.
    void busca() {
        ++m_busquedas;
        if (!m_conMensaje) return;
        QTimer::singleShot(0, [this] {
            QWidget* caja = QApplication::activeModalWidget();
            if (!caja) return;
            QTest::keyPress(caja, Qt::Key_Return);
            QTest::qWait(m_ms);
            m_sueltaPendiente = true;
        });
        QMessageBox m(QMessageBox::Information, QStringLiteral("Atención"), QStringLiteral("La Fecha Inicial es obligatoria."),
                      QMessageBox::Ok, &m_ventana);
        m.exec();
    }

    void pulsaYSuelta(QWidget* w) {
        QTest::keyPress(w, Qt::Key_Return);
        QTest::keyRelease(w, Qt::Key_Return);
        // The release of the key that closed the box, if it closed one.
        while (m_sueltaPendiente) {
            m_sueltaPendiente = false;
            QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
        }
    }

    QWidget m_ventana;
    QLineEdit* m_caja = nullptr;
    int m_busquedas = 0;
    bool m_conMensaje = false;
    bool m_sueltaPendiente = false;
    int m_ms = 150;
};

TEST_F(EnterAlSoltar, CadaPulsacionBuscaUnaVez) {
    pulsaYSuelta(m_caja);
    EXPECT_EQ(m_busquedas, 1);
    pulsaYSuelta(m_caja);
    EXPECT_EQ(m_busquedas, 2);
    // A release whose press went elsewhere does nothing.
    QTest::keyRelease(m_caja, Qt::Key_Return);
    EXPECT_EQ(m_busquedas, 2);
}

TEST_F(EnterAlSoltar, ElMensajeCerradoConEnterNoVuelve) {
    m_conMensaje = true;
    for (int ms : {100, 250}) {
        m_ms = ms;
        m_busquedas = 0;
        pulsaYSuelta(m_caja);
        EXPECT_EQ(m_busquedas, 1) << ms << " ms";
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
}

TEST_F(EnterAlSoltar, UnaCajaAnadidaDespuesTambienBusca) {
    auto* nueva = new QLineEdit(&m_ventana);
    m_ventana.layout()->addWidget(nueva);
    nueva->show();
    nueva->setFocus();
    pulsaYSuelta(nueva);
    EXPECT_EQ(m_busquedas, 1);
}

}  // namespace
