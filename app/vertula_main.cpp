// Vertula: loads rows from spreadsheet workbooks into the shop's databases.

#include <QApplication>
#include <QDir>
#include <QLocale>

#include "importer/frmMenu.h"
#include "importer/frmVertula.h"
#include "platform/ports/puertos.h"
#include "platform/shell/programas.h"
#include "platform/ui/caras.h"
#include "platform/ui/icono.h"
#include "platform/ui/teclas.h"
#include "platform/ui/traducciones.h"
#include "platform/vb/fechas.h"

int main(int argc, char** argv) {
    vb::zonaHorariaLeidaUnaVez();
    puertos::ignoraTuberiaRota();
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Vertula"));
    (void)ui::instalaTraduccionesQt();
    ui::instalaFiltroTeclas();
    ui::instalaCaras();
    // The program folder is the current folder: the menu file and every
    // name without a folder in it are taken from there.
    const QString carpeta = shell::carpetaPrograma();
    (void)ui::fijaIconoPrograma(carpeta, QStringLiteral("vertula"));
    QDir::setCurrent(carpeta);
    vertula::frmMenu menu;
    menu.Entrar(carpeta);
    return app.exec();
}
