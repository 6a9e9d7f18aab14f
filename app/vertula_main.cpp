// Vertula: loads rows from spreadsheet workbooks into the shop's databases.

#include <QApplication>
#include <QLocale>
#include <QMainWindow>

#include "platform/ui/traducciones.h"

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Vertula"));
    (void)ui::instalaTraduccionesQt();
    QMainWindow menu;
    menu.setWindowTitle(QStringLiteral("Vertula"));
    menu.resize(640, 480);
    menu.show();
    return app.exec();
}
