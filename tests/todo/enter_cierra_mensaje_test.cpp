// Each window that acts on the release of Enter, from a folder made by the
// program's first start: its message is a real modal box, closed as a
// person closes it, by Enter held 100 to 250 ms; the press lands on the box,
// the release on the window once the box has gone. The message comes once.

#include "tests/todo/programa_con_guion.h"

#include "platform/ui/dialogos_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// The scripted service, except that messages are Qt's real boxes, closed by
// an Enter press held `ms`; the release is left to the test, as the key is
// still down when the box goes.
class GuionConCajas : public ui::DialogosGuion {
public:
    bool cajas = false;
    int ms = 150;
    bool sueltaPendiente = false;
    void mensaje(const QString& texto, ui::Icono icono, const QString& titulo) override {
        DialogosGuion::mensaje(texto, icono, titulo);
        if (!cajas)
            return;
        QTimer::singleShot(0, [this] {
            QWidget* caja = QApplication::activeModalWidget();
            if (!caja)
                return;
            QTest::keyPress(caja, Qt::Key_Return);
            QTest::qWait(ms);
            sueltaPendiente = true;
        });
        ui::DialogosQt().mensaje(texto, icono, titulo);
    }
};

struct Caso {
    const char* clave;       // the menu key that opens the window
    const char* caja;        // the box Enter is pressed in
    const char* fecha;       // what that box is given
    const char* aviso;       // the message Enter provokes; null: any one message
    const char* rompe = nullptr;  // a data file made unreadable meanwhile
};

// The date boxes emptied or given a date that is none; the debts and the
// stock, which take no date, on a year file that cannot be read.
const Caso kCasos[] = {
    {"mnuLocRecs", "txtFecha_Inicio", "", "La Fecha Inicial es obligatoria."},
    {"mnuEstFact", "txtFechaIni", "", "Han de rellenarse las dos fechas."},
    {"mnuVolVentCli", "txtFechaIni", "", "La fecha inicial no es válida."},
    {"mnuEstRepsEf", "txtFechaIni", "31/02/2016", "Alguna de las fechas no es válida."},
    {"mnuDeudClis", "cmbNombre", nullptr, nullptr, "2026.mdb"},
    {"mnuInvCods", "cmbConcepto", nullptr, nullptr, "Ventas.mdb"},
    {"mnuEstAp", "cmbClientes", nullptr, nullptr, "2026.mdb"},
    {"mnuRentClis", "txtFechaIni", nullptr, nullptr, "Ventas.mdb"},
};

class EnterCierraMensaje : public prueba::ProgramaConGuion<GuionConCajas> {
protected:
    // Enter pressed and released on `w`; then the release of each key that
    // closed a box reaches what holds the focus (a few at most: a filter that
    // answered each of them would otherwise go on for ever).
    void pulsaYSuelta(QWidget* w) {
        QTest::keyPress(w, Qt::Key_Return);
        QTest::keyRelease(w, Qt::Key_Return);
        for (int vuelta = 0; m_guion->sueltaPendiente && vuelta < 3; ++vuelta) {
            m_guion->sueltaPendiente = false;
            QWidget* foco = QApplication::focusWidget();
            QTest::keyRelease(foco ? foco : w, Qt::Key_Return);
        }
        m_guion->sueltaPendiente = false;
    }

};

TEST_F(EnterCierraMensaje, ElMensajeCerradoConEnterSostenidoNoVuelve) {
    arranque::inicia();
    QApplication::processEvents();
    ASSERT_TRUE(principal().isVisible());
    ui::destruyeTodas();
    principal().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal()));
    m_guion->reinicia();
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.clave);
        m_guion->responde(false);  // the stock's question of articles without stock
        ASSERT_TRUE(aperturas::abre(QString::fromLatin1(c.clave)));
        QApplication::processEvents();
        QWidget* control = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!control && w->isVisible())
                control = w->findChild<QWidget*>(QString::fromLatin1(c.caja));
        ASSERT_TRUE(control && control->isVisible());
        auto* caja = qobject_cast<QLineEdit*>(control);
        if (auto* combo = qobject_cast<QComboBox*>(control))
            caja = combo->lineEdit();
        ASSERT_TRUE(caja);
        QByteArray bueno;
        if (c.rompe) {
            QFile f(prueba::ruta(QString::fromLatin1(c.rompe)));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            bueno = f.readAll();
            f.resize(0);
            f.write("esto no es una base de datos, ni lo fue nunca");
        }
        m_guion->cajas = true;
        for (int ms : {100, 250}) {
            m_guion->ms = ms;
            m_guion->reinicia();
            if (c.fecha)
                caja->setText(QString::fromUtf8(c.fecha));
            caja->setFocus();
            pulsaYSuelta(caja);
            QStringList mensajes;
            for (const ui::Llamada& l : m_guion->de(ui::Clase::Mensaje))
                mensajes << l.texto;
            if (c.aviso)
                EXPECT_EQ(mensajes, QStringList{QString::fromUtf8(c.aviso)}) << ms << " ms";
            else
                EXPECT_EQ(mensajes.size(), 1) << ms << " ms: " << mensajes.join(u'|').toStdString();
            EXPECT_FALSE(QApplication::activeModalWidget()) << ms << " ms";
        }
        m_guion->cajas = false;
        if (c.rompe) {
            QFile f(prueba::ruta(QString::fromLatin1(c.rompe)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bueno);
        }
        ui::destruyeTodas();
        QApplication::processEvents();
    }
}

}  // namespace
