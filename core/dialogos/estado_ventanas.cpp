#include "core/dialogos/estado_ventanas.h"

#include "core/datos/ConfGralEstado.h"
#include "core/dialogos/frmColores.h"
#include "core/dialogos/frmDir.h"
#include "core/dialogos/frmFileOpen.h"
#include "core/dialogos/frmLogo.h"
#include "core/dialogos/frmOpciones.h"
#include "core/dialogos/frmPassword.h"
#include "core/dialogos/frmPidePassword.h"
#include "core/dialogos/frmRuta2.h"
#include "core/dialogos/frmYesNoMem.h"
#include "platform/ui/reinicios.h"

namespace {

// One value for all, so a reset cannot leave a member behind.
struct Estados {
    frmDirEstado dir;
    frmRuta2Estado ruta2;
    frmFileOpenEstado fileOpen;
    frmPasswordEstado password;
    frmPidePasswordEstado pidePassword;
    frmYesNoMemEstado yesNoMem;
    frmOpcionesEstado opciones;
    frmColoresEstado colores;
    frmLogoEstado logo;
    ConfGralEstado confGral;
};

Estados& estados() {
    static Estados e;
    return e;
}

// The accessors below live in this file, so any program that uses one of
// these windows links it and gets the reset registered with it.
[[maybe_unused]] const bool g_registrado = [] {
    ui::registraReinicio(&estadoVentanas::reinicia);
    return true;
}();

}  // namespace

frmDirEstado& frmDir::estado() { return estados().dir; }
frmRuta2Estado& frmRuta2::estado() { return estados().ruta2; }
frmFileOpenEstado& frmFileOpen::estado() { return estados().fileOpen; }
frmPasswordEstado& frmPassword::estado() { return estados().password; }
frmPidePasswordEstado& frmPidePassword::estado() { return estados().pidePassword; }
frmYesNoMemEstado& frmYesNoMem::estado() { return estados().yesNoMem; }
frmOpcionesEstado& frmOpciones::estado() { return estados().opciones; }
frmColoresEstado& frmColores::estado() { return estados().colores; }
frmLogoEstado& frmLogo::estado() { return estados().logo; }
ConfGralEstado& confGralEstado() { return estados().confGral; }

namespace estadoVentanas {

void reinicia() {
    estados() = Estados{};
    frmYesNoMem::iEnfoque = 1;
}

}  // namespace estadoVentanas
