#pragma once
// For the report windows' tests: the pages a window prints, held against
// the dump kept under tests/<folder>/impresos/<name>.txt, so a change to the
// print code that moves one text, line or font on a page shows. With
// OSTREVANE_GRABA_IMPRESOS set the dump is written instead (to record a page
// on purpose), and the test says so by failing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace prueba {

inline void comparaPaginas(const QStringList& volcado, const QString& carpeta, const QString& nombre) {
    const QString ruta = QStringLiteral(OSTREVANE_SOURCE_DIR "/tests/") + carpeta + QStringLiteral("/impresos/") +
                         nombre + QStringLiteral(".txt");
    const QString texto = volcado.join(u'\n') + u'\n';
    if (!qEnvironmentVariableIsEmpty("OSTREVANE_GRABA_IMPRESOS")) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
        f.write(texto.toUtf8());
        ADD_FAILURE() << "recorded " << ruta.toStdString();
        return;
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    const QString esperado = QString::fromUtf8(f.readAll());
    if (esperado == texto)
        return;
    // The first line that differs, to read without a diff tool.
    const QStringList a = esperado.split(u'\n');
    const QStringList b = texto.split(u'\n');
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    ADD_FAILURE() << nombre.toStdString() << ": line " << i + 1 << "\n  kept:    " << a.value(i).toStdString()
                  << "\n  printed: " << b.value(i).toStdString();
}

}  // namespace prueba
