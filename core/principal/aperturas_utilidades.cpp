/*
 * Fills the opener registry with closures that open a window or start a program only when their
 * key is run, from the menu or from the main window's first activation. Two hooks outside the
 * registry are filled here as well: the background picture of arranque::enganches() and the folder
 * window of copiaBases. The closures capture nothing, so they stay valid after registration
 * returns.
 */
#include "core/principal/aperturas_utilidades.h"

#include "core/datos/aperturas.h"
#include "core/principal/arranque.h"
#include "core/datos/copia_bases.h"
#include "core/principal/copia_seguridad.h"
#include "core/principal/frmAcercaDe.h"
#include "core/principal/frmAsistente.h"
#include "core/principal/frmCon.h"
#include "core/dialogos/frmDir.h"
#include "core/principal/frmLibreta.h"
#include "core/dialogos/frmLogo.h"
#include "core/dialogos/frmRuta2.h"
#include "core/principal/frmSQL.h"
#include "core/basico/utilidades.h"
#include "platform/shell/programas.h"
#include "platform/ui/dialogos.h"

#include <QString>
#include <functional>

namespace aperturas {

namespace {

// A desktop program or document that could not be opened says why, so that
// the command never seems to do nothing.
void avisaSiFalla(const std::function<bool(QString*)>& abre) {
    // Filled by the opener; it is shown only when the opener returns false.
    QString error;
    if (!abre(&error))
        ui::dialogos().mensaje(error, ui::Icono::Aviso);
}

}  // namespace

void registraUtilidades() {
    registra(QStringLiteral("mnuImportExcel"), [] { shell::arrancaDeCarpetaPrograma(QStringLiteral("vertula")); });
    registra(QStringLiteral("mnuExport"), [] { frmAsistente::Entrar(true); });
    registra(QStringLiteral("mnuCopSeg"), [] { copiaSeguridad::Copia_Seguridad(); });
    registra(QStringLiteral("mnuRestaura"), [] { copiaSeguridad::Restaura_Copia(); });
    registra(QStringLiteral("mnuProgSQl"), [] { frmSQL::Entrar(); });
    registra(QStringLiteral("mnuNotas"), [] { frmLibreta::Muestra(); });
    registra(QStringLiteral("mnuCont"), [] {
        avisaSiFalla([](QString* e) { return shell::abreDocumento(QStringLiteral("ayuda.html"), e); });
    });
    // The main window has an editor and a calculator command built in; openers registered under
    // the same keys replace them.
    registra(QStringLiteral("mnuBloc"), [] { avisaSiFalla(&Basico::Abre_Bloc_Notas); });
    registra(QStringLiteral("mnuCalc"), [] { avisaSiFalla(&Basico::Abre_Calculadora); });
    registra(QStringLiteral("mnuContenido"), [] { frmCon::Muestra(); });
    registra(QStringLiteral("mnuAcercaDe"), [] { frmAcercaDe::Muestra(); });
    // The file chooser runs first, and its answer goes straight on to Fondo_De_Pantalla.
    registra(QStringLiteral("mnuPantalla"), [] { frmLogo::Fondo_De_Pantalla(frmRuta2::Elige(QStringLiteral("*.bmp"))); });

    registra(arranque::kAbreAsistente, [] { frmAsistente::Entrar(false); });
    // The setting is not tested here: Primera_Activacion runs this key only when muestraConsejo()
    // returns true.
    registra(arranque::kAbreConsejo, [] { frmCon::Muestra(); });
    arranque::enganches().muestraFondo = [](const QString& ruta) {
        // Muestra() takes no path, so the picture is put in the shared state before the call.
        frmLogo::estado().Ruta = ruta;
        frmLogo::Muestra();
    };
    // The year prompts' folder window: it only chooses a folder.
    copiaBases::muestraDir() = [] { frmDir::Muestra(); };
}

}  // namespace aperturas
