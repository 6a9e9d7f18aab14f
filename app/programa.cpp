#include "app/programa.h"

#include "app/enlace.h"
#include "core/principal/arranque.h"
#include "core/basico/impuestos.h"
#include "masters/comun/actualiza_maestros.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/shell/programas.h"
#include "platform/ui/caras.h"
#include "platform/ui/icono.h"
#include "platform/ui/teclas.h"
#include "platform/ui/traducciones.h"
#include "workshop/actualiza_taller.h"

#include <QApplication>

namespace programa {

void prepara() {
    QApplication::setApplicationName(QStringLiteral("Ostrevane"));
    // The program ends by its own steps only: a cancelled login, or the
    // main window's close with its question and shutdown copy.
    QApplication::setQuitOnLastWindowClosed(false);
    // Without the catalogue Qt's own buttons stay in English; nothing else changes.
    (void)ui::instalaTraduccionesQt();
    ui::instalaFiltroTeclas();
    ui::instalaCaras();
    (void)ui::fijaIconoPrograma(shell::carpetaPrograma(), QStringLiteral("ostrevane"));
    // The later folders' steps of the login upgrade, and its tax reload.
    maestros::registraActualizaciones();
    taller::registraActualizaciones();
    Basico::registraPasoImpuestos();
    frmVendedores::reiniciaSesion();

    enlace::enlazaCarpetas();
    arranque::fijaCiclo();
}

}  // namespace programa
