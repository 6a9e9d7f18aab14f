// The windows' state between openings: one reset puts every part back as a
// program start leaves it, and it is registered where the test environment
// finds it.

#include "core/datos/ConfGralEstado.h"
#include "core/dialogos/estado_ventanas.h"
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

#include <gtest/gtest.h>

namespace {

// Every value set here differs from the one esperaComoAlEmpezar expects for it. A new piece of
// window state has to be added to both functions, or a reset that forgets it goes unnoticed.
void ensuciaTodo() {
    frmDir::estado().Ruta = QStringLiteral("/srv");
    frmRuta2::estado().Ruta = QStringLiteral("/srv/fondo.bmp");
    frmFileOpen::estado() = {true, QStringLiteral("/srv/lista.xlsx")};
    frmPassword::estado() = {QStringLiteral("clave"), true, true};
    frmPidePassword::estado().Password = QStringLiteral("clave");
    frmYesNoMem::estado().iRetorno = 2;
    // This one is kept outside estado() and starts at 1, so clearing the state struct alone would
    // not restore it.
    frmYesNoMem::iEnfoque = 2;
    frmOpciones::estado().iOpcion = 3;
    frmColores::estado().Color_Elegido = 255;
    frmLogo::estado().Ruta = QStringLiteral("/srv/fondo.bmp");
    confGralEstado().RutaDef = QStringLiteral("/srv/");
    confGralEstado().fijaCarpetaPrograma(QStringLiteral("/srv"));
}

void esperaComoAlEmpezar() {
    EXPECT_TRUE(frmDir::estado().Ruta.isEmpty());
    EXPECT_TRUE(frmRuta2::estado().Ruta.isEmpty());
    EXPECT_FALSE(frmFileOpen::estado().aceptado);
    EXPECT_TRUE(frmFileOpen::estado().ruta.isEmpty());
    EXPECT_TRUE(frmPassword::estado().Password.isEmpty());
    EXPECT_FALSE(frmPassword::estado().boValido);
    EXPECT_FALSE(frmPassword::estado().boConserva);
    EXPECT_TRUE(frmPidePassword::estado().Password.isEmpty());
    EXPECT_EQ(frmYesNoMem::estado().iRetorno, 0);
    EXPECT_EQ(frmYesNoMem::iEnfoque, 1);
    EXPECT_EQ(frmOpciones::estado().iOpcion, 0);
    EXPECT_EQ(frmColores::estado().Color_Elegido, -1);
    EXPECT_TRUE(frmLogo::estado().Ruta.isEmpty());
    EXPECT_TRUE(confGralEstado().RutaDef.isEmpty());
    // The program folder has no fixed value to compare with, so a freshly built object supplies
    // the one a start would give.
    ConfGralEstado alEmpezar;
    EXPECT_EQ(confGralEstado().carpetaPrograma(), alEmpezar.carpetaPrograma());
}

TEST(EstadoVentanas, ElReinicioDejaCadaVentanaComoAlEmpezar) {
    // Checking before anything is changed proves that the expected values are the real start
    // values, and not merely what the reset happens to write.
    esperaComoAlEmpezar();
    ensuciaTodo();
    estadoVentanas::reinicia();
    esperaComoAlEmpezar();
}

// Does not call estadoVentanas::reinicia directly, so it fails if that reset is no longer
// registered with ui, even when the reset itself works.
TEST(EstadoVentanas, ElEntornoDePruebasLoReiniciaPorElRegistro) {
    ensuciaTodo();
    // What the test environment runs between tests.
    ui::reiniciaEstados();
    esperaComoAlEmpezar();
}

}  // namespace
