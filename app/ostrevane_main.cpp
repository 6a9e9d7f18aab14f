// Ostrevane: the shop's management program.

#include "platform/ui/teclas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <cstdio>

#include "masters/actualiza_maestros.h"
#include "platform/ui/ventanas.h"
#include "workshop/actualiza_taller.h"

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Ostrevane"));
    ui::instalaFiltroTeclas();
    // The later folders' steps of the login upgrade.
    maestros::registraActualizaciones();
    taller::registraActualizaciones();

    QMainWindow principal;
    principal.setWindowTitle(QStringLiteral("Ostrevane"));
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    ui::fijaAreaMdi(area);
    principal.resize(1024, 720);
    principal.showMaximized();
    return app.exec();
}
