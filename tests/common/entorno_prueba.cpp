#include "tests/common/entorno_prueba.h"

#include "platform/ui/dialogos_guion.h"
#include "platform/ui/reinicios.h"
#include "platform/ui/ventanas.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace entorno {

namespace {
std::unique_ptr<QTemporaryDir> g_carpeta;
QString g_anterior;
}  // namespace

QString carpetaPrueba() { return g_carpeta ? g_carpeta->path() : QString(); }

QString ruta(const QString& nombre) { return QDir(carpetaPrueba()).filePath(nombre); }

ui::DialogosGuion& dialogos() {
    ui::DialogosGuion* g = ui::guion();
    if (!g) {
        ui::instalaDialogos(std::make_unique<ui::DialogosGuion>());
        g = ui::guion();
    }
    return *g;
}

QString fuente(const QString& relativa) {
#ifdef OSTREVANE_SOURCE_DIR
    return QDir(QStringLiteral(OSTREVANE_SOURCE_DIR)).filePath(relativa);
#else
    return relativa;
#endif
}

void empiezaPrueba() {
    g_anterior = QDir::currentPath();
    g_carpeta = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("ostrevane-prueba-XXXXXX")));
    QDir::setCurrent(g_carpeta->path());
    dialogos().reinicia();
    ui::reiniciaEstados();
}

void terminaPrueba() {
    ui::destruyeTodas();
    ui::DialogosGuion& d = dialogos();
    // An unanswered question or a prepared answer nobody asked for means the
    // code did not do what the test expected.
    EXPECT_EQ(d.sinRespuesta(), 0) << "a dialog was shown with no scripted answer: "
                                   << d.textos().join(" | ").toStdString();
    EXPECT_EQ(d.pendientes(), 0) << "scripted answers were left unused";
    d.reinicia();
    ui::reiniciaEstados();
    QDir::setCurrent(g_anterior);
    g_carpeta.reset();
}

}  // namespace entorno
