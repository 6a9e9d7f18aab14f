#pragma once
// What the window tests share to reach and type into a window's boxes.
// Header-only, so the tests of later folders can include it.

#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace prueba {

// The window of that class, shown and active: what a scripted modal answer
// works on, its boxes getting and losing the focus as on the screen.
template <class T>
T& activa() {
    T& d = ui::ventana<T>();
    d.show();
    QApplication::setActiveWindow(&d);
    return d;
}

// The window's box of that name; a missing one fails the test.
inline QLineEdit* caja(QWidget& w, const char* nombre) {
    auto* c = w.findChild<QLineEdit*>(QString::fromLatin1(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
}

// Typed key by key (the test keyboard has ASCII keys only; other letters
// are inserted as an input method would).
inline void reescribe(QLineEdit* c, const QString& texto) {
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Delete);
    for (const QChar ch : texto) {
        if (ch.unicode() < 128)
            QTest::keyClicks(c, QString(ch));
        else
            c->insert(QString(ch));
    }
}

}  // namespace prueba
