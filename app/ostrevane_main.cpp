// Ostrevane: the shop's management program.

#include <QApplication>
#include <QLocale>

#include "app/programa.h"
#include "core/principal/MDIPrinc.h"
#include "core/principal/arranque.h"
#include "platform/db/comprobacion_fondo.h"
#include "platform/ports/puertos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"

int main(int argc, char** argv) {
    vb::zonaHorariaLeidaUnaVez();
    puertos::ignoraTuberiaRota();
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QApplication app(argc, argv);
    programa::prepara();
    arranque::inicia();
    const int resultado = arranque::terminadoAntesDelBucle() ? 0 : app.exec();
    // A check of the start still reading pages ends before the application does.
    (void)db::esperaComprobacion();
    ui::destruyeTodas();
    destruyePrincipal();
    return resultado;
}
