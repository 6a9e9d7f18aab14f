/*
 * Checks that the mdOnline notices of a delete, a change and a variation leave the test folder as
 * it was. The folder is listed before and after the calls, some of which pass only empty strings.
 */
#include "tests/common/entorno_prueba.h"

#include "core/basico/mdOnline.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The listing compares names of files and folders, so an entry added or removed shows up, but new
// content in an existing file would not.
TEST(MdOnline, LosAvisosNoHacenNadaNiDejanFicheros) {
    const QStringList antes = QDir(entorno::carpetaPrueba()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString v = QStringLiteral("Ventas.mdb");
    mdOnline::Registra_Borrado(v, QStringLiteral("Arts"), QStringLiteral("Codigo='A1'"));
    mdOnline::Registra_Borrado(QString(), QString(), QString());
    mdOnline::Registra_Cambio(QStringLiteral("2026.mdb"), QStringLiteral("DetFact"), QStringLiteral("Numero=5 AND Serie=''"),
                              QStringLiteral("+"));
    mdOnline::Registra_Cambio(QString(), QString(), QString());
    mdOnline::Registra_Variacion(v, QStringLiteral("Arts"), QStringLiteral("CBarras='X'"), QStringLiteral("Existencias"),
                                 QStringLiteral("-2.5"));
    EXPECT_EQ(QDir(entorno::carpetaPrueba()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
}

}  // namespace
