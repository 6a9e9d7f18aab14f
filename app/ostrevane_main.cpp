// Ostrevane: the shop's management program.

#include <QApplication>
#include <QLocale>

#include "app/enlace.h"
#include "core/MDIPrinc.h"
#include "core/arranque.h"
#include "core/impuestos.h"
#include "masters/actualiza_maestros.h"
#include "masters/perfiles.h"
#include "platform/ui/teclas.h"
#include "platform/ui/ventanas.h"
#include "workshop/actualiza_taller.h"

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Ostrevane"));
    // The program ends by its own steps only: a cancelled login, or the
    // main window's close with its question and shutdown copy.
    app.setQuitOnLastWindowClosed(false);
    ui::instalaFiltroTeclas();
    // The later folders' steps of the login upgrade, and its tax reload.
    maestros::registraActualizaciones();
    taller::registraActualizaciones();
    Basico::registraPasoImpuestos();
    frmVendedores::reiniciaSesion();

    enlace::enlazaCarpetas();
    arranque::fijaCiclo();
    arranque::inicia();
    const int resultado = app.exec();
    ui::destruyeTodas();
    destruyePrincipal();
    return resultado;
}
