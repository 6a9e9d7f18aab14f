/*
 * Connects menu names and start-up hooks to the windows and programs they open. Registering runs
 * none of them: each action is a lambda kept under its name until it is called. Besides the menu
 * table, it fills hooks in arranque and copiaBases, so those modules can show windows through a
 * function they are handed.
 */
#include "core/aperturas_utilidades.h"

#include "core/aperturas.h"
#include "core/arranque.h"
#include "core/copia_bases.h"
#include "core/copia_seguridad.h"
#include "core/frmAcercaDe.h"
#include "core/frmAsistente.h"
#include "core/frmCon.h"
#include "core/frmDir.h"
#include "core/frmLibreta.h"
#include "core/frmLogo.h"
#include "core/frmRuta2.h"
#include "core/frmSQL.h"
#include "platform/shell/programas.h"

namespace aperturas {

void registraUtilidades() {
    registra(QStringLiteral("mnuImportExcel"), [] { shell::arrancaDeCarpetaPrograma(QStringLiteral("vertula")); });
    registra(QStringLiteral("mnuExport"), [] { frmAsistente::Entrar(true); });
    registra(QStringLiteral("mnuCopSeg"), [] { copiaSeguridad::Copia_Seguridad(); });
    registra(QStringLiteral("mnuRestaura"), [] { copiaSeguridad::Restaura_Copia(); });
    registra(QStringLiteral("mnuProgSQl"), [] { frmSQL::Entrar(); });
    registra(QStringLiteral("mnuNotas"), [] { frmLibreta::Muestra(); });
    registra(QStringLiteral("mnuCont"), [] { shell::abreDocumento(QStringLiteral("ayuda.html")); });
    registra(QStringLiteral("mnuContenido"), [] { frmCon::Muestra(); });
    registra(QStringLiteral("mnuAcercaDe"), [] { frmAcercaDe::Muestra(); });
    registra(QStringLiteral("mnuPantalla"), [] { frmLogo::Fondo_De_Pantalla(frmRuta2::Elige(QStringLiteral("*.bmp"))); });

    // These two keys come from arranque's own constants, not from menu names, so both sides share
    // one spelling.
    registra(arranque::kAbreAsistente, [] { frmAsistente::Entrar(false); });
    registra(arranque::kAbreConsejo, [] { frmCon::Muestra(); });
    arranque::enganches().muestraFondo = [](const QString& ruta) {
        // Muestra takes no path, so the path must be in the shared state before the call.
        frmLogo::estado().Ruta = ruta;
        frmLogo::Muestra();
    };
    // The year prompts' folder window: it only chooses a folder.
    copiaBases::muestraDir() = [] { frmDir::Muestra(); };
}

}  // namespace aperturas
