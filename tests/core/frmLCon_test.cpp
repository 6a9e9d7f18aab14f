/*
 * Drives the modal text editor without a user. A reply queued with respondeCon runs while Entrar
 * has the window open: it reaches that window through ui::ventana, changes Text1 and hands back
 * respuesta(), after which Entrar updates the caller's box. The reply must therefore be queued
 * before Entrar is called. The last two tests build a window of their own and never go through
 * Entrar.
 */
#include "tests/common/entorno_prueba.h"

#include "core/principal/frmLCon.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using ui::Clase;

// 51 characters, one more than the limit that the handler in the first test checks.
const QString k51 = QString(50, u'a') + u'b';

// The user's answer: types `anadido` at the end and accepts with Enter.
QVariant escribeYPulsaEnter(const QString& anadido) {
    frmLCon& w = ui::ventana<frmLCon>();
    // textCursor() returns a copy, but inserting through it still edits the document.
    QTextCursor c = w.Text1()->textCursor();
    c.movePosition(QTextCursor::End);
    c.insertText(anadido);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the answer is already set when it is read
    // below.
    QCoreApplication::sendEvent(w.Text1(), &enter);
    return w.respuesta();
}

TEST(FrmLCon, AbreConElTextoYLoDevuelveAlAceptar) {
    QWidget ventana;
    QLineEdit caja(&ventana);
    QPalette p = caja.palette();
    // The box starts yellow so that the white checked at the end can only come from Entrar.
    p.setColor(QPalette::Base, QColor(255, 255, 128));
    caja.setPalette(p);
    // Set before the handler is connected, so this change does not open the editor.
    caja.setText(k51);
    int abiertos = 0;
    // The caller opens the editor from its change handling, as the document
    // window does past 50 characters.
    QObject::connect(&caja, &QLineEdit::textChanged, [&](const QString& t) {
        // The text written back has 51 + 6 = 57 characters, so this condition holds again and
        // Entrar is called while the first call is still finishing. That nested call must not open
        // a window.
        if (t.size() > 50)
            frmLCon::Entrar(&caja, &ventana);
    });

    entorno::dialogos().respondeCon([&] {
        ++abiertos;
        frmLCon& w = ui::ventana<frmLCon>();
        EXPECT_EQ(w.Text1()->toPlainText(), k51);
        EXPECT_EQ(w.Text1()->textCursor().position(), 51);
        EXPECT_FALSE(w.Text1()->textCursor().hasSelection());
        EXPECT_EQ(frmLCon::control(), &caja);
        EXPECT_EQ(frmLCon::ventanaEntrada(), &ventana);
        const QVariant r = escribeYPulsaEnter(QStringLiteral(" y más"));
        EXPECT_FALSE(w.Text1()->toPlainText().contains(u'\n'));  // Enter never breaks the line
        return r;
    });
    frmLCon::Entrar(&caja, &ventana);

    EXPECT_EQ(abiertos, 1);  // writing the text back opened no second editor
    EXPECT_EQ(entorno::dialogos().de(Clase::Modal).size(), 1u);
    EXPECT_EQ(caja.text(), k51 + QStringLiteral(" y más"));
    EXPECT_EQ(caja.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(caja.cursorPosition(), caja.text().size());
    EXPECT_FALSE(caja.hasSelectedText());
    // Once Entrar returns, the shared record of the box being edited is cleared too.
    EXPECT_FALSE(frmLCon::abierto());
    EXPECT_EQ(frmLCon::control(), nullptr);
}

TEST(FrmLCon, CerrarConLaCajaDeCierreDejaElTexto) {
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(k51);
    entorno::dialogos().respondeCon([] {
        frmLCon& w = ui::ventana<frmLCon>();
        w.Text1()->setPlainText(QStringLiteral("otro"));
        // Closing is not accepting: "otro" is discarded and the combo keeps its 51 characters.
        w.close();
        return w.respuesta();
    });
    // The owner window may be null.
    frmLCon::Entrar(&combo, nullptr);
    EXPECT_EQ(combo.currentText(), k51);
}

TEST(FrmLCon, UnComboEditableRecibeElTexto) {
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(QStringLiteral("Mano de obra de una reparación larga"));
    entorno::dialogos().respondeCon([] { return escribeYPulsaEnter(QStringLiteral(" con desplazamiento")); });
    frmLCon::Entrar(&combo, nullptr);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Mano de obra de una reparación larga con desplazamiento"));
}

TEST(FrmLCon, EscNoHaceNada) {
    frmLCon w;
    w.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &esc);
    EXPECT_TRUE(w.isVisible());
    // An invalid answer means that the window has been neither accepted nor given a result.
    EXPECT_FALSE(w.respuesta().isValid());
}

TEST(FrmLCon, ElCuadroSigueAlTamanoDeLaVentana) {
    frmLCon w;
    w.resize(600, 400);
    // Qt holds back the resize event of a hidden widget until it is shown, so the sizes are read
    // only after this call.
    w.show();
    EXPECT_EQ(w.Text1()->width(), 600 - 13);
    EXPECT_EQ(w.Text1()->height(), 400 - 72);
    EXPECT_EQ(w.cmdOk()->x(), 600 - 117);
    // The button hangs from the bottom edge of the box, 6 pixels below it, so it moves with the
    // height as well.
    EXPECT_EQ(w.cmdOk()->y(), w.Text1()->y() + w.Text1()->height() + 6);
}

}  // namespace
