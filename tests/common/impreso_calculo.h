#pragma once
// For the report windows' tests: a print that must come from what the
// window computed, never from the texts its labels happen to show.

#include "platform/printer/impresora_prueba.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace prueba {

// A report window whose print must come from its computation: the labels
// overwritten with "#rotulo#" before the print, and texts the page holds.
struct ImpresoDelCalculo {
    const char* menu;
    QWidget* (*ventana)();
    QList<const char*> rotulos;
    QList<const char*> impresos;
};
// Prints `w` by its print button after overwriting the labels, and checks
// the recorded page shows none of them and every expected text.
inline void compruebaImpresoDelCalculo(QWidget* w, const ImpresoDelCalculo& c, const char* imprime) {
    for (const char* r : c.rotulos)
        w->findChild<QLabel*>(QString::fromLatin1(r))->setText(QStringLiteral("#rotulo#"));
    impresion::ImpresoraDePrueba impresora;
    w->findChild<QPushButton*>(QString::fromLatin1(imprime))->click();
    const QString volcado = impresora.volcado().join(u'\n');
    EXPECT_FALSE(volcado.contains(QStringLiteral("#rotulo#"))) << volcado.toStdString();
    for (const char* e : c.impresos)
        EXPECT_TRUE(volcado.contains(QString::fromUtf8(e))) << e << "\n" << volcado.toStdString();
}

}  // namespace prueba
